// A transaction that meets another session's locks: a deadlock is run
// again whole; a wait for a lock is the station's wait (one second here,
// from the settings files), and what is still held after it fails as a
// record in use, at once and never run again. The other session is a
// connection of its own to the same database (in a thread of its own where
// it must let go while ours waits); the cases run on databases of their
// own, so that what both sessions commit is seen.
#include "core/banco.h"
#include "core/esquema.h"
#include "core/transacao_repetida.h"
#include "platform/cursor_espera.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <thread>

using namespace korv;

namespace {

QString ambiente(const char *nome) { return QString::fromLocal8Bit(qgetenv(nome)); }

// The station's wait for another's lock in these cases, in seconds.
constexpr int ESPERA = 1;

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
        teste::escreverConfiguracao(pasta.path(), GetParam(), nome, {}, ESPERA);
        qputenv("KORVANDE_DIR", pasta.path().toLocal8Bit());
        if (GetParam() == Motor::SQLite) prepararBancos();
        c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO (NR_ERRO, COD_ERRO, QTDE, SIT_REG) VALUES (1, 'A', 0, 'E')"));
        c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO (NR_ERRO, COD_ERRO, QTDE, SIT_REG) VALUES (2, 'B', 0, 'E')"));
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

// The other station lets go while ours waits: the transaction goes on at
// once and does its work once, with nothing run again, and the busy cursor
// shows while it runs and goes with it.
TEST_P(TransacaoRepetida, ALockLetGoWithinTheWaitLetsTheTransactionThrough) {
    std::atomic<int> passo{0};
    std::thread outraEstacao([&] {
        {
            QSqlDatabase d = outra(QStringLiteral("korv_outra_t"));
            travar(d);
            passo = 1;
            QThread::msleep(400);
            if (GetParam() == Motor::SQLite) QSqlQuery(d).exec(QStringLiteral("COMMIT"));
            else d.commit();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("korv_outra_t"));
    });
    while (passo < 1) QThread::msleep(1);
    int execucoes = 0;
    bool cursor = false;
    const quint64 antes = transacoesRepetidas();
    QElapsedTimer relogio;
    relogio.start();
    const int r = emTransacao(c(), [&] {
        ++execucoes;
        cursor = CursorOcupado::mostrado();
        trabalho();
        return 42;
    });
    const qint64 ms = relogio.elapsed();
    outraEstacao.join();
    EXPECT_EQ(r, 42);
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(transacoesRepetidas(), antes);
    EXPECT_GE(ms, 300);
    EXPECT_LT(ms, ESPERA * 1000);
    EXPECT_TRUE(cursor);
    EXPECT_FALSE(CursorOcupado::mostrado());
    EXPECT_EQ(detalhes(), 1);
    // The other station's raise of the row (the server) stands under ours.
    EXPECT_EQ(qtde(1), GetParam() == Motor::SQLite ? 1 : 101);
    EXPECT_FALSE(c().emTransacao());
}

// A lock never let go: the transaction waits the station's wait once and
// fails as a record in use, with the engine's text, nothing written and
// nothing run again; so does a write outside any transaction, and a part
// of an outer transaction. Another failure is never run again either.
TEST_P(TransacaoRepetida, ALockStillHeldAfterTheWaitIsARecordInUse) {
    QSqlDatabase d = outra(QStringLiteral("korv_outra"));
    travar(d);
    const quint64 antes = transacoesRepetidas();
    int execucoes = 0;
    QElapsedTimer relogio;
    relogio.start();
    try {
        emTransacao(c(), [&] {
            ++execucoes;
            trabalho();
        });
        ADD_FAILURE() << "a transação não falhou";
    } catch (const ErroConflitoTravas &e) {
        ADD_FAILURE() << "tomada por um impasse: " << e.what();
    } catch (const ErroRegistroEmUso &e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.contains(GetParam() == Motor::SQLite ? QStringLiteral("locked") : QStringLiteral("Lock wait timeout")))
            << e.what();
    }
    const qint64 ms = relogio.elapsed();
    EXPECT_GE(ms, ESPERA * 1000 - 100);
    EXPECT_LT(ms, ESPERA * 1000 + 1500);
    // On the embedded engine the transaction never began (the write lock
    // is taken at its start); on the server it wrote and was rolled back.
    EXPECT_EQ(execucoes, GetParam() == Motor::SQLite ? 0 : 1);
    EXPECT_EQ(transacoesRepetidas(), antes);
    EXPECT_FALSE(c().emTransacao());
    EXPECT_FALSE(CursorOcupado::mostrado());

