// The password and permission register and the user register.
#include "app/areas.h"
#include "core/alteracao.h"
#include "core/transacao_repetida.h"
#include "login_fixture.h"
#include "platform/encerrar.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "session/senha_cadastro.h"
#include "session/usuario_cadastro.h"
#include "support/impasse.h"
#include "ui/kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace korv;
using korv::teste::LoginTeste;

namespace {

template <class T>
void escolher(T &t, const QString &sel) {
    const int i = t.CMBSEL->findText(sel);
    ASSERT_GE(i, 0) << sel.toStdString();
    t.CMBSEL->setCurrentIndex(i);
    t.CMBSEL_Click();
}

template <class T>
bool escolherUsuario(T &t, qint32 cus) {
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
        if (t.GRIDDADOS->TextMatrix(r, 0) == QString::number(cus)) {
            t.GRIDDADOS->setRow(r);
            t.GRIDDADOS_Click();
            return true;
        }
    return false;
}

class CadastroSenha : public LoginTeste {
protected:
    void SetUp() override {
        LoginTeste::SetUp();
        if (IsSkipped()) return;
        ligarLogin();
        supervisor = usuario("chefe", "Chefe#1", "CHEFE", 4);
        USUARIO_ATUAL = supervisor;
    }
    SIS_FRMCADASTRO_SENHA &abrir(const QString &sel, const QString &busca) {
        SIS_FRMCADASTRO_SENHA &t = tela<SIS_FRMCADASTRO_SENHA>();
        t.show();
        escolher(t, sel);
        t.TXTPESQUISA->setText(busca);
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        return t;
    }
    qint32 supervisor = 0;
};

TEST_P(CadastroSenha, SoAbreParaSupervisorEConfereDeNovoAoGravar) {
    const qint32 comum = usuario("comum", "abc123", "COMUM", 1);
    USUARIO_ATUAL = comum;
    EXPECT_TRUE(abrirTela("SIS_FRMCADASTRO_SENHA"));
    EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    EXPECT_FALSE(Global<SIS_FRMCADASTRO_SENHA>::existe());
    USUARIO_ATUAL = supervisor;
    dlg->limpar();
    abrirTela("SIS_FRMCADASTRO_SENHA");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(dlg->registros.last().tipo, "modal");

    // A session that lost its level between opening and saving writes nothing.
    const qint32 novo = usuario("novo", "abc123", "NOVO", 1, 856);
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "NOVO");
    ASSERT_TRUE(escolherUsuario(t, novo));
    USUARIO_ATUAL = comum;
    t.TXTUSUARIO->setText("novo");
    t.TXTSENHA->setText("Outra9");
    t.TXTCONFIRMA->setText("Outra9");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    QString s = "Outra9";
    EXPECT_EQ(VALIDAR_ACESSO("novo", s, 13), 0);

    // A supervisor blocked or deleted by another station while his session
    // runs keeps his level in the access row, and still writes nothing.
    const struct {
        const char *mudanca;
    } casos[] = {{"UPDATE SIS_SRS_USUARIO SET SPS = 858 WHERE CUS = ?"},
                 {"UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.mudanca);
        const qint32 chefe2 = usuario(u"chefe%1"_s.arg(&caso - casos), "Chefe#2", "CHEFE DOIS", 4);
        USUARIO_ATUAL = chefe2;
        SIS_FRMCADASTRO_SENHA &u = abrir(u"ERS05-ALTERAR SENHA"_s, "NOVO");
        ASSERT_TRUE(escolherUsuario(u, novo));
        sql(caso.mudanca, {chefe2});
        u.TXTUSUARIO->setText("novo");
        u.TXTSENHA->setText("Outra9");
        u.TXTCONFIRMA->setText("Outra9");
        dlg->limpar();
        u.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
        s = "Outra9";
        EXPECT_EQ(VALIDAR_ACESSO("novo", s, 13), 0);
        u.BTCANCELAR_Click();
    }
}

TEST_P(CadastroSenha, CadastrarSenhaDeUsuarioNovo) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('FULANO NOVO', 855, 'E')");
    const qint32 cus = qint32(db().ultimoId());
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('FULANO VELHO', 857, 'E')");
    SIS_FRMCADASTRO_SENHA &t = abrir(u"IRS05-CADASTRAR SENHA"_s, "FULANO");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2) << "only users at 855 are offered";
    ASSERT_TRUE(escolherUsuario(t, cus));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLNOME_USUARIO->text(), "FULANO NOVO");
    EXPECT_FALSE(t.BtSalvar->isVisible());
    t.TXTUSUARIO->setText("fulano");
    QTest::keyClicks(t.TXTSENHA, "Se.nha1");
    QTest::keyClicks(t.TXTCONFIRMA, "Senha1");
    EXPECT_EQ(t.TXTSENHA->text(), "Senha1");
    EXPECT_EQ(t.TXTSENHA->displayText(), "******");
    EXPECT_EQ(t.TXTCONFIRMA->displayText(), "******");
    EXPECT_TRUE(t.BtSalvar->isVisible());
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.TXTSENHA->text().isEmpty());
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND USUARIO = 'fulano' AND SIT_REG = 'E' AND CF_CAD = ? AND DT_ATUA = ?",
                     {cus, supervisor, QDate::currentDate().toString("yyyy-MM-dd")}),
              1);
    EXPECT_FALSE(valor("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().contains("Senha1"));
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 856);
    QString s = "Senha1";
    EXPECT_EQ(VALIDAR_ACESSO("fulano", s, 13), cus);

    // Another station gives a user his first password while this one shows
    // him without any: this save is refused, the other's password stands.
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('FULANO OUTRO', 855, 'E')");
    const qint32 outro = qint32(db().ultimoId());
    abrir(u"IRS05-CADASTRAR SENHA"_s, "FULANO OUTRO");
    ASSERT_TRUE(escolherUsuario(t, outro));
    sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, DT_ATUA, SIT_REG) VALUES (?, 'dalá', ?, '2020-01-01', 'E')",
        {outro, GERAR_HASH_SENHA("Outra7")});
    t.TXTUSUARIO->setText("daqui");
    t.TXTSENHA->setText("Senha2");
    t.TXTCONFIRMA->setText("Senha2");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND USUARIO = 'dalá'", {outro}), 1);
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {outro}).toInt(), 855);
}

// "&Salvar" and "&Sair" share their letter: Alt+S moved the focus to
// "Sair". While the save button shows, Alt+S saves; the captions stay.
TEST_P(CadastroSenha, AltSSalvaASenha) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('FULANO ATALHO', 855, 'E')");
    const qint32 cus = qint32(db().ultimoId());
    SIS_FRMCADASTRO_SENHA &t = abrir(u"IRS05-CADASTRAR SENHA"_s, "ATALHO");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.TXTUSUARIO->setText("atalho");
    QTest::keyClicks(t.TXTSENHA, "Senha1");
    QTest::keyClicks(t.TXTCONFIRMA, "Senha1");
    ASSERT_TRUE(t.BtSalvar->isVisible());
    EXPECT_EQ(t.BtSalvar->text(), "&Salvar");
    EXPECT_EQ(t.BTSAIR->text(), "&Sair");
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    dlg->limpar();
    QTest::keyClick(t.TXTCONFIRMA, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND USUARIO = 'atalho'", {cus}), 1);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.isVisible());
}

// The "USUARIO" search box of both registers was some 27 pixels wide.
TEST_P(CadastroSenha, CaixaDePesquisaDoUsuarioLarga) {
    SIS_FRMCADASTRO_SENHA &s = abrir(u"IRS05-CADASTRAR SENHA"_s, "X");
    SIS_FRMCADASTRO_USUARIO &u = tela<SIS_FRMCADASTRO_USUARIO>();
    u.show();
    escolher(u, u"ERS15-MANUTENÇÃO USUARIO"_s);
    QCoreApplication::processEvents();
    for (QLineEdit *caixa : {s.TXTPESQUISA, u.TXTPESQUISA}) {
        ASSERT_TRUE(caixa->isVisible());
        EXPECT_GE(caixa->width(), caixa->fontMetrics().averageCharWidth() * 25);
    }
}

