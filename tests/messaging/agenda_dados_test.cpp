// Agenda contacts and tasks: created, altered and deleted by their owner,
// refused to another user.
#include "mensagens_fixture.h"
#include "messaging/agenda_dados.h"

using namespace korv;

namespace {

class AgendaDados : public teste::MensagensTeste {};

TEST_P(AgendaDados, ContatoSoDoDono) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    ContatoAgenda k;
    k.razaoSocial = "JOSE DA SILVA";
    k.apelido = "ZE";
    k.tipoContato = codigoTipoContato("PESSOAL");
    k.telefone = "3333.4444";
    k.fax = "____.____";
    k.bip = "1234567890123456789";
    k.email = "ze@exemplo.com.br";
    k.cep = "_____-___";
    const qint32 nr = incluirContato(ana, k);
    ASSERT_GT(nr, 0);
    EXPECT_EQ(valor("SELECT BIP FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "123456789012345");
    EXPECT_TRUE(valor("SELECT FAX FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).isNull());
    EXPECT_TRUE(valor("SELECT CEP FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).isNull());
    EXPECT_EQ(listarContatos(ana, "Z").size(), 1);
    EXPECT_TRUE(listarContatos(beto, QString()).isEmpty());
    EXPECT_FALSE(lerContato(nr, beto).has_value());
    ASSERT_TRUE(lerContato(ana, nr).has_value());
    EXPECT_EQ(textoTipoContato(lerContato(ana, nr)->tipoContato), "PESSOAL");

    k.nrContato = nr;
    k.apelido = "ZEZINHO";
    EXPECT_FALSE(alterarContato(beto, k));
    EXPECT_FALSE(excluirContato(beto, nr));
    EXPECT_EQ(valor("SELECT APELIDO FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "ZE");
    EXPECT_TRUE(alterarContato(ana, k));
    EXPECT_EQ(valor("SELECT APELIDO FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "ZEZINHO");
    EXPECT_FALSE(valor("SELECT DT_ATUALIZACAO FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).isNull());
    EXPECT_TRUE(excluirContato(ana, nr));
    EXPECT_EQ(contar("SIS_AGENDA"), 0);
}

TEST_P(AgendaDados, TarefaSoDoDono) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    const qint32 t1 = incluirTarefa(ana, "VISITAR CLIENTE");
    const qint32 t2 = incluirTarefa(beto, "ATENDER TELEFONE");
    EXPECT_EQ(listarTarefas().size(), 2);
    EXPECT_EQ(nomesTarefas(), (QStringList{"ATENDER TELEFONE", "VISITAR CLIENTE"}));
    EXPECT_FALSE(alterarTarefa(beto, t1, "OUTRA"));
    EXPECT_FALSE(excluirTarefa(beto, t1));
    EXPECT_TRUE(alterarTarefa(ana, t1, "VISITAR FORNECEDOR"));
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?", {t1}).toString(),
              "VISITAR FORNECEDOR");
    EXPECT_TRUE(excluirTarefa(ana, t1));
    EXPECT_FALSE(alterarTarefa(ana, t1, "X"));  // gone: nothing to alter
    EXPECT_EQ(contar("SIS_TAREFA"), 1);
    EXPECT_EQ(contar("SIS_TAREFA", "CODIGO_TAREFA = ?", {t2}), 1);
}

KORV_NOS_DOIS_MOTORES(AgendaDados);

}  // namespace
