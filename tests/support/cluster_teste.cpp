/*
 * Works on the test cluster in two roles, told apart by environment variables. The calling test
 * reaches nodes as root over their sockets, makes databases and starts stations through
 * rodarNosNos. Each station then takes its own settings with usarConfiguracaoDaEstacao, meets the
 * others in barreiraEstacoes and leaves a text with resultadoDaEstacao. The processes share only
 * one temporary folder, which holds the settings, the barrier files and the results, and which
 * goes when rodarNosNos returns.
 */
#include "support/cluster_teste.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "support/banco_teste.h"
#include "support/estacoes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <memory>

namespace korv::teste {

QString pastaCluster() { return qEnvironmentVariable("KORVANDE_TEST_GALERA"); }
QString socketNo(int n) { return pastaCluster() + QStringLiteral("/n%1.sock").arg(n); }

int portaNo(int n) {
    // One port per line, node 1 first, blank lines not counted. Without the file, the line or a
    // number on it, the result is 0.
    QFile f(pastaCluster() + QStringLiteral("/portas"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return linhas.value(n - 1).trimmed().toInt();
}

QStringList comoRoot(int n, const QStringList &comandos) {
    QStringList r;
    // The inner block ends before removeDatabase because Qt requires that no QSqlDatabase or
    // QSqlQuery still uses a connection when it is removed.
    const QString nome = QStringLiteral("korv_cluster_root%1").arg(n);
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nome);
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketNo(n));
        EXPECT_TRUE(adm.open()) << adm.lastError().text().toStdString();
        QSqlQuery q(adm);
        for (const QString &c : comandos) {
            EXPECT_TRUE(q.exec(c)) << q.lastError().text().toStdString() << " -- " << c.toStdString();
            // Cleared at each command, so only the last one's rows come back, and none when it is
            // not a query. A command that fails marks the test as failed but does not stop those
            // after it.
            r.clear();
            while (q.isSelect() && q.next()) r << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

void separar(int n, bool separado) {
    comoRoot(n, {QStringLiteral("SET GLOBAL wsrep_provider_options = 'gmcast.isolate=%1'").arg(separado ? 1 : 0)});
    QElapsedTimer t;
    t.start();
    // Polls every 200 ms for up to a minute, on a new connection each time. A failed open or query
    // leaves v empty, which matches neither awaited state, so it only means another try. Separated
    // is wsrep_ready at OFF; joined again is wsrep_local_state_comment at Synced, which comes
    // after the node has caught up.
    while (t.elapsed() < 60000) {
        QStringList v;
        {
            const QString nome = QStringLiteral("korv_cluster_estado");
            QSqlDatabase adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nome);
            adm.setUserName(QStringLiteral("root"));
            adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketNo(n));
            if (adm.open()) {
                QSqlQuery q(adm);
                if (q.exec(separado ? QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'")
                                    : QStringLiteral("SHOW STATUS LIKE 'wsrep_local_state_comment'")) &&
                    q.next())
                    v << q.value(1).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("korv_cluster_estado"));
        if (v.value(0) == (separado ? QLatin1String("OFF") : QLatin1String("Synced"))) return;
        QThread::msleep(200);
    }
    ADD_FAILURE() << "o nó " << n << (separado ? " não se separou" : " não voltou ao cluster");
}

void criarBancoVazioCluster(const QString &nome) {
    // Run on node 1 alone, since Galera replicates these statements to the other nodes. The name
    // goes in unquoted, so it must be a plain identifier.
    comoRoot(1, {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome),
                 QStringLiteral("DROP DATABASE IF EXISTS %1_cep").arg(nome),
                 QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(nome),
                 QStringLiteral("CREATE DATABASE %1_cep CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(nome)});
}

QString criarBancoCluster(const QString &nome) {
    criarBancoVazioCluster(nome);
    QTemporaryDir adm;
    escreverConfiguracao(adm.path(), Motor::MySQL, nome, socketNo(1));
    const QByteArray antes = qgetenv("KORVANDE_DIR");
    qputenv("KORVANDE_DIR", adm.path().toLocal8Bit());
    // Restarted after KORVANDE_DIR changes, so that atualizarBancos connects with the temporary
    // settings, and again after it, so that the caller's next statements do not go on using them.
    reiniciarConexoes();
    QString relato;
    QTextStream saida(&relato);
    const int codigo = atualizarBancos(saida);
    reiniciarConexoes();
    qputenv("KORVANDE_DIR", antes);
    return codigo == 0 ? QString() : relato;
}

void apagarBancoCluster(const QString &nome) {
    comoRoot(1, {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome),
                 QStringLiteral("DROP DATABASE IF EXISTS %1_cep").arg(nome)});
}

void configurarEstacaoCluster(const QString &pasta, const QString &banco, int no, const QStringList &outros) {
    EXPECT_TRUE(QDir().mkpath(pasta));
    escreverConfiguracao(pasta, Motor::MySQL, banco, no > 0 ? socketNo(no) : QString());
    // Each file is read, changed and written back whole, so the values not touched here stay as
    // escreverConfiguracao left them.
    for (const QString &arq : QDir(pasta).entryList({QStringLiteral("*.INI")}, QDir::Files)) {
        ValoresConexao v;
        EXPECT_TRUE(lerArquivoConfiguracao(QDir(pasta).filePath(arq), v));
        if (no == 0) {
            v.opcoes.clear();
            v.servidor = QStringLiteral("127.0.0.1");
            v.porta = 1;
        }
        v.outrosNos = outros;
        EXPECT_TRUE(gravarArquivoConfiguracao(QDir(pasta).filePath(arq), v));
    }
}

QList<int> contarEmCadaNo(const QString &select) {
    QList<int> r;
    // Both statements go through one comoRoot call because the setting lasts only for its session.
    // A failed or empty count reads as 0.
    for (int n = 1; n <= 3; ++n)
        r << comoRoot(n, {QStringLiteral("SET SESSION wsrep_sync_wait = 1"), select}).value(0).toInt();
    return r;
}

QStringList rodarNosNos(const QString &caso, const QString &banco, const QList<int> &nos, QProcessEnvironment env) {
    QTemporaryDir base;
    // For nos = {1, 3}, conf0 points to node 1 and conf1 to node 3. The index, not the node
    // number, is what rodarEstacoes gives the station as KORV_FILHO.
    for (int i = 0; i < nos.size(); ++i)
        configurarEstacaoCluster(base.filePath(QStringLiteral("conf%1").arg(i)), banco, nos[i]);
    env.insert(QStringLiteral("KORV_CLUSTER_BASE"), base.path());
    env.insert(QStringLiteral("KORV_BARREIRA"), base.path());
    env.insert(QStringLiteral("KORV_CLUSTER_BANCO"), banco);
    env.insert(QStringLiteral("KORV_FILHOS"), QString::number(nos.size()));
    return rodarEstacoes(env, int(nos.size()), caso, base.path());
}

// Both variables are needed: rodarEstacoes sets KORV_FILHO for its stations in any case, while
// KORV_CLUSTER_BASE comes from rodarNosNos.
bool ehEstacaoCluster() { return !qEnvironmentVariableIsEmpty("KORV_CLUSTER_BASE") && !numeroDaEstacao().isEmpty(); }
QString numeroDaEstacao() { return qEnvironmentVariable("KORV_FILHO"); }

void usarConfiguracaoDaEstacao() {
    qputenv("KORVANDE_DIR", (qEnvironmentVariable("KORV_CLUSTER_BASE") + QStringLiteral("/conf") + numeroDaEstacao()).toLocal8Bit());
    reiniciarConexoes();
}

void barreiraEstacoes(const QString &etapa) {
    const QDir d(qEnvironmentVariable("KORV_CLUSTER_BASE"));
    // With three stations and the stage "grava", the wait ends once grava.0, grava.1 and grava.2
    // exist. The files are never removed, so each stage needs a name of its own within a run, and
    // "resultado" would clash with the result files. After 60 seconds a station goes on without
    // the others.
    QFile(d.filePath(etapa + QLatin1Char('.') + numeroDaEstacao())).open(QIODevice::WriteOnly);
    const qsizetype n = qEnvironmentVariable("KORV_FILHOS").toInt();
    QDeadlineTimer prazo(60000);
    while (d.entryList({etapa + QStringLiteral(".*")}, QDir::Files).size() < n && !prazo.hasExpired()) QThread::msleep(2);
}

void barreiraNaTransacaoGuardada(const QString &etapa) {
    // 0 waits for GET_LOCK, 1 for the next START TRANSACTION, 2 is done. A transaction begun
    // before the lock is ignored, and later ones do not meet the barrier again. The counter is
    // held by pointer so that copies of the hook share it.
    auto passo = std::make_shared<int>(0);
    definirGanchoComando([passo, etapa](Conexao &, const QString &sql) {
        if (*passo == 0 && sql.contains(QLatin1String("GET_LOCK("))) *passo = 1;
        else if (*passo == 1 && sql == QLatin1String("START TRANSACTION")) {
            *passo = 2;
            barreiraEstacoes(etapa);
        }
    });
}

void resultadoDaEstacao(const QString &texto) {
    // The name and folder must match what rodarEstacoes reads. A second call replaces the first
    // text.
    QFile f(QDir(qEnvironmentVariable("KORV_CLUSTER_BASE")).filePath(QStringLiteral("resultado.") + numeroDaEstacao()));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

}  // namespace korv::teste
