// The services, stock, administration, commerce and purchasing queries as
// one table: each opened from its entry of the panel's "CONSULTAS" menu
// with its caption, title, display name and form; the operation and report
// choice with the buttons of each mode; the empty catalogue; the synthetic
// view without a ticked grouping box refused; a valid search that hides
// "&Pesquisar" and loads nothing; a failure recorded under the member's own
// code; the help button, which does nothing on the purchasing query.
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "queries/ligar.h"
#include "reports/common/tela_relatorio.h"
#include "reports/relatorios_fixture.h"
#include "session/painel_menus.h"
#include "ui/painel_pesquisa.h"

// The services and stock queries.
#include "queries/consulta_estoque.h"
#include "queries/consulta_servico.h"

// The administration, commerce and purchasing queries.
#include "queries/consulta_adm.h"
#include "queries/consulta_comercio.h"
#include "queries/consulta_compra.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTest>

#include <vector>

using namespace korv;
using namespace korv::teste;

namespace {

struct MembroCadastro {
    const char *entrada;  // control name of the panel's "CONSULTAS" entry that opens it
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();  // the open screen, or null
    void (*fechar)();
    const char *legenda, *titulo, *nomeTela;
    int cfs;
    // What the error report shows when the choice of an operation fails
    // (" CODIGO S713124 -CMBSEL_Click#").
    const char *falha;
    // The help button opens the help hub; false: a click does nothing.
    bool ajuda = true;
    // A report of the member's operation whose choice offers the search at once.
    const char *relatorio = "45-PENDENCIAS COM O SERVIÇO";
    int paginas = 3;  // pages of the tab strip in the report mode
    // The result page shows, empty, with the report mode and stays after a
    // search; false: it stays hidden until a load.
    bool resultado = false;
    // The refusal of the synthetic view with no grouping box ticked.
    const char *semAgrupamento =
        "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL "
        "OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA";
    // What a valid search needs beyond the report's choice and the analytic
    // view (null: nothing).
    void (*preparar)(TelaRelatorio &) = nullptr;
    // The empty help handler still records its location code (S7xx011).
    bool codigoAjuda = true;
    // The start mode's clearing empties only the entity choice (kind and
    // name texts, LBLCMZ, LBLCRS, LBLTIPOCST_RS): the chosen name's label
    // and the hidden entity grouping box stay as they were.
    bool limpaSoEscolha = false;
};

template <class T>
TelaRelatorio *aberta() {
    return Global<T>::se_existe();
}

const std::vector<MembroCadastro> &membros() {
    static const std::vector<MembroCadastro> m = {
        // The services and stock queries, on the six-page layouts.
        {"MNUCSTACADSERV", perfilConsultaServico, aberta<SIS_FRMCSTA_CADASTRO_SERVICO>,
         fecharTela<SIS_FRMCSTA_CADASTRO_SERVICO>, "RELATORIOS CADASTRO SERVICO", "CONSULTA DO CADASTRO DE SERVIÇO",
         "CONSULTA CADSERVICO", 726, " CODIGO S712124 -CMBSEL_Click#", false, "45-PENDENCIAS COM O SERVIÇO", 6, true},
        {"MNUCSTACADESTQ", perfilConsultaEstoque, aberta<SIS_FRMCSTA_CADASTRO_ESTOQUE>,
         fecharTela<SIS_FRMCSTA_CADASTRO_ESTOQUE>, "CONSULTA CADASTRO ESTOQUE", "CONSULTA DO CADASTRO ESTOQUE",
         "CSTA CADESTOQUE", 723, " CODIGO S723124 -CMBSEL_Click#", false, "45-PENDENCIAS COM O SERVIÇO", 6, true},

        // The administration, commerce and purchasing queries, on the three-page template.
        {"MNUCSTAADM", perfilConsultaAdm, aberta<SIS_FRMCSTA_CADASTRO_ADM>, fecharTela<SIS_FRMCSTA_CADASTRO_ADM>,
         "RELATORIOS CADASTRO ADM", "CONSULTA CADASTRO ADM", "CONSULTA CADADM", 725, " CODIGO S713124 -CMBSEL_Click#",
         false, "45-PENDENCIAS COM O SERVIÇO", 3, false,
         "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL "
         "OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA",
         nullptr, true, true},
        {"MNUCSTACADCOM", perfilConsultaComercio, aberta<SIS_FRMCSTA_CADASTRO_COMERCIO>,
         fecharTela<SIS_FRMCSTA_CADASTRO_COMERCIO>, "RELATORIOS CADASTRO COMERCIO", "CONSULTA CADASTRO COMERCIO",
         "CSTA CADCOM", 727, " CODIGO S714124 -CMBSEL_Click#", false, "45-PENDENCIAS COM O SERVIÇO", 3, false,
         "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL "
         "OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA",
         nullptr, true, true},
        // Two blanks in the caption, one in the title.
        {"MNUCSTACADCPRA", perfilConsultaCompra, aberta<SIS_FRMCSTA_CADASTRO_COMPRA>,
         fecharTela<SIS_FRMCSTA_CADASTRO_COMPRA>, "CONSULTA DO  CADASTRO COMPRA", "CONSULTA DO CADASTRO COMPRA",
         "CSTA CADCPRA", 725, " CODIGO S715124 -CMBSEL_Click#", false, "45-PENDENCIAS COM O SERVIÇO", 3, false,
         "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL "
         "OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA",
         nullptr, false, true},

    };
    return m;
}

QString operacaoDe(const MembroCadastro &m) { return m.perfil().processos.value(0).second; }


class ConsultasCadastro : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        for (const MembroCadastro &m : membros()) m.fechar();
        RelatoriosTeste::TearDown();
    }
    // Opened as the panel's entry opens it.
    TelaRelatorio &abrir(const MembroCadastro &m) {
        m.fechar();
        dlg->limpar();
        const AberturaPainel *a = aberturaPainel(QString::fromLatin1(m.entrada));
        EXPECT_NE(a, nullptr) << m.entrada;
        EXPECT_TRUE(a && aberturaDisponivel(*a)) << m.entrada;
        if (a) executarAbertura(*a);
        TelaRelatorio *t = m.instancia();
        EXPECT_NE(t, nullptr) << m.entrada;
        return *t;
    }
    // The member in its report mode for the report that searches at once.
    TelaRelatorio &relatorio(const MembroCadastro &m) {
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, operacaoDe(m));
        escolher(t.CMBOPCAO, QString::fromUtf8(m.relatorio));
        return t;
    }
    QString pesquisar(TelaRelatorio &t) {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        return dlg->textos().join(u'\n');
    }
};