TEST_P(CadastroSenha, PermissoesMostramEGravamAsDoProprioUsuario) {
    const qint32 a = usuario("aaa", "abc123", "USUARIO A", 1, 856);
    const qint32 b = usuario("bbb", "abc123", "USUARIO B", 4, 856);
    sql("UPDATE SISINI_ACESSO SET P_FIN = 'S', P_FIN_CXA = 'S', P_DER_RX = 'S', P_PC = 'R' WHERE CUS = ?", {b});
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-PERMISSOES E NIVEL DE ACESSO"_s, "USUARIO");
    ASSERT_TRUE(escolherUsuario(t, b));
    EXPECT_TRUE(t.OPTNVA_DIRETORIA->isChecked());
    EXPECT_TRUE(t.CHKFIN->isChecked());
    EXPECT_TRUE(t.modulos["P_FIN_CXA"]->isChecked());
    EXPECT_TRUE(t.OPTPC_PERMITIDO->isChecked());
    // The user page in front alone: the permissions page was drawn over it,
    // its boxes out of reach, until its tab was found.
    EXPECT_EQ(t.TABGERAL->currentWidget(), t.FRAUSUARIO);
    EXPECT_TRUE(t.FRAUSUARIO->isVisible());
    EXPECT_FALSE(t.FRANIVEL->isVisible());
    EXPECT_TRUE(t.TABGERAL->isTabVisible(2));
    t.TABGERAL->setTab(2);
    EXPECT_TRUE(t.FRANIVEL->isVisible());
    EXPECT_FALSE(t.FRAUSUARIO->isVisible());
    EXPECT_TRUE(t.FRAFINANCEIRO->isVisible());
    EXPECT_TRUE(t.FRANIVEL->isEnabled());
    // Finance unticked: its sub-rights go with it; receiving's sub-right
    // without its head is not granted either.
    t.CHKFIN->setChecked(false);
    t.modulos["P_VDA"]->setChecked(true);
    t.modulos["P_SIS"]->setCheckState(Qt::PartiallyChecked);
    // A grey group head counts as not ticked, and so do its sub-rights.
    t.CHKDER->setCheckState(Qt::PartiallyChecked);
    t.OPTNVA_SUPERVISOR->setChecked(true);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("SISINI_ACESSO",
                     "CUS = ? AND NA_SHA = 2 AND P_FIN = 'N' AND P_FIN_CXA = 'N' AND P_DER = 'N' AND P_DER_RX = 'N' "
                     "AND P_VDA = 'S' "
                     "AND P_SIS = 'N' AND P_PC = 'R'",
                     {b}),
              1);
    // The other user's rights are shown as his own, not as the last shown.
    escolher(t, u"ERS05-PERMISSOES E NIVEL DE ACESSO"_s);
    t.TXTPESQUISA->setText("USUARIO A");
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    ASSERT_TRUE(escolherUsuario(t, a));
    EXPECT_TRUE(t.OPTNVA_FUNCIONARIO->isChecked());
    EXPECT_FALSE(t.modulos["P_VDA"]->isChecked());
    EXPECT_TRUE(t.modulos["P_SIS"]->isChecked());
    EXPECT_TRUE(t.OPTPC_LIVRE->isChecked());
    // A user whose stored level is none of the options: the option left
    // chosen from the user shown before is not his, and his save keeps his
    // level; a level chosen for him is written.
    const qint32 c = usuario("ccc", "abc123", "USUARIO C", 1, 856);
    sql("UPDATE SISINI_ACESSO SET NA_SHA = NULL WHERE CUS = ?", {c});
    for (QRadioButton *escolhido : {static_cast<QRadioButton *>(nullptr), t.OPTNVA_CLIENTE}) {
        escolher(t, u"ERS05-PERMISSOES E NIVEL DE ACESSO"_s);
        t.TXTPESQUISA->setText("USUARIO C");
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        ASSERT_TRUE(escolherUsuario(t, c));
        EXPECT_TRUE(t.OPTNVA_FUNCIONARIO->isChecked());
        t.modulos["P_VDA"]->setChecked(true);
        if (escolhido) escolhido->setChecked(true);
        t.BtSalvar_Click();
        EXPECT_EQ(contar("SISINI_ACESSO", escolhido ? "CUS = ? AND NA_SHA = 0 AND P_VDA = 'S'"
                                                    : "CUS = ? AND NA_SHA IS NULL AND P_VDA = 'S'",
                         {c}),
                  1);
        sql("UPDATE SISINI_ACESSO SET NA_SHA = NULL WHERE CUS = ?", {c});
        t.OPTNVA_FUNCIONARIO->setChecked(true);
    }
}

// Another station saves the user's rights while this one alters them: its
// right stands beside this one's; the same column refuses this save whole,
// with its message, and the rights are shown as they now stand.
TEST_P(CadastroSenha, PermissoesAlteradasEmOutraEstacao) {
    const qint32 a = usuario("aaa", "abc123", "USUARIO A", 1, 856);
    const QString op = u"ERS05-PERMISSOES E NIVEL DE ACESSO"_s;
    SIS_FRMCADASTRO_SENHA &t = abrir(op, "USUARIO");
    ASSERT_TRUE(escolherUsuario(t, a));
    ASSERT_TRUE(t.modulos["P_SIS"]->isChecked());
    ASSERT_FALSE(t.modulos["P_VDA"]->isChecked());
    sql("UPDATE SISINI_ACESSO SET P_VDA = 'S' WHERE CUS = ?", {a});
    t.modulos["P_SIS"]->setChecked(false);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND P_VDA = 'S' AND P_SIS = 'N' AND NA_SHA = 1", {a}), 1);

    abrir(op, "USUARIO");
    ASSERT_TRUE(escolherUsuario(t, a));
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 3 WHERE CUS = ?", {a});
    t.OPTNVA_SUPERVISOR->setChecked(true);
    t.modulos["P_SIS"]->setChecked(true);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND NA_SHA = 3 AND P_SIS = 'N'", {a}), 1);
    EXPECT_TRUE(t.OPTNVA_GERENTE->isChecked());
    EXPECT_FALSE(t.modulos["P_SIS"]->isChecked());

    // The user deleted at another station meanwhile: his rights stay as they were.
    abrir(op, "USUARIO");
    ASSERT_TRUE(escolherUsuario(t, a));
    sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?", {a});
    t.modulos["P_SIS"]->setChecked(true);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND P_SIS = 'N'", {a}), 1);
}

TEST_P(CadastroSenha, BloquearELiberarReiniciandoAValidade) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 1, 856);
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = '2020-01-01' WHERE CUS = ?", {cus});
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-BLOQUEAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    EXPECT_TRUE(t.BTBLOQUEAR->isVisible());
    EXPECT_FALSE(t.FRANIVEL->isEnabled());
    dlg->responder(Resposta::Nao);
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 856);
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"DESEJA REALMENTE BLOQUEAR A SENHA DESTE USUARIO  ?"});
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 858);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    abrir(u"ERS05-LIBERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    dlg->responder(Resposta::Sim);
    t.BTLIBERAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 856);
    EXPECT_EQ(valor("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().left(10),
              QDate::currentDate().toString("yyyy-MM-dd"));
}

TEST_P(CadastroSenha, AlterarSenhaConfereOsCamposEAsRegrasAntesDeGravar) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 1, 857);
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = '2020-01-01' WHERE CUS = ?", {cus});
    const QString hashAntes = valor("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString();
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_TRUE(t.BtSalvar->isVisible());
    const QString curta = u"NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS COM "
                          u"NUMEROS"_s;
    struct Caso {
        const char *login, *senha, *confirma;
        QString mensagem;
        bool atencao;  // one of the screen's own checks
    } casos[] = {
        {"ana", "", "Nova9x", "FAVOR INFORMAR A SENHA !", true},
        {"ana", "Nova9x", "", "FAVOR CONFIRMAR A SENHA !", true},
        {"ana", "Nova9x", "nova9x", "A SENHA DIGITADA NAO CONFERE !", true},
        {"an", "Nova9x", "Nova9x", "USUARIO INVALIDO", false},
        {"ana", "N9", "N9", "SENHA INVALIDA", false},
        {"ana", "abc123", "abc123", u"ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"_s, false},
        {"chefe", "Nova9x", "Nova9x", "ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO", false},
        {"ana", "1234", "1234", curta, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        t.TXTUSUARIO->setText(c.login);
        t.TXTSENHA->setText(c.senha);
        t.TXTCONFIRMA->setText(c.confirma);
        dlg->limpar();
        t.BtSalvar_Click();
        ASSERT_EQ(dlg->textos(), QStringList{c.mensagem});
        if (c.atencao) {
            EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÂO"_s);
            EXPECT_EQ(dlg->ultima()->icone, Icone::Exclamacao);
        }
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(valor("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString(), hashAntes);
    }
    t.TXTUSUARIO->setText("AnaNova");
    t.TXTSENHA->setText("Nova9x");
    t.TXTCONFIRMA->setText("Nova9x");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // The new password opens the panel, the old one no longer; its term is
    // not restarted (the date stays) and the user is back at 856.
    QString velha = "abc123", nova = "Nova9x";
    EXPECT_EQ(VALIDAR_ACESSO("ana", velha, 1), 0);
    EXPECT_EQ(VALIDAR_ACESSO("AnaNova", nova, 1), cus);
    EXPECT_EQ(valor("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().left(10), "2020-01-01");
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 856);

    // The user renews his own password at another station while the
    // register shows him: the register's new password is refused, and the
    // one the user chose stays; shown again, the register's save goes on.
    abrir(u"ERS05-ALTERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    sql("UPDATE SISINI_ACESSO SET ACESSO = ? WHERE CUS = ?", {GERAR_HASH_SENHA("Minha7z"), cus});
    t.TXTUSUARIO->setText("AnaNova");
    t.TXTSENHA->setText("Outra8y");
    t.TXTCONFIRMA->setText("Outra8y");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    QString minha = "Minha7z", outra = "Outra8y";
    EXPECT_EQ(VALIDAR_ACESSO("AnaNova", minha, 1), cus);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    t.TXTUSUARIO->setText("AnaNova");
    t.TXTSENHA->setText("Outra8y");
    t.TXTCONFIRMA->setText("Outra8y");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(VALIDAR_ACESSO("AnaNova", outra, 1), cus);

    // A user another station deleted while the register shows him: the new
    // password is refused, also where his status would stay as it is.
    const struct {
        const char *operacao;
        int sps;
    } apagados[] = {{"ERS05-ALTERAR SENHA", 856}, {"ERS05-ATUALIZAR SENHA", 856}, {"ERS05-ATUALIZAR SENHA", 857}};
    for (const auto &a : apagados) {
        SCOPED_TRACE(std::string(a.operacao) + " " + std::to_string(a.sps));
        const qint32 bia = usuario(u"bia%1"_s.arg(&a - apagados), "abc123", "BIA", 1, a.sps);
        const QString antes = valor("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = ?", {bia}).toString();
        abrir(QString::fromLatin1(a.operacao), "BIA");
        ASSERT_TRUE(escolherUsuario(t, bia));
        sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?", {bia});
        t.TXTUSUARIO->setText(u"bia%1"_s.arg(&a - apagados));
        t.TXTSENHA->setText("Nova9x");
        t.TXTCONFIRMA->setText("Nova9x");
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
        EXPECT_EQ(valor("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = ?", {bia}).toString(), antes);
        EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE CUS = ?", {bia}).toString(), "X");
        t.BTCANCELAR_Click();
    }
}

TEST_P(CadastroSenha, ConsultaMostraAsPermissoesSemNadaGravar) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 2, 856);
    sql("UPDATE SISINI_ACESSO SET P_DER = 'S', P_DER_NFe = 'S', P_CPRA = 'S', PE_AGDA = 'S', P_ESPCF = 'S16', "
        "P_CTRLQP = 'S', P_CTRLQP_QL = 'S' "
        "WHERE CUS = ?",
        {cus});
    SIS_FRMCADASTRO_SENHA &t = tela<SIS_FRMCADASTRO_SENHA>();
    t.show();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.BTAJUDA->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible());
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES - SIGA O AJUDA"_s);
    abrir(u"CRS05-CONSULTAR PERMISSOES"_s, "ANA");
    EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
    EXPECT_TRUE(t.BTCANCELAR->isVisible());
    ASSERT_TRUE(escolherUsuario(t, cus));
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.LBLUSUARIO->text(), "ANA");
    for (QPushButton *b : {t.BtSalvar, t.BTBLOQUEAR, t.BTLIBERAR}) EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(t.BTCANCELAR->isVisible());
    EXPECT_FALSE(t.FRANIVEL->isEnabled());
    EXPECT_FALSE(t.TABGERAL->TabVisible(0));
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_TRUE(t.OPTNVA_SUPERVISOR->isChecked());
    EXPECT_TRUE(t.CHKDER->isChecked());
    // The permissions page, behind the user page until its tab is chosen.
    EXPECT_FALSE(t.FRANIVEL->isVisible());
    t.TABGERAL->setTab(2);
    EXPECT_TRUE(t.FRADEREC->isVisible());
    EXPECT_TRUE(t.modulos["P_DER_NFe"]->isChecked());
    EXPECT_TRUE(t.modulos["P_CPRA"]->isChecked());
    EXPECT_TRUE(t.modulos["PE_AGDA"]->isChecked());
    EXPECT_FALSE(t.modulos["P_FIN"]->isChecked());
    // The production and quality frame is not among those the view lays
    // out: it stays hidden, its boxes as stored.
    EXPECT_TRUE(t.CHKCTRLQP->isChecked());
    EXPECT_TRUE(t.modulos["P_CTRLQP_QL"]->isChecked());
    EXPECT_FALSE(t.FRACTRLQP->isVisible());
    t.CHKCTRLQP->setChecked(false);
    t.CHKCTRLQP->setChecked(true);
    EXPECT_TRUE(t.FRACTRLQP->isVisible());
    // The code 16 ticks the box and lists its one item, the box's text left
    // empty; so does ticking the box again.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_TRUE(t.CHKESPECIFICO->isChecked());
        EXPECT_TRUE(t.FRAESPECIFICO->isVisible());
        ASSERT_EQ(t.CMBESPECIFICO->count(), 1);
        EXPECT_EQ(t.CMBESPECIFICO->itemText(0), "16-TRANSPORTE");
        EXPECT_EQ(t.CMBESPECIFICO->currentText(), "");
        t.CHKESPECIFICO->setChecked(false);
        EXPECT_FALSE(t.FRAESPECIFICO->isVisible());
        t.CHKESPECIFICO->setChecked(true);
    }
    // Cancel returns to the start with the work-flow list.
    t.BTCANCELAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_FALSE(t.TABGERAL->isVisible());
}

