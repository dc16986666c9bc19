// Support requests, service messages with their print buffer, and the
// manager's workflow grid.
#include "fixture.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/arvore_processos.h"
#include "servicedesk/dsic.h"
#include "servicedesk/gerserv.h"
#include "servicedesk/gestor.h"
#include "servicedesk/rcfi.h"
#include "session/rcfi_log.h"
#include "support/escolha_lista.h"
#include "support/ordem_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace korv;

namespace {

class Mensagens : public teste::DeskTeste {
protected:
    template <class T>
    void operacao(T &t, int pse) {
        const int i = t.CMBSEL->findText(valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {pse}).toString());
        ASSERT_GE(i, 0);
        t.CMBSEL->setCurrentIndex(i);
        t.CMBSEL_Click();
    }
    // A message from the user in session to another user.
    void escrever(qint32 para, const QString &texto) {
        SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
        g.BTANOTAR_Click();
        ASSERT_EQ(g.LBLPROCESSO, "ANOTAR");
        g.CMBDESTINATARIO->setCurrentText(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {para}).toString());
        g.CMBDESTINATARIO_Click();
        g.CMBTIPOSERVICO->setCurrentIndex(0);
        g.CMBTIPOSERVICO_Click();
        g.CMBACAO->setCurrentIndex(0);
        g.CMBACAO_Click();
        g.CMBTAREFA->setCurrentText(QStringLiteral("LIGAR PARA CLIENTE"));
        g.CMBTAREFA_Click();
        g.OPTSTATUSU->setChecked(true);
        g.TXTASSUNTO->setText(texto);
        g.BTENVIAR_Click();
        EXPECT_EQ(g.LBLPROCESSO, "INICIAR");
    }
    SIS_FRMGERSERV &lista(qint32 quem, const QString &status) {
        entrar(quem);
        SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
        operacao(g, 2220);
        g.CMBOPCAO->setCurrentText(status);
        g.CMBOPCAO_Click();
        return g;
    }
};

TEST_P(Mensagens, SupportRequestIsStoredAndLookedUpWithItsStages) {
    SIS_FRMRCFI &r = tela<SIS_FRMRCFI>();
    operacao(r, 2020);
    EXPECT_EQ(r.LBLPROCESSO, "SOLICITAR");
    r.CMBTIPOSOLICITACAO->setCurrentIndex(0);
    r.CMBTIPOSOLICITACAO_Click();
    r.CMBMODULO->setCurrentText(QStringLiteral("VENDAS"));
    r.CMBMODULO_Click();
    EXPECT_EQ(r.LBLCMS, "3");
    // Without a process the request is refused.
    r.BTCONFIRMAR_Click();
    EXPECT_EQ(dlg->textos().last(), "POR FAVOR INFORME O ASSUNTO DO SISTEMA");
    r.ARVORE->CMBDOC_AST->setCurrentText(QStringLiteral("SUPORTE TECNICO E SERVIÇOS"));
    r.ARVORE->CMBDOC_AST_Click();
    r.ARVORE->CMBDOC_TOPICO->setCurrentText(QStringLiteral("SUPORTE TECNICO"));
    r.ARVORE->CMBDOC_TOPICO_Click();
    r.ARVORE->CMBDOC_PROCEDIMENTO->setCurrentText(QStringLiteral("RELATORIO DE CONTROLE DE FALHAS INTERNA"));
    r.ARVORE->CMBDOC_PROCEDIMENTO_Click();
    r.ARVORE->CMBPROCESSOS->setCurrentText(QStringLiteral("RCFI-SOLICITAR SUPORTE TECNICO"));
    r.ARVORE->CMBPROCESSOS_Click();
    EXPECT_EQ(r.LBLPSE_RCFI->text(), "2020");
    EXPECT_FALSE(r.BTCONFIRMAR->isHidden());
    {
        // With the module and the four frames of the tree open, the window
        // keeps its size and every list its full height (the page scrolls).
        const QSize antes = r.frameGeometry().size();
        r.TABGERAL->setCurrentIndex(0);
        r.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(r.frameGeometry().size(), antes);
        for (QComboBox *c : {r.CMBTIPOSOLICITACAO, r.CMBMODULO, r.ARVORE->CMBDOC_AST, r.ARVORE->CMBDOC_TOPICO,
                             r.ARVORE->CMBDOC_PROCEDIMENTO, r.ARVORE->CMBPROCESSOS})
            EXPECT_GE(c->height(), c->minimumSizeHint().height()) << qPrintable(c->objectName());
        r.hide();
    }
    r.TXTASSUNTO->setText(QStringLiteral("Tela travada"));
    r.TXTDETALHE_ASSUNTO->setPlainText(QStringLiteral("ao salvar o pedido a tela parou"));
    r.OPTPRI_MEDIA->setChecked(true);
    r.BTCONFIRMAR_Click();
    const qint64 nr = valor("SELECT MAX(RCFI) FROM KORVANDE_RCFI").toLongLong();
    EXPECT_TRUE(dlg->textos().last().contains(QStringLiteral(">>> ") + QString::number(nr) + QStringLiteral("- A SUA")));
    EXPECT_EQ(r.LBLPROCESSO, "INICIAR");
    QSqlQuery q = sql("SELECT CMS, CFS, PRI, ASSUNTO, DETALHE_ASSUNTO, CUS, DT_EM, HR_EM, SPS, SIT_REG FROM KORVANDE_RCFI");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toInt(), 224);
    EXPECT_EQ(q.value(2).toString(), "MEDIA");
    EXPECT_EQ(q.value(3).toString(), "Tela travada");
    EXPECT_EQ(q.value(4).toString(), "ao salvar o pedido a tela parou");
    EXPECT_EQ(q.value(5).toInt(), chefe);
    EXPECT_EQ(textoValor(q.value(6)), "2026-03-17");
    EXPECT_FALSE(q.value(7).isNull());
    EXPECT_EQ(q.value(8).toInt(), 970);
    EXPECT_EQ(q.value(9).toString(), "E");

    // The look-up shows subject, detail and the stages of status 970.
    r.CMBSEL->setFocus();
    operacao(r, 2021);
    EXPECT_EQ(r.LBLPROCESSO, "INFORMAR");
    // The look-up places the workflow grid at its own top and height.
    QCoreApplication::processEvents();
    EXPECT_FALSE(r.GRIDDADOS->isHidden());
    EXPECT_EQ(r.GRIDDADOS->mapTo(&r, QPoint()).y(), 2640 / 15);
    EXPECT_EQ(r.GRIDDADOS->height(), 5665 / 15);
    // The number box comes first in the tab order; the focus stays on the
    // operation chosen.
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(r.TXTNUMERO));
    EXPECT_EQ(r.focusWidget(), r.CMBSEL);
    r.TXTASSUNTO->clear();
    r.TXTNUMERO->setText(QString::number(nr));
    r.TXTNUMERO_Enter();
    EXPECT_EQ(r.LBLPROCESSO, "SEL");
    EXPECT_EQ(r.TXTASSUNTO->text(), "Tela travada");
    EXPECT_EQ(r.LBLSPS, "970");
    EXPECT_FALSE(r.FRAMOSTRA->isHidden());
    EXPECT_EQ(r.LBLSTATUSKORVANDE->text(), "RCFI-AGUARDANDO ATENDIMENTO DO SUPORTE TECNICO");
    for (QLabel *b : r.LBLMS) EXPECT_EQ(b->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(r.LBLSTATUSPARADO->text().isEmpty());
    // The pending-action text keeps its own size while it is short, and
    // turns to 8 points, for the rest of the visit, once it is longer than 20.
    EXPECT_DOUBLE_EQ(r.LBLSTATUSKORVANDE->font().pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(r.LBLSTATUSPARADO->font().pointSizeF(), 9.75);
    r.LBLSPS = QStringLiteral("15");
    r.MOSTRAR_STATUS();
    EXPECT_EQ(r.LBLSTATUSPARADO->text(), "AGUARDA LASTRO");
    EXPECT_DOUBLE_EQ(r.LBLSTATUSPARADO->font().pointSizeF(), 9.75);
    // A closed status paints every stage green.
    r.LBLSPS = QStringLiteral("999");
    r.MOSTRAR_STATUS();
    for (QLabel *b : r.LBLMS) EXPECT_EQ(b->palette().color(QPalette::Window), QColor(0, 192, 0));
    EXPECT_EQ(r.LBLSTATUSPARADO->text(), "ENECERRADO");
}

// A request stores the module its list shows, not the module of the
// request filed before it in the same visit; one confirmed from a request
// looked up is a new request with the fields shown, the looked-up request's
// form among them.
TEST_P(Mensagens, SupportRequestStoresTheModuleShownAndTheFormShown) {
    SIS_FRMRCFI &r = tela<SIS_FRMRCFI>();
    auto arvore = [&] {
        r.ARVORE->CMBDOC_AST->setCurrentText(QStringLiteral("SUPORTE TECNICO E SERVIÇOS"));
        r.ARVORE->CMBDOC_AST_Click();
        r.ARVORE->CMBDOC_TOPICO->setCurrentText(QStringLiteral("SUPORTE TECNICO"));
        r.ARVORE->CMBDOC_TOPICO_Click();
        r.ARVORE->CMBDOC_PROCEDIMENTO->setCurrentText(QStringLiteral("RELATORIO DE CONTROLE DE FALHAS INTERNA"));
        r.ARVORE->CMBDOC_PROCEDIMENTO_Click();
        r.ARVORE->CMBPROCESSOS->setCurrentText(QStringLiteral("RCFI-SOLICITAR SUPORTE TECNICO"));
        r.ARVORE->CMBPROCESSOS_Click();
    };
    operacao(r, 2020);
    r.CMBTIPOSOLICITACAO->setCurrentIndex(0);
    r.CMBTIPOSOLICITACAO_Click();
    r.CMBMODULO->setCurrentText(QStringLiteral("VENDAS"));
    r.CMBMODULO_Click();
    arvore();
    r.TXTASSUNTO->setText(QStringLiteral("PRIMEIRO"));
    r.TXTDETALHE_ASSUNTO->setPlainText(QStringLiteral("detalhe"));
    r.BTCONFIRMAR_Click();
    ASSERT_EQ(contar("KORVANDE_RCFI"), 1);

    // The second request of the visit: the kind refills the module list,
    // which shows no module; the request is refused until one is chosen.
    operacao(r, 2020);
    r.CMBTIPOSOLICITACAO->setCurrentIndex(1);
    r.CMBTIPOSOLICITACAO_Click();
    EXPECT_EQ(r.CMBMODULO->currentText(), "");
    arvore();
    r.TXTASSUNTO->setText(QStringLiteral("SEGUNDO"));
    r.BTCONFIRMAR_Click();
    EXPECT_EQ(dlg->textos().last(), "POR FAVOR INFORME O MODULO DO SISTEMA");
    EXPECT_EQ(contar("KORVANDE_RCFI"), 1);
    r.BtCancelar_Click();

    // A request filed from the session-log release screen, looked up; a
    // request confirmed from its display keeps the form it shows.
    sql("INSERT INTO KORVANDE_RCFI (CMS, CFS, ASSUNTO, SPS, SIT_REG) VALUES (3, 483, 'LOG ABERTO', 970, 'E')");
    const qint64 log = valor("SELECT RCFI FROM KORVANDE_RCFI WHERE CFS = 483").toLongLong();
    operacao(r, 2021);
    r.TXTNUMERO->setText(QString::number(log));
    r.TXTNUMERO_Enter();
    ASSERT_EQ(r.LBLPROCESSO, "SEL");
    EXPECT_EQ(r.LBLCFS, "483");
    r.CMBMODULO->setCurrentText(QStringLiteral("VENDAS"));
    r.CMBMODULO_Click();
    arvore();
    r.TXTASSUNTO->setText(QStringLiteral("TERCEIRO"));
    r.BTCONFIRMAR_Click();
    EXPECT_EQ(valor("SELECT CFS FROM KORVANDE_RCFI WHERE ASSUNTO = 'TERCEIRO'").toInt(), 483);
    EXPECT_EQ(valor("SELECT CMS FROM KORVANDE_RCFI WHERE ASSUNTO = 'TERCEIRO'").toInt(), 3);
}

// Long texts were scrambled as they were typed: past 255 characters each key
// went to the front. The boxes keep their first 255 characters in order,
// with the cursor where the typing or the paste left it.
TEST_P(Mensagens, LongTextsKeepTheirOrderAndCursor) {
    SIS_FRMRCFI &r = tela<SIS_FRMRCFI>();
    operacao(r, 2020);
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    QString digitado;
    for (int i = 0; i < 300; ++i) digitado += QChar(u'0' + i % 10);
    for (QPlainTextEdit *b : {r.TXTDETALHE_ASSUNTO, d.TXTDETALHE_DSIC, d.TXTPOSICAO_DSIC}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setEnabled(true);
        b->setReadOnly(false);
        b->clear();
        QTest::keyClicks(b, digitado);
        EXPECT_EQ(b->toPlainText(), digitado.left(255));
        EXPECT_EQ(b->textCursor().position(), 255);
        // A paste into the middle keeps what fits, where it went in.
        b->setPlainText(QString(100, u'A'));
        QTextCursor c = b->textCursor();
        c.setPosition(10);
        b->setTextCursor(c);
        QGuiApplication::clipboard()->setText(QString(300, u'B'));
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b->toPlainText(), QString(10, u'A') + QString(155, u'B') + QString(90, u'A'));
        EXPECT_EQ(b->textCursor().position(), 165);
        // A stored text longer than the box is cut at its end when shown.
        b->setPlainText(digitado);
        EXPECT_EQ(b->toPlainText(), digitado.left(255));
    }
}

