// The rules of the report screen family as one table over its members: the
// identity and error codes each profile gives, a failure recorded under the
// member's own code, the grouping boxes each member counts, and a member
// that only validates (a profile and nothing else).
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_fin.h"
#include "reports/relatorio_razao.h"
#include "ui/painel_pesquisa.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// A validate-only member: its identity, codes of another shape, the six
// grouping boxes counted, and no loader.
const PerfilRelatorio &perfilSoValida() {
    // Built once, on the first call, and the same object is handed out on every later call, so the
    // reference stays good across all the cases that use it.
    static const PerfilRelatorio p = [] {
        PerfilRelatorio x;
        x.classe = QStringLiteral("SIS_FRMRELATORIO_TESTE_VALIDA");
        x.legenda = QStringLiteral("RELATORIOS TESTE");
        x.nomeTela = QStringLiteral("RELATORIO TESTE");
        x.cfs = 799;
        x.prefixoErro = QStringLiteral("S-0799-");
        // The routine's number is padded to this many digits after the prefix: CONSISTE has number
        // 7, so the code reads S-0799-00007, where the other two profiles give the shape S720007.
        x.digitosErro = 5;
        x.rotinas = rotinasPadrao();
        x.tiposRazao = {QStringLiteral("CLIENTE"), QStringLiteral("EMPRESA")};
        x.pesquisarSempre = true;
        // CHKAGRP_UF has to stay in this list, because the grouping case ticks that box alone and
        // expects this member to accept it.
        x.gruposContados = {QStringLiteral("CHKAGRP_UF"),     QStringLiteral("CHKAGRP_RAZAO"),
                            QStringLiteral("CHKAGRP_CIDADE"), QStringLiteral("CHKAGRP_STATUS"),
                            QStringLiteral("CHKAGRP_BAIRRO"), QStringLiteral("CHKAGRP_REGIAO")};
        x.validaApenas = true;
        x.procedimento = QStringLiteral("RELATORIO TESTE");
        x.processos = {{7990, QStringLiteral("T-TESTE")}};
        // The last value ties the report to process 7990 above. The two must agree for 990-TESTE
        // to be listed once T-TESTE is chosen.
        x.relatorios = {{990, QStringLiteral("990-TESTE"), 7990}};
        return x;
    }();
    return p;
}

// A type of its own is needed because tela<T>() and fecharTela<T>() find a screen by its type.
class SIS_FRMRELATORIO_TESTE_VALIDA : public TelaRelatorio {
public:
    SIS_FRMRELATORIO_TESTE_VALIDA() : TelaRelatorio(perfilSoValida()) {}
};

class Familia : public RelatoriosTeste {
protected:
    // All three are closed whichever the case opened, and before the base fixture's own teardown.
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_RAZAO>();
        fecharTela<SIS_FRMRELATORIO_TESTE_VALIDA>();
        RelatoriosTeste::TearDown();
    }
    // Closes any earlier screen of type T first, so each call starts from a fresh one and a
    // reference from a previous call for the same T must not be used again. The operation is
    // chosen before the report because that choice fills the report list.
    template <class T>
    T &abrir(const QString &operacao, const QString &relatorio) {
        fecharTela<T>();
        auto &t = tela<T>();
        t.show();
        escolher(t.CMBSEL, operacao);
        escolher(t.CMBOPCAO, relatorio);
        return t;
    }
};

