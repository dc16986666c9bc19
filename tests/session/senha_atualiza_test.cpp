// The password change screen and the session-log release screen.
#include "login_fixture.h"
#include "platform/tabstrip.h"
#include "session/rcfi_log.h"
#include "ui/arvore_processos.h"
#include "ui/kit.h"
#include "session/senha_atualiza.h"
#include "support/ordem_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace korv;
using korv::teste::LoginTeste;

namespace {

// Both steps of the password change share this helper class. The tests keep the reference from a
// first passo1 call and go on reading it after a second one, so they depend on tela giving back
// the same screen within one test.
class AtualizaSenha : public LoginTeste {
protected:
    // Fills step 1 and runs the confirm handler directly, so the caller decides from the screen's
    // state whether step 2 opened. A wrong password leaves FRASENHATUAL showing; a right one swaps
    // it for FRASENHA.
    SIS_FRMATUALIZA_SENHA &passo1(const QString &u, const QString &s) {
        SIS_FRMATUALIZA_SENHA &t = tela<SIS_FRMATUALIZA_SENHA>();
        t.show();
        t.TXTUSUARIO->setText(u);
        t.TXTSENHA->setText(s);
        // Cleared right before the click, so that dlg->textos() afterwards holds just the messages
        // this one attempt raised.
        dlg->limpar();
        t.BTOK_Click();
        return t;
    }
};

// Goes through one whole visit in order: a refused login, an accepted one, four refused new
// passwords and then the change that is saved. The later parts need the step 2 that the second
// passo1 opens.
TEST_P(AtualizaSenha, TrocaDeSenhaReiniciaAValidadeEEncerra) {
    const qint32 cus = usuario("ana", "abc123", "ANA MARIA");
    // The old date is a marker: a refused change must leave it as it is, and the saved one must
    // replace it with today's.
    sql("UPDATE SISINI_ACESSO SET DT_ATUA = '2020-01-01' WHERE CUS = ?", {cus});
    SIS_FRMATUALIZA_SENHA &t = passo1("ana", "errada");
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.frameGeometry().size(), QSize(kit::px(12000), kit::px(9000)));
    // The confirm, save and cancel buttons of both steps are pictures without a caption.
    for (QPushButton *b : {t.BTOK, t.BTCancel, t.BTATUALIZAR, t.BTCANCELAR}) {
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_EQ(t.BTCancel->toolTip(), u"CANCELA TODA A OPERAÇÃO EM ANDAMENTO"_s);
    EXPECT_EQ(t.BTCANCELAR->toolTip(), u"CANCELA TODA A OPERAÇÃO EM ANDAMENTO"_s);
    EXPECT_EQ(dlg->textos().size(), 1);
    // A refusal empties the password box but keeps the login name, so the user retypes only the
    // password.
    EXPECT_TRUE(t.TXTSENHA->text().isEmpty());
    EXPECT_EQ(t.TXTUSUARIO->text(), "ana");
    EXPECT_TRUE(t.FRASENHATUAL->isVisible());

    // The returned reference is dropped on purpose; t already names the screen that this call
    // moves to step 2.
    passo1("ana", "abc123");
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_TRUE(t.FRASENHA->isVisible());
    EXPECT_FALSE(t.FRASENHATUAL->isVisible());
    EXPECT_EQ(t.LBLNOME_USUARIO->text(), "ANA MARIA");
    EXPECT_EQ(t.TXTUSUARIO_NOVO->text(), "ana");
    // The current user is set as soon as step 1 accepts the login, before any new password is
    // saved.
    EXPECT_EQ(USUARIO_ATUAL, cus);
    // "." never reaches a box.
    QTest::keyClicks(t.TXTSENHA_NOVA, "No.va1");
    EXPECT_EQ(t.TXTSENHA_NOVA->text(), "Nova1");
    // Every password box shows one "*" per character.
    for (auto [nome, e] : {std::pair{"TXTSENHA", t.TXTSENHA}, std::pair{"TXTSENHA_NOVA", t.TXTSENHA_NOVA},
                           std::pair{"TXTCONFIRMA", t.TXTCONFIRMA}}) {
        SCOPED_TRACE(nome);
        const QString antes = e->text();
        e->setText("ab1");
        EXPECT_EQ(e->displayText(), "***");
        e->setText(antes);
    }

    // Each row gets past the checks before it and stops at its own. An empty password is reported
    // before the mismatch with "x"; "Nova1" against "nova1" shows that the comparison minds letter
    // case; "abc123" is confirmed correctly but is the password the user already has.
    struct Caso {
        const char *nova, *confirma;
        QString msg;
    } casos[] = {{"", "x", "FAVOR INFORMAR A SENHA !"},
                 {"Nova1", "", "FAVOR CONFIRMAR A SENHA !"},
                 {"Nova1", "nova1", "A SENHA DIGITADA NAO CONFERE !"},
                 {"abc123", "abc123", u"ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"_s}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nova);
        dlg->limpar();
        t.TXTSENHA_NOVA->setText(c.nova);
        t.TXTCONFIRMA->setText(c.confirma);
        t.BTATUALIZAR_Click();
        // Comparing the whole list also proves that no second message follows the expected one.
        EXPECT_EQ(dlg->textos(), QStringList{c.msg});
        // The first ten characters are the yyyy-MM-dd part, so a time of day returned with the
        // date does not disturb the comparison.
        EXPECT_EQ(valor("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().left(10), "2020-01-01");
    }
    dlg->limpar();
    // The login name changes in the same save as the password, from "ana" to "AnaM".
    t.TXTUSUARIO_NOVO->setText("AnaM");
    t.TXTSENHA_NOVA->setText("Nova1");
    t.TXTCONFIRMA->setText("Nova1");
    // Here the end of the program arrives as a ProgramaEncerrado exception, which lets the test
    // carry on and read what was stored.
    EXPECT_THROW(t.BTATUALIZAR_Click(), ProgramaEncerrado);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(valor("SELECT USUARIO FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString(), "AnaM");
    EXPECT_EQ(valor("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ?", {cus}).toString().left(10),
              QDate::currentDate().toString("yyyy-MM-dd"));
    // Logging in with the new name and password must give the same user number, which shows that
    // the stored password really works and not only that the row was touched.
    QString s = "Nova1";
    EXPECT_EQ(VALIDAR_ACESSO("AnaM", s, 1), cus);
}

// The screen opens with the login name first in the tab order and the
// cursor in it; a refused password sends the cursor back to the password
// box and leaves the order as it was.
TEST_P(AtualizaSenha, UsuarioPrimeiroNaOrdemEComOCursor) {
    usuario("ana", "abc123", "ANA MARIA");
    SIS_FRMATUALIZA_SENHA &t = tela<SIS_FRMATUALIZA_SENHA>();
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.TXTUSUARIO));
    // focusWidget() tells which child holds the focus inside the window even when the window is
    // not active, so the check does not need the desktop to activate it.
    EXPECT_EQ(t.focusWidget(), t.TXTUSUARIO);
    passo1("ana", "errada");
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.TXTUSUARIO));
    EXPECT_EQ(t.focusWidget(), t.TXTSENHA);
}

