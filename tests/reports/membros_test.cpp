// The copies of the pending-items report that check a search and load
// nothing, as one table over the members: each opened by its class name as
// the panel's entry opens it, with its caption, title, display name and
// form; the empty catalogue; process 2804 with report 48 always refused
// (no entity kind to choose); the synthetic view without a counted box
// refused; a valid search that hides "&Pesquisar" and loads nothing; the
// report and grouping keys; the modes of the commerce, purchasing and
// accounting copies, each laid out afresh, and a cancel that keeps the
// report choices; a failure recorded under the member's own code.
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_ger.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_sgi.h"
#include "ui/painel_pesquisa.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const char *classe;
    const char *abertura;  // the panel's entry that opens it ("" none yet)
    const PerfilRelatorio &(*perfil)();
    const char *legenda, *titulo, *nome;
    int cfs;
    // What the error report shows for a failed report list: code and name.
    const char *falhaLista;
    // The report key with a sector in LBLSETserv and no entity.
    const char *chaveSetor;
    // The entity grouping box warns and unticks itself on losing the focus
    // with an entity chosen.
    bool avisoRazao;
    // false: the operation choice leaves the screen in its start mode.
    bool operacoes;
    TelaRelatorio &(*tela)();
    void (*fechar)();
};

template <class T>
TelaRelatorio &instancia() {
    return tela<T>();
}

template <class T>
Membro membro(const char *classe, const char *abertura, const PerfilRelatorio &(*perfil)(), const char *legenda,
              const char *titulo, const char *nome, int cfs, const char *falhaLista, const char *chaveSetor,
              bool avisoRazao, bool operacoes = true) {
    return {classe, abertura, perfil, legenda, titulo, nome, cfs, falhaLista, chaveSetor, avisoRazao, operacoes,
            &instancia<T>, &fecharTela<T>};
}

const QVector<Membro> &membros() {
    static const QVector<Membro> m = {
        membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>(
            "SIS_FRMRELATORIO_CADASTRO_COMERCIO", "MNURELCADCOM", perfilRelatorioComercio, "RELATORIOS CADASTRO COMERCIO",
            "RELATORIOS CADASTRO COMERCIO", "RELATORIO CADCOM", 714, " CODIGO S714004 -CMBOPCAO_Click#", "GERAL", true),
        membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>(
            "SIS_FRMRELATORIO_CADASTRO_COMPRA", "MNURELCADCOMPRA", perfilRelatorioCompra, "RELATORIOS CADASTRO COMPRA",
            "RELATORIOS CADASTRO COMPRA", "RELATORIO CADCPRA", 715, " CODIGO S715004 -CMBOPCAO_Click#", "GERAL", true),
        membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>(
            "SIS_FRMRELATORIO_CADASTRO_CONTAB", "MNURELCADCONTAB", perfilRelatorioContab, "RELATORIOS CADASTRO CONTABIL",
            "RELATORIOS CADASTRO CONTABIL", "RELATORIO CADCONTAB", 717, " CODIGO S710004 -CMBOPCAO_Click#", "+SETOR", true),
        membro<SIS_FRMRELATORIO_CADASTRO_GER>(
            "SIS_FRMRELATORIO_CADASTRO_GER", "MNUCADGER", perfilRelatorioGer, "RELATORIOS CADASTRO RAZÃO",
            "RELATORIOS CADASTRO GERENCIAL", "RELATORIO CADGER", 721, " CODIGO S721004 -CARREGAR_COMBO_OPCAO#",
            "+SETOR", false),
        membro<SIS_FRMRELATORIO_CADASTRO_CEP>(
            "SIS_FRMRELATORIO_CADASTRO_CEP", "MNUCADRELCEP", perfilRelatorioCep, "RELATORIOS CADASTRO RAZÃO",
            "RELATORIOS CADASTRO CEP", "RELATORIO CADCEP", 716, "", "GERAL", true, false),
        membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>(
            "SIS_FRMRELATORIO_CADASTRO_FISCAL", "MNUCARRELFISCAL", perfilRelatorioFiscal, "RELATORIOS CADASTRO FISCAL",
            "RELATORIOS CADASTRO FISCAL", "RELATORIO CADFISCAL", 718, " CODIGO S-0718-00004 -CMBOPCAO_Click#", "GERAL",
            false),
        membro<SIS_FRMRELATORIO_CADASTRO_SGI>(
            "SIS_FRMRELATORIO_CADASTRO_SGI", "MNUCADRELSGI", perfilRelatorioSgi, "RELATORIOS CADASTRO RAZÃO",
            "RELATORIOS CADASTRO SGI", "RELATORIO CADSGI", 719, " CODIGO S719004 -CMBOPCAO_Click#", "+SETOR", false),
        membro<SIS_FRMRELATORIO_CADASTRO_CMER>(
            "SIS_FRMRELATORIO_CADASTRO_CMER", "", perfilRelatorioCmer, "RELATORIOS CADASTRO CMER",
            "RELATORIOS CADASTRO CMER", "RELATORIO CADCMER", 740, " CODIGO S719004 -CMBOPCAO_Click#", "+SETOR", false),
    };
    return m;
}

