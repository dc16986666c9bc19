// The security settings: modes, the row bound to the controls through its
// table, the free-mode warning, the installation chain and the row every
// installation gets.
#include "app/areas.h"
#include "configuracoes_fixture.h"
#include "core/alteracao.h"
#include "core/configuracoes.h"
#include "core/erro.h"
#include "platform/tabstrip.h"
#include "session/login_primeira_execucao.h"
#include "settings/cadeia_instalacao.h"
#include "settings/seguranca_tabelas.h"
#include "settings/seguranca_tela.h"
#include "support/outra_estacao.h"

#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace korv;
using korv::teste::ConfiguracoesTeste;
using korv::teste::LoginTeste;

namespace {

const QString ALTERAR = u"ERS94-ALTERAR CONFIGURAÇÃO DE SEGURANÇA"_s;
const QString CONSULTAR = u"CRS94-CONSULTAR CONFIGURAÇÃO DE SEGURANÇA"_s;
const QString AVISO_LIVRE =
    u"AO SELECIONAR ESTE MODO ,TODO O SISTEMA DE SEGURANÇA COM SENHA E DESATIVADO ,FICANDO O SISTEMA VULMERAVEL A "
    u"AÇOES DE PESSOAS NÃO HABILITADAS"_s;

class ConfSeguranca : public ConfiguracoesTeste {
protected:
    SIS_FRMCONFSEGURANCA &abrir() {
        EXPECT_TRUE(abrirTela("SIS_FRMCONFSEGURANCA"));
        SIS_FRMCONFSEGURANCA &t = tela<SIS_FRMCONFSEGURANCA>();
        t.show();
        return t;
    }
    void escolher(SIS_FRMCONFSEGURANCA &t, const QString &sel) {
        ASSERT_TRUE(escolherItem(t.CMBSEL, sel)) << sel.toStdString();
        t.CMBSEL_Click();
    }
    QCheckBox *caixa(SIS_FRMCONFSEGURANCA &t, const char *nome) {
        return qobject_cast<QCheckBox *>(t.controles.value(QString::fromLatin1(nome)));
    }
    QString coluna(const char *col) {
        return valor(QStringLiteral("SELECT %1 FROM CONFDRU_SEGURANCA WHERE cRSS = ? AND SIT_REG = 'E'")
                         .arg(QLatin1String(col)),
                     {cRSS})
            .toString();
    }
};

TEST_P(ConfSeguranca, ModosEBotoes) {
    CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("FIRMA REGISTRADA");
    SIS_FRMCONFSEGURANCA &t = abrir();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(t.LBLCFS, "107");
    EXPECT_EQ(TELA_ATUAL, u"CONFIG_SEGURANÇA"_s);
    EXPECT_TRUE(t.LBLFORMULARIO.isEmpty());
    // Before anything stored is shown: restricted, free to enter and to
    // leave, the manager's and the user's control on, every other box clear.
    for (QAbstractButton *b : t.controles) {
        const QString n = b->objectName();
        const bool marcado = n == "OPTSHGRESTRITO" || n == "OPTSHAENTRAN" || n == "OPTSHSAIRN" || n == "CHKGER" ||
                             n == "CHKUSER";
        EXPECT_EQ(b->isChecked(), marcado) << n.toStdString();
    }
    EXPECT_TRUE(t.FRAOPCAO->isVisible() && t.FRADADOS->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.BTSAIR->isVisible());
    for (QPushButton *b : {t.BTCancel, t.BTAPLICAR, t.BTABORTAR, t.BTALTERAR, t.BTAVANCAR}) EXPECT_FALSE(b->isVisible());

    escolher(t, CONSULTAR);
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLREGISTRO->text(), "FIRMA REGISTRADA");
    EXPECT_TRUE(t.TABGERAL->isVisible());
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_FALSE(t.FRADADOS->isVisible());
    EXPECT_TRUE(t.BTCancel->isVisible() && t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    escolher(t, ALTERAR);
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    t.BtAlterar_Click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(t.BTAPLICAR->isVisible() && t.BTSAIR->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible() || t.FRAOPCAO->isVisible());
    t.BTCancel_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    // The module buttons show one frame at a time, "GERAL" the general one.
    t.TABGERAL->setTab(1);
    t.botaoModulo_Click("BTPARFIN");
    for (auto it = t.quadros.begin(); it != t.quadros.end(); ++it)
        EXPECT_EQ(!it.value()->isHidden(), it.key() == "FRAACESSOFINANCEIRO") << it.key().toStdString();
    EXPECT_EQ(t.quadros["FRAACESSOFINANCEIRO"]->title(), "ACESSO AO FINANCEIRO");
    t.botaoModulo_Click("BTPARGERAL");
    EXPECT_FALSE(t.FRAACESSOGER->isHidden());
    EXPECT_TRUE(t.quadros["FRAACESSOFINANCEIRO"]->isHidden());
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
}

TEST_P(ConfSeguranca, GravaEMostraCadaColunaPelaTabela) {
    CRIAR_LINHA_SEGURANCA(cRSS);
    sql("UPDATE CONFDRU_SEGURANCA SET CTRL_PC = 'S', CTRL_VS = 'S', PRZ_VS = 45 WHERE cRSS = ?", {cRSS});
    SIS_FRMCONFSEGURANCA &t = abrir();
    escolher(t, ALTERAR);
    // The row as the installation started it: restricted, with the manager's
    // and the user's control.
    EXPECT_TRUE(t.OPTSHGRESTRITO->isChecked());
    EXPECT_TRUE(t.CHKGER->isChecked());

    caixa(t, "CHKSESTOQUEENTRADAE")->setChecked(true);
    caixa(t, "CHKSADMMKTS")->setChecked(true);
    caixa(t, "CHKSSERVSUPE")->setChecked(true);
    caixa(t, "CHKSSERVTECE")->setChecked(true);  // no column behind it
    caixa(t, "CHKFATURAMENTO")->setCheckState(Qt::PartiallyChecked);
    t.OPTSHENTRAS->setChecked(true);
    dlg->limpar();
    t.OPTSHGLIVRE->setChecked(true);
    EXPECT_EQ(dlg->textos(), QStringList{AVISO_LIVRE});
    EXPECT_TRUE(t.FRAACESSO->isHidden());
    t.BtAlterar_Click();
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    EXPECT_EQ(coluna("ACESSO_GERAL"), "LIVRE");
    EXPECT_EQ(coluna("SIN"), "S");
    EXPECT_EQ(coluna("SOUT"), "N");
    EXPECT_EQ(coluna("CTRLGER"), "S") << "hidden by the free mode, still saved";
    EXPECT_EQ(coluna("SESTOQUEENTRADAE"), "S");
    EXPECT_EQ(coluna("SESTOQUEENTRADAS"), "N");
    EXPECT_EQ(coluna("SADMMKTS"), "S");
    EXPECT_EQ(coluna("SSERVICOCORDE"), "S");
    EXPECT_EQ(coluna("SFATURAMENTO"), "N") << "a greyed box";
    // What the screen does not feed keeps its value.
    EXPECT_EQ(coluna("CTRL_PC"), "S");
    EXPECT_EQ(coluna("CTRL_VS"), "S");
    EXPECT_EQ(coluna("PRZ_VS"), "45");
    EXPECT_EQ(contar("CONFDRU_SEGURANCA"), 1);

    // Every column of the table, "S" in the row, is shown ticked and saved
    // back unchanged; a lower-case s is off.
    int n = 0;
    const seguranca::LigacaoSeguranca *l = seguranca::ligacoes(&n);
    ASSERT_EQ(n, 80);
    QStringList sets;
    for (int i = 1; i < n; ++i) sets << QString::fromLatin1(l[i].coluna) + " = 'S'";
    sql("UPDATE CONFDRU_SEGURANCA SET ACESSO_GERAL = 'C/SHA', " + sets.join(", ") + " WHERE cRSS = ?", {cRSS});
    sql("UPDATE CONFDRU_SEGURANCA SET SNOTA = 's' WHERE cRSS = ?", {cRSS});
    dlg->limpar();
    escolher(t, ALTERAR);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_TRUE(t.OPTSHGRESTRITO->isChecked() && t.OPTSHENTRAS->isChecked() && t.OPTSHSAIRS->isChecked());
    EXPECT_FALSE(t.FRAACESSO->isHidden());
    for (int i = 3; i < n; ++i)
        EXPECT_EQ(caixa(t, l[i].controle)->isChecked(), QLatin1String(l[i].coluna) != "SNOTA") << l[i].coluna;
    t.BtAlterar_Click();
    t.BTAPLICAR_Click();
    for (int i = 1; i < n; ++i)
        EXPECT_EQ(coluna(l[i].coluna), QLatin1String(l[i].coluna) == "SNOTA" ? "N" : "S") << l[i].coluna;

    // A stored free mode warns while it is shown; "N" clears an option
    // without choosing its partner.
    sql("UPDATE CONFDRU_SEGURANCA SET ACESSO_GERAL = 'LIVRE', SIN = 'N' WHERE cRSS = ?", {cRSS});
    t.OPTSHAENTRAN->setChecked(false);
    dlg->limpar();
    escolher(t, CONSULTAR);
    EXPECT_EQ(dlg->textos(), QStringList{AVISO_LIVRE});
    EXPECT_TRUE(t.FRAACESSO->isHidden());
    EXPECT_FALSE(t.OPTSHENTRAS->isChecked());
}

// Another station saves the security row while this one alters it: its
// switch stands beside this one's; the same switch refuses this save whole,
// with its message, and the row is shown as it now stands.
TEST_P(ConfSeguranca, AlteracaoDeOutraEstacao) {
    CRIAR_LINHA_SEGURANCA(cRSS);
    SIS_FRMCONFSEGURANCA &t = abrir();
    escolher(t, ALTERAR);
    t.BtAlterar_Click();
    sql("UPDATE CONFDRU_SEGURANCA SET SADMMKTS = 'S' WHERE cRSS = ?", {cRSS});
    caixa(t, "CHKSESTOQUEENTRADAE")->setChecked(true);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna("SESTOQUEENTRADAE"), "S");
    EXPECT_EQ(coluna("SADMMKTS"), "S");

