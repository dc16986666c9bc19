// The fiscal settings screens: every compact member opened, showing the
// stored row, edited, saved (its own columns only) and read back; the first
// save of a missing row; the document-kind check; the loader; the full
// screen per tax regime with its checks; the openers and the chain.
#include "fiscal_fixture.h"
#include "core/globais.h"
#include "platform/tabstrip.h"
#include "session/painel_formulario.h"
#include "settings/cadeia_instalacao.h"
#include "settings/fiscal_telas.h"
#include "settings/parametros_sistema.h"
#include "settings/supervisor_painel.h"
#include "support/ordem_tab.h"
#include "ui/kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <tuple>

using namespace korv;
using namespace korv::modulos;
using korv::teste::FiscalTeste;

namespace {

class Fiscal : public FiscalTeste {};

// ---- Every compact member ------------------------------------------------------------------

TEST_P(Fiscal, CadaMembroCompactoMostraGravaSuasColunasEPreservaAsOutras) {
    struct Caso {
        const char *classe, *formulario, *titulo, *painel;
        int cfs;
        // A choice in the document kind, or in the profile and the activity
        // kind, runs its routine (the member's own list of the choices that
        // run nothing is tested below); the shop floor's copy shows the
        // stored codes.
        bool documento = true, perfil = true, mostra = false;
        // The reload after APLICAR copies the services income-tax rate too.
        bool carregaIRS = true;
    };
    const Caso casos[] = {
        {"SIS_FRMCONF_SPED", "CONFIG_SPED", "SPED", "PAINEL DE CONTROLE-SPED", 126},
        {"SIS_FRMCONF_CSMIDOR_FRTCX", "CONFIG_CSMIDOR_FRTCX", "SPED", "PAINEL DE CONTROLE-CSMIDOR-FRT CXA", 306},
        {"SIS_FRMCONF_SGI", "CONFIG_SGI", "SPED", "PAINEL DE CONTROLE-SGI", 307},
        {"SIS_FRMCONF_CSMIDOR_RET", "CONFIG_CSMIDOR_RET", "SPED", "PAINEL DE CONTROLE-CSMIDOR-RETAGUARDA", 547, true,
         false},
        {"SIS_FRMCONF_GWEBSEFAZ", "CONFIG_WEBSEFAZ", "WEB SEFAZ", "PAINEL DE CONTROLE-GWEB SEFAZ", 308, false, true},
        {"SIS_FRMCONF_CONTAB", "CONFIG_CONTAB", "SPED", "PAINEL DE CONTROLE-CONTAB", 311},
        {"SIS_FRMCONF_FERRAMENTARIA", "CONFIG_FERRAMENTARIA", "FERRAMENTARIA", "PAINEL DE CONTROLE-FERRAMENTARIA",
         262},
        {"SIS_FRMCONF_CHAOFABR", "CONFIG_CHAOFABR", "SPED", "PAINEL DE CONTROLE-CHAO DE FABRICA", 309, true, true,
         true, false},
    };
    int n = 0;
    perfisFiscais(&n);
    ASSERT_EQ(n, int(std::size(casos)));
    linhaGuardada();
    int rodada = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        // Each member starts from the same stored row.
        sql("UPDATE CONFDRU_FISCAL SET ATPROP = 2, NATPJ = 1, MDF = 55");
        ModuloConfiguracao &t = abrir(c.classe);
        EXPECT_EQ(TELA_ATUAL, QLatin1String(c.formulario));
        EXPECT_EQ(t.LBLFORMULARIO, QLatin1String(c.formulario));
        EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
        EXPECT_EQ(t.LBLCFS, QString::number(c.cfs));
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(t.FRADADOS->isVisible());
        // The member's title stands above the description lines in large bold type.
        QLabel *titulo = nullptr;
        QLabel *linha = nullptr;
        for (QLabel *l : t.FRADADOS->findChildren<QLabel *>()) {
            if (l->text() == QString::fromUtf8(c.painel)) titulo = l;
            if (l->text() == u"3-PERMITE CONFIGURAR DADOS DO SPED"_s) linha = l;
        }
        ASSERT_TRUE(titulo && linha);
        EXPECT_TRUE(titulo->font().bold());
        EXPECT_FALSE(linha->font().bold());
        EXPECT_GT(QFontInfo(titulo->font()).pixelSize(), QFontInfo(linha->font()).pixelSize());
        EXPECT_FALSE(t.TABGERAL->isVisible());
        EXPECT_TRUE(t.BTSAIR->isVisible());
        for (QPushButton *b : {t.BTCancel, t.BTAPLICAR, t.BTABORTAR, t.BTALTERAR, t.BTAVANCAR})
            EXPECT_FALSE(b->isVisible());
        // The member's own options; the consult option offers no ALTERAR.
        EXPECT_EQ(t.CMBSEL->count(), 2);
        escolher(t, opcao(c.cfs, "CONSULTAR"));
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        EXPECT_TRUE(t.BTCancel->isVisible());
        EXPECT_FALSE(t.c<QComboBox>("CMBATPROP")->isEnabled());
        // The stored codes: shown with their names on the shop floor's copy,
        // nowhere on the others, which list no legal nature or activity.
        EXPECT_EQ(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->currentText(),
                  c.mostra ? u"Nota Fiscal Eletrônica-Nfe"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), c.mostra ? u"55"_s : QString());
        EXPECT_EQ(t.c<QComboBox>("CMBATPROP")->currentText(), c.mostra ? u"PRESTADOR DE SERVIÇOS"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), c.mostra ? u"2"_s : QString());
        EXPECT_EQ(t.c<QComboBox>("CMBNATPJ")->currentText(),
                  c.mostra ? u"SOCIEDADE EMPRESARIA EM GERAL"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLNATPJ")->text(), c.mostra ? u"1"_s : QString());
        EXPECT_EQ(t.c<QComboBox>("CMBATPROP")->count() > 0, c.mostra);
        EXPECT_EQ(t.c<QComboBox>("CMBNATPJ")->count() > 0, c.mostra);
        EXPECT_EQ(t.c<QComboBox>("CMBPERFIL")->count(), 3);
        EXPECT_EQ(t.c<QComboBox>("CMBTIPODEATIVIDADE")->count(), 2);
        // Nothing writes the registration label.
        EXPECT_EQ(t.LBLREGISTRO->text(), "");

        // The member's own edit option offers ALTERAR.
        const QMap<int, const char *> proprio = {{126, "18612"}, {306, "18614"}, {307, "18616"}, {547, "18618"},
                                                 {308, "18620"}, {311, "18622"}, {262, "18624"}, {309, "18626"}};
        escolher(t, opcao(c.cfs, "ALTERAR"));
        EXPECT_EQ(t.LBLPSE, QLatin1String(proprio.value(c.cfs)));
        EXPECT_TRUE(t.BTALTERAR->isVisible());
        t.BTALTERAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_TRUE(t.c<QComboBox>("CMBATPROP")->isEnabled());
        if (c.mostra) picar(t, "CMBATPROP", u"ATIVIDADE IMOBILIARIA"_s);
        EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), c.mostra ? u"4"_s : QString());
        picar(t, "CMBPERFIL", u"PERFIL B"_s);
        EXPECT_EQ(t.c<QLabel>("LBLPERFIL")->text(), c.perfil ? u"B"_s : QString());
        picar(t, "CMBTIPODEATIVIDADE", u"1 – Outros."_s);
        EXPECT_EQ(t.c<QLabel>("LBLCODATIVIDADE")->text(), c.perfil ? u"1"_s : QString());
        // Alternate members choose the document kind too; a kind is typed
        // where the list offers none.
        const bool muda = c.documento && (rodada % 2 || !c.mostra);
        if (muda) picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
        else if (!c.mostra && c.documento) picar(t, "CMBDOCUMENTOFISCAL", u"Nota Fiscal Eletrônica-Nfe"_s);
        else if (!c.mostra) t.c<QComboBox>("CMBDOCUMENTOFISCAL")->setEditText(u"NFe"_s);
        dlg->limpar();
        CONFIGURACAO_SISTEMA.pIRS = 9.75;
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'\n').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(contar("CONFDRU_FISCAL"), 1);
        EXPECT_EQ(coluna("ATPROP").toInt(), c.mostra ? 4 : 2);
        EXPECT_EQ(coluna("NATPJ").toInt(), 1);
        EXPECT_EQ(coluna("MDF").toInt(), muda ? 1 : 55);
        // Columns without a control here are left as they were.
        EXPECT_EQ(coluna("cRT").toInt(), 1);
        EXPECT_DOUBLE_EQ(coluna("pSN").toDouble(), 4.5);
        EXPECT_EQ(coluna("SERIE").toString(), "7");
        EXPECT_EQ(coluna("CLNF").toString(), "L");
        EXPECT_EQ(coluna("LOCAL_NFE").toString(), "/nfe");
        // APLICAR loaded the row into the global record.
        EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, muda ? u"1"_s : u"55"_s);
        EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pIRS, c.carregaIRS ? 1.25 : 9.75);
        EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, 4.5);

        // Read back on a new opening.
        t.BTSAIR_Click();
        descarregarTelas();
        ModuloConfiguracao &t2 = abrir(c.classe);
        escolher(t2, opcao(c.cfs, "CONSULTAR"));
        EXPECT_EQ(t2.c<QComboBox>("CMBATPROP")->currentText(), c.mostra ? u"ATIVIDADE IMOBILIARIA"_s : QString());
        EXPECT_EQ(t2.c<QLabel>("LBLATPROP")->text(), c.mostra ? u"4"_s : QString());
        t2.BTCancel_Click();
        EXPECT_EQ(t2.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t2.FRADADOS->isVisible());
        t2.BTSAIR_Click();
        descarregarTelas();
        ++rodada;
    }
}

