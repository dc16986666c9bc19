// The agenda, calendar, calculator and task register driven through their
// widgets.
#include "address/receptor_cep.h"
#include "core/alteracao.h"
#include "core/catalogo.h"
#include "mensagens_fixture.h"
#include "messaging/agenda_dados.h"
#include "messaging/agenda_tela.h"
#include "messaging/correio_tela.h"
#include "messaging/email_tela.h"
#include "messaging/mesa_tela.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "support/ordem_tab.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QCalendarWidget>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace korv;

namespace {

class TelasMesa : public teste::MensagensTeste {
protected:
    template <class T>
    T &abrir(qint32 cus) {
        entrar(cus);
        if (Global<T>::existe()) {
            Global<T>::descarregar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return tela<T>();
    }
    static void operacao(Tela &t, int pse, const char *prefixo) {
        for (int i = 0; i < t.CMBSEL->count(); ++i)
            if (t.CMBSEL->itemText(i).startsWith(QLatin1String(prefixo))) {
                t.CMBSEL->setCurrentIndex(i);
                t.CMBSEL_Click();
                EXPECT_EQ(t.LBLPSE, QString::number(pse));
                return;
            }
        ADD_FAILURE() << prefixo;
    }
    // A contact with every field the check asks for.
    static ContatoAgenda contatoJose() {
        ContatoAgenda k;
        k.razaoSocial = "JOSE";
        k.apelido = "ZE";
        k.tipoContato = "T";
        k.endereco = "RUA A";
        k.bairro = "CENTRO";
        k.cidade = "SANTOS";
        return k;
    }
    // The postal code 98765-432 with its street, district, city and state.
    void semearCep() {
        sql("INSERT INTO ZTR_PAIS (cPAIS, PAIS, SIT_REG) VALUES (9801, 'PAIS TESTE', 'E')");
        sql("INSERT INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9802, 'REGIAO TESTE', 'E')");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (98, 'ZZ', 'ESTADO TESTE', 9801, 'E')");
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9800001, 'CIDADE TESTE', 98, 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) "
            "VALUES (980001, 'BAIRRO TESTE', 9800001, 9802, 'E')");
        sql("INSERT INTO ZTR_LOGRADOURO (CLG, LOGRADOURO, SIT_REG) VALUES (98, 'RUA', 'E')");
        sql("INSERT INTO ZTR_CEP (CEP, ENDERECO, CLG, cBAIRRO, TIPO_CEP, SIT_REG) "
            "VALUES ('98765-432', 'DAS FLORES', 98, 980001, 'NORMAL', 'E')");
    }
};

TEST_P(TelasMesa, AgendaDoDono) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    // "Cancelar" stays in view in the initial layout, at the start and after a cancel.
    EXPECT_FALSE(a.BTCANCELAR->isHidden());
    operacao(a, 2002, "IAGE");
    a.BTCANCELAR->click();
    ASSERT_EQ(a.LBLPROCESSO, "INICIAR");
    EXPECT_FALSE(a.BTCANCELAR->isHidden());
    operacao(a, 2002, "IAGE");
    ASSERT_EQ(a.LBLPROCESSO, "INCLUIR");
    a.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O TIPO DE CONTATO !"});
    a.CMBOPCONTATO->setCurrentText("PROFISSIONAL");
    a.TXTAPELIDO->setText("ZE");
    a.TXTNOMECLIENTE->setText("JOSE");
    a.TXTENDERECO->setText("RUA A");
    a.TXTBAIRRO->setText("CENTRO");
    a.TXTCIDADE->setText("SANTOS");
    a.MSKTELEFONE->setMaskText("3333.4444");
    // The pager box takes the 15 characters its column keeps: what it shows is what is saved.
    QTest::keyClicks(a.TXTBIP, "12345678901234567890");
    EXPECT_EQ(a.TXTBIP->text(), "123456789012345");
    // Every typed letter turns to upper case, the e-mail's too.
    QTest::keyClicks(a.TXTEMAIL, "ze@casa.com");
    EXPECT_EQ(a.TXTEMAIL->text(), "ZE@CASA.COM");
    a.BtSalvar->click();
    ASSERT_EQ(contar("SIS_AGENDA", "CF = ? AND TIPO_CONTATO = 'T' AND teleFONE = '3333.4444'", {ana}), 1);
    EXPECT_EQ(valor("SELECT BIP FROM SIS_AGENDA").toString(), "123456789012345");
    EXPECT_EQ(valor("SELECT FAX FROM SIS_AGENDA").toString(), "____.____");  // the empty box's text
    EXPECT_EQ(contar("SIS_AGENDA", "ESTADO = ''"), 1);  // no postal code looked up: the state label's empty text
    EXPECT_EQ(a.LBLPROCESSO, "INICIAR");

    // Maintenance: pick, alter, save.
    operacao(a, 2004, "EAGE");
    ASSERT_EQ(a.GRIDDADOS->Rows(), 2);
    const int larguras[] = {4000, 1200, 1200, 2500, 1000};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(a.GRIDDADOS->ColWidth(c), larguras[c]) << c;
    EXPECT_EQ(a.GRIDDADOS->TextMatrix(1, 1), "3333.4444");
    EXPECT_EQ(a.GRIDDADOS->TextMatrix(1, 2), "");  // the mobile's empty mask lists as nothing
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS_Click();
    EXPECT_EQ(a.TXTNOMECLIENTE->text(), "JOSE");
    EXPECT_FALSE(a.FRACLIENTE->isEnabled());
    a.BTALTERAR->click();
    a.TXTAPELIDO->setText("ZEZE");
    a.BtSalvar->click();
    EXPECT_EQ(valor("SELECT APELIDO FROM SIS_AGENDA").toString(), "ZEZE");

    // Another user sees nothing of it and cannot delete it.
    SIS_FRMAGENDA &b = abrir<SIS_FRMAGENDA>(beto);
    operacao(b, 2004, "EAGE");
    EXPECT_EQ(b.GRIDDADOS->TextMatrix(1, 4), "");
    b.contatoAtual = valor("SELECT NR_CONTATO FROM SIS_AGENDA").toInt();
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    b.BtExcluir_Click();
    EXPECT_EQ(dlg->textos().value(1), QString::fromUtf8(MSG_REGISTRO_DE_OUTRO_USUARIO));
    EXPECT_EQ(contar("SIS_AGENDA"), 1);

    SIS_FRMAGENDA &a2 = abrir<SIS_FRMAGENDA>(ana);
    operacao(a2, 2004, "EAGE");
    a2.GRIDDADOS->setRow(1);
    a2.GRIDDADOS_Click();
    dlg->responder(Resposta::Sim);
    a2.BtExcluir->click();
    EXPECT_EQ(contar("SIS_AGENDA"), 0);

    // A contact deleted at another station while shown here: the alteration
    // and the delete save nothing, say nothing and start the screen again.
    ContatoAgenda k = contatoJose();
    for (const bool alterar : {true, false}) {
        incluirContato(ana, k);
        operacao(a2, 2004, "EAGE");
        a2.GRIDDADOS->setRow(1);
        a2.GRIDDADOS_Click();
        sql("DELETE FROM SIS_AGENDA");
        dlg->limpar();
        if (alterar) {
            a2.BTALTERAR->click();
            a2.TXTAPELIDO->setText("ZEZE");
            a2.BtSalvar->click();
            EXPECT_EQ(dlg->textos(), QStringList());
        } else {
            dlg->responder(Resposta::Sim);
            a2.BtExcluir->click();
            EXPECT_EQ(dlg->textos(), QStringList{"DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"});
        }
        EXPECT_EQ(a2.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(contar("SIS_AGENDA"), 0);
    }
}

