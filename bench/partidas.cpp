// Stations starting at once on an installed schema: 1, 8 and 32 copies of
// the program's start (the real start: settings, databases, the login
// window) launched together, each timed from its process start to its login
// window shown, with the statements it ran.
//
//   build/bench/bench_partidas [sqlite|mariadb] [repetitions] [stations...]
//
// SQLite: every station on the same embedded database of a temporary
// folder. MariaDB: the server of $KORVANDE_TEST_MYSQL_SOCKET, the schema
// applied by the administrator's command as root, the stations on an
// account with data rights only. A station is this program run with
// "--estacao"; it prints one line when its login window is up and ends.
#include "ambiente_bench.h"
#include "tabela_bench.h"

#include "app/inicio.h"
#include "core/banco.h"
#include "core/esquema.h"
#include "platform/dialogs.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace korv;

namespace {

const QString BANCO = QStringLiteral("korv_bench_partidas");
const QString CONTA = QStringLiteral("korv_bench_estacao");

// One station: the program's own start, up to its login window.
int estacao(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvande"));
    instalarTraducaoQt();
    ligarAreas();
    QElapsedTimer t;
    t.start();
    if (!prepararInstalacao()) return 1;
    const qint64 preparo = t.elapsed();
    const quint64 comandosPreparo = comandosExecutados();
    if (!abrirTela(QStringLiteral("ABERTURA_SENHA"))) return 1;
    const qint64 login = t.elapsed();
    // Once the window has been shown and the event loop runs.
    QTimer::singleShot(0, [&] {
        std::printf("PRONTO %lld %llu %lld %llu\n", static_cast<long long>(preparo),
                    static_cast<unsigned long long>(comandosPreparo), static_cast<long long>(login),
                    static_cast<unsigned long long>(comandosExecutados()));
        std::fflush(stdout);
        _exit(0);
    });
    return app.exec();
}

struct Partida {
    qint64 janela = -1;  // ms from the process's start to its line
    qint64 preparo = 0, login = 0;
    quint64 comandosPreparo = 0, comandos = 0;
};

std::vector<Partida> rodar(int n, const QString &pasta) {
    std::vector<std::unique_ptr<QProcess>> ps;
    std::vector<Partida> r(n);
    std::vector<QElapsedTimer> relogios(n);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVANDE_DIR"), pasta);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    int faltam = n;
    QEventLoop laco;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        QProcess *pp = p.get();
        QObject::connect(pp, &QProcess::readyReadStandardOutput, [&, i, pp] {
            while (pp->canReadLine()) {
                const QList<QByteArray> c = pp->readLine().trimmed().split(' ');
                if (c.size() == 5 && c[0] == "PRONTO" && r[i].janela < 0) {
                    r[i].janela = relogios[i].elapsed();
                    r[i].preparo = c[1].toLongLong();
                    r[i].comandosPreparo = c[2].toULongLong();
                    r[i].login = c[3].toLongLong();
                    r[i].comandos = c[4].toULongLong();
                }
            }
        });
        QObject::connect(pp, &QProcess::finished, [&] {
            if (--faltam == 0) laco.quit();
        });
        ps.push_back(std::move(p));
    }
    for (int i = 0; i < n; ++i) {
        relogios[i].start();
        ps[i]->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--estacao")});
    }
    QTimer::singleShot(600000, &laco, &QEventLoop::quit);
    laco.exec();
    for (int i = 0; i < n; ++i) {
        if (r[i].janela < 0)
            bench::falhar(QStringLiteral("a estação %1 não chegou à janela de login:\n%2")
                              .arg(i)
                              .arg(QString::fromUtf8(ps[i]->readAllStandardError().right(3000))));
        ps[i]->waitForFinished(5000);
    }
    return r;
}

