// The installation wizard, the general settings and the installation chain.
#include "app/areas.h"
#include "address/receptor_cep.h"
#include "core/cep_nacional.h"
#include "core/esquema.h"
#include "core/alteracao.h"
#include "core/globais.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "session/login_abertura_senha.h"
#include "session/painel_abertura.h"
#include "session/login_versao.h"
#include "settings/cadeia_instalacao.h"
#include "settings/configuracao_geral.h"
#include "settings/configuracao_paginas.h"
#include "settings/instalacao_assistente.h"
#include "settings/instalacao_assistente_dados.h"
#include "settings/fiscal_telas.h"
#include "settings/modulo_configuracao.h"
#include "settings/modulo_telas.h"
#include "settings/seguranca_tela.h"
#include "configuracao_fixture.h"
#include "support/ordem_tab.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "platform/flexgrid.h"

using namespace korv;

namespace {

class Instalacao : public teste::ConfiguracaoTeste {
protected:
    void SetUp() override {
        ConfiguracaoTeste::SetUp();
        if (IsSkipped()) return;
        setVersaoPrograma({18, 5, 3});
        ligarLogin();
        painel = 0;
        registrarTela(QStringLiteral("ABERTURA"), [this] { ++painel; });
    }
    // Fills every step of the wizard and advances through them.
    // Without `mudarModulos` the module boxes keep what the wizard ticked.
    static void preencher(SIS_FRMCONFIGURACAO *t, const QString &senha2 = QStringLiteral("Forte#1"),
                          const QString &atividade = QStringLiteral("MULTI AUTO"), bool mudarModulos = true) {
        t->TXTEMPRESA->setText("MINHA FIRMA");
        t->TXTSUPERVISOR->setText("Chefe");
        t->TXTSHASUPERVISOR->setText("Forte#1");
        t->TXTSHASUPERVISOR1->setText(senha2);
        t->CMBATIVIDADE->setCurrentText(atividade);
        t->BTAVANCAR_Click();
        if (t->LBLPROCESSO != "GRAVAR_EMPRESA") return;
        t->TXTNOME->setText("MINHA FIRMA LTDA");
        t->TXTFANTASIA->setText("MINHA");
        t->MSKCEP->setMaskText("01001000");
        t->TXTENDERECO->setText("PRAÇA DA SÉ");
        t->TXTNUMERO->setText("1");
        t->CMBCIDADE->setCurrentText("SÃO PAULO");
        t->LBLUF->setText("SP");
        t->TXTDDD->setText("11");
        t->MSKTEL->setMaskText("12345678");
        t->MSKFAX->setMaskText("87654321");
        t->MSKCNPJ->setMaskText("11222333000181");
        t->TXTIE->setText("ISENTO");
        t->BTAVANCAR_Click();
        t->BTAVANCAR_Click();  // regional defaults
        if (mudarModulos) {
            t->CHKFINANCEIRO->setChecked(false);
            t->CHKBANCO->setChecked(true);
        }
        t->BTAVANCAR_Click();
    }
    // The supervisor logs in with the password typed in the wizard; the main
    // panel then finds the installation record with its firm and opens
    // without the wizard.
    ABERTURA &entrarNoPainel(ABERTURA_SENHA &login) {
        dlg->limpar();
        login.TXTUSUARIO->setText("Chefe");
        login.TXTSENHA->setText("Forte#1");
        login.BTOK_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
        EXPECT_EQ(painel, 1);
        dlg->limpar();
        ABERTURA &p = tela<ABERTURA>();
        EXPECT_TRUE(p.carregado()) << dlg->textos().join('\n').toStdString();
        EXPECT_EQ(p.LBLEMPRESA, "MINHA FIRMA");
        return p;
    }
    int painel = 0;
};

TEST_P(Instalacao, DoBancoVazioAoSupervisorQueEntraEAoPainelSemAssistente) {
    QStringList paginas;
    dlg->aoAbrir("SIS_FRMCONFIGURACAO", [](QDialog *d) {
        preencher(static_cast<SIS_FRMCONFIGURACAO *>(d));
        return 1;
    });
    // The chain: the general page advances with security off; the pages of the
    // modules chosen follow while they exist.
    dlg->aoAbrir("SIS_FRMCONFGERAL", [&](QDialog *d) {
        auto *g = static_cast<SIS_FRMCONFGERAL *>(d);
        paginas << "GERAL";
        EXPECT_EQ(g->LBLPROCESSO, CadeiaInstalacao::modo());
        EXPECT_TRUE(g->BTAVANCAR->isVisibleTo(g));
        EXPECT_FALSE(g->BTSAIR->isVisibleTo(g));
        g->CHKSSEG->setChecked(false);
        g->OPTMENSAGERN->setChecked(true);
        g->OPTREDE->setChecked(true);
        g->BTAVANCAR_Click();
        return 1;
    });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        paginas << "ESTATISTICA";
        static_cast<SIS_FRMCONFESTATISTICA *>(d)->BTAVANCAR_Click();
        return 1;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
        paginas << "BANCO";
        static_cast<SIS_FRMCONFBANCODADOS *>(d)->BTAVANCAR_Click();
        return 1;
    });
    ABERTURA_SENHA &login = tela<ABERTURA_SENHA>();
    login.VERIFICAR_PRIMEIRA_EXECUCAO();
    // Stock and sales have no settings screen yet, finance was not chosen.
    EXPECT_EQ(paginas, QStringList({"GERAL", "ESTATISTICA", "BANCO"}));
    EXPECT_EQ(USUARIO_ATUAL, 0);

    EXPECT_EQ(contar("SISINI_ACESSO", "USUARIO = 'Chefe' AND NA_SHA = 4 AND SIT_REG = 'E' AND STATUS = 'A' "
                                      "AND N_SUP = 'S' AND P_SIS = 'S' AND CF = 1"),
              1);
    EXPECT_TRUE(valor("SELECT ACESSO FROM SISINI_ACESSO").toString().startsWith("$argon2id$"));
    // The wizard's own two copies of the stored password, the server's
    // column wide enough for it.
    EXPECT_EQ(contar("SISINI_ACESSO", "ACESSO_SUPERVISOR = ACESSO AND ACESSO_USUARIO = ACESSO"), 1);
    // The employee row: the step's four columns, and the kind and live mark
    // the employee register lists it by; no column the step does not write.
    EXPECT_EQ(contar("SIS_RS_FUNCIONARIO", "CF = 1 AND NOME_FUNCIONARIO = 'Chefe' AND RAZAO_SOCIAL = 'Chefe' AND "
                                           "STATUS = 'A' AND IDtRS = 3 AND SIT_REG = 'E' AND IDcRS IS NULL AND "
                                           "SPS IS NULL AND CUS IS NULL AND DT_EM IS NULL AND HR_EM IS NULL"),
              1);
    EXPECT_EQ(contar("SIS_RS_EMPRESA", "CE = 1 AND RAZAO_SOCIAL = 'MINHA FIRMA LTDA' AND FONE = '1234.5678' "
                                       "AND EMAIL IS NULL AND LOCAL = 'MATRIZ'"),
              1);
    EXPECT_EQ(contar("CONFDRU_GERAL", "EMPRESA = 'MINHA FIRMA LTDA' AND ATIVIDADE = 'AUTO' AND PAIS = 'BRASIL' "
                                      "AND ACESSO_GERAL = 'L' AND REDE = 'S' AND SIT_MESGER = 'N' AND CODIGO_E = 1"),
              1);
    EXPECT_EQ(contar("KORVANDE_PARAMETROS", "EMPRESA = 'MINHA FIRMA'"), 1);
    EXPECT_EQ(contar("KORVANDE_INFOSISTEMA", "ESTOQUE = 'S' AND FINANCEIRO = 'N' AND BANCO = 'S' AND SISTEMA = 'AUTO' "
                                             "AND VERSAO_SIS = '6.0'"),
              1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.EMPRESA, "MINHA FIRMA LTDA");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.SIGLA, "R$");
    EXPECT_EQ(OPCOES_INSTALACAO.SISTEMA, "AUTO");
    // The installation's security row, which the login reads, with its defaults.
    EXPECT_EQ(contar("CONFDRU_SEGURANCA", "cRSS = (SELECT cRSS FROM KORVANDE_REGCLI) AND SIT_REG = 'E' AND "
                                          "CTRL_PC = 'N' AND CTRL_VS = 'N' AND PRZ_VS = 90"),
              1);

    ABERTURA &p = entrarNoPainel(login);
    EXPECT_EQ(p.windowTitle(), "KORVANDE 18 - PAINEL CONTROLE -- MINHA FIRMA");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.PAIS, "BRASIL");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MOEDAPADRAO, "REAL");
    for (const auto &r : dlg->registros) EXPECT_NE(r.mensagem.texto, "SIS_FRMCONFIGURACAO");
    // A second start offers no wizard.
    dlg->limpar();
    login.VERIFICAR_PRIMEIRA_EXECUCAO();
    EXPECT_TRUE(dlg->registros.isEmpty());
}

