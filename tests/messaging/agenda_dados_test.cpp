// Agenda contacts and tasks: created, altered and deleted by their owner,
// refused to another user.
#include "core/alteracao.h"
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
    // A phone box left empty is written as it reads, its empty mask; one never
    // shown (the mobile here) stays null.
    EXPECT_EQ(valor("SELECT FAX FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "____.____");
    EXPECT_TRUE(valor("SELECT CELULAR FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).isNull());
    EXPECT_TRUE(valor("SELECT CEP FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).isNull());
    // The state is the caption of its label, empty text when none was looked up.
    EXPECT_EQ(contar("SIS_AGENDA", "ESTADO = ''"), 1);
    EXPECT_EQ(listarContatos(ana, "Z").size(), 1);
    EXPECT_TRUE(listarContatos(beto, QString()).isEmpty());
    EXPECT_FALSE(lerContato(nr, beto).has_value());
    ASSERT_TRUE(lerContato(ana, nr).has_value());
    EXPECT_EQ(textoTipoContato(lerContato(ana, nr)->tipoContato), "PESSOAL");

    k.nrContato = nr;
    k.apelido = "ZEZINHO";
    k.telefone = "____.____";
    EXPECT_FALSE(alterarContato(beto, k));
    EXPECT_FALSE(excluirContato(beto, nr));
    EXPECT_EQ(valor("SELECT APELIDO FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "ZE");
    sql("UPDATE SIS_AGENDA SET ESTADO = 'SP'");
    EXPECT_TRUE(alterarContato(ana, k));
    EXPECT_EQ(valor("SELECT APELIDO FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "ZEZINHO");
    EXPECT_EQ(contar("SIS_AGENDA", "ESTADO = ''"), 1);
    EXPECT_EQ(valor("SELECT teleFONE FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).toString(), "____.____");
    EXPECT_FALSE(valor("SELECT DT_ATUALIZACAO FROM SIS_AGENDA WHERE NR_CONTATO = ?", {nr}).isNull());
    EXPECT_TRUE(excluirContato(ana, nr));
    EXPECT_EQ(contar("SIS_AGENDA"), 0);
    // Gone: nothing to write, and no refusal either.
    EXPECT_TRUE(alterarContato(ana, k));
    EXPECT_TRUE(excluirContato(ana, nr));
    EXPECT_EQ(contar("SIS_AGENDA"), 0);
}

TEST_P(AgendaDados, TarefaDeQualquerUsuario) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    const qint32 t1 = incluirTarefa("VISITAR CLIENTE");
    const qint32 t2 = incluirTarefa("ATENDER TELEFONE");
    EXPECT_EQ(listarTarefas().size(), 2);
    EXPECT_EQ(nomesTarefas(), (QStringList{"ATENDER TELEFONE", "VISITAR CLIENTE"}));
    // A task is renamed and deleted by its code, whoever entered it.
    alterarTarefa(t1, "VISITAR FORNECEDOR");
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?", {t1}).toString(),
              "VISITAR FORNECEDOR");
    excluirTarefa(t1);
    // Gone: the rename is refused as a change made elsewhere, nothing added
    // back; deleting it again has nothing left to delete.
    EXPECT_THROW(alterarTarefa(t1, "X"), AlteracaoRecusada);
    excluirTarefa(t1);
    EXPECT_EQ(contar("SIS_TAREFA"), 1);
    EXPECT_EQ(contar("SIS_TAREFA", "CODIGO_TAREFA = ?", {t2}), 1);

    // A task as the suite's other programs write them, with nothing but its name.
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR')");
    const qint32 t3 = valor("SELECT MAX(CODIGO_TAREFA) FROM SIS_TAREFA").toInt();
    alterarTarefa(t3, "LIGAR CLIENTE", u"LIGAR"_s);
    EXPECT_EQ(contar("SIS_TAREFA", "CODIGO_TAREFA = ? AND NOME_TAREFA = 'LIGAR CLIENTE'", {t3}), 1);
    excluirTarefa(t3);
    EXPECT_EQ(contar("SIS_TAREFA"), 1);
    // A task is its code and its name: no user or date stamp.
    EXPECT_ANY_THROW(valor("SELECT CUS FROM SIS_TAREFA"));
}

// Two loads of one contact and of one task: what each changed is written;
// the later save of a column the earlier one changed is refused whole.
TEST_P(AgendaDados, AlteracaoDeOutraEstacao) {
    const qint32 ana = usuario("ANA");
    ContatoAgenda k;
    k.razaoSocial = "JOSE DA SILVA";
    k.apelido = "ZE";
    k.tipoContato = "P";
    k.telefone = "3333.4444";
    const qint32 nr = incluirContato(ana, k);
    const std::optional<ContatoAgenda> um = lerContato(ana, nr), dois = lerContato(ana, nr);
    ASSERT_TRUE(um && dois);
    ContatoAgenda a = *um, b = *dois;
    a.apelido = "ZEZINHO";
    ASSERT_TRUE(alterarContato(ana, a, um));
    b.telefone = "5555.6666";
    ASSERT_TRUE(alterarContato(ana, b, dois));
    EXPECT_EQ(contar("SIS_AGENDA", "APELIDO = 'ZEZINHO' AND teleFONE = '5555.6666'"), 1);
    const std::optional<ContatoAgenda> tres = lerContato(ana, nr), quatro = lerContato(ana, nr);
    ContatoAgenda c = *tres, d = *quatro;
    c.apelido = "JOSEZINHO";
    ASSERT_TRUE(alterarContato(ana, c, tres));
    d.apelido = "ZECA";
    d.cidade = "SANTOS";
    EXPECT_THROW(alterarContato(ana, d, quatro), AlteracaoRecusada);
    EXPECT_EQ(contar("SIS_AGENDA", "APELIDO = 'JOSEZINHO' AND CIDADE IS NULL"), 1);

    const qint32 t = incluirTarefa("VISITAR CLIENTE");
    alterarTarefa(t, "VISITAR FORNECEDOR", u"VISITAR CLIENTE"_s);
    EXPECT_THROW(alterarTarefa(t, "LIGAR", u"VISITAR CLIENTE"_s), AlteracaoRecusada);
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?", {t}).toString(), "VISITAR FORNECEDOR");
}

KORV_NOS_DOIS_MOTORES(AgendaDados);

}  // namespace
