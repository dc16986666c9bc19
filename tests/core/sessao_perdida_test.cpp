// A connection whose session the server ends (KILL from a second
// connection): the operation under way fails whole, inside a transaction
// or under a named lock, and a new session is opened only for the next
// operation. The cases commit, on a table of their own.
#include "core/banco.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QSqlError>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class SessaoPerdida : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Out of the case's transaction: what is written here commits.
        db().desfazer();
        tabela = QStringLiteral("korv_sessao_%1").arg(QCoreApplication::applicationPid());
        {
            teste::TravaDdlServidor ddl;
            sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabela));
            sql(QStringLiteral("CREATE TABLE %1 (ID INT NOT NULL PRIMARY KEY)").arg(tabela));
        }
        adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_sessao_adm"));
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + qEnvironmentVariable("KORVANDE_TEST_MYSQL_SOCKET"));
        ASSERT_TRUE(adm.open()) << adm.lastError().text().toStdString();
    }
    void TearDown() override {
        if (!tabela.isEmpty()) {
            teste::TravaDdlServidor ddl;
            QSqlQuery(adm).exec(QStringLiteral("DROP TABLE IF EXISTS %1.%2").arg(banco(), tabela));
        }
        adm.close();
        adm = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("korv_sessao_adm"));
        // The case's transaction is gone: nothing to roll back.
        BancoTeste::TearDown();
    }
    QString banco() { return db().db().databaseName(); }
    qint64 sessao() { return db().escalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(); }
    void encerrar(qint64 id) { ASSERT_TRUE(QSqlQuery(adm).exec(QStringLiteral("KILL %1").arg(id))); }
    qint64 linhas() {
        QSqlQuery q(adm);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(banco(), tabela));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    void inserir(int id) { db().executar(QStringLiteral("INSERT INTO %1 (ID) VALUES (?)").arg(tabela), {id}); }

    QString tabela;
    QSqlDatabase adm;
};

// The session ends at each point of an operation of two inserts, in a
// transaction, taken under a named lock: the operation fails and nothing
// of it stays; the next operation runs in a new session and is stored.
TEST_P(SessaoPerdida, OperacaoFalhaInteiraENovaSessaoSoNaSeguinte) {
    enum Ponto { AntesDaTrava, DepoisDaTrava, EntreAsInsercoes, AntesDaConfirmacao, DepoisDaOperacao };
    struct Caso {
        const char *nome;
        Ponto ponto;
        bool falha;
    } casos[] = {
        {"entre operações", AntesDaTrava, false},
        {"com a trava tomada", DepoisDaTrava, true},
        {"entre as inserções", EntreAsInsercoes, true},
        {"antes da confirmação", AntesDaConfirmacao, true},
        {"depois da operação", DepoisDaOperacao, false},
    };
    int id = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 antes = linhas();
        const qint64 s = sessao();
        bool falhou = false;
        try {
            if (c.ponto == AntesDaTrava) encerrar(s);
            TravaNomeada vez(db(), QStringLiteral("korv_sessao_teste"));
            if (c.ponto == DepoisDaTrava) encerrar(s);
            Transacao t(db());
            inserir(++id);
            if (c.ponto == EntreAsInsercoes) encerrar(s);
            inserir(++id);
            if (c.ponto == AntesDaConfirmacao) encerrar(s);
            t.confirmar();
        } catch (const ErroBanco &) {
            falhou = true;
        }
        if (c.ponto == DepoisDaOperacao) encerrar(s);
        EXPECT_EQ(falhou, c.falha);
        EXPECT_EQ(linhas(), antes + (c.falha ? 0 : 2));
        // The next operation: in a new session, stored, and the lock of the
        // ended session is free.
        ASSERT_NO_THROW({
            TravaNomeada vez(db(), QStringLiteral("korv_sessao_teste"), 5);
            Transacao t(db());
            inserir(++id);
            t.confirmar();
        });
        EXPECT_NE(sessao(), s);
        EXPECT_EQ(linhas(), antes + (c.falha ? 1 : 3));
    }
}

// Once the session is found ended inside a transaction, nothing more runs
// until the operation is over, even where a failure was caught and the
// work went on: no statement, no inner transaction, no commit.
TEST_P(SessaoPerdida, NadaMaisRodaAteOFimDaOperacao) {
    Conexao &c = db();
    {
        Transacao t(c);
        inserir(1);
        encerrar(sessao());
        EXPECT_THROW(inserir(2), ErroBanco);
        EXPECT_TRUE(c.perdida());
        EXPECT_THROW(inserir(3), ErroBanco);
        EXPECT_THROW(c.iniciarTransacao(), ErroBanco);
        EXPECT_THROW(t.confirmar(), ErroBanco);
    }
    EXPECT_EQ(linhas(), 0);
    inserir(4);
    EXPECT_FALSE(c.perdida());
    EXPECT_EQ(linhas(), 1);
}

// A wait for a named lock that outlasts the connection's read timeout
// still ends with the lock once its holder lets it go (a station starting
// while another creates the schema waits that long).
TEST_P(SessaoPerdida, EsperaPelaTravaAlemDoTempoDeLeituraDaConexao) {
    const QString nomeTrava = QStringLiteral("korv_trava_longa_%1").arg(QCoreApplication::applicationPid());
    {
        // The holder: a session the server ends after 4 idle seconds,
        // which lets its lock go.
        QSqlDatabase dona = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_trava_dona"));
        dona.setUserName(QStringLiteral("root"));
        dona.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + qEnvironmentVariable("KORVANDE_TEST_MYSQL_SOCKET"));
        ASSERT_TRUE(dona.open()) << dona.lastError().text().toStdString();
        QSqlQuery q(dona);
        ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION wait_timeout=4")));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT GET_LOCK('%1', 0)").arg(nomeTrava)));
        ASSERT_TRUE(q.next());
        ASSERT_EQ(q.value(0).toInt(), 1);

        // The waiter's client gives up on a read after 2 seconds.
        Conexao c(QStringLiteral("korv_trava_espera"), Motor::MySQL);
        ValoresConexao v;
        v.usuario = QStringLiteral("root");
        v.banco = banco();
        v.opcoes = QStringLiteral("UNIX_SOCKET=") + qEnvironmentVariable("KORVANDE_TEST_MYSQL_SOCKET") +
                   QStringLiteral(";MYSQL_OPT_READ_TIMEOUT=2");
        ASSERT_TRUE(abrirConexao(c, v));
        EXPECT_NO_THROW({ TravaNomeada vez(c, nomeTrava, 30); });
        EXPECT_FALSE(c.perdida());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("korv_trava_dona"));
}

INSTANTIATE_TEST_SUITE_P(Motores, SessaoPerdida, ::testing::Values(Motor::MySQL), korv::teste::nomeMotor);

}  // namespace