TEST_P(CadastroSenha, FluxoDeTrabalhoListaSoOsProcessosDeSenhaAtivos) {
    auto fluxo = [&](int pse, const QVariant &cus, const QVariant &dt, const QVariant &hr, const char *sit) {
        sql("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES ('SENHA', 7, 'TROCAR', 'ABERTO', ?, ?, ?, ?, 856, ?)",
            {pse, cus, dt, hr, QString::fromLatin1(sit)});
        return QString::number(db().ultimoId());
    };
    const QString completo = fluxo(2030, supervisor, "2024-02-09", "08:15:00", "E");
    const QString semEmissor = fluxo(2033, 999999, "2024-02-09", "08:15:00", "E");
    const QString semData = fluxo(2032, supervisor, QVariant(), "08:15:00", "E");
    const QString permissoes = fluxo(2031, supervisor, "2024-02-09", "08:15:00", "E");
    fluxo(2029, supervisor, "2024-02-09", "08:15:00", "E");
    fluxo(2034, supervisor, "2024-02-09", "08:15:00", "E");
    fluxo(2030, supervisor, "2024-02-09", "08:15:00", "X");
    SIS_FRMCADASTRO_SENHA &t = tela<SIS_FRMCADASTRO_SENHA>();
    t.show();
    // The register opens at the desktop's top left, 12000 by 9000 twips.
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.frameGeometry().size(), QSize(kit::px(12000), kit::px(9000)));
    ASSERT_EQ(t.GRIDDADOS->Cols(), 8);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 5), "PSE-PROCESSO KORVANDE A EXECUTAR");
    QMap<QString, int> linha;
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) linha[t.GRIDDADOS->TextMatrix(r, 0)] = r;
    EXPECT_EQ(QSet<QString>(linha.keyBegin(), linha.keyEnd()),
              (QSet<QString>{completo, semEmissor, semData, permissoes}));
    const int r = linha.value(completo);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 3), "TROCAR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 4), "ABERTO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 5), "2030-IRS05-CADASTRAR SENHA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 6), "CHEFE-09/02/2024-08:15");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 7), "SENHA CADASTRADA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha.value(semEmissor), 6), "-09/02/2024-08:15");
    EXPECT_TRUE(t.GRIDDADOS->TextMatrix(linha.value(semData), 6).isEmpty());
    // An operation chosen: the same headers and no rows until a search.
    escolher(t, u"IRS05-CADASTRAR SENHA"_s);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "NR FLUXO");
}

TEST_P(CadastroSenha, ListaDeUsuariosPeloStatusDoProcessoEPelaBusca) {
    usuario("p855", "abc123", "PAULO ALVES", 1, 855);
    const qint32 braga = usuario("p856", "abc123", "PAULO BRAGA", 1, 856);
    usuario("p857", "abc123", "PAULO CRUZ", 1, 857);
    usuario("p858", "abc123", "PAULO DIAS", 1, 858);
    usuario("pav", "abc123", "D'AVILA PAULO", 1, 856);
    SIS_FRMCADASTRO_SENHA &t = tela<SIS_FRMCADASTRO_SENHA>();
    t.show();
    auto nomes = [&] {
        QStringList n;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) n << t.GRIDDADOS->TextMatrix(r, 1);
        return n;
    };
    auto buscar = [&](const QString &texto) {
        t.TXTPESQUISA->setText(texto);
        dlg->limpar();
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    };
    struct Caso {
        const char16_t *operacao;
        QStringList esperados;
    } casos[] = {
        {u"IRS05-CADASTRAR SENHA", {"PAULO ALVES"}},
        {u"ERS05-PERMISSOES E NIVEL DE ACESSO", {"D'AVILA PAULO", "PAULO BRAGA"}},
        {u"ERS05-ALTERAR SENHA", {"D'AVILA PAULO", "PAULO BRAGA", "PAULO CRUZ"}},
        {u"ERS05-ATUALIZAR SENHA", {"D'AVILA PAULO", "PAULO BRAGA", "PAULO CRUZ"}},
        {u"CRS05-CONSULTAR PERMISSOES", {"D'AVILA PAULO", "PAULO BRAGA"}},
        {u"ERS05-BLOQUEAR SENHA", {"D'AVILA PAULO", "PAULO BRAGA"}},
        {u"ERS05-LIBERAR SENHA", {"PAULO DIAS"}},
    };
    for (const Caso &c : casos) {
        const QString op = QString::fromUtf16(c.operacao);
        SCOPED_TRACE(op.toStdString());
        escolher(t, op);
        EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
        buscar("PAULO");
        EXPECT_EQ(nomes(), c.esperados);
    }
    // The match options, an apostrophe in the text and a search that finds
    // nobody.
    escolher(t, u"ERS05-ALTERAR SENHA"_s);
    t.OPTCOMECA->setChecked(true);
    buscar("PAULO");
    EXPECT_EQ(nomes(), (QStringList{"PAULO BRAGA", "PAULO CRUZ"}));
    t.OPTFIM->setChecked(true);
    buscar("PAULO");
    EXPECT_EQ(nomes(), QStringList{"D'AVILA PAULO"});
    t.OPTQQPARTE->setChecked(true);
    buscar("D'AVILA");
    EXPECT_EQ(nomes(), QStringList{"D'AVILA PAULO"});
    buscar("NINGUEM");
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    t.TXTPESQUISA->clear();
    QTest::keyClicks(t.TXTPESQUISA, "PAU,LO");
    EXPECT_EQ(t.TXTPESQUISA->text(), "PAULO");

    // Under 2031 a user without a password is refused at the pick.
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('PAULO SEM SENHA', 856, 'E')");
    const qint32 semSenha = qint32(db().ultimoId());
    escolher(t, u"ERS05-PERMISSOES E NIVEL DE ACESSO"_s);
    buscar("SEM SENHA");
    ASSERT_TRUE(escolherUsuario(t, semSenha));
    EXPECT_EQ(dlg->textos(), QStringList{"ESTE USUARIO NAO POSSUI CADASTRO DE SENHA,POR FAVOR PROVIDENCIE O CADASTRO "
                                         "DA SENHA PARA DEPOIS ATUALIZAR AS PERMISSOES "});
    EXPECT_FALSE(t.TABGERAL->isVisible());
    EXPECT_FALSE(t.BtSalvar->isVisible());
    // The list stays on screen and another user can be picked from it.
    EXPECT_TRUE(t.GRIDDADOS->isVisible());
    buscar("PAULO");
    ASSERT_TRUE(escolherUsuario(t, braga));
    EXPECT_EQ(t.LBLCUS, QString::number(braga));
    EXPECT_TRUE(t.TABGERAL->isVisible());
    EXPECT_TRUE(t.TABGERAL->isTabVisible(1));
    EXPECT_TRUE(t.BtSalvar->isVisible());
}