// The program as a new user meets it: every screen of every area wired, the
// wizard's defaults kept (a resale and technical-service firm, every module
// ticked, no database page), and each page of the chain shown and filled the
// way a user does: by typing into the field that each refusal points at.
TEST_P(Instalacao, DoBancoVazioAoPainelPorTodasAsPaginasDaCadeia) {
    ligarModulos();
    ligarComputadorSeguranca();
    // Every window on the screen but the one named: the screens before it
    // that are still in use.
    auto aVista = [](QWidget *exceto) {
        QStringList r;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != exceto && w->isVisible()) r << w->objectName();
        r.sort();
        return r.join(u' ');
    };
    QStringList abaixo;
    dlg->aoAbrir("SIS_FRMCONFIGURACAO", [&](QDialog *d) {
        auto *t = static_cast<SIS_FRMCONFIGURACAO *>(d);
        // The login is shown only once the installation is done.
        d->show();
        abaixo << d->objectName() + u" < "_s + aVista(d);
        preencher(t, QStringLiteral("Forte#1"), QStringLiteral("REVENDA E SERVIÇOS INFORMATICA"), false);
        EXPECT_EQ(t->LBLPROCESSO, "CONFIGURAFORM");
        return 1;
    });
    const QString pasta = QDir::tempPath();
    QStringList paginas, recusas;
    // Shows the page as the user sees it, then advances; each refusal must
    // leave its field in sight with the focus, where the typing goes.
    auto percorrer = [&](QDialog *d, const std::function<void()> &avancar) {
        // What else stands on the screen beneath this page.
        const QString sob = aVista(d);
        abaixo << d->objectName() + u" < "_s + sob;
        paginas << d->objectName();
        d->show();
        QApplication::setActiveWindow(d);
        auto *m = qobject_cast<ModuloConfiguracao *>(d);
        if (m) {
            // The page keeps its edit operation: its buttons cannot be lost.
            EXPECT_FALSE(m->CMBSEL->isEnabled()) << d->objectName().toStdString();
            // The settings are on the pages, ready to be typed into; the
            // technical service's AVANÇAR saves nothing, so its page only shows them.
            QWidget *f = QApplication::focusWidget();
            if (d->objectName() == u"SIS_FRMCONFIGURACAO_SERVAT"_s)
                EXPECT_FALSE(m->c<QLineEdit>("TXTHMAX")->isEnabled());
            else
                EXPECT_TRUE(f && f->isVisible() && (qobject_cast<QLineEdit *>(f) || qobject_cast<QComboBox *>(f)))
                    << d->objectName().toStdString() << " " << (f ? f->objectName().toStdString() : "no focus");
            // A field on a page behind the one in front is still found.
            m->TABGERAL->setTab(m->TABGERAL->Tabs() - 1);
        }
        for (int vez = 0; vez < 40; ++vez) {
            dlg->limpar();
            avancar();
            if (!d->isVisible()) return;
            if (dlg->textos().size() != 1) {
                ADD_FAILURE() << d->objectName().toStdString() << " neither advanced nor refused";
                return;
            }
            recusas << dlg->textos()[0];
            QWidget *f = QApplication::focusWidget();
            if (!f || !f->isVisible() || f->window() != d) {
                ADD_FAILURE() << d->objectName().toStdString() << ": " << dlg->textos()[0].toStdString()
                              << " leaves no field in sight to type into";
                return;
            }
            if (auto *cb = qobject_cast<QComboBox *>(f->parentWidget()); cb && cb->isEditable()) f = cb;
            if (auto *cb = qobject_cast<QComboBox *>(f)) {
                QTest::keyClick(cb, Qt::Key_Down);  // the first item of the list
                EXPECT_FALSE(cb->currentText().isEmpty()) << cb->objectName().toStdString();
            } else if (f->objectName().startsWith("LBL")) {  // a folder
                QTest::keyClicks(f, pasta);
            } else if (f->objectName().contains("EMAIL")) {
                QTest::keyClicks(f, "nfe@firma.com.br");
            } else if (dlg->textos()[0] == "FAVOR INFORMAR UM VALOR NUMERICO VALIDO !") {
                static_cast<QLineEdit *>(f)->clear();  // a whole number
                QTest::keyClicks(f, "12");
            } else {
                QTest::keyClicks(f, "12,5");
            }
        }
        ADD_FAILURE() << d->objectName().toStdString() << " never advanced";
    };
    dlg->aoAbrir("SIS_FRMCONFGERAL", [&](QDialog *d) {
        auto *g = static_cast<SIS_FRMCONFGERAL *>(d);
        EXPECT_FALSE(g->CMBSEL->isEnabled());
        percorrer(d, [g] { g->BTAVANCAR_Click(); });
        return 1;
    });
    dlg->aoAbrir("SIS_FRMCONFSEGURANCA", [&](QDialog *d) {
        percorrer(d, [d] { static_cast<SIS_FRMCONFSEGURANCA *>(d)->BTAVANCAR_Click(); });
        return 1;
    });
    for (const char *p : {"SIS_FRMCONFESTOQUE", "SIS_FRMCONFVENDAS", "SIS_FRMCONFIGURACAO_FISCAL",
                          "SIS_FRMCONFFINANCEIRO", "SIS_FRMCONFIGURACAO_SERVAT"})
        dlg->aoAbrir(p, [&](QDialog *d) {
            percorrer(d, [d] { static_cast<ModuloConfiguracao *>(d)->BTAVANCAR_Click(); });
            return 1;
        });
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        percorrer(d, [d] { static_cast<SIS_FRMCONFESTATISTICA *>(d)->BTAVANCAR_Click(); });
        return 1;
    });
    // The program's start: the login's opener finds no user yet.
    abrirTela(QStringLiteral("ABERTURA_SENHA"));
    ABERTURA_SENHA &login = tela<ABERTURA_SENHA>();
    // The fiscal settings are the fiscal-notes option's page; the statistics
    // page, with no database page, is the last (it ends with the main panel
    // whatever the firm's activity).
    EXPECT_EQ(paginas, QStringList({"SIS_FRMCONFGERAL", "SIS_FRMCONFSEGURANCA", "SIS_FRMCONFESTOQUE",
                                    "SIS_FRMCONFVENDAS", "SIS_FRMCONFIGURACAO_FISCAL", "SIS_FRMCONFFINANCEIRO",
                                    "SIS_FRMCONFESTATISTICA"}));
    // Each step stands alone on the screen: the wizard unloads itself before
    // the general page, each page before the next, and the login is not
    // shown before the chain ends. The stock page alone stays open beneath
    // the pages after it; the chain's end closes it, and the login follows.
    EXPECT_EQ(abaixo, QStringList({"SIS_FRMCONFIGURACAO < ", "SIS_FRMCONFGERAL < ", "SIS_FRMCONFSEGURANCA < ",
                                   "SIS_FRMCONFESTOQUE < ",
                                   "SIS_FRMCONFVENDAS < SIS_FRMCONFESTOQUE",
                                   "SIS_FRMCONFIGURACAO_FISCAL < SIS_FRMCONFESTOQUE",
                                   "SIS_FRMCONFFINANCEIRO < SIS_FRMCONFESTOQUE",
                                   "SIS_FRMCONFESTATISTICA < SIS_FRMCONFESTOQUE"}));
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && paginas.contains(w->objectName())) << w->objectName().toStdString();
    EXPECT_EQ(aVista(nullptr), u"ABERTURA_SENHA"_s);
    EXPECT_EQ(recusas.value(0), u"FAVOR INFORMAR O  CUSTO DE VENDA DA PEÇA !"_s);
    EXPECT_EQ(OPCOES_INSTALACAO.SISTEMA, "REVSERVINFO");
    // What the pages were given is stored.
    EXPECT_EQ(contar("CONFDRU_ESTOQUE", "IDCE = 12.5"), 1);
    EXPECT_EQ(contar("CONFDRU_VENDAS", "DVLP = 12 AND ML_VENDA = 12.5"), 1);
    EXPECT_EQ(contar("CONFDRU_FISCAL", "MDF = 55 AND pSN = 12.5"), 1);

    entrarNoPainel(login);
}

TEST_P(Instalacao, PassosRecusamDadosQueFaltamESenhasDiferentes) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    EXPECT_EQ(t.LBLMSG->text(), "BENVINDO AO SISTEMA KORVANDE VERSAO 18.0 ");
    EXPECT_TRUE(t.FRASENHA->isVisibleTo(&t));
    for (QWidget *q : {(QWidget *)t.FRAEMPRESA, (QWidget *)t.FRACOFREGIONAL, (QWidget *)t.FRASELINSTALA,
                       (QWidget *)t.FRAESPECIAL, (QWidget *)t.FRAGESTAOEMPRESARIAL, (QWidget *)t.BTVOLTAR,
                       (QWidget *)t.BTABORTAR})
        EXPECT_FALSE(q->isVisibleTo(&t)) << q->objectName().toStdString();
    EXPECT_TRUE(t.BTAVANCAR->isVisibleTo(&t));
    EXPECT_TRUE(t.BTSAIR->isVisibleTo(&t) && t.BTSAIR->isEnabled());
    // The four buttons stand in the button bar PICTBOTOES.
    auto *barra = t.findChild<QFrame *>(QStringLiteral("PICTBOTOES"));
    ASSERT_TRUE(barra);
    for (QWidget *b : {(QWidget *)t.BTABORTAR, (QWidget *)t.BTVOLTAR, (QWidget *)t.BTAVANCAR, (QWidget *)t.BTSAIR})
        EXPECT_TRUE(barra->isAncestorOf(b)) << b->objectName().toStdString();
    t.BTAVANCAR_Click();
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(dlg->textos()[0], "FAVOR INFORMAR O  NOME DA EMPRESA !");
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÂO"_s);
    preencher(&t, "outra");
    EXPECT_EQ(dlg->textos().last(), "A SENHA DIGITADA NAO CONFERE !");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SISINI_ACESSO"), 0);
    // A company form left untouched fails first on the firm's name.
    t.TXTSHASUPERVISOR1->setText("Forte#1");
    t.BTAVANCAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    // VOLTAR is offered from the firm's step on, and does nothing; ABORTAR
    // takes the place of SAIR.
    EXPECT_TRUE(t.BTVOLTAR->isVisibleTo(&t));
    EXPECT_TRUE(t.BTABORTAR->isVisibleTo(&t));
    EXPECT_TRUE(t.BTAVANCAR->isVisibleTo(&t));
    EXPECT_FALSE(t.BTSAIR->isVisibleTo(&t));
    EXPECT_EQ(t.LBLMSG->text(), u"CADASTRANDO AS INFORMAÇOES SOBRE A EMPRESA"_s);
    // The street-kind box stands in the company frame, never filled.
    EXPECT_TRUE(t.CMBLOGRADOURO->isVisibleTo(&t));
    EXPECT_EQ(t.CMBLOGRADOURO->count(), 0);
    dlg->limpar();
    t.BTVOLTAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_TRUE(dlg->textos().isEmpty());
    t.BTAVANCAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR A EMPRESA !");
    t.TXTNOME->setText("X");
    t.BTAVANCAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR O CEP DA EMPRESA !");
    EXPECT_EQ(t.CMBLOCAL->currentText(), "MATRIZ");
}

// The first step asks for the firm's name, the supervisor's name and a
// password, typed twice alike; short ones pass as long ones do.
TEST_P(Instalacao, PrimeiroPassoAceitaNomeESenhaCurtos) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.TXTEMPRESA->setText("F");
    t.TXTSUPERVISOR->setText("AB");
    t.TXTSHASUPERVISOR->setText("X");
    t.TXTSHASUPERVISOR1->setText("X");
    t.BTAVANCAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_EQ(contar("SISINI_ACESSO", "NOME_USUARIO = 'AB'"), 1);
}

