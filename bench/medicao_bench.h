#pragma once
// The measuring the screen benchmarks share: statements captured while a
// screen acts and run again alone, medians, the process's memory, and the
// loads made in the engine itself over a row counter.
#include "ambiente_bench.h"
#include "tabela_bench.h"
#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/sqlite_linhas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace korv::bench {

inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Resident memory of the process, in MB.
inline double memoriaMb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? p[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

inline bool mariadb = false;

// Runs a statement as it is, on the main connection (loads; their SQL is
// the engine's own).
inline void direto(const QString &sql, const QVariantList &v = {}) {
    QSqlQuery q(banco(QStringLiteral("KORVANDE")).db());
    if (!q.prepare(sql)) falhar(q.lastError().text() + QStringLiteral(" -- ") + sql);
    for (int i = 0; i < v.size(); ++i) q.bindValue(i, v[i]);
    if (!q.exec()) falhar(q.lastError().text() + QStringLiteral(" -- ") + sql);
}

// A table emptied before a load. On the server a table is emptied at once
// (a million rows removed one by one outlast the connection's read
// time-out); the embedded engine empties a table without triggers at once.
inline void esvaziar(const QString &tabela) {
    direto((mariadb ? QStringLiteral("TRUNCATE TABLE %1") : QStringLiteral("DELETE FROM %1")).arg(tabela));
}

// Rows 1..n made in the engine itself, in slices of 100 000 committed one
// by one (each ends well within the connection's read time-out):
// `colunas` are filled by `expressoes`, written over the row number $I
// ($I7: seven digits) and, for names, the words of the client benchmark
// (surnames $S1, $S2 and branch $R as there).
inline void encherTabela(const QString &tabela, const QString &colunas, const QString &expressoes, qint64 n) {
    static const char *const sob = "'SILVA','SANTOS','OLIVEIRA','SOUZA','RODRIGUES','FERREIRA','ALVES','PEREIRA','LIMA',"
                                   "'GOMES','COSTA','RIBEIRO','MARTINS','CARVALHO','ALMEIDA','LOPES','SOARES','FERNANDES',"
                                   "'VIEIRA','BARBOSA','ROCHA','DIAS','NASCIMENTO','ANDRADE'";
    static const char *const ramos = "'COMERCIO','INDUSTRIA','SERVICOS','TRANSPORTES','METALURGICA','PADARIA',"
                                     "'CONSTRUÇÃO','AUTO PEÇAS','FARMACIA','MERCADO','CONFECÇÕES','INFORMATICA'";
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QElapsedTimer r;
    r.start();
    const qint64 fatia = 100000;
    for (qint64 de = 1; de <= n; de += fatia) {
        const qint64 ate = std::min(n, de + fatia - 1);
        QString e = expressoes;
        QString sql;
        if (mariadb) {
            e.replace(QStringLiteral("$S1"), QStringLiteral("ELT(1 + seq MOD 24, %1)").arg(QString::fromUtf8(sob)));
            e.replace(QStringLiteral("$S2"), QStringLiteral("ELT(1 + (seq DIV 24) MOD 24, %1)").arg(QString::fromUtf8(sob)));
            e.replace(QStringLiteral("$R"), QStringLiteral("ELT(1 + (seq DIV 7) MOD 12, %1)").arg(QString::fromUtf8(ramos)));
            e.replace(QStringLiteral("$I7"), QStringLiteral("LPAD(seq, 7, '0')"));
            e.replace(QStringLiteral("$I"), QStringLiteral("seq"));
            sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM seq_%4_to_%5").arg(tabela, colunas, e).arg(de).arg(ate);
        } else {
            e.replace(QStringLiteral("$S1"), QStringLiteral("(SELECT N FROM SB WHERE K = I % 24)"));
            e.replace(QStringLiteral("$S2"), QStringLiteral("(SELECT N FROM SB WHERE K = (I / 24) % 24)"));
            e.replace(QStringLiteral("$R"), QStringLiteral("(SELECT N FROM RM WHERE K = (I / 7) % 12)"));
            e.replace(QStringLiteral("$I7"), QStringLiteral("substr('0000000' || I, -7)"));
            e.replace(QStringLiteral("$I"), QStringLiteral("I"));
            QStringList sb, rm;
            const QStringList s = QString::fromUtf8(sob).split(u','), m = QString::fromUtf8(ramos).split(u',');
            for (int k = 0; k < s.size(); ++k) sb << QStringLiteral("(%1, %2)").arg(k).arg(s[k]);
            for (int k = 0; k < m.size(); ++k) rm << QStringLiteral("(%1, %2)").arg(k).arg(m[k]);
            sql = QStringLiteral("WITH RECURSIVE Q(I) AS (SELECT %4 UNION ALL SELECT I + 1 FROM Q WHERE I < %5), "
                                 "SB(K, N) AS (VALUES %6), RM(K, N) AS (VALUES %7) "
                                 "INSERT INTO %1 (%2) SELECT %3 FROM Q")
                      .arg(tabela, colunas, e)
                      .arg(de)
                      .arg(ate)
                      .arg(sb.join(u','), rm.join(u','));
        }
        c.iniciarTransacao();
        direto(sql);
        c.confirmar();
    }
    std::printf("  carga de %s: %lld linhas, %.1f s\n", qPrintable(tabela), n, r.elapsed() / 1000.0);
    std::fflush(stdout);
}

// A register table of `n` rows loaded in bulk without its name index's
// insert trigger, and the index then made again from the table in one
// pass (what a first start of the program does for a database that lacks
// it): the same rows, since the trigger and the build write the same
// columns.
inline void encherRegistro(const QString &tabela, const QString &colunas, const QString &expressoes, qint64 n) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    direto(c.motor() == Motor::SQLite ? QStringLiteral("DROP TRIGGER IF EXISTS %1_TRIGRAMA_AI").arg(tabela.toUpper())
                                      : QStringLiteral("DROP TRIGGER IF EXISTS %1_nomes_ai").arg(tabela.toLower()));
    esvaziar(tabela);
    encherTabela(tabela, colunas, expressoes, n);
    QElapsedTimer r;
    r.start();
    garantirIndicesNomes(c);
    std::printf("  índice de nomes de %s: %.1f s\n", qPrintable(tabela), r.elapsed() / 1000.0);
    direto(mariadb ? QStringLiteral("ANALYZE TABLE %1").arg(tabela) : QStringLiteral("ANALYZE"));
}