// Step 2's frame takes step 1's place and size; the length hint stands
// beside the new login name and beside the new password.
TEST_P(AtualizaSenha, SegundoPassoNoLugarDoPrimeiroComADicaAoLado) {
    usuario("ana", "abc123", "ANA MARIA");
    SIS_FRMATUALIZA_SENHA &t = tela<SIS_FRMATUALIZA_SENHA>();
    t.show();
    // Pending show and layout events have to run before the geometry is read; otherwise the
    // recorded rectangle could be one from before the layout.
    QCoreApplication::processEvents();
    const QRect primeiro = t.FRASENHATUAL->geometry();
    passo1("ana", "abc123");
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.FRASENHA->isVisible());
    EXPECT_EQ(t.FRASENHA->geometry(), primeiro);
    // The hints are looked up by their exact text. The count is asserted first, so the loop below
    // knows there is one for each of the two boxes.
    QList<QLabel *> dicas;
    for (QLabel *l : t.FRASENHA->findChildren<QLabel *>())
        if (l->text() == QLatin1String("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES")) dicas << l;
    ASSERT_EQ(dicas.size(), 2);
    for (QLineEdit *e : {t.TXTUSUARIO_NOVO, t.TXTSENHA_NOVA}) {
        const QRect r = e->geometry();
        // A hint counts as beside a box when it starts at or past the box's right edge and its
        // vertical centre lies within the box's height. For a box at x 100 and 50 wide, right() is
        // 149, so a hint starting at 149 or later passes. geometry() is relative to the parent, so
        // label and box must share one for this to mean anything.
        const bool aoLado = std::any_of(dicas.begin(), dicas.end(), [&](QLabel *l) {
            const QRect d = l->geometry();
            return d.left() >= r.right() && d.center().y() >= r.top() && d.center().y() <= r.bottom();
        });
        EXPECT_TRUE(aoLado) << e->objectName().toStdString();
    }
}