    escolher(t, ALTERAR);
    t.BtAlterar_Click();
    sql("UPDATE CONFDRU_SEGURANCA SET SADMMKTS = 'N' WHERE cRSS = ?", {cRSS});
    caixa(t, "CHKSADMMKTS")->setChecked(false);
    caixa(t, "CHKSESTOQUEENTRADAE")->setChecked(false);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << "the same value written by both is no conflict";
    EXPECT_EQ(coluna("SESTOQUEENTRADAE"), "N");

    // A switch holds two values, so two stations that change it agree; a
    // value this screen does not write (another program's lower-case "s")
    // stands for a real difference.
    escolher(t, ALTERAR);
    t.BtAlterar_Click();
    sql("UPDATE CONFDRU_SEGURANCA SET SADMMKTS = 's' WHERE cRSS = ?", {cRSS});
    caixa(t, "CHKSADMMKTS")->setChecked(true);
    caixa(t, "CHKSESTOQUEENTRADAE")->setChecked(true);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(coluna("SESTOQUEENTRADAE"), "N");
    EXPECT_EQ(coluna("SADMMKTS"), "s");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_FALSE(caixa(t, "CHKSADMMKTS")->isChecked());
    EXPECT_FALSE(caixa(t, "CHKSESTOQUEENTRADAE")->isChecked());
}