TEST_P(ConsultasCadastro, EachOpensFromItsEntryWithItsIdentityAndModes) {
    for (const MembroCadastro &m : membros()) {
        SCOPED_TRACE(m.nomeTela);
        const PerfilRelatorio &p = m.perfil();
        TelaRelatorio &t = abrir(m);
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(m.legenda));
        EXPECT_EQ(TELA_ATUAL, QString::fromUtf8(m.nomeTela));
        EXPECT_EQ(t.LBLFORMULARIO, QString::fromUtf8(m.nomeTela));
        EXPECT_EQ(TELA_PRONTA, u"NAO"_s);
        EXPECT_EQ(t.LBLCFS, QString::number(m.cfs));
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(t.LBLSELECAO, p.procedimento);
        EXPECT_EQ(t.FRADADOS->findChildren<QLabel *>().value(0)->text(), QString::fromUtf8(m.titulo));
        EXPECT_EQ(itens(t.CMBSEL), QStringList{operacaoDe(m)});
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_TRUE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
        EXPECT_FALSE(t.CMBOPCAO->isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty());

        // An operation: its reports and the cancel button.
        escolher(t.CMBSEL, operacaoDe(m));
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(t.LBLPSE, QString::number(p.processos.value(0).first));
        EXPECT_EQ(itens(t.CMBOPCAO).size(), p.relatorios.size());
        EXPECT_TRUE(t.CMBOPCAO->isVisible());
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Cancelar"_s, u"&Ajuda"_s, u"&Sair"_s}));

        // A report that searches at once: the search page and its button.
        escolher(t.CMBOPCAO, QString::fromUtf8(m.relatorio));
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Cancelar"_s, u"&Pesquisar"_s, u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_FALSE(t.FRADADOS->isVisible());
        EXPECT_TRUE(t.TABGERAL->isVisible());
        EXPECT_EQ(t.TABGERAL->Tabs(), m.paginas);
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_EQ(t.TABGERAL->TabVisible(p.paginaResultado), m.resultado);
        EXPECT_TRUE(t.FRADATAS->isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty());

        // Cancel: back to the start.
        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_TRUE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
    }
}