// Each text box of the contact takes what its column holds, no more: a
// long name, address or e-mail is saved as shown, on the server too. (The
// contact is altered, not included: a server's key counter outlives the
// cases' rollback, and other cases count on the next key.)
TEST_P(TelasMesa, AgendaCaixasCabemNasColunas) {
    const qint32 ana = usuario("ANA");
    sql("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, BAIRRO, CIDADE) "
        "VALUES (1, ?, 'JOSE', 'ZE', 'T', 'RUA A', 'CENTRO', 'SANTOS')",
        {ana});
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    operacao(a, 2004, "EAGE");
    ASSERT_EQ(a.GRIDDADOS->Rows(), 2);
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS_Click();
    a.BTALTERAR->click();
    struct Caso {
        QLineEdit *caixa;
        const char *coluna;
        int cabe;
    };
    const Caso casos[] = {{a.TXTNOMECLIENTE, "RAZAO_SOCIAL", 150}, {a.TXTAPELIDO, "APELIDO", 60},
                          {a.TXTENDERECO, "ENDERECO", 150},      {a.TXTBAIRRO, "BAIRRO", 80},
                          {a.TXTCIDADE, "CIDADE", 80},           {a.TXTEMAIL, "EMAIL", 80}};
    for (const Caso &k : casos) {
        k.caixa->setText(QString(k.cabe + 20, QLatin1Char('A')));
        EXPECT_EQ(k.caixa->text().size(), k.cabe) << k.coluna;
    }
    dlg->limpar();
    a.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_EQ(a.LBLPROCESSO, "INICIAR");
    for (const Caso &k : casos)
        EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM SIS_AGENDA WHERE NR_CONTATO = 1").arg(QLatin1String(k.coluna)))
                      .toString()
                      .size(),
                  k.cabe)
            << k.coluna;
}

// The contact's phone, fax and mobile take a mobile's ninth digit in the
// nine-digit form, stored and shown again as typed; eight digits keep the
// eight-digit form. (Altered, not included, as above.)
TEST_P(TelasMesa, AgendaNonoDigitoNosFones) {
    const qint32 ana = usuario("ANA");
    sql("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, BAIRRO, CIDADE) "
        "VALUES (1, ?, 'JOSE', 'ZE', 'T', 'RUA A', 'CENTRO', 'SANTOS')",
        {ana});
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    a.show();
    QApplication::setActiveWindow(&a);
    const struct {
        const char *digitos, *texto;
    } numeros[] = {{"987654321", "9.8765.4321"}, {"33334444", "3333.4444"}};
    const std::pair<MaskEdBox *, const char *> caixas[] = {
        {a.MSKTELEFONE, "teleFONE"}, {a.MSKFAX, "FAX"}, {a.MSKCELULAR, "CELULAR"}};
    auto mostrar = [&] {
        operacao(a, 2004, "EAGE");
        ASSERT_EQ(a.GRIDDADOS->Rows(), 2);
        a.GRIDDADOS->setRow(1);
        a.GRIDDADOS_Click();
    };
    for (const auto &n : numeros) {
        SCOPED_TRACE(n.digitos);
        mostrar();
        a.BTALTERAR->click();
        for (auto [caixa, coluna] : caixas) {
            caixa->setMaskText(caixa->textoVazio());
            caixa->setFocus();
            caixa->setCursorPosition(0);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n.digitos));
            EXPECT_EQ(caixa->Text(), n.texto) << coluna;
        }
        dlg->limpar();
        a.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList());
        for (auto [caixa, coluna] : caixas)
            EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM SIS_AGENDA WHERE NR_CONTATO = 1").arg(QLatin1String(coluna)))
                          .toString(),
                      n.texto)
                << coluna;
        mostrar();
        for (auto [caixa, coluna] : caixas) EXPECT_EQ(caixa->Text(), n.texto) << coluna;
    }
}

// The contact's tabs: a new contact shows its data, its notes and the frame
// buttons, each button bringing its own frame; a picked contact is read-only
// but for the frame buttons, and the maintenance key opens all of it.
TEST_P(TelasMesa, QuadrosDoContato) {
    const qint32 ana = usuario("ANA");
    ContatoAgenda k = contatoJose();
    incluirContato(ana, k);
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    EXPECT_TRUE(a.BTCONSULTAR->isHidden());
    EXPECT_TRUE(a.BTIMPRIMIR->isHidden());
    operacao(a, 2002, "IAGE");
    ASSERT_EQ(a.LBLPROCESSO, "INCLUIR");
    for (QGroupBox *q : {a.FRAANOTCAO, a.FRACLIENTE, a.FRABOTOES}) {
        EXPECT_FALSE(q->isHidden()) << q->objectName().toStdString();
        EXPECT_TRUE(q->isEnabled()) << q->objectName().toStdString();
    }
    for (QGroupBox *q : {a.FRAFINANCEIRO, a.FRAPESSOAL, a.FRATRABALHO}) EXPECT_TRUE(q->isHidden());
    const std::pair<QPushButton *, QGroupBox *> botoes[] = {
        {a.BTFINANCEIRO, a.FRAFINANCEIRO}, {a.BTPESSOAL, a.FRAPESSOAL}, {a.BTTRABALHO, a.FRATRABALHO},
        {a.BTANOTACAO, a.FRAANOTCAO}};
    for (const auto &[botao, quadro] : botoes) {
        botao->click();
        for (QGroupBox *q : {a.FRAANOTCAO, a.FRAFINANCEIRO, a.FRAPESSOAL, a.FRATRABALHO})
            EXPECT_EQ(q->isHidden(), q != quadro) << botao->text().toStdString() << " " << q->objectName().toStdString();
    }
    a.TXTANOTACAO->setPlainText("LIGAR DEPOIS");
    a.BTCANCELAR->click();
    EXPECT_EQ(a.TXTANOTACAO->toPlainText(), "");

    operacao(a, 2004, "EAGE");
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS_Click();
    for (QGroupBox *q : {a.FRAANOTCAO, a.FRACLIENTE}) EXPECT_FALSE(q->isEnabled());
    EXPECT_TRUE(a.FRABOTOES->isEnabled());
    a.BTPESSOAL->click();
    EXPECT_FALSE(a.FRAPESSOAL->isHidden());
    EXPECT_FALSE(a.FRAPESSOAL->isEnabled());
    a.BTALTERAR->click();
    for (QGroupBox *q : {a.FRAANOTCAO, a.FRACLIENTE, a.FRAFINANCEIRO, a.FRAPESSOAL, a.FRATRABALHO})
        EXPECT_TRUE(q->isEnabled()) << q->objectName().toStdString();
}

// A contact and a task changed at another station while this one alters
// them: refused with the message, and shown as they now stand.
TEST_P(TelasMesa, AlteracaoDeOutraEstacao) {
    const qint32 ana = usuario("ANA");
    ContatoAgenda k = contatoJose();
    k.telefone = "3333.4444";
    const qint32 nr = incluirContato(ana, k);
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    operacao(a, 2004, "EAGE");
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS_Click();
    a.BTALTERAR->click();
    sql("UPDATE SIS_AGENDA SET APELIDO = 'ZE DA OUTRA' WHERE NR_CONTATO = ?", {nr});
    a.TXTAPELIDO->setText("ZE DESTA");
    dlg->limpar();
    a.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(valor("SELECT APELIDO FROM SIS_AGENDA").toString(), "ZE DA OUTRA");
    EXPECT_EQ(a.TXTAPELIDO->text(), "ZE DA OUTRA");
    EXPECT_FALSE(a.FRACLIENTE->isEnabled());
    EXPECT_FALSE(a.BTALTERAR->isHidden());

    const qint32 tarefa = incluirTarefa("VISITAR CLIENTE");
    SIS_FRMCADASTRO_TAREFA &t = abrir<SIS_FRMCADASTRO_TAREFA>(ana);
    ASSERT_EQ(t.GRIDCADASTRO->Rows(), 2);
    t.GRIDCADASTRO->setRow(1);
    t.GRIDCADASTRO_Click();
    t.BTALTERAR->click();
    sql("UPDATE SIS_TAREFA SET NOME_TAREFA = 'LIGAR' WHERE CODIGO_TAREFA = ?", {tarefa});
    t.TXTNOME->setText("VISITAR FORNECEDOR");
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA").toString(), "LIGAR");
    EXPECT_EQ(t.GRIDCADASTRO->TextMatrix(1, 1), "LIGAR");

    // A task another station deleted meanwhile: the rename is refused as a
    // change made elsewhere (not as another user's task), nothing is added
    // back, and a delete of it finds nothing left to refuse.
    for (const bool renomear : {true, false}) {
        const qint32 outra = incluirTarefa("CONFERIR CAIXA");
        SIS_FRMCADASTRO_TAREFA &d = abrir<SIS_FRMCADASTRO_TAREFA>(ana);
        ASSERT_EQ(d.GRIDCADASTRO->Rows(), 3);
        d.GRIDCADASTRO->setRow(2);
        d.GRIDCADASTRO_Click();
        ASSERT_EQ(d.LBLCODIGO, QString::number(outra));
        sql("DELETE FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?", {outra});
        dlg->limpar();
        if (renomear) {
            d.BTALTERAR->click();
            d.TXTNOME->setText("CONFERIR COFRE");
            d.BtSalvar->click();
            EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
        } else {
            dlg->responder(Resposta::Sim);
            d.BtExcluir->click();
            EXPECT_EQ(dlg->textos(), QStringList{"Deseja Realmente Excluir esta TAREFA ?"});
        }
        EXPECT_EQ(contar("SIS_TAREFA"), 1) << renomear;
        EXPECT_EQ(d.LBLPROCESSO, "INICIAR") << renomear;
        EXPECT_EQ(d.GRIDCADASTRO->Rows(), 2) << renomear;
    }
}

