#pragma once
// What the benchmarks share: stopping on a failure, and the settings and
// databases of a run. On MariaDB the run's two databases live on the server
// of $KORVANDE_TEST_MYSQL_SOCKET; a folder kept between runs
// ($KORVANDE_BENCH_PASTA) keeps its databases too.
#include "core/esquema.h"
#include "support/banco_teste.h"

#include <QTextStream>

#include <QDir>
#include <QTemporaryDir>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

namespace korv::bench {

[[noreturn]] inline void falhar(const QString &m) {
    std::fprintf(stderr, "%s\n", qPrintable(m));
    std::exit(1);
}

// `fazer` on a connection of the server's administrator, made for it and
// let go after; a server that does not let it in stops the run when
// `obrigatoria`, else `fazer` is not run.
template <class Fazer>
void comoAdministrador(Fazer fazer, bool obrigatoria = true) {
    const QString socket = qEnvironmentVariable("KORVANDE_TEST_MYSQL_SOCKET");
    if (socket.isEmpty() && obrigatoria) falhar(QStringLiteral("KORVANDE_TEST_MYSQL_SOCKET não definido"));
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("adm"));
        d.setUserName(QStringLiteral("root"));
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
        if (d.open()) fazer(d);
        else if (obrigatoria) falhar(d.lastError().text());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("adm"));
}

// One statement of the server's administrator; %1 is the run's database.
inline void comandoAdministrador(const QString &comando, const QString &nomeBanco) {
    comoAdministrador([&](QSqlDatabase &d) { QSqlQuery(d).exec(comando.arg(nomeBanco)); });
}

// The server of a run on MariaDB as a block's heading names it, its version
// and its buffer pool (what decides whether a large register is read from
// memory or from the disk), after a blank; empty on SQLite.
inline QString servidorDescrito(bool mariadb) {
    QString texto;
    if (!mariadb) return texto;
    comoAdministrador(
        [&](QSqlDatabase &d) {
            QSqlQuery q(d);
            if (q.exec(QStringLiteral("SELECT VERSION(), @@innodb_buffer_pool_size")) && q.next())
                texto = QStringLiteral(" The server: MariaDB %1, a buffer pool of %2 MB.")
                            .arg(q.value(0).toString())
                            .arg(q.value(1).toLongLong() / (1024 * 1024));
        },
        false);
    return texto;
}

// The run's databases made (emptied first unless the folder is kept), then
// its settings files in the folder.
inline void prepararAmbiente(const QString &pasta, bool pastaGuardada, bool mariadb, const QString &nomeBanco) {
    if (mariadb) {
        if (!pastaGuardada) {
            comandoAdministrador(QStringLiteral("DROP DATABASE IF EXISTS %1"), nomeBanco);
            comandoAdministrador(QStringLiteral("DROP DATABASE IF EXISTS %1_cep"), nomeBanco);
        }
        comandoAdministrador(
            QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"), nomeBanco);
        comandoAdministrador(
            QStringLiteral("CREATE DATABASE IF NOT EXISTS %1_cep CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"),
            nomeBanco);
    }
    teste::escreverConfiguracao(pasta, mariadb ? Motor::MySQL : Motor::SQLite, nomeBanco);
}

// The schema of the run's databases: on MariaDB applied as its
// administrator applies it (the settings name the server's root), then the
// start's own check, as a station does it.
inline void prepararEsquema(bool mariadb) {
    if (mariadb) {
        QString relato;
        QTextStream saida(&relato);
        if (atualizarBancos(saida) == 1) falhar(relato);
        reiniciarConexoes();
    }
    prepararBancos();
}

// A run's settings folder and database name: $KORVANDE_BENCH_PASTA when
// set (kept between runs), else a temporary folder; $KORVANDE_BENCH_BANCO
// or the program's own name. The folder becomes the program's KORVANDE_DIR.
struct PastaDaExecucao {
    explicit PastaDaExecucao(const QString &bancoPadrao)
        : guardada(!qEnvironmentVariableIsEmpty("KORVANDE_BENCH_PASTA")),
          pasta(guardada ? qEnvironmentVariable("KORVANDE_BENCH_PASTA") : temporaria.path()),
          banco(qEnvironmentVariableIsEmpty("KORVANDE_BENCH_BANCO") ? bancoPadrao
                                                                    : qEnvironmentVariable("KORVANDE_BENCH_BANCO")) {
        QDir().mkpath(pasta);
        qputenv("KORVANDE_DIR", pasta.toLocal8Bit());
    }
    QTemporaryDir temporaria;
    const bool guardada;
    const QString pasta, banco;
};

// At the end of a run: its databases dropped unless the folder is kept.
inline void encerrarAmbiente(bool pastaGuardada, bool mariadb, const QString &nomeBanco) {
    if (!mariadb || pastaGuardada) return;
    comandoAdministrador(QStringLiteral("DROP DATABASE IF EXISTS %1"), nomeBanco);
    comandoAdministrador(QStringLiteral("DROP DATABASE IF EXISTS %1_cep"), nomeBanco);
}

}  // namespace korv::bench