TEST_P(ConsultasCadastro, AnEmptyCatalogueLeavesOnlyTheStartMode) {
    for (const MembroCadastro &m : membros()) {
        SCOPED_TRACE(m.nomeTela);
        sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = ?", {m.cfs});
        TelaRelatorio &t = abrir(m);
        EXPECT_EQ(t.LBLSELECAO, u"NÃO OBTIDO-STR"_s);
        EXPECT_EQ(t.LBLPRC, u"0"_s);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
    }
}

// The search only checks: the synthetic view asks for a grouping box, and
// a search that passes hides its button and loads nothing.
TEST_P(ConsultasCadastro, TheSearchChecksAndLoadsNothing) {
    for (const MembroCadastro &m : membros()) {
        SCOPED_TRACE(m.nomeTela);
        TelaRelatorio &t = relatorio(m);
        const int linhas = t.GRIDDADOS->Rows();

        t.OPTSINTETICO_Click();
        for (QCheckBox *b : t.FRAAGRUPAMENTO->findChildren<QCheckBox *>()) b->setChecked(false);
        EXPECT_EQ(pesquisar(t), QString::fromUtf8(m.semAgrupamento));
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());

        t.OPTANALITICO_Click();
        if (m.preparar) m.preparar(t);
        EXPECT_EQ(pesquisar(t), QString());
        EXPECT_TRUE(FLAG_CONSISTE.isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Cancelar"_s, u"&Ajuda"_s, u"&Sair"_s}));
        EXPECT_EQ(t.GRIDDADOS->Rows(), linhas);
        EXPECT_EQ(t.TABGERAL->TabVisible(m.perfil().paginaResultado), m.resultado);
        EXPECT_FALSE(t.FRARESULTADO->isVisible());
    }
}

TEST_P(ConsultasCadastro, AFailureIsRecordedUnderTheMembersOwnCode) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    std::vector<TelaRelatorio *> telas;
    for (const MembroCadastro &m : membros()) telas.push_back(&abrir(m));
    sql("DROP TABLE korvande_doc_pse_processo");
    for (size_t i = 0; i < telas.size(); ++i) {
        const MembroCadastro &m = membros()[i];
        SCOPED_TRACE(m.nomeTela);
        dlg->limpar();
        EXPECT_THROW(escolher(telas[i]->CMBSEL, operacaoDe(m)), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QString::fromLatin1(m.falha))) << dlg->textos()[0].toStdString();
    }
}

// The help button opens the help hub under the screen's display name, or,
// on a screen without a help handler, does nothing at all.
TEST_P(ConsultasCadastro, TheHelpButtonOpensTheHubOrDoesNothing) {
    for (const MembroCadastro &m : membros()) {
        SCOPED_TRACE(m.nomeTela);
        TelaRelatorio &t = abrir(m);
        TELA_ORIGEM.clear();
        dlg->limpar();
        t.BTAJUDA->click();
        EXPECT_EQ(TELA_ORIGEM, m.ajuda ? QString::fromUtf8(m.nomeTela) : QString());
        EXPECT_EQ(TELA_ATUAL, QString::fromUtf8(m.nomeTela));
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    }
}

