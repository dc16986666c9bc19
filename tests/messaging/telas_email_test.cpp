// The subscription screen for supervisors, and the mail client and the
// document mail sub-screen against the local test server.
#include "app/areas.h"
#include "core/banco.h"
#include "core/globais.h"
#include "mensagens_fixture.h"
#include "messaging/email_tela.h"
#include "platform/encerrar.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "servidor_correio.h"
#include "support/ordem_tab.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace korv;

namespace {

class TelasEmail : public teste::MensagensTeste {
protected:
    void SetUp() override {
        MensagensTeste::SetUp();
        if (IsSkipped()) return;
        ContaEmail c;
        c.usuario = "loja@exemplo.com.br";
        c.senha = "s3gredo";
        c.servidorSmtp = "127.0.0.1";
        c.portaSmtp = servidor.portaSmtp;
        c.servidorEntrada = "127.0.0.1";
        c.portaEntrada = servidor.portaPop3;
        c.destinoAnaliseRecebimento = "analise@exemplo.com";
        gravarContaEmail(c);
        empresaAntes = DADOS_EMPRESA;
        DADOS_EMPRESA.EMAIL = c.usuario;  // the firm's own address
    }
    void TearDown() override {
        DADOS_EMPRESA = empresaAntes;
        MensagensTeste::TearDown();
    }
    DadosEmpresa empresaAntes;
    QTemporaryDir pastaConta;
    teste::ServidorCorreio servidor;
};

TEST_P(TelasEmail, AssinaturasPeloSupervisor) {
    const qint32 chefe = usuario("CHEFE", 3), ana = usuario("ANA", 1);
    usuario("COMPRADOR", 1, "S", "N");
    usuario("FISCAL", 1, "N", "S");
    ligarMensagens();
    entrar(ana);
    EXPECT_TRUE(abrirTela("SIS_FRMCONFCORREIO"));
    EXPECT_FALSE(Global<SIS_FRMCONFCORREIO>::existe());
    ASSERT_EQ(dlg->textos().size(), 1);

    entrar(chefe);
    SIS_FRMCONFCORREIO &s = tela<SIS_FRMCONFCORREIO>();
    // The load gives the window no size of its own.
    EXPECT_FALSE(s.testAttribute(Qt::WA_Resized));
    for (int i = 0; i < s.CMBSEL->count(); ++i)
        if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
    s.CMBSEL_Click();
    ASSERT_EQ(s.LBLPROCESSO, "INCLUIR");
    s.CMBUSUARIO->setCurrentText("COMPRADOR");
    s.CMBUSUARIO_Click();
    EXPECT_TRUE(s.TABGERAL->TabVisible(8));
    EXPECT_FALSE(s.TABGERAL->TabVisible(4));
    s.CHK8->setChecked(true);
    s.CHK9->setChecked(true);
    s.CHK3->setChecked(true);  // never saved
    s.BtSalvar->click();
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "DESTINATARIO = 'COMPRADOR'"), 2);
    EXPECT_EQ(s.LBLPROCESSO, "INICIAR");

    // The buyer's ticks stay, on a tab this user does not see, and are
    // saved for him with his own.
    for (int i = 0; i < s.CMBSEL->count(); ++i)
        if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
    s.CMBSEL_Click();
    s.CMBUSUARIO->setCurrentText("FISCAL");
    s.CMBUSUARIO_Click();
    EXPECT_FALSE(s.TABGERAL->TabVisible(8));
    EXPECT_TRUE(s.CHK8->isChecked());
    s.CHK2->setChecked(true);
    s.BtSalvar->click();
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "DESTINATARIO = 'FISCAL'"), 3);
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "DESTINATARIO = 'FISCAL' AND IDtAS IN ('2', '8', '9')"), 3);

    // A save the server refuses is undone and reported under the save's own
    // location and name, not under the screen's button.
    for (int i = 0; i < s.CMBSEL->count(); ++i)
        if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
    s.CMBSEL_Click();
    ASSERT_EQ(s.LBLPROCESSO, "INCLUIR");
    s.CMBUSUARIO->setCurrentText("COMPRADOR");
    s.CMBUSUARIO_Click();
    s.CHK8->setChecked(true);
    s.CHK10->setChecked(true);
    int vezes = 0;
    definirGanchoComando([&vezes](Conexao &, const QString &comando) {
        if (comando.startsWith("INSERT INTO sis_correio_sistema_usuario") && ++vezes == 2)
            throw ErroBanco(QStringLiteral("recusado no teste"));
    });
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(s.BtSalvar_Click(), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S217003");
    EXPECT_EQ(ROTINA_ERRO, "GRAVAR_CONFDRU_COMPRA");
    EXPECT_EQ(contar("sis_correio_sistema_usuario", "DESTINATARIO = 'COMPRADOR'"), 2);
    s.descarregar();
}