inline qint64 contar(const QString &tabela, const QString &onde = QStringLiteral("1 = 1")) {
    return banco(QStringLiteral("KORVANDE")).escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, onde)).toLongLong();
}

// A statement the screen ran, to be run again alone; with the program's
// rows it read (`korv_linhas`), which it is given again.
struct Comando {
    Conexao *c;
    QString sql;
    QVariantList valores;
    std::vector<LinhaInteiros> linhas;
};

inline Comando capturado(Conexao &c, const QString &sql, const QVariantList &v) {
    Comando k{&c, sql, v, {}};
    if (const std::vector<LinhaInteiros> *l = linhasEntreguesAgora(); l && sql.contains(QStringLiteral("korv_linhas")))
        k.linhas = *l;
    return k;
}

// The statements run, alone, each stepped to its last row (`ler`: and each
// value of every row taken once from the driver, by position, as the least
// a screen that lists the rows must do): time in ms.
inline double rodar(const std::vector<Comando> &comandos, bool ler = false) {
    QElapsedTimer r;
    r.start();
    qsizetype soma = 0;
    for (const Comando &k : comandos) {
        const LinhasEntregues entregues(k.linhas);
        QSqlQuery q = k.c->executar(k.sql, k.valores);
        const int n = ler ? q.record().count() : 0;
        while (q.next())
            for (int i = 0; i < n; ++i) soma += q.value(i).isNull();
    }
    const double t = r.nsecsElapsed() / 1e6;
    if (soma < 0) std::printf("%lld", qint64(soma));
    return t;
}

// The process's peak resident memory since the last call, in MB (the kernel
// keeps the peak; writing 5 to clear_refs starts it again from now).
inline double picoMb() {
    double pico = 0;
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &l : f.readAll().split('\n'))
            if (l.startsWith("VmHWM:")) pico = l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    QFile z(QStringLiteral("/proc/self/clear_refs"));
    if (z.open(QIODevice::WriteOnly)) z.write("5");
    return pico;
}

struct Medida {
    double tela = 0, comandos = 0, lidos = 0, memoria = 0, pico = 0;
    int linhas = 0, quantos = 0;
    std::vector<double> telas;  // the screen's time of each repetition
};

// What medirAlternando measures of one screen: made ready (`antes`), timed
// (`acao` and the events it leaves), its grid's rows, and what is let go
// after each repetition (`depois`, not timed).
struct Caso {
    std::function<void()> antes, acao;
    std::function<int()> linhas;
    std::function<void()> depois;
};