TEST_P(TelasMesa, AgendaEnderecoPeloCep) {
    const qint32 ana = usuario("ANA");
    semearCep();
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    operacao(a, 2002, "IAGE");
    // The main address frame of the data frame: the kind, the postal code
    // with its button and kind, and the two alternating frames.
    auto *principal = a.FRACLIENTE->findChild<QGroupBox *>("FRAENDERECO_PRINCIPAL");
    ASSERT_TRUE(principal);
    for (QWidget *w : {static_cast<QWidget *>(a.CMBOPCONTATO), static_cast<QWidget *>(a.MSKCEP),
                       static_cast<QWidget *>(a.BTCEP), static_cast<QWidget *>(a.LBLTIPOCEP),
                       static_cast<QWidget *>(a.FRAENDERECO_PRINCIPAL_CAD),
                       static_cast<QWidget *>(a.FRAENDERECO_PRINCIPAL_AJUDA)})
        EXPECT_TRUE(principal->isAncestorOf(w)) << w->objectName().toStdString();
    EXPECT_FALSE(principal->isAncestorOf(a.TXTNOMECLIENTE));
    EXPECT_TRUE(a.FRACLIENTE->isAncestorOf(a.TXTNOMECLIENTE));
    // Until a postal code is found its help stands in the address's place.
    EXPECT_FALSE(a.FRAENDERECO_PRINCIPAL_AJUDA->isHidden());
    a.MSKCEP->setFocus();
    // A special code brings its own number, and the tab order stays.
    sql("INSERT INTO ZTR_COMPLEMENTO (CCE, NOME_CCE, SIT_REG) VALUES (9805, 'APTO TESTE', 'E')");
    sql("INSERT INTO ZTR_CEP (CEP, ENDERECO, CLG, cBAIRRO, TIPO_CEP, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
        "VALUES ('22222-222', 'DAS PALMAS', 98, 980001, 'ESPECIAL', '100', '12', 9805, 'E')");
    a.MSKCEP->setMaskText("22222-222");
    QTest::keyClick(a.MSKCEP, Qt::Key_Return);
    EXPECT_EQ(a.TXTNUMERO->text(), "100");
    EXPECT_EQ(a.CMBCOMPLEMENTO->currentText(), "APTO TESTE");
    EXPECT_EQ(a.LBLCCE, "9805");
    EXPECT_EQ(a.TXTCOMPLEMENTO->text(), "12");
    EXPECT_FALSE(a.TXTCOMPLEMENTO->isHidden());
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(a.TXTNUMERO));
    EXPECT_EQ(a.focusWidget(), a.MSKCEP);
    a.MSKCEP->setMaskText("_____-___");
    a.MSKCEP->setCursorPosition(0);
    QTest::keyClicks(a.MSKCEP, "a9876.5432");  // letters and points are dropped
    EXPECT_EQ(a.MSKCEP->Text(), "98765-432");
    a.TXTNUMERO->setText("7");
    a.TXTENDERECO->setText("RUA DIGITADA");
    QTest::keyClick(a.MSKCEP, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    // The code's address fills its labels; the contact's own boxes stay as typed.
    EXPECT_EQ(a.LBLENDERECO->text(), "RUA DAS FLORES");
    EXPECT_EQ(a.LBLBAIRRO->text(), "BAIRRO TESTE");
    EXPECT_EQ(a.LBLREGIAOCIDADE->text(), "REGIAO TESTE");
    EXPECT_EQ(a.LBLCIDADE->text(), "CIDADE TESTE");
    EXPECT_EQ(a.LBLCMUN, "9800001");
    EXPECT_EQ(a.LBLUF->text(), "ZZ");
    EXPECT_EQ(a.LBLESTADO->text(), "ESTADO TESTE");
    EXPECT_EQ(a.LBLCUF, "98");
    EXPECT_EQ(a.LBLPAIS->text(), "PAIS TESTE");
    EXPECT_EQ(a.LBLCPAIS, "9801");
    EXPECT_EQ(a.LBLCLG, "98");
    EXPECT_EQ(a.LBLTIPOCEP->text(), "NORMAL");
    EXPECT_EQ(a.CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_TRUE(a.TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(a.TXTENDERECO->text(), "RUA DIGITADA");
    EXPECT_EQ(a.TXTBAIRRO->text(), "");
    EXPECT_EQ(a.TXTCIDADE->text(), "");
    EXPECT_TRUE(a.FRAENDERECO_PRINCIPAL_AJUDA->isHidden());
    EXPECT_FALSE(a.FRAENDERECO_PRINCIPAL_CAD->isHidden());
    // A normal code leaves the number to the user: its box comes first in
    // the tab order, the focus still on the postal code.
    EXPECT_EQ(a.TXTNUMERO->text(), "7");
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(a.TXTNUMERO));
    EXPECT_EQ(a.focusWidget(), a.MSKCEP);
    // A code without a row: the not-found message.
    a.MSKCEP->setMaskText("11111-111");
    QTest::keyClick(a.MSKCEP, Qt::Key_Return);
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].startsWith(u"CEP ,NÃO LOCALIZADO"_s));
}

// Leaving the postal-code box: with no code typed the postal-code screen is
// shown, named as called from the client register; the box gets the code
// back and the number box takes over. Nothing happens while the code is
// confirmed.
TEST_P(TelasMesa, AgendaSaidaDoCep) {
    const qint32 ana = usuario("ANA");
    QStringList aberturas;
    registrarTela("SIS_FRMCEP", [&] {
        aberturas << TELA_CHAMADORA + "|" + CEP_INFORMADO;
        RESULTADO_CEP.CIDADE = "SANTOS";
    });
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    operacao(a, 2002, "IAGE");
    ASSERT_EQ(a.LBLPROCESSO, "INCLUIR");
    a.TXTNUMERO->setEnabled(false);
    auto sair = [&] {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(a.MSKCEP, &e);
    };
    CEP_CONFIRMADO = "S";
    sair();
    EXPECT_TRUE(aberturas.isEmpty());
    EXPECT_FALSE(a.TXTNUMERO->isEnabled());
    CEP_CONFIRMADO.clear();
    sair();
    EXPECT_EQ(aberturas, QStringList{"CAD_CADCLI|_____-___"});
    EXPECT_EQ(TELA_CHAMADORA, "CAD_CADCLI");
    EXPECT_EQ(a.MSKCEP->Text(), "_____-___");
    EXPECT_EQ(a.TXTCIDADE->text(), "SANTOS");
    EXPECT_TRUE(a.TXTNUMERO->isEnabled());
    // A code typed: no screen, the code stays.
    aberturas.clear();
    a.TXTNUMERO->setEnabled(false);
    a.MSKCEP->setMaskText("98765-432");
    sair();
    EXPECT_TRUE(aberturas.isEmpty());
    EXPECT_EQ(CEP_INFORMADO, "98765-432");
    EXPECT_EQ(a.MSKCEP->Text(), "98765-432");
    EXPECT_TRUE(a.TXTNUMERO->isEnabled());
    EXPECT_TRUE(dlg->textos().isEmpty());
    // Hidden by the start of the screen, the emptied box is not being left.
    a.BTCANCELAR->click();
    ASSERT_EQ(a.MSKCEP->Text(), "_____-___");
    sair();
    EXPECT_TRUE(aberturas.isEmpty());
    RESULTADO_CEP = {};
    // A code taken on the postal-code screen comes back with its address, as Enter shows it.
    semearCep();
    registrarTela("SIS_FRMCEP", [&] { CEP_INFORMADO = "98765-432"; });
    operacao(a, 2002, "IAGE");
    sair();
    EXPECT_EQ(a.MSKCEP->Text(), "98765-432");
    EXPECT_EQ(a.LBLENDERECO->text(), "RUA DAS FLORES");
    EXPECT_EQ(a.LBLBAIRRO->text(), "BAIRRO TESTE");
    EXPECT_EQ(a.LBLCIDADE->text(), "CIDADE TESTE");
    EXPECT_EQ(a.LBLUF->text(), "ZZ");
    EXPECT_FALSE(a.FRAENDERECO_PRINCIPAL_CAD->isHidden());
    EXPECT_FALSE(a.LBLIDcep.isEmpty());
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
}