// The checks of the firm's step and of the regional step, one field left
// empty at a time, in the order they are made: each refuses with its own
// message, title and icon, keeps the step and puts the focus on its field.
// A city that the city table does not know gives no state, and is refused.
TEST_P(Instalacao, CadaCampoQueFaltaRecusaOPassoNoSeuCampo) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.show();
    QApplication::setActiveWindow(&t);
    t.TXTEMPRESA->setText("F");
    t.TXTSUPERVISOR->setText("Chefe");
    t.TXTSHASUPERVISOR->setText("Forte#1");
    t.TXTSHASUPERVISOR1->setText("Forte#1");
    t.BTAVANCAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (35, 'SP', 'SÃO PAULO', 1058, 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SÃO PAULO', 35, 'E')");
    auto empresa = [&] {
        t.TXTNOME->setText("FIRMA LTDA");
        t.MSKCEP->setMaskText("01001000");
        t.TXTENDERECO->setText("RUA A");
        t.TXTNUMERO->setText("1");
        t.CMBCIDADE->setCurrentText(u"SÃO PAULO"_s);
        t.LBLUF->clear();
        t.CMBCIDADE_Click();
        t.TXTFANTASIA->setText("FIRMA");
        t.CMBLOCAL->setCurrentText("MATRIZ");
        t.TXTDDD->setText("11");
        t.MSKTEL->setMaskText("12345678");
        t.MSKFAX->setMaskText("87654321");
        t.MSKCNPJ->setMaskText("11222333000181");
        t.TXTIE->setText("ISENTO");
    };
    empresa();
    ASSERT_EQ(t.LBLUF->text(), "SP");
    auto regional = [&] {
        for (auto [c, v] : {std::pair{t.CMBPAIS, "BRASIL"}, {t.CMBCODAREA, "55"}, {t.CMBIDIOMA, "PORTUGUES"},
                            {t.CMBMOEDA, "REAL"}, {t.CMBSIGLA, "R$"}})
            c->setCurrentText(QString::fromUtf8(v));
    };
    const QString atencao = u"ATENÇAO"_s, documento = u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s,
                  regiao = u"ATENÇÂO"_s;
    const struct {
        const char *passo;
        std::function<void()> esvaziar;
        QWidget *foco;
        const char *mensagem;
        const QString &titulo;
    } casos[] = {
        {"GRAVAR_EMPRESA", [&] { t.TXTNOME->clear(); }, t.TXTNOME, "FAVOR INFORMAR A EMPRESA !", atencao},
        {"GRAVAR_EMPRESA", [&] { t.MSKCEP->setMaskText(QString()); }, t.MSKCEP, "FAVOR INFORMAR O CEP DA EMPRESA !",
         atencao},
        {"GRAVAR_EMPRESA", [&] { t.TXTENDERECO->clear(); }, t.TXTENDERECO, "FAVOR INFORMAR O ENDEREÇO DA EMPRESA !",
         atencao},
        {"GRAVAR_EMPRESA", [&] { t.TXTNUMERO->clear(); }, t.TXTNUMERO,
         "FAVOR INFORMAR  NUMERO DO ENDEREÇO DA EMPRESA !", atencao},
        {"GRAVAR_EMPRESA", [&] { t.CMBCIDADE->setCurrentText(QString()); }, t.CMBCIDADE,
         "FAVOR INFORMAR A CIDADE DA EMPRESA !", atencao},
        {"GRAVAR_EMPRESA",
         [&] {
             t.CMBCIDADE->setCurrentText("CIDADE SEM CADASTRO");
             t.LBLUF->clear();
             t.CMBCIDADE_Click();
         },
         t.CMBCIDADE, "FAVOR INFORMAR A CIDADE DA EMPRESA !", atencao},
        {"GRAVAR_EMPRESA", [&] { t.TXTFANTASIA->clear(); }, t.TXTFANTASIA,
         "FAVOR INFORMAR O NOME FANTASIA DA EMPRESA !", atencao},
        {"GRAVAR_EMPRESA", [&] { t.CMBLOCAL->setCurrentText(QString()); }, t.CMBLOCAL, "FAVOR INFORMAR O LOCAL !",
         atencao},
        {"GRAVAR_EMPRESA", [&] { t.TXTDDD->clear(); }, t.TXTDDD, "FAVOR INFORMAR O DDD !", atencao},
        {"GRAVAR_EMPRESA", [&] { t.MSKTEL->setMaskText(QString()); }, t.MSKTEL, "FAVOR INFORMAR O TELEFONE!", atencao},
        {"GRAVAR_EMPRESA", [&] { t.MSKFAX->setMaskText(QString()); }, t.MSKFAX, "FAVOR INFORMAR O FAX !", atencao},
        {"GRAVAR_EMPRESA", [&] { t.MSKCNPJ->setMaskText(QString()); }, t.MSKCNPJ, "FAVOR INFORMAR O NÚMERO DO CNPJ !",
         documento},
        {"GRAVAR_EMPRESA", [&] { t.TXTIE->clear(); }, t.TXTIE, "FAVOR INFORMAR O NÚMERO DA I.E !", documento},
        {"CONFIGREG", [&] { t.CMBPAIS->setCurrentText(QString()); }, t.CMBPAIS, "FAVOR INFORMAR O PAIS  !", regiao},
        {"CONFIGREG", [&] { t.CMBCODAREA->setCurrentText(QString()); }, t.CMBCODAREA,
         "FAVOR INFORMAR O  CODIGO DE AREA DO PAIS !", regiao},
        {"CONFIGREG", [&] { t.CMBIDIOMA->setCurrentText(QString()); }, t.CMBIDIOMA,
         "FAVOR INFORMAR O IDIOMA QUE DESEJA TRABALHAR !", regiao},
        {"CONFIGREG", [&] { t.CMBMOEDA->setCurrentText(QString()); }, t.CMBMOEDA, "FAVOR INFORMAR A MOEDA PADRAO !",
         regiao},
        {"CONFIGREG", [&] { t.CMBSIGLA->setCurrentText(QString()); }, t.CMBSIGLA, "FAVOR INFORMAR A SIGLA DA MOEDA !",
         regiao},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        if (t.LBLPROCESSO == "GRAVAR_EMPRESA" && QLatin1String(c.passo) == QLatin1String("CONFIGREG")) {
            // Every company field filled: the step passes, and the regional
            // defaults pass at once.
            empresa();
            dlg->limpar();
            t.BTAVANCAR_Click();
            ASSERT_EQ(t.LBLPROCESSO, "CONFIGREG") << dlg->textos().join('\n').toStdString();
            t.BTAVANCAR_Click();
            ASSERT_EQ(t.LBLPROCESSO, "SELINSTALA") << dlg->textos().join('\n').toStdString();
            EXPECT_TRUE(dlg->textos().isEmpty());
            t.LBLPROCESSO = QStringLiteral("CONFIGREG");
        }
        if (t.LBLPROCESSO == "GRAVAR_EMPRESA") empresa();
        else regional();
        c.esvaziar();
        t.TXTSITE->setFocus();
        dlg->limpar();
        t.BTAVANCAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, QLatin1String(c.passo));
        ASSERT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(dlg->ultima()->titulo, c.titulo);
        EXPECT_EQ(dlg->ultima()->icone,
                  QLatin1String(c.passo) == QLatin1String("CONFIGREG") ? Icone::Exclamacao : Icone::Informacao);
        QWidget *f = QApplication::focusWidget();
        EXPECT_TRUE(f == c.foco || (f && f->parentWidget() == c.foco)) << (f ? f->objectName().toStdString() : "");
    }
    EXPECT_EQ(contar("SIS_RS_EMPRESA"), 1);
}

// The activity word each item of the list gives: the items that match no
// row of the table leave the word as it was, as an empty choice does.
// The typing boxes of the company and regional steps take no more than the
// columns they are stored in hold: a server refuses a longer text and the
// step would end the program.
TEST_P(Instalacao, CaixasDeDigitarCabemNasSuasColunas) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    const struct {
        QComboBox *caixa;
        int largura;
    } casos[] = {{t.CMBCIDADE, 100}, {t.CMBLOCAL, 10}, {t.CMBPAIS, 100}, {t.CMBMOEDA, 60},
                 {t.CMBIDIOMA, 60},  {t.CMBSIGLA, 10}, {t.CMBCODAREA, 10}};
    for (const auto &c : casos) {
        c.caixa->setCurrentText(QString(200, u'X'));
        EXPECT_EQ(c.caixa->currentText().size(), c.largura) << c.caixa->objectName().toStdString();
    }
}

// The state shown is the state of the city the box shows: a city typed over
// one found, that the cities do not hold, leaves no state of the city before
// to be stored with it; the state a postal code gave its city stays.
TEST_P(Instalacao, EstadoSegueACidadeDaCaixa) {
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (35, 'SP', 'SÃO PAULO', 1058, 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SÃO PAULO', 35, 'E')");
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    auto sair = [&](const QString &cidade) {
        t.CMBCIDADE->lineEdit()->setText(cidade);
        emit t.CMBCIDADE->lineEdit()->editingFinished();
        return t.LBLUF->text();
    };
    EXPECT_EQ(sair(u"SÃO PAULO"_s), "SP");
    EXPECT_EQ(sair(u"CIDADE NENHUMA"_s), "");
    RESULTADO_CEP = ResultadoCep{};
    RESULTADO_CEP.CIDADE = QStringLiteral("VILA NOVA");
    RESULTADO_CEP.UF = QStringLiteral("RS");
    t.MOSTRAR_CEP();
    EXPECT_EQ(sair(QStringLiteral("VILA NOVA")), "RS");
}

// The last step reads back the general settings row it has just written,
// not a row an earlier installation left in the table.
TEST_P(Instalacao, UltimoPassoLeDeVoltaALinhaQueGravou) {
    sql("INSERT INTO CONFDRU_GERAL (EMPRESA, SUPERVISOR, PAIS, SIGLA, SIT_REG) "
        "VALUES ('FIRMA VELHA', 'Velho', 'EUA', 'US$', 'E')");
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    preencher(&t);
    const ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
    EXPECT_EQ(cfg.EMPRESA, "MINHA FIRMA LTDA");
    EXPECT_EQ(cfg.SUPERVISOR, "Chefe");
    EXPECT_EQ(cfg.PAIS, "BRASIL");
    EXPECT_EQ(cfg.SIGLA, "R$");
}

TEST_P(Instalacao, AtividadeEscolhidaDaSuaPalavra) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    const std::pair<const char *, const char *> casos[] = {
        {"REVENDA E SERVIÇOS INFORMATICA", "REVSERVINFO"},
        {"LAVANDERIA", "LAVANDERIA"},
        {"DELIVERY", "DELIVERY"},
        {"COMERCIO GERAL", "COMERCIO GERAL"},
        {"CONFECÇAO", "CONFECÇAO"},
        {"POSTO DE GASOLINA", "POSTO DE GASOLINA"},
        {"CONSULTORIO MEDICO", nullptr},
        {"CONSULTORIO DENTARIO", nullptr},
        {"ADVOGACIA", "ADVOGACIA"},
        {"FACTORY", "FACTORY"},
        {"LABORATORIO MEDICO", nullptr},
        {"ESCOLA EDUCAÇAO INFANTIL", nullptr},
        {"ESCRITORIO DE CONTABILIDADE", "ESCRITORIO DE CONTABILIDADE"},
        {"MULTI AUTO", "AUTO"},
        {"", nullptr},
    };
    ASSERT_EQ(t.CMBATIVIDADE->count(), 14);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(t.CMBATIVIDADE->itemText(i), QString::fromUtf8(casos[i].first));
    for (const auto &[texto, palavra] : casos) {
        SCOPED_TRACE(texto);
        // The regional step, with its defaults, goes on to the modules,
        // where the activity is shown.
        t.LBLPROCESSO = QStringLiteral("CONFIGREG");
        for (auto [c, v] : {std::pair{t.CMBPAIS, "BRASIL"}, {t.CMBCODAREA, "55"}, {t.CMBIDIOMA, "PORTUGUES"},
                            {t.CMBMOEDA, "REAL"}, {t.CMBSIGLA, "R$"}})
            c->setCurrentText(QString::fromUtf8(v));
        OPCOES_INSTALACAO.SISTEMA = QStringLiteral("ANTERIOR");
        t.CMBATIVIDADE->setCurrentIndex(t.CMBATIVIDADE->findText(QString::fromUtf8(texto)));
        t.BTAVANCAR_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SELINSTALA");
        const QString esperada = palavra ? QString::fromUtf8(palavra) : u"ANTERIOR"_s;
        EXPECT_EQ(OPCOES_INSTALACAO.SISTEMA, esperada);
        EXPECT_EQ(t.LBLATIVIDADE->text(), esperada);
        EXPECT_FALSE(t.FRAGESTAOEMPRESARIAL->isHidden());
    }
    OPCOES_INSTALACAO = OpcoesInstalacao{};
}