// The password given is correct, so the refusal can only come from the 'X' mark, and the attempt
// must leave that mark in place.
TEST_P(AtualizaSenha, UsuarioExcluidoNaoRevive) {
    const qint32 cus = usuario("ana", "abc123");
    sql("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?", {cus});
    SIS_FRMATUALIZA_SENHA &t = passo1("ana", "abc123");
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(t.FRASENHATUAL->isVisible());
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE CUS = ?", {cus}).toString(), "X");
    EXPECT_THROW(t.BTSAIR_Click(), ProgramaEncerrado);
}

// Adds nothing to the base; it gives the log-release tests a suite name of their own to be
// instantiated under.
class LiberaLog : public LoginTeste {};

TEST_P(LiberaLog, ConfirmarGravaARcfiFechaTodasAsLinhasEEncerra) {
    const qint32 cus = usuario("ana", "abc123");
    // Two open rows of different kinds, so the final count of zero proves that both were closed
    // and not just the first found.
    for (const char *tipo : {"KORVANDE", "FISCAL"})
        sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-X', ?, 'E')",
            {cus, tipo});
    SIS_FRMRCFI_LOG &t = tela<SIS_FRMRCFI_LOG>();
    t.LBLCUS = QString::number(cus);
    t.LBLCMS = "1";
    t.show();
    // At the desktop's top left, 12000 by 9000 twips.
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.frameGeometry().size(), QSize(kit::px(12000), kit::px(9000)));
    EXPECT_EQ(t.LBLPSE, "2023");
    EXPECT_EQ(t.LBLCFS, "483");
    EXPECT_TRUE(t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BTCONFIRMAR->isVisible());
    EXPECT_EQ(t.LBLAJUDA->text(), "AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO ");

    // Typing the detail opens the declaration; the box shows the confirm button.
    t.TXTDETALHE_ASSUNTO->setFocus();
    QTest::keyClicks(t.TXTDETALHE_ASSUNTO, "Acabou a energia");
    EXPECT_TRUE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.BTCONFIRMAR->isVisible());
    t.CHKVER->click();
    EXPECT_TRUE(t.BTCONFIRMAR->isVisible());
    // The second click unticks the box, yet the button stays: once shown, it is not taken away
    // again.
    t.CHKVER->click();
    EXPECT_TRUE(t.BTCONFIRMAR->isVisible());

    EXPECT_THROW(t.BTCONFIRMAR_Click(), ProgramaEncerrado);
    // Must stop the test on failure, because the first message is read by index below.
    ASSERT_EQ(dlg->textos().size(), 1);
    const qint64 rcfi = valor("SELECT RCFI FROM KORVANDE_RCFI WHERE CUS = ?", {cus}).toLongLong();
    EXPECT_TRUE(dlg->textos()[0].contains(u">>> %1- A SUA SOLICITAÇÃO"_s.arg(rcfi)));
    EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);
    // One count over all the fields, so they have to hold together on the same row.
    EXPECT_EQ(contar("KORVANDE_RCFI",
                     "RCFI = ? AND ASSUNTO = 'LOG ABERTO' AND CFS = 483 AND CMS = 1 AND SPS = 970 AND PRI = 'BAIXA' "
                     "AND DETALHE_ASSUNTO = 'ACABOU A ENERGIA'",
                     {rcfi}),
              1);
    // Stored as typed (the engines compare text without case: read it back).
    EXPECT_EQ(valor("SELECT DETALHE_ASSUNTO FROM KORVANDE_RCFI WHERE RCFI = ?", {rcfi}).toString(), "Acabou a energia");
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {cus}), 0);
}