qint64 mediana(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--estacao") == 0) return estacao(argc, argv);

    const QString markdown = bench::opcaoMarkdown(argc, argv);
    const QString comandoDaExecucao = bench::comando(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool mariadb = args.value(0) == QLatin1String("mariadb");
    const int vezes = std::max(1, args.value(1, QStringLiteral("3")).toInt());
    QList<int> quantas;
    for (const QString &a : args.mid(2)) quantas << a.toInt();
    if (quantas.isEmpty()) quantas = {1, 8, 32};

    DialogsRoteirizados dlg;
    QTemporaryDir adm, est;
    qputenv("KORVANDE_DIR", adm.path().toLocal8Bit());
    bench::prepararAmbiente(adm.path(), false, mariadb, BANCO);
    ligarAreas();
    bench::prepararEsquema(mariadb);
    // An installation with its supervisor, so that a start goes straight
    // to the login window.
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    c.executar(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES ('SUPERVISOR', 'E')"));
    c.executar(QStringLiteral("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (?, 'supervisor', 5, 'E')"),
               {c.ultimoId()});
    reiniciarConexoes();
    QString pasta = adm.path();
    if (mariadb) {
        // The stations' account: data rights only.
        bench::comandoAdministrador(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'"), CONTA);
        bench::comandoAdministrador(QStringLiteral("CREATE USER '%1'@'localhost'"), CONTA);
        for (const QString &b : {BANCO, BANCO + QStringLiteral("_cep")})
            bench::comandoAdministrador(
                QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1.* TO '%2'@'localhost'").arg(b, QStringLiteral("%1")),
                CONTA);
        teste::escreverConfiguracao(est.path(), Motor::MySQL, BANCO);
        for (const QString &arq : QDir(est.path()).entryList({QStringLiteral("*.INI")}, QDir::Files)) {
            ValoresConexao v;
            lerArquivoConfiguracao(QDir(est.path()).filePath(arq), v);
            v.usuario = CONTA;
            gravarArquivoConfiguracao(QDir(est.path()).filePath(arq), v);
        }
        pasta = est.path();
    }

    std::printf("motor: %s, repetições: %d\n", mariadb ? "MariaDB" : "SQLite", vezes);
    bench::tabela().iniciar({QStringLiteral("motor"), QStringLiteral("estações"), QStringLiteral("primeira janela (ms)"),
                             QStringLiteral("última janela (ms)"), QStringLiteral("última, mín–máx (ms)"),
                             QStringLiteral("mediana (ms)"), QStringLiteral("preparo dos bancos, mediana (ms)"),
                             QStringLiteral("comandos por partida")});
    rodar(1, pasta);  // a warm-up start, not reported
    qint64 umaEstacao = -1;  // the last window of one station alone
    for (int n : quantas) {
        std::vector<qint64> primeiras, ultimas, medianas, preparos;
        quint64 comandosMin = ~0ull, comandosMax = 0;
        for (int v = 0; v < vezes; ++v) {
            const std::vector<Partida> r = rodar(n, pasta);
            std::vector<qint64> janelas, prep;
            for (const Partida &p : r) {
                janelas.push_back(p.janela);
                prep.push_back(p.preparo);
                comandosMin = std::min(comandosMin, p.comandos);
                comandosMax = std::max(comandosMax, p.comandos);
            }
            primeiras.push_back(*std::min_element(janelas.begin(), janelas.end()));
            ultimas.push_back(*std::max_element(janelas.begin(), janelas.end()));
            medianas.push_back(mediana(janelas));
            preparos.push_back(mediana(prep));
        }
        const QString comandos = comandosMin == comandosMax ? QString::number(comandosMax)
                                                            : QStringLiteral("%1–%2").arg(comandosMin).arg(comandosMax);
        // A start: under 0.3 s of database work and 20 statements; stations
        // starting together: the last within twice one station's time.
        const qint64 ultima = mediana(ultimas);
        if (n == 1) umaEstacao = ultima;
        bench::Limite l = bench::e(bench::abaixo(QStringLiteral("preparo"), double(mediana(preparos)), 300, QStringLiteral("ms")),
                                   bench::abaixo(QStringLiteral("comandos"), double(comandosMax), 20, QString()));
        if (n > 1 && umaEstacao > 0)
            l = bench::e(l, {QStringLiteral("última ≤ 2 × uma estação (%1 ms)").arg(umaEstacao), ultima <= 2 * umaEstacao});
        const auto [menor, maior] = std::minmax_element(ultimas.begin(), ultimas.end());
        bench::tabela().linha({mariadb ? QStringLiteral("MariaDB") : QStringLiteral("SQLite"), QString::number(n),
                               QString::number(mediana(primeiras)), QString::number(ultima),
                               QStringLiteral("%1–%2").arg(*menor).arg(*maior), QString::number(mediana(medianas)),
                               QString::number(mediana(preparos)), comandos},
                              l);
    }
    if (mariadb) bench::comandoAdministrador(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'"), CONTA);
    bench::encerrarAmbiente(false, mariadb, BANCO);
    bench::gravarMarkdown(markdown, QStringLiteral("bench_partidas %1").arg(mariadb ? QStringLiteral("MariaDB") : QStringLiteral("SQLite")),
                          comandoDaExecucao,
                          bench::notaMedianas(vezes, QStringLiteral("the last window")) + bench::servidorDescrito(mariadb));
    return 0;
}