// Enter in a box of the steps (the postal-code box apart) does nothing: the
// focus stays, no step is taken and no button of the bar is pressed; a
// confirmation that does not match is cleared for the next typing.
TEST_P(Instalacao, EnterNasCaixasNaoFazNadaEConfirmacaoErradaSeApaga) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.show();
    QApplication::setActiveWindow(&t);
    QTest::keyClicks(t.TXTEMPRESA, "MINHA FIRMA");
    QTest::keyClicks(t.TXTSUPERVISOR, "Chefe");
    QTest::keyClicks(t.TXTSHASUPERVISOR, "Forte#1");
    QTest::keyClicks(t.TXTSHASUPERVISOR1, "Forte#2");
    t.CMBATIVIDADE->setCurrentText("MULTI AUTO");
    // A button pressed with the mouse before leaves no default behind.
    t.BTVOLTAR->setFocus();
    for (QWidget *w : std::initializer_list<QWidget *>{t.TXTEMPRESA, t.TXTSUPERVISOR, t.TXTSHASUPERVISOR,
                                                       t.TXTSHASUPERVISOR1, t.CMBATIVIDADE}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        EXPECT_EQ(QApplication::focusWidget(), w);
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t.isVisible());
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    }
    EXPECT_EQ(contar("SISINI_ACESSO"), 0);
    t.BTAVANCAR_Click();
    ASSERT_FALSE(dlg->textos().isEmpty());
    EXPECT_EQ(dlg->textos().last(), "A SENHA DIGITADA NAO CONFERE !");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.TXTSHASUPERVISOR1->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), t.TXTSHASUPERVISOR1);
    QTest::keyClicks(t.TXTSHASUPERVISOR1, "Forte#1");
    t.BTAVANCAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_EQ(contar("SISINI_ACESSO"), 1);
    // The company step's boxes take Enter the same way.
    dlg->limpar();
    t.TXTNOME->setFocus();
    QTest::keyClick(t.TXTNOME, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), t.TXTNOME);
    EXPECT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
}

// The login's password box takes no full stop: the supervisor who types one
// into the wizard's password boxes types the same keys at the login and
// enters (the wizard's boxes take none either).
TEST_P(Instalacao, SenhaDigitadaComPontoEntraNoLogin) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.show();
    QApplication::setActiveWindow(&t);
    t.TXTEMPRESA->setText("MINHA FIRMA");
    t.TXTSUPERVISOR->setText("Chefe");
    QTest::keyClicks(t.TXTSHASUPERVISOR, "Forte.1#");
    QTest::keyClicks(t.TXTSHASUPERVISOR1, "Forte.1#");
    EXPECT_EQ(t.TXTSHASUPERVISOR->text(), "Forte1#");
    EXPECT_EQ(t.TXTSHASUPERVISOR1->text(), "Forte1#");
    t.BTAVANCAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA") << dlg->textos().join('\n').toStdString();
    t.hide();

    ABERTURA_SENHA &login = tela<ABERTURA_SENHA>();
    login.show();
    QApplication::setActiveWindow(&login);
    dlg->limpar();
    login.TXTUSUARIO->setText("Chefe");
    QTest::keyClicks(login.TXTSENHA, "Forte.1#");
    login.BTOK_Click();
    EXPECT_FALSE(dlg->textos().contains("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"))
        << dlg->textos().join('\n').toStdString();
    EXPECT_NE(login.LBLCUS, "0");
}

TEST_P(Instalacao, AbandonarDesfazOQueOsPassosGravaram) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.TXTEMPRESA->setText("F");
    t.TXTSUPERVISOR->setText("Chefe");
    t.TXTSHASUPERVISOR->setText("Forte#1");
    t.TXTSHASUPERVISOR1->setText("Forte#1");
    t.BTAVANCAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_EQ(contar("SISINI_ACESSO"), 1);
    // No keeps the step; Yes abandons the installation.
    dlg->responder(Resposta::Nao);
    dlg->limpar();
    t.BtAbortar_Click();
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(dlg->textos()[0], u"DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ,CASO ISTO OCORRA OS DADOS AQUI "
                                "INFORMADOS DEVERÃO SER INFORMADOS NOVAMENTE ?"_s);
    EXPECT_EQ(dlg->ultima()->titulo, u"Atenção"_s);
    EXPECT_EQ(dlg->ultima()->botoes, Botoes::SimNao);
    EXPECT_EQ(dlg->ultima()->icone, Icone::Nenhum);
    EXPECT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_EQ(contar("SISINI_ACESSO"), 1);
    // Closing the window in the middle asks the same question: No keeps
    // the wizard open with what it wrote.
    t.show();
    dlg->responder(Resposta::Nao);
    dlg->limpar();
    EXPECT_FALSE(t.close());
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(contar("SISINI_ACESSO"), 1);
    dlg->responder(Resposta::Sim);
    t.BtAbortar_Click();
    EXPECT_EQ(contar("SISINI_ACESSO"), 0);
    EXPECT_EQ(contar("SIS_SRS_USUARIO"), 0);
    EXPECT_EQ(contar("SIS_RS_FUNCIONARIO"), 0);
    EXPECT_FALSE(t.instalado());
}

// The firm recorded at the company step is the company register's head
// office: the register's own lookups find it. The wizard changes the case of
// nothing the installer types but the e-mail; the user row takes the upper
// case in which the user register keeps every name.
TEST_P(Instalacao, EmpresaDaInstalacaoEhAMatrizDoCadastroDeEmpresas) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.TXTEMPRESA->setText(u"minha firma"_s);
    t.TXTSUPERVISOR->setText(u"josé supervisor"_s);
    t.TXTSHASUPERVISOR->setText("Forte#1");
    t.TXTSHASUPERVISOR1->setText("Forte#1");
    t.BTAVANCAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA") << dlg->textos().join('\n').toStdString();
    t.TXTNOME->setText(u"Minha Firma Ltda"_s);
    t.TXTFANTASIA->setText("Minha");
    t.MSKCEP->setMaskText("01001000");
    t.TXTENDERECO->setText(u"PRAÇA DA SÉ"_s);
    t.TXTNUMERO->setText("1");
    t.CMBCIDADE->setCurrentText(u"SÃO PAULO"_s);
    t.LBLUF->setText("SP");
    t.TXTDDD->setText("11");
    t.MSKTEL->setMaskText("12345678");
    t.MSKFAX->setMaskText("87654321");
    t.MSKCNPJ->setMaskText("11222333000181");
    t.TXTIE->setText("ISENTO");
    t.TXTHRAT->setText("8 AS 18");
    EXPECT_TRUE(DADOS_EMPRESA.ENDERECO.isEmpty());
    t.BTAVANCAR_Click();
    ASSERT_EQ(t.LBLPROCESSO, "CONFIGREG") << dlg->textos().join('\n').toStdString();
    // The report headers' company data come from the row just recorded;
    // a box left empty leaves its datum empty.
    EXPECT_EQ(DADOS_EMPRESA.ENDERECO, u"PRAÇA DA SÉ"_s);
    EXPECT_EQ(DADOS_EMPRESA.CID_EST, u"SÃO PAULO/SP"_s);
    EXPECT_EQ(DADOS_EMPRESA.FONE, "1234.5678");
    EXPECT_EQ(DADOS_EMPRESA.CGC, "11.222.333/0001-81");
    EXPECT_EQ(DADOS_EMPRESA.INSCREST, "ISENTO");
    EXPECT_EQ(DADOS_EMPRESA.HRAT, "8 AS 18");
    EXPECT_TRUE(DADOS_EMPRESA.EMAIL.isEmpty());
    EXPECT_TRUE(DADOS_EMPRESA.SAC.isEmpty());

    // One company row, a live head office that hangs on itself, with its
    // trade name also where the register shows it, and no date or time.
    EXPECT_EQ(contar("SIS_RS_EMPRESA"), 1);
    EXPECT_EQ(contar("SIS_RS_EMPRESA", "CE = 1 AND IDtRS = 10 AND IDcRS = 3 AND CMZ = CRS AND SIT_REG = 'E' AND "
                                       "EMPRESA = 'Minha' AND FANTASIA = 'Minha' AND DT_EM IS NULL AND HR_EM IS NULL "
                                       "AND UF = 'SP'"),
              1);
    // The company step stamps no entry date or time on the row.
    EXPECT_EQ(contar("SIS_RS_EMPRESA", "DT_EM IS NULL AND HR_EM IS NULL"), 1);
    // A branch entered in the company register carries the name of the head
    // office its key names, and the NF-e import compares the firm's CNPJ.
    const QVariant crs = valor("SELECT CRS FROM SIS_RS_EMPRESA");
    EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM SIS_RS_EMPRESA WHERE CMZ = ? ORDER BY CRS", {crs}).toString(),
              u"Minha Firma Ltda"_s);
    EXPECT_EQ(valor("SELECT CNPJ FROM SIS_RS_EMPRESA ORDER BY CRS").toString(), "11.222.333/0001-81");

    // Texts as typed, compared exactly (the engines' comparison ignores case).
    EXPECT_EQ(valor("SELECT NOME_USUARIO FROM SISINI_ACESSO").toString(), u"josé supervisor"_s);
    EXPECT_EQ(valor("SELECT USUARIO FROM SISINI_ACESSO").toString(), u"josé supervisor"_s);
    EXPECT_EQ(valor("SELECT NOME_FUNCIONARIO FROM SIS_RS_FUNCIONARIO").toString(), u"josé supervisor"_s);
    EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM SIS_RS_FUNCIONARIO").toString(), u"josé supervisor"_s);
    EXPECT_EQ(valor("SELECT NOME FROM SIS_SRS_USUARIO").toString(), u"JOSÉ SUPERVISOR"_s);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.EMPRESA, u"Minha Firma Ltda"_s);
}

// A database whose installation kept its company row apart (earlier
// versions) gets it in the company register's table when the schema is
// applied, once.
TEST_P(Instalacao, EmpresaGuardadaAParteVaiParaOCadastroDeEmpresas) {
    // The schema's DDL ends the case's own transaction on MariaDB.
    if (motor() == Motor::MySQL) GTEST_SKIP() << "DDL inside the case's transaction";
    sql("INSERT INTO CONFDRU_SIS_RS_EMPRESA (RAZAO_SOCIAL, EMPRESA, CE, CNPJ, SITE, LOCAL, SIT_REG) "
        "VALUES ('FIRMA ANTIGA', 'ANTIGA', 1, '11.222.333/0001-81', 'www.antiga.com.br', 'MATRIZ', 'E')");
    aplicarEsquema(db(), Base::Principal);
    aplicarEsquema(db(), Base::Principal);
    EXPECT_EQ(contar("SIS_RS_EMPRESA"), 1);
    EXPECT_EQ(contar("SIS_RS_EMPRESA", "CE = 1 AND RAZAO_SOCIAL = 'FIRMA ANTIGA' AND EMPRESA = 'ANTIGA' AND FANTASIA = 'ANTIGA' AND "
                                       "IDtRS = 10 AND IDcRS = 3 AND CMZ = CRS AND SITE = 'www.antiga.com.br' AND "
                                       "SIT_REG = 'E'"),
              1);
}