// The search mode switched by the "USUARIO" caption: each change of a
// non-empty text searches; emptying the box searches nothing.
TEST_P(CadastroSenha, BuscaACadaMudancaNoModoDetalhado) {
    usuario("pb", "abc123", "PAULO BRAGA", 1, 856);
    usuario("pc", "abc123", "PEDRO CRUZ", 1, 856);
    SIS_FRMCADASTRO_SENHA &t = abrir(u"CRS05-CONSULTAR PERMISSOES"_s, "");
    auto nomes = [&] {
        QStringList n;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) n << t.GRIDDADOS->TextMatrix(r, 1);
        n.sort();
        return n;
    };
    EXPECT_EQ(t.FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
    QTest::keyClicks(t.TXTPESQUISA, "PA");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1) << "the Enter mode waits for Enter";
    t.TXTPESQUISA->clear();
    t.LBLMNOMECLIENTE->click();
    EXPECT_EQ(t.FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    dlg->limpar();
    QTest::keyClicks(t.TXTPESQUISA, "P");
    EXPECT_EQ(nomes(), (QStringList{"PAULO BRAGA", "PEDRO CRUZ"}));
    QTest::keyClicks(t.TXTPESQUISA, "E");
    EXPECT_EQ(nomes(), QStringList{"PEDRO CRUZ"});
    EXPECT_TRUE(dlg->textos().isEmpty());
    // A text that matches nobody tells so at every further keystroke.
    QTest::keyClicks(t.TXTPESQUISA, "XY");
    EXPECT_EQ(dlg->textos().size(), 2);
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Backspace);
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Backspace);
    ASSERT_EQ(nomes(), QStringList{"PEDRO CRUZ"});
    dlg->limpar();
    t.TXTPESQUISA->clear();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(nomes(), QStringList{"PEDRO CRUZ"});
    t.LBLMNOMECLIENTE->click();
    EXPECT_EQ(t.FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
}

// The rights display takes the stored row as it stands: a level outside
// the options, or none, leaves the options as they were; a missing computer
// rule reads as restricted; the special line of business shows its name.
// Each level option writes its own code.
TEST_P(CadastroSenha, DireitosGuardadosEOCodigoDeCadaNivel) {
    const qint32 a = usuario("aaa", "abc123", "USUARIO A", 2, 856);
    const qint32 b = usuario("bbb", "abc123", "USUARIO B", 5, 856);
    const qint32 c = usuario("ccc", "abc123", "USUARIO C", 1, 856);
    sql("UPDATE SISINI_ACESSO SET P_PC = 'L', P_ESPCF = 'S23' WHERE CUS = ?", {a});
    sql("UPDATE SISINI_ACESSO SET P_PC = NULL, P_ESPCF = 'N23' WHERE CUS = ?", {b});
    sql("UPDATE SISINI_ACESSO SET NA_SHA = NULL, P_PC = 'X', P_ESPCF = NULL WHERE CUS = ?", {c});
    const QString op = u"CRS05-CONSULTAR PERMISSOES"_s;
    SIS_FRMCADASTRO_SENHA &t = abrir(op, "USUARIO");
    ASSERT_TRUE(escolherUsuario(t, a));
    EXPECT_TRUE(t.OPTNVA_SUPERVISOR->isChecked());
    EXPECT_EQ(t.LBLNA_SHA, "3");
    EXPECT_TRUE(t.OPTPC_LIVRE->isChecked());
    EXPECT_TRUE(t.CHKESPECIFICO->isChecked());
    EXPECT_EQ(t.CMBESPECIFICO->currentText(), "23  AVDA -IMOB");
    const struct {
        qint32 cus;
        const char *quem;
    } outros[] = {{b, "level 5, no computer rule, not granted"}, {c, "no level, another rule, no special line"}};
    for (const auto &o : outros) {
        SCOPED_TRACE(o.quem);
        abrir(op, "USUARIO");
        ASSERT_TRUE(escolherUsuario(t, o.cus));
        EXPECT_TRUE(t.OPTNVA_SUPERVISOR->isChecked());
        EXPECT_TRUE(t.OPTPC_PERMITIDO->isChecked());
        EXPECT_FALSE(t.CHKESPECIFICO->isChecked());
        t.TABGERAL->setTab(2);
        EXPECT_FALSE(t.FRAESPECIFICO->isVisible());
    }
    const struct {
        QRadioButton *SIS_FRMCADASTRO_SENHA::*opcao;
        const char *codigo;
    } niveis[] = {{&SIS_FRMCADASTRO_SENHA::OPTNVA_DIRETORIA, "5"},
                  {&SIS_FRMCADASTRO_SENHA::OPTNVA_CLIENTE, "1"},
                  {&SIS_FRMCADASTRO_SENHA::OPTNVA_FUNCIONARIO, "2"},
                  {&SIS_FRMCADASTRO_SENHA::OPTNVA_SUPERVISOR, "3"},
                  {&SIS_FRMCADASTRO_SENHA::OPTNVA_GERENTE, "4"}};
    for (const auto &n : niveis) {
        SCOPED_TRACE(n.codigo);
        (t.*n.opcao)->setChecked(true);
        EXPECT_EQ(t.LBLNA_SHA, n.codigo);
    }
}

// The bar as the screen lays it out: square buttons of 1000 twips at their
// own columns, the hidden ones leaving their places, and an "AJUDA" that
// does nothing. The level code is empty at load; the rights views run the
// "1-FUNCIONARIO" option's handling, which writes its code when it stands
// chosen.
TEST_P(CadastroSenha, BarraNasColunasDaTelaECodigoDoNivel) {
    int ajudas = 0;
    registrarTela("SIS_FRMAJUDA", [&] { ++ajudas; });
    SIS_FRMCADASTRO_SENHA &t = tela<SIS_FRMCADASTRO_SENHA>();
    t.show();
    EXPECT_TRUE(t.LBLNA_SHA.isEmpty());
    const struct {
        QPushButton *SIS_FRMCADASTRO_SENHA::*botao;
        int esquerda;
    } barra[] = {{&SIS_FRMCADASTRO_SENHA::BtExcluir, 0},     {&SIS_FRMCADASTRO_SENHA::BTBLOQUEAR, 1080},
                 {&SIS_FRMCADASTRO_SENHA::BTLIBERAR, 2160},  {&SIS_FRMCADASTRO_SENHA::BTALTERAR, 3240},
                 {&SIS_FRMCADASTRO_SENHA::BTCANCELAR, 4320}, {&SIS_FRMCADASTRO_SENHA::BtSalvar, 7560},
                 {&SIS_FRMCADASTRO_SENHA::BTAJUDA, 9720},    {&SIS_FRMCADASTRO_SENHA::BTSAIR, 10800}};
    for (const auto &b : barra) {
        QPushButton *w = t.*b.botao;
        SCOPED_TRACE(w->text().toStdString());
        EXPECT_EQ(w->mapTo(&t, QPoint(0, 0)), QPoint(kit::px(b.esquerda), 0));
        EXPECT_EQ(w->size(), QSize(kit::px(1000), kit::px(1000)));
    }
    ASSERT_TRUE(t.BTAJUDA->isVisible());
    TELA_ATUAL = "ANTES";
    t.BTAJUDA->click();
    EXPECT_EQ(ajudas, 0);
    EXPECT_EQ(TELA_ATUAL, "ANTES");

    const qint32 u = usuario("func", "abc123", "FUNCIONARIO UM", 1, 856);
    sql("UPDATE SISINI_ACESSO SET NA_SHA = NULL WHERE CUS = ?", {u});
    abrir(u"CRS05-CONSULTAR PERMISSOES"_s, "FUNCIONARIO");
    // The user search stands within the screen's 12000 twips.
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.FRAGRID->isVisible());
    EXPECT_LE(t.frameGeometry().width(), kit::px(12000));
    ASSERT_TRUE(escolherUsuario(t, u));
    EXPECT_TRUE(t.OPTNVA_FUNCIONARIO->isChecked());
    EXPECT_EQ(t.LBLNA_SHA, "2");
    // The rights page, too, stands within the screen's size.
    t.TABGERAL->setTab(2);
    QCoreApplication::processEvents();
    EXPECT_LE(t.frameGeometry().width(), kit::px(12000));
    EXPECT_LE(t.frameGeometry().height(), kit::px(9000));
}