// Typed keys: a letter typed into the operations combo shows in upper case
// and starts nothing (only a choice from its list does); the report, period
// kind and ordering combos take no typed character.
TEST_P(ConsultasCadastro, TypedKeysStartNothingAndTheChoiceCombosTakeNone) {
    for (const MembroCadastro &m : membros()) {
        SCOPED_TRACE(m.nomeTela);
        TelaRelatorio &t = abrir(m);
        t.CMBSEL->setFocus();
        QTest::keyClicks(t.CMBSEL, u"a"_s);
        EXPECT_EQ(t.CMBSEL->currentText(), u"A"_s);
        QTest::keyClick(t.CMBSEL, Qt::Key_Return);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_FALSE(t.CMBOPCAO->isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty());

        TelaRelatorio &r = relatorio(m);
        QList<QComboBox *> escolhas{r.CMBOPCAO, r.CMBDATA, r.CMBORDENAR};
        if (r.FRARAZAOSOCIAL->isVisible()) escolhas << r.CMBTIPORAZAO;  // the entity picker's kinds
        for (QComboBox *c : escolhas) {
            SCOPED_TRACE(c->objectName().toStdString());
            const QString antes = c->currentText();
            QTest::keyClicks(c, u"x1"_s);
            EXPECT_EQ(c->currentText(), antes);
        }
        EXPECT_EQ(r.FRARAZAOSOCIAL->isVisible(), m.paginas == 3);
        EXPECT_EQ(r.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_TRUE(dlg->textos().isEmpty());
    }
}

// The location code and recorded name of every routine of the
// administration, commerce and purchasing queries: the member's prefix and
// the routine's three digits, the report list's filler under the report
// combo's name, the entity grouping guard under the name each records; the
// purchasing query has no help handler and so no code for it.
TEST_P(ConsultasCadastro, TheEntityPickerMembersRecordEachRoutinesCodeAndName) {
    struct Caso {
        const char *rotina, *numero, *nome;
    };
    const Caso casos[] = {
        {"IDENTIFICAR_FORMULARIO", "001", "IDENTIFICAR_FORMULARIO"},
        {"INICIAR_TELA", "002", "INICIAR_TELA"},
        {"LIMPAR_CAMPOS", "003", "LIMPAR_CAMPOS"},
        {"PREPARAR_RELATORIO", "004", "CMBOPCAO_Click"},
        {"MSKDATAINICIO_KeyPress", "004", "MSKDATAINICIO_KeyPress"},
        {"MOSTRAR_BOTOES", "005", "MOSTRAR_BOTOES"},
        {"MOSTRAR_OBJETOS", "006", "MOSTRAR_OBJETOS"},
        {"CONSISTE", "007", "CONSISTE"},
        {"BTPESQUISAR_Click", "008", "BTPESQUISAR_Click"},
        {"CMBFILTRO_Click", "014", "CMBFILTRO_Click"},
        {"CMBORDENAR_Click", "034", "CMBORDENAR_Click"},
        {"BTCANCELAR_Click", "039", "BTCANCELAR_Click"},
        {"BtImp_Click", "040", "BtImp_Click"},
        {"IMPRESSAO", "041", "IMPRESSAO"},
        {"BtSair_Click", "042", "BtSair_Click"},
        {"CMBOPCAO_Click", "044", "CMBOPCAO_Click"},
        {"CMBDATA_Click", "104", "CMBDATA_Click"},
        {"LBLTIPORS_Click", "111", "LBLTIPORS_Click"},
        {"CMBRAZAOSOCIAL_Click", "112", "CMBRAZAOSOCIAL_Click"},
        {"LBLRAZAOSOCIAL_Click", "113", "LBLRAZAOSOCIAL_Click"},
        {"CMBSEL_Click", "124", "CMBSEL_Click"},
        {"CONSISTE_TEMPO", "125", "CONSISTE_TEMPO"},
        {"IDENTIFICAR_RELATORIO", "146", "IDENTIFICAR_RELATORIO"},
        {"OPTANALITICO_Click", "147", "OPTANALITICO_Click"},
        {"OPTSINTETICO_Click", "148", "OPTSINTETICO_Click"},
        {"ATUALIZAR_PESQUISA", "152", "ATUALIZAR_PESQUISA"},
    };
    for (const MembroCadastro &m : membros()) {
        if (m.paginas != 3) continue;
        const PerfilRelatorio &p = m.perfil();
        const QString prefixo = QString::fromLatin1(m.falha).mid(8, 4);
        SCOPED_TRACE(m.nomeTela);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.rotina);
            const QString r = QString::fromLatin1(c.rotina);
            EXPECT_EQ(p.local(r), prefixo + QString::fromLatin1(c.numero));
            EXPECT_EQ(p.nomeRecordado(r), QString::fromLatin1(c.nome));
        }
        const QString guarda = u"CHKAGRP_RAZAO_LostFocus"_s;
        EXPECT_EQ(p.local(guarda), prefixo + u"143"_s);
        EXPECT_EQ(p.nomeRecordado(guarda), &p == &perfilConsultaComercio() ? guarda : u"RELATORIO_PDCIAFISCAL_RS"_s);
        EXPECT_EQ(p.conhece(u"BTAJUDA_Click"_s), m.codigoAjuda);
        if (m.codigoAjuda) EXPECT_EQ(p.local(u"BTAJUDA_Click"_s), prefixo + u"011"_s);
    }
}