TEST_P(Instalacao, RecusadoNumaInstalacaoComUsuarios) {
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (77, 'ana', 'x', 1, 'E')");
    EXPECT_TRUE(abrirTela("SIS_FRMCONFIGURACAO"));
    EXPECT_EQ(dlg->textos(), QStringList({u"ESTA INSTALAÇÃO JA POSSUI USUARIO CADASTRADO ,ACESSE O SISTEMA COM O "
                                          "SEU USUARIO E SENHA"_s}));
    EXPECT_FALSE(Global<SIS_FRMCONFIGURACAO>::existe());
    EXPECT_EQ(contar("SISINI_ACESSO"), 1);
    EXPECT_EQ(contar("KORVANDE_INFOSISTEMA"), 0);
}

TEST_P(Instalacao, CadeiaPulaPassosSemTelaEParaNoAbortar) {
    // The chain runs under the supervisor the wizard recorded.
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (77, 'chefe', 'x', 4, 'E')");
    USUARIO_ATUAL = 77;
    OPCOES_INSTALACAO.ESTOQUE = "S";
    OPCOES_INSTALACAO.ESTATISTICA = "S";
    OPCOES_INSTALACAO.BANCO = "S";
    // Step 1 (security) without its screen, step 2 (stock) without its screen.
    EXPECT_EQ(CadeiaInstalacao::proximoPasso(1, true), 6);
    EXPECT_EQ(CadeiaInstalacao::proximoPasso(7, true), 7);
    OPCOES_INSTALACAO.BANCO = "N";
    EXPECT_EQ(CadeiaInstalacao::proximoPasso(7, true), 8);
    // A page that aborts ends the chain.
    int banco = 0;
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        auto *p = static_cast<SIS_FRMCONFESTATISTICA *>(d);
        EXPECT_TRUE(p->BTABORTAR->isVisibleTo(p));
        dlg->responder(Resposta::Sim);
        p->BtAbortar_Click();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *) { return ++banco; });
    EXPECT_FALSE(CadeiaInstalacao::executar(1, false));
    EXPECT_EQ(banco, 0);
    // A page that knows nothing of the chain (closes without advancing) lets
    // it go on at the step after its own.
    int seguranca = 0;
    registrarTela("SIS_FRMCONFSEGURANCA", [&] { ++seguranca; });
    int estatistica = 0;
    dlg->aoAbrir("SIS_FRMCONFESTATISTICA", [&](QDialog *d) {
        ++estatistica;
        static_cast<SIS_FRMCONFESTATISTICA *>(d)->BTAVANCAR_Click();
        return 1;
    });
    EXPECT_TRUE(CadeiaInstalacao::executar(1, true));
    EXPECT_EQ(seguranca, 1);
    EXPECT_EQ(estatistica, 1);
    registrarTela("SIS_FRMCONFSEGURANCA", [] {});
    // Outside the chain the pages show only their exit.
    descarregarTelas();
    SIS_FRMCONFESTATISTICA &e = tela<SIS_FRMCONFESTATISTICA>();
    EXPECT_EQ(e.LBLPROCESSO, "INICIAR");
    EXPECT_FALSE(e.BTAVANCAR->isVisibleTo(&e));
    EXPECT_TRUE(e.BTSAIR->isVisibleTo(&e));
}

TEST_P(Instalacao, ConfiguracaoGeralGravaELeDeVolta) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('OPERADOR', 856, 'E')");
    const qint64 op = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'op', 'x', 1, 'E')", {op});
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA G";
    // An operator cannot open the screen.
    USUARIO_ATUAL = op;
    EXPECT_TRUE(abrirTela("SIS_FRMCONFGERAL"));
    EXPECT_FALSE(Global<SIS_FRMCONFGERAL>::existe());
    EXPECT_EQ(dlg->textos().size(), 1);

    USUARIO_ATUAL = sup;
    SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(g.LBLREGISTRO->text(), "FIRMA G");
    // The two frames of the other settings carry no caption of their own.
    for (const char *q : {"FRASUPERVISOR", "FRATECNICO"}) {
        auto *quadro = g.findChild<QGroupBox *>(QLatin1String(q));
        ASSERT_TRUE(quadro) << q;
        EXPECT_EQ(quadro->title(), QString()) << q;
    }
    g.LBLPSE = "1870";
    g.LBLPROCESSO = "ALTERAR";
    g.BtAlterar_Click();
    g.CHKSSEG->setChecked(false);
    g.CHKRMR->setChecked(false);
    g.OPTFILIALN->setChecked(true);
    g.OPTMENSAGERS->setChecked(true);
    g.TXTMENSAGER->clear();
    dlg->limpar();
    g.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList({"FAVOR INFORMAR A MENSAGEM!"}));
    EXPECT_EQ(contar("CONFDRU_GERAL"), 0);
    g.TXTMENSAGER->setText("PROMOÇÃO");
    g.BTAPLICAR_Click();
    // No row yet: the save adds it; the loader reads it back.
    EXPECT_EQ(contar("CONFDRU_GERAL", "EMPRESA = 'FIRMA G' AND ACESSO_GERAL = 'L' AND RMR = 'N' AND TIPO_E = 'N' "
                                      "AND SIT_MESGER = 'S' AND CODIGO_E = 1"),
              1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.TIPO_E, "N");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MENSAGER, u"PROMOÇÃO"_s);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RMR, "N");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CODIGO_E, "1");
    EXPECT_EQ(g.LBLPROCESSO, "INICIAR");
    // Advert off keeps the stored text; a second save updates the same row.
    g.LBLPROCESSO = "ALTERAR";
    g.BtAlterar_Click();
    g.OPTMENSAGERN->setChecked(true);
    g.OPTFILIALS->setChecked(true);
    g.BTAPLICAR_Click();
    EXPECT_EQ(contar("CONFDRU_GERAL"), 1);
    EXPECT_EQ(contar("CONFDRU_GERAL", "SIT_MESGER = 'N' AND MENSAGER = 'PROMOÇÃO' AND TIPO_E = 'S'"), 1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.TIPO_E, "S");
}

// The apply reads back into memory the row it saved, the firm's, not the
// first row of the table, which may be another firm's.
TEST_P(Instalacao, ConfiguracaoGeralLeDeVoltaALinhaDaFirma) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ATIVIDADE, RME, RMR, SIT_MESGER, TIPO_E, CODIGO_E, SIT_REG) "
        "VALUES ('OUTRA', 'LAVANDERIA', 'N', 'N', 'N', 'N', 1, 'E')");
    sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ATIVIDADE, RME, RMR, SIT_MESGER, TIPO_E, CODIGO_E, SIT_REG) "
        "VALUES ('FIRMA G', 'AUTO', 'S', 'S', 'N', 'S', 1, 'E')");
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA G";
    USUARIO_ATUAL = sup;
    SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
    g.LBLPSE = "1870";
    g.LBLPROCESSO = "SEL";
    g.INICIAR_TELA();
    g.BtAlterar_Click();
    g.OPTMENSAGERS->setChecked(true);
    g.TXTMENSAGER->setText("PROMO");
    g.BTAPLICAR_Click();
    EXPECT_EQ(contar("CONFDRU_GERAL", "EMPRESA = 'FIRMA G' AND SIT_MESGER = 'S' AND MENSAGER = 'PROMO'"), 1);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.ATIVIDADE, "AUTO");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.SIT_MESGER, "S");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MENSAGER, "PROMO");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RME, "S");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.TIPO_E, "S");
}

// A firm with no row of its own in a table that holds another firm's: the
// screen shows none of the other firm's settings, the save adds the firm's
// own row and leaves the other as it was, and the loader copies nothing of
// the other firm into memory.
TEST_P(Instalacao, ConfiguracaoGeralSemLinhaDaFirmaNaoMostraNemGravaADeOutra) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ATIVIDADE, ACESSO_GERAL, RME, RMR, REDE, TIPO_E, SIT_MESGER, MENSAGER, "
        "CODIGO_E, SIT_REG) VALUES ('OUTRA', 'LAVANDERIA', 'L', 'N', 'N', 'S', 'N', 'S', 'MSG DA OUTRA', 1, 'E')");
    const char *outraIntacta = "EMPRESA = 'OUTRA' AND ATIVIDADE = 'LAVANDERIA' AND ACESSO_GERAL = 'L' AND RME = 'N' "
                               "AND RMR = 'N' AND REDE = 'S' AND TIPO_E = 'N' AND SIT_MESGER = 'S' "
                               "AND MENSAGER = 'MSG DA OUTRA'";
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA G";
    CONFIGURACAO_SISTEMA.ATIVIDADE = "AUTO";
    CONFIGURACAO_SISTEMA.MENSAGER.clear();
    CONFIGURACAO_SISTEMA.RME = "X";
    // The loader finds no row of the firm: the record keeps what it held.
    ATUALIZAR_CONSFAT("FIRMA G");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(CONFIGURACAO_SISTEMA.ATIVIDADE, "AUTO");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MENSAGER, "");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RME, "X");

    USUARIO_ATUAL = sup;
    SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
    g.CMBSEL->setCurrentIndex(g.CMBSEL->findText(u"ALTERAR CONFIGURAÇÃO GERAL"_s));
    g.CMBSEL_Click();
    ASSERT_EQ(g.LBLPROCESSO, "SEL");
    // Nothing shown: the boxes as the screen opens, the texts empty.
    EXPECT_EQ(g.TXTMENSAGER->text(), "");
    EXPECT_EQ(g.LBLATIVIDADE->text(), "");
    EXPECT_TRUE(g.CHKSSEG->isChecked());
    EXPECT_TRUE(g.CHKRME->isChecked());
    EXPECT_TRUE(g.OPTLOCAL->isChecked());
    EXPECT_TRUE(g.OPTFILIALS->isChecked());
    g.BtAlterar_Click();
    g.CHKRMR->setChecked(false);
    g.OPTMENSAGERS->setChecked(true);
    g.TXTMENSAGER->setText("PROMO G");
    dlg->limpar();
    g.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(g.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("CONFDRU_GERAL"), 2);
    EXPECT_EQ(contar("CONFDRU_GERAL", outraIntacta), 1);
    EXPECT_EQ(contar("CONFDRU_GERAL", "EMPRESA = 'FIRMA G' AND ACESSO_GERAL = 'S' AND RME = 'S' AND RMR = 'N' "
                                      "AND REDE = 'N' AND TIPO_E = 'S' AND SIT_MESGER = 'S' AND MENSAGER = 'PROMO G' "
                                      "AND CODIGO_E = 1"),
              1);
    // Memory now holds the firm's own row.
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MENSAGER, "PROMO G");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RME, "S");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RMR, "N");
    // Shown again, the firm's own row; a second save changes only it.
    g.CMBSEL->setCurrentIndex(g.CMBSEL->findText(u"ALTERAR CONFIGURAÇÃO GERAL"_s));
    g.CMBSEL_Click();
    EXPECT_EQ(g.TXTMENSAGER->text(), "PROMO G");
    g.BtAlterar_Click();
    g.OPTREDE->setChecked(true);
    g.BTAPLICAR_Click();
    EXPECT_EQ(contar("CONFDRU_GERAL"), 2);
    EXPECT_EQ(contar("CONFDRU_GERAL", outraIntacta), 1);
    EXPECT_EQ(contar("CONFDRU_GERAL", "EMPRESA = 'FIRMA G' AND REDE = 'S' AND MENSAGER = 'PROMO G'"), 1);
}

