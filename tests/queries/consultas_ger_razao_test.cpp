// The management and registers queries as one table over the two screens,
// for what their own screens give them beyond the family: the button bar's
// squares and the exit's name, the start mode's clearing of the entity
// choice alone, the caption beside the period that handles no click and the
// entity grouping box that has no lost-focus guard.
#include "platform/tabstrip.h"
#include "queries/consulta_ger.h"
#include "queries/consulta_razao.h"
#include "queries/ligar.h"
#include "registers/common/filial_seletor.h"
#include "reports/relatorios_fixture.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const PerfilRelatorio &(*perfil)();
    TelaRelatorio *(*instancia)();
    void (*fechar)();
};

template <class T>
TelaRelatorio *instancia() {
    return Global<T>::se_existe();
}

const Membro membros[] = {
    {perfilConsultaGer, instancia<SIS_FRMCSTA_CADASTRO_GER>, fecharTela<SIS_FRMCSTA_CADASTRO_GER>},
    {perfilConsultaRazao, instancia<SIS_FRMCSTA_CADASTRO_RAZAO>, fecharTela<SIS_FRMCSTA_CADASTRO_RAZAO>},
};

class ConsultasGerRazao : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
    }
    void TearDown() override {
        for (const Membro &m : membros) m.fechar();
        fecharTela<SIS_SUBFRMFILIAL>();
        RelatoriosTeste::TearDown();
    }
    TelaRelatorio &abrir(const Membro &m) {
        m.fechar();
        dlg->limpar();
        EXPECT_TRUE(abrirTela(m.perfil().classe));
        return *m.instancia();
    }
    // The screen in its report mode for report 47 of its own operation.
    TelaRelatorio &relatorio(const Membro &m) {
        TelaRelatorio &t = abrir(m);
        escolher(t.CMBSEL, m.perfil().processos.value(0).second);
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        return t;
    }
};

// Six squares of 1000 twips, the first 5400 twips from the window's left
// edge, one every 1080 twips; the exit button is BTSAIR.
TEST_P(ConsultasGerRazao, TheButtonBarStandsWhereTheScreenPutsIt) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = abrir(m);
        conferirBarraDaFamilia(t);
        EXPECT_EQ(t.BtSair->objectName(), u"BTSAIR"_s);
        EXPECT_EQ(t.BtSair->text(), u"&Sair"_s);
    }
}

// Cancel empties the name and kind texts, LBLCMZ, LBLCRS, LBLNIVELATUAL and
// LBLTIPOCST_RS, and nothing else: the chosen name's label, the entity
// grouping box, the address labels and the process and report codes stay.
TEST_P(ConsultasGerRazao, CancelClearsOnlyTheEntityChoice) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        const QString pse = t.LBLPSE, crel = t.LBLcREL;
        deixarEscolhaDeEntidade(t);

        t.BTCANCELAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        conferirSoAEscolhaLimpa(t);
        EXPECT_EQ(t.LBLPSE, pse);
        EXPECT_EQ(t.LBLcREL, crel);
    }
}

// The caption beside the period frame ("STATUS", "REGIAO PAIS") handles no
// click, and the entity grouping box warns of nothing when it loses the
// focus with an entity chosen.
TEST_P(ConsultasGerRazao, TheSideCaptionAndTheEntityGroupingBoxHandleNothing) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        ASSERT_TRUE(t.LBLMSETSERV->isVisible());
        t.LBLSETserv = u"5"_s;
        dlg->limpar();
        QTest::mouseClick(t.LBLMSETSERV, Qt::LeftButton);
        EXPECT_EQ(t.LBLSETserv, u"5"_s);

        t.LBLCRS = u"1"_s;
        t.CHKAGRP_RAZAO->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &saida);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
        EXPECT_TRUE(t.CHKAGRP_RAZAO->isChecked());
    }
}

// An empty catalogue: the fallback name over an empty operation list, after
// one message; each cancel reads the catalogue and shows it again.
TEST_P(ConsultasGerRazao, AnEmptyCatalogueLeavesOnlyTheStartModeAndACancelReadsItAgain) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = ?", {m.perfil().cfs});
        TelaRelatorio &t = abrir(m);
        const QStringList mensagem{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s};
        EXPECT_EQ(t.LBLSELECAOVISIVEL->text(), u"NÃO OBTIDO-STR"_s);
        EXPECT_EQ(t.LBLPRC, u"0"_s);
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_EQ(dlg->textos(), mensagem);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{u"&Ajuda"_s, u"&Sair"_s}));
        dlg->limpar();
        t.BTCANCELAR_Click();
        EXPECT_EQ(dlg->textos(), mensagem);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    }
}

// The picker's caption "TIPO RS :" bold and centred in a fixed border; the
// chosen name on green in a fixed border; the grouping help in 12-point bold
// on orange.
TEST_P(ConsultasGerRazao, ThePickersCaptionsAndTheGroupingHelpStandOut) {
    auto cor = [](QWidget *w) {
        w->resize(w->sizeHint().expandedTo(QSize(60, 30)));
        const QImage i = w->grab().toImage();
        return i.pixelColor(i.width() - 3, i.height() / 2);
    };
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        EXPECT_TRUE(t.LBLTIPORS->font().bold());
        EXPECT_EQ(t.LBLTIPORS->alignment(), Qt::AlignCenter);
        EXPECT_EQ(t.LBLTIPORS->frameShape(), QFrame::Box);
        EXPECT_EQ(t.LBLRAZAOSOCIAL->frameShape(), QFrame::Box);
        EXPECT_EQ(cor(t.LBLRAZAOSOCIAL), QColor(0, 255, 0));
        EXPECT_TRUE(t.LBLAJUDASINTETICO->font().bold());
        EXPECT_EQ(t.LBLAJUDASINTETICO->font().pointSize(), 12);
        EXPECT_EQ(cor(t.LBLAJUDASINTETICO), QColor(255, 128, 0));
    }
}

// Beside the period frame on the registers query: the caption "REGIAO PAIS"
// over its box, both 1935 twips wide (the management query's status pair
// takes the column, near its own 4575 twips, which the page's frames leave).
TEST_P(ConsultasGerRazao, TheRegionBoxOfTheRegistersQueryHasItsOwnWidth) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.perfil().classe.toStdString());
        TelaRelatorio &t = relatorio(m);
        t.layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget *caixa = t.CMBSTATUS ? static_cast<QWidget *>(t.CMBSTATUS) : t.CMBREGIAO;
        ASSERT_TRUE(caixa->isVisible());
        if (&m.perfil() != &perfilConsultaRazao()) continue;
        EXPECT_EQ(t.LBLMSETSERV->width(), 1935 / 15);
        EXPECT_EQ(caixa->width(), 1935 / 15);
    }
}

}  // namespace

KORV_NOS_DOIS_MOTORES(ConsultasGerRazao);