// The user list of the include mode reports a failure under its own
// routine, not under the operation chosen.
TEST_P(TelasEmail, FalhaDaListaDeUsuariosNaSuaRotina) {
    const qint32 chefe = usuario("CHEFE", 3);
    ligarMensagens();
    entrar(chefe);
    SIS_FRMCONFCORREIO &s = tela<SIS_FRMCONFCORREIO>();
    for (int i = 0; i < s.CMBSEL->count(); ++i)
        if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
    definirGanchoComando([](Conexao &, const QString &comando) {
        if (comando.contains("SIS_SRS_USUARIO", Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("recusado no teste"));
    });
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(s.CMBSEL_Click(), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S108003");
    EXPECT_EQ(ROTINA_ERRO, "CARREGAR_COMBO");
    s.descarregar();
}

// The option frame holds the operations, the help line and a second list
// that no mode shows.
TEST_P(TelasEmail, SegundaListaDasOpcoesSempreEscondida) {
    entrar(usuario("CHEFE", 3));
    ligarMensagens();
    SIS_FRMCONFCORREIO &s = tela<SIS_FRMCONFCORREIO>();
    ASSERT_NE(s.CMBOPCAO, nullptr);
    EXPECT_EQ(s.CMBOPCAO->parentWidget(), s.FRAOPCAO);
    EXPECT_EQ(s.CMBSEL->parentWidget(), s.FRAOPCAO);
    EXPECT_TRUE(s.CMBOPCAO->isHidden());
    for (int i = 0; i < s.CMBSEL->count(); ++i)
        if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
    s.CMBSEL_Click();
    ASSERT_EQ(s.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(s.CMBOPCAO->isHidden());
    s.descarregar();
}

// Enter typed in the user box presses no button: nothing is saved by it.
TEST_P(TelasEmail, EnterNaListaDeUsuariosNaoSalva) {
    entrar(usuario("CHEFE", 3));
    usuario("COMPRADOR", 1, "S", "N");
    ligarMensagens();
    SIS_FRMCONFCORREIO &s = tela<SIS_FRMCONFCORREIO>();
    s.show();
    for (int i = 0; i < s.CMBSEL->count(); ++i)
        if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
    s.CMBSEL_Click();
    s.CMBUSUARIO->setCurrentText("COMPRADOR");
    s.CMBUSUARIO_Click();
    s.CHK8->setChecked(true);
    s.CMBUSUARIO->setFocus();
    QTest::keyClick(s.CMBUSUARIO, Qt::Key_Return);
    EXPECT_EQ(s.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(contar("sis_correio_sistema_usuario"), 0);
    s.descarregar();
}

// The subscription is the chosen user's: of two users of one name the one
// chosen, and a name typed over the choice, or entered though it names no
// user, is refused, never saved with the code of the user chosen before it
// or with no user's code.
TEST_P(TelasEmail, AssinaturaDoUsuarioEscolhido) {
    const qint32 chefe = usuario("CHEFE", 3);
    const qint32 caio1 = usuario("CAIO", 1, "S", "N"), caio2 = usuario("CAIO", 1, "S", "N");
    ligarMensagens();
    entrar(chefe);
    SIS_FRMCONFCORREIO &s = tela<SIS_FRMCONFCORREIO>();
    const struct {
        int item;
        const char *digitado;  // typed over the choice
        qint32 gravado;        // 0: refused
        bool entrado;          // the typed name entered as a choice
    } casos[] = {{1, nullptr, caio2, false}, {0, nullptr, caio1, false}, {0, "OUTRO", 0, false}, {0, "OUTRO", 0, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        for (int i = 0; i < s.CMBSEL->count(); ++i)
            if (s.CMBSEL->itemText(i).startsWith("ICOR")) s.CMBSEL->setCurrentIndex(i);
        s.CMBSEL_Click();
        ASSERT_EQ(s.CMBUSUARIO->itemText(c.item), "CAIO");
        s.CMBUSUARIO->setCurrentIndex(c.item);
        s.CMBUSUARIO_Click();
        if (c.digitado) s.CMBUSUARIO->setEditText(c.digitado);
        if (c.entrado) s.CMBUSUARIO_Click();  // a name of no user
        s.CHK8->setChecked(true);
        sql("DELETE FROM sis_correio_sistema_usuario");
        dlg->limpar();
        s.BtSalvar->click();
        if (!c.gravado) {
            EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O USUARIO !"});
            EXPECT_EQ(contar("sis_correio_sistema_usuario"), 0);
            continue;
        }
        EXPECT_EQ(dlg->textos(), QStringList());
        EXPECT_EQ(contar("sis_correio_sistema_usuario",
                         QString("IDtAS = '8' AND cUS_Dest = '%1' AND DESTINATARIO = 'CAIO'").arg(c.gravado)), 1);
    }
    s.descarregar();
}

// A failure inside the fetch (here the box that tells the mailbox could not
// be read) is reported under the fetch's own code and name.
TEST_P(TelasEmail, FalhaDaLeituraDaCaixaNaSuaRotina) {
    struct DialogosQueFalham : DialogsRoteirizados {
        Resposta mensagem(const Mensagem &m) override {
            if (m.texto.startsWith(u"NÃO FOI POSSIVEL")) throw std::runtime_error("caixa recusada no teste");
            return DialogsRoteirizados::mensagem(m);
        }
    };
    dlg.reset();
    dlg.reset(new DialogosQueFalham);
    entrar(usuario("ANA"));
    ContaEmail c = lerContaEmail();
    c.portaEntrada = 1;  // nobody answers there
    gravarContaEmail(c);
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(tela<SIS_FRMWEBEMAIL>(), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S225007");
    EXPECT_EQ(ROTINA_ERRO, "RECEBER_MSG");
}

TEST_P(TelasEmail, ClienteDeEmailEnviaERecebe) {
    entrar(usuario("ANA"));
    const QString anexo = pastaConta.filePath("nota.txt");
    {
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("NOTA");
    }
    SIS_FRMWEBEMAIL &w = tela<SIS_FRMWEBEMAIL>();
    EXPECT_EQ(w.LBLPROCESSO, "ENTRADA");
    EXPECT_EQ(w.GRIDENTRADA->Rows(), 1);  // empty mailbox: the header stays
    EXPECT_EQ(w.GRIDENTRADA->ColWidth(0), 900);
    EXPECT_EQ(w.LBLEMITENTE->text(), "");  // nothing writes the sender's label
    w.BTESCREVER->click();
    ASSERT_EQ(w.LBLPROCESSO, "ENVIAR");
    w.TXTDESTINATARIO->setText("cliente@exemplo.com");
    w.TXTASSUNTO->setText("Orçamento");
    w.TXTMSGEMAIL->setPlainText("Segue o orçamento.");
    w.TXTASSINATURA->setPlainText("Loja");
    dlg->arquivo(anexo);
    w.BTANEXAR->click();
    EXPECT_EQ(w.TXTANEXO->text(), anexo);
    w.BTENVIAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    ASSERT_EQ(servidor.caixa().size(), 1);
    // Back in the inbox, which fetched the mail just sent.
    EXPECT_EQ(w.LBLPROCESSO, "ENTRADA");
    ASSERT_EQ(w.GRIDENTRADA->Rows(), 2);
    EXPECT_EQ(w.GRIDENTRADA->TextMatrix(1, 2), u"Orçamento"_s);
    // The message's text stands under "ANEXO", as the messaging interface's note text did.
    EXPECT_EQ(w.GRIDENTRADA->TextMatrix(1, 4), u"Segue o orçamento.Loja"_s);
    EXPECT_EQ(w.GRIDENTRADA->TextMatrix(0, 0), "MARCAR");
    EXPECT_EQ(w.caixa.value(0).anexos, QStringList{"nota.txt"});
    // "LIDO" by the message's read flag (a POP3 box has none).
    EXPECT_EQ(w.GRIDENTRADA->TextMatrix(1, 5), u"NÃO"_s);
    w.caixa[0].lida = true;
    w.CARREGAR_GRIDENTRADA();
    EXPECT_EQ(w.GRIDENTRADA->TextMatrix(1, 5), "SIM");
    // The outbox lists the same fetched messages under its own headers.
    w.CARREGAR_GRIDSAIDA();
    ASSERT_EQ(w.GRIDSAIDA->Rows(), 2);
    ASSERT_EQ(w.GRIDSAIDA->Cols(), 5);
    const QStringList cabecalhos{"MARCAR", "PARA", "ASSUNTO", "ENVIADO EM", "ANEXO"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(w.GRIDSAIDA->TextMatrix(0, c), cabecalhos[c]);
    EXPECT_EQ(w.GRIDSAIDA->TextMatrix(1, 2), u"Orçamento"_s);
    EXPECT_EQ(w.GRIDSAIDA->TextMatrix(1, 4), "");
    // "RAZAO" puts the entity's name in the addressee's place for good.
    w.BTESCREVER->click();
    w.BTRAZAO->click();
    EXPECT_TRUE(w.FRADESTINATARIO->isHidden());
    EXPECT_FALSE(w.FRARAZAO->isHidden());
    w.CMBSELECAO->setCurrentText("ENVIAR EMAIL");
    w.CMBSELECAO_Click();
    EXPECT_TRUE(w.FRADESTINATARIO->isHidden());
    // A bad address is refused before anything is sent.
    w.BTESCREVER->click();
    w.TXTDESTINATARIO->setText("x@y.com\r\nBcc: z@w.com");
    dlg->limpar();
    w.BTENVIAR->click();
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(servidor.caixa().size(), 1);
    w.descarregar();
}

// Enter typed in the subject presses no button: nothing is sent by it.
TEST_P(TelasEmail, EnterNoAssuntoNaoEnviaODocumento) {
    entrar(usuario("ANA"));
    DADOS_EMPRESA.EMAIL = "firma@exemplo.com.br";
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, EMAIL, SIT_REG) VALUES ('MIROL LTDA', 1, 'mirol@x.com', 'E')");
    PedidoEmailDocumento p;
    p.contexto = "CONFERIR PEDIDO";
    p.crs = QString::number(db().ultimoId());
    bool aberto = false;
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
        s->show();
        s->TXTASSUNTO->setFocus();
        QTest::keyClick(s->TXTASSUNTO, Qt::Key_Return);
        aberto = s->isVisible();
        s->close();
        return 0;
    });
    abrirEmailDocumento(p);
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(servidor.caixa().size(), 0);
}

// Only a null e-mail of the register takes the caller's addresses: an empty
// one is the recipient as it stands, with no copy.
TEST_P(TelasEmail, EmailVazioDoCadastroNaoTomaODoChamador) {
    entrar(usuario("ANA"));
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, EMAIL, SIT_REG) VALUES ('MIROL LTDA', 1, '', 'E')");
    PedidoEmailDocumento p;
    p.contexto = "COLETA";
    p.crs = QString::number(db().ultimoId());
    p.email = "coleta@mirol.com";
    p.emailCopia = "copia@mirol.com";
    QString para = "?", copia = "?";
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
        para = s->TXTDESTINATARIO->text();
        copia = s->TXTCOPIADESTINO->text();
        return 0;
    });
    abrirEmailDocumento(p);
    EXPECT_EQ(para, "");
    EXPECT_EQ(copia, "");
}

// A failure of the register lookup is reported under that routine's own
// code and name, not under the load.
TEST_P(TelasEmail, FalhaDaLeituraDoDocumentoNaSuaRotina) {
    entrar(usuario("ANA"));
    PedidoEmailDocumento p;
    p.contexto = "CONFERIR PEDIDO";
    p.crs = "7";
    definirGanchoComando([](Conexao &, const QString &comando) {
        if (comando.contains("sis_rs_cliente", Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("recusado no teste"));
    });
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(abrirEmailDocumento(p), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(LOCAL_ERRO, "S477003");
    EXPECT_EQ(ROTINA_ERRO, "MOSTRAR_DADOS");
}

TEST_P(TelasEmail, DocumentoPorEmail) {
    entrar(usuario("ANA"));
    // The sender shown is the firm's own address; the mail goes out from the account.
    DADOS_EMPRESA.EMAIL = "firma@exemplo.com.br";
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, EMAIL, SIT_REG) VALUES ('MIROL LTDA', 1, NULL, 'E')");
    const QString crs = QString::number(db().ultimoId());
    PedidoEmailDocumento p;
    p.contexto = "COLETA";
    p.crs = crs;
    p.email = "coleta@mirol.com";
    p.emailCopia = "copia@mirol.com";
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
        EXPECT_EQ(s->windowTitle(), "COLETA");
        EXPECT_EQ(s->TXTDESTINATARIO->text(), "coleta@mirol.com");
        EXPECT_EQ(s->TXTCOPIADESTINO->text(), "copia@mirol.com");
        EXPECT_EQ(s->TXTASSUNTO->text(), "COLETA DE MATERIAL MIROL");
        EXPECT_EQ(s->TXTEMITENTE->text(), "firma@exemplo.com.br");
        EXPECT_FALSE(s->TXTEMITENTE->isEnabled());
        EXPECT_TRUE(s->FRARAZAO->isVisibleTo(s));
        s->BTENVIAR->click();
        return 0;
    });
    abrirEmailDocumento(p);
    EXPECT_EQ(dlg->textos(), QStringList{u"EMAIL TRANSMITIDO COM SUCESSO !\rVERIFIQUE SEU EMAIL !"_s});
    ASSERT_EQ(servidor.caixa().size(), 1);
    EXPECT_EQ(servidor.destinatarios(), QList<QByteArray>{"<coleta@mirol.com>"});
    // A key without a register row.
    p.crs = "999999";
    dlg->limpar();
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        static_cast<SIS_SUBFRMEMAIL *>(d)->BTENVIAR->click();
        return 0;
    });
    abrirEmailDocumento(p);
    EXPECT_EQ(dlg->textos(), (QStringList{u"Cliente não Encontrado !"_s,
                                          "FAVOR INFORMAR O EMITENTE QUE DESEJA ENVIAR O EMAIL!"}));
    // Without a register row the entity frame still follows the mail's title:
    // hidden for a scrap report, shown and read-only for a collection.
    for (const auto &[contexto, visivel] : {std::pair{"SCRAPP", false}, std::pair{"COLETA", true}}) {
        p.contexto = QString::fromLatin1(contexto);
        dlg->limpar();
        dlg->aoAbrir("SIS_SUBFRMEMAIL", [&, visivel = visivel](QDialog *d) {
            auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
            EXPECT_EQ(s->FRARAZAO->isVisibleTo(s), visivel) << s->windowTitle().toStdString();
            EXPECT_FALSE(s->FRARAZAO->isEnabled());
            s->BTCANCELAR->click();
            return 0;
        });
        abrirEmailDocumento(p);
    }
    // A client looked up under the kind "CLIENTE" gives its own type and species.
    sql("INSERT INTO sis_rs_cliente_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (77, 'ATACADO', 'E')");
    sql("UPDATE SIS_RS_CLIENTE SET IDeRS = 77 WHERE CRS = ?", {crs});
    p.contexto = "CTRLSAIDA";
    p.crs = crs;
    p.tipoRazao = "CLIENTE";
    dlg->limpar();
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
        EXPECT_EQ(s->LBLTIPORAZAO, valor("SELECT TIPO_RS FROM SIS_RS_IDTIPO WHERE IDtRS = 1").toString());
        EXPECT_EQ(s->LBLESPECIE, "ATACADO");
        s->BTCANCELAR->click();
        return 0;
    });
    abrirEmailDocumento(p);
}

