// The full fiscal settings screen's window and layout: the size it opens
// with, kept in every mode, on every page and for every regime, with room
// for every field; each code label beside its list; the folder pickers.
#include "fiscal_fixture.h"
#include "platform/tabstrip.h"
#include "settings/fiscal_telas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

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
    // The rates of either kind stand in the same place, in frames of the same size.
    QRect lugar[2];
    for (const QString &regime : {u"SIMPLES NACIONAL"_s, u"REGIME NORMAL"_s}) {
        SCOPED_TRACE(regime.toStdString());
        picar(t, "CMBREGIME_TRIBUTARIO", regime);
        picar(t, "CMBTRIBUTACAO", t.c<QComboBox>("CMBTRIBUTACAO")->itemText(0));
        t.c<QCheckBox>("CheckPRESTSERV")->click();
        emCadaPagina(t, tamanho);
        const bool normal = regime == u"REGIME NORMAL"_s;
        QWidget *taxas = t.controles.value(normal ? "FRAALIQUOTASFAT" : "FRAALIQUOTASSIMPLES");
        ASSERT_TRUE(taxas->isVisible());
        EXPECT_FALSE(t.controles.value(normal ? "FRAALIQUOTASSIMPLES" : "FRAALIQUOTASFAT")->isVisible());
        lugar[normal] = QRect(taxas->mapTo(&t, QPoint(0, 0)), taxas->size());
    }
    EXPECT_EQ(lugar[0], lugar[1]);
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

// Each NF-e folder frame holds a drive list, a folder list and the label of
// the chosen folder's full path: a drive chosen moves the folder list to it,
// a folder opened shows its path, its letters as they are. The frames where
// the SPED and NFSe files would be made hold a drive and a folder list that
// nothing moves. The save stores the labels.
TEST_P(FiscalTela, PastasDaNfeEscolhidasPorUnidadeEPasta) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    ASSERT_TRUE(QDir(base.path()).mkdir(u"PastaNFe"_s));
    const QString dentro = QDir::toNativeSeparators(base.path() + u"/PastaNFe"_s);
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_FISCAL");
    escolher(t, opcao(103, "ALTERAR"));
    t.BTALTERAR_Click();
    const struct {
        const char *quadro, *unidades, *pastas, *rotulo, *coluna;
    } seletores[] = {
        {"FRAARQUIVO", "Drive1", "DIRARQUIVONFE", "LBLARQUIVONFE", "LOCAL_NFE"},
        {"Frame3", "Drive2", "DirRECEBIDAS", "LBLARQUIVONFERECEBIDAS", "LOCAL_RECEBENFe"},
        {"Frame4", "Drive3", "DirEMITIDAS", "LBLARMAZENAMENTONFE", "LOCAL_ARMZNFe"},
    };
    for (const auto &s : seletores) {
        SCOPED_TRACE(s.quadro);
        QWidget *quadro = t.controles.value(QLatin1String(s.quadro));
        auto *unidades = qobject_cast<ListaUnidades *>(t.controles.value(QLatin1String(s.unidades)));
        auto *pastas = qobject_cast<ListaPastas *>(t.controles.value(QLatin1String(s.pastas)));
        auto *rotulo = t.c<QLabel>(s.rotulo);
        ASSERT_TRUE(quadro && unidades && pastas && rotulo);
        for (QWidget *w : {static_cast<QWidget *>(unidades), static_cast<QWidget *>(pastas),
                           static_cast<QWidget *>(rotulo)})
            EXPECT_TRUE(quadro->isAncestorOf(w));
        EXPECT_EQ(rotulo->text(), u""_s);
        // A drive chosen: the folder list goes to it, the label shows it.
        pastas->setPath(base.path());
        emit unidades->Change();
        EXPECT_EQ(QDir(pastas->Path()), QDir(unidades->Drive()));
        EXPECT_EQ(QDir(rotulo->text()), QDir(unidades->Drive()));
        // A folder opened in the list.
        pastas->setPath(base.path());
        pastas->abrir(u"PastaNFe"_s);
        EXPECT_EQ(rotulo->text(), dentro);
    }
    for (const auto &[unidades, pastas] : {std::pair{"Drive4", "DIRARQUIVOSPED"}, std::pair{"Drive5", "Dir1"}}) {
        SCOPED_TRACE(unidades);
        auto *u = qobject_cast<ListaUnidades *>(t.controles.value(QLatin1String(unidades)));
        auto *p = qobject_cast<ListaPastas *>(t.controles.value(QLatin1String(pastas)));
        ASSERT_TRUE(u && p);
        p->setPath(base.path());
        emit u->Change();
        EXPECT_EQ(QDir(p->Path()), QDir(base.path()));
    }
    // The location codes the six handlers record.
    for (const auto &[rotina, local] :
         {std::pair{"DIRARQUIVONFE_Change", "S-0103-00010"}, std::pair{"DirEMITIDAS_Change", "S-0103-00011"},
          std::pair{"DirRECEBIDAS_Change", "S-0103-00012"}, std::pair{"Drive1_Change", "S-0103-00013"},
          std::pair{"Drive2_Change", "S-0103-00014"}, std::pair{"Drive3_Change", "S-0103-00015"}})
        EXPECT_EQ(t.localDaRotina(QString::fromLatin1(rotina)), QString::fromLatin1(local)) << rotina;
    // The row saved with the chosen folders.
    picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
    t.c<QLineEdit>("TXTNLNFA1")->setText(u"30"_s);
    t.c<QLineEdit>("TXTALQSIMPLES")->setText(u"4"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{});
    for (const auto &s : seletores) EXPECT_EQ(coluna(s.coluna).toString(), dentro) << s.coluna;
    descarregarTelas();
}

KORV_NOS_DOIS_MOTORES(FiscalTela);

}  // namespace
