// The accounting, commercial-area and integrated-management queries' own
// rules beyond the tables over the queries: what the start mode clears, the
// exit button's name and the region caption that handles no click.
#include "queries/consulta_cmer.h"
#include "queries/consulta_contab.h"
#include "queries/consulta_sgi.h"
#include "queries/ligar.h"
#include "reports/relatorios_fixture.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();
    // The start mode's clearing empties the entity choice only: the shown
    // name and the entity grouping box stay as the choice left them.
    bool limpaSoEscolha;
    // The exit button's object name.
    const char *sair;
    // The report options under the views in two columns: the variant list
    // over the grid kind, and the ordering's caption over its list beside.
    bool opcoesLadoALado;
};

template <class T>
TelaRelatorio *aberta() {
    return Global<T>::se_existe();
}

const Membro membros[] = {
    {perfilConsultaContab, aberta<SIS_FRMCSTA_CADASTRO_CONTAB>, true, "BTSAIR", true},
    {perfilConsultaCmer, aberta<SIS_FRMCSTA_CADASTRO_CMER>, false, "BTSAIR", true},
    {perfilConsultaSgi, aberta<SIS_FRMCSTA_CADASTRO_SGI>, false, "BTSAIR", true},
};

class ConsultasProprias : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        fecharTela<SIS_FRMCSTA_CADASTRO_CONTAB>();
        fecharTela<SIS_FRMCSTA_CADASTRO_CMER>();
        fecharTela<SIS_FRMCSTA_CADASTRO_SGI>();
        RelatoriosTeste::TearDown();
    }
    TelaRelatorio &relatorio(const Membro &m) {
        const PerfilRelatorio &p = m.perfil();
        EXPECT_TRUE(abrirTela(p.classe));
        TelaRelatorio &t = *m.instancia();
        escolher(t.CMBSEL, p.processos.value(0).second);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        return t;
    }
    void fechar(TelaRelatorio &t) {
        t.BtSair_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A client chosen (the kind offered by hand: the query itself offers none),
// then a cancel: the name and kind texts, the entity and head-office keys go;
// the shown name, the entity grouping box hidden by the choice and the row's
// type, kind and corporate name stay, and the next report shows the picker.
TEST_P(ConsultasProprias, TheStartModeClearsTheEntityChoiceAsTheQuerySays) {
    for (const Membro &m : membros) {
        if (!m.perfil().seletorAtivo) continue;
        const PerfilRelatorio &p = m.perfil();
        SCOPED_TRACE(p.classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        escolher(t.CMBTIPORAZAO, u"CLIENTE"_s);
        escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
        ASSERT_EQ(t.LBLCRS, u"1"_s);
        ASSERT_TRUE(t.CHKAGRP_RAZAO->isHidden());
        t.LBLCMZ = u"1"_s;

        QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        EXPECT_TRUE(t.CMBRAZAOSOCIAL->currentText().isEmpty());
        EXPECT_TRUE(t.CMBTIPORAZAO->currentText().isEmpty());
        EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty());
        EXPECT_EQ(QStringList({t.LBLIDtRS, t.LBLIDcRS, t.LBLMATRIZ}), QStringList({u"1"_s, u"1"_s, u"ALFA LTDA"_s}));
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), m.limpaSoEscolha ? u"ALFA LTDA"_s : QString());
        EXPECT_EQ(t.CHKAGRP_RAZAO->isHidden(), m.limpaSoEscolha);

        escolher(t.CMBSEL, p.processos.value(0).second);
        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(&t));
        EXPECT_FALSE(t.FRAMOSTRARRS->isVisibleTo(&t));
        EXPECT_EQ(t.CHKAGRP_RAZAO->isHidden(), m.limpaSoEscolha);
        fechar(t);
    }
}

// The exit button carries the screen's own name, and the region caption
// handles no click: the sector label keeps what it holds.
TEST_P(ConsultasProprias, TheExitButtonsNameAndTheRegionCaptionWithoutAClick) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        t.show();
        EXPECT_EQ(t.BtSair->objectName(), QString::fromLatin1(m.sair));
        ASSERT_TRUE(t.LBLMSETSERV->isVisible());
        EXPECT_EQ(t.LBLMSETSERV->text(), u"REGIAO PAIS"_s);
        t.LBLSETserv = u"5"_s;
        dlg->limpar();
        QTest::mouseClick(t.LBLMSETSERV, Qt::LeftButton);
        EXPECT_EQ(t.LBLSETserv, u"5"_s);
        EXPECT_TRUE(dlg->textos().isEmpty());
        fechar(t);
    }
}


// The report options frame of the queries that lay it out in two columns:
// the views side by side, the analytic caption ending before the synthetic
// view begins.
TEST_P(ConsultasProprias, TheReportOptionsStandInTwoColumnsUnderTheViews) {
    for (const Membro &m : membros) {
        if (!m.opcoesLadoALado) continue;
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        t.show();
        QCoreApplication::processEvents();
        auto caixa = [&t](const QWidget *w) { return QRect(w->mapTo(t.FRARELATORIO, QPoint()), w->size()); };
        QLabel *legendaGrid = nullptr, *legendaOrdenar = t.FRARELATORIO->findChild<QLabel *>(u"LBLMORDENAR"_s);
        for (QLabel *l : t.FRARELATORIO->findChildren<QLabel *>())
            if (l->text() == u"Grid"_s) legendaGrid = l;
        ASSERT_TRUE(legendaGrid && legendaOrdenar);
        const QRect analitico = caixa(t.OPTANALITICO), sintetico = caixa(t.OPTSINTETICO),
                    relatorio = caixa(t.CMBRELATORIO), grid = caixa(t.CMBGRID), rotuloGrid = caixa(legendaGrid),
                    rotuloOrdenar = caixa(legendaOrdenar), ordenar = caixa(t.CMBORDENAR);
        EXPECT_EQ(sintetico.center().y(), analitico.center().y());
        EXPECT_LE(analitico.left() + t.OPTANALITICO->sizeHint().width(), sintetico.left());
        EXPECT_GT(relatorio.top(), analitico.bottom());
        EXPECT_EQ(relatorio.left(), rotuloGrid.left());
        EXPECT_GT(grid.top(), relatorio.bottom());
        EXPECT_GT(grid.left(), rotuloGrid.right());
        EXPECT_EQ(grid.center().y(), rotuloGrid.center().y());
        EXPECT_GT(rotuloOrdenar.left(), relatorio.right());
        EXPECT_LT(rotuloOrdenar.top(), ordenar.top());
        EXPECT_LT(rotuloOrdenar.top(), grid.top());
        EXPECT_GT(ordenar.left(), grid.right());
        EXPECT_GT(ordenar.top(), rotuloOrdenar.bottom() - 1);
        fechar(t);
    }
}

KORV_NOS_DOIS_MOTORES(ConsultasProprias);

}  // namespace