// The general settings row shown: a null security, RME or RMR switch leaves
// its box as it stands, any network word but "N" is the network, any firm
// kind but "S" has branches, an advert off hides its text; a row without an
// activity keeps its stored activity through a save.
TEST_P(Instalacao, ConfiguracaoGeralMostraALinhaDaFirma) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA G";
    const struct {
        const char *acesso, *rme, *rede, *tipo, *mesger;
        bool seguranca, rmeMarcado, local, semFiliais, mensagemVisivel;
    } casos[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, true, true, false, false, true},
        {"L", "N", "N", "S", "N", false, false, true, true, false},
        {"S", "S", "X", "X", "X", true, true, false, false, true},
        {"X", "X", "S", "N", "S", true, true, false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.acesso ? c.acesso : "nulo");
        sql("DELETE FROM CONFDRU_GERAL");
        sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ATIVIDADE, ACESSO_GERAL, RME, RMR, REDE, TIPO_E, SIT_MESGER, "
            "MENSAGER, CODIGO_E) VALUES ('FIRMA G', NULL, ?, ?, ?, ?, ?, ?, 'OFERTA', 1)",
            {c.acesso ? QVariant(c.acesso) : QVariant(), c.rme ? QVariant(c.rme) : QVariant(),
             c.rme ? QVariant(c.rme) : QVariant(), c.rede ? QVariant(c.rede) : QVariant(),
             c.tipo ? QVariant(c.tipo) : QVariant(), c.mesger ? QVariant(c.mesger) : QVariant()});
        SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
        g.CMBSEL->setCurrentIndex(g.CMBSEL->findText(u"ALTERAR CONFIGURAÇÃO GERAL"_s));
        g.CMBSEL_Click();
        ASSERT_EQ(g.LBLPROCESSO, "SEL");
        EXPECT_EQ(g.CHKSSEG->isChecked(), c.seguranca);
        EXPECT_EQ(g.CHKRME->isChecked(), c.rmeMarcado);
        EXPECT_EQ(g.CHKRMR->isChecked(), c.rmeMarcado);
        EXPECT_EQ(g.OPTLOCAL->isChecked(), c.local);
        EXPECT_EQ(g.OPTREDE->isChecked(), !c.local);
        EXPECT_EQ(g.OPTFILIALS->isChecked(), c.semFiliais);
        EXPECT_EQ(g.OPTFILIALN->isChecked(), !c.semFiliais);
        EXPECT_EQ(g.OPTMENSAGERS->isChecked(), c.mensagemVisivel);
        EXPECT_EQ(g.TXTMENSAGER->isVisibleTo(g.FRAINICIO), c.mensagemVisivel);
        EXPECT_EQ(g.TXTMENSAGER->text(), "OFERTA");
        EXPECT_FALSE(g.FRAGERAL->isEnabled());
        EXPECT_TRUE(g.BTALTERAR->isVisibleTo(&g));
        Global<SIS_FRMCONFGERAL>::descarregar();
    }
    // The consult option shows no ALTERAR; the entry philosophy lists its
    // three items once however often an operation is chosen.
    {
        SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
        for (int vez = 0; vez < 2; ++vez) {
            g.CMBSEL->setCurrentIndex(g.CMBSEL->findText(u"CONSULTAR CONFIGURAÇÃO GERAL"_s));
            g.CMBSEL_Click();
        }
        EXPECT_EQ(g.LBLPSE, "1871");
        EXPECT_EQ(g.LBLPROCESSO, "SEL");
        EXPECT_FALSE(g.BTALTERAR->isVisibleTo(&g));
        EXPECT_TRUE(g.BTCancel->isVisibleTo(&g));
        EXPECT_TRUE(g.BTSAIR->isVisibleTo(&g));
        QStringList itens;
        for (int i = 0; i < g.CMBFLENTRADA->count(); ++i) itens << g.CMBFLENTRADA->itemText(i);
        EXPECT_EQ(itens, QStringList({u"BASICA"_s, u"NORMAL"_s, u"AVANÇADA"_s}));
        EXPECT_EQ(g.CMBFLSAIDA->count(), 0);
        Global<SIS_FRMCONFGERAL>::descarregar();
    }
    // The activity nobody showed stays as stored through a save.
    sql("UPDATE CONFDRU_GERAL SET ATIVIDADE = 'AUTO'");
    SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
    g.CMBSEL->setCurrentIndex(g.CMBSEL->findText(u"ALTERAR CONFIGURAÇÃO GERAL"_s));
    g.CMBSEL_Click();
    g.BtAlterar_Click();
    g.LBLATIVIDADE->clear();
    g.OPTLOCAL->setChecked(true);
    g.BTAPLICAR_Click();
    EXPECT_EQ(contar("CONFDRU_GERAL", "ATIVIDADE = 'AUTO' AND REDE = 'N'"), 1);
}

// A save of the row shown that another station deleted meanwhile writes
// nothing: neither a new row nor another firm's row takes the values.
TEST_P(Instalacao, ConfiguracaoGeralNaoGravaALinhaApagadaNoutraEstacao) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA G";
    for (const bool outraFirma : {false, true}) {
        SCOPED_TRACE(outraFirma);
        sql("DELETE FROM CONFDRU_GERAL");
        if (outraFirma)
            sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ACESSO_GERAL, RME, RMR, REDE, TIPO_E, SIT_MESGER, CODIGO_E) "
                "VALUES ('OUTRA', 'S', 'S', 'S', 'S', 'S', 'N', 1)");
        sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ACESSO_GERAL, RME, RMR, REDE, TIPO_E, SIT_MESGER, CODIGO_E) "
            "VALUES ('FIRMA G', 'S', 'S', 'S', 'S', 'S', 'N', 1)");
        SIS_FRMCONFGERAL &g = tela<SIS_FRMCONFGERAL>();
        g.CMBSEL->setCurrentIndex(g.CMBSEL->findText(u"ALTERAR CONFIGURAÇÃO GERAL"_s));
        g.CMBSEL_Click();
        g.BtAlterar_Click();
        g.CHKSSEG->setChecked(false);
        g.OPTLOCAL->setChecked(true);
        sql("DELETE FROM CONFDRU_GERAL WHERE EMPRESA = 'FIRMA G'");
        dlg->limpar();
        g.BTAPLICAR_Click();
        EXPECT_EQ(dlg->textos(), QStringList({MENSAGEM_REGISTRO_ALTERADO}));
        EXPECT_EQ(contar("CONFDRU_GERAL"), outraFirma ? 1 : 0);
        EXPECT_EQ(contar("CONFDRU_GERAL", "ACESSO_GERAL = 'L' OR REDE = 'N'"), 0);
        Global<SIS_FRMCONFGERAL>::descarregar();
    }
}

TEST_P(Instalacao, CarregadorParaNoCampoNuloComSuaMensagem) {
    sql("INSERT INTO CONFDRU_GERAL (EMPRESA, ATIVIDADE, CODIGO_E, TIPO_E, SIT_MESGER, MENSAGER, RME, RMR) "
        "VALUES ('F', 'AUTO', 1, 'S', 'S', NULL, 'S', 'N')");
    CONFIGURACAO_SISTEMA.RME = "X";
    ATUALIZAR_CONSFAT("F");
    EXPECT_EQ(dlg->textos(), QStringList({"O ARQUIVO CONSFAT ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO MENSAGER"}));
    EXPECT_EQ(CONFIGURACAO_SISTEMA.ATIVIDADE, "AUTO");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.SIT_MESGER, "S");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RME, "X");
    // With the advert off the message is not needed.
    sql("UPDATE CONFDRU_GERAL SET SIT_MESGER = 'N'");
    dlg->limpar();
    ATUALIZAR_CONSFAT("F");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(CONFIGURACAO_SISTEMA.RMR, "N");
}

// A sample code of the national database is not brought into the
// postal-code register by the wizard's postal-code box, and fills nothing.
TEST_P(Instalacao, CepDoAssistenteNaoTrazOCepNacional) {
    // A new run of the program: the postal-code result starts empty.
    RESULTADO_CEP = ResultadoCep{};
    CEP_INFORMADO.clear();
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    const qint64 antes = contar("ZTR_CEP");
    t.MSKCEP->setMaskText("01001000");
    QTest::keyClick(t.MSKCEP, Qt::Key_Return);
    EXPECT_EQ(t.MSKCEP->Text(), "01001-000");
    EXPECT_EQ(t.TXTENDERECO->text(), "");
    EXPECT_EQ(t.TXTBAIRRO->text(), "");
    EXPECT_EQ(t.LBLUF->text(), "");
    EXPECT_TRUE(t.TXTNUMERO->isEnabled());
    EXPECT_EQ(contar("ZTR_CEP"), antes);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
}

// A code handed back by the postal-code screen fills the address and puts
// the number first in the tab order; the focus stays where it was, and the
// number's box keeps its state. Enter opens the number.
TEST_P(Instalacao, CepDaTelaDeCepsPoeONumeroPrimeiroNaOrdem) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    RESULTADO_CEP = ResultadoCep{};
    RESULTADO_CEP.ENDERECO = QStringLiteral("RUA DIREITA");
    CEP_INFORMADO = QStringLiteral("01001-000");
    t.TXTNUMERO->setEnabled(false);
    t.TXTNOME->setFocus();
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(t.TXTNUMERO));
    t.MOSTRAR_CEP();
    EXPECT_EQ(t.TXTENDERECO->text(), "RUA DIREITA");
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.TXTNUMERO));
    EXPECT_EQ(t.focusWidget(), t.TXTNOME);
    EXPECT_FALSE(t.TXTNUMERO->isEnabled());
    QTest::keyClick(t.MSKCEP, Qt::Key_Return);
    EXPECT_TRUE(t.TXTNUMERO->isEnabled());
}