const char *const PENDENCIAS = "PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO";

class Membros : public RelatoriosTeste {
protected:
    void TearDown() override {
        for (const Membro &m : membros()) m.fechar();
        RelatoriosTeste::TearDown();
    }
    // Opened by its class name, as the panel's entry opens it.
    TelaRelatorio &abrir(const Membro &m) {
        m.fechar();
        dlg->limpar();
        EXPECT_TRUE(abrirTela(QString::fromLatin1(m.classe))) << m.classe;
        return m.tela();
    }
    // The pending-items process listed under the member's procedure, as an
    // installation that gives it this screen has it.
    void pendenciasNoProcedimento(const Membro &m) {
        sql("UPDATE korvande_doc_pse_processo SET PRC = ? WHERE PSE = 2804", {m.cfs});
    }
    QString pesquisar(TelaRelatorio &t) {
        dlg->limpar();
        t.BTPESQUISAR_Click();
        return dlg->textos().value(0);
    }
};

TEST_P(Membros, EachOpensWithItsIdentityAndItsOperations) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.classe);
        auto &t = abrir(m);
        const PerfilRelatorio &p = m.perfil();
        EXPECT_EQ(p.classe, QString::fromLatin1(m.classe));
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(m.legenda));
        EXPECT_EQ(TELA_ATUAL, QString::fromUtf8(m.nome));
        EXPECT_EQ(t.LBLFORMULARIO, QString::fromUtf8(m.nome));
        EXPECT_EQ(t.LBLCFS, QString::number(m.cfs));
        EXPECT_EQ(t.LBLSELECAO, p.procedimento);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        QStringList linhas;
        for (auto *l : t.FRADADOS->findChildren<QLabel *>()) linhas << l->text();
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(m.titulo)));
        EXPECT_TRUE(linhas.contains(u"6-POR USUARIO QUE CADASTROU"_s));
        EXPECT_TRUE(t.BtSair->isVisible() && t.BTAJUDA->isVisible());
        EXPECT_FALSE(t.BTCANCELAR->isVisible() || t.BTPESQUISAR->isVisible() || t.BtImp->isVisible() ||
                     t.BTEXCEL->isVisible());
        EXPECT_EQ(itens(t.CMBSEL), QStringList{p.processos.value(0).second});
        escolher(t.CMBSEL, p.processos.value(0).second);
        if (!m.operacoes) {
            EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
            EXPECT_FALSE(t.BTCANCELAR->isVisible() || t.CMBOPCAO->isVisible());
            continue;
        }
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(itens(t.CMBOPCAO).size(), p.relatorios.size());
        // Report 45 searches at once; the entity picker offers no kind.
        escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible() && t.BTCANCELAR->isVisible());
        EXPECT_EQ(t.CMBTIPORAZAO->count(), 0);
        EXPECT_EQ(itens(t.CMBFILTRO), QStringList()) << "the lists are process 2804's";
    }
}

TEST_P(Membros, AnEmptyCatalogueLeavesOnlyTheStartMode) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.classe);
        sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = ?", {m.cfs});
        auto &t = abrir(m);
        EXPECT_EQ(t.LBLSELECAO, u"NÃO OBTIDO-STR"_s);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    }
}