// The frames stand where the screen places them, the grid over the tab
// strip's area in the starting and the search modes; the menu opens when the
// right button is released over the bare form, not on the press nor over a
// control; a failure of the operation's process lookup records the choice's
// own location code.
TEST_P(CadastroSenha, QuadrosNoLugarMenuNaSolturaELocalDaEscolha) {
    SIS_FRMCADASTRO_SENHA &t = tela<SIS_FRMCADASTRO_SENHA>();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    auto lugar = [&](QWidget *w) { return QRect(w->mapTo(&t, QPoint(0, 0)), w->size()); };
    const QRect opcao(kit::px(120), kit::px(1200), kit::px(11655), kit::px(1335));
    const QRect grade(kit::px(120), kit::px(2640), kit::px(11655), kit::px(5655));
    EXPECT_EQ(lugar(t.FRAOPCAO), opcao);
    EXPECT_EQ(lugar(t.GRIDDADOS), grade);
    escolher(t, u"ERS05-ALTERAR SENHA"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(t.LBLPROCESSO, u"INFORMAR"_s);
    EXPECT_EQ(lugar(t.GRIDDADOS), grade);
    EXPECT_EQ(lugar(t.TABGERAL), QRect(kit::px(120), kit::px(2640), kit::px(11655), kit::px(5775)));
    // The search stands whole within the option frame.
    for (QWidget *w : {static_cast<QWidget *>(t.FRAGRID), static_cast<QWidget *>(t.TXTPESQUISA),
                       static_cast<QWidget *>(t.CMBORDENAR), static_cast<QWidget *>(t.CMBSEL)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(opcao.contains(lugar(w))) << lugar(w).y() << " " << lugar(w).height();
        EXPECT_GE(w->height(), w->minimumSizeHint().height());
    }

    const QPoint vazio(kit::px(6000), kit::px(1120));  // between the bar and the frame
    ASSERT_EQ(t.childAt(vazio), nullptr);
    QTest::mousePress(&t, Qt::RightButton, {}, vazio);
    EXPECT_FALSE(t.MNU_PC->isVisible());
    QTest::mouseRelease(&t, Qt::RightButton, {}, vazio);
    EXPECT_TRUE(t.MNU_PC->isVisible());
    t.MNU_PC->hide();
    QTest::mouseRelease(t.LBLAJUDA, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(t.MNU_PC->isVisible());

    definirGanchoComando([](Conexao &, const QString &sql) {
        if (sql.startsWith(u"SELECT PSE FROM korvande_doc_pse_processo"_s)) throw ErroBanco(u"falhou"_s);
    });
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    t.CMBSEL->setCurrentIndex(0);
    EXPECT_THROW(t.CMBSEL_Click(), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, u"S096018"_s);
    EXPECT_EQ(ROTINA_ERRO, u"CMBSEL_Click"_s);
}

// The length hint stands beside the login box and beside the password box;
// a procedure without processes in the catalogue tells so at every return
// to the start, and no operation can be chosen.
TEST_P(CadastroSenha, DicaAoLadoDasCaixasECatalogoSemProcessos) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 1, 856);
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.TXTUSUARIO->isVisible());
    QList<QLabel *> dicas;
    for (QLabel *l : t.FRASENHA->findChildren<QLabel *>())
        if (l->text() == QLatin1String("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES")) dicas << l;
    ASSERT_EQ(dicas.size(), 2);
    for (QLineEdit *e : {t.TXTUSUARIO, t.TXTSENHA}) {
        const QRect r(e->mapTo(t.FRASENHA, QPoint(0, 0)), e->size());
        const bool aoLado = std::any_of(dicas.begin(), dicas.end(), [&](QLabel *l) {
            const QRect d(l->mapTo(t.FRASENHA, QPoint(0, 0)), l->size());
            return d.left() >= r.right() && d.center().y() >= r.top() && d.center().y() <= r.bottom();
        });
        EXPECT_TRUE(aoLado) << e->objectName().toStdString();
    }

    sql("DELETE FROM korvande_doc_pse_processo WHERE PRC = ?", {t.LBLPRC.toInt()});
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        dlg->limpar();
        t.BTCANCELAR_Click();
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    }
}

// A first password for a user who already holds an active access row
// changes only its password and login; one whose only row is inactive gets
// a new row in its place (the code is the table's key).
TEST_P(CadastroSenha, PrimeiraSenhaSobreAcessoExistenteOuInativo) {
    const qint32 ativo = usuario("velho", "Velho#1", "FULANO ATIVO", 3, 855);
    sql("UPDATE SISINI_ACESSO SET P_FIN = 'S', P_PC = 'R', CF_CAD = 77, DT_ATUA = '2020-01-01', "
        "DT_EM = '2019-05-05', HR_EM = '10:00:00' WHERE CUS = ?",
        {ativo});
    const qint32 inativo = usuario("antigo", "Antigo#1", "FULANO INATIVO", 3, 855);
    sql("UPDATE SISINI_ACESSO SET SIT_REG = 'X', P_FIN = 'S', DT_ATUA = '2020-01-01' WHERE CUS = ?", {inativo});
    for (const qint32 cus : {ativo, inativo}) {
        SCOPED_TRACE(cus);
        SIS_FRMCADASTRO_SENHA &t = abrir(u"IRS05-CADASTRAR SENHA"_s, "FULANO");
        ASSERT_TRUE(escolherUsuario(t, cus));
        t.TXTUSUARIO->setText(cus == ativo ? "novo1" : "novo2");
        t.TXTSENHA->setText("Senha9");
        t.TXTCONFIRMA->setText("Senha9");
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
        QString s = "Senha9";
        EXPECT_EQ(VALIDAR_ACESSO(cus == ativo ? "novo1" : "novo2", s, 13), cus);
    }
    EXPECT_EQ(contar("SISINI_ACESSO",
                     "CUS = ? AND NA_SHA = 3 AND P_FIN = 'S' AND P_PC = 'R' AND CF_CAD = 77 AND DT_ATUA = '2020-01-01' "
                     "AND DT_EM = '2019-05-05' AND HR_EM = '10:00:00' AND SIT_REG = 'E'",
                     {ativo}),
              1);
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ?", {inativo}), 1);
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND SIT_REG = 'E' AND P_FIN = 'N' AND NA_SHA = 0 AND CF_CAD = ? AND DT_ATUA = ?",
                     {inativo, supervisor, QDate::currentDate().toString("yyyy-MM-dd")}),
              1);
}

// A block, then in the same opening a new password for another user under
// 2033: that user's status stays as it was, and his access row takes the
// new password.
TEST_P(CadastroSenha, BloqueioENovaSenhaDeOutroSob2033) {
    const qint32 a = usuario("ana", "abc123", "ANA BLOQUEADA", 1, 856);
    const qint32 b = usuario("beto", "abc123", "BETO OUTRO", 1, 857);
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-BLOQUEAR SENHA"_s, "ANA BLOQUEADA");
    ASSERT_TRUE(escolherUsuario(t, a));
    dlg->responder(Resposta::Sim);
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {a}).toInt(), 858);
    abrir(u"ERS05-ATUALIZAR SENHA"_s, "BETO OUTRO");
    ASSERT_TRUE(escolherUsuario(t, b));
    t.TXTUSUARIO->setText("beto");
    t.TXTSENHA->setText("Nova77");
    t.TXTCONFIRMA->setText("Nova77");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {b}).toInt(), 857);
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE CUS = ?", {b}).toString(), "E");
    QString s = "Nova77";
    EXPECT_EQ(VALIDAR_ACESSO("beto", s, 13), b);
}

// The user list's heading row and its code column are the grid's fixed
// row and column.
TEST_P(CadastroSenha, ListaDeUsuariosComLinhaEColunaFixas) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 1, 856);
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "ANA");
    ASSERT_GE(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(cus));
    EXPECT_EQ(t.GRIDDADOS->FixedRows(), 1);
    EXPECT_EQ(t.GRIDDADOS->FixedCols(), 1);
}

// A new password for a user without an access row changes nothing and
// tells nothing; the screen starts again.
TEST_P(CadastroSenha, NovaSenhaSemAcessoNaoMudaNadaNemAvisa) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SPS, SIT_REG) VALUES ('FULANO SEM ACESSO', 857, 'E')");
    const qint32 cus = qint32(db().ultimoId());
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "SEM ACESSO");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.TXTUSUARIO->setText("semacesso");
    t.TXTSENHA->setText("Senha9");
    t.TXTCONFIRMA->setText("Senha9");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ?", {cus}), 0);
}

// Another operation chosen with a user on screen keeps the three boxes as
// typed; Enter in the confirmation box stays there.
TEST_P(CadastroSenha, OutraOperacaoGuardaOQueFoiDigitado) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 1, 856);
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.TXTUSUARIO->setFocus();
    QTest::keyClicks(t.TXTUSUARIO, "an.a");
    QTest::keyClick(t.TXTUSUARIO, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), t.TXTSENHA);
    QTest::keyClicks(t.TXTSENHA, "Nova9x");
    QTest::keyClick(t.TXTSENHA, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), t.TXTCONFIRMA);
    QTest::keyClicks(t.TXTCONFIRMA, "Nova9x");
    dlg->limpar();
    QTest::keyClick(t.TXTCONFIRMA, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), t.TXTCONFIRMA);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t, u"CRS05-CONSULTAR PERMISSOES"_s);
    EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
    EXPECT_EQ(t.TXTUSUARIO->text(), "ana");
    EXPECT_EQ(t.TXTSENHA->text(), "Nova9x");
    EXPECT_EQ(t.TXTCONFIRMA->text(), "Nova9x");
    // Back at the start the three boxes are emptied.
    t.BTCANCELAR_Click();
    for (QLineEdit *e : {t.TXTUSUARIO, t.TXTSENHA, t.TXTCONFIRMA}) EXPECT_TRUE(e->text().isEmpty());
}

class CadastroUsuario : public CadastroSenha {
protected:
    SIS_FRMCADASTRO_USUARIO &procurar(const QString &sel, const QString &busca) {
        SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
        t.show();
        escolher(t, sel);
        t.TXTPESQUISA->setText(busca);
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        return t;
    }
};

// Choosing a kind shows no entity until one is picked; the pick is saved,
// also when another entity of the kind has the same name.
// At the opening: the start mode, the operations listed, the empty list
// with its six headings and, of the buttons the screen switches, only the
// exit; the help button does nothing.
TEST_P(CadastroUsuario, AberturaSoComASaidaEAjudaSemAcao) {
    int ajudas = 0;
    registrarTela("SIS_FRMAJUDA", [&] { ++ajudas; });
    SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
    t.show();
    EXPECT_EQ(t.LBLPROCESSO, u"INICIAR"_s);
    EXPECT_EQ(TELA_ATUAL, u"CADASTRO USUARIO"_s);
    EXPECT_GT(t.CMBSEL->count(), 0);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    ASSERT_EQ(t.GRIDDADOS->Cols(), 6);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 5), u"STATUS DO PROCESSO KORVANDE"_s);
    EXPECT_TRUE(t.BTSAIR->isVisible());
    for (QPushButton *b : {t.BtSalvar, t.BTCANCELAR, t.BTALTERAR, t.BtExcluir, t.BTBLOQUEAR, t.BTLIBERAR, t.BtImp})
        EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
    EXPECT_EQ(t.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
    ASSERT_TRUE(t.BTAJUDA->isVisible());
    TELA_ATUAL = u"ANTES"_s;
    t.BTAJUDA->click();
    EXPECT_EQ(ajudas, 0);
    EXPECT_EQ(TELA_ATUAL, u"ANTES"_s);
    // Every typed letter reaches the boxes in upper case.
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    QTest::keyClicks(t.TXTNOME, "jose");
    EXPECT_EQ(t.TXTNOME->text(), u"JOSE"_s);
    EXPECT_TRUE(t.BtSalvar->isVisible());
}

