// First run on an empty installation.
#include "app/areas.h"
#include "login_fixture.h"
#include "session/login_abertura_senha.h"
#include "session/login_primeira_execucao.h"

#include <QLineEdit>

using namespace korv;
using korv::teste::LoginTeste;

namespace {

// Runs the first-run screen on a database that has no firm, no user and no module version, which
// instalada() returning false keeps the fixture from adding. preencher only registers an answer;
// the screen opens later, when the login runs its first-run check, and the answer then types one
// attempt after another. The tests follow that path from refusals to the installed rows and the
// first login, and also cover an existing user and a cancelled screen.
class PrimeiraExecucao : public LoginTeste {
protected:
    // An installation as it comes: nothing but the seed rows.
    bool instalada() const override { return false; }
    // Answers the first-run screen with these values (pressing save until
    // the screen closes or the values run out).
    void preencher(QStringList empresa, QStringList usuario, QStringList senha, QStringList confirma) {
        // The lists are captured by value because this handler runs after preencher has returned,
        // when its parameters no longer exist.
        dlg->aoAbrir("SIS_FRMPRIMEIRA_EXECUCAO", [=](QDialog *d) mutable {
            auto *t = static_cast<SIS_FRMPRIMEIRA_EXECUCAO *>(d);
            // Only empresa bounds the loop, so the four lists must have the same length. It stops
            // early once an attempt has installed.
            for (int i = 0; i < empresa.size() && !t->instalado(); ++i) {
                t->TXTEMPRESA->setText(empresa[i]);
                t->TXTUSUARIO->setText(usuario[i]);
                t->TXTSENHA->setText(senha[i]);
                t->TXTCONFIRMA->setText(confirma[i]);
                t->BtSalvar_Click();
            }
            return t->instalado() ? 1 : 0;
        });
    }
};

TEST_P(PrimeiraExecucao, SemUsuarioInstalaOSupervisorQueEntraComASenhaDigitada) {
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    EXPECT_EQ(t.LBLcRSS, "0");
    // Four attempts, each stopped by one rule: no firm name, a confirmation that differs only in
    // the case of one letter, a trivial password, and at last one that installs. Hence exactly
    // four messages, in this order.
    preencher({"", "MINHA FIRMA LTDA", "MINHA FIRMA LTDA", "MINHA FIRMA LTDA"}, {"Chefe", "Chefe", "Chefe", "Chefe"},
              {"Forte#1", "Forte#1", "1234", "Forte#1"}, {"Forte#1", "forte#1", "1234", "Forte#1"});
    t.VERIFICAR_PRIMEIRA_EXECUCAO();
    const QStringList m = dlg->textos();
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[0], u"POR FAVOR INFORME O NOME DA EMPRESA REGISTRADA !"_s);
    EXPECT_EQ(m[1], "A SENHA DIGITADA NAO CONFERE !");
    EXPECT_TRUE(m[2].startsWith(u"NIVEL DE SEGURANÇA DA SENHA"_s));
    EXPECT_TRUE(m[3].startsWith(u"INSTALAÇÃO REGISTRADA"_s));

    const qint64 cus = valor("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E'").toLongLong();
    EXPECT_EQ(valor("SELECT NA_SHA FROM SISINI_ACESSO").toInt(), 4);
    EXPECT_EQ(valor("SELECT USUARIO FROM SISINI_ACESSO").toString(), "Chefe");
    EXPECT_EQ(contar("SISINI_ACESSO", "P_SIS = 'S' AND P_FIN = 'S' AND P_DER_GWS = 'S' AND PE_GTAR = 'S'"), 1);
    // The password is kept only as a hash.
    const QString hash = valor("SELECT ACESSO FROM SISINI_ACESSO").toString();
    EXPECT_FALSE(hash.contains("Forte#1"));
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "CUS = ? AND SIT_REG = 'E' AND SPS = 856", {cus}), 1);
    EXPECT_EQ(contar("KORVANDE_REGCLI", "EMPRESA = 'MINHA FIRMA LTDA' AND SIT_REG = 'E'"), 1);
    const int cRSS = valor("SELECT cRSS FROM KORVANDE_REGCLI").toInt();
    EXPECT_EQ(contar("KORVANDE_INFOSISTEMA", "cRSS = ? AND SIT_REG = 'E'", {cRSS}), 1);
    // The installation records the running program's version, which the fixture set to 18.5.3, so
    // the login that follows finds nothing to update.
    EXPECT_EQ(contar("korvande18_modulo_atversao", "CMS = 1 AND MAIOR = 18 AND MENOR = 5 AND REV = 3"), 1);
    // The login screen was open before the firm existed and showed "0", so the check has to
    // refresh it; the same screen is used to log in below.
    EXPECT_EQ(t.LBLcRSS, QString::number(cRSS));

    dlg->limpar();
    t.TXTUSUARIO->setText("Chefe");
    t.TXTSENHA->setText("Forte#1");
    t.BTOK_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(painelAberto, 1);
    EXPECT_EQ(USUARIO_ATUAL, cus);
}

TEST_P(PrimeiraExecucao, ProgramaComecaPelaInstalacao) {
    ligarLogin();
    // The answer has to be registered before abrirTela, because opening the login already brings
    // up the first-run screen.
    preencher({"FIRMA"}, {"chefe"}, {"Forte#1"}, {"Forte#1"});
    EXPECT_TRUE(abrirTela("ABERTURA_SENHA"));
    // Stops the test here if fewer than two screens were recorded, since the lines below index
    // into the list.
    ASSERT_GE(dlg->registros.size(), 2);
    EXPECT_EQ(dlg->registros[0].tipo, "show");
    EXPECT_EQ(dlg->registros[0].mensagem.texto, "ABERTURA_SENHA");
    EXPECT_EQ(dlg->registros[1].tipo, "modal");
    EXPECT_EQ(dlg->registros[1].mensagem.texto, "SIS_FRMPRIMEIRA_EXECUCAO");
    EXPECT_EQ(contar("SISINI_ACESSO", "USUARIO = 'chefe' AND NA_SHA = 4"), 1);
}

TEST_P(PrimeiraExecucao, ComUsuarioAtivoNadaEOferecidoENadaSeReinstala) {
    usuario("ana", "abc123");
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    t.VERIFICAR_PRIMEIRA_EXECUCAO();
    EXPECT_TRUE(dlg->registros.isEmpty());
    // The routine refuses by itself, not just through the screen. The firm table is empty here, so
    // the active user alone is what prevents a second installation.
    EXPECT_FALSE(INSTALAR_PRIMEIRA_EXECUCAO("OUTRA", "outro", "Forte#1"));
    EXPECT_EQ(contar("SISINI_ACESSO"), 1);
    EXPECT_EQ(contar("KORVANDE_REGCLI"), 0);
}

TEST_P(PrimeiraExecucao, CancelarEncerraOPrograma) {
    ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
    // No answer was registered for the first-run screen, so it ends without installing, and the
    // check then ends the program instead of falling back to the login.
    EXPECT_THROW(t.VERIFICAR_PRIMEIRA_EXECUCAO(), ProgramaEncerrado);
    EXPECT_EQ(contar("SISINI_ACESSO"), 0);
}

}  // namespace

KORV_NOS_DOIS_MOTORES(PrimeiraExecucao);
