// Fills a client register of one million clients (or the number given as
// the first argument) and times a name search through the register screen
// (Enter in the search box until the grid holds its rows) next to the bare
// search statement run and read to its end on the same database, and that
// statement without the name index (the plain scan on SQLite, the
// optimizer's own choice on MariaDB). Each search runs several times and the
// medians are reported.
//
//   build/bench/bench_pesquisa_cliente [clients] [mariadb] [repetitions]
//
// SQLite by default, in a temporary folder; with "mariadb" the server named
// by KORVANDE_TEST_MYSQL_SOCKET (as scripts/testar.sh starts it) is used,
// in a database of its own that is dropped at the end. With
// KORVANDE_BENCH_PASTA set, the database is kept (on SQLite in that folder,
// on MariaDB not dropped) and a later run with the same number of clients
// searches it without loading it again (for profiling the searches alone).
#include "ambiente_bench.h"
#include "tabela_bench.h"
#include "app/areas.h"
#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/esquema.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "platform/scripted_dialogs.h"
#include "registers/cliente/cliente.h"
#include "support/banco_teste.h"
#include "ui/tela.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace korv;
using korv::bench::falhar;

namespace {

const char *const SOBRENOMES[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA",
                                  "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES",
                                  "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA", "DIAS", "NASCIMENTO", "ANDRADE"};
const char *const RAMOS[] = {"COMERCIO", "INDUSTRIA", "SERVICOS", "TRANSPORTES", "METALURGICA", "PADARIA",
                             "CONSTRUÇÃO", "AUTO PEÇAS", "FARMACIA", "MERCADO", "CONFECÇÕES", "INFORMATICA"};

// The clients, in one transaction with one prepared statement.
void encher(Conexao &c, int n) {
    QSqlQuery q(c.db());
    if (!q.prepare(c.traduzir(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, CMZ, CLASSE, CNPJ, IE, "
            "IDcep, NUMERO, TELEFONE, FAX, CE_E, CE_F, DT_EM, DT_ATUA, SPS, SIT_REG) VALUES (1, 1, 1, ?, ?, ?, 0, 'J', ?, "
            "'ISENTO', 9001, ?, '____-____', '____-____', 'S', 'S', '2026-01-02', '2026-01-02', 820, 'E')"))))
        falhar(q.lastError().text());
    c.iniciarTransacao();
    const int nSob = int(std::size(SOBRENOMES)), nRamo = int(std::size(RAMOS));
    for (int i = 1; i <= n; ++i) {
        const QString sob = QString::fromUtf8(SOBRENOMES[i % nSob]);
        const QString sob2 = QString::fromUtf8(SOBRENOMES[(i / nSob) % nSob]);
        const QString ramo = QString::fromUtf8(RAMOS[(i / 7) % nRamo]);
        const QString nome = ramo + QLatin1Char(' ') + sob + QLatin1Char(' ') + sob2 + QStringLiteral(" LTDA ") +
                             QString::number(i).rightJustified(7, QLatin1Char('0'));
        q.addBindValue(nome);
        q.addBindValue(sob + QLatin1Char(' ') + sob2);
        q.addBindValue(QString::number(i, 36).toUpper());
        q.addBindValue(QString::number(i).rightJustified(14, QLatin1Char('0')));
        q.addBindValue(QString::number(i % 9999));
        if (!q.exec()) falhar(q.lastError().text());
        if (i % 100000 == 0) {
            c.confirmar();
            c.iniciarTransacao();
            std::printf("  %d clientes\n", i);
            std::fflush(stdout);
        }
    }
    c.confirmar();
}

struct Medida {
    double tela = 0, comando = 0, semIndice = 0;
    int linhas = 0;
    std::vector<double> telas;  // the screen's time of each repetition
};

