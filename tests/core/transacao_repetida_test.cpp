// A transaction that meets another session's locks is run again whole. The
// other session is a connection of its own to the same database (on the
// server, in a thread of its own where it must wait); the cases run on
// databases of their own, so that what both sessions commit is seen.
#include "core/banco.h"
#include "core/esquema.h"
#include "core/transacao_repetida.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <thread>

using namespace korv;

namespace {

QString ambiente(const char *nome) { return QString::fromLocal8Bit(qgetenv(nome)); }

class TransacaoRepetida : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        reiniciarConexoes();
        if (GetParam() == Motor::MySQL && !teste::mysqlDisponivel()) GTEST_SKIP() << "sem servidor MariaDB de teste";
        ASSERT_TRUE(pasta.isValid());
        if (GetParam() == Motor::MySQL) {
            nome = QStringLiteral("korv_repetida_%1").arg(QCoreApplication::applicationPid());
            teste::criarBancoMysqlProprio(nome);
        }
        teste::escreverConfiguracao(pasta.path(), GetParam(), nome);
        qputenv("KORVANDE_DIR", pasta.path().toLocal8Bit());
        if (GetParam() == Motor::SQLite) prepararBancos();
        c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO (NR_ERRO, COD_ERRO, QTDE, SIT_REG) VALUES (1, 'A', 0, 'E')"));
        c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO (NR_ERRO, COD_ERRO, QTDE, SIT_REG) VALUES (2, 'B', 0, 'E')"));
        // A conflict is told at once, not after the usual wait.
        if (GetParam() == Motor::MySQL) c().executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        else c().executar(QStringLiteral("PRAGMA busy_timeout = 200"));
    }
    void TearDown() override {
        definirGanchoComando(nullptr);
        reiniciarConexoes();
        for (const QString &n : QSqlDatabase::connectionNames())
            if (n.startsWith(QLatin1String("korv_outra"))) QSqlDatabase::removeDatabase(n);
        qunsetenv("KORVANDE_DIR");
        if (!nome.isEmpty()) teste::apagarBancoMysqlProprio(nome);
    }
    Conexao &c() { return banco(QStringLiteral("KORVANDE")); }
    // Another station's connection, made in the calling thread.
    QSqlDatabase outra(const QString &n) {
        QSqlDatabase d = QSqlDatabase::addDatabase(
            GetParam() == Motor::MySQL ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE"), n);
        if (GetParam() == Motor::MySQL) {
            d.setUserName(QStringLiteral("root"));
            d.setDatabaseName(nome);
            d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + ambiente("KORVANDE_TEST_MYSQL_SOCKET"));
        } else {
            d.setDatabaseName(QDir(pasta.path()).filePath(QStringLiteral("principal.db")));
        }
        EXPECT_TRUE(d.open()) << d.lastError().text().toStdString();
        return d;
    }
    // The other station takes the write lock (the embedded engine) or the
    // lock of row 1 (the server), in a transaction it keeps open.
    void travar(QSqlDatabase &d) {
        QSqlQuery q(d);
        if (GetParam() == Motor::SQLite) ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        else {
            ASSERT_TRUE(d.transaction());
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 100 WHERE NR_ERRO = 1")));
        }
    }
    qint64 detalhes() { return c().escalar(QStringLiteral("SELECT COUNT(*) FROM KORVANDE_ERRO_RELDETALHE")).toLongLong(); }
    qint64 qtde(int nr) {
        return c().escalar(QStringLiteral("SELECT QTDE FROM KORVANDE_ERRO WHERE NR_ERRO = ?"), {nr}).toLongLong();
    }
    // The work of the transaction: a row written, then row 1 raised.
    void trabalho() {
        c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, SIT_REG) VALUES (1, 'E')"));
        c().executar(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 1 WHERE NR_ERRO = 1"));
    }

    QTemporaryDir pasta;
    QString nome;
};

// The other station lets go after the first run failed: the second run does
// the whole work once, and nothing of the first one stays.
TEST_P(TransacaoRepetida, LockHeldByAnotherStationIsWaitedOutByRunningAgain) {
    QSqlDatabase d = outra(QStringLiteral("korv_outra"));
    travar(d);
    int inicios = 0, execucoes = 0;
    definirGanchoComando([&](Conexao &, const QString &sql) {
        if (sql == QLatin1String("START TRANSACTION") && ++inicios == 2) d.commit();
    });
    const quint64 antes = transacoesRepetidas();
    const int r = emTransacao(c(), [&] {
        ++execucoes;
        trabalho();
        return 42;
    });
    definirGanchoComando(nullptr);
    EXPECT_EQ(r, 42);
    EXPECT_EQ(inicios, 2);
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    // On the embedded engine the first run never began (the write lock is
    // taken at the start); on the server it wrote and was rolled back.
    EXPECT_EQ(execucoes, GetParam() == Motor::SQLite ? 1 : 2);
    EXPECT_EQ(detalhes(), 1);
    EXPECT_EQ(qtde(1), GetParam() == Motor::SQLite ? 1 : 101);
    EXPECT_FALSE(c().emTransacao());
}