// The screen keeps the letter case typed in every box, the picker's lists too.
TEST_P(LiberaLog, CaixaDigitadaEmCadaCampo) {
    SIS_FRMRCFI_LOG &t = tela<SIS_FRMRCFI_LOG>();
    t.show();
    for (QComboBox *c : {t.CMBDOC_AST, t.CMBDOC_TOPICO, t.CMBDOC_PROCEDIMENTO, t.CMBPROCESSOS}) {
        // lineEdit() is null unless the combo box is editable, and the next lines use it.
        ASSERT_TRUE(c->lineEdit()) << c->objectName().toStdString();
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), "abc");
        EXPECT_EQ(c->currentText(), "abc") << c->objectName().toStdString();
    }
    t.TXTDETALHE_ASSUNTO->clear();
    QTest::keyClicks(t.TXTDETALHE_ASSUNTO, "abc");
    EXPECT_EQ(t.TXTDETALHE_ASSUNTO->toPlainText(), "abc");
}

TEST_P(LiberaLog, SairNaoGravaNada) {
    const qint32 cus = usuario("ana", "abc123");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-X', 'KORVANDE', 'E')",
        {cus});
    SIS_FRMRCFI_LOG &t = tela<SIS_FRMRCFI_LOG>();
    t.LBLCUS = QString::number(cus);
    EXPECT_THROW(t.BtSair_Click(), ProgramaEncerrado);
    EXPECT_EQ(contar("KORVANDE_RCFI", "CUS = ?", {cus}), 0);
    // Leaving without confirming keeps the log row open, so the release is still pending.
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {cus}), 1);
}


TEST_P(LiberaLog, ArvoreDosProcessosLevaAoDiagnosticoEDetalheApagadoGravaNulo) {
    const qint32 cus = usuario("ana", "abc123");
    sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, 1, 'PC-X', 'KORVANDE', 'E')",
        {cus});
    SIS_FRMRCFI_LOG &t = tela<SIS_FRMRCFI_LOG>();
    t.LBLCUS = QString::number(cus);
    t.LBLCMS = "1";
    t.show();
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted by
    // hand. The ASSERT leaves only this lambda; the test goes on after a missing entry.
    auto escolher = [](QComboBox *cb, const QString &texto) {
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    };
    // Only the subject level stands at first; each choice opens the next.
    ArvoreProcessos &a = *t.ARVORE;
    // Gives one digit per level from subject to process: "1100" means subject and topic are open.
    // isHidden() reads the frame's own state, whereas isVisible() would also be false whenever the
    // page around it is hidden.
    auto visiveis = [&] {
        QString v;
        for (QWidget *w : {a.FRAASSUNTO, a.FRATOPICO, a.FRAPROCEDIMENTO, a.FRAPROCESSOS})
            v += w->isHidden() ? u'0' : u'1';
        return v;
    };
    EXPECT_TRUE(t.FRAPESQUISA_RCFI->isVisible());
    EXPECT_EQ(visiveis(), "1000");
    escolher(t.CMBDOC_AST, u"LOGIN, USUARIOS E SENHAS"_s);
    EXPECT_EQ(visiveis(), "1100");
    EXPECT_FALSE(a.LBLAST->text().isEmpty());
    escolher(t.CMBDOC_TOPICO, u"ACESSO AO SISTEMA"_s);
    EXPECT_EQ(visiveis(), "1110");
    escolher(t.CMBDOC_PROCEDIMENTO, u"LIBERAÇÃO DE LOG DO SISTEMA"_s);
    EXPECT_EQ(visiveis(), "1111");
    // The process code stays empty on the way down the tree and is filled only by the choice at
    // the last level.
    EXPECT_TRUE(t.LBLPSE.isEmpty());
    escolher(t.CMBPROCESSOS, u"LOG ABERTO - LIBERAÇÃO DE LOG"_s);
    EXPECT_EQ(t.LBLPSE, "2023");
    EXPECT_EQ(a.LBLPSE->text(), "2023");
    EXPECT_FALSE(a.LBLPSE->isHidden());
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    // A new subject hides the levels below it and the diagnosis page.
    escolher(t.CMBDOC_AST, u"LOGIN, USUARIOS E SENHAS"_s);
    EXPECT_EQ(visiveis(), "1100");
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    escolher(t.CMBDOC_TOPICO, u"ACESSO AO SISTEMA"_s);
    escolher(t.CMBDOC_PROCEDIMENTO, u"LIBERAÇÃO DE LOG DO SISTEMA"_s);
    escolher(t.CMBPROCESSOS, u"LOG ABERTO - LIBERAÇÃO DE LOG"_s);
    // A detail typed and erased again still opens the declaration.
    t.TXTDETALHE_ASSUNTO->setPlainText("X");
    t.TXTDETALHE_ASSUNTO->clear();
    EXPECT_TRUE(t.TABGERAL->TabVisible(2));
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    // The declaration's page waits behind its tab: it is not drawn over the
    // detail the user is typing, and comes forward when its tab is chosen.
    EXPECT_TRUE(t.FRASOLICITA->isVisible());
    EXPECT_FALSE(t.FRASOLUCAO->isVisible());
    t.TABGERAL->setTab(2);
    EXPECT_TRUE(t.FRASOLUCAO->isVisible());
    EXPECT_FALSE(t.FRASOLICITA->isVisible());
    t.TABGERAL->setTab(1);
    t.OPTPRI_ALTA->setChecked(true);
    t.CHKVER->click();
    EXPECT_THROW(t.BTCONFIRMAR_Click(), ProgramaEncerrado);
    // An erased detail is stored as NULL, not as an empty text, and the priority follows the
    // option chosen above.
    EXPECT_EQ(contar("KORVANDE_RCFI", "CUS = ? AND PRI = 'ALTA' AND DETALHE_ASSUNTO IS NULL", {cus}), 1);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {cus}), 0);
}