// The statement read to its end: time and rows.
std::pair<double, int> ler(const QString &sql, const QVariantList &v) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QElapsedTimer r;
    r.start();
    QSqlQuery q = c.executar(sql, v);
    q.setForwardOnly(true);
    int n = 0;
    while (q.next()) ++n;
    return {r.nsecsElapsed() / 1e6, n};
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One name search, `vezes` times each: through the screen, the bare
// statement, and the statement without the name index.
Medida medir(SIS_FRMCADASTRO_CLIENTE &t, const QString &texto, QRadioButton *modo, int vezes) {
    Medida m;
    modo->setChecked(true);
    t.pesquisa->TXTPESQUISA->setText(texto);
    std::vector<double> tela, comando, sem;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer r;
        r.start();
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        QCoreApplication::processEvents();
        tela.push_back(r.nsecsElapsed() / 1e6);
        m.linhas = t.GRIDDADOS->Rows() - 1;

        QVariantList v;
        const auto [ms, n] = ler(t.pesquisa->montarSql(v), v);
        comando.push_back(ms);
        if (n != m.linhas) falhar(QStringLiteral("a tela mostrou %1 linhas, o comando leu %2").arg(m.linhas).arg(n));

        usarIndiceTrigrama(false);
        QVariantList v2;
        const QString plano = t.pesquisa->montarSql(v2);
        usarIndiceTrigrama(true);
        const auto [ms2, n2] = ler(plano, v2);
        sem.push_back(ms2);
        if (n2 != n) falhar(QStringLiteral("sem o índice: %1 linhas, com ele %2").arg(n2).arg(n));
    }
    m.tela = mediana(tela);
    m.telas = tela;
    m.comando = mediana(comando);
    m.semIndice = mediana(sem);
    return m;
}

// The six searches of the run.
struct Busca {
    const char *texto;
    int modo;  // 0 beginning, 1 any part, 2 end
    const char *descricao;
};
const Busca BUSCAS[] = {
    {"FARMACIA ROCHA LIMA LTDA 00", 0, "COMEÇO"}, {"ROCHA LIMA LTDA 0012", 1, "Q.Q PARTE"},
    {"LTDA 0999999", 2, "FIM"},                    {"SILVA SANTOS", 1, "Q.Q PARTE"},
    {"FARMACIA", 0, "COMEÇO"},                     {"construcao silva", 1, "Q.Q PARTE"},
};