// Codes and recorded names are spelled out here because neither follows from the routine or the
// screen number. Form_Load gives empty strings for both, CARREGAR_GRIDDADOS on the 710 profile
// gives S093069, and CHKAGRP_RAZAO_LostFocus is recorded under the name RELATORIO_PDCIAFISCAL_RS.
TEST_P(Familia, EachProfileGivesItsIdentityAndErrorCodes) {
    const struct {
        const PerfilRelatorio &p;
        const char *rotina, *codigo, *nome;
    } casos[] = {
        {perfilRelatorioFin(), "Form_Load", "", ""},
        {perfilRelatorioFin(), "CONSISTE", "S720007", "CONSISTE"},
        {perfilRelatorioFin(), "CMBSEL_Click", "S720124", "CMBSEL_Click"},
        {perfilRelatorioFin(), "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S720061", "'CARREGAR_GRIDPENDENCIA"},
        {perfilRelatorioFin(), "LBLMSETSERV_Click", "S720003", "LBLMSETSERV_Click"},
        {perfilRelatorioRazao(), "Form_Load", "", ""},
        {perfilRelatorioRazao(), "CONSISTE", "S710007", "CONSISTE"},
        {perfilRelatorioRazao(), "AJUSTAR_GRIDCADASTRO", "S710062", "AJUSTAR_GRIDCADASTRO"},
        {perfilRelatorioRazao(), "CARREGAR_GRIDDADOS", "S093069", "CARREGAR_GRIDDADOS"},
        {perfilRelatorioRazao(), "CMBESTADO_CST_Click", "S092120", "CMBESTADO_CST_Click"},
        {perfilRelatorioRazao(), "CMBCIDADE_CST_Click", "S092119", "CMBCIDADE_CST_Click"},
        {perfilRelatorioRazao(), "CMBBAIRRO_CST_Click", "S092115", "CMBBAIRRO_CST_Click"},
        {perfilRelatorioRazao(), "CMBLOGRADOURO_CST_Click", "S092121", "CMBLOGRADOURO_CST_Click"},
        {perfilRelatorioRazao(), "BTLIMPARPESQUISA_Click", "S092137", "BTLIMPARPESQUISA_Click"},
        {perfilRelatorioRazao(), "CHKAGRP_RAZAO_LostFocus", "S710143", "RELATORIO_PDCIAFISCAL_RS"},
        {perfilSoValida(), "CONSISTE", "S-0799-00007", "CONSISTE"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.p.local(QString::fromLatin1(c.rotina)), QString::fromLatin1(c.codigo)) << c.rotina;
        EXPECT_EQ(c.p.nomeRecordado(QString::fromLatin1(c.rotina)), QString::fromLatin1(c.nome)) << c.rotina;
    }
    EXPECT_EQ(perfilRelatorioFin().cfs, 720);
    EXPECT_EQ(perfilRelatorioRazao().cfs, 710);
    EXPECT_EQ(perfilRelatorioRazao().legenda, u"RELATORIOS CADASTRO RAZÃO"_s);
}

// A statement that fails ends in the error report under the member's code.
TEST_P(Familia, AFailedSearchIsRecordedUnderTheMembersOwnCode) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    auto &f = abrir<SIS_FRMRELATORIO_CADASTRO_FIN>(u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s,
                                                   u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    auto &r = abrir<SIS_FRMRELATORIO_CADASTRO_RAZAO>(u"LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL"_s,
                                                     u"201-CADASTRO CLIENTE"_s);
    // The tables go only after both screens are open with their choices made, so the failure comes
    // up in the search and not while opening.
    sql("DROP TABLE fiscal_lfrelretorno");
    sql("DROP TABLE ZTR_STATUS");
    const struct {
        TelaRelatorio &t;
        // The closing # is part of the match: it ends the routine name, so a longer name with the
        // same beginning would not pass.
        const char *esperado;
    } casos[] = {{f, " CODIGO S720061 -'CARREGAR_GRIDPENDENCIA#"}, {r, " CODIGO S093069 -CARREGAR_GRIDDADOS#"}};
    for (const auto &c : casos) {
        dlg->limpar();
        // The error report ends by throwing ProgramaEncerrado, which must come out of the click
        // handler and not be swallowed on the way.
        EXPECT_THROW(c.t.BTPESQUISAR_Click(), ProgramaEncerrado);
        // An assert, not an expect, since the next check reads the first message.
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QString::fromLatin1(c.esperado))) << dlg->textos()[0].toStdString();
    }
}