TEST_P(TelasMesa, CalendarioDoMes) {
    const qint32 ana = usuario("ANA");
    DATA_SISTEMA = "05/03/2021";
    SIS_FRMCALENDARIO &c = abrir<SIS_FRMCALENDARIO>(ana);
    QString digitos;
    for (QLabel *l : c.LBLDIA) digitos += l->text();
    for (QLabel *l : c.LBLMES) digitos += l->text();
    for (QLabel *l : c.LBLANO) digitos += l->text();
    EXPECT_EQ(digitos, "05032021");
    // The sheet: a frame per weekday, Monday first, each with its header and five cells.
    const char *const quadros[7][2] = {{"FRASEGUNDA", "SE"}, {"Frame2", "TE"}, {"Frame3", "QT"}, {"Frame4", "QI"},
                                       {"Frame5", "SX"},     {"Frame6", "SB"}, {"Frame7", "DO"}};
    for (int col = 0; col < 7; ++col) {
        auto *q = c.FRADADOS->findChild<QWidget *>(QString::fromLatin1(quadros[col][0]));
        ASSERT_TRUE(q) << quadros[col][0];
        const QString codigo = QString::fromLatin1(quadros[col][1]);
        bool cabecalho = false;
        for (QLabel *l : q->findChildren<QLabel *>()) cabecalho = cabecalho || l->text() == codigo;
        EXPECT_TRUE(cabecalho) << quadros[col][0];
        for (int r = 0; r < 5; ++r) EXPECT_TRUE(q->findChild<QLabel *>("LBL" + codigo + QString::number(r))) << r;
    }
    // Two labels of the sheet are always hidden and empty.
    for (const char *n : {"LBLMES", "LBLANO"}) {
        auto *l = c.FRADADOS->findChild<QLabel *>(QString::fromLatin1(n));
        ASSERT_TRUE(l) << n;
        EXPECT_TRUE(l->isHidden() && l->text().isEmpty()) << n;
    }
    // The session month: March 2021 begins on a Monday.
    EXPECT_EQ(c.dia[0][0]->text(), "1");
    EXPECT_EQ(c.dia[4][2]->text(), "31");
    operacao(c, 2153, "CCAL");
    ASSERT_EQ(c.LBLPROCESSO, "INFORMAR");
    c.CMBANO->setCurrentText("2026");
    c.CMBMES->setCurrentText("DEZEMBRO");
    c.CMBMES_Click();
    EXPECT_EQ(c.CMBANO->currentText(), "");  // the year is chosen after the month
    c.CMBANO->setCurrentText("2026");
    c.CMBANO_Click();
    EXPECT_EQ(c.dia[0][0]->text(), "");
    EXPECT_EQ(c.dia[0][1]->text(), "1");
    EXPECT_EQ(c.dia[4][3]->text(), "31");
    EXPECT_EQ(c.findChild<QLabel *>("LBLDO0")->text(), "6");
    // Cancelled, the screen is back at its start: the session month again.
    c.BTCANCELAR->click();
    ASSERT_EQ(c.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(c.dia[0][0]->text(), "1");
    EXPECT_EQ(c.dia[4][2]->text(), "31");
}

// Any other operation than 2153 gives the mode "SEL": its help text, both
// buttons, the month and year boxes hidden; the display name stays empty.
TEST_P(TelasMesa, CalendarioOutraOperacao) {
    const qint32 ana = usuario("ANA");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (98999, 98, 'CTST-OUTRA', 1, 'E')");
    SIS_FRMCALENDARIO &c = abrir<SIS_FRMCALENDARIO>(ana);
    EXPECT_EQ(c.LBLFORMULARIO, "");
    EXPECT_EQ(TELA_ATUAL, "CALENDARIO");
    operacao(c, 98999, "CTST");
    EXPECT_EQ(c.LBLPROCESSO, "SEL");
    EXPECT_EQ(c.LBLAJUDA->text(), "CALENDARIO KORVANDE");
    EXPECT_TRUE(c.CMBMES->isHidden());
    EXPECT_TRUE(c.CMBANO->isHidden());
    EXPECT_FALSE(c.BTSAIR->isHidden());
    EXPECT_FALSE(c.BTCANCELAR->isHidden());
    EXPECT_FALSE(c.FRAOPCAO->isHidden());
    EXPECT_FALSE(c.FRADADOS->isHidden());
}

// A catalogue read that fails while the calendar or the calculator
// identifies itself is reported under the identity routine.
TEST_P(TelasMesa, IdentidadeDasFerramentasRegistraSuaRotina) {
    const qint32 ana = usuario("ANA");
    auto falharCatalogo = [] {
        definirGanchoComando([](Conexao &, const QString &sql) {
            if (sql.contains(QLatin1String("korvande_doc_ast_procedimento"), Qt::CaseInsensitive))
                throw ErroBanco(QStringLiteral("recusado no teste"));
        });
    };
    SIS_FRMCALENDARIO &c = abrir<SIS_FRMCALENDARIO>(ana);
    operacao(c, 2153, "CCAL");
    falharCatalogo();
    LOCAL_ERRO.clear();
    EXPECT_THROW(c.BTCANCELAR->click(), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S-0098-00004");
    EXPECT_EQ(ROTINA_ERRO, "IDENTIFICAR_FORMULARIO");

    entrar(ana);
    falharCatalogo();
    LOCAL_ERRO.clear();
    EXPECT_THROW(tela<SIS_FRMCALCULADORA>(), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S-0097-00002");
    EXPECT_EQ(ROTINA_ERRO, "IDENTIFICAR_FORMULARIO");
}

// A catalogue read that fails while a screen identifies itself on opening is
// reported where that screen reports it: under its opening routine when its
// start has no handler of its own, under its identity routine where it has one.
TEST_P(TelasMesa, FalhaDaIdentidadeNaAbertura) {
    const qint32 ana = usuario("ANA");
    struct Caso {
        const char *tela;
        void (*abrir)();
        const char *local, *rotina;
    };
    const Caso casos[] = {
        {"SIS_FRMAGENDA", [] { tela<SIS_FRMAGENDA>(); }, "S-0090-00001", "Form_Load"},
        {"SIS_FRMCALENDARIO", [] { tela<SIS_FRMCALENDARIO>(); }, "S-0098-00004", "IDENTIFICAR_FORMULARIO"},
        {"SIS_FRMDIARIO", [] { tela<SIS_FRMDIARIO>(); }, "S-0220-00001", "IDENTIFICAR_FORMULARIO"},
        {"SIS_FRMCADASTRO_TAREFA", [] { tela<SIS_FRMCADASTRO_TAREFA>(); }, "S-0216-00004", "IDENTIFICAR_FORMULARIO"},
        {"SIS_FRMCADASTRO_RAZAO_AGENDA", [] { tela<SIS_FRMCADASTRO_RAZAO_AGENDA>(); }, "S436004", "IDENTIFICAR_FORMULARIO"},
        {"SIS_FRMCONFCORREIO", [] { tela<SIS_FRMCONFCORREIO>(); }, "S108001", "IDENTIFICAR_FORMULARIO"},
        {"SIS_FRMCORREIO", [] { tela<SIS_FRMCORREIO>(); }, "S-0111-00004", "IDENTIFICAR_FORMULARIO"},
    };
    for (const Caso &c : casos) {
        entrar(ana);
        definirGanchoComando([](Conexao &, const QString &sql) {
            if (sql.contains(QLatin1String("korvande_doc_ast_procedimento"), Qt::CaseInsensitive))
                throw ErroBanco(QStringLiteral("recusado no teste"));
        });
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(c.abrir(), ProgramaEncerrado) << c.tela;
        definirGanchoComando({});
        EXPECT_EQ(LOCAL_ERRO, c.local) << c.tela;
        EXPECT_EQ(ROTINA_ERRO, c.rotina) << c.tela;
    }
}

TEST_P(TelasMesa, CalculadoraPelasTeclas) {
    SIS_FRMCALCULADORA &c = abrir<SIS_FRMCALCULADORA>(usuario("ANA"));
    // The top row: square buttons, two at the left and three at the right.
    c.layout()->activate();
    int esquerda = -1;
    for (const char *b : {"BTCIENTIFICA", "BTFINANCEIRA", "BtImp", "BTAJUDA", "BTSAIR"}) {
        auto *botao = c.findChild<QPushButton *>(QString::fromLatin1(b));
        ASSERT_TRUE(botao) << b;
        EXPECT_EQ(botao->width(), botao->height()) << b;
        EXPECT_GT(botao->x(), esquerda) << b;
        esquerda = botao->x();
    }
    // The caption labels of the subtotal and the total.
    auto *sub = c.FRASUBTOTAL->findChild<QLabel *>("LBLMSUB");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->text(), "SUBTOTAL");
    auto *tot = c.FRATOTAL->findChild<QLabel *>("LBLT1");
    ASSERT_TRUE(tot);
    EXPECT_EQ(tot->text(), "TOTAL");
    EXPECT_EQ(c.LSTBOX1->font().pointSize(), 24);
    EXPECT_TRUE(c.LSTBOX1->font().bold());
    for (const char *t : {"1", "2", "/", "4", "="}) c.tecla(QString::fromLatin1(t))->click();
    EXPECT_EQ(c.LBLTOTAL->text(), "3");
    EXPECT_TRUE(c.FRATOTAL->isVisibleTo(&c));
    EXPECT_FALSE(c.FRA1->isVisibleTo(&c));
    // The total covers the whole display row, the subtotal frame too.
    EXPECT_FALSE(c.FRASUBTOTAL->isVisibleTo(&c));
    EXPECT_EQ(c.LSTBOX1->count(), 5);
    c.tecla("5")->click();
    EXPECT_EQ(dlg->textos(), QStringList{"PARA INICIAR UM NOVO CALCULO TECLE LIMPAR"});
    c.tecla("LIMPA")->click();
    EXPECT_EQ(c.LSTBOX1->count(), 0);
    EXPECT_TRUE(c.FRASUBTOTAL->isVisibleTo(&c));
    c.tecla("SOM")->click();
    c.tecla("SOM")->click();
    EXPECT_EQ(c.BTSOM->property("cor").value<QColor>(), QColor(255, 192, 192));
}

TEST_P(TelasMesa, TarefaDoDono) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    incluirTarefa("VISITAR CLIENTE");
    SIS_FRMCADASTRO_TAREFA &t = abrir<SIS_FRMCADASTRO_TAREFA>(ana);
    // No operation puts the screen into a mode or writes a task: each shows
    // its notice and starts the screen again in the mode it was in.
    ASSERT_GT(t.CMBSEL->count(), 0);
    for (int i = 0; i < t.CMBSEL->count(); ++i) {
        t.CMBSEL->setCurrentIndex(i);
        dlg->limpar();
        t.CMBSEL_Click();
        EXPECT_EQ(dlg->textos(), QStringList{"IMPLANTAR JUNTO COM O RAVID"});
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t.FRACADASTRO->isHidden());
    }
    EXPECT_EQ(contar("SIS_TAREFA"), 1);
    // The procedure's name above the operations; the picked task's code by its name.
    t.show();
    auto *selecao = t.FRAOPCAO->findChild<QLabel *>(QStringLiteral("LBLSELECAO"));
    ASSERT_TRUE(selecao);
    EXPECT_TRUE(selecao->isVisible());
    EXPECT_EQ(selecao->text(), BUSCAR_NOME_PROCEDIMENTO(216));
    EXPECT_FALSE(selecao->text().isEmpty());
    ASSERT_EQ(t.GRIDCADASTRO->Rows(), 2);
    t.GRIDCADASTRO->setRow(1);
    t.GRIDCADASTRO_Click();
    EXPECT_EQ(t.GRIDCADASTRO->maximumHeight(), QWIDGETSIZE_MAX);
    t.BTALTERAR->click();
    EXPECT_NE(t.focusWidget(), t.TXTNOME);  // the alteration moves no focus
    // The list moved down under the data frame, 5175 twips high.
    EXPECT_EQ(t.GRIDCADASTRO->minimumHeight(), kit::px(5175));
    EXPECT_EQ(t.GRIDCADASTRO->maximumHeight(), kit::px(5175));
    t.layout()->activate();
    EXPECT_EQ(t.GRIDCADASTRO->y(), kit::px(3360));  // its top at 3360 twips
    EXPECT_LE(t.minimumSizeHint().height(), 700);  // still within a 1366x768 desktop
    auto *codigo = t.FRACADASTRO->findChild<QLabel *>(QStringLiteral("LBLCODIGO"));
    ASSERT_TRUE(codigo);
    EXPECT_TRUE(codigo->isVisible());
    EXPECT_EQ(codigo->text(), t.GRIDCADASTRO->TextMatrix(1, 0));
    EXPECT_FALSE(codigo->text().isEmpty());
    t.TXTNOME->setText("VISITAR FORNECEDOR");
    operacao(t, 2161, "ITAR");  // in the alteration the typed name stays
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.TXTNOME->text(), "VISITAR FORNECEDOR");
    t.BtSalvar->click();
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA").toString(), "VISITAR FORNECEDOR");
    EXPECT_EQ(contar("SIS_TAREFA"), 1);

    // A delete answered No keeps the mode "EXCLUIR" and its buttons, also
    // when an operation is chosen then: the picked task can still be
    // altered, deleted or let go.
    t.GRIDCADASTRO->setRow(1);
    t.GRIDCADASTRO_Click();
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    operacao(t, 2161, "ITAR");
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    for (QPushButton *bt : {t.BTALTERAR, t.BtExcluir, t.BTCancel}) EXPECT_FALSE(bt->isHidden()) << bt->objectName().toStdString();
    EXPECT_EQ(contar("SIS_TAREFA"), 1);

    // Any user renames a task, whoever entered it.
    SIS_FRMCADASTRO_TAREFA &b = abrir<SIS_FRMCADASTRO_TAREFA>(beto);
    b.GRIDCADASTRO->setRow(1);
    b.GRIDCADASTRO_Click();
    b.BTALTERAR->click();
    b.TXTNOME->setText("LIGAR CLIENTE");
    dlg->limpar();
    b.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA").toString(), "LIGAR CLIENTE");
    EXPECT_EQ(contar("SIS_TAREFA"), 1);

    // The exit refills the service messages' task list.
    struct Gerserv : ReceptorTarefas {
        QStringList nomes;
        void recarregarTarefas(const QStringList &n) override { nomes = n; }
    } gerserv;
    Receptores<ReceptorTarefas>::registrar("SIS_FRMGERSERV", &gerserv);
    SIS_FRMCADASTRO_TAREFA &a = abrir<SIS_FRMCADASTRO_TAREFA>(beto);  // and deletes it
    a.GRIDCADASTRO->setRow(1);
    a.GRIDCADASTRO_Click();
    dlg->responder(Resposta::Sim);
    dlg->limpar();
    a.BtExcluir->click();
    EXPECT_EQ(contar("SIS_TAREFA"), 0);
    EXPECT_EQ(dlg->textos(), QStringList{"Deseja Realmente Excluir esta TAREFA ?"});
    a.BTSAIR->click();
    Receptores<ReceptorTarefas>::remover("SIS_FRMGERSERV", &gerserv);
    EXPECT_TRUE(gerserv.nomes.isEmpty());
}