// The captions beside the fields are buttons that do nothing when pressed;
// a send the mail server refuses keeps the screen and what was typed.
TEST_P(TelasEmail, LegendasSaoBotoesEEnvioRecusadoMantemATela) {
    entrar(usuario("ANA"));
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, EMAIL, SIT_REG) VALUES ('MIROL LTDA', 1, 'a@mirol.com', 'E')");
    PedidoEmailDocumento p;
    p.contexto = "COLETA";
    p.crs = QString::number(db().ultimoId());
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
        const struct {
            const char *nome, *legenda;
        } legendas[] = {{"BTCLIENTE", "C L I E N T E"},
                        {"BTDESTINATARIO", "DESTINATARIO"},
                        {"BTCOPIAPARA", "COPIA PARA "},
                        {"BTASSUNTO", "ASSUNTO"},
                        {"BTCATALAGOENDERECO", ""}};
        for (const auto &l : legendas) {
            SCOPED_TRACE(l.nome);
            auto *b = s->findChild<QPushButton *>(QString::fromLatin1(l.nome));
            if (!b) {
                ADD_FAILURE() << "sem o botão";
                continue;
            }
            EXPECT_EQ(b->text(), QString::fromLatin1(l.legenda));
            const QString destino = s->TXTDESTINATARIO->text(), assunto = s->TXTASSUNTO->text();
            dlg->limpar();
            b->click();
            EXPECT_TRUE(dlg->textos().isEmpty());
            EXPECT_EQ(s->TXTDESTINATARIO->text(), destino);
            EXPECT_EQ(s->TXTASSUNTO->text(), assunto);
        }
        // The server refuses: the mail typed stays on the screen.
        ContaEmail c = lerContaEmail();
        c.portaSmtp = 1;
        gravarContaEmail(c);
        s->TXTMSGEMAIL->setPlainText("TEXTO DIGITADO");
        dlg->limpar();
        s->BTENVIAR->click();
        EXPECT_EQ(dlg->textos().size(), 1);
        EXPECT_TRUE(dlg->textos().value(0).startsWith(u"NÃO FOI POSSIVEL ENVIAR O EMAIL: "_s));
        EXPECT_EQ(s->TXTMSGEMAIL->toPlainText(), "TEXTO DIGITADO");
        s->BTCANCELAR->click();
        return 0;
    });
    abrirEmailDocumento(p);
    EXPECT_TRUE(servidor.caixa().isEmpty());
}

