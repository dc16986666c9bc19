// The commercial-area report's own buttons: "Consulta CMER" opens the
// commercial-area query screen by its class name (nothing while no screen of
// that name is registered), "Estatistica CMER" does nothing, and both stay on
// view in every mode; the integrated-management screen has neither. Both
// screens' period frames show their empty part-of-the-year and year lists
// until a period choice, and a mode word of no mode shows nothing.
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_sgi.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace korv;
using namespace korv::teste;

namespace {

class RelatorioCmer : public RelatoriosTeste {
protected:
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
        RelatoriosTeste::TearDown();
    }
    // Both screens opened afresh and in the report mode of report 47 of
    // their own operation.
    static QList<TelaRelatorio *> ambasNoRelatorio() {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
        const QList<TelaRelatorio *> telas = {&tela<SIS_FRMRELATORIO_CADASTRO_SGI>(),
                                              &tela<SIS_FRMRELATORIO_CADASTRO_CMER>()};
        for (TelaRelatorio *t : telas) {
            t->show();
            escolher(t->CMBSEL, t->perfil().processos.value(0).second);
            escolher(t->CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        }
        return telas;
    }
};

TEST_P(RelatorioCmer, TheQueryButtonOpensTheQueryScreenAndTheStatisticsButtonNothingInEveryMode) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_CMER>();
    t.show();
    ASSERT_EQ(t.extras.size(), 2);
    QPushButton *consulta = t.extras[0], *estatistica = t.extras[1];
    EXPECT_EQ(consulta->objectName(), u"BTCSTA_CMER"_s);
    EXPECT_EQ(consulta->text(), u"Consulta CMER"_s);
    EXPECT_EQ(estatistica->objectName(), u"BTESTATISTICA"_s);
    EXPECT_EQ(estatistica->text(), u"Estatistica CMER"_s);
    // Squares of 1000 twips at the bar's left end, one step apart, with their
    // pictures, before the six of every copy.
    t.layout()->activate();
    for (QPushButton *b : {consulta, estatistica}) {
        EXPECT_EQ(b->size(), QSize(1000 / 15, 1000 / 15));
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_LE(consulta->x(), 1080 / 15);
    EXPECT_GE(estatistica->x(), 1080 / 15);
    EXPECT_LT(estatistica->geometry().right(), t.BTCANCELAR->x());

    // No query screen registered yet: the press does nothing.
    dlg->limpar();
    consulta->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);

    int aberturas = 0;
    registrarTela(u"SIS_FRMCSTA_CADASTRO_CMER"_s, [&aberturas] { ++aberturas; });
    const QString operacao = t.perfil().processos.value(0).second;
    const struct {
        const char *modo;
        std::function<void()> entrar;
    } modos[] = {
        {"INICIAR", [] {}},
        {"INFORMAR", [&] { escolher(t.CMBSEL, operacao); }},
        {"RELATORIO", [&] { escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s); }},
    };
    int esperadas = 0;
    for (const auto &m : modos) {
        SCOPED_TRACE(m.modo);
        m.entrar();
        ASSERT_EQ(t.LBLPROCESSO, QString::fromLatin1(m.modo));
        EXPECT_TRUE(consulta->isVisible() && consulta->isEnabled());
        EXPECT_TRUE(estatistica->isVisible() && estatistica->isEnabled());
        const bool pesquisar = t.BTPESQUISAR->isVisible(), cancelar = t.BTCANCELAR->isVisible();
        dlg->limpar();
        consulta->click();
        estatistica->click();
        EXPECT_EQ(aberturas, ++esperadas);
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, QString::fromLatin1(m.modo));
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), pesquisar);
        EXPECT_EQ(t.BTCANCELAR->isVisible(), cancelar);
    }

    // The integrated-management screen: no extra button, its period and view
    // frames higher on the search page.
    fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
    auto &sgi = tela<SIS_FRMRELATORIO_CADASTRO_SGI>();
    EXPECT_TRUE(sgi.extras.isEmpty());
    EXPECT_EQ(sgi.findChild<QPushButton *>(u"BTCSTA_CMER"_s), nullptr);
    sgi.show();
    escolher(sgi.CMBSEL, sgi.perfil().processos.value(0).second);
    escolher(sgi.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    QCoreApplication::processEvents();
    auto topo = [](const TelaRelatorio &r, const QWidget *w) { return w->mapTo(r.FRAPESQUISA_FISCAL, QPoint()).y(); };
    EXPECT_GT(topo(t, t.FRADATAS), topo(sgi, sgi.FRADATAS));
    EXPECT_GT(topo(t, t.FRARELATORIO), topo(sgi, sgi.FRARELATORIO));
}

