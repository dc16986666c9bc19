// The full fiscal settings screen's window and layout: the size it opens
// with, kept in every mode, on every page and for every regime, with room
// for every field; each code label beside its list.
#include "fiscal_fixture.h"
#include "platform/tabstrip.h"
#include "settings/fiscal_telas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

using namespace korv;
using korv::teste::FiscalTeste;

namespace {

class FiscalTela : public FiscalTeste {
protected:
    // The window keeps the size it opened with, and its fields have room in it.
    static void cabe(ModuloConfiguracao &t, const QSize &tamanho) {
        QApplication::processEvents();
        EXPECT_EQ(t.size(), tamanho);
        EXPECT_LE(t.minimumSizeHint().height(), tamanho.height());
        EXPECT_LE(t.minimumSizeHint().width(), tamanho.width());
    }
    static void emCadaPagina(ModuloConfiguracao &t, const QSize &tamanho) {
        auto *fiscal = t.c<TabStrip>("TABFISCAL");
        ASSERT_TRUE(fiscal);
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i) {
            SCOPED_TRACE(i);
            t.TABGERAL->setTab(i);
            cabe(t, tamanho);
        }
        t.TABGERAL->setTab(2);
        for (int i = 0; i < fiscal->Tabs(); ++i) {
            SCOPED_TRACE(i);
            fiscal->setTab(i);
            cabe(t, tamanho);
        }
        t.TABGERAL->setTab(0);
    }
};

TEST_P(FiscalTela, GuardaOTamanhoEmCadaModoERegime) {
    // A stored regime with the billing rates, the larger of the two frames.
    linhaGuardada();
    sql("UPDATE CONFDRU_FISCAL SET cRT = 3 WHERE cRSS = ?", {cRSS});
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_FISCAL");
    const QSize tamanho = t.size();
    cabe(t, tamanho);
    escolher(t, opcao(103, "ALTERAR"));
    ASSERT_TRUE(t.controles.value("FRAALIQUOTASFAT")->isVisibleTo(&t));
    emCadaPagina(t, tamanho);
    t.BTALTERAR_Click();
    for (const QString &regime : {u"SIMPLES NACIONAL"_s, u"REGIME NORMAL"_s}) {
        SCOPED_TRACE(regime.toStdString());
        picar(t, "CMBREGIME_TRIBUTARIO", regime);
        picar(t, "CMBTRIBUTACAO", t.c<QComboBox>("CMBTRIBUTACAO")->itemText(0));
        t.c<QCheckBox>("CheckPRESTSERV")->click();
        emCadaPagina(t, tamanho);
    }
    t.BTSAIR_Click();
    descarregarTelas();
}

// Each list's code label stands beside it, a small bordered label.
TEST_P(FiscalTela, RotuloDoCodigoAoLadoDaLista) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_FISCAL");
    escolher(t, opcao(103, "ALTERAR"));
    t.BTALTERAR_Click();
    picar(t, "CMBREGIME_TRIBUTARIO", u"REGIME NORMAL"_s);
    const struct {
        const char *lista, *rotulo;
        int pagina, fiscal;
    } pares[] = {
        {"CMBREGIME_TRIBUTARIO", "LBLcRT", 0, -1},   {"CMBTRIBUTACAO", "LBLcTF", 0, -1},
        {"CMBREGIMEAPIMPOSTOS", "LBLRA", 0, -1},     {"CMBDOCUMENTOFISCAL", "LBLMOD", 1, -1},
        {"CMBPROCESSOENFe", "LBLTIPOPROCESSONFE", 2, 0}, {"CMBAMBIENTE", "LBLCODAMBIENTE", 2, 0},
        {"CMBFORMATOIMPR", "LBLCODFORIMPRESSAO", 2, 0},  {"CMBREGIMEESPECIALTRIB", "LBLRETNFSe", 2, 1},
    };
    for (const auto &p : pares) {
        SCOPED_TRACE(p.lista);
        t.TABGERAL->setTab(p.pagina);
        if (p.fiscal >= 0) t.c<TabStrip>("TABFISCAL")->setTab(p.fiscal);
        QApplication::processEvents();
        QWidget *lista = t.controles.value(QLatin1String(p.lista));
        auto *rotulo = t.c<QLabel>(p.rotulo);
        ASSERT_TRUE(lista && rotulo);
        ASSERT_TRUE(lista->isVisible() && rotulo->isVisible());
        const QRect l(lista->mapTo(&t, QPoint(0, 0)), lista->size());
        const QRect r(rotulo->mapTo(&t, QPoint(0, 0)), rotulo->size());
        EXPECT_GE(r.left(), l.right());
        EXPECT_LT(r.left() - l.right(), 40);
        EXPECT_LT(qAbs(r.center().y() - l.center().y()), 4);
        EXPECT_EQ(rotulo->frameShape(), QFrame::Box);
    }
    t.BTSAIR_Click();
    descarregarTelas();
}

KORV_NOS_DOIS_MOTORES(FiscalTela);

}  // namespace
