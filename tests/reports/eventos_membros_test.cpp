// What the copies of the pending-items report do with the events of their
// controls, as tables over the members: the entity picker that acts only
// where the member has its routines, the view options that leave the search
// button where the member's search says so, and the focus order of the
// integrated-management and commercial-area screens.
#include "core/contador_geral.h"
#include "core/globais.h"
#include "platform/tabstrip.h"
#include "registers/common/filial_seletor.h"
#include "relatorios_fixture.h"
#include "reports/relatorio_adm.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_fin.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"
#include "reports/relatorio_servico.h"
#include "reports/relatorio_sgi.h"
#include "ui/painel_pesquisa.h"
#include "platform/maskedit.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const char *classe;
    TelaRelatorio &(*tela)();
    void (*fechar)();
};

template <class T>
Membro membro(const char *classe) {
    return {classe, []() -> TelaRelatorio & { return tela<T>(); }, &fecharTela<T>};
}

class EventosMembros : public RelatoriosTeste {
protected:
    void TearDown() override {
        for (const Membro &m : {membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>(""), membro<SIS_FRMRELATORIO_CADASTRO_SGI>(""),
                                membro<SIS_FRMRELATORIO_CADASTRO_CMER>(""), membro<SIS_FRMRELATORIO_CADASTRO_GER>(""),
                                membro<SIS_FRMRELATORIO_CADASTRO_FIN>(""),
                                membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>(""), membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>(""),
                                membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>(""), membro<SIS_FRMRELATORIO_CADASTRO_ADM>(""),
                                membro<SIS_FRMRELATORIO_CADASTRO_SERVICO>("")})
            m.fechar();
        RelatoriosTeste::TearDown();
    }
    // Opened by its class name, as its opener does, and brought to a
    // report of its catalogue that does not search at once.
    TelaRelatorio &abrirNoRelatorio(const Membro &m, const QString &relatorio = u"47-PENDENCIAS ATE A EXPEDIÇÃO"_s) {
        m.fechar();
        dlg->limpar();
        EXPECT_TRUE(abrirTela(QString::fromLatin1(m.classe))) << m.classe;
        TelaRelatorio &t = m.tela();
        escolher(t.CMBSEL, t.perfil().processos.value(0).second);
        escolher(t.CMBOPCAO, relatorio);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_FALSE(t.BTPESQUISAR->isVisible());
        return t;
    }
};