// The addressee is a user: the message is stored under his user code, the
// code his list looks for. An employee of the same name keeps another
// numbering (here the number of another user) and takes no part in it.
TEST_P(Mensagens, MessageBelongsToItsAddressee) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    sql("INSERT INTO SIS_RS_FUNCIONARIO (CF, NOME_FUNCIONARIO, RAZAO_SOCIAL, STATUS) VALUES (?, 'BETO', 'BETO', 'A')",
        {chefe});
    entrar(ana);
    escrever(beto, QStringLiteral("LIGAR PARA O CLIENTE X"));
    QSqlQuery q = sql("SELECT NR_GERSERV, CF, CUS, NOME_EMITENTE, NOME_USUARIO, STATUS, TP_SERV, ACAO, TEXTO, SPS, "
                      "CODIGO_TAREFA FROM SIS_GERSERV");
    ASSERT_TRUE(q.next());
    const qint64 nr = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toInt(), beto);
    EXPECT_TRUE(q.value(2).isNull());  // the sender's user code is not kept
    EXPECT_EQ(q.value(3).toString(), "ANA");
    EXPECT_EQ(q.value(4).toString(), "BETO");
    EXPECT_EQ(q.value(5).toString(), "URGENTE");
    EXPECT_EQ(q.value(6).toString(), "INTERNO");
    EXPECT_EQ(q.value(7).toString(), u"SERVIÇO INTERNO"_s);
    EXPECT_EQ(q.value(8).toString(), "LIGAR PARA O CLIENTE X");
    EXPECT_EQ(q.value(9).toInt(), 850);
    EXPECT_EQ(q.value(10).toInt(), valor("SELECT CODIGO_TAREFA FROM SIS_TAREFA").toInt());

    // The sender's own list does not hold it.
    SIS_FRMGERSERV &a = lista(ana, u"SERVIÇO ANDAMENTO"_s);
    EXPECT_EQ(a.GRIDGERSERV->Rows(), 1);

    // Another user cannot read, archive or delete it.
    SIS_FRMGERSERV &c = lista(chefe, u"SERVIÇO NOVO"_s);
    c.NR_GERSERV_ATUAL = nr;
    c.BTLER_Click();
    c.NR_GERSERV_ATUAL = nr;
    c.BTARQUIVAR_Click();
    c.NR_GERSERV_ATUAL = nr;
    dlg->responder(Resposta::Sim);
    c.BTEXCLUIR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = ?", {nr}).toInt(), 850);

    // The addressee lists it, reads it, archives it and deletes it.
    SIS_FRMGERSERV &b = lista(beto, u"SERVIÇO NOVO"_s);
    ASSERT_EQ(b.GRIDGERSERV->Rows(), 2);
    // One fixed row and one fixed column, the status.
    EXPECT_EQ(b.GRIDGERSERV->FixedRows(), 1);
    EXPECT_EQ(b.GRIDGERSERV->FixedCols(), 1);
    EXPECT_EQ(b.GRIDGERSERV->TextMatrix(1, 1), "ANA");
    EXPECT_EQ(b.GRIDGERSERV->TextMatrix(1, 5), "NOVA MENSAGEM");
    EXPECT_EQ(b.GRIDGERSERV->TextMatrix(1, 7), QString::number(nr));
    EXPECT_EQ(b.LBLTELA->text(),
              "TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER");
    b.GRIDGERSERV->setRow(1);
    b.GRIDGERSERV_DblClick();
    EXPECT_EQ(b.NR_GERSERV_ATUAL, nr);
    EXPECT_FALSE(b.BTLER->isHidden());
    EXPECT_FALSE(b.FRAMSG->isHidden());
    b.BTLER_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = ?", {nr}).toInt(), 851);
    EXPECT_EQ(b.TXTASSUNTO->text(), "LIGAR PARA O CLIENTE X");
    EXPECT_EQ(b.LBLEMITENTE->text(), "ANA");
    // The message is shown read-only in its frames; the list's summary goes.
    EXPECT_TRUE(b.FRAMSG->isHidden());
    for (QGroupBox *w : {b.FRAANOTAR, b.FRAREDACAO, b.FRAASSUNTO})
        EXPECT_TRUE(!w->isHidden() && !w->isEnabled()) << w->title().toStdString();
    EXPECT_FALSE(b.FRAHELP->isHidden());
    // A message shown offers no new one: ANOTAR is hidden.
    EXPECT_TRUE(b.BTANOTAR->isHidden());
    EXPECT_TRUE(b.BTALTERAR->isHidden());
    // A stored sender's code is neither read nor offered as an addressee.
    sql("UPDATE SIS_GERSERV SET CUS = ? WHERE NR_GERSERV = ?", {chefe, nr});
    b.BTCANCELAR_Click();
    SIS_FRMGERSERV &r = lista(beto, u"SERVIÇO LIDOS"_s);
    r.GRIDGERSERV->setRow(1);
    r.GRIDGERSERV_DblClick();
    r.BTLER_Click();
    EXPECT_TRUE(r.BTANOTAR->isHidden());
    r.BTANOTAR_Click();
    EXPECT_EQ(r.LBLPROCESSO, "ANOTAR");
    EXPECT_NE(r.LBLCODUSER->text(), QString::number(chefe));
    // The service type and the action, shown as stored, are lists again for
    // the new message: nothing typed there goes out.
    EXPECT_FALSE(r.CMBTIPOSERVICO->isEditable());
    EXPECT_FALSE(r.CMBACAO->isEditable());
    r.BTCANCELAR_Click();

    SIS_FRMGERSERV &b2 = lista(beto, u"SERVIÇO LIDOS"_s);
    b2.GRIDGERSERV->setRow(1);
    b2.GRIDGERSERV_DblClick();
    b2.BTARQUIVAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = ?", {nr}).toInt(), 852);
    SIS_FRMGERSERV &b3 = lista(beto, u"SERVIÇO ARQUIVADO"_s);
    b3.GRIDGERSERV->setRow(1);
    b3.GRIDGERSERV_DblClick();
    dlg->responder(Resposta::Sim);
    b3.BTEXCLUIR_Click();
    EXPECT_EQ(contar("SIS_GERSERV"), 0);
}