// The address is filled from the postal-code result as the postal-code
// screen leaves it (its city; the street, district, state and area code are
// empty), never from the postal-code table; the code in the box stays the
// one the postal-code screen handed back or left there, never a code typed
// before and replaced since.
TEST_P(Instalacao, CepDaTelaDeCepsPreencheDoResultadoComOCepDaCaixa) {
    RESULTADO_CEP = ResultadoCep{};
    CEP_INFORMADO.clear();
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (35, 'SP', 'SÃO PAULO', 1058, 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SÃO PAULO', 35, 'E')");
    sql("INSERT INTO ZTR_CIDADE_DDD (cMun, DDD) VALUES (3550308, '11')");
    ASSERT_TRUE(BUSCAR_CEP(QStringLiteral("01001-000")));
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.show();
    QApplication::setActiveWindow(&t);
    // A code the table does not know, typed and entered first.
    t.MSKCEP->setMaskText("99999999");
    QTest::keyClick(t.MSKCEP, Qt::Key_Return);
    ASSERT_EQ(CEP_INFORMADO, "99999-999");
    ASSERT_EQ(t.TXTENDERECO->text(), "");

    // The postal-code screen loads another code into the wizard; its result
    // holds the city of its city box.
    RESULTADO_CEP.CIDADE = QStringLiteral("SÃO PAULO");
    const std::optional<PedidoCep> pedido = pedidoCep(QStringLiteral("CONFIGURACAO"));
    ASSERT_TRUE(pedido);
    t.TXTENDERECO->setText(QStringLiteral("DIGITADO"));
    t.TXTDDD->setText(QStringLiteral("19"));
    t.LBLUF->setText(QStringLiteral("MG"));
    entregarCep(t, *pedido, QString(), QStringLiteral("01001-000"));
    EXPECT_EQ(t.MSKCEP->Text(), "01001-000");
    EXPECT_EQ(t.TXTENDERECO->text(), "");
    EXPECT_EQ(t.TXTBAIRRO->text(), "");
    EXPECT_EQ(t.CMBCIDADE->currentText(), u"SÃO PAULO"_s);
    EXPECT_EQ(t.LBLUF->text(), "");
    EXPECT_EQ(t.TXTDDD->text(), "19");  // the hand-back leaves the area code

    // The postal-code button: the wizard names itself as the caller; after a
    // save the result fills the address, area code included, and the number
    // comes next; otherwise the focus goes back to the code.
    for (const char *retorno : {"O", "OK"}) {
        SCOPED_TRACE(retorno);
        for (QLineEdit *e : {t.TXTENDERECO, t.TXTBAIRRO, t.TXTDDD}) e->setText(QStringLiteral("DIGITADO"));
        t.LBLUF->setText(QStringLiteral("MG"));
        CEP_INFORMADO = QStringLiteral("99999-999");
        MODO_TELA_SALVO = QStringLiteral("ALTERAR");
        TELA_ATUAL = QStringLiteral("CONFIGURAÇÃO");
        QString visto;
        registrarTela(QStringLiteral("SIS_FRMCEP"), [&] {
            visto = TELA_CHAMADORA + u'|' + MODO_TELA_SALVO + u'|' + CHAMADOR_CEP;
            RETORNO_CEP = QString::fromLatin1(retorno);
        });
        t.TXTNOME->setFocus();
        t.BTCEP_Click();
        EXPECT_EQ(visto, u"CONFIGURAÇÃO||CONFIGURACAO"_s);
        if (QLatin1String(retorno) == QLatin1String("OK")) {
            EXPECT_EQ(t.MSKCEP->Text(), "01001-000");
            for (QLineEdit *e : {t.TXTENDERECO, t.TXTBAIRRO, t.TXTDDD}) EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
            EXPECT_EQ(t.LBLUF->text(), "");
            EXPECT_EQ(t.CMBCIDADE->currentText(), u"SÃO PAULO"_s);
            EXPECT_TRUE(t.TXTNUMERO->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), t.TXTNUMERO);
        } else {
            EXPECT_EQ(t.TXTENDERECO->text(), "DIGITADO");
            EXPECT_EQ(QApplication::focusWidget(), t.MSKCEP);
        }
    }
}

TEST_P(Instalacao, SoOEmailMudaDeCaixa) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    QTest::keyClicks(t.TXTEMPRESA, "Firma");
    QTest::keyClicks(t.TXTEMAIL, "Contato@Firma.com");
    EXPECT_EQ(t.TXTEMPRESA->text(), "Firma");
    EXPECT_EQ(t.TXTEMAIL->text(), "contato@firma.com");
}

TEST_P(Instalacao, EstatisticaDeCadastroMostraSoOCabecalho) {
    EXPECT_TRUE(abrirTela("SIS_FRMESTATISTICA_CADASTRO"));
    SIS_FRMESTATISTICA_CADASTRO &e = tela<SIS_FRMESTATISTICA_CADASTRO>();
    EXPECT_EQ(e.windowTitle(), "ESTATISTICA DE CADASTRO");
    EXPECT_EQ(e.LBLFORMULARIO, "ESTATISTICA DE VENDA");
    EXPECT_EQ(e.LBLCFS, "734");
    EXPECT_EQ(e.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(e.GRIDDADOS->Cols(), 6);
    EXPECT_EQ(e.GRIDDADOS->TextMatrix(0, 1), u"DESCRIÇÃO DA PEÇA"_s);
    EXPECT_FALSE(e.BTCANCELAR->isVisibleTo(&e));
    EXPECT_TRUE(e.BTSAIR->isVisibleTo(&e));
    e.CMBSEL->setCurrentIndex(0);
    e.CMBSEL_Click();
    EXPECT_EQ(e.LBLPSE, "7341");
    EXPECT_EQ(e.LBLPROCESSO, "INICIAR");
    // The screen changes no letter typed: the operation box keeps its case.
    e.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&e));
    ASSERT_TRUE(e.CMBSEL->lineEdit());
    e.CMBSEL->setEditText(QString());
    e.CMBSEL->setFocus();
    QTest::keyClicks(e.CMBSEL->lineEdit(), "ab");
    EXPECT_EQ(e.CMBSEL->lineEdit()->text(), "ab");
}

// The tab pages the modes show are shown one at a time: a page behind the
// one in front is never drawn over it.
TEST_P(Instalacao, PaginasDasConfiguracoesAparecemUmaDeCadaVez) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    PaginaConfiguracao *telas[] = {&tela<SIS_FRMCONFGERAL>(), &tela<SIS_FRMCONFESTATISTICA>()};
    for (PaginaConfiguracao *t : telas) {
        SCOPED_TRACE(t->objectName().toStdString());
        t->show();
        ASSERT_GT(t->CMBSEL->count(), 0);
        t->CMBSEL->setCurrentIndex(0);
        t->CMBSEL_Click();
        ASSERT_EQ(t->LBLPROCESSO, "SEL");
        for (int frente = 0; frente < t->TABGERAL->Tabs(); ++frente) {
            t->TABGERAL->setTab(frente);
            for (int i = 0; i < t->TABGERAL->Tabs(); ++i)
                EXPECT_EQ(t->TABGERAL->widget(i)->isVisible(), i == frente) << frente << " " << i;
        }
        t->hide();
    }
}

// Each page lays out its button strip in its own order, from the left, in
// the button bar PICTBOTOES of its operation frame.
TEST_P(Instalacao, OrdemDosBotoesDeCadaPagina) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    const struct {
        PaginaConfiguracao *tela;
        QStringList ordem;
    } casos[] = {{&tela<SIS_FRMCONFGERAL>(), {"BTAVANCAR", "BTALTERAR", "BTSAIR", "BTABORTAR", "BTCancel", "BTAPLICAR"}},
                 {&tela<SIS_FRMCONFESTATISTICA>(),
                  {"BTCancel", "BTAPLICAR", "BTABORTAR", "BTSAIR", "BTALTERAR", "BTAVANCAR"}},
                 {&tela<SIS_FRMCONFBANCODADOS>(),
                  {"BTCancel", "BTAPLICAR", "BTALTERAR", "BTABORTAR", "BTSAIR", "BTAVANCAR"}}};
    for (const auto &c : casos) {
        QWidget *barra = c.tela->FRAOPCAO->findChild<QWidget *>(u"PICTBOTOES"_s);
        ASSERT_TRUE(barra) << c.tela->objectName().toStdString();
        QLayout *faixa = barra->layout();
        QStringList ordem;
        for (int i = 0; i < faixa->count(); ++i)
            if (QWidget *w = faixa->itemAt(i)->widget(); qobject_cast<QPushButton *>(w)) ordem << w->objectName();
        EXPECT_EQ(ordem, c.ordem) << c.tela->objectName().toStdString();
    }
}

// Every settings page holds its six buttons in the button bar PICTBOTOES of
// its operation frame: the module pages, the fiscal settings screen and its
// compact copies, and the general, statistics and database pages.
TEST_P(Instalacao, BarraDeBotoesDeCadaPagina) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    PaginaConfiguracao *paginas[] = {
        &tela<SIS_FRMCONFESTOQUE>(),         &tela<SIS_FRMCONFCOMPRA>(),        &tela<SIS_FRMCONFVENDAS>(),
        &tela<SIS_FRMCONFFINANCEIRO>(),      &tela<SIS_FRMCONFFATURAMENTO>(),   &tela<SIS_FRMCONFIGURACAO_SERVAT>(),
        &tela<SIS_FRMCONFDEREC>(),           &tela<SIS_FRMCONFCTRLQ>(),         &tela<SIS_FRMCONFCTRLP>(),
        &tela<SIS_FRMCONFADM>(),             &tela<SIS_FRMCONFIGURACAO_FISCAL>(), &tela<SIS_FRMCONF_SPED>(),
        &tela<SIS_FRMCONF_CSMIDOR_FRTCX>(),  &tela<SIS_FRMCONF_SGI>(),          &tela<SIS_FRMCONF_CSMIDOR_RET>(),
        &tela<SIS_FRMCONF_GWEBSEFAZ>(),      &tela<SIS_FRMCONF_CONTAB>(),       &tela<SIS_FRMCONF_FERRAMENTARIA>(),
        &tela<SIS_FRMCONF_CHAOFABR>(),       &tela<SIS_FRMCONFGERAL>(),         &tela<SIS_FRMCONFESTATISTICA>(),
        &tela<SIS_FRMCONFBANCODADOS>()};
    for (PaginaConfiguracao *t : paginas) {
        SCOPED_TRACE(t->objectName().toStdString());
        QWidget *barra = t->FRAOPCAO->findChild<QWidget *>(u"PICTBOTOES"_s);
        ASSERT_TRUE(barra);
        for (QPushButton *b : {t->BTCancel, t->BTAPLICAR, t->BTABORTAR, t->BTSAIR, t->BTALTERAR, t->BTAVANCAR})
            EXPECT_EQ(b->parentWidget(), barra) << b->objectName().toStdString();
    }
}