TEST_P(Membros, TheSearchChecksItsChoicesAndLoadsNothing) {
    for (const Membro &m : membros()) {
        if (!m.operacoes) continue;
        SCOPED_TRACE(m.classe);
        pendenciasNoProcedimento(m);
        auto &t = abrir(m);
        escolher(t.CMBSEL, QString::fromUtf8(PENDENCIAS));
        EXPECT_EQ(t.LBLPSE, u"2804"_s);

        // Report 48 needs an entity, and no entity kind is offered.
        escolher(t.CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        EXPECT_EQ(t.CMBTIPORAZAO->count(), 0);
        EXPECT_EQ(itens(t.CMBRELATORIO), (QStringList{u"PADRÃO"_s, u"SAIDA"_s}));
        // Its search button shows once an ordering is chosen.
        EXPECT_FALSE(t.BTPESQUISAR->isVisible());
        escolher(t.CMBORDENAR, u"TEMPO"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());
        const QString semEntidade = u"SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s;
        EXPECT_EQ(pesquisar(t), semEntidade);
        escolher(t.CMBRELATORIO, u"SAIDA"_s);
        EXPECT_EQ(pesquisar(t), semEntidade);
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());

        // The synthetic view counts only the entity and status boxes.
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        EXPECT_EQ(itens(t.CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
        EXPECT_EQ(itens(t.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        t.CHKAGRP_UF->setChecked(true);
        EXPECT_TRUE(pesquisar(t).startsWith(u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO"_s));

        // A valid search hides the search button and shows no result.
        t.CHKAGRP_STATUS->setChecked(true);
        EXPECT_EQ(pesquisar(t), QString());
        EXPECT_TRUE(FLAG_CONSISTE.isEmpty());
        EXPECT_FALSE(t.BTPESQUISAR->isVisible());
        EXPECT_FALSE(t.TABGERAL->TabVisible(2) || t.BtImp->isVisible() || t.BTEXCEL->isVisible());
        EXPECT_EQ(t.ITENS_SELECIONADOS, 0);
        EXPECT_FALSE(t.GRIDDADOS->isVisible());
        EXPECT_EQ(contar("zxtemp_relderec"), 0);

        // The keys: the grouping boxes ticked, the sector where the member reads it.
        t.CHKAGRP_RAZAO->setCheckState(Qt::PartiallyChecked);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+STATUS"_s) << "a greyed box adds nothing";
        EXPECT_EQ(t.CHAVE_RELATORIO, u"GERAL"_s);
        t.CHKAGRP_RAZAO->setChecked(false);
        t.LBLSETserv = u"5"_s;
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_RELATORIO, QString::fromLatin1(m.chaveSetor));
        t.CHKAGRP_RAZAO->setChecked(true);
        QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+STATUS"_s) << "the analytic view keeps the last grouping key";

        // The entity grouping box losing the focus with an entity chosen.
        t.LBLCRS = u"1"_s;
        t.CHKAGRP_RAZAO->setChecked(true);
        dlg->limpar();
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(t.CHKAGRP_RAZAO, &saida);
        EXPECT_EQ(dlg->textos().size(), m.avisoRazao ? 1 : 0) << dlg->textos().join(u"|"_s).toStdString();
        EXPECT_EQ(t.CHKAGRP_RAZAO->isChecked(), !m.avisoRazao);
    }
}

// The commerce, purchasing, accounting, fiscal and management copies: each
// mode lays the screen out afresh (the start page until a report is chosen, then the tab strip
// with its search and grouping tabs); another operation goes back to the
// report list and keeps the report code until a report is chosen again; a
// cancel clears the entity choice and reads the catalogue again, and keeps
// the report list, both codes and the period and order choices.
TEST_P(Membros, EachModeLaysTheScreenOutAfreshAndACancelKeepsTheReportChoices) {
    for (const Membro &m : membros()) {
        if (m.cfs != 714 && m.cfs != 715 && m.cfs != 717 && m.cfs != 718 && m.cfs != 721) continue;
        SCOPED_TRACE(m.classe);
        pendenciasNoProcedimento(m);
        auto &t = abrir(m);
        const QString inicio = u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s,
                      informar = u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s,
                      relatorio = u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s;
        auto inicial = [&t](const QString &ajuda, bool comRelatorios) {
            EXPECT_EQ(t.LBLAJUDA->text(), ajuda);
            EXPECT_TRUE(t.FRADADOS->isVisible());
            EXPECT_FALSE(t.TABGERAL->isVisible());
            EXPECT_EQ(t.CMBOPCAO->isVisible(), comRelatorios);
            EXPECT_EQ(t.BTCANCELAR->isVisible(), comRelatorios);
        };
        inicial(inicio, false);
        escolher(t.CMBSEL, QString::fromUtf8(PENDENCIAS));
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        inicial(informar, true);

        escolher(t.CMBOPCAO, u"46-PENDENCIAS FISCAIS"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(t.LBLAJUDA->text(), relatorio);
        EXPECT_FALSE(t.FRADADOS->isVisible());
        EXPECT_TRUE(t.TABGERAL->isVisible());
        EXPECT_TRUE(t.TABGERAL->TabVisible(0) && t.TABGERAL->TabVisible(1));
        EXPECT_FALSE(t.TABGERAL->TabVisible(2));
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_FALSE(t.BTPESQUISAR->isVisible()) << "only reports 45 and 37 search at once";
        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        EXPECT_FALSE(t.FRAAGRUPAMENTO->isHidden());

        // Another operation: the report list again, the code kept.
        escolher(t.CMBSEL, QString::fromUtf8(PENDENCIAS));
        EXPECT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
        EXPECT_EQ(t.LBLcREL, u"46"_s);
        inicial(informar, true);
        EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());

        // A new report starts analytic, its grouping frame hidden.
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        EXPECT_EQ(t.LBLcREL, u"47"_s);
        EXPECT_TRUE(t.OPTANALITICO->isChecked());
        EXPECT_TRUE(t.FRAAGRUPAMENTO->isHidden());
        escolher(t.CMBDATA, u"PERIODO"_s);
        t.LBLCRS = u"1"_s;
        t.LBLCMZ = u"1"_s;
        t.LBLTIPOCST_RS = u"MATRIZ + FILIAL"_s;

        QTest::mouseClick(t.BTCANCELAR, Qt::LeftButton);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
        inicial(inicio, false);
        EXPECT_TRUE(t.LBLCRS.isEmpty() && t.LBLCMZ.isEmpty() && t.LBLTIPOCST_RS.isEmpty());
        EXPECT_EQ(t.LBLSELECAO, m.perfil().procedimento);
        EXPECT_TRUE(itens(t.CMBSEL).contains(QString::fromUtf8(PENDENCIAS)));
        EXPECT_EQ(t.CMBOPCAO->count(), 4) << "the report list stays";
        EXPECT_EQ(t.LBLPSE, u"2804"_s);
        EXPECT_EQ(t.LBLcREL, u"47"_s);
        EXPECT_EQ(t.CMBDATA->currentText(), u"PERIODO"_s);
        EXPECT_EQ(t.CMBORDENAR->currentText(), u"TEMPO"_s);
    }
}

// The combo beside the sector caption: the management screen's status
// choice, the region box everywhere else. A status chosen drops the status
// grouping box and asks for a new search.
TEST_P(Membros, TheComboBesideTheSectorCaptionIsTheMembersOwn) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.classe);
        const bool status = QByteArray(m.classe) == "SIS_FRMRELATORIO_CADASTRO_GER";
        auto &t = abrir(m);
        EXPECT_EQ(t.LBLMSETSERV->text(), status ? u"STATUS"_s : u"REGIAO PAIS"_s);
        EXPECT_EQ(t.findChild<QComboBox *>(u"CMBSTATUS"_s) != nullptr, status);
        EXPECT_EQ(t.findChild<QComboBox *>(u"CMBREGIAO"_s) != nullptr, !status);
        if (!status) continue;
        pendenciasNoProcedimento(m);
        t.BTCANCELAR_Click();
        escolher(t.CMBSEL, QString::fromUtf8(PENDENCIAS));
        escolher(t.CMBOPCAO, u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s);
        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        t.CHKAGRP_STATUS->setChecked(true);
        EXPECT_EQ(pesquisar(t), QString());
        EXPECT_FALSE(t.BTPESQUISAR->isVisible());
        t.CMBSTATUS->addItem(u"EM REPARO"_s);
        escolher(t.CMBSTATUS, u"EM REPARO"_s);
        EXPECT_FALSE(t.CHKAGRP_STATUS->isChecked());
        EXPECT_TRUE(t.CHKAGRP_STATUS->isHidden());
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());
        EXPECT_FALSE(t.TABGERAL->TabVisible(2));
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, QString());
        EXPECT_EQ(m.perfil().local(u"CMBSTATUS_Click"_s), u"S721178"_s);
    }
}