// A message that another program of the suite wrote with its party or its
// new contact shows them: the party's address from the older client,
// supplier and manufacturer tables (which other programs of the suite fill),
// the contact in the new-contact boxes.
TEST_P(Mensagens, MessageShowsItsPartyOrItsNewContact) {
    // A client of the register with the same key shows nothing of its own.
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NUMERO, TELEFONE, SIT_REG) "
        "VALUES (4711, 'CLIENTE UM', '99', '00000000', 'E')");
    sql("INSERT INTO CLIENTE (CRS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, FAX, CIDADE, FONE, CELULAR, UF, EMAIL, DDD, "
        "CEP, SIT_REG) VALUES (4711, 'DAS FLORES', '12', NULL, 'BAIRRO TESTE', '55556666', 'CIDADE TESTE', '33334444', "
        "NULL, 'ZZ', 'UM@EX.COM', '11', '98765-432', 'E')");
    const qint64 cliente = 4711;
    sql("INSERT INTO FORNECEDOR (CRS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, FAX, CIDADE, FONE, CELULAR, UF, EMAIL, "
        "DDD, CEP, SIT_REG) VALUES (815, 'RUA DO FORNECEDOR', '3', 'SALA 2', 'CENTRO', NULL, 'OUTRA', '44445555', "
        "'988887777', 'XX', 'FOR@EX.COM', '21', '12345-678', 'E')");
    sql("INSERT INTO SIS_PRODUTO_FABR (FABRICANTE, RAZAO_SOCIAL, ENDERECO, NUMERO, CIDADE, UF, SIT_REG) "
        "VALUES ('FABRICA X', 'FABRICA X LTDA', 'AV DA FABRICA', '1000', 'FABRICOPOLIS', 'WW', 'E')");
    auto mensagem = [&](const QVariant &tipo, const QVariant &razao, const QVariant &crs, const QVariant &endereco) {
        sql("INSERT INTO SIS_GERSERV (CF, SPS, TEXTO, TIPO_RS, ESPECIE_RS, RAZAO_SOCIAL, CRS, ENDERECO, NUMERO, BAIRRO, "
            "CIDADE, UF, CEP, DDD, FONE, EMAIL) VALUES (?, 850, 'VER', ?, 'MATRIZ', ?, ?, ?, '7', 'CENTRO', "
            "'OUTRA CIDADE', 'YY', '11111-222', '21', '22223333', 'NOVO@EX.COM')",
            {beto, tipo, razao, crs, endereco});
        return db().ultimoId();
    };
    const qint64 doCliente = mensagem(QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE UM"), cliente, QVariant());
    const qint64 doFabricante =
        mensagem(QStringLiteral("FABRICANTE"), QStringLiteral("FABRICA X LTDA"), QVariant(), QVariant());
    const qint64 doFornecedor = mensagem(QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR UM"), 815, QVariant());
    const qint64 semParte = mensagem(QVariant(), QStringLiteral("JOAO CONTATO"), QVariant(), QStringLiteral("RUA NOVA"));
    const qint64 semRegistro = mensagem(QStringLiteral("CLIENTE"), QStringLiteral("SEM CADASTRO"), 99999, QVariant());
    auto ler = [&](qint64 nr) -> SIS_FRMGERSERV & {
        SIS_FRMGERSERV &g = lista(beto, u"SERVIÇO ANDAMENTO"_s);
        for (int r = 1; r < g.GRIDGERSERV->Rows(); ++r)
            if (g.GRIDGERSERV->TextMatrix(r, 7) == QString::number(nr)) g.GRIDGERSERV->setRow(r);
        g.GRIDGERSERV_DblClick();
        EXPECT_EQ(g.NR_GERSERV_ATUAL, nr);
        g.BTLER_Click();
        return g;
    };

    SIS_FRMGERSERV &c = ler(doCliente);
    EXPECT_EQ(c.CMBTIPO->currentText(), "CLIENTE");
    EXPECT_EQ(c.LBLESPECIE->text(), "MATRIZ");
    EXPECT_EQ(c.CMBRAZAOSOCIAL->currentText(), "CLIENTE UM");
    EXPECT_EQ(c.LblCodCLIFOR->text(), QString::number(cliente));
    const std::pair<QLabel *, const char *> endereco[] = {
        {c.LBLENDERECO, "DAS FLORES"}, {c.LBLNR, "12"},       {c.LBLBAIRRO, "BAIRRO TESTE"},
        {c.LBLCIDADE, "CIDADE TESTE"}, {c.LBLUF1, "ZZ"},      {c.LBLCEP, "98765-432"},
        {c.LBLFONE, "33334444"},       {c.LBLFAX, "55556666"}, {c.LBLEMAIL, "UM@EX.COM"},
        {c.LBLCOMPL, ""},              {c.LBLCELULAR, ""},     {c.LBLDDD, "11"}};
    for (const auto &[rotulo, texto] : endereco) EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto));
    // The party is shown in its frame, not in the new-contact boxes.
    EXPECT_NE(c.TXTENDERECO->text(), "RUA NOVA");

    // A supplier by its key.
    c.BTCANCELAR_Click();
    SIS_FRMGERSERV &o = ler(doFornecedor);
    EXPECT_EQ(o.LBLENDERECO->text(), "RUA DO FORNECEDOR");
    EXPECT_EQ(o.LBLCOMPL->text(), "SALA 2");
    EXPECT_EQ(o.LBLCELULAR->text(), "988887777");
    EXPECT_EQ(o.LBLFAX->text(), "");
    EXPECT_EQ(o.LBLCEP->text(), "12345-678");

    // A manufacturer by its legal name keeps the mobile shown before.
    o.BTCANCELAR_Click();
    o.LBLCELULAR->setText(QStringLiteral("9999"));
    SIS_FRMGERSERV &f = ler(doFabricante);
    EXPECT_EQ(f.CMBTIPO->currentText(), "FABRICANTE");
    EXPECT_EQ(f.LBLCELULAR->text(), "9999");
    EXPECT_EQ(f.LBLENDERECO->text(), "AV DA FABRICA");
    EXPECT_EQ(f.LBLNR->text(), "1000");
    EXPECT_EQ(f.LBLUF1->text(), "WW");

    // An employee by NOME_FUNCIONARIO only: one the employee register made,
    // which writes no such name, is not found and leaves the labels.
    sql("INSERT INTO SIS_RS_FUNCIONARIO (CF, NOME_FUNCIONARIO, RAZAO_SOCIAL, NUMERO, STATUS) "
        "VALUES (31, 'CARLA', 'CARLA', '31', 'A')");
    sql("INSERT INTO SIS_RS_FUNCIONARIO (RAZAO_SOCIAL, NUMERO, SIT_REG) VALUES ('DORA', '41', 'E')");
    const qint64 daCarla = mensagem(QStringLiteral("FUNCIONARIO"), QStringLiteral("CARLA"), QVariant(), QVariant());
    const qint64 daDora = mensagem(QStringLiteral("FUNCIONARIO"), QStringLiteral("DORA"), QVariant(), QVariant());
    f.BTCANCELAR_Click();
    SIS_FRMGERSERV &e = ler(daCarla);
    EXPECT_EQ(e.LBLNR->text(), "31");
    e.BTCANCELAR_Click();
    e.LBLNR->setText(QStringLiteral("ANTERIOR"));
    EXPECT_EQ(ler(daDora).LBLNR->text(), "ANTERIOR");

    // A party without a register row leaves the labels as they were.
    f.BTCANCELAR_Click();
    f.LBLENDERECO->setText(QStringLiteral("ANTERIOR"));
    SIS_FRMGERSERV &x = ler(semRegistro);
    EXPECT_EQ(x.CMBRAZAOSOCIAL->currentText(), "SEM CADASTRO");
    EXPECT_EQ(x.LBLENDERECO->text(), "ANTERIOR");

    // No kind: the new contact, typed by hand in another program.
    x.BTCANCELAR_Click();
    SIS_FRMGERSERV &n = ler(semParte);
    EXPECT_EQ(n.TXTCONTATO->text(), "JOAO CONTATO");
    EXPECT_EQ(n.TXTENDERECO->text(), "RUA NOVA");
    EXPECT_EQ(n.TXTNUMERO->text(), "7");
    EXPECT_EQ(n.TXTBAIRRO->text(), "CENTRO");
    EXPECT_EQ(n.CMBCIDADE->currentText(), "OUTRA CIDADE");
    EXPECT_EQ(n.LBLUF->text(), "YY");
    EXPECT_EQ(n.TXTDDD->text(), "21");
    EXPECT_EQ(n.TXTEMAIL->text(), "NOVO@EX.COM");
    EXPECT_EQ(n.MSKCEP->Text(), "11111-222");
}