// The two buttons carry the search button's picture, and each caption shows
// whole in its square: too wide for one line of the smallest type, on two.
TEST_P(RelatorioCmer, TheTwoButtonsCarryTheSearchButtonsPictureAndShowTheirCaptionsWhole) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_CMER>();
    t.show();
    const QImage lupa = t.BTPESQUISAR->icon().pixmap(32, 32).toImage();
    ASSERT_FALSE(lupa.isNull());
    const struct {
        const char *nome;
        QStringList linhas;
    } casos[] = {{"BTCSTA_CMER", {u"Consulta"_s, u"CMER"_s}}, {"BTESTATISTICA", {u"Estatistica"_s, u"CMER"_s}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *b = dynamic_cast<kit::BotaoFigura *>(t.findChild<QPushButton *>(QString::fromLatin1(c.nome)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->icon().pixmap(32, 32).toImage(), lupa);
        EXPECT_EQ(b->linhasDaLegenda(), c.linhas);
        for (const QString &l : b->linhasDaLegenda())
            EXPECT_LE(b->fontMetrics().horizontalAdvance(l), b->width() - 8) << l.toStdString();
    }
}

// The part-of-the-year and year lists stand empty in the period frame of
// both screens until a choice of date basis withdraws them.
TEST_P(RelatorioCmer, ThePartOfTheYearAndYearListsStandEmptyUntilAPeriodChoice) {
    for (TelaRelatorio *t : ambasNoRelatorio()) {
        SCOPED_TRACE(t->perfil().classe.toStdString());
        ASSERT_EQ(t->LBLPROCESSO, u"RELATORIO"_s);
        t->TABGERAL->setTab(0);
        EXPECT_TRUE(t->CMBPB->isVisible() && t->CMBANO->isVisible());
        EXPECT_EQ(t->CMBPB->count() + t->CMBANO->count(), 0);
        EXPECT_FALSE(t->MSKDATA->isVisible() || t->MSKDATAINICIO->isVisible());
        t->CMBFILTRO->addItem(u"EMISSÃO"_s);
        escolher(t->CMBFILTRO, u"EMISSÃO"_s);
        EXPECT_FALSE(t->CMBPB->isVisible() || t->CMBANO->isVisible());
    }
}

// A mode word other than the three, which no routine writes, leaves the
// working area empty: the selection frame goes with the rest.
TEST_P(RelatorioCmer, AnyOtherModeWordLeavesTheWorkingAreaEmpty) {
    fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_SGI>();
    t.show();
    escolher(t.CMBSEL, t.perfil().processos.value(0).second);
    escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
    ASSERT_TRUE(t.FRAOPCAO->isVisible() && t.TABGERAL->isVisible());
    for (const QString &modo : {u""_s, u"iniciar"_s, u"RELATORIO "_s}) {
        SCOPED_TRACE(modo.toStdString());
        t.LBLPROCESSO = modo;
        t.MOSTRAR_OBJETOS();
        for (QWidget *w : {static_cast<QWidget *>(t.FRAOPCAO), static_cast<QWidget *>(t.LBLAJUDA),
                           static_cast<QWidget *>(t.FRADADOS), static_cast<QWidget *>(t.TABGERAL)})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
}

// The report options frame of both screens: the two views side by side on
// its first line, the ordering under them, then the report layout's caption
// over its list (which covers the caption's foot, its text clear of it) with
// the grid kind beside them.
TEST_P(RelatorioCmer, TheReportOptionsFrameSetsTheViewsSideBySideOverTheOrderingAndTheLayout) {
    for (TelaRelatorio *t : ambasNoRelatorio()) {
        SCOPED_TRACE(t->perfil().classe.toStdString());
        QCoreApplication::processEvents();
        auto caixa = [t](const char *nome) {
            const auto *w = t->FRARELATORIO->findChild<QWidget *>(QString::fromLatin1(nome));
            return w ? QRect(w->mapTo(t->FRARELATORIO, QPoint()), w->size()) : QRect();
        };
        const QRect analitico = caixa("OPTANALITICO"), sintetico = caixa("OPTSINTETICO"),
                    ordenar = caixa("CMBORDENAR"), legendaRelatorio = caixa("LBLMRELATORIO"),
                    relatorio = caixa("CMBRELATORIO"), grid = caixa("CMBGRID");
        EXPECT_EQ(sintetico.center().y(), analitico.center().y());
        EXPECT_GT(sintetico.left(), analitico.right());
        EXPECT_GT(ordenar.top(), analitico.bottom());
        EXPECT_GT(legendaRelatorio.top(), ordenar.bottom());
        EXPECT_LT(legendaRelatorio.top(), relatorio.top());
        const auto *legenda = t->FRARELATORIO->findChild<QLabel *>(u"LBLMRELATORIO"_s);
        ASSERT_NE(legenda, nullptr);
        const QRect texto =
            legenda->fontMetrics().boundingRect(legenda->contentsRect(), int(legenda->alignment()), legenda->text());
        EXPECT_LT(legendaRelatorio.top() + texto.bottom(), relatorio.top());
        EXPECT_LT(relatorio.left(), ordenar.left());
        EXPECT_GT(grid.left(), relatorio.right());
        EXPECT_GT(grid.top(), ordenar.bottom());
    }
}

// Two reports fix the date basis of both screens to one locked entry, which
// later choices, cancels and mode changes keep; the report mode shows the
// synthetic page's tab with its frame hidden and the search page in front.
TEST_P(RelatorioCmer, TwoReportsFixTheDateBasisOnBothScreens) {
    const struct {
        const char *operacao, *relatorio;
        bool fixa;
    } casos[] = {
        {"A-PRENOTA", "B05-CONTROLE DE RME", false},
        {"B-EMBALAGEM", "A05-PRENOTAS EMITIDAS-ANALITICO", false},
        {"A-PRENOTA", "A05-PRENOTAS EMITIDAS-ANALITICO", true},
        {"B-EMBALAGEM", "B05-CONTROLE DE RME", true},
    };
    for (bool sgi : {true, false}) {
        // The processes 2801 and 2805 under the screen's own procedure.
        PerfilRelatorio p = sgi ? perfilRelatorioSgi() : perfilRelatorioCmer();
        p.processos = {{2801, u"A-PRENOTA"_s}, {2805, u"B-EMBALAGEM"_s}};
        p.relatorios = {{901, u"A05-PRENOTAS EMITIDAS-ANALITICO"_s, 2801}, {903, u"B05-CONTROLE DE RME"_s, 2801},
                        {904, u"B05-CONTROLE DE RME"_s, 2805}, {905, u"A05-PRENOTAS EMITIDAS-ANALITICO"_s, 2805}};
        sql("DELETE FROM korvande_doc_pse_processo WHERE PSE IN (2801, 2805)");
        semearCatalogoRelatorio(db(), p);
        for (const auto &c : casos) {
            fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
            fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
            TelaRelatorio &t = sgi ? static_cast<TelaRelatorio &>(tela<SIS_FRMRELATORIO_CADASTRO_SGI>())
                                   : tela<SIS_FRMRELATORIO_CADASTRO_CMER>();
            SCOPED_TRACE(t.perfil().classe.toStdString() + " " + c.operacao + " " + c.relatorio);
            t.show();
            EXPECT_EQ(t.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
            escolher(t.CMBSEL, QString::fromUtf8(c.operacao));
            ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
            EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
            EXPECT_TRUE(t.CMBOPCAO->isVisible() && t.CMBOPCAO->isEnabled() && t.FRADADOS->isVisible());
            EXPECT_TRUE(t.CMBSEL->isVisible() && t.TABGERAL->isHidden());
            escolher(t.CMBOPCAO, QString::fromUtf8(c.relatorio));
            ASSERT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
            EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
            EXPECT_EQ(t.CMBFILTRO->isEnabled(), !c.fixa);
            if (c.fixa) {
                EXPECT_EQ(itens(t.CMBFILTRO), QStringList{u"DATA EMISSÃO"_s});
                EXPECT_EQ(t.CMBFILTRO->currentText(), u"DATA EMISSÃO"_s);
                EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
            }
            EXPECT_TRUE(t.TABGERAL->TabVisible(0) && t.TABGERAL->TabVisible(1));
            EXPECT_FALSE(t.TABGERAL->TabVisible(2));
            EXPECT_EQ(t.TABGERAL->Tab(), 0);
            EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden() && t.FRAMOSTRARRS->isHidden() && t.FRADADOS->isHidden());
            EXPECT_TRUE(t.FRARESULTADO->isHidden() && t.GRIDDADOS->isHidden());
            EXPECT_FALSE(t.FRARAZAOSOCIAL->isHidden() || t.FRADATAS->isHidden() || t.FRARELATORIO->isHidden());
            t.BTCANCELAR_Click();
            EXPECT_EQ(t.CMBFILTRO->isEnabled(), !c.fixa);
            EXPECT_TRUE(t.CMBOPCAO->isHidden() && t.TABGERAL->isHidden());
            EXPECT_FALSE(t.FRADADOS->isHidden() || t.CMBSEL->isHidden() || t.LBLAJUDA->isHidden());
            EXPECT_EQ(t.LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
        }
    }
}

// The view choices of both screens under the pending-items process fill the
// four lists by the report number, keep the grouping boxes and the search
// button as they were, and under another process change no list.
TEST_P(RelatorioCmer, TheViewChoicesFillTheListsByTheReportOnBothScreens) {
    const QStringList ordens = {u"PRODUTO"_s,    u"TEMPO"_s,      u"DT ENTRADA"_s,
                                u"STATUS"_s,     u"DT EMISSÃO"_s, u"RAZÃO SOCIAL"_s};
    const struct {
        const char *relatorio;
        QStringList variantes, ordens;
    } casos[] = {
        {"46-PENDENCIAS FISCAIS", {u"PADRÃO"_s}, ordens},
        {"47-PENDENCIAS ATE A EXPEDIÇÃO", {u"PADRÃO"_s}, {}},
        {"48-PENDENCIAS DO CLIENTE", {u"PADRÃO"_s, u"SAIDA"_s}, ordens},
    };
    for (bool sgi : {true, false}) {
        const char *classe = sgi ? "SIS_FRMRELATORIO_CADASTRO_SGI" : "SIS_FRMRELATORIO_CADASTRO_CMER";
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {sgi ? 719 : 740});
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(classe) + " " + c.relatorio);
            fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
            fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
            ASSERT_TRUE(abrirTela(QString::fromLatin1(classe)));
            TelaRelatorio &t = sgi ? static_cast<TelaRelatorio &>(tela<SIS_FRMRELATORIO_CADASTRO_SGI>())
                                   : tela<SIS_FRMRELATORIO_CADASTRO_CMER>();
            escolher(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
            escolher(t.CMBOPCAO, QString::fromUtf8(c.relatorio));
            ASSERT_EQ(t.LBLPSE, u"2804"_s);
            t.CHKAGRP_UF->setChecked(true);
            for (bool botao : {false, true, false}) {
                for (QRadioButton *visao : {t.OPTSINTETICO, t.OPTANALITICO, t.OPTSINTETICO}) {
                    SCOPED_TRACE(visao->objectName().toStdString());
                    t.TABGERAL->setTab(0);
                    t.BTPESQUISAR->setVisible(botao);
                    QTest::mouseClick(visao, Qt::LeftButton);
                    EXPECT_EQ(t.BTPESQUISAR->isVisible(), botao);
                    EXPECT_TRUE(t.CHKAGRP_UF->isChecked() && !t.CHKAGRP_RAZAO->isChecked());
                    EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
                    EXPECT_EQ(t.CMBFILTRO->currentText(), u"EMISSÃO"_s);
                    EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
                    EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
                    EXPECT_EQ(itens(t.CMBGRID), QStringList{u"NORMAL"_s});
                    EXPECT_EQ(t.CMBGRID->currentText(), u"NORMAL"_s);
                    EXPECT_EQ(itens(t.CMBRELATORIO), c.variantes);
                    EXPECT_EQ(t.CMBRELATORIO->currentText(), u"PADRÃO"_s);
                    EXPECT_EQ(itens(t.CMBORDENAR), c.ordens);
                    EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);
                    const bool sintetico = visao == t.OPTSINTETICO;
                    EXPECT_EQ(t.OPTSINTETICO->isChecked(), sintetico);
                    EXPECT_EQ(t.TABGERAL->TabVisible(1), sintetico);
                    EXPECT_EQ(t.FRAAGRUPAMENTO->isHidden(), !sintetico);
                    EXPECT_EQ(t.TABGERAL->Tab(), sintetico ? 1 : 0);
                }
            }
        }
        // The screen's own process: the lists stay as they were, and so does
        // the page in front.
        fecharTela<SIS_FRMRELATORIO_CADASTRO_SGI>();
        fecharTela<SIS_FRMRELATORIO_CADASTRO_CMER>();
        ASSERT_TRUE(abrirTela(QString::fromLatin1(classe)));
        TelaRelatorio &t = sgi ? static_cast<TelaRelatorio &>(tela<SIS_FRMRELATORIO_CADASTRO_SGI>())
                               : tela<SIS_FRMRELATORIO_CADASTRO_CMER>();
        escolher(t.CMBSEL, t.perfil().processos.value(0).second);
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        ASSERT_NE(t.LBLPSE, u"2804"_s);
        t.CMBFILTRO->addItems({u"X"_s, u"Y"_s});
        t.CMBGRID->addItem(u"G"_s);
        t.CMBORDENAR->addItem(u"O"_s);
        auto estado = [&t] {
            QStringList l;
            for (QComboBox *b : {t.CMBFILTRO, t.CMBGRID, t.CMBRELATORIO, t.CMBORDENAR, t.CMBDATA})
                l << itens(b).join(u'|') + u'=' + b->currentText();
            return l;
        };
        const QStringList antes = estado();
        for (QRadioButton *visao : {t.OPTSINTETICO, t.OPTANALITICO}) {
            t.TABGERAL->setTab(0);
            QTest::mouseClick(visao, Qt::LeftButton);
            EXPECT_EQ(estado(), antes) << visao->objectName().toStdString();
            EXPECT_EQ(t.TABGERAL->Tab(), 0);
            EXPECT_EQ(t.TABGERAL->TabVisible(1), visao == t.OPTSINTETICO);
        }
        // The filter: an empty text changes nothing; two picks leave three
        // kinds, none chosen, the typed dates kept in the hidden boxes.
        escolher(t.CMBFILTRO, u"X"_s);
        escolher(t.CMBDATA, u"PERIODO"_s);
        t.MSKDATAINICIO->setMaskText(u"01/03/2020"_s);
        const QString inicio = t.MSKDATAINICIO->Text();
        t.CMBFILTRO->setCurrentIndex(-1);
        t.CMBFILTRO->setEditText(QString());
        t.CMBFILTRO_Click();
        EXPECT_EQ(t.CMBDATA->currentText(), u"PERIODO"_s);
        EXPECT_FALSE(t.MSKDATAINICIO->isHidden());
        escolher(t.CMBFILTRO, u"X"_s);
        escolher(t.CMBFILTRO, u"Y"_s);
        EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
        EXPECT_TRUE(t.CMBDATA->currentText().isEmpty());
        EXPECT_TRUE(t.MSKDATAINICIO->isHidden() && t.MSKDATAFIM->isHidden() && t.LBLINICIO->isHidden());
        EXPECT_EQ(t.MSKDATAINICIO->Text(), inicio);
        // An ordering picked brings the search button back.
        t.BTPESQUISAR->hide();
        escolher(t.CMBORDENAR, u"O"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());
    }
}