// The ruled line Line1: under the button row of the window, in every mode;
// the accounting copy's stands in its information frame, and goes with it
// when the report mode hides the frame.
TEST_P(Membros, TheRuledLineStandsWhereTheMemberDrawsIt) {
    const QHash<QByteArray, bool> noQuadroDeDados = {
        {"SIS_FRMRELATORIO_CADASTRO_COMERCIO", false}, {"SIS_FRMRELATORIO_CADASTRO_COMPRA", false},
        {"SIS_FRMRELATORIO_CADASTRO_CONTAB", true},    {"SIS_FRMRELATORIO_CADASTRO_GER", false},
        {"SIS_FRMRELATORIO_CADASTRO_CEP", false},      {"SIS_FRMRELATORIO_CADASTRO_FISCAL", false},
        {"SIS_FRMRELATORIO_CADASTRO_SGI", false},      {"SIS_FRMRELATORIO_CADASTRO_CMER", false},
    };
    ASSERT_EQ(noQuadroDeDados.size(), membros().size());
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.classe);
        ASSERT_TRUE(noQuadroDeDados.contains(m.classe));
        const bool dados = noQuadroDeDados.value(m.classe);
        auto &t = abrir(m);
        auto *linha = t.findChild<QFrame *>(u"Line1"_s);
        ASSERT_NE(linha, nullptr);
        EXPECT_EQ(linha->frameShape(), QFrame::HLine);
        EXPECT_EQ(linha->parentWidget(), dados ? static_cast<QWidget *>(t.FRADADOS) : static_cast<QWidget *>(&t));
        EXPECT_TRUE(linha->isVisible());
        if (dados) {
            // Between the frame's title and its first numbered line.
            const QList<QLabel *> rotulos = t.FRADADOS->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            ASSERT_GE(rotulos.size(), 2);
            EXPECT_GE(linha->y(), rotulos[0]->geometry().bottom());
            EXPECT_LE(linha->geometry().bottom(), rotulos[1]->y());
        }
        if (!m.operacoes) continue;
        escolher(t.CMBSEL, m.perfil().processos.value(0).second);
        escolher(t.CMBOPCAO, u"45-PENDENCIAS COM O SERVIÇO"_s);
        ASSERT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(linha->isVisible(), !dados);
    }
}