    relogio.restart();
    EXPECT_THROW(c().executar(QStringLiteral("UPDATE KORVANDE_ERRO SET QTDE = QTDE + 1 WHERE NR_ERRO = 1")),
                 ErroRegistroEmUso);
    EXPECT_LT(relogio.elapsed(), ESPERA * 1000 + 1500);
    EXPECT_FALSE(CursorOcupado::mostrado());

    // Inside an outer transaction the failure reaches the outer one at once
    // (on the embedded engine the outer one holds the database's write lock).
    if (GetParam() == Motor::MySQL) {
        execucoes = 0;
        {
            Transacao externa(c());
            EXPECT_THROW(emTransacao(c(), [&] {
                             ++execucoes;
                             trabalho();
                         }),
                         ErroRegistroEmUso);
        }
        EXPECT_EQ(execucoes, 1);
        EXPECT_EQ(transacoesRepetidas(), antes);
    }
    if (GetParam() == Motor::SQLite) QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
    else d.rollback();
    EXPECT_EQ(detalhes(), 0);
    EXPECT_EQ(qtde(1), 0);

    execucoes = 0;
    EXPECT_THROW(emTransacao(c(), [&] {
                     ++execucoes;
                     c().executar(QStringLiteral("INSERT INTO KORVANDE_ERRO_RELDETALHE (NR_ERRO, SIT_REG) VALUES (1, 'E')"));
                     c().executar(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
                 }),
                 ErroBanco);
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(transacoesRepetidas(), antes);
    EXPECT_EQ(detalhes(), 0);
}

// A named lock another station holds is waited for as a row is: taken when
// it is let go within the wait, a record in use when it is not.
TEST_P(TransacaoRepetida, ANamedLockIsWaitedForAsLongAsARow) {
    if (GetParam() == Motor::SQLite) GTEST_SKIP() << "o motor embutido não tem travas por nome";
    const QString trava = QStringLiteral("korv_repetida_trava_%1").arg(QCoreApplication::applicationPid());
    QSqlDatabase d = outra(QStringLiteral("korv_outra"));
    QSqlQuery q(d);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT GET_LOCK('%1', 0)").arg(trava)) && q.next() && q.value(0).toInt() == 1);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW({ TravaNomeada vez(c(), trava); }, ErroRegistroEmUso);
    EXPECT_GE(relogio.elapsed(), ESPERA * 1000 - 100);
    EXPECT_LT(relogio.elapsed(), ESPERA * 1000 + 1500);
    EXPECT_FALSE(CursorOcupado::mostrado());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT RELEASE_LOCK('%1')").arg(trava)));
    EXPECT_NO_THROW({ TravaNomeada vez(c(), trava); });
}

// The wait is the session's own, as its settings file names it: the
// program's default without the line, never more than the longest, and the
// server's own setting for other sessions stays as it was.
TEST_P(TransacaoRepetida, TheWaitIsTheSessionsOwnFromItsSettingsFile) {
    const auto esperaDaSessao = [this] {
        if (GetParam() == Motor::SQLite) return c().escalar(QStringLiteral("PRAGMA busy_timeout")).toInt() / 1000;
        return c().escalar(QStringLiteral("SELECT @@SESSION.innodb_lock_wait_timeout")).toInt();
    };
    const QVariant global = GetParam() == Motor::MySQL
                                ? c().escalar(QStringLiteral("SELECT @@GLOBAL.innodb_lock_wait_timeout"))
                                : QVariant();
    const struct {
        int arquivo, sessao;
    } casos[] = {{0, ESPERA_TRAVAS_PADRAO}, {ESPERA, ESPERA}, {12, 12}, {500, ESPERA_TRAVAS_MAXIMA}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.arquivo);
        reiniciarConexoes();
        teste::escreverConfiguracao(pasta.path(), GetParam(), nome, {}, k.arquivo);
        ValoresConexao v;
        ASSERT_TRUE(lerArquivoConfiguracao(QDir(pasta.path()).filePath(QStringLiteral("KORVANDE18.INI")), v));
        EXPECT_EQ(v.esperaTravas, k.arquivo);
        EXPECT_EQ(c().esperaTravas(), k.sessao);
        EXPECT_EQ(esperaDaSessao(), k.sessao);
        if (global.isValid())
            EXPECT_EQ(c().escalar(QStringLiteral("SELECT @@GLOBAL.innodb_lock_wait_timeout")), global);
    }
    // The schema's pass waits longer for the while it lasts.
    {
        const EsperaDeTravas longa(c(), 40);
        EXPECT_EQ(esperaDaSessao(), 40);
    }
    EXPECT_EQ(esperaDaSessao(), ESPERA_TRAVAS_MAXIMA);
}

// Two sessions that lock two rows in opposite orders: the server breaks
// the deadlock by rolling back the lighter one, ours, which runs again at
// once (no wait for the lock) and commits after the other.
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
