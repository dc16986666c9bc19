// How the data layer tells a server's failures: a deadlock (the
// transaction runs again), a lock wait that ran out (a record in use), a
// server that did not answer (the typing kept, the program goes on), or a
// plain fault. A node of a Galera cluster cut off from the others answers
// and refuses its data: that is a server that did not answer, also when it
// is the schema's stamp that cannot be read at a start.
#include "core/banco.h"
#include "core/banco_interno.h"
#include "core/esquema.h"
#include "support/banco_teste.h"

#include <QSqlError>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

QSqlError erroDoServidor(const char *codigo, const char *texto) {
    return QSqlError(QString(), QString::fromLatin1(texto), QSqlError::StatementError, QString::fromLatin1(codigo));
}

TEST(FalhasDoServidor, CadaCodigoEContadoComoOServidorFalhou) {
    enum Tipo { Conflito, EmUso, SemResposta, Programa };
    const struct {
        const char *codigo, *texto;
        Tipo tipo;
    } casos[] = {
        {"1047", "WSREP has not yet prepared node for application use", SemResposta},
        {"2006", "MySQL server has gone away", SemResposta},
        {"2013", "Lost connection to server during query", SemResposta},
        {"2002", "Can't connect to local server through socket", SemResposta},
        {"1213", "Deadlock found when trying to get lock; try restarting transaction", Conflito},
        {"1205", "Lock wait timeout exceeded; try restarting transaction", EmUso},
        {"1146", "Table 'korvande.korvande_esquema' doesn't exist", Programa},
        {"1062", "Duplicate entry '1' for key 'PRIMARY'", Programa},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        const QSqlError e = erroDoServidor(c.codigo, c.texto);
        EXPECT_EQ(semRespostaDoServidor(Motor::MySQL, e), c.tipo == SemResposta);
        EXPECT_EQ(conflitoDeTravas(Motor::MySQL, e), c.tipo == Conflito);
        EXPECT_EQ(esperaDeTravaEsgotada(Motor::MySQL, e), c.tipo == EmUso);
        Tipo lancado = Programa;
        try {
            banco_interno::falhar(Motor::MySQL, e, QString::fromLatin1(c.texto));
        } catch (const ErroConflitoTravas &) {
            lancado = Conflito;
        } catch (const ErroRegistroEmUso &) {
            lancado = EmUso;
        } catch (const ErroSemResposta &) {
            lancado = SemResposta;
        } catch (const ErroBanco &) {
            lancado = Programa;
        }
        EXPECT_EQ(lancado, c.tipo);
    }
}

// A start whose read of the stamp meets a cut-off node (its failure made
// at that statement, as the data layer turns the server's error) is told
// that the server did not answer, never that the database must be updated;
// a stamp read as absent still is.
class CarimboSemResposta : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        teste::sairDaTransacaoDoCaso();
        reiniciarConexoes();
    }
    void TearDown() override {
        definirGanchoComando({});
        BancoTeste::TearDown();
    }
};

TEST_P(CarimboSemResposta, CarimboQueNaoSeLeENaoRespondeuNuncaDesatualizado) {
    ASSERT_NO_THROW(prepararBancos());
    reiniciarConexoes();
    definirGanchoComando([](Conexao &, const QString &sql) {
        if (sql.startsWith(QStringLiteral("SELECT CARIMBO FROM")))
            banco_interno::falhar(Motor::MySQL, erroDoServidor("1047", "WSREP has not yet prepared node for application use"),
                                  QStringLiteral("WSREP has not yet prepared node for application use"));
    });
    try {
        prepararBancos();
        ADD_FAILURE() << "partiu sem ler o carimbo";
    } catch (const ErroSemResposta &e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_TRUE(m.contains(u"NÃO RESPONDEU"_s) && m.contains(u"NADA FOI ALTERADO"_s)) << m.toStdString();
        EXPECT_FALSE(m.contains(u"NÃO ESTÁ ATUALIZADO"_s)) << m.toStdString();
    } catch (const std::exception &e) {
        ADD_FAILURE() << "contado como outra falha: " << e.what();
    }
    definirGanchoComando({});
    reiniciarConexoes();
    EXPECT_NO_THROW(prepararBancos());
}

KORV_NOS_DOIS_MOTORES(CarimboSemResposta);

}  // namespace