// An empty field refuses the mail and comes first in the tab order; the
// focus stays where it was and nothing is sent.
TEST_P(TelasEmail, CampoVazioVemPrimeiroNaOrdem) {
    entrar(usuario("ANA"));
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, EMAIL, SIT_REG) VALUES ('MIROL LTDA', 1, 'a@mirol.com', 'E')");
    PedidoEmailDocumento p;
    p.contexto = "COLETA";
    p.crs = QString::number(db().ultimoId());
    dlg->aoAbrir("SIS_SUBFRMEMAIL", [&](QDialog *d) {
        auto *s = static_cast<SIS_SUBFRMEMAIL *>(d);
        auto *msg = s->TXTMSGEMAIL;
        const struct {
            QWidget *campo;
            const char *mensagem;
        } casos[] = {{msg, "FAVOR INFORMAR A MENSAGEM DO EMAIL!"},
                     {s->TXTASSUNTO, "FAVOR INFORMAR O ASSUNTO DO EMAIL!"},
                     {s->TXTDESTINATARIO, "FAVOR INFORMAR O DESTINATARIO QUE DESEJA ENVIAR O EMAIL!"},
                     {s->TXTEMITENTE, "FAVOR INFORMAR O EMITENTE QUE DESEJA ENVIAR O EMAIL!"}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.mensagem);
            auto *linha = qobject_cast<QLineEdit *>(c.campo);
            const QString antes = linha ? linha->text() : msg->toPlainText();
            linha ? linha->clear() : msg->clear();
            s->TXTCOPIADESTINO->setFocus();
            dlg->limpar();
            s->BTENVIAR->click();
            EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(c.campo));
            EXPECT_EQ(s->focusWidget(), s->TXTCOPIADESTINO);
            linha ? linha->setText(antes) : msg->setPlainText(antes);
        }
        s->BTCANCELAR->click();
        return 0;
    });
    abrirEmailDocumento(p);
    EXPECT_TRUE(servidor.caixa().isEmpty());
}

KORV_NOS_DOIS_MOTORES(TelasEmail);

}  // namespace