// Each routine of the task register and of its twin reports its own
// failure: its location code (the member's prefix and the routine's
// number) and its name.
TEST_P(TelasMesa, FalhaDeCadaRotinaDaTarefa) {
    const qint32 ana = usuario("ANA");
    incluirTarefa("VISITAR CLIENTE");
    struct Caso {
        const char *membro;
        std::function<TelaTarefa &()> abrirMembro;
        const char *lista, *gravacao, *operacao;
    };
    const Caso casos[] = {
        {"SIS_FRMCADASTRO_TAREFA", [&]() -> TelaTarefa & { return abrir<SIS_FRMCADASTRO_TAREFA>(ana); }, "S-0216-00014",
         "S-0216-00016", "S-0216-00002"},
        {"SIS_FRMCADASTRO_RAZAO_AGENDA", [&]() -> TelaTarefa & { return abrir<SIS_FRMCADASTRO_RAZAO_AGENDA>(ana); },
         "S436014", "S436016", "S436002"},
    };
    const auto falhar = [](const char *trecho) {
        definirGanchoComando([trecho](Conexao &, const QString &sql) {
            if (sql.contains(QLatin1String(trecho), Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("recusado no teste"));
        });
    };
    const auto conferir = [](const std::function<void()> &f, const char *local, const char *rotina, const char *membro) {
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(f(), ProgramaEncerrado) << membro << " " << rotina;
        definirGanchoComando({});
        EXPECT_EQ(LOCAL_ERRO, local) << membro;
        EXPECT_EQ(ROTINA_ERRO, rotina) << membro;
    };
    for (const Caso &c : casos) {
        // The list read again by "&Cancelar".
        TelaTarefa *t = &c.abrirMembro();
        falhar("FROM SIS_TAREFA");
        conferir([t] { t->BTCancel->click(); }, c.lista, "CARREGAR_GRIDCADASTRO", c.membro);
        // The save of a renamed task.
        t = &c.abrirMembro();
        t->GRIDCADASTRO->setRow(1);
        t->GRIDCADASTRO_Click();
        t->BTALTERAR->click();
        t->TXTNOME->setText("LIGAR");
        falhar("SIS_TAREFA");
        conferir([t] { t->BtSalvar->click(); }, c.gravacao, "GRAVAR_TAREFA", c.membro);
        // The process of a chosen operation.
        t = &c.abrirMembro();
        t->CMBSEL->setEditText("ITAR-INCLUIR TAREFA");
        falhar("korvande_doc_pse_processo");
        conferir([t] { t->CMBSEL_Click(); }, c.operacao, "CMBSEL_Click", c.membro);
    }
}

// The task register's twin: its own identity and codes, the same table.
// The task register and its twin differ in their data frame: only the
// twin puts the label "NOME" before the name box.
TEST_P(TelasMesa, QuadroDoNomeDeCadaMembro) {
    const qint32 ana = usuario("ANA");
    auto rotulos = [](QGroupBox *q) {
        QStringList r;
        for (QLabel *l : q->findChildren<QLabel *>())
            if (l->objectName() != QLatin1String("LBLCODIGO")) r << l->text();
        return r;
    };
    SIS_FRMCADASTRO_TAREFA &t = abrir<SIS_FRMCADASTRO_TAREFA>(ana);
    EXPECT_EQ(t.FRACADASTRO->title(), "CADASTRO DE TAREFA");
    EXPECT_EQ(rotulos(t.FRACADASTRO), QStringList());
    SIS_FRMCADASTRO_RAZAO_AGENDA &g = abrir<SIS_FRMCADASTRO_RAZAO_AGENDA>(ana);
    EXPECT_EQ(rotulos(g.FRACADASTRO), QStringList{"NOME"});
}

TEST_P(TelasMesa, TwinDaTarefaNaMesmaTabela) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    incluirTarefa(u"LIGAR PARA O BANCO"_s);
    SIS_FRMCADASTRO_RAZAO_AGENDA &t = abrir<SIS_FRMCADASTRO_RAZAO_AGENDA>(ana);
    EXPECT_EQ(t.windowTitle(), "CADASTRO DERAZAO SOCIAL AGENDA");
    EXPECT_EQ(TELA_ATUAL, "CADASTRO RAZAO AGENDA");
    EXPECT_EQ(t.LBLCFS, "436");
    EXPECT_EQ(t.FRACADASTRO->title(), "CADASTRO DE RAZAO AGENDA");
    // A row of picture buttons.
    for (QPushButton *b : {t.BTAJUDA, t.BTCancel, t.BTSAIR, t.BTALTERAR, t.BtSalvar, t.BtExcluir})
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    ASSERT_EQ(t.GRIDCADASTRO->Rows(), 2);
    EXPECT_EQ(t.GRIDCADASTRO->TextMatrix(1, 1), "LIGAR PARA O BANCO");
    t.GRIDCADASTRO->setRow(1);
    t.GRIDCADASTRO_Click();
    EXPECT_FALSE(t.BTALTERAR->isHidden() || t.BtExcluir->isHidden());
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOME->clear();
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O  NOME DO TAREFA !"});
    t.TXTNOME->setText("LIGAR PARA A SEGURADORA");
    t.BtSalvar->click();
    EXPECT_EQ(valor("SELECT NOME_TAREFA FROM SIS_TAREFA").toString(), "LIGAR PARA A SEGURADORA");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // Another user deletes it here as on the task screen.
    SIS_FRMCADASTRO_RAZAO_AGENDA &b = abrir<SIS_FRMCADASTRO_RAZAO_AGENDA>(beto);
    b.GRIDCADASTRO->setRow(1);
    b.GRIDCADASTRO_Click();
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    b.BtExcluir->click();
    EXPECT_EQ(dlg->textos().value(0), "Deseja Realmente Excluir esta TAREFA ?");
    EXPECT_FALSE(dlg->textos().contains(QString::fromUtf8(MSG_REGISTRO_DE_OUTRO_USUARIO)));
    EXPECT_EQ(contar("SIS_TAREFA"), 0);
    b.BTSAIR->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<SIS_FRMCADASTRO_RAZAO_AGENDA>::existe());
}

