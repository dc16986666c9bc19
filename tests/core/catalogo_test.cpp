/*
 * Checks the lookups that turn catalogue names into numbers and numbers into names, and the
 * loading of the module combo box, against a real database. The fixture inserts a few rows before
 * each case, and the expected values in the cases are the keys and names of those rows, so the two
 * must change together. Rows come in active ('E') and retired ('X') pairs or with NULL names,
 * because the lookups differ in how they treat them. The module cases work instead on modules
 * already in the database, altering them or adding to them.
 */
#include "core/banco.h"
#include "core/catalogo.h"
#include "support/banco_teste.h"

#include <QComboBox>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class Catalogo : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this test
        // the inserts below would still run.
        if (IsSkipped()) return;
        sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (3, 'CADASTROS', 'E')");
        sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (4, 'ANTIGO', 'X')");
        sql("INSERT INTO korvande_doc_ast_topico (TOP, NOME_TOPICO, SIT_REG) VALUES (12, 'RAZAO SOCIAL', 'E')");
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
            "VALUES (5, 'CADASTRO CLIENTE', 92, 'E')");
        // A row with a NULL name: form 93 must give a different text from form 94, which has no
        // row at all.
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
            "VALUES (6, NULL, 93, 'E')");
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (19, 5, 'IRS01-CADASTRAR CLIENTE', 'E')");
        // The doubled quote is SQL escaping. The stored text has one quote, and the lookup is
        // given it with one.
        sql(u"INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (20, 5, 'ERS01-D''ÁGUA', 'E')"_s);
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (21, 5, 'VELHA', 'X')");
        sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (22, 5, NULL, 'E')");
        sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES (2, 'PRONTO', 'E')");
        sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (57, 'RELATORIO DEREC', 'E')");
        // Retired on purpose: the form code lookup must still answer 92.
        sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (92, 'SIS_FRMCADASTRO_CLIENTE', 'X')");
    }
};

TEST_P(Catalogo, TextToNumberLookups) {
    struct Caso {
        qint32 (*f)(const QString &);
        QString texto;
        qint32 esperado;
    };
    const Caso casos[] = {
        {BUSCAR_PSE, "IRS01-CADASTRAR CLIENTE", 19},
        {BUSCAR_PSE, "irs01-cadastrar cliente", 19},  // the database's comparison
        {BUSCAR_PSE, u"ERS01-D'ÁGUA"_s, 20},
        {BUSCAR_PSE, "VELHA", 0},
        {BUSCAR_PSE, "NADA", 0},
        {BUSCAR_PRC, "CADASTRO CLIENTE", 5},
        {BUSCAR_PRC, u"NÃO OBTIDO-STR"_s, 0},
        {BUSCAR_AST, "CADASTROS", 3},
        {BUSCAR_AST, "ANTIGO", 0},
        {BUSCAR_TOP, "RAZAO SOCIAL", 12},
        {BUSCAR_IDPSE, "PRONTO", 2},
        {BUSCAR_CREL, "RELATORIO DEREC", 57},
        {BUSCAR_CREL, "", 0},
    };
    for (const auto &c : casos) EXPECT_EQ(c.f(c.texto), c.esperado) << c.texto.toStdString();
    // Checked after the lookups that find nothing too, since those must also let go of the
    // connection.
    EXPECT_EQ(CONEXAO_BANCO, nullptr);  // each lookup releases the connection
}

TEST_P(Catalogo, NumberToTextLookups) {
    EXPECT_EQ(BUSCAR_SEL_PROCESSO(19), "IRS01-CADASTRAR CLIENTE");
    EXPECT_EQ(BUSCAR_SEL_PROCESSO(22), "VERIFICAR CAMPO NULO");
    // A retired row (21) reads the same as a number that was never stored (999).
    EXPECT_EQ(BUSCAR_SEL_PROCESSO(21), "SEM PSE");
    EXPECT_EQ(BUSCAR_SEL_PROCESSO(999), "SEM PSE");
    EXPECT_EQ(BUSCAR_NOME_PROCEDIMENTO(92), "CADASTRO CLIENTE");
    EXPECT_EQ(BUSCAR_NOME_PROCEDIMENTO(93), "VERIFICAR CAMPO NULO");
    EXPECT_EQ(BUSCAR_NOME_PROCEDIMENTO(94), u"NÃO OBTIDO-STR"_s);
}