// An alteration with an empty name is refused with the name message and
// writes nothing; one with a name keeps the status, the registrar and the
// registration stamps. An entity whose user was deleted takes a new user.
TEST_P(CadastroUsuario, AlteracaoGuardaCarimbosEEntidadeDeUsuarioExcluido) {
    sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('LUCIA FUNC', 1, 3, 'E')");
    const qint64 crs = db().ultimoId();
    const qint32 cus = usuario("luc", "abc123", "LUCIA", 1, 857);
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = 3, cRS = ?, CF_CAD = 77, HR_EM = '09:10:11' WHERE CUS = ?", {crs, cus});
    SIS_FRMCADASTRO_USUARIO &t = procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "LUCIA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.BTALTERAR_Click();
    t.TXTNOME->clear();
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORME O NOME DO USUARIO!"_s});
    EXPECT_EQ(t.LBLPROCESSO, u"ALTERAR"_s);
    EXPECT_EQ(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), u"LUCIA"_s);
    t.TXTNOME->setText(u"LUCIA MARIA"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("SIS_SRS_USUARIO",
                     "CUS = ? AND NOME = 'LUCIA MARIA' AND SPS = 857 AND CF_CAD = 77 AND DT_EM = '2020-03-05' "
                     "AND HR_EM = '09:10:11' AND IDtRS = 3 AND cRS = ? AND SIT_REG = 'E'",
                     {cus, crs}),
              1);

    sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?", {cus});
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    t.CMBRAZAOSOCIAL->setCurrentIndex(t.CMBRAZAOSOCIAL->findText("LUCIA FUNC"));
    t.CMBRAZAOSOCIAL_Click();
    t.TXTNOME->setText(u"LUCIA NOVA"_s);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "NOME = 'LUCIA NOVA' AND cRS = ? AND IDtRS = 3 AND SPS = 855 AND SIT_REG = 'E'",
                     {crs}),
              1);
}

// The search list of the user register: its six columns as laid out, a
// registration stamp shown as date, hyphen and hours and minutes, a partner
// linked user with his type name and an empty entity name; a pick of the
// order reloads the list.
TEST_P(CadastroUsuario, ColunasDaListaCarimboESocio) {
    sql("INSERT INTO SIS_RS_SOCIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('PEDRO SOCIO', 1, 7, 'E')");
    const qint64 socio = db().ultimoId();
    const qint32 cus = usuario("sxs", "abc123", "SAMUEL XAVIER", 1, 856);
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = 7, cRS = ?, DT_EM = '2020-03-05', HR_EM = '14:07:31' WHERE CUS = ?",
        {socio, cus});
    SIS_FRMCADASTRO_USUARIO &t = procurar(u"CRS15-CONSULTAR USUARIO"_s, "SAMUEL");
    const struct {
        const char16_t *titulo;
        int largura;
        Alinhamento alinhamento;
    } colunas[] = {{u"CODIGO", 1200, Alinhamento::Centro},
                   {u"NOME DO USUARIO", 4000, Alinhamento::Esquerda},
                   {u"TIPO DE RAZAO", 2000, Alinhamento::Esquerda},
                   {u"RAZÃO SOCIAL", 4000, Alinhamento::Esquerda},
                   {u"DATA/HORA CADASTRO", 2000, Alinhamento::Esquerda},
                   {u"STATUS DO PROCESSO KORVANDE", 10000, Alinhamento::Esquerda}};
    ASSERT_EQ(t.GRIDDADOS->Cols(), 6);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, c), QString::fromUtf16(colunas[c].titulo));
        EXPECT_EQ(t.GRIDDADOS->ColWidth(c), colunas[c].largura);
        EXPECT_EQ(t.GRIDDADOS->ColAlignment(c), colunas[c].alinhamento);
    }
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(cus));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), u"SOCIO"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), QString());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), u"05/03/2020-14:07"_s);
    // The order picked reloads the list (here after the row was changed).
    sql("UPDATE SIS_SRS_USUARIO SET NOME = 'SAMUEL Y' WHERE CUS = ?", {cus});
    const int i = t.CMBORDENAR->findText(u"CODIGO"_s);
    ASSERT_GE(i, 0);
    t.CMBORDENAR->setCurrentIndex(i);
    emit t.CMBORDENAR->activated(i);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), u"SAMUEL Y"_s);
}

TEST_P(CadastroUsuario, EntidadeMostradaEhAGravada) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('ACME LTDA', 1, 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('ACME LTDA', 1, 1, 'E')");
    const qint64 crs = db().ultimoId();
    SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
    t.show();
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    const int cliente = t.CMBTIPORAZAO->findText("CLIENTE");
    ASSERT_GE(cliente, 0);
    t.CMBTIPORAZAO->setCurrentIndex(cliente);
    emit t.CMBTIPORAZAO->activated(cliente);
    ASSERT_GE(t.CMBRAZAOSOCIAL->findText("ACME LTDA"), 0);
    EXPECT_EQ(t.CMBRAZAOSOCIAL->currentText(), "");
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    // The list orders one name by key: the second item is the later client.
    const int acme = t.CMBRAZAOSOCIAL->findText("ACME LTDA") + 1;
    ASSERT_EQ(t.CMBRAZAOSOCIAL->itemText(acme), "ACME LTDA");
    t.CMBRAZAOSOCIAL->setCurrentIndex(acme);
    emit t.CMBRAZAOSOCIAL->activated(acme);
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "ACME LTDA");
    t.TXTNOME->setText("ANA");
    t.BtSalvar_Click();
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "NOME = 'ANA' AND cRS = ? AND IDtRS = 1", {crs}), 1);
}

TEST_P(CadastroUsuario, IncluirComEntidadeUmaVezSo) {
    sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('JOSE D''AGUA', 1, 3, 'E')");
    const qint64 crs = db().ultimoId();
    SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
    t.show();
    EXPECT_TRUE(t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BTCANCELAR->isVisible());
    EXPECT_EQ(t.GRIDDADOS->Cols(), 6);
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLCODIGO->text(), "NOVO");
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "FUNCIONARIO");
    EXPECT_FALSE(t.BtSalvar->isVisible());
    const int i = t.CMBRAZAOSOCIAL->findText("JOSE D'AGUA");
    ASSERT_GE(i, 0);
    t.CMBRAZAOSOCIAL->setCurrentIndex(i);
    t.CMBRAZAOSOCIAL_Click();
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
    QTest::keyClicks(t.TXTNOME, "jose");
    EXPECT_EQ(t.TXTNOME->text(), "JOSE");
    EXPECT_TRUE(t.BtSalvar->isVisible());
    t.BtSalvar_Click();
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "NOME = 'JOSE' AND cRS = ? AND IDtRS = 3 AND SPS = 855 AND CF_CAD = ?",
                     {crs, supervisor}),
              1);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    t.CMBRAZAOSOCIAL->setCurrentIndex(t.CMBRAZAOSOCIAL->findText("JOSE D'AGUA"));
    t.CMBRAZAOSOCIAL_Click();
    t.TXTNOME->setText("OUTRO");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"JA EXISTE CADASTRO DESTE USUARIO"});
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "NOME = 'OUTRO'"), 0);
    // Without a name nothing is saved.
    t.TXTNOME->clear();
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"POR FAVOR INFORME O NOME DO USUARIO!"});
}

// The user's name changed at another station while this one alters it:
// refused with its message, and the user shown as he now stands.
TEST_P(CadastroUsuario, AlteracaoDeOutraEstacao) {
    const qint32 cus = usuario("mar", "abc123", "MARCOS", 1, 856);
    SIS_FRMCADASTRO_USUARIO &t = procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.BTALTERAR_Click();
    sql("UPDATE SIS_SRS_USUARIO SET NOME = 'MARCOS DA OUTRA' WHERE CUS = ?", {cus});
    t.TXTNOME->setText("MARCOS DESTA");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), "MARCOS DA OUTRA");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TXTNOME->text(), "MARCOS DA OUTRA");
    // Chosen again for alteration, the save goes through.
    t.BTALTERAR_Click();
    t.TXTNOME->setText("MARCOS DESTA");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), "MARCOS DESTA");
    // Deleted at another station while this one alters him, or blocks him:
    // refused the same way, and the deleted row keeps what it had.
    struct Caso {
        const char16_t *operacao;
        bool alterar;
    } casos[] = {{u"ERS15-MANUTENÇÃO USUARIO", true}, {u"ERS15-BLOQUEAR USUARIO", false}};
    for (const Caso &c : casos) {
        sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E' WHERE CUS = ?", {cus});
        SIS_FRMCADASTRO_USUARIO &u = procurar(QString::fromUtf16(c.operacao), "MAR");
        ASSERT_TRUE(escolherUsuario(u, cus));
        if (c.alterar) u.BTALTERAR_Click();
        sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?", {cus});
        dlg->limpar();
        if (c.alterar) {
            u.TXTNOME->setText("MARCOS EXCLUIDO");
            u.BtSalvar_Click();
        } else {
            u.BTBLOQUEAR_Click();
        }
        EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO}) << QString::fromUtf16(c.operacao).toStdString();
        EXPECT_EQ(contar("SIS_SRS_USUARIO", "CUS = ? AND NOME = 'MARCOS DESTA' AND SPS = 856 AND SIT_REG = 'X'", {cus}), 1);
        u.BTCANCELAR_Click();
    }
}