// Some members run nothing on a choice in some of the SPED page's lists or in
// the document kind: the code label stays empty and the save leaves the
// stored column as it is. A list whose choice would give a stored code then
// offers no item: no choice is taken and then dropped. Only the shop floor's
// copy lists the legal nature and the predominant activity. A text typed
// into a list whose choice gives the stored code is refused, the row left as
// it was; where the member runs nothing on the choice the text stores
// nothing and passes.
TEST_P(Fiscal, EscolhaSemRotinaNoMembroDeixaOCodigoGuardado) {
    struct Caso {
        const char *classe;
        int cfs;
        bool natpj, atprop, perfil, atividade, documento;  // the member's choice runs its routine
        bool listaNomes = false;  // the legal nature and the activity are listed
    };
    const Caso casos[] = {
        {"SIS_FRMCONF_SPED", 126, true, true, true, true, true},
        {"SIS_FRMCONF_CSMIDOR_FRTCX", 306, true, true, true, true, true},
        {"SIS_FRMCONF_SGI", 307, true, true, true, true, true},
        {"SIS_FRMCONF_CSMIDOR_RET", 547, false, true, false, false, true},
        {"SIS_FRMCONF_GWEBSEFAZ", 308, true, false, true, true, false},
        {"SIS_FRMCONF_CONTAB", 311, true, true, true, true, true},
        {"SIS_FRMCONF_FERRAMENTARIA", 262, true, true, true, true, true},
        {"SIS_FRMCONF_CHAOFABR", 309, true, true, true, true, true, true},
    };
    int n = 0;
    perfisFiscais(&n);
    ASSERT_EQ(n, int(std::size(casos)));
    const QString recusa = u"FAVOR ESCOLHER UM ITEM DA LISTA !"_s;
    linhaGuardada();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        sql("UPDATE CONFDRU_FISCAL SET ATPROP = 2, NATPJ = 1, MDF = 55");
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        const struct {
            const char *combo, *rotulo;
            QString item;
            bool roda, listada;
        } listas[] = {
            {"CMBNATPJ", "LBLNATPJ", u"SOCIEDADE COOPERATIVA"_s, c.natpj, c.listaNomes},
            {"CMBATPROP", "LBLATPROP", u"ATIVIDADE IMOBILIARIA"_s, c.atprop, c.listaNomes},
            {"CMBDOCUMENTOFISCAL", "LBLMOD", u"MODELO A1"_s, c.documento, c.documento},
        };
        for (const auto &l : listas) {
            if (l.listada) picar(t, l.combo, l.item);
            else EXPECT_EQ(t.c<QComboBox>(l.combo)->count(), 0) << l.combo;
        }
        picar(t, "CMBPERFIL", u"PERFIL B"_s);
        picar(t, "CMBTIPODEATIVIDADE", u"1 – Outros."_s);
        EXPECT_EQ(t.c<QLabel>("LBLNATPJ")->text(), c.listaNomes ? u"2"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), c.listaNomes ? u"4"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLPERFIL")->text(), c.perfil ? u"B"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLCODATIVIDADE")->text(), c.atividade ? u"1"_s : QString());
        EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), c.documento ? u"1"_s : QString());
        // A kind is typed where the list offers none: it passes the check
        // and gives no code.
        if (!c.documento) t.c<QComboBox>("CMBDOCUMENTOFISCAL")->setEditText(u"MODELO A1"_s);
        // A text typed into each list: refused where its choice gives the
        // stored code (the list then picked again or emptied); where the
        // member runs nothing on the choice it passes, storing nothing.
        bool gravou = false;
        for (const bool roda : {true, false})
            for (const auto &l : listas) {
                if (l.roda != roda || gravou) continue;
                SCOPED_TRACE(l.combo);
                auto *cb = t.c<QComboBox>(l.combo);
                const QString rotulo = t.c<QLabel>(l.rotulo)->text();
                cb->setEditText(u"TEXTO DIGITADO"_s);
                dlg->limpar();
                t.BTAPLICAR_Click();
                EXPECT_EQ(dlg->textos(), roda ? QStringList{recusa} : QStringList{})
                    << dlg->textos().join(u'\n').toStdString();
                EXPECT_EQ(t.c<QLabel>(l.rotulo)->text(), rotulo);
                if (roda) EXPECT_EQ(coluna("MDF").toInt(), 55);  // nothing written
                gravou = !roda;
                if (l.listada) picar(t, l.combo, l.item);
                else if (roda) cb->setEditText(QString());
            }
        if (!gravou) {
            dlg->limpar();
            t.BTAPLICAR_Click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'\n').toStdString();
        }
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna("NATPJ").toInt(), c.listaNomes ? 2 : 1);
        EXPECT_EQ(coluna("ATPROP").toInt(), c.listaNomes ? 4 : 2);
        EXPECT_EQ(coluna("MDF").toInt(), c.documento ? 1 : 55);
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// A name typed into a list and entered is no choice: the code label and the
// stored code stay, the list does not take the text as an item, and the
// save refuses the text it would not store.
TEST_P(Fiscal, NomeDigitadoNaListaNaoEscolhe) {
    linhaGuardada();
    ModuloConfiguracao &t = abrir("SIS_FRMCONF_SPED");
    escolher(t, opcao(126, "ALTERAR"));
    t.BTALTERAR_Click();
    auto *cb = t.c<QComboBox>("CMBDOCUMENTOFISCAL");
    const int itens = cb->count();
    ASSERT_GT(itens, 0);
    cb->lineEdit()->selectAll();
    QTest::keyClicks(cb->lineEdit(), u"NAO HA"_s);
    QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cb->count(), itens);
    EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "");
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR ESCOLHER UM ITEM DA LISTA !"_s});
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(coluna("MDF").toInt(), 55);
}

// The compact band: the procedure's name above the operation combo, and the
// buttons AVANÇAR, APLICAR, Cancelar, ALTERAR and SAIR from the left, with
// ABORTAR in SAIR's place; the full screen's band shows no name.
TEST_P(Fiscal, BandaCompactaMostraOProcedimentoEOsBotoesEmOrdem) {
    const struct {
        const char *classe, *procedimento;
    } casos[] = {
        {"SIS_FRMCONF_SPED", "CONFIGURAÇÃO DO SPED"},
        {"SIS_FRMCONF_SGI", "CONFIGURAÇÃO DO SGI"},
        {"SIS_FRMCONF_FERRAMENTARIA", "CONFIGURAÇÃO DA FERRAMENTARIA"},
        {"SIS_FRMCONFIGURACAO_FISCAL", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        auto *rotulo = t.FRAOPCAO->findChild<QLabel *>("LBLSELECAO");
        // The compact layout's line across the window under the band.
        auto *linha = t.findChild<QFrame *>("Line1");
        if (!c.procedimento) {
            EXPECT_EQ(rotulo, nullptr);
            EXPECT_EQ(linha, nullptr);
            descarregarTelas();
            continue;
        }
        ASSERT_NE(linha, nullptr);
        // The band's six buttons, each with a picture, in the picture box
        // PICTBOTOES at the band's right.
        auto *faixa = t.FRAOPCAO->findChild<QWidget *>("PICTBOTOES");
        ASSERT_NE(faixa, nullptr);
        for (QPushButton *b : {t.BTAVANCAR, t.BTAPLICAR, t.BTCancel, t.BTALTERAR, t.BTSAIR, t.BTABORTAR}) {
            EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
            EXPECT_EQ(b->parentWidget(), faixa) << b->objectName().toStdString();
        }
        EXPECT_EQ(linha->frameShape(), QFrame::HLine);
        EXPECT_TRUE(linha->isVisible());
        QCoreApplication::processEvents();
        EXPECT_GE(linha->geometry().top(), t.FRAOPCAO->geometry().bottom());
        EXPECT_LE(linha->geometry().bottom(), t.FRADADOS->geometry().top());
        EXPECT_GE(linha->width(), t.FRAOPCAO->width());
        ASSERT_NE(rotulo, nullptr);
        EXPECT_TRUE(rotulo->isVisible());
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(c.procedimento));
        EXPECT_TRUE(rotulo->font().bold());
        EXPECT_LT(rotulo->geometry().bottom(), t.CMBSEL->geometry().top());
        t.FRAOPCAO->layout()->activate();
        const QList<QPushButton *> ordem = {t.BTAVANCAR, t.BTAPLICAR, t.BTCancel, t.BTALTERAR, t.BTSAIR};
        for (int i = 1; i < ordem.size(); ++i)
            EXPECT_LT(ordem[i - 1]->geometry().right(), ordem[i]->geometry().left())
                << ordem[i]->objectName().toStdString();
        EXPECT_EQ(t.BTABORTAR->geometry(), t.BTSAIR->geometry());
        descarregarTelas();
    }
}