TEST_P(ConfSeguranca, ValidadeDaSenhaValeNoProximoLogin) {
    const qint32 ana = usuario("ana", "abc123", "ANA");
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = ? WHERE CUS = ?",
        {QDate::currentDate().addDays(-40).toString("yyyy-MM-dd"), ana});
    seguranca("N", "N", 30);
    // The security screen saves its switches and leaves the login's alone.
    SIS_FRMCONFSEGURANCA &t = abrir();
    escolher(t, ALTERAR);
    t.BtAlterar_Click();
    t.BTAPLICAR_Click();
    t.BTSAIR_Click();
    EXPECT_TRUE(entrar("ana", "abc123"));

    sql("UPDATE CONFDRU_SEGURANCA SET CTRL_VS = 'S' WHERE cRSS = ?", {cRSS});
    SIS_FRMCONFSEGURANCA &u = abrir();
    escolher(u, ALTERAR);
    u.BtAlterar_Click();
    u.BTAPLICAR_Click();
    u.BTSAIR_Click();
    EXPECT_EQ(coluna("CTRL_VS"), "S");
    EXPECT_FALSE(entrar("ana", "abc123"));
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {ana}).toInt(), 858);
}

TEST_P(ConfSeguranca, SoSupervisorAbreEGrava) {
    const qint32 comum = usuario("comum", "abc123", "COMUM", 1);
    USUARIO_ATUAL = comum;
    dlg->limpar();
    abrirTela("SIS_FRMCONFSEGURANCA");
    EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    EXPECT_FALSE(Global<SIS_FRMCONFSEGURANCA>::existe());

    USUARIO_ATUAL = supervisor;
    seguranca("N", "N", 30);
    SIS_FRMCONFSEGURANCA &t = abrir();
    escolher(t, ALTERAR);
    t.CHKDEDODURO->setChecked(true);
    t.BtAlterar_Click();
    USUARIO_ATUAL = comum;
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_NE(coluna("DEDODURO"), "S");
}