TEST_P(Familia, GroupingBoxesCountAsEachMemberSaysAndAValidateOnlyMemberLoadsNothing) {
    // Must come before the validate-only screen is opened, as T-TESTE and 990-TESTE are picked
    // from its lists.
    semearCatalogoRelatorio(db(), perfilSoValida());
    auto &f = abrir<SIS_FRMRELATORIO_CADASTRO_FIN>(u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s,
                                                   u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    auto &v = abrir<SIS_FRMRELATORIO_TESTE_VALIDA>(u"T-TESTE"_s, u"990-TESTE"_s);
    // The order matters: the validate-only member runs last, so the messages checked after the
    // loop are those of its search alone.
    const struct {
        TelaRelatorio &t;
        bool ufConta;
    } casos[] = {{f, false}, {v, true}};
    for (const auto &c : casos) {
        // The synthetic view asks for at least one counted grouping box. Only the UF box is
        // ticked, so FIN, which does not count it, leaves FLAG_CONSISTE set, while the
        // validate-only member clears it.
        QTest::mouseClick(c.t.OPTSINTETICO, Qt::LeftButton);
        c.t.CHKAGRP_UF->setChecked(true);
        dlg->limpar();
        c.t.BTPESQUISAR_Click();
        EXPECT_EQ(FLAG_CONSISTE.isEmpty(), c.ufConta) << c.t.perfil().classe.toStdString();
    }
    // Past its checks the validate-only member loads nothing and hides the search.
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(v.BTPESQUISAR->isVisible());
    EXPECT_FALSE(v.TABGERAL->TabVisible(2));
    // Both codes come from the chosen entries, process 7990 and report 990 in the profile above.
    EXPECT_EQ(v.LBLPSE, u"7990"_s);
    EXPECT_EQ(v.LBLcREL, u"990"_s);
}

// The shown name tells how the choice is undone, on every member.
TEST_P(Familia, TheChosenNameTellsHowToClearIt) {
    semearCatalogoRelatorio(db(), perfilSoValida());
    // The three screens stay open together. Each abrir closes only its own type, so the earlier
    // pointers remain valid.
    TelaRelatorio *telas[] = {
        &abrir<SIS_FRMRELATORIO_CADASTRO_FIN>(u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s,
                                              u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s),
        &abrir<SIS_FRMRELATORIO_CADASTRO_RAZAO>(u"LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL"_s,
                                                u"201-CADASTRO CLIENTE"_s),
        &abrir<SIS_FRMRELATORIO_TESTE_VALIDA>(u"T-TESTE"_s, u"990-TESTE"_s)};
    for (TelaRelatorio *t : telas)
        EXPECT_EQ(t->LBLRAZAOSOCIAL->toolTip(),
                  u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s)
            << t->perfil().classe.toStdString();
}

// The procedure's name stands over the operation list where the member's
// layout shows it; the service and administration reports keep it among
// the frame's hidden labels.
TEST_P(Familia, TheProcedureNameShowsOverTheOperationsWhereTheMembersLayoutShowsIt) {
    const struct {
        const char *classe;
        bool visivel;
    } casos[] = {{"SIS_FRMRELATORIO_CADASTRO_SERVICO", false}, {"SIS_FRMRELATORIO_CADASTRO_ADM", false},
                 {"SIS_FRMRELATORIO_CADASTRO_FIN", true},      {"SIS_FRMRELATORIO_CADASTRO_RAZAO", true},
                 {"SIS_FRMRELATORIO_CADASTRO_ESTOQUE", true},  {"SIS_FRMRELATORIO_CADASTRO_COMERCIO", true},
                 {"SIS_FRMRELATORIO_CADASTRO_CONTAB", true},   {"SIS_FRMRELATORIO_CADASTRO_GER", true},
                 {"SIS_FRMRELATORIO_CADASTRO_FISCAL", true},   {"SIS_FRMRELATORIO_CADASTRO_SGI", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        ASSERT_TRUE(abrirTela(QString::fromLatin1(c.classe)));
        TelaRelatorio *t = nullptr;
        // The screen was opened by name, so no type is at hand and it is looked up among the
        // top-level windows by object name. The cast gives null for a window of another kind,
        // which the assert below catches.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(c.classe)) t = qobject_cast<TelaRelatorio *>(w);
        ASSERT_TRUE(t);
        // The text is filled in on every member, so a false row means a hidden label and not an
        // empty one.
        EXPECT_FALSE(t->LBLSELECAO.isEmpty());
        EXPECT_EQ(t->LBLSELECAOVISIVEL->isVisible(), c.visivel);
        // Through every mode.
        escolher(t->CMBSEL, t->CMBSEL->itemText(0));
        EXPECT_EQ(t->LBLSELECAOVISIVEL->isVisible(), c.visivel);
        // Cancelling goes back to the start mode, which must not change the label's visibility
        // either.
        t->BTCANCELAR_Click();
        EXPECT_EQ(t->LBLSELECAOVISIVEL->isVisible(), c.visivel);
        t->close();
        // Carries out pending deferred deletions now, as no event loop runs between passes. A
        // closed screen could otherwise still be found by the next lookup, and t must not be used
        // after this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// TEST_P cases run only once the suite is instantiated, so this line must stay. The engine is the
// parameter, which is why a case can ask motor() and skip.
KORV_NOS_DOIS_MOTORES(Familia);

}  // namespace