// The help button shows in every mode of these copies and does nothing at
// all: no screen opens and no context global is written.
TEST_P(Membros, TheHelpButtonDoesNothing) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.classe);
        auto &t = abrir(m);
        TELA_ORIGEM.clear();
        dlg->limpar();
        t.BTAJUDA->click();
        EXPECT_EQ(TELA_ORIGEM, QString());
        EXPECT_EQ(TELA_ATUAL, QString::fromUtf8(m.nome));
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    }
}

// The report list failing ends in the error report under the member's code.
TEST_P(Membros, AFailureIsRecordedUnderTheMembersOwnCode) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    sql("DROP TABLE korvande_doc_relatorio_pse");
    for (const Membro &m : membros()) {
        if (!m.operacoes) continue;
        SCOPED_TRACE(m.classe);
        auto &t = abrir(m);
        const QString operacao = m.perfil().processos.value(0).second;
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(operacao));
        dlg->limpar();
        EXPECT_THROW(t.CMBSEL_Click(), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QString::fromLatin1(m.falhaLista))) << dlg->textos()[0].toStdString();
    }
}

// The start date of a range takes only the digits and Backspace from the
// keyboard; every other character typed, a control key as Ctrl+V, Ctrl+X or
// Ctrl+A among them, is discarded, and Enter moves on to the end date.
TEST_P(Membros, TheStartDateTakesOnlyDigitsAndBackspaceFromTheKeyboard) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.classe);
        TelaRelatorio &t = abrir(m);
        t.MSKDATAINICIO->setMask(u"##/##/####"_s);
        t.MSKDATAINICIO->setMaskText(u"__/__/____"_s);
        t.MSKDATAINICIO->setCursorPosition(0);
        QTest::keyClicks(t.MSKDATAINICIO, u"1a,.2 3"_s);
        EXPECT_EQ(t.MSKDATAINICIO->Text(), u"12/3_/____"_s);
        // A control key as the keyboard gives it: its control character.
        QApplication::clipboard()->setText(u"25122020"_s);
        for (const Qt::Key k : {Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_Z}) {
            const QString caractere(QChar(char16_t(k - Qt::Key_A + 1)));
            QKeyEvent aperta(QEvent::KeyPress, k, Qt::ControlModifier, caractere);
            QApplication::sendEvent(t.MSKDATAINICIO, &aperta);
            QKeyEvent solta(QEvent::KeyRelease, k, Qt::ControlModifier, caractere);
            QApplication::sendEvent(t.MSKDATAINICIO, &solta);
            EXPECT_EQ(t.MSKDATAINICIO->Text(), u"12/3_/____"_s) << QKeySequence(k).toString().toStdString();
        }
        QTest::keyClick(t.MSKDATAINICIO, Qt::Key_Backspace);
        EXPECT_EQ(t.MSKDATAINICIO->Text(), u"12/__/____"_s);
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(Membros);

}  // namespace