TEST_P(ConfSeguranca, AvancarDaInstalacaoSegueACadeia) {
    // Stock has no settings screen yet; statistics and the database page have.
    ligarInstalacao();
    OPCOES_INSTALACAO = OpcoesInstalacao{};
    OPCOES_INSTALACAO.ESTOQUE = "S";
    OPCOES_INSTALACAO.BANCO = "S";
    int seguranca = 0, banco = 0;
    dlg->aoAbrir("SIS_FRMCONFSEGURANCA", [&](QDialog *d) {
        auto &t = *static_cast<SIS_FRMCONFSEGURANCA *>(d);
        ++seguranca;
        EXPECT_TRUE(t.BTABORTAR->isVisibleTo(&t) && t.BTAVANCAR->isVisibleTo(&t));
        EXPECT_FALSE(t.BTSAIR->isVisibleTo(&t));
        // The installation visit shows neither the operation combo, the
        // description panel nor the tab strip: AVANÇAR saves the stored
        // settings as they are shown into the controls.
        EXPECT_FALSE(t.FRAOPCAO->isVisibleTo(&t) || t.FRADADOS->isVisibleTo(&t) || t.TABGERAL->isVisibleTo(&t));
        // ABORTAR answered No stays.
        dlg->responder(Resposta::Nao);
        t.BtAbortar_Click();
        EXPECT_TRUE(Global<SIS_FRMCONFSEGURANCA>::existe());
        t.CHKDEDODURO->setChecked(true);
        t.BTAVANCAR_Click();
        return 1;
    });
    dlg->aoAbrir("SIS_FRMCONFBANCODADOS", [&](QDialog *) { return ++banco; });
    EXPECT_TRUE(CadeiaInstalacao::executar(1, true));
    EXPECT_EQ(seguranca, 1);
    EXPECT_EQ(banco, 1);
    EXPECT_EQ(coluna("DEDODURO"), "S");

    // ABORTAR answered Yes ends the chain there.
    dlg->aoAbrir("SIS_FRMCONFSEGURANCA", [&](QDialog *d) {
        dlg->responder(Resposta::Sim);
        static_cast<SIS_FRMCONFSEGURANCA *>(d)->BtAbortar_Click();
        return 0;
    });
    EXPECT_FALSE(CadeiaInstalacao::executar(1, true));
    EXPECT_EQ(banco, 1);
    OPCOES_INSTALACAO = OpcoesInstalacao{};
}

KORV_NOS_DOIS_MOTORES(ConfSeguranca);