TEST_P(Fiscal, CompactoExigeOTipoDeNotaEInsereALinhaNaPrimeiraGravacao) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONF_SPED");
    escolher(t, opcao(126, "ALTERAR"));
    // No row: nothing shown.
    EXPECT_EQ(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->currentText(), "");
    t.BTALTERAR_Click();
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"_s});
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(contar("CONFDRU_FISCAL"), 0);
    // A typed kind passes the check but gives no code: the save refuses it.
    t.c<QComboBox>("CMBDOCUMENTOFISCAL")->setEditText(u"NFe"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR ESCOLHER UM ITEM DA LISTA !"_s});
    EXPECT_EQ(contar("CONFDRU_FISCAL"), 0);
    // A picked kind inserts the row.
    picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(contar("CONFDRU_FISCAL", "cRSS = ? AND SIT_REG = 'E'", {cRSS}), 1);
    EXPECT_EQ(coluna("MDF").toInt(), 1);
    // The loader met nulls: the fields take their defaults.
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, "1");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CRT, 0);
}

// ---- The loader ---------------------------------------------------------------------------------

TEST_P(Fiscal, CarregadorLeALinhaDaInstalacao) {
    CONFIGURACAO_SISTEMA.pSN = 9;
    CONFIGURACAO_SISTEMA.LOCAL_NFE = "X";
    // No row leaves the record as it was.
    ATUALIZAR_CONFDRU_FISCAL();
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, 9);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.LOCAL_NFE, "X");
    linhaGuardada();
    // Another installation's row is not read.
    sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, pSN) VALUES (?, 'E', 99)", {cRSS + 1000});
    ATUALIZAR_CONFDRU_FISCAL();
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, 4.5);
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pISS, 2);
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pPIS, 0);  // null
    EXPECT_EQ(CONFIGURACAO_SISTEMA.LOCAL_NFE, "/nfe");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, "55");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.tpImp, 1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CRT, 1);
}

// ---- Openers ----------------------------------------------------------------------------------

TEST_P(Fiscal, PainelDoSupervisorAbreAsTelasFiscais) {
    ligarInstalacao();
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    for (const char *b : {"BTSPED", "BTCSMOFRTCX", "BTSGI", "BTCSMORET", "BTGWSSEFAZ", "BTCONTAB", "BTFERRAMENTARIA",
                          "BTCHAOFABRICA"})
        EXPECT_TRUE(s.botao(QLatin1String(b))->isEnabled()) << b;
    QStringList abertas;
    dlg->aoAbrir("SIS_FRMCONF_CONTAB", [&](QDialog *d) {
        abertas << d->objectName();
        return 0;
    });
    s.botao(u"BTCONTAB"_s)->click();
    descarregarTelas();
    EXPECT_EQ(abertas, QStringList{u"SIS_FRMCONF_CONTAB"_s});
}

// ---- In the installation chain ------------------------------------------------------------------