// A name stored longer than the box takes (the installation's supervisor)
// is shown cut, and an alteration that leaves it alone keeps it whole.
TEST_P(CadastroUsuario, NomeMaisLongoQueACaixaFicaInteiro) {
    const QString longo = "MARCOS DE OLIVEIRA SANTOS PEREIRA DA SILVA";
    const qint32 cus = usuario("mar", "abc123", longo, 1, 856);
    SIS_FRMCADASTRO_USUARIO &t = procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, cus));
    EXPECT_EQ(t.TXTNOME->text(), longo.left(30));
    t.BTALTERAR_Click();
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), longo);
}

TEST_P(CadastroUsuario, ManutencaoBloqueioLiberacaoEExclusao) {
    const qint32 cus = usuario("mar", "abc123", "MARCOS", 1, 856);
    usuario("zzz", "abc123", "ZECA", 1, 858);
    SIS_FRMCADASTRO_USUARIO &t = procurar(u"ERS15-BLOQUEAR USUARIO"_s, "MAR");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "05/03/2020-" + t.GRIDDADOS->TextMatrix(1, 4).mid(11));
    ASSERT_TRUE(escolherUsuario(t, cus));
    EXPECT_TRUE(t.BTBLOQUEAR->isVisible());
    EXPECT_FALSE(t.BtExcluir->isVisible());
    EXPECT_EQ(t.LBLSPS->text(), "856");
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 858);
    // A blocked user cannot log in.
    QString s = "abc123";
    EXPECT_EQ(VALIDAR_ACESSO("mar", s, 1), 0);

    // Released, he can enter again, also when his password's term had run
    // out (the login blocks a user whose term is over).
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = '2020-01-01' WHERE CUS = ?", {cus});
    procurar(u"ERS15-LIBERAR USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.BTLIBERAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 857);
    EXPECT_EQ(valor("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().left(10),
              QDate::currentDate().toString("yyyy-MM-dd"));

    procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.BTALTERAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOME->setText("MARCOS D'OESTE");
    t.BtSalvar_Click();
    EXPECT_EQ(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), "MARCOS D'OESTE");
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 857);

    procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, cus));
    dlg->responder(Resposta::Nao);
    t.BtExcluir_Click();
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), "E");
    procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, cus));
    dlg->responder(Resposta::Sim);
    t.BtExcluir_Click();
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), "X");
    EXPECT_EQ(contar("SISINI_ACESSO", "CUS = ? AND SIT_REG = 'E'", {cus}), 1);
    s = "abc123";
    EXPECT_EQ(VALIDAR_ACESSO("mar", s, 1), 0);
    procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
}


TEST_P(CadastroUsuario, BotoesDeCadaOperacaoETrocaDaEntidade) {
    const qint32 ativo = usuario("mar", "abc123", "MARCOS", 1, 856);
    const qint32 bloqueado = usuario("mbl", "abc123", "MARIO", 1, 858);
    struct Caso {
        const char16_t *operacao;
        qint32 cus;
        QPushButton *SIS_FRMCADASTRO_USUARIO::*extra;  // null: none besides cancel and exit
    } casos[] = {
        {u"CRS15-CONSULTAR USUARIO", ativo, nullptr},
        {u"ERS15-MANUTENÇÃO USUARIO", ativo, &SIS_FRMCADASTRO_USUARIO::BTALTERAR},
        {u"ERS15-BLOQUEAR USUARIO", ativo, &SIS_FRMCADASTRO_USUARIO::BTBLOQUEAR},
        {u"ERS15-LIBERAR USUARIO", bloqueado, &SIS_FRMCADASTRO_USUARIO::BTLIBERAR},
    };
    for (const Caso &c : casos) {
        const QString op = QString::fromUtf16(c.operacao);
        SCOPED_TRACE(op.toStdString());
        SIS_FRMCADASTRO_USUARIO &t = procurar(op, "MAR");
        ASSERT_TRUE(escolherUsuario(t, c.cus));
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_TRUE(t.BTCANCELAR->isVisible());
        EXPECT_TRUE(t.BTSAIR->isVisible());
        QList<QPushButton *> vistos;
        for (QPushButton *b : {t.BtSalvar, t.BTALTERAR, t.BtExcluir, t.BTBLOQUEAR, t.BTLIBERAR, t.BtImp})
            if (b->isVisible()) vistos << b;
        QList<QPushButton *> esperados;
        if (c.extra) esperados << t.*c.extra;
        if (c.extra == &SIS_FRMCADASTRO_USUARIO::BTALTERAR) esperados << t.BtExcluir;
        EXPECT_EQ(vistos, esperados);
        t.BTCANCELAR_Click();
    }
    // Including (after an alteration, which shows the entity read-only): the
    // type box takes no typing; a click on the chosen entity's name returns
    // to the choice with the entity emptied.
    sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('JOANA', 1, 3, 'E')");
    SIS_FRMCADASTRO_USUARIO &t = procurar(u"ERS15-MANUTENÇÃO USUARIO"_s, "MAR");
    ASSERT_TRUE(escolherUsuario(t, ativo));
    t.BTALTERAR_Click();
    EXPECT_FALSE(t.FRAMOSTRARRS->isEnabled());
    t.BTCANCELAR_Click();
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    QTest::keyClicks(t.CMBTIPORAZAO, "CLI");
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "FUNCIONARIO");
    // The list keys still choose a type, and Tab leaves the box.
    t.show();
    QApplication::setActiveWindow(&t);
    t.CMBTIPORAZAO->setFocus();
    QTest::keyClick(t.CMBTIPORAZAO, Qt::Key_Down);
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "FORNECEDOR");
    EXPECT_LT(t.CMBRAZAOSOCIAL->findText("JOANA"), 0);
    QTest::keyClick(t.CMBTIPORAZAO, Qt::Key_Up);
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "FUNCIONARIO");
    EXPECT_GE(t.CMBRAZAOSOCIAL->findText("JOANA"), 0);
    QTest::keyClick(t.CMBTIPORAZAO, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), t.CMBTIPORAZAO);
    t.CMBRAZAOSOCIAL->setCurrentIndex(t.CMBRAZAOSOCIAL->findText("JOANA"));
    t.CMBRAZAOSOCIAL_Click();
    EXPECT_FALSE(t.LBLCRS.isEmpty());
    EXPECT_FALSE(t.FRARAZAOSOCIAL->isVisible());
    t.LBLRAZAOSOCIAL->click();
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    EXPECT_GE(t.CMBRAZAOSOCIAL->findText("JOANA"), 0);
    // Another operation chosen while an entity is chosen starts the include
    // with none: the user is saved unlinked, never with the earlier entity.
    for (const char16_t *outra : {u"IRS15-CADASTRAR USUARIO", u"ERS15-MANUTENÇÃO USUARIO"}) {
        SCOPED_TRACE(QString::fromUtf16(outra).toStdString());
        t.CMBRAZAOSOCIAL->setCurrentIndex(t.CMBRAZAOSOCIAL->findText("JOANA"));
        t.CMBRAZAOSOCIAL_Click();
        ASSERT_FALSE(t.LBLCRS.isEmpty());
        escolher(t, QString::fromUtf16(outra));
        escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
        EXPECT_TRUE(t.LBLCRS.isEmpty());
        EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisible());
    }
    t.TXTNOME->setText("SOLTO");
    t.BtSalvar_Click();
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "NOME = 'SOLTO' AND cRS IS NULL AND IDtRS = 3"), 1);
}

// A client's head office opens the branch selector, handed nothing but the
// empty display name and the mode; the head office stays linked after it.
// A branch of the same name is never the one linked.
TEST_P(CadastroUsuario, MatrizAbreOSeletorEFicaVinculada) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('ACME', 4, 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcRS, IDtRS, CMZ, SIT_REG) VALUES ('ACME', 3, 1, 77, 'E')");
    const qint64 matriz = db().ultimoId();
    int seletor = 0;
    QString chamadora, modo;
    registrarTela("SIS_SUBFRMFILIAL", [&] {
        ++seletor;
        chamadora = TELA_CHAMADORA;
        modo = MODO_TELA_SALVO;
    });
    TELA_CHAMADORA = "OUTRA TELA";
    SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
    t.show();
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    const int cliente = t.CMBTIPORAZAO->findText("CLIENTE");
    t.CMBTIPORAZAO->setCurrentIndex(cliente);
    emit t.CMBTIPORAZAO->activated(cliente);
    t.CMBRAZAOSOCIAL->setCurrentIndex(t.CMBRAZAOSOCIAL->findText("ACME"));
    t.CMBRAZAOSOCIAL_Click();
    EXPECT_EQ(seletor, 1);
    EXPECT_EQ(chamadora, "");
    EXPECT_EQ(modo, "INCLUIR");
    EXPECT_EQ(t.LBLCRS, QString::number(matriz));
    EXPECT_EQ(t.LBLIDcRS, "3");
    EXPECT_EQ(t.LBLCMZ, "77");
    EXPECT_EQ(t.LBLTIPORS->text(), "CLIENTE");
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
    EXPECT_FALSE(t.FRARAZAOSOCIAL->isVisible());
    t.TXTNOME->setText("ANA");
    t.BtSalvar_Click();
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "NOME = 'ANA' AND cRS = ? AND IDtRS = 1", {matriz}), 1);
}

// The chosen entity's name is sized by its length.
TEST_P(CadastroUsuario, NomeDaEntidadeEmLetraPeloTamanho) {
    const struct {
        int tamanho, pontos;
    } casos[] = {{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}};
    for (const auto &c : casos)
        sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES (?, 1, 3, 'E')",
            {QString(c.tamanho, QLatin1Char('Q'))});
    SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
    t.show();
    escolher(t, u"IRS15-CADASTRAR USUARIO"_s);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tamanho);
        const int i = t.CMBRAZAOSOCIAL->findText(QString(c.tamanho, QLatin1Char('Q')));
        ASSERT_GE(i, 0);
        t.CMBRAZAOSOCIAL->setCurrentIndex(i);
        t.CMBRAZAOSOCIAL_Click();
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text().size(), c.tamanho);
        EXPECT_EQ(t.LBLRAZAOSOCIAL->font().pointSize(), c.pontos);
        t.LBLTIPORS->click();
        EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
    }
}