// Each level of the picker records its own location code and handler name.
TEST_P(LiberaLog, CadaNivelDaArvoreRegistraSeuCodigo) {
    const struct {
        const char *texto, *local, *rotina;
    } niveis[] = {
        {"LOGIN, USUARIOS E SENHAS", "S-0483-00021", "CMBDOC_AST_Click"},
        {"ACESSO AO SISTEMA", "S-0483-00020", "CMBDOC_TOPICO_Click"},
        {"LIBERAÇÃO DE LOG DO SISTEMA", "S-0483-00019", "CMBDOC_PROCEDIMENTO_Click"},
        {"LOG ABERTO - LIBERAÇÃO DE LOG", "S-0483-00022", "CMBPROCESSOS_Click"},
    };
    SIS_FRMRCFI_LOG &t = tela<SIS_FRMRCFI_LOG>();
    t.show();
    QComboBox *const combos[] = {t.CMBDOC_AST, t.CMBDOC_TOPICO, t.CMBDOC_PROCEDIMENTO, t.CMBPROCESSOS};
    // The levels must run from the top down: each pass ends with a choice that succeeds, and the
    // next pass searches the list below it.
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(niveis[n].rotina);
        QComboBox *cb = combos[n];
        const int i = cb->findText(QString::fromUtf8(niveis[n].texto));
        ASSERT_GE(i, 0);
        cb->setCurrentIndex(i);
        // A process picked from the list keeps its row's key and reads
        // nothing: the process level's one statement is the look-up of a
        // typed text.
        if (cb == t.CMBPROCESSOS) {
            // The index is reset first because doing so also clears the edit text; the other way
            // round the typed text would be lost.
            cb->setCurrentIndex(-1);
            cb->setEditText(QString::fromUtf8(niveis[n].texto));
        }
        // The level's first statement fails; then it runs as usual.
        definirGanchoComando([](Conexao &, const QString &) { throw ErroBanco(QStringLiteral("recusado no teste")); });
        // Emptied on each pass so that values left by the level before cannot satisfy the checks.
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        // The database error does not reach the caller as such: the handler records where it
        // happened and ends the program.
        EXPECT_THROW(emit cb->activated(i), ProgramaEncerrado);
        definirGanchoComando({});
        EXPECT_EQ(LOCAL_ERRO, QLatin1String(niveis[n].local));
        EXPECT_EQ(ROTINA_ERRO, QLatin1String(niveis[n].rotina));
        // With the hook removed, the same choice now goes through, so the failure before it has
        // not left the level unusable.
        emit cb->activated(i);
    }
}

}  // namespace

// TEST_P bodies run only for suites that are instantiated, so a new fixture class in this file
// needs a line of its own here.
KORV_NOS_DOIS_MOTORES(AtualizaSenha);
KORV_NOS_DOIS_MOTORES(LiberaLog);
