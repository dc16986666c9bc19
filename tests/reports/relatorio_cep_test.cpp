// The postal-code report: a choice in its operation combo runs nothing, so
// the screen keeps its start layout, while a member that handles the
// operation moves on to the choice of a report.
#include "platform/tabstrip.h"
#include "ui/painel_pesquisa.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fin.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class RelatorioCep : public RelatoriosTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        RelatoriosTeste::TearDown();
    }
};


TEST_P(RelatorioCep, AChosenOperationChangesNothingWhereTheProfileTurnsItsHandlingOff) {
    const struct {
        const char *operacao;
        const char *modo, *pse;
        QStringList botoes;
    } casos[] = {
        {"LCEP-LISTAGEM DO CADASTRO CEP", "INICIAR", "", {u"&Ajuda"_s, u"&Sair"_s}},
        {"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO", "INFORMAR", "2804", {u"&Cancelar"_s, u"&Ajuda"_s, u"&Sair"_s}},
    };
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    auto &cep = tela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    cep.show();
    EXPECT_EQ(cep.LBLSELECAO, u"RELATORIOS CADASTRO CEP"_s);
    EXPECT_EQ(itens(cep.CMBSEL), QStringList{QString::fromUtf8(casos[0].operacao)});
    fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
    auto &fin = tela<SIS_FRMRELATORIO_CADASTRO_FIN>();
    fin.show();
    TelaRelatorio *telas[] = {&cep, &fin};
    for (int i = 0; i < 2; ++i) {
        TelaRelatorio &t = *telas[i];
        const auto &c = casos[i];
        dlg->limpar();
        for (int vez = 0; vez < 2; ++vez) escolher(t.CMBSEL, QString::fromUtf8(c.operacao));
        SCOPED_TRACE(t.perfil().classe.toStdString());
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(c.modo));
        EXPECT_EQ(t.LBLPSE, QString::fromLatin1(c.pse));
        EXPECT_EQ(botoesVisiveis(t), c.botoes);
        EXPECT_EQ(t.CMBOPCAO->isVisible(), i == 1);
        EXPECT_TRUE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
    }
    // The start mode kept nothing to ask: no message, the operation stays chosen.
    EXPECT_EQ(cep.CMBSEL->currentText(), QString::fromUtf8(casos[0].operacao));
    EXPECT_EQ(cep.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
}

// The postal-code screen carries the entity picker's frames, combos and
// labels but none of its routines: a choice in the name list, a click on
// "TIPO RS :" or on the chosen name changes nothing, and the kind box,
// with no key handler, takes typed text; the management screen clears the
// choice and refuses the keys.
TEST_P(RelatorioCep, TheEntityPickerStandsButRunsNothing) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    auto &cep = tela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    cep.show();
    dlg->limpar();
    cep.LBLCRS = u"12"_s;
    cep.CHKAGRP_RAZAO->setChecked(true);
    cep.CMBRAZAOSOCIAL->addItem(QString());
    escolher(cep.CMBRAZAOSOCIAL, QString());
    EXPECT_TRUE(cep.CHKAGRP_RAZAO->isChecked());
    emit cep.LBLTIPORS->clicado();
    emit cep.LBLRAZAOSOCIAL->clicado();
    EXPECT_EQ(cep.LBLCRS, u"12"_s);
    EXPECT_TRUE(dlg->textos().isEmpty());
    QTest::keyClicks(cep.CMBTIPORAZAO->lineEdit(), u"pf"_s);
    EXPECT_EQ(cep.CMBTIPORAZAO->currentText(), u"PF"_s);
    EXPECT_EQ(cep.LBLPROCESSO, u"INICIAR"_s);
}

// The entity grouping box losing the focus: with no entity code nothing
// happens and the box keeps its tick; with a code in LBLCRS a plain box
// says the grouping makes no sense and the box is unticked.
TEST_P(RelatorioCep, TheEntityGroupingBoxWarnsOnlyWithAnEntityCode) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    auto &cep = tela<SIS_FRMRELATORIO_CADASTRO_CEP>();
    cep.show();
    for (const char *codigo : {"", "12"}) {
        SCOPED_TRACE(codigo);
        cep.LBLCRS = QString::fromLatin1(codigo);
        cep.CHKAGRP_RAZAO->setChecked(true);
        dlg->limpar();
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(cep.CHKAGRP_RAZAO, &saida);
        const bool aviso = !cep.LBLCRS.isEmpty();
        EXPECT_EQ(dlg->textos(),
                  aviso ? QStringList{u"Não Tem Sentido ,Realizar a Busca SINTETIZADA ,ao Selecionar Esta Opção"_s}
                        : QStringList());
        if (aviso) {
            EXPECT_EQ(dlg->ultima()->icone, Icone::Nenhum);
            EXPECT_TRUE(dlg->ultima()->titulo.isEmpty());
        }
        EXPECT_EQ(cep.CHKAGRP_RAZAO->isChecked(), !aviso);
    }
}

KORV_NOS_DOIS_MOTORES(RelatorioCep);

}  // namespace