// The fiscal, integrated-management and commercial-area screens carry the
// picker's frame but none of its routines: a click on "TIPO RS :" or a
// choice in the name list changes nothing, and the kind box takes typed
// text, where the management, commerce, purchasing and accounting screens
// clear the choice (key, scope and shown name; the type and head office
// stay), offer the search again and pick the kind from the list only.
TEST_P(EventosMembros, TheEntityPickerActsOnlyWhereTheMemberHasItsRoutines) {
    const struct {
        Membro m;
        bool age;
    } casos[] = {
        {membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>("SIS_FRMRELATORIO_CADASTRO_FISCAL"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_SGI>("SIS_FRMRELATORIO_CADASTRO_SGI"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_CMER>("SIS_FRMRELATORIO_CADASTRO_CMER"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER"), true},
        {membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO"), true},
        {membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA"), true},
        {membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB"), true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m.classe);
        TelaRelatorio &t = abrirNoRelatorio(c.m);
        ASSERT_TRUE(t.LBLTIPORS->isVisible());
        // A choice left in the labels: the click drops the key, the scope
        // and the shown name, and keeps the entity's type and head office.
        t.LBLCRS = u"1"_s;
        t.LBLTIPOCST_RS = u"MATRIZ + FILIAL"_s;
        t.LBLIDtRS = u"1"_s;
        t.LBLCMZ = u"1"_s;
        t.LBLRAZAOSOCIAL->setText(u"ALFA LTDA"_s);
        QTest::mouseClick(t.LBLTIPORS, Qt::LeftButton);
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), c.age);
        EXPECT_EQ(t.LBLCRS.isEmpty() && t.LBLTIPOCST_RS.isEmpty() && t.LBLRAZAOSOCIAL->text().isEmpty(), c.age);
        EXPECT_EQ(t.LBLIDtRS, u"1"_s);
        EXPECT_EQ(t.LBLCMZ, u"1"_s);
        if (c.age) EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible() && t.CHKAGRP_RAZAO->isVisibleTo(t.FRAAGRUPAMENTO));

        t.CHKAGRP_RAZAO->setChecked(true);
        t.CMBRAZAOSOCIAL->addItem(QString());
        escolher(t.CMBRAZAOSOCIAL, QString());
        EXPECT_EQ(t.CHKAGRP_RAZAO->isChecked(), !c.age);
        EXPECT_TRUE(dlg->textos().isEmpty());

        // The kind box refuses typed keys where its routines pick the kind
        // from the list; elsewhere it has no key handler and takes them.
        QTest::keyClicks(t.CMBTIPORAZAO->lineEdit(), u"pf"_s);
        EXPECT_EQ(t.CMBTIPORAZAO->currentText(), c.age ? QString() : u"PF"_s);
    }
}

// The management, commerce, purchasing, administration and accounting
// screens' picker, once its kind list holds a kind: a head office opens the
// branch selector with the screen as its caller, and the selector, which
// does not know this caller, hands nothing back; the picked client stays as
// the lookup found it, its name's length in the shared counter.
TEST_P(EventosMembros, TheManagementScreensHeadOfficeOpensTheSelectorWhichHandsNothingBack) {
    const struct {
        Membro m;
        const char *nome;
        const char *relatorio = "47-PENDENCIAS ATE A EXPEDIÇÃO";
    } casos[] = {{membro<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER"), "RELATORIO CADGER"},
                 {membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO"), "RELATORIO CADCOM"},
                 {membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA"), "RELATORIO CADCPRA"},
                 {membro<SIS_FRMRELATORIO_CADASTRO_ADM>("SIS_FRMRELATORIO_CADASTRO_ADM"), "RELATORIO CADADM",
                  "371-CADASTRO ADMINISTRATIVO"},
                 {membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB"), "RELATORIO CADCONTAB"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m.classe);
        TelaRelatorio &t = abrirNoRelatorio(c.m, QString::fromUtf8(c.relatorio));
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        escolher(t.CMBTIPORAZAO, u"CLIENTE"_s);
        ASSERT_TRUE(itens(t.CMBRAZAOSOCIAL).contains(u"BETA SA"_s));

        int aberturas = 0;
        confirmarMatrizEFiliais(*dlg, aberturas);
        escolher(t.CMBRAZAOSOCIAL, u"BETA SA"_s);
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(TELA_CHAMADORA, QString::fromLatin1(c.nome));
        EXPECT_EQ(MODO_TELA_SALVO, u"RELATORIO"_s);
        EXPECT_EQ(t.LBLPROCESSO, u"RELATORIO"_s);
        EXPECT_EQ(t.LBLCRS, u"2"_s);
        EXPECT_EQ(t.LBLIDcRS, u"3"_s);
        EXPECT_TRUE(t.LBLTIPOCST_RS.isEmpty()) << "the selector writes nothing into this screen";
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), u"BETA SA"_s);
        EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isVisible());
        EXPECT_TRUE(t.BTCANCELAR->isVisible());
        EXPECT_TRUE(t.BTPESQUISAR->isVisible());
        EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), 14);
        EXPECT_EQ(CONTADOR_GERAL, 7) << "the shown name's length";
        c.m.fechar();
    }
}

// A view chosen by the user: the screens that only check their choices
// (the management, commerce, purchasing and accounting screens among them)
// and the service listing, whose views list the same products, leave the
// search button as it was; the pending-items screen asks for a new search,
// as the other view's result is not the one on view.
TEST_P(EventosMembros, AViewChoiceLeavesTheSearchButtonWhereTheMembersSearchSaysSo) {
    const struct {
        Membro m;
        bool pedePesquisa;
        const char *relatorio = "47-PENDENCIAS ATE A EXPEDIÇÃO";
    } casos[] = {
        {membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>("SIS_FRMRELATORIO_CADASTRO_FISCAL"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_SGI>("SIS_FRMRELATORIO_CADASTRO_SGI"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_CMER>("SIS_FRMRELATORIO_CADASTRO_CMER"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB"), false},
        {membro<SIS_FRMRELATORIO_CADASTRO_FIN>("SIS_FRMRELATORIO_CADASTRO_FIN"), true},
        {membro<SIS_FRMRELATORIO_CADASTRO_SERVICO>("SIS_FRMRELATORIO_CADASTRO_SERVICO"), false, "370-CADASTRO SERVIÇO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m.classe);
        TelaRelatorio &t = abrirNoRelatorio(c.m, QString::fromUtf8(c.relatorio));
        QTest::mouseClick(t.OPTSINTETICO, Qt::LeftButton);
        ASSERT_TRUE(t.OPTSINTETICO->isChecked());
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), c.pedePesquisa);
        t.BTPESQUISAR->hide();
        QTest::mouseClick(t.OPTANALITICO, Qt::LeftButton);
        ASSERT_TRUE(t.OPTANALITICO->isChecked());
        EXPECT_EQ(t.BTPESQUISAR->isVisible(), c.pedePesquisa);
        EXPECT_FALSE(t.TABGERAL->TabVisible(t.perfil().paginaResultado));
    }
}

// The integrated-management and commercial-area screens open with the focus
// on "&Sair", and Tab walks their controls in their own order, the
// commercial-area screen's two buttons just before the period frame.
TEST_P(EventosMembros, TheIntegratedManagementScreensOpenOnTheExitAndTabInTheirOwnOrder) {
    const QStringList antes = {
        "BTSAIR",         "BtImp",          "BTAJUDA",           "BTCANCELAR",    "BTPESQUISAR",    "CMBOPCAO",
        "CMBSEL",         "TABGERAL",       "GRIDDADOS",         "CMBREGIAO",     "CMBTIPORAZAO",   "CMBRAZAOSOCIAL",
        "BTEXCEL",        "BTLIMPARPESQUISA", "CMBESTADO_CST",   "CMBCIDADE_CST", "CMBLOGRADOURO_CST", "CMBBAIRRO_CST",
        "CHKAGRP_REGIAO", "CHKAGRP_BAIRRO", "CHKAGRP_STATUS",    "CHKAGRP_CIDADE", "CHKAGRP_RAZAO", "CHKAGRP_UF",
        "CMBUSUARIO"};
    const QStringList depois = {"CMBANO",  "CMBFILTRO",    "CMBDATA",      "CMBPB",        "MSKDATAFIM",
                                "MSKDATAINICIO", "MSKDATA", "CMBGRID",   "CMBRELATORIO", "CMBORDENAR",
                                "OPTANALITICO",  "OPTSINTETICO"};
    const struct {
        Membro m;
        QStringList extras;
    } casos[] = {
        {membro<SIS_FRMRELATORIO_CADASTRO_SGI>("SIS_FRMRELATORIO_CADASTRO_SGI"), {}},
        {membro<SIS_FRMRELATORIO_CADASTRO_CMER>("SIS_FRMRELATORIO_CADASTRO_CMER"), {"BTESTATISTICA", "BTCSTA_CMER"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m.classe);
        c.m.fechar();
        ASSERT_TRUE(abrirTela(QString::fromLatin1(c.m.classe)));
        TelaRelatorio &t = c.m.tela();
        EXPECT_EQ(t.focusWidget(), t.BtSair);
        QList<QWidget *> cadeia;
        for (QWidget *w = t.nextInFocusChain(); w && w != &t; w = w->nextInFocusChain()) cadeia << w;
        int anterior = -1;
        for (const QString &nome : antes + c.extras + depois) {
            auto *w = t.findChild<QWidget *>(nome);
            ASSERT_TRUE(w) << nome.toStdString();
            while (w->focusProxy()) w = w->focusProxy();
            const int pos = int(cadeia.indexOf(w));
            EXPECT_GT(pos, anterior) << nome.toStdString();
            anterior = pos;
        }
    }
}

// A part of the year chosen without its year: the fiscal screen's check
// puts the focus in the year, the pending-items screen's in the part.
TEST_P(EventosMembros, AnEmptyYearPutsTheFocusWhereTheMembersCheckSays) {
    const struct {
        Membro m;
        bool noAno;
    } casos[] = {
        {membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>("SIS_FRMRELATORIO_CADASTRO_FISCAL"), true},
        {membro<SIS_FRMRELATORIO_CADASTRO_FIN>("SIS_FRMRELATORIO_CADASTRO_FIN"), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m.classe);
        TelaRelatorio &t = abrirNoRelatorio(c.m);
        // A kind the filter does not offer, as the kind box may hold it.
        if (t.CMBFILTRO->currentText().isEmpty()) t.CMBFILTRO->setEditText(u"EMISSÃO"_s);
        t.CMBDATA->addItem(u"BIMESTRE"_s);
        escolher(t.CMBDATA, u"BIMESTRE"_s);
        escolher(t.CMBPB, u"2"_s);
        t.MSKDATA->setFocus();
        dlg->limpar();
        t.CONSISTE_TEMPO();
        EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O ANO"_s});
        EXPECT_EQ(FLAG_CONSISTE, u"VER"_s);
        QWidget *esperado = c.noAno ? t.CMBANO : t.CMBPB;
        EXPECT_TRUE(t.focusWidget() == esperado || esperado->isAncestorOf(t.focusWidget()));
    }
}

// The first day of a period takes the digits "0" to "9" and Backspace on
// every member; a digit of another script, like a letter, is discarded.
TEST_P(EventosMembros, TheFirstDayOfAPeriodTakesOnlyTheDigitsZeroToNine) {
    for (const Membro &m : {membro<SIS_FRMRELATORIO_CADASTRO_FISCAL>("SIS_FRMRELATORIO_CADASTRO_FISCAL"),
                            membro<SIS_FRMRELATORIO_CADASTRO_SGI>("SIS_FRMRELATORIO_CADASTRO_SGI"),
                            membro<SIS_FRMRELATORIO_CADASTRO_CMER>("SIS_FRMRELATORIO_CADASTRO_CMER"),
                            membro<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER"),
                            membro<SIS_FRMRELATORIO_CADASTRO_FIN>("SIS_FRMRELATORIO_CADASTRO_FIN"),
                            membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO"),
                            membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA"),
                            membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB"),
                            membro<SIS_FRMRELATORIO_CADASTRO_ADM>("SIS_FRMRELATORIO_CADASTRO_ADM"),
                            membro<SIS_FRMRELATORIO_CADASTRO_SERVICO>("SIS_FRMRELATORIO_CADASTRO_SERVICO")}) {
        SCOPED_TRACE(m.classe);
        m.fechar();
        ASSERT_TRUE(abrirTela(QString::fromLatin1(m.classe)));
        TelaRelatorio &t = m.tela();
        t.MSKDATAINICIO->setMask(u"##/##/####"_s);
        t.MSKDATAINICIO->setMaskText(u"__/__/____"_s);
        t.MSKDATAINICIO->setCursorPosition(0);
        for (const QString &tecla : {QString(QChar(0x0663)), QString(QChar(0xFF15)), u"1"_s, u"a"_s, u"2"_s}) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, tecla);
            QApplication::sendEvent(t.MSKDATAINICIO, &k);
        }
        EXPECT_EQ(t.MSKDATAINICIO->Text(), u"12/__/____"_s);
        m.fechar();
    }
}

// The picker's look-up of the chosen name reads the entity's six columns
// and asks the database for no order: the first row returned is the
// entity, for a name picked from the list and for one typed over it.
TEST_P(EventosMembros, ThePickersLookUpAsksForNoOrder) {
    const Membro membros[] = {membro<SIS_FRMRELATORIO_CADASTRO_GER>("SIS_FRMRELATORIO_CADASTRO_GER"),
                              membro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>("SIS_FRMRELATORIO_CADASTRO_COMERCIO"),
                              membro<SIS_FRMRELATORIO_CADASTRO_COMPRA>("SIS_FRMRELATORIO_CADASTRO_COMPRA"),
                              membro<SIS_FRMRELATORIO_CADASTRO_CONTAB>("SIS_FRMRELATORIO_CADASTRO_CONTAB")};
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.classe);
        TelaRelatorio &t = abrirNoRelatorio(m);
        t.CMBTIPORAZAO->addItem(u"CLIENTE"_s);
        escolher(t.CMBTIPORAZAO, u"CLIENTE"_s);
        for (const bool digitado : {false, true}) {
            SCOPED_TRACE(digitado ? "typed" : "picked");
            TEXTO_SQL.clear();
            if (digitado) {
                t.CMBRAZAOSOCIAL->setCurrentIndex(-1);
                t.CMBRAZAOSOCIAL->setEditText(u"ALFA LTDA"_s);
                t.CMBRAZAOSOCIAL_Click();
            } else {
                escolher(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
            }
            EXPECT_EQ(t.LBLCRS, u"1"_s);
            ASSERT_TRUE(TEXTO_SQL.startsWith(u"SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS, FANTASIA FROM "_s))
                << TEXTO_SQL.toStdString();
            EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
            t.LBLRAZAOSOCIAL_Click();
        }
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(EventosMembros);

}  // namespace