TEST_P(Fiscal, NaCadeiaAvancarVerificaGravaESegueNoFinanceiro) {
    int avancos = 0;
    dlg->aoAbrir("SIS_FRMCONF_SGI", [&](QDialog *d) {
        auto *t = static_cast<ModuloConfiguracao *>(d);
        EXPECT_FALSE(t->BTAVANCAR->isHidden());
        dlg->limpar();
        t->BTAVANCAR_Click();  // no document kind: refused, the page stays
        EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"_s});
        picar(*t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
        t->BTAVANCAR_Click();
        ++avancos;
        return 0;
    });
    EXPECT_TRUE(CadeiaInstalacao::mostrar(u"SIS_FRMCONF_SGI"_s));
    EXPECT_EQ(avancos, 1);
    EXPECT_EQ(coluna("MDF").toInt(), 1);
}

// The shop floor's copy records its abort and advance handlers under its
// own numbers; the other copies keep the fiscal screen's, as they do for
// their checks.
TEST_P(Fiscal, AbortarEAvancarRegistramOsCodigosDoMembro) {
    // The abandon question fails: the handler that asked records the
    // failure (the error report's own boxes are answered as usual).
    struct Falha : DialogsRoteirizados {
        bool falhou = false;
        Resposta mensagem(const Mensagem &m) override {
            if (!std::exchange(falhou, true)) throw std::runtime_error("caixa");
            return DialogsRoteirizados::mensagem(m);
        }
    };
    const struct {
        const char *classe, *abortar;
        int avancar, cfs;
    } casos[] = {
        {"SIS_FRMCONF_CHAOFABR", "S-0103-00016", 24, 309},
        {"SIS_FRMCONF_SPED", "S-0103-00024", 26, 126},
        {"SIS_FRMCONFIGURACAO_FISCAL", "S-0103-00024", 26, 103},
    };
    int n = 0;
    const PerfilModulo *ps = perfisFiscais(&n);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        {
            Falha falha;  // installs itself, and takes itself out when it goes
            EXPECT_THROW(t.BtAbortar_Click(), ProgramaEncerrado);
        }
        setDialogs(dlg.get());
        EXPECT_EQ(LOCAL_ERRO, QLatin1String(c.abortar));
        EXPECT_EQ(ROTINA_ERRO, "BtAbortar_Click");
        for (int i = 0; i < n; ++i)
            if (QLatin1String(ps[i].pagina.classe) == QLatin1String(c.classe))
                EXPECT_EQ(ps[i].rotinas[R_AVANCAR], c.avancar);
        // The checks' refusal fails: every screen records the full screen's
        // code of its checks.
        escolher(t, opcao(c.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        t.c<QComboBox>("CMBDOCUMENTOFISCAL")->setEditText(QString());
        {
            Falha falha;
            EXPECT_THROW(t.BTAPLICAR_Click(), ProgramaEncerrado);
        }
        setDialogs(dlg.get());
        EXPECT_EQ(LOCAL_ERRO, "S-0103-00007");
        EXPECT_EQ(ROTINA_ERRO, "CONSISTE");
        descarregarTelas();
    }
}

// The consult mode of a compact member shows the "FISCAL" page of the SPED
// tabs empty and lets the document kind be chosen; the edit mode shows the SPED fields ready to change.
TEST_P(Fiscal, ModosDoCompactoMostramSeusQuadros) {
    int n = 0;
    const PerfilModulo *ps = perfisFiscais(&n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(ps[i].pagina.classe);
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        QWidget *sped = t.controles.value("FRASPED");
        escolher(t, opcao(ps[i].cfs, "ALTERAR"));
        EXPECT_TRUE(sped->isHidden());
        EXPECT_FALSE(sped->isEnabled());
        // The registration is read only, the document kind takes input.
        EXPECT_FALSE(t.controles.value("FRAGERAL")->isEnabled());
        EXPECT_TRUE(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->isEnabled());
        // A change of mode brings the first page of the outer tabs to the
        // front and leaves the SPED tabs on the page the user turned to.
        auto *detalhe = t.c<TabStrip>("TABDETALHE");
        t.TABGERAL->setTab(2);
        detalhe->setTab(2);
        t.BTALTERAR_Click();
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_EQ(detalhe->Tab(), 2);
        EXPECT_FALSE(sped->isHidden());
        EXPECT_TRUE(sped->isEnabled());
        // Consulted again, hidden again.
        escolher(t, opcao(ps[i].cfs, "CONSULTAR"));
        EXPECT_TRUE(sped->isHidden());
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// A compact member keeps its operations band in every mode: in a mode other
// than the three it offers (the repair mode is handled as the consult by the
// start and the lists), the band stands with ABORTAR and AVANÇAR and nothing
// under it.
TEST_P(Fiscal, CompactoMostraABandaEmQualquerModo) {
    int n = 0;
    const PerfilModulo *ps = perfisFiscais(&n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(ps[i].pagina.classe);
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        t.LBLPROCESSO = u"REPARAR"_s;
        t.INICIAR_TELA();
        EXPECT_TRUE(t.FRAOPCAO->isVisible());
        EXPECT_TRUE(t.CMBSEL->isVisible());
        EXPECT_FALSE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
        EXPECT_TRUE(t.BTABORTAR->isVisible());
        EXPECT_TRUE(t.BTAVANCAR->isVisible());
        for (QPushButton *b : {t.BTSAIR, t.BTCancel, t.BTAPLICAR, t.BTALTERAR}) EXPECT_FALSE(b->isVisible());
        // The profile and activity lists are filled as in the consult.
        EXPECT_EQ(t.c<QComboBox>("CMBPERFIL")->count(), 3);
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// The fields of a compact member keep what the user left in them through
// every change of mode; a new opening starts again from the designed texts.
TEST_P(Fiscal, CamposDoCompactoGuardamOTextoEntreModos) {
    const char *classe = "SIS_FRMCONF_CHAOFABR";
    const int cfs = 309;
    const struct {
        const char *combo, *desenho, *digitado;
    } campos[] = {{"Combo2", "SIM/NAO", "SIM"}, {"Combo3", "MENSAL/DECENDIAL", "MENSAL"}, {"CMBNATPJ", "", "OUTRA"}};
    ModuloConfiguracao &t = abrir(classe);
    for (const auto &c : campos) EXPECT_EQ(t.c<QComboBox>(c.combo)->currentText(), QString::fromLatin1(c.desenho));
    escolher(t, opcao(cfs, "ALTERAR"));
    t.BTALTERAR_Click();
    for (const auto &c : campos) t.c<QComboBox>(c.combo)->setEditText(QString::fromLatin1(c.digitado));
    escolher(t, opcao(cfs, "CONSULTAR"));
    t.BTCancel_Click();
    escolher(t, opcao(cfs, "CONSULTAR"));
    for (const auto &c : campos)
        EXPECT_EQ(t.c<QComboBox>(c.combo)->currentText(), QString::fromLatin1(c.digitado)) << c.combo;
    // The lists are still there to choose from.
    EXPECT_GT(t.c<QComboBox>("CMBNATPJ")->count(), 0);
    t.BTSAIR_Click();
    descarregarTelas();
    ModuloConfiguracao &t2 = abrir(classe);
    for (const auto &c : campos) EXPECT_EQ(t2.c<QComboBox>(c.combo)->currentText(), QString::fromLatin1(c.desenho));
    t2.BTSAIR_Click();
    descarregarTelas();
}

// The folder frames where the SPED and NFSe files would be made: on every
// compact member's SPED fields, on the full screen's CTe and NFSe tabs.
TEST_P(Fiscal, QuadrosDasPastasDoSpedEDaNfse) {
    const struct {
        const char *classe, *quadro, *legenda, *pasta, *pai;
    } casos[] = {
        {"SIS_FRMCONF_SPED", "Frame6", "ARQUIVO ONDE SERA GERADO SPED", "DIRARQUIVOSPED", "FRASPED"},
        {"SIS_FRMCONF_CHAOFABR", "Frame6", "ARQUIVO ONDE SERA GERADO SPED", "DIRARQUIVOSPED", "FRASPED"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "Frame6", "ARQUIVO ONDE SERA GERADO SPED", "DIRARQUIVOSPED", "FRADF_CTe"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "Frame7", "ARQUIVO ONDE SERA GERADO NFSe", "Dir1", "FRADF_NFSe"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.quadro);
        ModuloConfiguracao &t = abrir(c.classe);
        auto *quadro = t.c<QGroupBox>(c.quadro);
        ASSERT_TRUE(quadro);
        EXPECT_EQ(quadro->title(), QString::fromLatin1(c.legenda));
        EXPECT_TRUE(t.controles.value(c.pai)->isAncestorOf(quadro));
        QWidget *pasta = t.controles.value(c.pasta);
        ASSERT_TRUE(pasta);
        EXPECT_TRUE(quadro->isAncestorOf(pasta));
        t.BTSAIR_Click();
        descarregarTelas();
    }
    int n = 0;
    const PerfilModulo *ps = perfisFiscais(&n);
    for (int i = 0; i < n; ++i) {
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        EXPECT_TRUE(t.controles.value("Frame6") && t.controles.value("Label16")) << ps[i].pagina.classe;
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// The labels of the array LBL carry their element numbers on every compact
// member: the start panel's title and seven lines top to bottom, and the
// headings of the SPED fields.
TEST_P(Fiscal, RotulosDoArranjoLBLTemSeusNumerosEmCadaMembro) {
    const int painel[] = {43, 18, 17, 16, 39, 41, 42, 14};
    const struct {
        int elemento;
        const char *texto;
    } titulos[] = {{6, "NATUREZA DA PESSOA JURIDICA"},
                   {2, "TIPO DE ATIVIDADE PREPODERANTE"},
                   {3, "INCIDENCIA TRIBUTARIA PIS/COFINS NO PERIODO"},
                   {4, "MERTODOS DE APROPRIAÇÃO DE CREDITOS COMUNS"},
                   {5, "TIPO DE CONTRIBUIÇÃO APURADA NO  PERIODO"},
                   {9, "CONVENIO ICMS 115/2003"},
                   {10, "APURACAO IPI"},
                   {7, "SUFRAMA"},
                   {8, "PERFIL"},
                   {12, "TIPO DE ATIVIDADE"}};
    int n = 0;
    const PerfilModulo *ps = perfisFiscais(&n);
    ASSERT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(ps[i].pagina.classe);
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        const QList<QLabel *> linhas = t.FRADADOS->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(linhas.size(), 8);
        for (int k = 0; k < 8; ++k) {
            auto *l = t.findChild<QLabel *>(QStringLiteral("LBL_%1").arg(painel[k]));
            ASSERT_NE(l, nullptr) << painel[k];
            EXPECT_EQ(l, linhas[k]) << painel[k];
        }
        EXPECT_EQ(t.findChild<QLabel *>(u"LBL_43"_s)->text(), QString::fromUtf8(ps[i].pagina.tituloDados));
        for (const auto &c : titulos) {
            auto *l = t.findChild<QLabel *>(QStringLiteral("LBL_%1").arg(c.elemento));
            ASSERT_NE(l, nullptr) << c.elemento;
            EXPECT_EQ(l->text(), QString::fromUtf8(c.texto)) << c.elemento;
        }
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// Every compact member keeps the outside its load gives it, 12000 by 9000
// twips, however long the options of its operation combo are.
TEST_P(Fiscal, JanelaDeCadaMembroGuardaSeuTamanho) {
    int n = 0;
    const PerfilModulo *ps = perfisFiscais(&n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(ps[i].pagina.classe);
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        t.show();
        QApplication::processEvents();
        EXPECT_EQ(t.frameGeometry().size(), QSize(kit::px(12000), kit::px(9000)));
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

KORV_NOS_DOIS_MOTORES(Fiscal);

// ---- The full screen --------------------------------------------------------------------------

class FiscalCompleto : public Fiscal {
protected:
    ModuloConfiguracao &editar() {
        ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_FISCAL");
        escolher(t, opcao(103, "ALTERAR"));
        t.BTALTERAR_Click();
        return t;
    }
    static void texto(ModuloConfiguracao &t, const char *nome, const QString &v) { t.c<QLineEdit>(nome)->setText(v); }
    // The first message of APLICAR, empty when it saved.
    QString aplicar(ModuloConfiguracao &t) {
        dlg->limpar();
        t.BTAPLICAR_Click();
        return dlg->textos().value(0);
    }
};

TEST_P(FiscalCompleto, CadaRegimeGravaERecarrega) {
    const QString pasta = QDir::tempPath();
    for (const char *regime : {"REGIME NORMAL", "SIMPLES NACIONAL"}) {
        SCOPED_TRACE(regime);
        const bool normal = qstrcmp(regime, "REGIME NORMAL") == 0;
        sql("DELETE FROM CONFDRU_FISCAL");
        ModuloConfiguracao &t = editar();
        EXPECT_EQ(t.windowTitle(), "FRMCONFFISCAL");
        // The lists put the NF-e kind with its code.
        EXPECT_EQ(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->currentText(), u"Nota Fiscal Eletrônica-Nfe"_s);
        EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "55");
        // With no regime yet the Simples rates stand alone (those the
        // validation asks for), and the taxations wait for a regime.
        EXPECT_TRUE(t.controles.value("FRAALIQUOTASSIMPLES")->isVisibleTo(&t));
        EXPECT_FALSE(t.controles.value("FRAALIQUOTASFAT")->isVisibleTo(&t));
        EXPECT_FALSE(t.controles.value("FRATRIBUTACAO")->isVisibleTo(&t));
        // Typing a regime shows no taxation; picking one does.
        t.c<QComboBox>("CMBREGIME_TRIBUTARIO")->setEditText(u"REGIME NORMAL"_s);
        EXPECT_FALSE(t.controles.value("FRATRIBUTACAO")->isVisibleTo(&t));
        picar(t, "CMBREGIME_TRIBUTARIO", QString::fromUtf8(regime));
        EXPECT_TRUE(t.controles.value("FRATRIBUTACAO")->isVisibleTo(&t));
        EXPECT_EQ(t.c<QLabel>("LBLcRT")->text(), normal ? "3" : "1");
        EXPECT_EQ(t.controles.value("FRAALIQUOTASFAT")->isVisibleTo(&t), normal);
        EXPECT_EQ(t.controles.value("FRAALIQUOTASSIMPLES")->isVisibleTo(&t), !normal);
        // The taxations follow the regime.
        auto *trib = t.c<QComboBox>("CMBTRIBUTACAO");
        EXPECT_EQ(trib->count(), normal ? 2 : 3);
        picar(t, "CMBTRIBUTACAO", normal ? u"LUCRO REAL"_s : u"SIMPLES NACIONAL - SERVIÇOS"_s);
        picar(t, "CMBAMBIENTE", u"2-HOMOLOGAÇÃO"_s);
        picar(t, "CMBPROCESSOENFe", u"0-EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"_s);
        picar(t, "CMBFORMATOIMPR", u"1-RETRATO"_s);
        EXPECT_EQ(t.c<QLabel>("LBLCODFORIMPRESSAO")->text(), "1");
        texto(t, "TXTVERSAO", u"4.00"_s);
        texto(t, "TXTEMAILRECEPCAONFe", u"nfe@firma.com.br"_s);
        for (const char *p : {"LBLARQUIVONFE", "LBLARMAZENAMENTONFE", "LBLARQUIVONFERECEBIDAS"}) abrirPasta(t, p, pasta);
        texto(t, "TXTSERIENFe", u"12"_s);
        // The regime's rates are required, in their order.
        EXPECT_EQ(aplicar(t), normal ? u"FAVOR INFORMAR A ALIQUOTA DO PIS !"_s : u"FAVOR INFORMAR A ALIQUOTA DO SIMPLES !"_s);
        EXPECT_EQ(contar("CONFDRU_FISCAL"), 0);
        if (normal) {
            texto(t, "TXTALQPIS", u"1,65"_s);
            EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A ALIQUOTA DA CONTRIBUIÇÃO SOCIAL !"_s);
            for (const char *c : {"TXTALQCSOCIAL", "TXTALQCONFINS", "TXTALQIRSERV", "TXTALQIRVDA"})
                texto(t, c, u"2,5"_s);
        } else {
            texto(t, "TXTALQSIMPLES", u"6,54"_s);
        }
        // A service provider needs the ISS rate, checked last.
        t.c<QCheckBox>("CheckPRESTSERV")->setChecked(true);
        EXPECT_FALSE(t.c<QLineEdit>("TXTALIQISS")->isHidden());
        EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A ALIQUOTA DO ISS !"_s);
        texto(t, "TXTALIQISS", u"5"_s);
        t.c<QRadioButton>(normal ? "OPTDIGITA" : "OPTLBSIM")->setChecked(true);
        EXPECT_EQ(aplicar(t), "");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        // The first save inserted the installation's row.
        EXPECT_EQ(contar("CONFDRU_FISCAL", "cRSS = ? AND SIT_REG = 'E'", {cRSS}), 1);
        EXPECT_EQ(coluna("cRT").toInt(), normal ? 3 : 1);
        EXPECT_EQ(coluna("cTF").toInt(), normal ? 6 : 3);
        EXPECT_EQ(coluna("MDF").toInt(), 55);
        EXPECT_EQ(coluna("tpAmb").toString(), "2");
        EXPECT_EQ(coluna("procEmi").toString(), "0");
        EXPECT_EQ(coluna("SERIE").toString(), "12");
        EXPECT_EQ(coluna("CLNF").toString(), normal ? "L" : "S");
        EXPECT_EQ(coluna("LOCAL_NFE").toString(), pasta);
        EXPECT_DOUBLE_EQ(coluna("pISS").toDouble(), 5);
        // The other side's rates store 0.
        EXPECT_DOUBLE_EQ(coluna("pSN").toDouble(), normal ? 0 : 6.54);
        EXPECT_DOUBLE_EQ(coluna("pPIS").toDouble(), normal ? 1.65 : 0);
        // The loader took the row.
        EXPECT_EQ(CONFIGURACAO_SISTEMA.CRT, normal ? 3 : 1);
        EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pPIS, normal ? 1.65 : 0);
        EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, normal ? 0 : 6.54);
        EXPECT_EQ(CONFIGURACAO_SISTEMA.tpImp, 1);
        EXPECT_EQ(CONFIGURACAO_SISTEMA.LOCAL_NFE, pasta);
        EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, "55");
        // Shown again as stored.
        escolher(t, opcao(103, "CONSULTAR"));
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        EXPECT_EQ(t.c<QComboBox>("CMBREGIME_TRIBUTARIO")->currentText(), QString::fromUtf8(regime));
        EXPECT_EQ(t.c<QComboBox>("CMBAMBIENTE")->currentText(), u"2-HOMOLOGAÇÃO"_s);
        EXPECT_EQ(t.c<QLabel>("LBLCODAMBIENTE")->text(), "2");
        EXPECT_EQ(t.c<QLineEdit>("TXTALQPIS")->text(), normal ? u"1,65"_s : u"0,00"_s);
        EXPECT_EQ(t.c<QRadioButton>("OPTLBSIM")->isChecked(), !normal);
        EXPECT_TRUE(t.c<QRadioButton>("OPTCTRLARFISCAL")->isChecked());
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// The save of a stored row: an empty field keeps its column, an empty rate
// stores 0, a rate left as shown keeps every decimal it holds.
TEST_P(FiscalCompleto, CampoVazioMantemAColunaETaxaVaziaGravaZero) {
    linhaGuardada();
    sql("UPDATE CONFDRU_FISCAL SET pCOFINS = 3.5, pIRV = 1.6525, verProc = '4.00', EMAIL_NFe = 'nfe@firma.com.br', "
        "ICULTURA = 'SIM', LOCAL_NFE = ?",
        {QDir::tempPath()});
    ModuloConfiguracao &t = editar();
    EXPECT_EQ(t.c<QLineEdit>("TXTSERIENFe")->text(), "7");
    EXPECT_EQ(t.c<QLineEdit>("TXTALQIRVDA")->text(), "1,6525");
    EXPECT_EQ(t.c<QLineEdit>("TXTALQIRSERV")->text(), "1,25");
    for (const char *c : {"TXTSERIENFe", "TXTVERSAO", "TXTEMAILRECEPCAONFe", "TXTALQCONFINS", "TXTALQSIMPLES"})
        texto(t, c, QString());
    t.c<QComboBox>("CMBCULTURA")->setEditText(QString());
    // A kind that asks for no NF-e settings.
    picar(t, "CMBDOCUMENTOFISCAL", u"Cupom Fiscal Eletrônico-CFe SAT"_s);
    // The Simples rate is required under the stored regime 1.
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A ALIQUOTA DO SIMPLES !"_s);
    texto(t, "TXTALQSIMPLES", u"6,5"_s);
    EXPECT_EQ(aplicar(t), "");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna("SERIE").toString(), "7");
    EXPECT_EQ(coluna("verProc").toString(), "4.00");
    EXPECT_EQ(coluna("EMAIL_NFe").toString(), "nfe@firma.com.br");
    EXPECT_EQ(coluna("ICULTURA").toString(), "SIM");
    EXPECT_EQ(coluna("MDF").toInt(), 59);
    EXPECT_DOUBLE_EQ(coluna("pCOFINS").toDouble(), 0);
    EXPECT_DOUBLE_EQ(coluna("pSN").toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(coluna("pIRV").toDouble(), 1.6525);
    EXPECT_DOUBLE_EQ(coluna("pIRS").toDouble(), 1.25);
}

// A list whose picked item's code the save stores stores the code its label
// holds, and only while the list shows that item: a text typed over the
// pick, or an item's text typed without picking it, is refused with the
// row left as it was, since what the screen shows would not be what is
// stored.
TEST_P(FiscalCompleto, ListaDeCodigoGravaOItemEscolhidoERecusaOTextoDigitado) {
    linhaGuardada();
    sql("UPDATE CONFDRU_FISCAL SET tpAmb = '1', procEmi = '0', tpImp = 1, cTF = 3, RETNFSe = 1, LOCAL_NFE = ?",
        {QDir::tempPath()});
    const QString recusa = u"FAVOR ESCOLHER UM ITEM DA LISTA !"_s;
    struct Caso {
        const char *lista, *rotulo, *coluna, *guardado, *outroItem, *outroCodigo;
    };
    const Caso fixas[] = {
        {"CMBAMBIENTE", "LBLCODAMBIENTE", "tpAmb", "1", "2-HOMOLOGAÇÃO", "2"},
        {"CMBPROCESSOENFe", "LBLTIPOPROCESSONFE", "procEmi", "0",
         "3-EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO", "3"},
        {"CMBFORMATOIMPR", "LBLCODFORIMPRESSAO", "tpImp", "1", "2-PAISSAGEM", "2"},
    };
    for (const Caso &c : fixas) {
        SCOPED_TRACE(c.lista);
        const QString outro = QString::fromUtf8(c.outroItem);
        ModuloConfiguracao &t = editar();
        auto *cb = t.c<QComboBox>(c.lista);
        EXPECT_EQ(t.c<QLabel>(c.rotulo)->text(), QLatin1String(c.guardado));
        // Another item's text typed, not picked: its code is not taken.
        cb->setEditText(outro);
        EXPECT_EQ(t.c<QLabel>(c.rotulo)->text(), QLatin1String(c.guardado));
        EXPECT_EQ(aplicar(t), recusa);
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(coluna(c.coluna).toString(), QLatin1String(c.guardado));
        // Picked, then typed over.
        picar(t, c.lista, outro);
        EXPECT_EQ(t.c<QLabel>(c.rotulo)->text(), QLatin1String(c.outroCodigo));
        cb->setEditText(QLatin1String(c.outroCodigo));
        EXPECT_EQ(aplicar(t), recusa);
        EXPECT_EQ(coluna(c.coluna).toString(), QLatin1String(c.guardado));
        // Picked and left so: the label's code is stored.
        picar(t, c.lista, outro);
        EXPECT_EQ(aplicar(t), "");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(c.coluna).toString(), QLatin1String(c.outroCodigo));
        t.BTSAIR_Click();
        descarregarTelas();
    }
    // The lists of names: a name typed over the one picked or shown keeps
    // the row's code.
    const struct {
        const char *lista, *coluna, *digitado;
        int guardado;
    } nomes[] = {
        {"CMBREGIME_TRIBUTARIO", "cRT", "REGIME NORMAL", 1},
        {"CMBTRIBUTACAO", "cTF", "SIMPLES NACIONAL - COMERCIO", 3},
        {"CMBATPROP", "ATPROP", "ATIVIDADE IMOBILIARIA", 2},
        {"CMBNATPJ", "NATPJ", "SOCIEDADE COOPERATIVA", 1},
        {"CMBREGIMEESPECIALTRIB", "RETNFSe", "ESTIMATIVA", 1},
        {"CMBDOCUMENTOFISCAL", "MDF", "MODELO A1", 55},
    };
    for (const auto &n : nomes) {
        SCOPED_TRACE(n.lista);
        ModuloConfiguracao &t = editar();
        t.c<QComboBox>(n.lista)->setEditText(QString::fromUtf8(n.digitado));
        if (qstrcmp(n.lista, "CMBDOCUMENTOFISCAL") == 0) texto(t, "TXTNLNFA1", u"30"_s);
        EXPECT_EQ(aplicar(t), recusa);
        if (t.c<QComboBox>(n.lista)->isVisibleTo(&t)) EXPECT_EQ(t.focusWidget(), t.c<QComboBox>(n.lista));
        EXPECT_EQ(coluna(n.coluna).toInt(), n.guardado);
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// A closed row of the same company beside the live one: the screen shows,
// saves and loads the live row only.
TEST_P(FiscalCompleto, SoALinhaVivaEMostradaGravadaECarregada) {
    sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, cRT, pSN, SERIE, MDF) VALUES (?, 'X', 1, 9, '9', 1)", {cRSS});
    sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, cRT, pSN, SERIE, MDF) VALUES (?, 'E', 1, 4, '1', 55)", {cRSS});
    ModuloConfiguracao &t = editar();
    EXPECT_EQ(t.c<QLineEdit>("TXTALQSIMPLES")->text(), "4,00");
    EXPECT_EQ(t.c<QLineEdit>("TXTSERIENFe")->text(), "1");
    picar(t, "CMBDOCUMENTOFISCAL", u"Cupom Fiscal Eletrônico-CFe SAT"_s);
    texto(t, "TXTSERIENFe", u"2"_s);
    EXPECT_EQ(aplicar(t), "");
    auto daLinha = [&](const char *sit, const char *col) {
        return valor(u"SELECT %1 FROM CONFDRU_FISCAL WHERE cRSS = ? AND SIT_REG = ?"_s.arg(QLatin1String(col)),
                     {cRSS, QString::fromLatin1(sit)});
    };
    EXPECT_EQ(daLinha("E", "SERIE").toString(), "2");
    EXPECT_EQ(daLinha("E", "MDF").toInt(), 59);
    EXPECT_EQ(daLinha("X", "SERIE").toString(), "9");
    EXPECT_DOUBLE_EQ(daLinha("X", "pSN").toDouble(), 9);
    EXPECT_EQ(daLinha("X", "MDF").toInt(), 1);
    // The loader took the live row.
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.pSN, 4);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MDF, "59");
}

TEST_P(FiscalCompleto, VerificacoesDoTipoDeNotaSerieEPastas) {
    ModuloConfiguracao &t = editar();
    auto *tipo = t.c<QComboBox>("CMBDOCUMENTOFISCAL");
    tipo->setEditText("");
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"_s);
    // Only the kind "NFe", exactly so, asks for the NF-e settings: any other
    // (the listed NF-e kind too) goes on to the regime's rates.
    picar(t, "CMBDOCUMENTOFISCAL", u"Nota Fiscal Eletrônica-Nfe"_s);
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A ALIQUOTA DO SIMPLES !"_s);
    for (const char *outro : {"nfe", "NFE"}) {
        tipo->setEditText(QString::fromLatin1(outro));
        EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A ALIQUOTA DO SIMPLES !"_s) << outro;
    }
    // "NFe" asks for its settings, in order.
    tipo->setEditText(u"NFe"_s);
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR O PROCESSO DE EMISSÃO DA NFe !"_s);
    picar(t, "CMBPROCESSOENFe", u"3-EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"_s);
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A VERSÃO PROCESSO DE EMISSÃO DA NFe !"_s);
    texto(t, "TXTVERSAO", u"4.00"_s);
    picar(t, "CMBAMBIENTE", u"1-PRODUÇÃO"_s);
    picar(t, "CMBFORMATOIMPR", u"0-SEM GERAÇÃO DANFE"_s);
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR O LOCAL ONDE SERA ARMAZENADO O ARQUIVO TXT OU XML  DA NFe !"_s);
    for (const char *p : {"LBLARQUIVONFE", "LBLARMAZENAMENTONFE", "LBLARQUIVONFERECEBIDAS"})
        abrirPasta(t, p, QDir::tempPath());
    texto(t, "TXTEMAILRECEPCAONFe", u"nfe@firma.com.br"_s);
    texto(t, "TXTALQSIMPLES", u"4"_s);
    // Another kind skips the NF-e settings; "MODELO A1" asks for its lines.
    picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR O  NR DE LINHAS DA NOTA FISCAL !"_s);
    texto(t, "TXTNLNFA1", u"30"_s);
    // A rate that is no number, or one beyond the eleven whole digits its
    // column holds (the server would refuse it and end the program), is
    // refused before anything is written.
    for (const char *taxa : {"4,x", "123456789012", "100.000.000.000"}) {
        texto(t, "TXTALQSIMPLES", QString::fromLatin1(taxa));
        EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR UM VALOR NUMERICO VALIDO !"_s) << taxa;
        EXPECT_EQ(contar("CONFDRU_FISCAL"), 0) << taxa;
    }
    texto(t, "TXTALQSIMPLES", u"4"_s);
    t.c<QRadioButton>("OPTREGISTRO")->setChecked(true);
    EXPECT_FALSE(t.controles.value("FRALEITURAETQNF")->isVisibleTo(&t));
    abrirPasta(t, "LBLARMAZENAMENTONFE", "");
    EXPECT_EQ(aplicar(t), "");
    EXPECT_EQ(coluna("MDF").toInt(), 1);
    EXPECT_EQ(coluna("NLNFA1").toInt(), 30);
    EXPECT_EQ(coluna("CLNF").toString(), "N");
    EXPECT_TRUE(coluna("LOCAL_ARMZNFe").isNull());
    // The row is shared by every station: a folder stored by another one,
    // absent here, does not stop a change of a rate, and stays as stored.
    sql("UPDATE CONFDRU_FISCAL SET LOCAL_NFE = '/nao-existe-fiscal' WHERE SIT_REG = 'E'");
    escolher(t, opcao(103, "ALTERAR"));
    t.BTALTERAR_Click();
    EXPECT_EQ(t.c<QLabel>("LBLARQUIVONFE")->text(), "/nao-existe-fiscal");
    texto(t, "TXTALQSIMPLES", u"5"_s);
    EXPECT_EQ(aplicar(t), "");
    EXPECT_DOUBLE_EQ(coluna("pSN").toDouble(), 5);
    EXPECT_EQ(coluna("LOCAL_NFE").toString(), "/nao-existe-fiscal");
    // The checks ask for a folder, not for its being there: a folder chosen
    // and gone since is stored as the label shows it.
    escolher(t, opcao(103, "ALTERAR"));
    t.BTALTERAR_Click();
    abrirPasta(t, "LBLARMAZENAMENTONFE", u"/nao-existe-emitidas"_s);
    EXPECT_EQ(aplicar(t), "");
    EXPECT_EQ(coluna("LOCAL_ARMZNFe").toString(), QDir::toNativeSeparators(u"/nao-existe-emitidas"_s));
    sql("UPDATE CONFDRU_FISCAL SET LOCAL_NFE = ? WHERE SIT_REG = 'E'", {QDir::toNativeSeparators(QDir::tempPath())});
    // The series takes three digits at most.
    escolher(t, opcao(103, "ALTERAR"));
    t.BTALTERAR_Click();
    EXPECT_EQ(t.c<QRadioButton>("OPTREGISTRO")->isChecked(), true);
    auto *serie = t.c<QLineEdit>("TXTSERIENFe");
    serie->clear();
    serie->setFocus();
    QTest::keyClicks(serie, "1a2,34");
    EXPECT_EQ(serie->text(), "123");
    // Of the other keys only Enter and Backspace reach it: no paste, copy or
    // cut by keys; Tab still leaves it.
    QTest::keyClick(serie, Qt::Key_Backspace);
    EXPECT_EQ(serie->text(), "12");
    QGuiApplication::clipboard()->setText(u"9"_s);
    QTest::keyClick(serie, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(serie, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(serie->text(), "12");
    serie->selectAll();
    QTest::keyClick(serie, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(serie->text(), "12");
    // Delete, which the platform may send with the text of its control
    // character, erases as in any box.
    serie->setCursorPosition(0);
    QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(serie, &apagar);
    EXPECT_EQ(serie->text(), "2");
    QTest::keyClick(serie, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), serie);
    // Other boxes take letters in upper case.
    auto *versao = t.c<QLineEdit>("TXTVERSAO");
    versao->clear();
    versao->setFocus();
    QTest::keyClicks(versao, "v4");
    EXPECT_EQ(versao->text(), "V4");
    // The e-mail box as well: the screen turns every letter typed to upper case.
    auto *email = t.c<QLineEdit>("TXTEMAILRECEPCAONFe");
    email->clear();
    email->setFocus();
    QTest::keyClicks(email, "nfe@firma.com");
    EXPECT_EQ(email->text(), "NFE@FIRMA.COM");
    // The version, the address and the cultural incentive typed into its
    // list take no more than their columns hold; a folder whose path is
    // longer than its column leaves the path shown before.
    EXPECT_EQ(versao->maxLength(), 20);
    EXPECT_EQ(t.c<QLineEdit>("TXTEMAILRECEPCAONFe")->maxLength(), 150);
    for (const char *p : {"LBLARQUIVONFE", "LBLARMAZENAMENTONFE", "LBLARQUIVONFERECEBIDAS"}) {
        abrirPasta(t, p, QDir::tempPath());
        abrirPasta(t, p, QDir::tempPath() + u'/' + QString(260, u'p'));
        EXPECT_EQ(t.c<QLabel>(p)->text(), QDir::toNativeSeparators(QDir::tempPath())) << p;
    }
    ASSERT_NE(t.c<QComboBox>("CMBCULTURA")->lineEdit(), nullptr);
    EXPECT_EQ(t.c<QComboBox>("CMBCULTURA")->lineEdit()->maxLength(), 3);
}

// A refused NF-e or form setting is enabled and put first in the tab order,
// the focus left where it was; a refused kind or rate takes the focus.
TEST_P(FiscalCompleto, VerificacaoPoeOCampoNaFrenteDaOrdemSemLevarOFoco) {
    ModuloConfiguracao &t = editar();
    auto *tipo = t.c<QComboBox>("CMBDOCUMENTOFISCAL");
    const QString pasta = QDir::tempPath();
    struct Caso {
        const char *tipo, *campo, *mensagem;
        std::function<void()> preencher;
    };
    const Caso casos[] = {
        {"NFe", "CMBPROCESSOENFe", "FAVOR INFORMAR O PROCESSO DE EMISSÃO DA NFe !",
         [&] { picar(t, "CMBPROCESSOENFe", u"0-EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"_s); }},
        {"NFe", "TXTVERSAO", "FAVOR INFORMAR A VERSÃO PROCESSO DE EMISSÃO DA NFe !",
         [&] { texto(t, "TXTVERSAO", u"4.00"_s); }},
        {"NFe", "CMBAMBIENTE", "FAVOR INFORMAR O AMBIENTE DE EMISSÃO DA NFe !",
         [&] { picar(t, "CMBAMBIENTE", u"1-PRODUÇÃO"_s); }},
        {"NFe", "CMBFORMATOIMPR", "FAVOR INFORMAR O FORMATO DE IMPRESSAO DA NFe !",
         [&] {
             picar(t, "CMBFORMATOIMPR", u"1-RETRATO"_s);
             for (const char *p : {"LBLARQUIVONFE", "LBLARMAZENAMENTONFE", "LBLARQUIVONFERECEBIDAS"})
                 abrirPasta(t, p, pasta);
         }},
        {"NFe", "TXTEMAILRECEPCAONFe", "FAVOR INFORMAR O EMAIL DE RECEBIMENTO DA NFe !",
         [&] { texto(t, "TXTEMAILRECEPCAONFe", u"nfe@firma.com.br"_s); }},
        {"MODELO A1", "TXTNLNFA1", "FAVOR INFORMAR O  NR DE LINHAS DA NOTA FISCAL !",
         [&] { texto(t, "TXTNLNFA1", u"30"_s); }},
    };
    for (const char *c : {"CMBPROCESSOENFe", "TXTVERSAO", "CMBAMBIENTE", "CMBFORMATOIMPR", "TXTEMAILRECEPCAONFe",
                          "TXTNLNFA1"}) {
        auto *w = t.controles.value(QLatin1String(c));
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
        if (auto *cb = qobject_cast<QComboBox *>(w)) cb->setEditText(""), cb->setCurrentIndex(-1);
    }
    for (const char *l : {"LBLTIPOPROCESSONFE", "LBLCODAMBIENTE", "LBLCODFORIMPRESSAO"}) t.c<QLabel>(l)->clear();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        QWidget *campo = t.controles.value(QLatin1String(c.campo));
        tipo->setEditText(QString::fromLatin1(c.tipo));
        campo->setEnabled(false);
        tipo->setFocus();
        ASSERT_EQ(t.focusWidget(), tipo);
        EXPECT_EQ(aplicar(t), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(campo->isEnabled());
        EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(campo));
        EXPECT_EQ(t.focusWidget(), tipo);
        // Refused again, the field stays first.
        EXPECT_EQ(aplicar(t), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(campo));
        c.preencher();
    }
    // The rate of the regime and the kind itself take the focus, the tab
    // order as it was.
    auto *simples = t.c<QLineEdit>("TXTALQSIMPLES");
    simples->clear();
    tipo->setFocus();
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR A ALIQUOTA DO SIMPLES !"_s);
    EXPECT_EQ(t.focusWidget(), simples);
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(simples));
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.c<QWidget>("TXTNLNFA1")));
    tipo->setEditText("");
    EXPECT_EQ(aplicar(t), u"FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"_s);
    EXPECT_EQ(t.focusWidget(), tipo);
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(tipo));
}

// What each mode shows and lets change: the document-kind frame stays
// usable in the consult mode; the chain's buttons never appear.
TEST_P(FiscalCompleto, ModosMostramEHabilitamSeusQuadros) {
    TELA_PRONTA = QStringLiteral("SIM");
    // No routine of the screen writes the registration label.
    CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("FIRMA REGISTRADA");
    ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_FISCAL");
    EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
    EXPECT_EQ(t.LBLFORMULARIO, "CONFIG_FISCAL");
    EXPECT_EQ(t.LBLCFS, "103");
    QWidget *geral = t.TABGERAL;
    const char *documentos[] = {"FRADF_NFe", "FRADF_NFSe", "FRADF_CFe", "FRADF_CTe", "FRADF_MDFe", "FRADF_DFe"};
    auto visiveis = [&] {
        QStringList v;
        for (QPushButton *b : {t.BTALTERAR, t.BTCancel, t.BTSAIR, t.BTAPLICAR, t.BTABORTAR, t.BTAVANCAR})
            if (b->isVisibleTo(&t)) v << b->objectName();
        return v;
    };
    EXPECT_EQ(visiveis(), QStringList{"BTSAIR"});
    EXPECT_FALSE(geral->isVisibleTo(&t));
    EXPECT_TRUE(t.FRADADOS->isVisibleTo(&t));
    const struct {
        const char *verbo;
        bool alterar;
    } casos[] = {{"CONSULTAR", false}, {"ALTERAR", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.verbo);
        escolher(t, opcao(103, c.verbo));
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(visiveis(), c.alterar ? (QStringList{"BTALTERAR", "BTCancel", "BTSAIR"})
                                        : (QStringList{"BTCancel", "BTSAIR"}));
        EXPECT_TRUE(geral->isVisibleTo(&t));
        EXPECT_FALSE(t.FRADADOS->isVisibleTo(&t));
        EXPECT_FALSE(t.controles.value("FRAGERAL")->isEnabled());
        EXPECT_TRUE(t.controles.value("FRAESCRITA")->isEnabled());
        EXPECT_TRUE(t.c<QComboBox>("CMBDOCUMENTOFISCAL")->isEnabled());
        for (const char *d : documentos) EXPECT_FALSE(t.controles.value(d)->isEnabled()) << d;
        EXPECT_EQ(t.LBLREGISTRO->text(), "");
    }
    // The document tabs stay on the page the user turned to.
    auto *fiscal = t.c<TabStrip>("TABFISCAL");
    fiscal->setTab(3);
    t.BTALTERAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(fiscal->Tab(), 3);
    EXPECT_EQ(visiveis(), (QStringList{"BTSAIR", "BTAPLICAR"}));
    EXPECT_TRUE(t.controles.value("FRAGERAL")->isEnabled());
    EXPECT_TRUE(t.controles.value("FRAESCRITA")->isEnabled());
    for (const char *d : documentos) EXPECT_TRUE(t.controles.value(d)->isEnabled()) << d;
    // Cancelar from the consult mode goes back to the start.
    escolher(t, opcao(103, "CONSULTAR"));
    t.BTCancel->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(visiveis(), QStringList{"BTSAIR"});
    EXPECT_TRUE(t.FRADADOS->isVisibleTo(&t));
}

TEST_P(FiscalCompleto, MenuDeFormulariosEPainelAbremATelaCompleta) {
    ligarInstalacao();
    QStringList abertas;
    dlg->aoAbrir("SIS_FRMCONFIGURACAO_FISCAL", [&](QDialog *d) {
        abertas << d->objectName();
        return 0;
    });
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    EXPECT_TRUE(s.botao(u"BTFISCAL"_s)->isEnabled());
    s.botao(u"BTFISCAL"_s)->click();
    descarregarTelas();
    tela<SIS_FRMFORMULARIO>().clicar(u"BTCONFIG_FISCAL"_s);
    descarregarTelas();
    EXPECT_EQ(abertas, (QStringList{u"SIS_FRMCONFIGURACAO_FISCAL"_s, u"SIS_FRMCONFIGURACAO_FISCAL"_s}));
}


// A stored regime without a name, a null regime, a name gone from its table
// since the lists were filled; the service box and the release options.
TEST_P(FiscalCompleto, RegimeSemNomeNomeSumidoCaixaDeServicoEOpcoesDeLiberacao) {
    linhaGuardada();
    sql("UPDATE CONFDRU_FISCAL SET cRT = 7");
    ModuloConfiguracao &t = editar();
    EXPECT_EQ(t.c<QLabel>("LBLcRT")->text(), "7");
    EXPECT_EQ(t.c<QComboBox>("CMBREGIME_TRIBUTARIO")->currentText(), "");
    EXPECT_TRUE(t.controles.value("FRAALIQUOTASSIMPLES")->isVisibleTo(&t));
    // A name changed since the lists were filled gives the code 0.
    sql("UPDATE FISCALZTR_ATPROP SET NOME_ATPROP = 'OUTRO NOME' WHERE NOME_ATPROP = 'ATIVIDADE IMOBILIARIA'");
    picar(t, "CMBATPROP", u"ATIVIDADE IMOBILIARIA"_s);
    EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), "0");
    sql("UPDATE FISCALZTR_CRT SET REGIME_TRIBUTARIO = 'X' WHERE cRT = 3");
    picar(t, "CMBREGIME_TRIBUTARIO", u"REGIME NORMAL"_s);
    EXPECT_EQ(t.c<QLabel>("LBLcRT")->text(), "0");
    EXPECT_TRUE(t.controles.value("FRAALIQUOTASSIMPLES")->isVisibleTo(&t));
    EXPECT_FALSE(t.controles.value("FRAALIQUOTASFAT")->isVisibleTo(&t));
    auto *iss = t.c<QLineEdit>("TXTALIQISS");
    auto *caixa = t.c<QCheckBox>("CheckPRESTSERV");
    // The service box ticked hands the focus to the ISS rate; unticked, it
    // hides the rate, keeping it.
    t.c<QLineEdit>("TXTALQPIS")->setFocus();
    caixa->click();
    EXPECT_FALSE(iss->isHidden());
    EXPECT_EQ(t.focusWidget(), iss);
    iss->setText("5");
    caixa->click();
    EXPECT_TRUE(iss->isHidden());
    EXPECT_EQ(iss->text(), "5");
    // The release options: the reading frame goes and comes back with its choice.
    t.c<QRadioButton>("OPTDIGITA")->setChecked(true);
    t.c<QRadioButton>("OPTREGISTRO")->setChecked(true);
    EXPECT_FALSE(t.controles.value("FRALEITURAETQNF")->isVisibleTo(&t));
    t.c<QRadioButton>("OPTCTRLARFISCAL")->setChecked(true);
    EXPECT_TRUE(t.controles.value("FRALEITURAETQNF")->isVisibleTo(&t));
    EXPECT_TRUE(t.c<QRadioButton>("OPTDIGITA")->isChecked());
    t.BTSAIR_Click();
    descarregarTelas();
    // A null regime shows nothing.
    sql("UPDATE CONFDRU_FISCAL SET cRT = NULL");
    ModuloConfiguracao &u = editar();
    EXPECT_EQ(u.c<QLabel>("LBLcRT")->text(), "");
    EXPECT_EQ(u.c<QComboBox>("CMBREGIME_TRIBUTARIO")->currentText(), "");
}

// Picking the regime brings up its taxations where they stood empty: the
// rates and the options below stay under the pointer, so a click aimed at a
// rate box never lands in the taxation list.
TEST_P(FiscalCompleto, TaxacoesAparecemSemMoverOsCamposAbaixo) {
    ModuloConfiguracao &t = editar();
    t.show();
    QCoreApplication::processEvents();
    auto *taxa = t.c<QLineEdit>("TXTALQSIMPLES");
    auto *opcao = t.c<QRadioButton>("OPTREGISTRO");
    const QPoint taxaAntes = taxa->mapTo(&t, QPoint()), opcaoAntes = opcao->mapTo(&t, QPoint());
    picar(t, "CMBREGIME_TRIBUTARIO", u"SIMPLES NACIONAL"_s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.controles.value("FRATRIBUTACAO")->isVisibleTo(&t));
    EXPECT_EQ(taxa->mapTo(&t, QPoint()), taxaAntes);
    EXPECT_EQ(opcao->mapTo(&t, QPoint()), opcaoAntes);
    t.BTSAIR_Click();
}

// On the shop floor's copy a name gone from its table gives the activity and
// the document kind the code 0 and leaves the legal nature's code; an
// operation the catalogue does not know consults without ALTERAR.
KORV_NOS_DOIS_MOTORES(FiscalCompleto);

}  // namespace