// The diary: identified as form 220 with its operations, an empty grid,
// nothing read or written.
TEST_P(TelasMesa, DiarioIdentificaSeEFecha) {
    const qint32 ana = usuario("ANA");
    SIS_FRMDIARIO &d = abrir<SIS_FRMDIARIO>(ana);
    EXPECT_EQ(d.windowTitle(), "AGENDA DE COMPROMISSO");
    // The stated size, wider only where the row of buttons needs it.
    // The stated client area; its ten buttons squares in one row, in their order from the left.
    EXPECT_EQ(d.size(), QSize(kit::px(12045), kit::px(7455)));
    {
        int esquerda = -1;
        for (const char *b : {"BTANOTAR", "BTALTERAR", "BTENVIAR", "BTCANCELAR", "BTARQUIVAR", "BtExcluir", "BTLER",
                              "BtImp", "BTAJUDA", "BTSAIR"}) {
            auto *botao = d.findChild<QPushButton *>(QString::fromLatin1(b));
            ASSERT_TRUE(botao) << b;
            EXPECT_EQ(botao->width(), botao->height()) << b;
            EXPECT_LE(botao->fontMetrics().horizontalAdvance(botao->text().remove('&')) + 4, botao->width()) << b;  // the caption whole
            EXPECT_GT(botao->x(), esquerda) << b;
            esquerda = botao->x();
        }
    }
    // The second combo and the tabs of the appointments are never shown.
    auto *opcao = d.findChild<QComboBox *>("CMBOPCAO");
    ASSERT_TRUE(opcao);
    EXPECT_TRUE(opcao->isHidden());
    auto *abas = d.findChild<TabStrip *>("TABGERAL");
    ASSERT_TRUE(abas);
    EXPECT_TRUE(abas->isHidden());
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->tabText(0), "Agenda");
    EXPECT_EQ(abas->tabText(1), "Cmpromisso");
    EXPECT_EQ(abas->tabText(2), "Detalhe");
    {
        auto *agendar = new SIS_SUBFRMAGENDAMENTO;
        EXPECT_EQ(agendar->size(), QSize(kit::px(3540), kit::px(3420)));
        EXPECT_EQ(agendar->windowTitle(), u"AGENDAR SERVIÇO"_s);
        ASSERT_TRUE(agendar->CALEND);
        // The month calendar fills the screen.
        agendar->layout()->activate();
        EXPECT_EQ(agendar->CALEND->geometry(), agendar->rect());
        delete agendar;
    }
    EXPECT_EQ(TELA_ATUAL, "DIARIO");
    EXPECT_EQ(d.LBLCFS, "220");
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(d.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"_s);
    // Only "AJUDA" and "&Sair" are in view; the appointment buttons are hidden.
    for (const char *b : {"BTANOTAR", "BTALTERAR", "BTENVIAR", "BTCANCELAR", "BTARQUIVAR", "BtExcluir", "BTLER", "BtImp"}) {
        auto *botao = d.findChild<QPushButton *>(QString::fromLatin1(b));
        ASSERT_TRUE(botao) << b;
        EXPECT_TRUE(botao->isHidden()) << b;
    }
    EXPECT_FALSE(d.BTAJUDA->isHidden());
    EXPECT_EQ(d.BTAJUDA->toolTip(), "PERMITI ACESSO A AJUDA DO SISTEMA ");
    EXPECT_FALSE(d.BTSAIR->isHidden());
    EXPECT_GE(d.CMBSEL->findText("CDIA-CONSULTAR COMPROMISSOS"), 0);
    auto *grade = d.findChild<FlexGrid *>("GRIDDADOS");
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->Rows(), 2);
    EXPECT_EQ(grade->Cols(), 5);
    EXPECT_EQ(grade->FixedRows(), 1);  // the first row and the first column fixed
    EXPECT_EQ(grade->FixedCols(), 1);
    EXPECT_FALSE(grade->isHidden());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grade->TextMatrix(r, c), "") << r << "," << c;
    EXPECT_FALSE(d.findChild<QGroupBox *>("FRAOPCAO")->isHidden());
    EXPECT_FALSE(d.LBLAJUDA->isHidden());
    // Choosing an operation changes nothing: the combo has no handler, the process label stays unset.
    const int escolha = d.CMBSEL->findText("CDIA-CONSULTAR COMPROMISSOS");
    d.CMBSEL->setCurrentIndex(escolha);
    emit d.CMBSEL->activated(escolha);
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(d.LBLPSE, "");
    // The screen turns no typed letter to upper case.
    d.show();
    ASSERT_TRUE(d.CMBSEL->lineEdit());
    d.CMBSEL->setEditText(QString());
    QTest::keyClicks(d.CMBSEL->lineEdit(), "cdia");
    EXPECT_EQ(d.CMBSEL->currentText(), "cdia");
    d.BTSAIR->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<SIS_FRMDIARIO>::existe());
}