// The new contact's phone, fax and mobile take a mobile's ninth digit in the
// nine-digit form, and show a stored nine-digit number whole; eight digits
// keep the eight-digit form.
TEST_P(Mensagens, NewContactPhonesTakeTheNinthDigit) {
    sql("INSERT INTO SIS_GERSERV (CF, SPS, TEXTO, RAZAO_SOCIAL, FONE, FAX) "
        "VALUES (?, 850, 'VER', 'JOAO CONTATO', '987654321', '9.1234.5678')",
        {beto});
    const qint64 nr = db().ultimoId();
    SIS_FRMGERSERV &g = lista(beto, u"SERVIÇO ANDAMENTO"_s);
    for (int r = 1; r < g.GRIDGERSERV->Rows(); ++r)
        if (g.GRIDGERSERV->TextMatrix(r, 7) == QString::number(nr)) g.GRIDGERSERV->setRow(r);
    g.GRIDGERSERV_DblClick();
    g.BTLER_Click();
    EXPECT_EQ(g.MSKTEL->Text(), "9.8765.4321");
    EXPECT_EQ(g.MSKFAX->Text(), "9.1234.5678");
    g.BTCANCELAR_Click();
    g.show();
    QApplication::setActiveWindow(&g);
    g.BTANOTAR_Click();
    ASSERT_EQ(g.LBLPROCESSO, "ANOTAR");
    for (MaskEdBox *b : {g.MSKTEL, g.MSKFAX, g.MSKCEL}) {
        SCOPED_TRACE(b->objectName().toStdString());
        for (auto [digitos, texto] : {std::pair{"987654321", "9.8765.4321"}, {"33334444", "3333.4444"}}) {
            b->setMaskText(b->textoVazio());
            b->setFocus();
            b->setCursorPosition(0);
            QTest::keyClicks(b, QString::fromLatin1(digitos));
            EXPECT_EQ(b->Text(), texto);
        }
    }
}

// An open message is printed into the buffer with its own urgency: none when
// it has none, also when the message read before it had one.
TEST_P(Mensagens, OpenMessagePrintsWithItsOwnUrgency) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    entrar(ana);
    escrever(beto, QStringLiteral("COM URGENCIA"));
    const qint64 urgente = valor("SELECT NR_GERSERV FROM SIS_GERSERV").toLongLong();
    sql("INSERT INTO SIS_GERSERV (CF, SPS, TEXTO) VALUES (?, 850, 'SEM URGENCIA')", {beto});
    const qint64 semUrgencia = db().ultimoId();
    auto ler = [&](qint64 nr) -> SIS_FRMGERSERV & {
        SIS_FRMGERSERV &g = lista(beto, u"SERVIÇO ANDAMENTO"_s);
        for (int r = 1; r < g.GRIDGERSERV->Rows(); ++r)
            if (g.GRIDGERSERV->TextMatrix(r, 7) == QString::number(nr)) g.GRIDGERSERV->setRow(r);
        g.GRIDGERSERV_DblClick();
        g.BTLER_Click();
        return g;
    };
    SIS_FRMGERSERV &u = ler(urgente);
    EXPECT_TRUE(u.OPTSTATUSU->isChecked());
    dlg->responder(Resposta::Sim);
    u.IMPRESSAO();
    QSqlQuery q = sql("SELECT NR_MSG, STATUS, TEXTO, CF, NOME_USUARIO, DT_EM FROM IMPRCORREIO WHERE CUS = ?", {beto});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), urgente);
    EXPECT_EQ(q.value(1).toString(), "URGENTE");
    EXPECT_EQ(q.value(2).toString(), "COM URGENCIA");
    EXPECT_EQ(q.value(3).toInt(), beto);
    EXPECT_EQ(q.value(4).toString(), "BETO");
    EXPECT_EQ(q.value(5).toString(), "17/03/2026");
    EXPECT_FALSE(q.next());
    u.BTCANCELAR_Click();

    SIS_FRMGERSERV &g = ler(semUrgencia);
    EXPECT_EQ(g.TXTASSUNTO->text(), "SEM URGENCIA");
    for (QRadioButton *o : {g.OPTSTATUSN, g.OPTSTATUSI, g.OPTSTATUSU})
        EXPECT_FALSE(o->isChecked()) << o->text().toStdString();
    dlg->responder(Resposta::Sim);
    g.IMPRESSAO();
    ASSERT_EQ(contar("IMPRCORREIO", "CUS = ? AND NR_MSG = ?", {beto, semUrgencia}), 1);
    EXPECT_TRUE(valor("SELECT STATUS FROM IMPRCORREIO WHERE NR_MSG = ?", {semUrgencia}).isNull());
    // The addressee's name goes in as the list shows it, an empty one too;
    // the action and the text only when given.
    q = sql("SELECT NOME_USUARIO, ASSUNTO FROM IMPRCORREIO WHERE NR_MSG = ?", {semUrgencia});
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).isNull());
    EXPECT_EQ(q.value(0).toString(), "");
    EXPECT_TRUE(q.value(1).isNull());
}

// VER shows the message it marks read: the one chosen by the double click,
// also when the list was reloaded under another status since.
TEST_P(Mensagens, ReadingShowsTheMessageItMarksRead) {
    sql("INSERT INTO SIS_GERSERV (CF, SPS, TEXTO) VALUES (?, 850, 'NOVA')", {beto});
    const qint64 nova = db().ultimoId();
    sql("INSERT INTO SIS_GERSERV (CF, SPS, TEXTO) VALUES (?, 851, 'JA LIDA')", {beto});
    const qint64 lida = db().ultimoId();
    SIS_FRMGERSERV &g = lista(beto, u"SERVIÇO NOVO"_s);
    ASSERT_EQ(g.GRIDGERSERV->Rows(), 2);
    g.GRIDGERSERV->setRow(1);
    g.GRIDGERSERV_DblClick();
    ASSERT_EQ(g.NR_GERSERV_ATUAL, nova);
    g.CMBOPCAO->setCurrentText(u"SERVIÇO LIDOS"_s);
    g.CMBOPCAO_Click();
    ASSERT_EQ(g.GRIDGERSERV->Rows(), 2);
    g.GRIDGERSERV->setRow(1);
    ASSERT_FALSE(g.BTLER->isHidden());
    g.BTLER_Click();
    EXPECT_EQ(valor("SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = ?", {nova}).toInt(), 851);
    EXPECT_EQ(g.NR_GERSERV_ATUAL, nova);
    EXPECT_EQ(g.TXTASSUNTO->text(), "NOVA");
    EXPECT_NE(g.NR_GERSERV_ATUAL, lida);
}