TEST_P(Catalogo, IdentityOfAFormMatchesTheTwoLookups) {
    // Rows stored out of the order of their keys: two procedures of one
    // form, and one name under two forms.
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (81, 'PROC B', 9095, 'E')");
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (80, 'PROC A', 9095, 'E')");
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (83, 'PROC C', 9096, 'E')");
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (82, 'PROC C', 9097, 'E')");
    // The procedure number is looked up by name alone. 'PROC C' is on 83 for form 9096 and on 82
    // for form 9097, so the combined lookup must settle on the same number as the two-step path,
    // whichever that is. For 94 the name is the not-found text, which gives 0.
    for (qint32 cfs : {92, 93, 94, 9095, 9096}) {
        SCOPED_TRACE(cfs);
        const IdentidadeFormulario id = BUSCAR_IDENTIDADE_FORMULARIO(cfs);
        EXPECT_EQ(id.nomeProcedimento, BUSCAR_NOME_PROCEDIMENTO(cfs));
        EXPECT_EQ(id.prc, BUSCAR_PRC(BUSCAR_NOME_PROCEDIMENTO(cfs)));
        QComboBox opcoes;
        IdentidadeFormulario lida;
        if (BUSCAR_IDENTIDADE_E_OPCOES(cfs, lida, &opcoes)) {
            EXPECT_EQ(lida.nomeProcedimento, id.nomeProcedimento);
            EXPECT_EQ(lida.prc, id.prc);
        }
    }
}

TEST_P(Catalogo, ModuleAndFormCodesIgnoreStatus) {
    sql("UPDATE korvande18_modulo SET SIT_REG = 'X' WHERE CMS = 2");
    const QString nome2 = valor("SELECT NOME_MODULO FROM korvande18_modulo WHERE CMS = 2").toString();
    EXPECT_EQ(BUSCAR_CMS_MODULO(nome2).toInt(), 2);
    EXPECT_EQ(BUSCAR_CMS_MODULO("MODULO QUE NAO HA").toString(), "");
    // An invalid QVariant also converts to an empty string, so only this tells a missing module
    // from one with an empty value.
    EXPECT_FALSE(BUSCAR_CMS_MODULO("MODULO QUE NAO HA").isValid());
    // A name given anew after its module was put out of use: the live module,
    // the one the module combo lists.
    sql("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (900, 'MODULO D''AGUA', 'X')");
    // The retired namesake has the lower number and was stored first, so taking the first match by
    // either order would give 900, not 901.
    sql("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (901, 'MODULO D''AGUA', 'E')");
    EXPECT_EQ(BUSCAR_CMS_MODULO("MODULO D'AGUA").toInt(), 901);
    EXPECT_EQ(BUSCAR_CFS_FORMULARIO("SIS_FRMCADASTRO_CLIENTE").toString(), "92");
    EXPECT_EQ(BUSCAR_CFS_FORMULARIO("SIS_FRMNADA").toString(), "");
}

TEST_P(Catalogo, ModuleComboListsActiveNamesByNumber) {
    sql("UPDATE korvande18_modulo SET SIT_REG = 'X' WHERE CMS > 3");
    sql("UPDATE korvande18_modulo SET NOME_MODULO = 'AAA' WHERE CMS = 3");
    // Modules 1 and 3 remain, as a NULL name is not listed. 'AAA' would come first by name, so
    // finding it at index 1 proves the order is by number.
    sql("UPDATE korvande18_modulo SET NOME_MODULO = NULL WHERE CMS = 2");
    QComboBox c;
    CARREGAR_COMBO_MODULO(&c);
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.itemText(1), "AAA");
    EXPECT_TRUE(dlg->textos().isEmpty());

    sql("UPDATE korvande18_modulo SET SIT_REG = 'X'");
    // The combo still holds the two items from before, so a count of 0 also shows that loading
    // clears it.
    CARREGAR_COMBO_MODULO(&c);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
}

TEST_P(Catalogo, FreshInstallationHasModules) {
    QComboBox c;
    CARREGAR_COMBO_MODULO(&c);
    EXPECT_GE(c.count(), 1);
    // Ties the first item listed to module number 1.
    EXPECT_EQ(BUSCAR_CMS_MODULO(c.itemText(0)).toInt(), 1);
}

// TEST_P bodies run only once their suite is instantiated, so this must name the fixture.
KORV_NOS_DOIS_MOTORES(Catalogo);

}  // namespace