// With no catalogue procedure for its form the diary opens with an empty
// option box, after one message, its procedure number "0".
TEST_P(TelasMesa, DiarioSemProcedimentoNoCatalogo) {
    const qint32 ana = usuario("ANA");
    sql("DELETE FROM korvande_doc_ast_procedimento WHERE CFS = 220");
    SIS_FRMDIARIO &d = abrir<SIS_FRMDIARIO>(ana);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_EQ(d.LBLPRC, "0");
    EXPECT_EQ(d.CMBSEL->count(), 0);
    EXPECT_EQ(d.LBLPROCESSO, "INICIAR");
}

// Closed and opened again, the diary looks its identity up again and fills
// its option box again.
TEST_P(TelasMesa, DiarioAbertoDeNovoLeOCatalogoDeNovo) {
    const qint32 ana = usuario("ANA");
    SIS_FRMDIARIO *d = &abrir<SIS_FRMDIARIO>(ana);
    ASSERT_GT(d->CMBSEL->count(), 0);
    const int prc = d->LBLPRC.toInt();
    d->BTSAIR->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Global<SIS_FRMDIARIO>::existe());
    sql("UPDATE korvande_doc_pse_processo SET SIT_REG = 'X' WHERE PRC = ?", {prc});
    dlg->limpar();
    d = &tela<SIS_FRMDIARIO>();
    EXPECT_EQ(d->CMBSEL->count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    EXPECT_EQ(d->LBLCFS, "220");
    EXPECT_EQ(TELA_ATUAL, "DIARIO");
}

// The help buttons of these screens do nothing: no help screen opens and the
// session's screen context stays as it was.
TEST_P(TelasMesa, BotaoAjudaSemAcao) {
    const qint32 ana = usuario("ANA", 3);
    int ajudas = 0;
    registrarTela("SIS_FRMAJUDA", [&] { ++ajudas; });
    auto apertar = [&](Tela &t) {
        TELA_ATUAL = QStringLiteral("PAINEL");
        TELA_ORIGEM = QStringLiteral("PAINEL");
        ajudas = 0;
        t.show();
        auto *b = t.findChild<QPushButton *>(QStringLiteral("BTAJUDA"));
        EXPECT_TRUE(b && b->isVisible()) << t.objectName().toStdString();
        if (b) b->click();
        EXPECT_EQ(ajudas, 0) << t.objectName().toStdString();
        EXPECT_EQ(TELA_ATUAL, "PAINEL") << t.objectName().toStdString();
        EXPECT_EQ(TELA_ORIGEM, "PAINEL") << t.objectName().toStdString();
        t.hide();
    };
    apertar(abrir<SIS_FRMCALCULADORA>(ana));
    apertar(abrir<SIS_FRMCADASTRO_TAREFA>(ana));
    apertar(abrir<SIS_FRMCADASTRO_RAZAO_AGENDA>(ana));
    apertar(abrir<SIS_FRMDIARIO>(ana));
    apertar(abrir<SIS_FRMAGENDA>(ana));
    apertar(abrir<SIS_FRMCONFCORREIO>(ana));
}

// A contact shown as stored: a missing postal code and phone show their
// empty masks, an unknown kind leaves the kind box as it was; another user's
// contact is not shown. Its alteration keeps the stored postal code, area
// code, pager and e-mail when their boxes are left empty.
TEST_P(TelasMesa, AgendaMostraEAlteraComoGuardado) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, BAIRRO, CIDADE, "
        "CEP, DDD, BIP, EMAIL, ESTADO) VALUES (5, ?, 'JOSE', 'ZE', 'X', 'RUA A', 'CENTRO', 'SANTOS', '11111-222', "
        "'13', 'BIP1', 'ze@ex.com', 'SP')",
        {ana});
    sql("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO) VALUES (6, ?, 'OUTRO', 'OU', 'F')",
        {beto});
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    // A postal code looked up for a new contact, then given up.
    semearCep();
    operacao(a, 2002, "IAGE");
    a.MSKCEP->setMaskText("98765-432");
    QTest::keyClick(a.MSKCEP, Qt::Key_Return);
    ASSERT_EQ(a.LBLENDERECO->text(), "RUA DAS FLORES");
    a.BTCANCELAR->click();
    // The first view's empty row holds no contact: a click on it does nothing.
    ASSERT_EQ(a.GRIDDADOS->Rows(), 2);
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(a.GRIDDADOS->isHidden());

    operacao(a, 2004, "EAGE");
    ASSERT_EQ(a.GRIDDADOS->Rows(), 2);
    a.CMBOPCONTATO->setCurrentText("PESSOAL");
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS_Click();
    EXPECT_EQ(a.contatoAtual, 5);
    EXPECT_EQ(a.CMBOPCONTATO->currentText(), "PESSOAL");  // kind "X": left as it was
    EXPECT_EQ(a.MSKCEP->Text(), "11111-222");
    for (MaskEdBox *m : {a.MSKTELEFONE, a.MSKFAX, a.MSKCELULAR}) EXPECT_EQ(m->Text(), "____.____");
    EXPECT_EQ(a.LBLUF->text(), "SP");
    // The address of the code looked up before is not this contact's.
    for (QLabel *l : {a.LBLENDERECO, a.LBLBAIRRO, a.LBLREGIAOCIDADE, a.LBLCIDADE, a.LBLESTADO, a.LBLPAIS})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();

    a.BTALTERAR->click();
    a.MSKCEP->setMaskText("_____-___");
    for (QLineEdit *t : {a.TXTDDD, a.TXTBIP, a.TXTEMAIL}) t->clear();
    a.TXTAPELIDO->setText("ZEZE");
    dlg->limpar();
    a.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(contar("SIS_AGENDA", "NR_CONTATO = 5 AND APELIDO = 'ZEZE' AND TIPO_CONTATO = 'P' AND CEP = '11111-222' "
                                   "AND DDD = '13' AND BIP = 'BIP1' AND EMAIL = 'ze@ex.com' AND FAX = '____.____'"),
              1);
    EXPECT_EQ(a.LBLPROCESSO, "INICIAR");

    // Beto's contact forced into Ana's screen: not found, nothing shown.
    operacao(a, 2004, "EAGE");
    a.GRIDDADOS->setRow(1);
    a.GRIDDADOS->setTextMatrix(1, 4, "6");
    a.TXTNOMECLIENTE->setText("ANTES");
    dlg->limpar();
    a.GRIDDADOS_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI ENCONTRADO NEHUM ARQUIVO "_s});
    EXPECT_EQ(a.TXTNOMECLIENTE->text(), "ANTES");

    // No to the delete: nothing deleted, back to the first view.
    dlg->limpar();
    dlg->responder(Resposta::Nao);
    a.contatoAtual = 5;
    a.BtExcluir_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"});
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO !"_s);
    EXPECT_EQ(contar("SIS_AGENDA"), 2);
    EXPECT_EQ(a.LBLPROCESSO, "INICIAR");

    // Numbers go on from the highest, whoever owns it; gaps are not reused.
    sql("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, APELIDO) VALUES (7, ?, 'SETE')", {beto});
    EXPECT_EQ(incluirContato(ana, contatoJose()), 8);
}