// The service type is stored as its list shows it, empty text included; the
// action and the text only when they hold one.
// Enter on a typed name and the wheel over a closed list run no routine, in
// the list of messages and in a new message; a pick from the list still does.
TEST_P(Mensagens, OnlyAPickFromTheListRunsItsRoutine) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (98, 'ZZ', 'ESTADO TESTE', 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9800001, 'CIDADE TESTE', 98, 'E')");
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.show();
    operacao(g, 2220);
    ASSERT_EQ(g.LBLPROCESSO, "INFORMAR");
    g.CMBOPCAO->setCurrentIndex(0);
    teste::nadaForaDaLista(g, g.CMBOPCAO, u"SERVIÇO LIDOS"_s);
    teste::nadaForaDaLista(g, g.CMBORDENAR, u"EMITENTE"_s);
    g.BTANOTAR_Click();
    ASSERT_EQ(g.LBLPROCESSO, "ANOTAR");
    teste::nadaForaDaLista(g, g.CMBDESTINATARIO, u"BETO"_s);
    EXPECT_TRUE(g.LBLCODUSER->text().isEmpty());
    teste::nadaForaDaLista(g, g.CMBCIDADE, u"CIDADE TESTE"_s);
    teste::nadaForaDaLista(g, g.CMBTIPOSERVICO, u"INTERNO"_s);
    EXPECT_EQ(g.CMBACAO->count(), 0);
    g.CMBTIPOSERVICO->setCurrentIndex(1);
    g.CMBTIPOSERVICO_Click();
    teste::nadaForaDaLista(g, g.CMBACAO, u"RETIRAR PEDIDO DE COMPRA"_s);
    g.CMBACAO->setCurrentIndex(0);
    g.CMBACAO_Click();
    ASSERT_TRUE(g.CMBSERVSEL->isVisible());
    teste::nadaForaDaLista(g, g.CMBSERVSEL, u"FORNECEDOR"_s);
    teste::nadaForaDaLista(g, g.CMBTAREFA, u"LIGAR PARA CLIENTE"_s);
    EXPECT_TRUE(g.LBLCODTAREFA->text().isEmpty());
    const int tarefa = g.CMBTAREFA->findText(u"LIGAR PARA CLIENTE"_s);
    g.CMBTAREFA->setCurrentIndex(tarefa);
    emit g.CMBTAREFA->activated(tarefa);
    EXPECT_EQ(g.LBLCODTAREFA->text(), valor("SELECT CODIGO_TAREFA FROM SIS_TAREFA").toString());
}

// The task a service item set stays fixed through a new action, a new
// message (also after a cancel or a message saved) and the manager's mode:
// only the check before a save frees it, when it finds the task empty.
TEST_P(Mensagens, TaskFixedByAServiceItemStaysFixedUntilTheCheckFreesIt) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('RETIRAR PEDIDO DE COMPRA')");
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    const QString paraBeto = valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString();
    auto fixarPeloItem = [&] {
        g.CMBTIPOSERVICO->setCurrentText(QStringLiteral("EXTERNO"));
        g.CMBTIPOSERVICO_Click();
        g.CMBACAO->setCurrentText(QStringLiteral("RETIRAR PEDIDO DE COMPRA"));
        g.CMBACAO_Click();
        g.CMBSERVSEL->setCurrentText(QStringLiteral("FORNECEDOR"));
        g.CMBSERVSEL_Click();
    };
    g.BTANOTAR_Click();
    fixarPeloItem();
    ASSERT_FALSE(g.CMBTAREFA->isEnabled());
    EXPECT_EQ(g.CMBTAREFA->currentText(), "RETIRAR PEDIDO DE COMPRA");
    const struct {
        const char *passo;
        std::function<void()> fazer;
    } passos[] = {
        {"OUTROS",
         [&] {
             g.CMBACAO->setCurrentText(QStringLiteral("OUTROS"));
             g.CMBACAO_Click();
         }},
        {"RETIRAR PEDIDO DE COMPRA",
         [&] {
             g.CMBACAO->setCurrentText(QStringLiteral("RETIRAR PEDIDO DE COMPRA"));
             g.CMBACAO_Click();
         }},
        {"ANOTAR", [&] { g.BTANOTAR_Click(); }},
        {"CANCELAR, ANOTAR",
         [&] {
             g.BTCANCELAR_Click();
             g.BTANOTAR_Click();
         }},
        {"GERENTE", [&] { g.BTGERENTE_Click(); }},
        {"SALVAR, ANOTAR",
         [&] {
             g.BTANOTAR_Click();
             fixarPeloItem();
             g.CMBDESTINATARIO->setCurrentText(paraBeto);
             g.CMBDESTINATARIO_Click();
             g.TXTASSUNTO->setText(QStringLiteral("BUSCAR O PEDIDO"));
             g.BTENVIAR_Click();
             ASSERT_EQ(g.LBLPROCESSO, "INICIAR");
             g.BTANOTAR_Click();
         }},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        EXPECT_FALSE(g.CMBTAREFA->isEnabled());
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_GERSERV").toInt(), 1);
    g.CMBDESTINATARIO->setCurrentText(paraBeto);
    g.CMBDESTINATARIO_Click();
    g.CMBTAREFA->setEditText(QString());
    g.BTENVIAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR A TAREFA  !");
    EXPECT_TRUE(g.CMBTAREFA->isEnabled());
}

// The sort list is read by the next load of the list; a pick in it loads nothing.
TEST_P(Mensagens, SortListIsReadByTheNextLoadOnly) {
    SIS_FRMGERSERV &b = lista(beto, u"SERVIÇO NOVO"_s);
    ASSERT_EQ(b.GRIDGERSERV->Rows(), 1);
    sql("INSERT INTO SIS_GERSERV (CF, NOME_EMITENTE, NOME_REDATOR, DT_EM, HORA, SPS) "
        "VALUES (?, 'ANA', 'ANA', '2026-03-05', '08:00:00', 850)",
        {beto});
    const int i = b.CMBORDENAR->findText(u"EMITENTE"_s);
    ASSERT_GE(i, 0);
    b.CMBORDENAR->setCurrentIndex(i);
    emit b.CMBORDENAR->activated(i);
    EXPECT_EQ(b.GRIDGERSERV->Rows(), 1);
    b.CMBOPCAO_Click();
    EXPECT_EQ(b.GRIDGERSERV->Rows(), 2);
}

TEST_P(Mensagens, MessageWithoutServiceTypeStoresItsEmptyText) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    g.CMBDESTINATARIO->setCurrentText(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString());
    g.CMBDESTINATARIO_Click();
    g.CMBTAREFA->setCurrentText(QStringLiteral("LIGAR PARA CLIENTE"));
    g.CMBTAREFA_Click();
    g.TXTASSUNTO->setText(QStringLiteral("SEM TIPO"));
    ASSERT_EQ(g.CMBTIPOSERVICO->currentText(), "");
    g.BTENVIAR_Click();
    EXPECT_EQ(g.LBLPROCESSO, "INICIAR");
    QSqlQuery q = sql("SELECT TP_SERV, ACAO, TEXTO, NOME_USUARIO FROM SIS_GERSERV");
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).isNull());
    EXPECT_EQ(q.value(0).toString(), "");
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toString(), "SEM TIPO");
    EXPECT_EQ(q.value(3).toString(), "BETO");
}

// A message stores the code of the task its list shows, also when the name
// was typed rather than picked after an earlier message of the same visit.
TEST_P(Mensagens, MessageStoresTheCodeOfTheTaskItShows) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    const int ligar = int(db().ultimoId());
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('VISITA TECNICA')");
    const int visita = int(db().ultimoId());
    entrar(ana);
    escrever(beto, QStringLiteral("PRIMEIRA"));
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    g.CMBDESTINATARIO->setCurrentText(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString());
    g.CMBDESTINATARIO_Click();
    g.CMBTAREFA->setEditText(QStringLiteral("VISITA TECNICA"));
    g.TXTASSUNTO->setText(QStringLiteral("SEGUNDA"));
    g.BTENVIAR_Click();
    ASSERT_EQ(g.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor("SELECT CODIGO_TAREFA FROM SIS_GERSERV WHERE TEXTO = 'PRIMEIRA'").toInt(), ligar);
    EXPECT_EQ(valor("SELECT CODIGO_TAREFA FROM SIS_GERSERV WHERE TEXTO = 'SEGUNDA'").toInt(), visita);
}