// A lock never let go: the transaction is tried a few times, then the
// failure goes on as a database failure with the server's text, nothing
// written. Another failure is never run again, nor is a part of an outer
// transaction (the outer one is what runs again).
TEST_P(TransacaoRepetida, GivesUpAfterAFewRunsAndRunsNothingElseAgain) {
    QSqlDatabase d = outra(QStringLiteral("korv_outra"));
    travar(d);
    int execucoes = 0;
    try {
        emTransacao(c(), [&] {
            ++execucoes;
            trabalho();
        });
        ADD_FAILURE() << "a transação não falhou";
    } catch (const ErroConflitoTravas &e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.contains(GetParam() == Motor::SQLite ? QStringLiteral("locked") : QStringLiteral("Lock wait timeout")))
            << e.what();
    }
    EXPECT_EQ(execucoes, GetParam() == Motor::SQLite ? 0 : TENTATIVAS_TRANSACAO);
    d.commit();
    EXPECT_EQ(detalhes(), 0);
    EXPECT_FALSE(c().emTransacao());

    execucoes = 0;
    const quint64 antes = transacoesRepetidas();
    EXPECT_THROW(emTransacao(c(), [&] {
                     ++execucoes;
                     c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, SIT_REG) VALUES (1, 'E')"));
                     c().executar(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
                 }),
                 ErroBanco);
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(transacoesRepetidas(), antes);
    EXPECT_EQ(detalhes(), 0);

    // Inside an outer transaction the conflict reaches the outer one at once
    // (on the embedded engine the outer one holds the database's write lock).
    if (GetParam() == Motor::SQLite) return;
    travar(d);
    execucoes = 0;
    {
        Transacao externa(c());
        EXPECT_THROW(emTransacao(c(), [&] {
                         ++execucoes;
                         trabalho();
                     }),
                     ErroConflitoTravas);
    }
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(transacoesRepetidas(), antes);
    d.commit();
}

// Two sessions that lock two rows in opposite orders: the server breaks
// the deadlock by rolling back the lighter one, ours, which runs again and
// commits after the other.
TEST_P(TransacaoRepetida, DeadlockOnTheServerIsRunAgainWhole) {
    if (GetParam() == Motor::SQLite) GTEST_SKIP() << "o motor embutido trava o banco inteiro no início da transação";
    std::atomic<int> passo{0};
    QString falhaOutra;
    std::thread outraEstacao([&] {
        {
            QSqlDatabase d = outra(QStringLiteral("korv_outra_t"));
            QSqlQuery q(d);
            d.transaction();
            // Heavier than ours, so that the server picks ours to roll back.
            for (int i = 0; i < 30; ++i)
                q.exec(QStringLiteral("INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, SIT_REG) VALUES (2, 'E')"));
            q.exec(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 10 WHERE NR_ERRO = 1"));
            passo = 1;
            while (passo < 2) QThread::msleep(1);
            if (!q.exec(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 10 WHERE NR_ERRO = 2")))
                falhaOutra = q.lastError().text();
            d.commit();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("korv_outra_t"));
    });
    while (passo < 1) QThread::msleep(1);
    c().executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 20"));
    int execucoes = 0;
    const quint64 antes = transacoesRepetidas();
    emTransacao(c(), [&] {
        ++execucoes;
        c().executar(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 1 WHERE NR_ERRO = 2"));
        if (execucoes == 1) {
            passo = 2;
            QThread::msleep(300);  // the other session now waits for row 2
        }
        c().executar(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 1 WHERE NR_ERRO = 1"));
    });
    outraEstacao.join();
    EXPECT_TRUE(falhaOutra.isEmpty()) << falhaOutra.toStdString();
    EXPECT_EQ(execucoes, 2);
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_EQ(qtde(1), 11);
    EXPECT_EQ(qtde(2), 11);
}

KORV_NOS_DOIS_MOTORES(TransacaoRepetida);

}  // namespace