// The print of both screens: the printer of the computer, the keys worked
// out before the dialog, and the button withdrawn once the dialog is
// accepted, whatever number of copies it answers; nothing is printed, so no
// success is told. A cancel leaves the button.
TEST_P(RelatorioCmer, APrintAcceptedWithdrawsTheButtonWhateverTheCopies) {
    for (TelaRelatorio *t : ambasNoRelatorio()) {
        SCOPED_TRACE(t->perfil().classe.toStdString());
        for (int copias : {0, 1, 3}) {
            SCOPED_TRACE(copias);
            t->BtImp->show();
            dlg->impressora = u"HP"_s;
            dlg->copias = copias;
            dlg->limpar();
            QTest::mouseClick(t->BtImp, Qt::LeftButton);
            EXPECT_EQ(t->LBLPRINT, u"HP"_s);
            EXPECT_EQ(t->CHAVE_RELATORIO, u"GERAL"_s);
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u"|"_s).toStdString();
            EXPECT_FALSE(t->BtImp->isVisible());
            EXPECT_TRUE(impressora->itens.isEmpty());
        }
        t->BtImp->show();
        dlg->impressora.clear();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        EXPECT_TRUE(t->BtImp->isVisible());
        // The keys: the entity and the sector; the grouping key only in the
        // synthetic view, by the two boxes that count.
        t->LBLSETserv = u"5"_s;
        t->BtImp_Click();
        EXPECT_EQ(t->CHAVE_RELATORIO, u"+SETOR"_s);
        t->LBLCRS = u"1"_s;
        t->IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t->CHAVE_RELATORIO, u"+RAZAO+SETOR"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        for (QCheckBox *b : {t->CHKAGRP_UF, t->CHKAGRP_CIDADE, t->CHKAGRP_BAIRRO, t->CHKAGRP_REGIAO}) b->setChecked(true);
        t->CHKAGRP_RAZAO->setCheckState(Qt::PartiallyChecked);
        t->CHKAGRP_STATUS->setChecked(true);
        t->IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t->CHAVE_AGRUPAMENTO, u"+STATUS"_s);
        t->CHKAGRP_RAZAO->setChecked(true);
        t->IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t->CHAVE_AGRUPAMENTO, u"+RAZAO+STATUS"_s);
        QTest::mouseClick(t->OPTANALITICO, Qt::LeftButton);
        t->CHKAGRP_RAZAO->setChecked(false);
        t->IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t->CHAVE_AGRUPAMENTO, u"+RAZAO+STATUS"_s) << "the analytic view leaves the grouping key";
        t->LBLCRS.clear();
        t->LBLSETserv.clear();
    }
}

KORV_NOS_DOIS_MOTORES(RelatorioCmer);

}  // namespace