// Two tasks of one name: each entry of the list keeps its own task, from the
// screen's own fill and from the register's refill; a name typed with no
// pick goes through the name lookup.
TEST_P(Mensagens, TaskPickedKeepsItsOwnCodeWhenTwoShareAName) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    const int primeira = int(db().ultimoId());
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    const int segunda = int(db().ultimoId());
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    ASSERT_EQ(g.CMBTAREFA->count(), 2);
    g.CMBDESTINATARIO->setCurrentText(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString());
    g.CMBDESTINATARIO_Click();
    const auto escolher = [&](int i) {
        g.CMBTAREFA->setCurrentIndex(i);
        emit g.CMBTAREFA->activated(i);
    };
    escolher(1);
    EXPECT_EQ(g.LBLCODTAREFA->text().toInt(), segunda);
    g.TXTASSUNTO->setText(QStringLiteral("SEGUNDA"));
    g.BTENVIAR_Click();
    ASSERT_EQ(g.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor("SELECT CODIGO_TAREFA FROM SIS_GERSERV WHERE TEXTO = 'SEGUNDA'").toInt(), segunda);

    g.BTANOTAR_Click();
    g.recarregarTarefas({QStringLiteral("LIGAR PARA CLIENTE"), QStringLiteral("LIGAR PARA CLIENTE")});
    g.CMBDESTINATARIO->setCurrentText(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString());
    g.CMBDESTINATARIO_Click();
    escolher(1);
    EXPECT_EQ(g.LBLCODTAREFA->text().toInt(), segunda);
    escolher(0);
    EXPECT_EQ(g.LBLCODTAREFA->text().toInt(), primeira);
    g.TXTASSUNTO->setText(QStringLiteral("PRIMEIRA"));
    g.BTENVIAR_Click();
    ASSERT_EQ(g.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor("SELECT CODIGO_TAREFA FROM SIS_GERSERV WHERE TEXTO = 'PRIMEIRA'").toInt(), primeira);
}

// Two users of one name: the addressee picked is the one whose entry was
// chosen, and the message goes to that user.
TEST_P(Mensagens, AddresseePickedKeepsItsOwnCodeWhenTwoShareAName) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    const QString nome = valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString();
    const qint32 outroBeto = usuario(nome, 1);
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    const int i = g.CMBDESTINATARIO->findData(outroBeto);
    ASSERT_GE(i, 0);
    g.CMBDESTINATARIO->setCurrentIndex(i);
    emit g.CMBDESTINATARIO->activated(i);
    EXPECT_EQ(g.LBLCODUSER->text().toInt(), outroBeto);
    g.CMBTAREFA->setCurrentText(QStringLiteral("LIGAR PARA CLIENTE"));
    g.CMBTAREFA_Click();
    g.TXTASSUNTO->setText(QStringLiteral("PARA O OUTRO"));
    g.BTENVIAR_Click();
    ASSERT_EQ(g.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor("SELECT CF FROM SIS_GERSERV WHERE TEXTO = 'PARA O OUTRO'").toInt(), outroBeto);
}

// Two cities of one name in two states: the new contact takes the state of
// the entry picked; a name typed with no pick takes the first city of it.
TEST_P(Mensagens, CityPickedShowsItsOwnState) {
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (97, 'YY', 'ESTADO UM', 'E'), (98, 'ZZ', 'ESTADO DOIS', 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9700001, 'SANTA TESTE', 97, 'E'), "
        "(9800001, 'SANTA TESTE', 98, 'E')");
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    const int i = g.CMBCIDADE->findData(9800001);
    ASSERT_GE(i, 0);
    g.CMBCIDADE->setCurrentIndex(i);
    emit g.CMBCIDADE->activated(i);
    EXPECT_EQ(g.LBLUF->text(), "ZZ");
    g.CMBCIDADE->setCurrentIndex(-1);
    g.CMBCIDADE->setEditText(QStringLiteral("SANTA TESTE"));
    emit g.CMBCIDADE->activated(-1);
    EXPECT_EQ(g.LBLUF->text(), "YY");
}

// Each mode empties and fills only its own lists: the manager's mode its
// options alone, the list's mode the service types too (with no type shown).
TEST_P(Mensagens, EachModeFillsItsOwnLists) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    g.CMBTIPO->setCurrentText(QStringLiteral("FORNECEDOR"));
    g.CMBTIPOSERVICO->setCurrentText(QStringLiteral("EXTERNO"));
    g.CMBTAREFA->setCurrentText(QStringLiteral("LIGAR PARA CLIENTE"));
    g.CMBCIDADE->setEditText(QStringLiteral("SANTA TESTE"));
    g.BTGERENTE_Click();
    EXPECT_EQ(g.CMBOPGER->count(), 3);
    EXPECT_EQ(g.CMBTIPO->currentText(), "FORNECEDOR");
    EXPECT_EQ(g.CMBTIPOSERVICO->currentText(), "EXTERNO");
    EXPECT_EQ(g.CMBTAREFA->currentText(), "LIGAR PARA CLIENTE");
    EXPECT_EQ(g.CMBCIDADE->currentText(), "SANTA TESTE");
    g.BTCANCELAR_Click();
    EXPECT_EQ(g.CMBTIPOSERVICO->currentText(), "EXTERNO");
    operacao(g, 2220);
    ASSERT_EQ(g.LBLPROCESSO, "INFORMAR");
    // The screen never sets its process label: an error it reports names no process.
    EXPECT_EQ(g.LBLPSE, "");
    ASSERT_EQ(g.CMBTIPOSERVICO->count(), 2);
    EXPECT_EQ(g.CMBTIPOSERVICO->itemText(0), "INTERNO");
    EXPECT_EQ(g.CMBTIPOSERVICO->itemText(1), "EXTERNO");
    EXPECT_EQ(g.CMBTIPOSERVICO->currentText(), "");
    EXPECT_EQ(g.CMBPRESTA->currentText(), "FUNCIONARIO");
}