namespace {

// The bookkeeping lists with no items start from their designed texts and
// keep what is typed there through a new choice of the operation; picking
// another regime leaves the taxation's code, and its name, as they were.
TEST_P(FiscalCompleto, ListasSemItensGuardamOTextoEATaxacaoFicaComORegimeNovo) {
    ModuloConfiguracao &t = editar();
    const struct {
        const char *lista, *inicial;
    } casos[] = {{"Combo2", "SIM/NAO"}, {"Combo3", "MENSAL/DECENDIAL"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(t.c<QComboBox>(c.lista)->currentText(), c.inicial);
        t.c<QComboBox>(c.lista)->setEditText(u"DIGITADO"_s);
    }
    escolher(t, opcao(103, "ALTERAR"));
    for (const auto &c : casos) EXPECT_EQ(t.c<QComboBox>(c.lista)->currentText(), "DIGITADO") << c.lista;
    t.BTALTERAR_Click();
    picar(t, "CMBREGIME_TRIBUTARIO", u"SIMPLES NACIONAL"_s);
    auto *taxacao = t.c<QComboBox>("CMBTRIBUTACAO");
    ASSERT_GT(taxacao->count(), 0);
    const QString nome = taxacao->itemText(0);
    picar(t, "CMBTRIBUTACAO", nome);
    const QString codigo = t.c<QLabel>("LBLcTF")->text();
    picar(t, "CMBREGIME_TRIBUTARIO", u"REGIME NORMAL"_s);
    EXPECT_EQ(t.c<QLabel>("LBLcTF")->text(), codigo);
    EXPECT_EQ(taxacao->currentText(), nome);
    t.BTSAIR_Click();
}

}  // namespace
// The members that run the family as the SPED member does: the profile and
// activity lists are empty at the start and hold three and two items however
// often an operation is chosen, the activity items with their en dash; the
// consult mode turns on the three outer tabs and the four SPED tabs, with the
// first outer tab in front and the document kind's frame there; an empty
// operation text changes nothing; Cancelar fills the operation combo again.
TEST_P(Fiscal, CompactosComoOSpedListasEAbasDaConsulta) {
    for (const auto &[classe, cfs] : {std::pair{"SIS_FRMCONF_SPED", 126}, std::pair{"SIS_FRMCONF_CONTAB", 311},
                                      std::pair{"SIS_FRMCONF_FERRAMENTARIA", 262}}) {
        SCOPED_TRACE(classe);
        ModuloConfiguracao &t = abrir(classe);
        auto *perfil = t.c<QComboBox>("CMBPERFIL");
        auto *atividade = t.c<QComboBox>("CMBTIPODEATIVIDADE");
        EXPECT_EQ(perfil->count(), 0);
        EXPECT_EQ(atividade->count(), 0);
        for (int vez = 0; vez < 3; ++vez) escolher(t, opcao(cfs, "CONSULTAR"));
        EXPECT_EQ(perfil->count(), 3);
        EXPECT_EQ(atividade->count(), 2);
        EXPECT_EQ(atividade->itemText(0), u"0 \u2013 Industrial ou equiparado a industrial"_s);
        EXPECT_EQ(atividade->itemText(1), u"1 \u2013 Outros."_s);
        auto *detalhe = t.c<TabStrip>("TABDETALHE");
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.TABGERAL->TabVisible(i)) << i;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(detalhe->TabVisible(i)) << i;
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_FALSE(t.controles.value("FRATIPONF")->isHidden());
        EXPECT_FALSE(t.FRADADOS->isVisible());
        t.CMBSEL->setEditText(QString());
        t.CMBSEL_Click();
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        t.CMBSEL->clear();
        t.BTCancel_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(t.CMBSEL->count(), 2);
        EXPECT_TRUE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
        t.BTSAIR_Click();
        descarregarTelas();
    }
}