// A user shown with his entity and status: a partner-shareholder shows his
// type and no name; a user without entity or status shows none of them.
TEST_P(CadastroUsuario, UsuarioMostradoComEntidadeEStatus) {
    sql("INSERT INTO SIS_RS_SOCIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('PEDRO SOCIO', 1, 7, 'E')");
    const qint64 socio = db().ultimoId();
    sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES ('MARIA FUNC', 1, 3, 'E')");
    const qint64 func = db().ultimoId();
    const qint32 comSocio = usuario("mar", "abc123", "MARCOS", 1, 856);
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = 7, cRS = ? WHERE CUS = ?", {socio, comSocio});
    const qint32 comFunc = usuario("mfu", "abc123", "MARIA", 1, 856);
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = 3, cRS = ? WHERE CUS = ?", {func, comFunc});
    const qint32 semNada = usuario("msn", "abc123", "MARIO", 1, 856);
    sql("UPDATE SIS_SRS_USUARIO SET SPS = NULL WHERE CUS = ?", {semNada});
    const QString ativo = valor("SELECT STATUS FROM ZTR_STATUS WHERE SPS = 856").toString();
    const struct {
        qint32 cus;
        const char *tipo, *razao;
        QString sps, status;
    } casos[] = {{comSocio, "SOCIO", "", "856", ativo},
                 {comFunc, "FUNCIONARIO", "MARIA FUNC", "856", ativo},
                 {semNada, "", "", "", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cus);
        SIS_FRMCADASTRO_USUARIO &t = procurar(u"CRS15-CONSULTAR USUARIO"_s, "MAR");
        ASSERT_TRUE(escolherUsuario(t, c.cus));
        EXPECT_EQ(t.LBLCODIGO->text(), QString::number(c.cus));
        EXPECT_EQ(t.LBLTIPORS->text(), c.tipo);
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), c.razao);
        EXPECT_EQ(t.LBLSPS->text(), c.sps);
        EXPECT_EQ(t.LBLSTATUS->text(), c.status);
        EXPECT_TRUE(t.FRASTATUS->isVisible());
        EXPECT_TRUE(t.FRAMOSTRARRS->isVisible());
        EXPECT_FALSE(t.FRADADOS->isEnabled());
        t.BTCANCELAR_Click();
    }
}

// The user register lists by the chosen process; the search options show
// their inputs; a code typed under "OUTROS" finds that user.
TEST_P(CadastroUsuario, ListaPeloStatusDoProcessoEOpcoesDeBusca) {
    usuario("m855", "abc123", "MARTA ALVES", 1, 855);
    const qint32 braga = usuario("m856", "abc123", "MARTA BRAGA", 1, 856);
    usuario("m857", "abc123", "MARTA CRUZ", 1, 857);
    usuario("m858", "abc123", "MARTA DIAS", 1, 858);
    const qint32 semStatus = usuario("mnul", "abc123", "ANA MARTA", 1, 856);
    sql("UPDATE SIS_SRS_USUARIO SET SPS = NULL WHERE CUS = ?", {semStatus});
    SIS_FRMCADASTRO_USUARIO &t = tela<SIS_FRMCADASTRO_USUARIO>();
    auto nomes = [&] {
        QStringList n;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) n << t.GRIDDADOS->TextMatrix(r, 1);
        n.sort();
        return n;
    };
    const struct {
        const char16_t *operacao;
        QStringList esperados;
    } casos[] = {
        {u"CRS15-CONSULTAR USUARIO", {"ANA MARTA", "MARTA ALVES", "MARTA BRAGA", "MARTA CRUZ", "MARTA DIAS"}},
        {u"ERS15-MANUTENÇÃO USUARIO", {"MARTA ALVES", "MARTA BRAGA", "MARTA CRUZ", "MARTA DIAS"}},
        {u"ERS15-BLOQUEAR USUARIO", {"MARTA ALVES", "MARTA BRAGA", "MARTA CRUZ"}},
        {u"ERS15-LIBERAR USUARIO", {"MARTA DIAS"}},
    };
    for (const auto &c : casos) {
        const QString op = QString::fromUtf16(c.operacao);
        SCOPED_TRACE(op.toStdString());
        procurar(op, "MARTA");
        EXPECT_EQ(nomes(), c.esperados);
        t.BTCANCELAR_Click();
    }
    procurar(u"CRS15-CONSULTAR USUARIO"_s, "MARTA");
    t.OPTCOMECA->setChecked(true);
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(nomes().size(), 4);
    t.OPTFIM->setChecked(true);
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(nomes(), QStringList{"ANA MARTA"});
    // Nobody found: the headings only, and no message; Enter in an empty box
    // searches nothing.
    dlg->limpar();
    t.TXTPESQUISA->setText("NINGUEM");
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), "NOME DO USUARIO");
    t.TXTPESQUISA->setText("MARTA");
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    t.TXTPESQUISA->clear();
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(nomes(), QStringList{"ANA MARTA"});
    EXPECT_TRUE(dlg->textos().isEmpty());
    QTest::keyClicks(t.TXTPESQUISA, "a,b");
    EXPECT_EQ(t.TXTPESQUISA->text(), "AB");

    auto opcao = [&](const QString &texto) {
        const int i = t.CMBOPCAO->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        t.CMBOPCAO->setCurrentIndex(i);
        emit t.CMBOPCAO->activated(i);
    };
    opcao("OUTROS");
    EXPECT_FALSE(t.FRAGRID->isVisible());
    EXPECT_TRUE(t.FRAPESQUISAR->isVisible());
    EXPECT_TRUE(t.CMBSELPESQUISA->isVisible());
    ASSERT_EQ(t.CMBSELPESQUISA->count(), 1);
    EXPECT_EQ(t.CMBSELPESQUISA->itemText(0), "CODIGO");
    EXPECT_EQ(t.CMBSELPESQUISA->currentText(), "");
    EXPECT_FALSE(t.TXTOPCAO->isVisible());
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.CMBSELPESQUISA->setCurrentIndex(0);
    emit t.CMBSELPESQUISA->activated(0);
    EXPECT_TRUE(t.TXTOPCAO->isVisible());
    EXPECT_TRUE(t.TXTOPCAO->text().isEmpty());
    EXPECT_EQ(t.TXTOPCAO->maxLength(), 20);
    EXPECT_EQ(t.TXTOPCAO->width(), kit::px(900));
    EXPECT_EQ(QApplication::focusWidget(), t.TXTOPCAO);
    QTest::keyClicks(t.TXTOPCAO, QString::number(braga));
    QTest::keyClick(t.TXTOPCAO, Qt::Key_Return);
    EXPECT_EQ(nomes(), QStringList{"MARTA BRAGA"});
    opcao("CIDADE/BAIRRO");
    for (QWidget *w : std::initializer_list<QWidget *>{t.FRAGRID, t.FRAPESQUISAR, t.CMBSELPESQUISA, t.TXTOPCAO})
        EXPECT_FALSE(w->isVisible());
    opcao("DIRETO GRID");
    EXPECT_TRUE(t.FRAGRID->isVisible());
    EXPECT_TRUE(t.TXTPESQUISA->text().isEmpty());
}

// A deadlock in the middle of a save (the server undid this station's
// transaction to let another go on; made here at the step after the first
// write): the whole save runs again at once from the screen, and stores
// everything once, with no box. A new password is stored whole, not the
// empty boxes a first run would have left; a release restarts the term.
class CadastroSenhaImpasse : public CadastroSenha {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(CadastroSenhaImpasse, ImpasseNaGravacaoRodaDeNovoEGravaTudo) {
    const qint32 cus = usuario("ana", "abc123", "ANA", 1, 857);
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = '2020-01-01' WHERE CUS = ?", {cus});
    SIS_FRMCADASTRO_SENHA &t = abrir(u"ERS05-ALTERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    t.TXTUSUARIO->setText("AnaNova");
    t.TXTSENHA->setText("Nova9x");
    t.TXTCONFIRMA->setText("Nova9x");
    quint64 antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"UPDATE SIS_SRS_USUARIO"_s});
        dlg->limpar();
        ASSERT_NO_THROW(t.BtSalvar_Click());
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    QString velha = "abc123", nova = "Nova9x";
    EXPECT_EQ(VALIDAR_ACESSO("ana", velha, 1), 0);
    EXPECT_EQ(VALIDAR_ACESSO("AnaNova", nova, 1), cus);
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 856);

    sql("UPDATE SIS_SRS_USUARIO SET SPS = 858 WHERE CUS = ?", {cus});
    abrir(u"ERS05-LIBERAR SENHA"_s, "ANA");
    ASSERT_TRUE(escolherUsuario(t, cus));
    antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"UPDATE SISINI_ACESSO SET DT_ATUA"_s});
        dlg->limpar();
        dlg->responder(Resposta::Sim);
        ASSERT_NO_THROW(t.BTLIBERAR_Click());
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_EQ(dlg->textos(), QStringList{"DESEJA REALMENTE LIBERAR A SENHA DESTE USUARIO ?"});
    EXPECT_EQ(valor("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toInt(), 856);
    EXPECT_EQ(valor("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().left(10),
              QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(contar("KORVANDE_ERRO"), 0);
}

}  // namespace

KORV_NOS_DOIS_MOTORES(CadastroSenha);
KORV_NOS_DOIS_MOTORES(CadastroUsuario);
KORV_NOS_DOIS_MOTORES(CadastroSenhaImpasse);
