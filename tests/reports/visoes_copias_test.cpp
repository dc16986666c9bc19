// The view options of the administration, commerce, purchasing,
// accounting and management report screens, as one table over the members:
// the analytic option hides the grouping frame the synthetic one showed, the
// grouping page stays on the strip (on the management screen it leaves the
// strip, as the page that the synthetic option brings back), and the
// administration screen's options
// leave the current page where the user is. The management, postal-code,
// fiscal, integrated-management, commercial-area, commerce, purchasing and
// accounting screens lay their lists out afresh at every change of view
// under the pending-items process.
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_adm.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"
#include "reports/relatorio_sgi.h"
#include "ui/registro_telas.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Copia {
    const char *classe;
    int cfs;
    bool sinteticoMudaPagina;  // the synthetic option brings the grouping page forward
    // The analytic option takes the grouping page off the strip, the page
    // the synthetic option shows and brings forward (else the page stays).
    bool analiticoTiraPagina;
    TelaRelatorio &(*tela)();
    void (*fechar)();
};

template <class T>
TelaRelatorio &instancia() {
    return tela<T>();
}

template <class T>
Copia copia(const char *classe, int cfs, bool mudaPagina, bool tiraPagina = false) {
    return {classe, cfs, mudaPagina, tiraPagina, &instancia<T>, &fecharTela<T>};
}

const QVector<Copia> &copias() {
    static const QVector<Copia> c = {
        copia<SIS_FRMRELATORIO_CADASTRO_ADM>("SIS_FRMRELATORIO_CADASTRO_ADM", 713, false),
        copia<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO", 714, true),
        copia<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA", 715, true),
        copia<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB", 717, true),
        copia<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER", 721, true, true),
    };
    return c;
}

// The members whose change of view under the pending-items process empties
// and refills its lists, whatever was chosen in them.
const QVector<Copia> &refazemListas() {
    static const QVector<Copia> c = {
        copia<SIS_FRMRELATORIO_CADASTRO_ADM>("SIS_FRMRELATORIO_CADASTRO_ADM", 713, false),
        copia<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER", 721, true),
        copia<SIS_FRMRELATORIO_CADASTRO_FISCAL>("SIS_FRMRELATORIO_CADASTRO_FISCAL", 718, true),
        copia<SIS_FRMRELATORIO_CADASTRO_SGI>("SIS_FRMRELATORIO_CADASTRO_SGI", 719, true),
        copia<SIS_FRMRELATORIO_CADASTRO_CMER>("SIS_FRMRELATORIO_CADASTRO_CMER", 740, true),
        copia<SIS_FRMRELATORIO_CADASTRO_CEP>("SIS_FRMRELATORIO_CADASTRO_CEP", 716, true),
        copia<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO", 714, true),
        copia<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA", 715, true),
        copia<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB", 717, true),
    };
    return c;
}

class VisoesCopias : public RelatoriosTeste {
protected:
    void TearDown() override {
        for (const Copia &c : copias()) c.fechar();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>();
        for (const Copia &c : refazemListas()) c.fechar();
        RelatoriosTeste::TearDown();
    }
};

TEST_P(VisoesCopias, TheAnalyticOptionHidesTheGroupingFrameAndTheAdministrationKeepsItsPage) {
    for (const Copia &c : copias()) {
        SCOPED_TRACE(c.classe);
        // The pending-items process under the member's procedure, as an
        // installation that gives it this screen has it.
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {c.cfs});
        c.fechar();
        ASSERT_TRUE(abrirTela(QString::fromLatin1(c.classe)));
        TelaRelatorio &t = c.tela();
        escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_TRUE(t.TABGERAL->TabVisible(1));
        EXPECT_FALSE(t.FRAAGRUPAMENTO->isVisible());
        EXPECT_EQ(t.TABGERAL->Tab(), 0);

        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        EXPECT_EQ(t.TABGERAL->Tab(), c.sinteticoMudaPagina ? 1 : 0);
        t.TABGERAL->setTab(1);
        EXPECT_TRUE(t.FRAAGRUPAMENTO->isVisible());

        t.TABGERAL->setTab(0);
        QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
        t.TABGERAL->setTab(1);
        EXPECT_FALSE(t.FRAAGRUPAMENTO->isVisible()) << "the analytic view shows no grouping options";
        EXPECT_EQ(t.TABGERAL->TabVisible(1), !c.analiticoTiraPagina);
        // The synthetic option puts the page back.
        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        EXPECT_TRUE(t.TABGERAL->TabVisible(1));
        c.fechar();
    }
}

// The postal-code screen never leaves its start mode: its view routines,
// run by name, show and hide the grouping frame all the same.
TEST_P(VisoesCopias, ThePostalCodeScreensViewsShowAndHideTheGroupingFrame) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    t.show();
    t.OPTSINTETICO_Click();
    EXPECT_FALSE(t.FRAAGRUPAMENTO->isHidden());
    t.OPTANALITICO_Click();
    EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
}

// Under the pending-items process a click on either view empties each list
// and fills it again: the date basis back to "EMISSÃO" with no period kind
// and its inputs hidden, the variant "PADRÃO" and the ordering "TEMPO".
TEST_P(VisoesCopias, AChangeOfViewUnderThePendingItemsProcessLaysTheListsOutAfresh) {
    for (const Copia &c : refazemListas()) {
        SCOPED_TRACE(c.classe);
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {c.cfs});
        c.fechar();
        ASSERT_TRUE(abrirTela(QString::fromLatin1(c.classe)));
        TelaRelatorio &t = c.tela();
        if (t.perfil().tratarOperacao) {
            escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
            escolher(t.CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        } else {
            // The screen stays in its start mode: its routines by name.
            t.LBLPSE = u"2804"_s;
            t.LBLcREL = u"48"_s;
            t.OPTANALITICO->click();
        }
        ASSERT_EQ(t.LBLPSE, u"2804"_s);
        visoesRefazemAsListas(t);
        c.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(VisoesCopias);

}  // namespace