// The entity picker, which nothing on these screens fills but which they
// carry: a chosen entity takes the entity grouping box away; a cancel
// clears the choice, so the next report offers the picker, with the
// grouping box again and no name of the old choice, or, on a member whose
// cancel clears only the choice, with the old name kept in its hidden
// label and the grouping box still hidden.
TEST_P(ConsultasCadastro, ACancelClearsTheEntityChoiceAsEachMemberDoes) {
    for (const MembroCadastro &m : membros()) {
        if (m.paginas != 3) continue;
        SCOPED_TRACE(m.nomeTela);
        TelaRelatorio &t = relatorio(m);
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        t.CMBTIPORAZAO->setCurrentIndex(0);
        t.CMBTIPORAZAO_Click();
        t.CMBRAZAOSOCIAL->setCurrentIndex(t.CMBRAZAOSOCIAL->findText(u"ALFA LTDA"_s));
        t.CMBRAZAOSOCIAL_Click();
        ASSERT_EQ(t.LBLCRS, u"1"_s);
        ASSERT_TRUE(t.CHKAGRP_RAZAO->isHidden());
        t.BTCANCELAR_Click();
        escolher(t.CMBSEL, operacaoDe(m));
        escolher(t.CMBOPCAO, QString::fromUtf8(m.relatorio));
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        EXPECT_TRUE(t.LBLCMZ.isEmpty());
        EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty());
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isHidden());
        EXPECT_TRUE(t.FRAMOSTRARRS->isHidden());
        EXPECT_EQ(t.CHKAGRP_RAZAO->isHidden(), m.limpaSoEscolha);
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), m.limpaSoEscolha ? u"ALFA LTDA"_s : QString());
    }
}