// The new contact's city button stands beside the city list and does nothing.
TEST_P(Mensagens, CityButtonOfTheNewContactDoesNothing) {
    entrar(ana);
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    QPushButton *b = g.FRACONTATO->findChild<QPushButton *>(QStringLiteral("BTCIDADE"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "CIDADE");
    g.CMBCIDADE->setEditText(QStringLiteral("SANTA TESTE"));
    g.LBLUF->setText(QStringLiteral("ZZ"));
    const int mensagens = int(dlg->textos().size());
    b->click();
    EXPECT_EQ(g.LBLPROCESSO, "ANOTAR");
    EXPECT_EQ(g.CMBCIDADE->currentText(), "SANTA TESTE");
    EXPECT_EQ(g.LBLUF->text(), "ZZ");
    EXPECT_EQ(int(dlg->textos().size()), mensagens);
}

TEST_P(Mensagens, SavingWithoutAddresseeIsRefused) {
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    g.BTANOTAR_Click();
    g.BTENVIAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR O DESTINATARIO");
    EXPECT_EQ(g.LBLPROCESSO, "INCLUIR");
    g.CMBDESTINATARIO->setCurrentText(QStringLiteral("NINGUEM"));
    g.BTENVIAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO");
    // The task register hands its names back on closing: the list shows no
    // task until one is chosen, so no message goes out with a task shown
    // and none stored.
    g.CMBDESTINATARIO->setCurrentText(valor("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {beto}).toString());
    g.CMBDESTINATARIO_Click();
    g.TXTASSUNTO->setText(QStringLiteral("SEM TAREFA"));
    g.recarregarTarefas({QStringLiteral("ENTREGA"), QStringLiteral("VISITA TECNICA")});
    EXPECT_EQ(g.CMBTAREFA->count(), 2);
    EXPECT_EQ(g.CMBTAREFA->currentText(), "");
    g.BTENVIAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR A TAREFA  !");
    EXPECT_EQ(contar("SIS_GERSERV"), 0);
    // Another user's name typed over the pick: the code of the pick does not
    // go out under that name; the name is to be picked from the list.
    g.CMBTAREFA->setCurrentIndex(0);
    g.CMBDESTINATARIO->setEditText(QStringLiteral("ANA"));
    g.BTENVIAR_Click();
    EXPECT_EQ(dlg->textos().last(), "FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO");
    EXPECT_EQ(contar("SIS_GERSERV"), 0);
    g.CMBDESTINATARIO_Click();
    g.BTENVIAR_Click();
    EXPECT_EQ(valor("SELECT CF FROM SIS_GERSERV WHERE NOME_USUARIO = 'ANA'").toInt(), ana);
}

TEST_P(Mensagens, PrintBufferKeepsEachUsersRowsApart) {
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR PARA CLIENTE')");
    entrar(chefe);
    escrever(ana, QStringLiteral("UM"));
    escrever(ana, QStringLiteral("DOIS"));
    escrever(beto, QStringLiteral("TRES"));
    SIS_FRMGERSERV &a = lista(ana, u"SERVIÇO PENDENTE"_s);
    ASSERT_EQ(a.GRIDGERSERV->Rows(), 3);
    EXPECT_FALSE(a.BtImp->isHidden());
    a.IMPRESSAO();
    EXPECT_EQ(dlg->registros.last().mensagem.texto, u"DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"_s);
    EXPECT_TRUE(a.BtImp->isHidden());
    EXPECT_EQ(contar("IMPRCORREIO", "CUS = ?", {ana}), 2);
    EXPECT_EQ(contar("IMPRCORREIO", "CUS = ? AND SIT_SERV = 'E' AND NOME_EMITENTE = 'CHEFE DO SUPORTE'", {ana}), 2);

    SIS_FRMGERSERV &b = lista(beto, u"SERVIÇO PENDENTE"_s);
    b.IMPRESSAO();
    EXPECT_EQ(contar("IMPRCORREIO", "CUS = ?", {beto}), 1);
    EXPECT_EQ(contar("IMPRCORREIO", "CUS = ?", {ana}), 2);  // the other user's rows stay
    // Printing again replaces only the printing user's rows; "no" writes nothing.
    SIS_FRMGERSERV &a2 = lista(ana, u"SERVIÇO PENDENTE"_s);
    dlg->responder(Resposta::Nao);
    a2.IMPRESSAO();
    a2.CMBOPCAO_Click();
    a2.IMPRESSAO();
    EXPECT_EQ(contar("IMPRCORREIO", "CUS = ?", {ana}), 2);
    EXPECT_EQ(contar("IMPRCORREIO"), 3);
}

// Only a null option text leaves the process column empty: an empty text
// still shows the process number and its dash.
TEST_P(Mensagens, ManagerGridShowsTheProcessOfAnEmptyOptionText) {
    sql("DELETE FROM korvande_doc_pse_processo WHERE PSE = 104");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (104, 1, '', 1, 'E')");
    sql("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES ('PED', 56, 'PEDIDO 56', 'ABERTO', 104, NULL, '2026-03-05', '08:07:09', 970, 'E')");
    SIS_FRMGESTOR &g = tela<SIS_FRMGESTOR>();
    ASSERT_EQ(g.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(g.GRIDDADOS->TextMatrix(1, 5), "104-");
    EXPECT_EQ(g.GRIDDADOS->TextMatrix(1, 6), "");
}

// The manager's screen holds its controls at their places, in twips.
TEST_P(Mensagens, ManagerScreenControlsStandAtTheirPlaces) {
    SIS_FRMGESTOR &g = tela<SIS_FRMGESTOR>();
    const struct {
        QWidget *w;
        int l, t, lar, alt;
    } casos[] = {
        {g.BtSalvar, 4320, 0, 1000, 1000},     {g.BTCancel, 5400, 0, 1000, 1000},  {g.BTALTERAR, 6480, 0, 1000, 1000},
        {g.BtExcluir, 7560, 0, 1000, 1000},    {g.BtImp, 8640, 0, 1000, 1000},     {g.BTAJUDA, 9720, 0, 1000, 1000},
        {g.BTSAIR, 10800, 0, 1000, 1000},      {g.FRAOPCAO, 120, 1200, 11895, 1335}, {g.LBLSELECAO_, 120, 240, 5655, 315},
        {g.LBLAJUDA, 5880, 240, 5895, 1005},   {g.GRIDDADOS, 120, 2640, 11655, 5655},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        EXPECT_EQ(c.w->geometry(), QRect(c.l / 15, c.t / 15, c.lar / 15, c.alt / 15));
    }
    const struct {
        QWidget *w;
        int l, t, lar;
    } listas[] = {{g.CMBSEL, 120, 600, 5655}, {g.CMBOPCAO, 120, 960, 2295}};
    for (const auto &c : listas) {
        EXPECT_EQ(c.w->parentWidget(), g.FRAOPCAO);
        EXPECT_EQ(c.w->geometry().topLeft(), QPoint(c.l / 15, c.t / 15));
        EXPECT_EQ(c.w->width(), c.lar / 15);
    }
}

// The service screen's toolbar, operation frame and work area stand at their
// places, in twips: the buttons one every 1080 from the left edge.
TEST_P(Mensagens, ServiceScreenControlsStandAtTheirPlaces) {
    SIS_FRMGERSERV &g = tela<SIS_FRMGERSERV>();
    QPushButton *barra[] = {g.BTGERENTE, g.BTANOTAR, g.BTALTERAR, g.BTENVIAR, g.BTCANCELAR, g.BTARQUIVAR,
                            g.BTEXCLUIR, g.BTLER,    g.BtImp,     g.BTAJUDA,  g.BtSair};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(barra[i]->text().toStdString());
        EXPECT_EQ(barra[i]->parentWidget(), &g);
        EXPECT_EQ(barra[i]->geometry(), QRect(i * 1080 / 15, 0, 1000 / 15, 1000 / 15));
    }
    const struct {
        QWidget *w;
        int l, t, lar, alt;
    } casos[] = {
        {g.FRAOPCAO, 120, 1200, 11655, 1335},
        {g.GRIDDADOS, 120, 2640, 11655, 5895},
        {g.TABGERAL, 120, 2640, 11775, 5895},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.w->metaObject()->className());
        EXPECT_EQ(c.w->parentWidget(), &g);
        EXPECT_EQ(c.w->geometry(), QRect(c.l / 15, c.t / 15, c.lar / 15, c.alt / 15));
    }
    // Each page's contents fit that height whole: none is squeezed.
    g.show();
    g.TABGERAL->show();
    QCoreApplication::processEvents();
    for (int i = 0; i < g.TABGERAL->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(g.TABGERAL->widget(i)->minimumSizeHint().height(), g.TABGERAL->currentWidget()->height());
    }
    g.hide();
}

TEST_P(Mensagens, ManagerGridListsOpenEntriesOfProcesses100To110) {
    // Process 100 is a seeded catalogue row (an operation of the role sub-register); here it is the approval.
    sql("DELETE FROM korvande_doc_pse_processo WHERE PSE = 100");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (100, 1, 'APROVAR PEDIDO', 1, 'E')");
    auto fluxo = [&](int pse, const char *sit, QVariant cus) {
        sql("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES ('PED', 55, 'PEDIDO 55', 'ABERTO', ?, ?, '2026-03-05', '08:07:09', 970, ?)",
            {pse, cus, QString::fromUtf8(sit)});
        return db().ultimoId();
    };
    const qint64 f100 = fluxo(100, "E", ana);
    const qint64 f110 = fluxo(110, "E", QVariant());
    fluxo(99, "E", ana);
    fluxo(111, "E", ana);
    fluxo(105, "X", ana);
    SIS_FRMGESTOR &g = tela<SIS_FRMGESTOR>();
    EXPECT_EQ(g.windowTitle(), "GESTOR DE SITEMA");
    ASSERT_EQ(g.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(g.GRIDDADOS->Cols(), 8);
    EXPECT_EQ(g.GRIDDADOS->TextMatrix(0, 6), u"DADOS DA EMISSÃO "_s);
    for (int r = 1; r < 3; ++r) {
        const qint64 nr = g.GRIDDADOS->TextMatrix(r, 0).toLongLong();
        if (nr == f100) {
            EXPECT_EQ(g.GRIDDADOS->TextMatrix(r, 5), "100-APROVAR PEDIDO");
            EXPECT_EQ(g.GRIDDADOS->TextMatrix(r, 6), "ANA-05/03/2026-08:07");
            EXPECT_EQ(g.GRIDDADOS->TextMatrix(r, 7), "RCFI-AGUARDANDO ATENDIMENTO DO SUPORTE TECNICO");
        } else {
            EXPECT_EQ(nr, f110);
            EXPECT_EQ(g.GRIDDADOS->TextMatrix(r, 5), "");  // no catalogue row
            EXPECT_EQ(g.GRIDDADOS->TextMatrix(r, 6), "");  // no user
        }
    }
    EXPECT_TRUE(g.BtSalvar->isHidden());
    EXPECT_FALSE(g.BTSAIR->isHidden());
}

// The process tree of each of its three screens, as that screen's rules
// give it: the location code of each level's click (its first statement
// refused), and which key labels a choice shows.
TEST_P(Mensagens, ProcessTreeOfEachScreen) {
    struct Caso {
        const char *tela;
        std::function<ArvoreProcessos *()> arvore;
        const char *codigos[4];
        bool chaveAssunto, chaveProcesso;
    };
    const Caso casos[] = {
        {"SIS_FRMDSIC", [] { return tela<SIS_FRMDSIC>().ARVORE; }, {"S145005", "S145004", "S145003", "S145012"}, true, false},
        {"SIS_FRMRCFI", [] { return tela<SIS_FRMRCFI>().ARVORE; },
         {"S-0224-00021", "S-0224-00020", "S-0224-00019", "S-0224-00022"}, true, true},
        {"SIS_FRMRCFI_LOG", [] { return tela<SIS_FRMRCFI_LOG>().ARVORE; },
         {"S-0483-00021", "S-0483-00020", "S-0483-00019", "S-0483-00022"}, false, true},
    };
    const char *const rotinas[4] = {"CMBDOC_AST_Click", "CMBDOC_TOPICO_Click", "CMBDOC_PROCEDIMENTO_Click",
                                    "CMBPROCESSOS_Click"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tela);
        ArvoreProcessos *a = c.arvore();
        QComboBox *const combos[4] = {a->CMBDOC_AST, a->CMBDOC_TOPICO, a->CMBDOC_PROCEDIMENTO, a->CMBPROCESSOS};
        const std::function<void()> cliques[4] = {[a] { a->CMBDOC_AST_Click(); }, [a] { a->CMBDOC_TOPICO_Click(); },
                                                  [a] { a->CMBDOC_PROCEDIMENTO_Click(); },
                                                  [a] { a->CMBPROCESSOS_Click(); }};
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(rotinas[n]);
            // A typed text, looked up by its name.
            combos[n]->setCurrentIndex(-1);
            combos[n]->setEditText(QStringLiteral("NENHUM"));
            definirGanchoComando([](Conexao &, const QString &) { throw ErroBanco(QStringLiteral("recusado no teste")); });
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(cliques[n](), ProgramaEncerrado);
            definirGanchoComando({});
            EXPECT_EQ(LOCAL_ERRO, QLatin1String(c.codigos[n]));
            EXPECT_EQ(ROTINA_ERRO, QLatin1String(rotinas[n]));
        }
        a->LBLAST->hide();
        a->LBLPSE->hide();
        a->CMBDOC_AST->setEditText(QStringLiteral("NENHUM"));
        a->CMBDOC_AST_Click();
        EXPECT_EQ(!a->LBLAST->isHidden(), c.chaveAssunto);
        a->CMBPROCESSOS->setEditText(QStringLiteral("NENHUM"));
        a->CMBPROCESSOS_Click();
        EXPECT_EQ(a->LBLPSE->text(), "0");
        EXPECT_EQ(!a->LBLPSE->isHidden(), c.chaveProcesso);
    }
}

KORV_NOS_DOIS_MOTORES(Mensagens);

// The right button opens the popup menu of the message and manager screens
// on the screen's own surface only, not on a control.
TEST_P(Mensagens, PopupMenuOpensOnTheScreenSurfaceOnly) {
    auto caso = [&](QDialog &tela, QMenu *menu, QWidget *controle) {
        SCOPED_TRACE(tela.objectName().toStdString());
        tela.show();
        QTest::mouseClick(controle, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_FALSE(menu->isVisible());
        QPoint livre(-1, -1);
        // (0, 0) would stand for the centre
        for (int y = 1; y < tela.height() && livre.x() < 0; ++y)
            for (int x = 1; x < tela.width(); ++x)
                if (!tela.childAt(x, y)) {
                    livre = QPoint(x, y);
                    break;
                }
        ASSERT_GE(livre.x(), 0);
        QTest::mouseClick(&tela, Qt::RightButton, {}, livre);
        EXPECT_TRUE(menu->isVisible());
        menu->close();
    };
    SIS_FRMGESTOR &g = tela<SIS_FRMGESTOR>();
    caso(g, g.MNU_GESTOR, g.LBLAJUDA);
    SIS_FRMGERSERV &s = tela<SIS_FRMGERSERV>();
    caso(s, s.MNU_FRMCADTAREFA, s.LBLAJUDA);
}

// The help buttons of the desk's screens, each as its own screen's rules
// give it: the desk's help hub stays behind the desk (nothing is shown
// again), and the service message and manager screens' buttons do nothing.
// No help screen opens and the session's screen context stays as it was.
TEST_P(Mensagens, HelpButtonsOfTheDeskScreens) {
    int ajudas = 0;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { ++ajudas; });
    auto apertar = [&](QDialog &t, QPushButton *b) {
        SCOPED_TRACE(t.objectName().toStdString());
        TELA_ATUAL = QStringLiteral("PAINEL");
        TELA_ORIGEM = QStringLiteral("PAINEL");
        ajudas = 0;
        t.show();
        ASSERT_TRUE(b->isVisible());
        b->click();
        EXPECT_EQ(ajudas, 0);
        EXPECT_EQ(TELA_ATUAL, "PAINEL");
        EXPECT_EQ(TELA_ORIGEM, "PAINEL");
        t.hide();
    };
    SIS_FRMDSIC &d = tela<SIS_FRMDSIC>();
    AJUDA_CADASTRO.clear();
    apertar(d, d.BTAJUDA);
    // The desk names itself as the screen that asked for help.
    EXPECT_EQ(AJUDA_CADASTRO, "SUPERVISOR");
    SIS_FRMGERSERV &s = tela<SIS_FRMGERSERV>();
    apertar(s, s.BTAJUDA);
    SIS_FRMGESTOR &g = tela<SIS_FRMGESTOR>();
    apertar(g, g.BTAJUDA);
}

// The catalogue lookup of an operation choice that fails (the connection
// dropped under the screen) is reported with the screen's own code.
class EscolhaSemCatalogo : public teste::DeskTeste {
protected:
    void derrubar() {
        CONECTAR_BANCO("KORVANDE_DOC");
        ASSERT_TRUE(CONEXAO_ABERTA);
        CONEXAO_BANCO->db().close();
        FECHAR_CONEXAO();
        QFile::remove(pasta.filePath("KORVANDE18_DOC.INI"));
        QFile::remove(pasta.filePath("KORVANDE18.INI"));
    }
    template <class T>
    void escolher(const char *codigo) {
        SCOPED_TRACE(codigo);
        T &t = tela<T>();
        t.CMBSEL->addItem(QStringLiteral("UMA OPCAO"));
        t.CMBSEL->setCurrentIndex(t.CMBSEL->count() - 1);
        derrubar();
        dlg->limpar();
        EXPECT_THROW(emit t.CMBSEL->activated(t.CMBSEL->currentIndex()), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(codigo));
        EXPECT_EQ(ROTINA_ERRO, "CMBSEL_Click");
    }
};

TEST_P(EscolhaSemCatalogo, DeskRecordsItsCode) { escolher<SIS_FRMDSIC>("S-0113-00009"); }
TEST_P(EscolhaSemCatalogo, SupportRequestRecordsItsCode) { escolher<SIS_FRMRCFI>("S-0224-00009"); }
TEST_P(EscolhaSemCatalogo, ManagerRecordsItsCode) { escolher<SIS_FRMGESTOR>("S223009"); }

// A screen opened with the connection dropped fails where it reads its
// identity from the catalogue, reported under that routine's own code.
TEST_P(EscolhaSemCatalogo, EachScreenReportsItsIdentityUnderItsOwnCode) {
    derrubar();
    const auto abrir = [&](auto criar, const char *codigo) {
        SCOPED_TRACE(codigo);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(criar(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(codigo));
        EXPECT_EQ(ROTINA_ERRO, "IDENTIFICAR_FORMULARIO");
    };
    abrir([] { tela<SIS_FRMDSIC>(); }, "S-0113-00001");
    abrir([] { tela<SIS_FRMRCFI>(); }, "S-0224-00001");
    abrir([] { tela<SIS_FRMGESTOR>(); }, "S223001");
    abrir([] { tela<SIS_FRMGERSERV>(); }, "S-0222-00001");
}

// Closing a file database is an SQLite matter.
INSTANTIATE_TEST_SUITE_P(Motores, EscolhaSemCatalogo, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