// One engine's run: its databases made and loaded (unless kept), the
// register opened, every search measured, the databases let go.
std::vector<Medida> medirMotor(bool mariadb, int n, int vezes, const QString &pasta, bool guardada,
                               const QString &nomeBanco) {
    qputenv("KORVANDE_DIR", pasta.toLocal8Bit());
    bench::prepararAmbiente(pasta, guardada, mariadb, nomeBanco);
    bench::prepararEsquema(mariadb);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 9001")).toInt() == 0)
        c.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, SIT_REG) "
                                  "VALUES (9001, '01310-100', 1, 2, 'PAULISTA', 'E')"));

    std::printf("motor: %s, clientes: %d, repetições: %d\n", mariadb ? "MariaDB" : "SQLite", n, vezes);
    const bool carregado = guardada && c.escalar(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CLIENTE")).toInt() == n;
    if (!carregado) {
        // Loaded without the name index's insert trigger; the index is
        // then made again from the table in one pass, as the program's
        // first start makes it for a database that lacks it.
        c.executar(mariadb ? QStringLiteral("DROP TRIGGER IF EXISTS sis_rs_cliente_nomes_ai")
                           : QStringLiteral("DROP TRIGGER IF EXISTS SIS_RS_CLIENTE_TRIGRAMA_AI"));
        if (guardada) c.executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE"));
        QElapsedTimer r;
        r.start();
        encher(c, n);
        std::printf("carga: %.1f s\n", r.elapsed() / 1000.0);
        r.restart();
        // An index that failed would leave every search by any part or by
        // the end reading the whole register: nothing worth measuring.
        const IndicesNomes indices = garantirIndicesNomes(c);
        if (!indices.falhas.isEmpty()) falhar(QStringLiteral("índice de nomes: ") + indices.falhas.join(QLatin1Char('\n')));
        std::printf("índice de nomes: %.1f s\n", r.elapsed() / 1000.0);
        if (!mariadb) c.executar(QStringLiteral("ANALYZE"));
        else c.executar(QStringLiteral("ANALYZE TABLE SIS_RS_CLIENTE"));
    }

    TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    std::vector<Medida> r;
    {
        auto &t = tela<SIS_FRMCADASTRO_CLIENTE>();
        t.show();
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(QStringLiteral("CRS01-CONSULTAR CLIENTE")));
        t.CMBSEL_Click();
        QRadioButton *modos[] = {t.pesquisa->OPTCOMECA, t.pesquisa->OPTQQPARTE, t.pesquisa->OPTFIM};
        // One search first, not reported: the grid's first layout and paint.
        medir(t, QString::fromUtf8(BUSCAS[0].texto), modos[BUSCAS[0].modo], 1);
        for (const Busca &b : BUSCAS) r.push_back(medir(t, QString::fromUtf8(b.texto), modos[b.modo], vezes));
    }
    // Gone before the next engine's run opens it again.
    Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reiniciarConexoes();
    bench::encerrarAmbiente(guardada, mariadb, nomeBanco);
    return r;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString markdown = bench::opcaoMarkdown(argc, argv);
    const QString comandoDaExecucao = bench::comando(argc, argv);
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const QByteArray motor = argc > 2 ? QByteArray(argv[2]) : QByteArray("sqlite");
    // "ambos": the embedded engine first, then the server, in one run.
    const bool ambos = motor == "ambos";
    const bool comSqlite = ambos || motor != "mariadb", comMariadb = ambos || motor == "mariadb";
    const int vezes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    setEncerrarHook([](int c) { falhar(QStringLiteral("programa encerrado (%1)").arg(c)); });
    DialogsRoteirizados dlg;
    ligarCliente();
    QTemporaryDir temporaria;
    const QString guardada = qEnvironmentVariable("KORVANDE_BENCH_PASTA");
    const QString raiz = guardada.isEmpty() ? temporaria.path() : guardada;
    const QString nomeBanco = QStringLiteral("korv_bench_cliente");
    // Each engine's settings in a folder of its own.
    auto pastaDe = [&](bool mariadb) {
        const QString p = ambos ? raiz + (mariadb ? QStringLiteral("/mariadb") : QStringLiteral("/sqlite")) : raiz;
        QDir().mkpath(p);
        return p;
    };
    std::vector<Medida> embutido, servidor;
    if (comSqlite) embutido = medirMotor(false, n, vezes, pastaDe(false), !guardada.isEmpty(), nomeBanco);
    if (comMariadb) servidor = medirMotor(true, n, vezes, pastaDe(true), !guardada.isEmpty(), nomeBanco);

    bench::tabela().iniciar({QStringLiteral("busca"), QStringLiteral("modo"), QStringLiteral("motor"),
                             QStringLiteral("linhas"), QStringLiteral("tela até as linhas (ms)"),
                             QStringLiteral("tela, mín–máx (ms)"), QStringLiteral("comando sozinho (ms)"),
                             QStringLiteral("comando sem o índice (ms)"), QStringLiteral("tela ÷ SQLite")});
    for (size_t i = 0; i < std::size(BUSCAS); ++i) {
        const Busca &b = BUSCAS[i];
        for (const bool mariadb : {false, true}) {
            const std::vector<Medida> &ms = mariadb ? servidor : embutido;
            if (ms.empty()) continue;
            const Medida &m = ms[i];
            // The screen within 1.2 times its statement or 5 ms of it; a
            // search by any part or by the end of up to 2 000 rows under
            // 50 ms on SQLite, 100 ms on the server; on the server, in a run
            // of both engines, at most twice the embedded engine's screen or
            // 5 ms more.
            bench::Limite l = bench::perto(m.tela, m.comando, 1.2);
            if (b.modo != 0 && m.linhas <= 2000)
                l = bench::e(l, bench::ate(QStringLiteral("tela"), m.tela, mariadb ? 100 : 50, QStringLiteral("ms")));
            QString razao;
            if (mariadb && !embutido.empty()) {
                const Medida &e = embutido[i];
                if (e.linhas != m.linhas)
                    falhar(QStringLiteral("\"%1\": %2 linhas no SQLite, %3 no MariaDB")
                               .arg(QString::fromUtf8(b.texto))
                               .arg(e.linhas)
                               .arg(m.linhas));
                razao = bench::num(m.tela / e.tela, 2);
                l = bench::e(l, {QStringLiteral("tela ≤ 2 × SQLite ou ≤ +5 ms"),
                                 m.tela <= 2 * e.tela || m.tela - e.tela <= 5.0});
            }
            bench::tabela().linha({QStringLiteral("\"%1\"").arg(QString::fromUtf8(b.texto)),
                                   QString::fromUtf8(b.descricao),
                                   mariadb ? QStringLiteral("MariaDB") : QStringLiteral("SQLite"),
                                   QString::number(m.linhas), bench::num(m.tela), bench::faixa(m.telas),
                                   bench::num(m.comando), bench::num(m.semIndice), razao},
                                  l);
        }
    }
    const QString nomeMotor = ambos ? QStringLiteral("SQLite e MariaDB")
                              : comMariadb ? QStringLiteral("MariaDB")
                                           : QStringLiteral("SQLite");
    bench::gravarMarkdown(markdown, QStringLiteral("bench_pesquisa_cliente %1 %2").arg(nomeMotor).arg(n),
                          comandoDaExecucao,
                          bench::notaMedianas(vezes, QStringLiteral("the screen's time")) +
                              bench::servidorDescrito(comMariadb));
    return 0;
}