// The handlers that filter the keys of the choice lists, and those that
// change nothing, keep each its own location code and recorded name.
TEST_P(ConsultasCadastro, TheKeyFiltersAndIdleHandlersRecordTheirOwnCodes) {
    const struct {
        const PerfilRelatorio &(*perfil)();
        const char *rotina, *local, *nome;
    } casos[] = {
        {perfilConsultaServico, "CMBDATA_KeyPress", "S712103", "CMBDATA_KeyPress"},
        {perfilConsultaServico, "CMBORDENAR_KeyPress", "S712105", "CMBORDENAR_KeyPress"},
        {perfilConsultaServico, "CMBOPCAO_KeyPress", "S712106", "CMBOPCAO_KeyPress"},
        {perfilConsultaServico, "CMBSETOR_KeyPress", "S712108", "CMBSETOR_KeyPress"},
        {perfilConsultaEstoque, "CMBDATA_KeyPress", "S723103", "CMBDATA_KeyPress"},
        {perfilConsultaEstoque, "CMBORDENAR_KeyPress", "S723105", "CMBORDENAR_KeyPress"},
        {perfilConsultaEstoque, "CMBOPCAO_KeyPress", "S723106", "CMBOPCAO_KeyPress"},
        {perfilConsultaEstoque, "CMBSETOR_KeyPress", "S723108", "CMBSETOR_KeyPress"},
        {perfilConsultaAdm, "CMBDATA_KeyPress", "S713103", "CMBDATA_KeyPress"},
        {perfilConsultaAdm, "CMBORDENAR_KeyPress", "S713105", "CMBORDENAR_Click"},
        {perfilConsultaAdm, "CMBOPCAO_KeyPress", "S713106", "CMBOPCAO_KeyPress"},
        {perfilConsultaAdm, "CMBTIPORAZAO_KeyPress", "S713110", "CMBTIPORAZAO_KeyPress"},
        // The load's handler stores neither a code nor a name.
        {perfilConsultaAdm, "Form_Load", "", ""},
        {perfilConsultaComercio, "Label1_Click", "S714017", "Label1_Click"},
        {perfilConsultaComercio, "Timer1_Timer", "S714048", "Timer1_Timer"},
        {perfilConsultaComercio, "CMBDATA_KeyPress", "S714103", "CMBDATA_KeyPress"},
        {perfilConsultaComercio, "CMBORDENAR_KeyPress", "S714105", "CMBORDENAR_KeyPress"},
        {perfilConsultaComercio, "CMBOPCAO_KeyPress", "S714106", "CMBOPCAO_KeyPress"},
        {perfilConsultaComercio, "CMBTIPORAZAO_KeyPress", "S714110", "CMBTIPORAZAO_KeyPress"},
        {perfilConsultaCompra, "Label1_Click", "S715017", "Label1_Click"},
        {perfilConsultaCompra, "Timer1_Timer", "S715048", "Timer1_Timer"},
        {perfilConsultaCompra, "CMBDATA_KeyPress", "S715103", "CMBDATA_KeyPress"},
        {perfilConsultaCompra, "CMBORDENAR_KeyPress", "S715105", "CMBORDENAR_KeyPress"},
        {perfilConsultaCompra, "CMBOPCAO_KeyPress", "S715106", "CMBOPCAO_KeyPress"},
        {perfilConsultaCompra, "CMBTIPORAZAO_KeyPress", "S715110", "CMBTIPORAZAO_KeyPress"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.local);
        const PerfilRelatorio &p = c.perfil();
        const QString r = QString::fromLatin1(c.rotina);
        EXPECT_TRUE(p.conhece(r));
        EXPECT_EQ(p.local(r), QString::fromLatin1(c.local));
        EXPECT_EQ(p.nomeRecordado(r), QString::fromLatin1(c.nome));
    }
}

// Under the pending-items process the user's click on either view empties
// each list and fills it again on the administration, commerce and
// purchasing queries, as on the other queries: the date basis back to
// "EMISSÃO" with no period kind (the administration query keeps the kind's
// text) and its inputs hidden, the variant "PADRÃO" and the ordering "TEMPO".
TEST_P(ConsultasCadastro, AViewClickUnderThePendingItemsProcessLaysTheListsOutAfresh) {
    for (size_t i = 2; i < membros().size(); ++i) {
        const MembroCadastro &m = membros()[i];
        SCOPED_TRACE(m.nomeTela);
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {m.cfs});
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        ASSERT_EQ(t.LBLPSE, u"2804"_s);
        visoesRefazemAsListas(t, QString::fromUtf8(m.nomeTela) == u"CONSULTA CADADM"_s ? u"PERIODO"_s : QString());
    }
}

