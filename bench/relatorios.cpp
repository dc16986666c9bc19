// The report and query screens at large results, measured as the list
// screens are (bench/telas.cpp): each screen driven offscreen, every
// statement it runs captured and run again alone, medians, memory.
//
//   build/bench/bench_relatorios [rows] [mariadb] [repetitions] [cases...]
//
// cases: the names the case files register (by default all but those
// measured only when named). SQLite by
// default, in a temporary folder; with "mariadb" the server named by
// KORVANDE_TEST_MYSQL_SOCKET. KORVANDE_BENCH_PASTA and KORVANDE_BENCH_BANCO
// (korv_bench_relatorios without it) as in bench_telas.
#include "relatorios.h"

#include "core/esquema.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "platform/scripted_dialogs.h"
#include "reports/ligar.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace korv;
using namespace korv::bench;

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString markdown = opcaoMarkdown(argc, argv);
    const QString comandoDaExecucao = comando(argc, argv);
    QApplication app(argc, argv);
    const qint64 n = argc > 1 ? std::atoll(argv[1]) : 1000000;
    mariadb = argc > 2 && QByteArray(argv[2]) == "mariadb";
    const int vezes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    QStringList pedidos;
    for (int i = 4; i < argc; ++i) pedidos << QString::fromLocal8Bit(argv[i]);
    std::vector<CasoRelatorio *> casos;
    for (CasoRelatorio &c : casosRelatorio())
        if (pedidos.isEmpty() ? !c.soPedido : pedidos.contains(c.nome)) casos.push_back(&c);
    if (casos.empty()) {
        QStringList nomes;
        for (const CasoRelatorio &c : casosRelatorio()) nomes << c.nome;
        falhar(QStringLiteral("casos: ") + nomes.join(u' '));
    }
    setEncerrarHook([](int c) { falhar(QStringLiteral("programa encerrado (%1)").arg(c)); });
    DialogsRoteirizados dlg;
    const PastaDaExecucao execucao(QStringLiteral("korv_bench_relatorios"));
    prepararAmbiente(execucao.pasta, execucao.guardada, mariadb, execucao.banco);
    ligarRelatorios();
    prepararEsquema(mariadb);
    DATA_SISTEMA = QStringLiteral("17/03/2026");
    DATA_SISTEMA_SQL = QStringLiteral("2026-03-17");
    const qint32 chefe = usuario(QStringLiteral("CHEFE"), 5);

    std::printf("motor: %s, linhas: %lld, repetições: %d\n", mariadb ? "MariaDB" : "SQLite", n, vezes);
    {
        QFile f(QStringLiteral("/proc/loadavg"));
        if (f.open(QIODevice::ReadOnly)) std::printf("loadavg antes: %s", f.readAll().constData());
    }
    // Each case's rows are loaded right before it is measured: the cases
    // share tables (the clients, the products) at sizes of their own, so a
    // load made for one would change what another measures.
    bool entrou = false;
    for (CasoRelatorio *c : casos) {
        if (c->carregar) c->carregar(n);
        malloc_trim(0);
        if (!entrou) entrar(chefe);
        entrou = true;
        c->medir(n, vezes);
    }
    {
        QFile f(QStringLiteral("/proc/loadavg"));
        if (f.open(QIODevice::ReadOnly)) std::printf("loadavg depois: %s", f.readAll().constData());
    }
    gravarMarkdown(markdown,
                   QStringLiteral("bench_relatorios %1 %2").arg(mariadb ? QStringLiteral("MariaDB") : QStringLiteral("SQLite")).arg(n),
                   comandoDaExecucao, notaMedianas(vezes, QStringLiteral("the screen's time")) + servidorDescrito(mariadb));
    setContextoPainel(nullptr);
    reiniciarConexoes();
    encerrarAmbiente(execucao.guardada, mariadb, execucao.banco);
    return 0;
}