// Each case `vezes` times (after one unreported round), one repetition of
// each after the other, so that whatever else the machine does meanwhile
// weighs on each alike (a screen beside the floor it is compared with): the
// screen's time, its statements' time, the rows its grid holds and the
// memory after it.
inline std::vector<Medida> medirAlternando(int vezes, const std::vector<Caso> &casos) {
    std::vector<Medida> ms(casos.size());
    std::vector<std::vector<double>> tela(casos.size()), sozinhos(casos.size()), lidos(casos.size());
    for (int i = 0; i <= vezes; ++i) {
        for (size_t k = 0; k < casos.size(); ++k) {
            const Caso &c = casos[k];
            Medida &m = ms[k];
            if (c.antes) c.antes();
            std::vector<Comando> comandos;
            picoMb();
            capturarComandos(
                [&](Conexao &cx, const QString &sql, const QVariantList &v) { comandos.push_back(capturado(cx, sql, v)); });
            QElapsedTimer r;
            r.start();
            c.acao();
            QCoreApplication::processEvents();
            const double t = r.nsecsElapsed() / 1e6;
            capturarComandos({});
            m.linhas = c.linhas();
            m.memoria = memoriaMb();
            m.pico = picoMb();
            m.quantos = int(comandos.size());
            // The statements alone take fresh memory too, as the screen did.
            const bool quente = qEnvironmentVariableIsSet("KORVANDE_BENCH_MEMORIA_QUENTE");
            if (!quente) malloc_trim(0);
            const double s = rodar(comandos);
            if (!quente) malloc_trim(0);
            const double l = rodar(comandos, true);
            if (c.depois) c.depois();
            if (i == 0) continue;
            tela[k].push_back(t);
            sozinhos[k].push_back(s);
            lidos[k].push_back(l);
        }
    }
    for (size_t k = 0; k < casos.size(); ++k) {
        ms[k].tela = mediana(tela[k]);
        ms[k].telas = tela[k];
        ms[k].comandos = mediana(sozinhos[k]);
        ms[k].lidos = mediana(lidos[k]);
    }
    return ms;
}

// `acao` `vezes` times (after one unreported run): the screen's time, its
// statements' time, the rows its grid holds and the memory after it.
inline Medida medir(int vezes, const std::function<void()> &antes, const std::function<void()> &acao,
                    const std::function<int()> &linhas) {
    return medirAlternando(vezes, {Caso{antes, acao, linhas, {}}}).front();
}

// The columns of the screens' table (bench_telas, bench_relatorios).
inline void iniciarTabelaTelas() {
    tabela().iniciar({QStringLiteral("tela"), QStringLiteral("ação"), QStringLiteral("linhas"), QStringLiteral("tela (ms)"),
                      QStringLiteral("tela, mín–máx (ms)"), QStringLiteral("seus comandos (ms) (quantos)"),
                      QStringLiteral("comandos lidos (ms)"), QStringLiteral("tela ÷ comandos"), QStringLiteral("tela ÷ lidos"),
                      QStringLiteral("diferença (ms)"), QStringLiteral("memória do processo (MB)"), QStringLiteral("pico (MB)"),
                      QStringLiteral("à parte")});
}

// The bound of a screen's row: within 1.3 times its statements or 5 ms of
// them, and a grid of 100 000 rows or more under 400 MB of the process's
// memory, at its peak too.
inline Limite limiteTela(const Medida &m) {
    Limite l = perto(m.tela, m.comandos, 1.3);
    if (m.linhas >= 100000) l = e(l, abaixo(QStringLiteral("pico"), std::max(m.memoria, m.pico), 400, QStringLiteral("MB")));
    return l;
}

// A row of the screens' table under its bound; `aParte` holds a figure of
// the row's own (the statement without the name index, for one).
inline void linha(const char *tela, const QString &acao, const Medida &m, const QString &aParte, const Limite &limite) {
    if (!tabela().iniciada()) iniciarTabelaTelas();
    const double razao = m.comandos > 0 ? m.tela / m.comandos : 0;
    const double razaoLidos = m.lidos > 0 ? m.tela / m.lidos : 0;
    // A row without statements (the pad's floor) has no ratios.
    const bool comComandos = m.quantos > 0;
    tabela().linha({QString::fromUtf8(tela), acao, QString::number(m.linhas), num(m.tela), faixa(m.telas),
                    QStringLiteral("%1 (%2)").arg(num(m.comandos)).arg(m.quantos), num(m.lidos),
                    comComandos ? num(razao, 2) : QString(), comComandos ? num(razaoLidos, 2) : QString(),
                    num(m.tela - m.comandos), num(m.memoria, 0), num(m.pico, 0), aParte},
                   limite);
}

// The same under the screens' bound.
inline void linha(const char *tela, const QString &acao, const Medida &m, const QString &aParte = QString()) {
    linha(tela, acao, m, aParte, limiteTela(m));
}

// A user of the given level (made once), and the session as that user.
inline qint32 usuario(const QString &nome, int nivel) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const QVariant k = c.escalar(QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = ?"), {nome});
    if (k.isValid() && !k.isNull()) return k.toInt();
    c.executar(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES (?, 856, 'E')"), {nome});
    const qint32 cus = qint32(c.ultimoId());
    c.executar(QStringLiteral("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, ?, 'x', ?, 'E')"),
               {cus, nome.toLower(), nivel});
    return cus;
}

inline void entrar(qint32 cus) {
    USUARIO_ATUAL = cus;
    setContextoPainel([cus] { return RotulosSessao{QString::number(cus), QStringLiteral("1"), QString(), QStringLiteral("PC")}; });
}

}  // namespace korv::bench