// The report picked: two reports of one name linked to the operation each
// give their own code; a picked report no longer active under its name
// gives the code of the active report of that name, as the lookup by name
// gives it, and 0 when there is none.
TEST_P(ConsultasCadastro, APickedReportGivesItsOwnCodeAndAReportGoneIsLookedUpByName) {
    for (const MembroCadastro &m : membros()) {
        SCOPED_TRACE(m.nomeTela);
        const int pse = m.perfil().processos.value(0).first;
        const QString nome = u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s;
        sql("DELETE FROM korvande_doc_relatorio WHERE cREL IN (947, 948)");
        sql("DELETE FROM korvande_doc_relatorio_pse WHERE cREL IN (947, 948)");
        sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'E' WHERE cREL = 47");
        sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (947, ?, 'E')", {nome});
        sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (?, 947, 'E')", {pse});
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, operacaoDe(m));
        QList<int> mesmoNome;
        for (int i = 0; i < t.CMBOPCAO->count(); ++i)
            if (t.CMBOPCAO->itemText(i) == nome) mesmoNome << i;
        ASSERT_EQ(mesmoNome.size(), 2);
        QStringList codigos;
        for (int i : mesmoNome) {
            escolher(t.CMBSEL, operacaoDe(m));
            t.CMBOPCAO->setCurrentIndex(i);
            emit t.CMBOPCAO->activated(i);
            codigos << t.LBLcREL;
        }
        codigos.sort();
        EXPECT_EQ(codigos, (QStringList{u"47"_s, u"947"_s}));

        // Report 47 gone from the catalogue, with the list still offering it
        // (filled before); then 947 too.
        for (int i : mesmoNome) {
            sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'E' WHERE cREL IN (47, 947)");
            escolher(t.CMBSEL, operacaoDe(m));
            sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'X' WHERE cREL = 47");
            t.CMBOPCAO->setCurrentIndex(i);
            emit t.CMBOPCAO->activated(i);
            EXPECT_EQ(t.LBLcREL, u"947"_s);
        }
        sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'E' WHERE cREL IN (47, 947)");
        escolher(t.CMBSEL, operacaoDe(m));
        sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'X' WHERE cREL IN (47, 947)");
        t.CMBOPCAO->setCurrentIndex(mesmoNome[0]);
        emit t.CMBOPCAO->activated(mesmoNome[0]);
        EXPECT_EQ(t.LBLcREL, u"0"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        sql("UPDATE korvande_doc_relatorio SET SIT_REG = 'E' WHERE cREL = 47");
    }
}

// The administration query's print road, with nothing to print on it: the
// computer's report printer first, an accepted dialog runs the print step
// once per copy, prints no page and says nothing, and takes the button
// away; a cancel leaves it. The identity text names an entity choice.
// Exportar with only the grid's header row writes no workbook and goes.
TEST_P(ConsultasCadastro, TheAdministrationQueryPrintsNothingAndSaysNothing) {
    TelaRelatorio &t = relatorio(membros()[2]);
    struct Caso {
        const char *crs, *impressora, *chave;
        bool botao;
    };
    for (const Caso &c : {Caso{"", "HP", "GERAL", false}, Caso{"1", "", "+RAZAO", true}}) {
        SCOPED_TRACE(c.chave);
        t.LBLCRS = QString::fromLatin1(c.crs);
        t.BtImp->show();
        dlg->limpar();
        dlg->impressora = QString::fromLatin1(c.impressora);
        dlg->copias = 3;
        t.BtImp_Click();
        EXPECT_EQ(t.LBLPRINT, u"HP"_s);
        EXPECT_EQ(t.CHAVE_RELATORIO, QString::fromLatin1(c.chave));
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(impressora->documentos, 0);
        EXPECT_EQ(t.BtImp->isVisible(), c.botao);
    }
    sql("DELETE FROM korvande_computador_printer WHERE cCUDRU = 3");
    t.BtImp_Click();
    EXPECT_EQ(t.LBLPRINT, u"INDISPONIVEL"_s);

    t.GRIDDADOS->setRows(1);
    t.BTEXCEL->show();
    const ExportacaoDeTeste exportacao(t.BTEXCEL);
    EXPECT_TRUE(exportacao.abertos.isEmpty());
    EXPECT_TRUE(t.BTEXCEL->isHidden());
}

KORV_NOS_DOIS_MOTORES(ConsultasCadastro);

}  // namespace