// The agenda's search layout: its criteria with "DIRETO GRID" chosen, the
// search frame, and the list's titles.
TEST_P(TelasMesa, AgendaPesquisa) {
    const qint32 ana = usuario("ANA");
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(ana);
    EXPECT_EQ(a.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
    // The list's height by mode: 5655 twips at the start and in the search, 4800 in the list modes.
    const auto altura = [&] { return std::pair(a.GRIDDADOS->minimumHeight(), a.GRIDDADOS->maximumHeight()); };
    EXPECT_EQ(altura(), std::pair(kit::px(5655), kit::px(5655)));
    operacao(a, 2003, "CAGE-L");
    ASSERT_EQ(a.LBLPROCESSO, "CONSULTAR");
    EXPECT_EQ(altura(), std::pair(kit::px(4800), kit::px(4800)));
    a.BTCANCELAR->click();
    for (QPushButton *b : {a.BTSAIR, a.BTAJUDA, a.BTAGCOMPR, a.BTAGENDA, a.BTCALENDARIO})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    for (QPushButton *b : {a.BTALTERAR, a.BtExcluir, a.BtSalvar}) EXPECT_TRUE(b->isHidden());
    operacao(a, 2001, "CAGE");
    ASSERT_EQ(a.LBLPROCESSO, "INFORMAR");
    EXPECT_EQ(altura(), std::pair(kit::px(5655), kit::px(5655)));
    EXPECT_LE(a.minimumSizeHint().height(), a.height());  // the search frame and the list fit the window
    QStringList itens;
    for (int i = 0; i < a.CMBOPCAO->count(); ++i) itens << a.CMBOPCAO->itemText(i);
    EXPECT_EQ(itens, (QStringList{"DIRETO GRID", "CLIENTE", "FORNECEDOR", "ESTADO/CIDADE", "TELEFONE", "DATAS"}));
    EXPECT_EQ(a.CMBOPCAO->currentText(), "DIRETO GRID");
    EXPECT_FALSE(a.FRAGRID->isHidden());
    EXPECT_FALSE(a.CMBOPCAO->isHidden());
    for (QPushButton *b : {a.BTSAIR, a.BTCANCELAR}) EXPECT_FALSE(b->isHidden());
    for (QPushButton *b : {a.BTAGCOMPR, a.BTAGENDA, a.BTCALENDARIO, a.BtSalvar}) EXPECT_TRUE(b->isHidden());
    QStringList titulos;
    for (int c = 0; c < a.GRIDDADOS->Cols(); ++c) titulos << a.GRIDDADOS->TextMatrix(0, c);
    EXPECT_EQ(titulos, (QStringList{"APELIDO", "FONE", "CELULAR", "EMAIL", "CONTATO"}));
    // Shown at its size, the search box leaves room for a name to be read
    // (the options beside it once squeezed it to three letters).
    a.show();
    QCoreApplication::processEvents();
    EXPECT_GE(a.TXTPESQUISA->width(), a.TXTPESQUISA->fontMetrics().averageCharWidth() * 25);
    // The search box drops the comma; Enter lists the user's contacts that match.
    incluirContato(ana, contatoJose());
    a.TXTPESQUISA->setFocus();
    QTest::keyClicks(a.TXTPESQUISA, "Z,E");
    EXPECT_EQ(a.TXTPESQUISA->text(), "ZE");
    EXPECT_EQ(a.GRIDDADOS->TextMatrix(1, 0), "");
    QTest::keyClick(a.TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(a.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(a.GRIDDADOS->TextMatrix(1, 0), "ZE");
    // Another criterion hides the search frame.
    a.CMBOPCAO->setCurrentIndex(1);
    emit a.CMBOPCAO->activated(1);
    EXPECT_TRUE(a.FRAGRID->isHidden());
    // The alteration lists every contact of the user: the search text left
    // in the hidden box filters nothing.
    ContatoAgenda bia = contatoJose();
    bia.apelido = "BIA";
    incluirContato(ana, bia);
    operacao(a, 2004, "EAGE");
    ASSERT_EQ(a.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(a.TXTPESQUISA->text(), "ZE");
    ASSERT_EQ(a.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(a.GRIDDADOS->TextMatrix(1, 0), "BIA");
    EXPECT_EQ(a.GRIDDADOS->TextMatrix(2, 0), "ZE");
}

// The agenda's keys that open other screens: the calendar, the diary, and
// the postal-code screen named as called by the agenda, with its mode.
TEST_P(TelasMesa, AgendaAbreSuasTelas) {
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(usuario("ANA"));
    QStringList abertas;
    for (const char *nome : {"SIS_FRMCALENDARIO", "SIS_FRMDIARIO", "SIS_FRMCEP", "SIS_FRMWEBEMAIL"})
        registrarTela(QString::fromLatin1(nome), [&abertas, nome] {
            abertas << QString::fromLatin1(nome) + "|" + TELA_CHAMADORA + "|" + MODO_TELA_SALVO;
        });
    TELA_CHAMADORA = "PAINEL";
    MODO_TELA_SALVO = "";
    a.BTCALENDARIO->click();
    a.BTAGCOMPR->click();
    a.BTAGENDA->click();  // "WEB MAIL" does nothing
    operacao(a, 2002, "IAGE");
    a.BTCEP->click();
    EXPECT_EQ(abertas, (QStringList{"SIS_FRMCALENDARIO|PAINEL|", "SIS_FRMDIARIO|PAINEL|", "SIS_FRMCEP|AGENDA|INCLUIR"}));
    EXPECT_EQ(TELA_ATUAL, "AGENDA");
}

KORV_NOS_DOIS_MOTORES(TelasMesa);

// A contact's save that fails (the connection dropped under the screen) is
// reported by the save routine itself.
class AgendaSemBanco : public TelasMesa {};

TEST_P(AgendaSemBanco, SaveFailureRecordsTheSaveRoutine) {
    SIS_FRMAGENDA &a = abrir<SIS_FRMAGENDA>(usuario("ANA"));
    operacao(a, 2002, "IAGE");
    ASSERT_EQ(a.LBLPROCESSO, "INCLUIR");
    a.CMBOPCONTATO->setCurrentText("PROFISSIONAL");
    a.TXTAPELIDO->setText("ZE");
    a.TXTNOMECLIENTE->setText("JOSE");
    a.TXTENDERECO->setText("RUA A");
    a.TXTBAIRRO->setText("CENTRO");
    a.TXTCIDADE->setText("SANTOS");
    CONECTAR_BANCO("KORVANDE");
    ASSERT_TRUE(CONEXAO_ABERTA);
    CONEXAO_BANCO->db().close();
    FECHAR_CONEXAO();
    QFile::remove(pasta.filePath("KORVANDE18_DOC.INI"));
    QFile::remove(pasta.filePath("KORVANDE18.INI"));
    dlg->limpar();
    EXPECT_THROW(a.BtSalvar_Click(), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S-0090-00013");
    EXPECT_EQ(ROTINA_ERRO, "GRAVAR_AGENDA");
}

// Closing a file database is an SQLite matter.
INSTANTIATE_TEST_SUITE_P(Motores, AgendaSemBanco, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