// The security row held by another station (its row lock on the server, the
// database's write lock on the embedded engine) while this one applies a
// change: the press waits the station's wait (one second here), says the
// record is in use, and leaves the page as it was, every switch as ticked;
// nothing is stored nor recorded as a fault. Once the other station lets
// go, the same press stores both switches.
class ConfSegurancaEmUso : public ConfSeguranca {
protected:
    bool bancoProprio() const override { return true; }
    int esperaTravas() const override { return 1; }
};

TEST_P(ConfSegurancaEmUso, LinhaSeguraEmOutraEstacao) {
    CRIAR_LINHA_SEGURANCA(cRSS);
    teste::OutraEstacao outra(motor(), pasta.path(), nomeBanco);
    SIS_FRMCONFSEGURANCA &t = abrir();
    escolher(t, ALTERAR);
    t.BtAlterar_Click();
    caixa(t, "CHKSESTOQUEENTRADAE")->setChecked(true);
    caixa(t, "CHKSADMMKTS")->setChecked(true);
    outra.segurar(QStringLiteral("SELECT cRSS FROM CONFDRU_SEGURANCA WHERE cRSS = ? FOR UPDATE"), {cRSS});
    dlg->limpar();
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_NO_THROW(t.BTAPLICAR->click());
    const qint64 ms = relogio.elapsed();
    EXPECT_EQ(dlg->textos(), QStringList{textoRegistroEmUso(false)});
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 3500);
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(caixa(t, "CHKSESTOQUEENTRADAE")->isChecked());
    EXPECT_TRUE(caixa(t, "CHKSADMMKTS")->isChecked());
    EXPECT_EQ(outra.contar("CONFDRU_SEGURANCA", "cRSS = ? AND (SESTOQUEENTRADAE = 'S' OR SADMMKTS = 'S')", {cRSS}), 0);
    EXPECT_EQ(outra.contar("KORVANDE_ERRO"), 0);

    outra.soltar();
    dlg->limpar();
    ASSERT_NO_THROW(t.BTAPLICAR->click());
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(outra.contar("CONFDRU_SEGURANCA", "cRSS = ? AND SESTOQUEENTRADAE = 'S' AND SADMMKTS = 'S'", {cRSS}), 1);
}

KORV_NOS_DOIS_MOTORES(ConfSegurancaEmUso);

// Every installation has the security row the login reads.
class LinhaSeguranca : public LoginTeste {
protected:
    bool instalada() const override { return false; }
};

TEST_P(LinhaSeguranca, InstalacaoNovaEAntigasGanhamALinha) {
    // A new installation's row (the installation wizard writes it) holds the defaults.
    sql("INSERT INTO KORVANDE_REGCLI (EMPRESA, SIT_REG) VALUES ('FIRMA NOVA', 'E')");
    const qint64 nova = db().ultimoId();
    CRIAR_LINHA_SEGURANCA(qint32(nova));
    EXPECT_EQ(contar("CONFDRU_SEGURANCA", "cRSS = ? AND SIT_REG = 'E' AND CTRL_PC = 'N' AND CTRL_VS = 'N' AND "
                                          "PRZ_VS = 90 AND ACESSO_GERAL = 'C/SHA' AND CTRLGER = 'S'",
                     {nova}),
              1);
    EXPECT_EQ(BUSCAR_CONFDRU_TEXTO("CONFDRU_SEGURANCA", "CTRL_PC", qint32(nova)), "N");
    sql("INSERT INTO KORVANDE_REGCLI (EMPRESA, SIT_REG) VALUES ('FIRMA ANTIGA', 'E')");
    const qint64 antiga = db().ultimoId();
    COMPLETAR_LINHAS_SEGURANCA(db());
    COMPLETAR_LINHAS_SEGURANCA(db());
    EXPECT_EQ(contar("CONFDRU_SEGURANCA", "cRSS = ?", {antiga}), 1);
    EXPECT_EQ(contar("CONFDRU_SEGURANCA", "cRSS = ?", {nova}), 1);
}

KORV_NOS_DOIS_MOTORES(LinhaSeguranca);

}  // namespace