// The strip's buttons carry a picture where the page's layout gives one, and
// the description panel and the tab strip stand where it places them (left,
// top and height in twips; 0: by the page's layout). The statistics page's
// empty tabs hold their named frames, and its tables their heading labels.
TEST_P(Instalacao, FigurasDosBotoesELugarDosDadosDeCadaPagina) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    const struct {
        PaginaConfiguracao *tela;
        bool figuras;
        int esquerda, topo, altura;
    } casos[] = {{&tela<SIS_FRMCONFGERAL>(), false, 0, 0, 0},
                 {&tela<SIS_FRMCONFESTATISTICA>(), true, 120, 1560, 6855},
                 {&tela<SIS_FRMCONFBANCODADOS>(), false, 0, 0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tela->objectName().toStdString());
        c.tela->show();
        QApplication::processEvents();
        for (QPushButton *b : {c.tela->BTCancel, c.tela->BTAPLICAR, c.tela->BTABORTAR, c.tela->BTSAIR,
                               c.tela->BTALTERAR, c.tela->BTAVANCAR})
            EXPECT_EQ(!b->icon().isNull(), c.figuras) << b->objectName().toStdString();
        // Each page keeps the outside its load gives it, however long its
        // operations are.
        EXPECT_EQ(c.tela->frameGeometry().size(), QSize(kit::px(12000), kit::px(9000)));
        if (c.altura) {
            for (QWidget *w : {static_cast<QWidget *>(c.tela->FRADADOS), static_cast<QWidget *>(c.tela->TABGERAL)}) {
                EXPECT_EQ(w->mapTo(c.tela, QPoint(0, 0)), QPoint(kit::px(c.esquerda), kit::px(c.topo)))
                    << w->objectName().toStdString();
                EXPECT_EQ(w->height(), kit::px(c.altura)) << w->objectName().toStdString();
                EXPECT_LE(w->mapTo(c.tela, QPoint(w->width(), 0)).x(), c.tela->width());
            }
        }
        c.tela->hide();
    }
    SIS_FRMCONFESTATISTICA &e = tela<SIS_FRMCONFESTATISTICA>();
    const struct {
        const char *nome, *texto;
    } nomes[] = {{"FRAADM", nullptr},        {"FRAOUTRAS", nullptr},
                 {"Label3", "TABELA GASTO"}, {"Label2", "TABELA ARRECADAÇÃO"},
                 {"LBLCCUSTO", "TABELA CENTRO DE CUSTO"}};
    for (const auto &n : nomes) {
        QWidget *w = e.findChild<QWidget *>(QLatin1String(n.nome));
        ASSERT_NE(w, nullptr) << n.nome;
        if (n.texto) EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), QString::fromUtf8(n.texto));
    }
    EXPECT_EQ(e.TABGERAL->widget(1)->objectName(), "FRAADM");
    EXPECT_EQ(e.TABGERAL->widget(2)->objectName(), "FRAOUTRAS");
}

// A failure while an operation chosen in the combo is looked up is recorded
// under the screen's own location code.
TEST_P(Instalacao, EscolhaDaOperacaoTemSeuLocalDeErro) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    const struct {
        Tela *tela;
        const char *local;
    } casos[] = {{&tela<SIS_FRMCONFGERAL>(), "S104018"},
                 {&tela<SIS_FRMCONFESTATISTICA>(), "S100013"},
                 {&tela<SIS_FRMESTATISTICA_CADASTRO>(), "S734012"},
                 {&tela<SIS_FRMCONFBANCODADOS>(), ""}};
    for (const auto &c : casos)
        EXPECT_EQ(c.tela->localDaRotina(QStringLiteral("CMBSEL_Click")), QLatin1String(c.local))
            << c.tela->objectName().toStdString();
}

// The database page binds no action to its operation combo: a choice reads
// no process number and leaves the page as it was.
TEST_P(Instalacao, PaginaDoBancoNaoTomaAOperacaoEscolhida) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('SUP', 856, 'E')");
    const qint64 sup = db().ultimoId();
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (?, 'sup', 'x', 4, 'E')", {sup});
    USUARIO_ATUAL = sup;
    // The page leaves the panel-active flag as it was.
    TELA_PRONTA = QStringLiteral("SIM");
    SIS_FRMCONFBANCODADOS &p = tela<SIS_FRMCONFBANCODADOS>();
    EXPECT_EQ(TELA_PRONTA, "SIM");
    EXPECT_EQ(p.LBLFORMULARIO, "CONFIG_BCODADOS");
    EXPECT_EQ(p.LBLCFS, "99");
    EXPECT_EQ(p.windowTitle(), "CONFIGURANDO O UTILITARIO DE BANCO DE DADOS");
    p.show();
    p.CMBSEL->addItem(u"1870-ALTERAR CONFIGURAÇÃO GERAL"_s);
    p.CMBSEL->setCurrentIndex(p.CMBSEL->count() - 1);
    TEXTO_SQL.clear();
    emit p.CMBSEL->activated(p.CMBSEL->currentIndex());
    EXPECT_EQ(p.LBLPSE, "");
    EXPECT_EQ(p.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(TEXTO_SQL, "");
    EXPECT_TRUE(p.BTSAIR->isVisible());
    for (QPushButton *b : {p.BTCancel, p.BTAPLICAR, p.BTALTERAR, p.BTABORTAR, p.BTAVANCAR}) EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(p.FRADADOS->isVisible());
    EXPECT_FALSE(p.TABGERAL->isVisible());
}

// The installation record takes the session date as both dates; an
// installation run has none yet, and its dates are left empty.
TEST_P(Instalacao, RegistroDaInstalacaoTomaADataDaSessaoOuFicaSemData) {
    const QString antes = DATA_SISTEMA_SQL;
    // A general settings row already there stays as it was.
    sql("INSERT INTO CONFDRU_GERAL (EMPRESA, SUPERVISOR) VALUES ('OUTRA FIRMA', 'OUTRO')");
    for (const char *data : {"", "2026-03-05"}) {
        SCOPED_TRACE(data);
        DATA_SISTEMA_SQL = QString::fromLatin1(data);
        OPCOES_INSTALACAO = OpcoesInstalacao{};
        OPCOES_INSTALACAO.SISTEMA = QStringLiteral("AUTO");
        gravarInfoSistema(QStringLiteral("FIRMA"), QStringLiteral("CHEFE"), QStringLiteral("BRASIL"),
                          QStringLiteral("REAL"), QStringLiteral("PORTUGUES"), 1);
        CadeiaInstalacao::limparLinhas();
        EXPECT_EQ(contar("KORVANDE_INFOSISTEMA"), 1);
        if (*data)
            EXPECT_EQ(contar("KORVANDE_INFOSISTEMA", "DT_ULTIMA = ? AND DT = ?", {QString::fromLatin1(data),
                                                                                  QString::fromLatin1(data)}),
                      1);
        else
            EXPECT_EQ(contar("KORVANDE_INFOSISTEMA", "DT_ULTIMA IS NULL AND DT IS NULL"), 1);
        EXPECT_EQ(contar("CONFDRU_GERAL", "EMPRESA = 'OUTRA FIRMA' AND cRSS IS NULL"), 1);
    }
    DATA_SISTEMA_SQL = antes;
}

// Each run of the wizard's last step adds a parameters row of its own with
// the typed firm and nothing else; a row already there is left untouched.
TEST_P(Instalacao, CadaGravacaoDosParametrosAcrescentaUmaLinha) {
    sql("INSERT INTO KORVANDE_PARAMETROS (EMPRESA, TAXAJR, TPJR) VALUES ('ANTIGA', 2.5, 'S')");
    gravarParametrosInstalacao(QStringLiteral("NOVA FIRMA"));
    CadeiaInstalacao::limparLinhas();
    EXPECT_EQ(contar("KORVANDE_PARAMETROS"), 2);
    EXPECT_EQ(contar("KORVANDE_PARAMETROS", "EMPRESA = 'ANTIGA' AND TAXAJR = 2.5 AND TPJR = 'S'"), 1);
    EXPECT_EQ(contar("KORVANDE_PARAMETROS", "EMPRESA = 'NOVA FIRMA' AND TAXAJR IS NULL AND TPJR IS NULL "
                                            "AND TROCOMAXIMO IS NULL AND INDICE IS NULL AND HMAX IS NULL"),
              1);
}

}  // namespace

KORV_NOS_DOIS_MOTORES(Instalacao);

// The database page as the chain's last step: its description panel with
// ABORTAR and AVANÇAR; AVANÇAR ends the chain, ABORTAR ("Sim") abandons it,
// and neither reads or writes a table.
TEST_P(Instalacao, PaginaDoBancoNaCadeiaAvancaOuAbandona) {
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (77, 'chefe', 'x', 4, 'E')");
    USUARIO_ATUAL = 77;
    OPCOES_INSTALACAO.BANCO = "S";
    for (const bool avancar : {true, false}) {
        SCOPED_TRACE(avancar);
        int vezes = 0;
        dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *d) {
            auto *p = static_cast<SIS_FRMCONFBANCODADOS *>(d);
            ++vezes;
            EXPECT_TRUE(p->BTAVANCAR->isVisibleTo(p));
            EXPECT_TRUE(p->BTABORTAR->isVisibleTo(p));
            EXPECT_FALSE(p->BTSAIR->isVisibleTo(p));
            EXPECT_TRUE(p->FRADADOS->isVisibleTo(p));
            EXPECT_FALSE(p->TABGERAL->isVisibleTo(p));
            TEXTO_SQL.clear();
            if (avancar) {
                p->BTAVANCAR_Click();
            } else {
                dlg->responder(Resposta::Sim);
                p->BtAbortar_Click();
            }
            EXPECT_EQ(TEXTO_SQL, "");
            return 0;
        });
        EXPECT_EQ(CadeiaInstalacao::executar(7, false), avancar);
        EXPECT_EQ(vezes, 1);
        descarregarTelas();
    }
}

// The register statistics screen: its six headers at their widths and
// alignments, an operation text the catalogue lacks giving process 0, a
// help button that does nothing, the panel-active flag left as it was, and
// with an empty catalogue an empty operation combo and the filler's message
// once per load.
TEST_P(Instalacao, EstatisticaDeCadastroCabecalhoECatalogoVazio) {
    TELA_PRONTA = QStringLiteral("SIM");
    SIS_FRMESTATISTICA_CADASTRO &e = tela<SIS_FRMESTATISTICA_CADASTRO>();
    EXPECT_EQ(TELA_PRONTA, "SIM");
    const struct {
        const char *titulo;
        int largura;
        Alinhamento alinhamento;
    } colunas[] = {{"CÓDIGO", 900, Alinhamento::Centro},         {"DESCRIÇÃO DA PEÇA", 5500, Alinhamento::Esquerda},
                   {"uCOM", 900, Alinhamento::Centro},           {"VALOR VENDA", 1500, Alinhamento::Esquerda},
                   {"VALOR REVENDA", 1500, Alinhamento::Esquerda}, {"MOEDA", 1500, Alinhamento::Centro}};
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(e.GRIDDADOS->TextMatrix(0, c), QString::fromUtf8(colunas[c].titulo));
        EXPECT_EQ(e.GRIDDADOS->ColWidth(c), colunas[c].largura);
        EXPECT_EQ(e.GRIDDADOS->ColAlignment(c), colunas[c].alinhamento);
    }
    EXPECT_EQ(e.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
    EXPECT_FALSE(e.CMBOPCAO->isVisibleTo(&e));
    e.CMBSEL->setEditText(QStringLiteral("OPERACAO QUE NAO EXISTE"));
    e.CMBSEL_Click();
    EXPECT_EQ(e.LBLPSE, "0");
    EXPECT_EQ(e.GRIDDADOS->Rows(), 1);
    dlg->limpar();
    e.BTAJUDA->click();
    EXPECT_TRUE(dlg->registros.isEmpty());
    e.BTSAIR_Click();
    descarregarTelas();

    sql("DELETE FROM korvande_doc_pse_processo WHERE PRC IN "
        "(SELECT PRC FROM korvande_doc_ast_procedimento WHERE CFS = 734)");
    dlg->limpar();
    SIS_FRMESTATISTICA_CADASTRO &v = tela<SIS_FRMESTATISTICA_CADASTRO>();
    EXPECT_EQ(v.CMBSEL->count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList({u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s}));
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(v.GRIDDADOS->Cols(), 6);
}
