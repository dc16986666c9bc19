// The message pad driven through its widgets: a message written with a
// register entity as sender, then listed, read, shown again with that
// sender and deleted by its addressee; refused to another user.
#include "mensagens_fixture.h"
#include "address/receptor_cep.h"
#include "messaging/correio_dados.h"
#include "messaging/correio_tela.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "core/transacao_repetida.h"
#include "platform/encerrar.h"
#include "platform/scripted_dialogs.h"
#include "support/impasse.h"
#include "support/ordem_tab.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace korv;

namespace {

class CorreioTela : public teste::MensagensTeste {
protected:
    // A step that fails ends the program under the location code and the
    // routine name of the routine it failed in.
    struct CasoFalha {
        const char *caso, *local, *rotina;
        std::function<void()> passo;
    };
    void conferirFalhas(const std::vector<CasoFalha> &casos, const std::function<void()> &aposCada = {}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(c.passo(), ProgramaEncerrado);
            definirGanchoComando({});
            if (aposCada) aposCada();
            EXPECT_EQ(LOCAL_ERRO, c.local);
            EXPECT_EQ(ROTINA_ERRO, c.rotina);
        }
    }
    SIS_FRMCORREIO &abrir(qint32 cus) {
        entrar(cus);
        if (Global<SIS_FRMCORREIO>::existe()) {
            Global<SIS_FRMCORREIO>::descarregar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TELA_CHAMADORA = "ABERTURA";
        return tela<SIS_FRMCORREIO>();
    }
    static void escolher(QComboBox *c, const QString &t) {
        const int i = c->findText(t);
        ASSERT_GE(i, 0) << t.toStdString();
        c->setCurrentIndex(i);
    }
    static void operacao(SIS_FRMCORREIO &p, int pse) {
        for (int i = 0; i < p.CMBSEL->count(); ++i)
            if (valorPse(p.CMBSEL->itemText(i)) == pse) {
                p.CMBSEL->setCurrentIndex(i);
                p.CMBSEL_Click();
                return;
            }
        FAIL() << "operation " << pse;
    }
    // Only the page of the current tab is drawn: a page shown by hand while
    // another is in front would be drawn through it.
    static void soAPaginaDaFrente(SIS_FRMCORREIO &p) {
        for (int i = 0; i < p.TABGERAL->count(); ++i)
            EXPECT_EQ(p.TABGERAL->widget(i)->isVisibleTo(p.TABGERAL), i == p.TABGERAL->currentIndex())
                << "pagina " << i << " (" << p.TABGERAL->tabText(i).toStdString() << "), frente "
                << p.TABGERAL->currentIndex();
    }
    static int valorPse(const QString &sel) {
        return sel.startsWith("ICOR") ? 4891 : sel.startsWith("CCOR") ? 4890 : sel.startsWith("RCOR") ? 45 : 0;
    }
};

TEST_P(CorreioTela, MensagemComRemetenteDoCadastro) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, CLASSE, CNPJ, SIT_REG) VALUES "
        "('SILVA E FILHOS', 1, 'J', '11.222.333/0001-81', 'E')");
    const qint32 crs = qint32(db().ultimoId());

    SIS_FRMCORREIO &p = abrir(ana);
    // Opened by the panel: the consult operation is chosen by itself.
    EXPECT_EQ(p.LBLPROCESSO, "CONSULTAR");
    EXPECT_EQ(p.LBLAJUDA->text(), u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO"_s);
    operacao(p, 4891);
    ASSERT_EQ(p.LBLPROCESSO, "ANOTAR");
    EXPECT_EQ(p.CMBSTATUS_MSG->currentText(), "1-NORMAL");

    // Saving without an addressee is refused.
    p.BTENVIAR->click();
    EXPECT_EQ(dlg->textos().value(0), "FAVOR INFORMAR O DESTINATARIO");
    EXPECT_EQ(contar("SIS_CORREIO"), 0);

    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    EXPECT_TRUE(p.TABGERAL->TabVisible(1));
    EXPECT_TRUE(p.TABGERAL->TabVisible(2));
    soAPaginaDaFrente(p);
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    EXPECT_EQ(p.LBLIDtRS, "1");
    // Check 4: no entity picked yet.
    p.TXTASSUNTOPRI->setText("COBRANCA");
    p.TXTASSUNTO->setPlainText("LIGAR PARA O CLIENTE");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"});

    // A click on the name caption switches the search to as-you-type and back.
    const QString enter = p.FRAGRID->title();
    QTest::mouseClick(p.LBLMNOMECLIENTE, Qt::LeftButton);
    EXPECT_EQ(p.FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    QTest::mouseClick(p.LBLMNOMECLIENTE, Qt::LeftButton);
    EXPECT_EQ(p.FRAGRID->title(), enter);
    p.TXTPESQUISA->setText("SILVA");
    QTest::keyClick(p.TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(p.GRIDRAZAO->Rows(), 2);
    p.GRIDRAZAO->setRow(1);
    p.GRIDRAZAO_Click();
    EXPECT_EQ(p.LBLCRS, QString::number(crs));
    EXPECT_EQ(p.LBLRAZAOSOCIAL->text(), "SILVA E FILHOS");
    EXPECT_EQ(p.MSKCNPJ->Text(), "11.222.333/0001-81");  // a company's CNPJ also goes to its box
    // Another register kind chosen after the pick: the client shown is the sender.
    escolher(p.CMBTIPORAZAO, "FORNECEDOR");
    p.CMBTIPORAZAO_Click();
    EXPECT_EQ(p.LBLIDtRS, "4");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    ASSERT_EQ(contar("SIS_CORREIO", "cUS_Dest = ? AND CUS = ? AND IDtREMT = 2 AND IDtRS_REMT = 1 AND CRS_REMT = ?",
                     {beto, ana, crs}),
              1);
    EXPECT_EQ(valor("SELECT NOME_REDATOR FROM SIS_CORREIO").toString(), "ANA");

    // The addressee lists, reads and sees the sender again.
    SIS_FRMCORREIO &q = abrir(beto);
    ASSERT_EQ(q.LBLPROCESSO, "CONSULTAR");
    ASSERT_EQ(q.GRIDCORREIO->Rows(), 2);
    EXPECT_EQ(q.GRIDCORREIO->TextMatrix(1, 1), "ANA");
    EXPECT_EQ(q.GRIDCORREIO->TextMatrix(1, 5), "MSG NOVA");
    q.GRIDCORREIO->setRow(1);
    q.GRIDCORREIO_DblClick();
    EXPECT_EQ(q.LBLPROCESSO, "SEL");
    EXPECT_EQ(q.LBLNOME_REDATOR->text(), "ANA");
    EXPECT_EQ(q.LBLRAZAOSOCIAL->text(), "SILVA E FILHOS");
    EXPECT_TRUE(q.BtExcluir->isVisibleTo(&q));
    q.BTLER->click();
    EXPECT_EQ(q.LBLPROCESSO, "LER");
    EXPECT_EQ(q.TXTASSUNTO->toPlainText(), "LIGAR PARA O CLIENTE");
    EXPECT_FALSE(q.FRAMENSAGEM->isEnabled());  // read, not changed
    EXPECT_EQ(valor("SELECT SPS FROM SIS_CORREIO").toInt(), 926);
    dlg->responder(Resposta::Sim);
    q.BtExcluir->click();
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_CORREIO").toString(), "X");
}

// A row picked from the result list is the entity of the register that
// list was read from, even when another kind was chosen after the search.
TEST_P(CorreioTela, RemetenteEscolhidoEDoCadastroDaLista) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, CLASSE, SIT_REG) VALUES ('SILVA E FILHOS', 1, 'J', 'E')");
    const qint32 crs = qint32(db().ultimoId());
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (?, 'PECAS OUTRAS', 4, 'E')", {crs});

    SIS_FRMCORREIO &p = abrir(ana);
    operacao(p, 4891);
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    p.TXTPESQUISA->setText("SILVA");
    QTest::keyClick(p.TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(p.GRIDRAZAO->Rows(), 2);
    // The kind changed while the clients are listed, then a client picked.
    escolher(p.CMBTIPORAZAO, "FORNECEDOR");
    p.CMBTIPORAZAO_Click();
    p.GRIDRAZAO->setRow(1);
    p.GRIDRAZAO_Click();
    EXPECT_EQ(p.LBLRAZAOSOCIAL->text(), "SILVA E FILHOS");
    p.TXTASSUNTOPRI->setText("COBRANCA");
    p.TXTASSUNTO->setPlainText("LIGAR");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(contar("SIS_CORREIO", "cUS_Dest = ? AND IDtRS_REMT = 1 AND CRS_REMT = ?", {beto, crs}), 1);
}

// The search by document starts at the CPF, whose box comes first in the
// tab order without the focus; the other kinds focus their box.
// The sender lookup's routines report a failure under their own location
// code and name, not under the handler that called them.
TEST_P(CorreioTela, FalhaDaPesquisaDoRemetenteNaSuaRotina) {
    // A box that fails once, where the lookup shows a message.
    struct DialogosQueFalham : DialogsRoteirizados {
        bool falhar = false;
        Resposta mensagem(const Mensagem &m) override {
            if (std::exchange(falhar, false)) throw std::runtime_error("caixa recusada no teste");
            return DialogsRoteirizados::mensagem(m);
        }
    };
    dlg.reset();
    auto *caixas = new DialogosQueFalham;
    dlg.reset(caixas);
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, CLASSE, CPF, SIT_REG) VALUES "
        "('JOSE DA SILVA', 1, 'F', '123.456.789-09', 'E')");
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    operacao(p, 4891);
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    auto enter = [&](QWidget *caixa) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        static_cast<QObject &>(p).eventFilter(caixa, &tecla);
    };
    auto recusarCadastro = [] {
        definirGanchoComando([](Conexao &, const QString &sql) {
            if (sql.contains(QLatin1String("sis_rs_cliente"), Qt::CaseInsensitive))
                throw ErroBanco(QStringLiteral("recusado no teste"));
        });
    };
    const std::vector<CasoFalha> casos = {
        {"pesquisa pelo CPF", "P029057", "CARREGAR_GRIDSELRAZAO",
         [&] {
             p.OPTPESQ_DOCUMENTO->click();
             p.MSKCPF->setMaskText(QStringLiteral("123.456.789-09"));
             recusarCadastro();
             enter(p.MSKCPF);
         }},
        {"fone vazio", "P029061", "CONSISTE_CADASTRO",
         [&] {
             p.OPTPESQFONE->click();
             caixas->falhar = true;
             enter(p.MSKTELPESQ);
         }},
        {"entidade escolhida", "P029056", "MOSTRAR_RAZAO",
         [&] {
             p.OPTPESQ_DOCUMENTO->click();
             p.MSKCPF->setMaskText(QStringLiteral("123.456.789-09"));
             enter(p.MSKCPF);
             ASSERT_EQ(p.GRIDRAZAO->Rows(), 2);
             p.GRIDRAZAO->setRow(1);
             recusarCadastro();
             emit p.GRIDRAZAO->Click();
         }},
    };
    conferirFalhas(casos, [&] { caixas->falhar = false; });
}

// Each routine of the pad's own cycle reports a failure under its own
// location code and name, not under the handler of whoever called it.
TEST_P(CorreioTela, FalhaNaRotinaDoCicloComSeuCodigo) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, TEXTO, SPS, SIT_REG) "
        "VALUES (?, ?, 'BETO', 'NOVA', 'TEXTO', 925, 'E')",
        {ana, beto});
    auto recusar = [](const char *trecho) {
        definirGanchoComando([t = QString::fromLatin1(trecho)](Conexao &, const QString &sql) {
            if (sql.contains(t, Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("recusado no teste"));
        });
    };
    auto abrirComo = [&](const char *chamadora) {
        entrar(ana);
        if (Global<SIS_FRMCORREIO>::existe()) {
            Global<SIS_FRMCORREIO>::descarregar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TELA_CHAMADORA = QString::fromLatin1(chamadora);
        tela<SIS_FRMCORREIO>();
    };
    const std::vector<CasoFalha> casos = {
        {"identidade na abertura", "S-0111-00004", "IDENTIFICAR_FORMULARIO",
         [&] {
             recusar("korvande_doc_ast_procedimento");
             abrirComo("ABERTURA");
         }},
        {"mensagens novas, aberto pelo proprio nome", "S-0111-00021", "IDENTIFICAR_OUTROFORMULARIO",
         [&] {
             recusar("FROM SIS_CORREIO WHERE cUS_Dest");
             abrirComo("CORREIO");
         }},
        {"listas da escrita", "S-0111-00023", "CARREGAR_COMBO",
         [&] {
             SIS_FRMCORREIO &p = abrir(ana);
             recusar("sis_correio_statusmsg");
             operacao(p, 4891);
         }},
        {"mensagem mostrada", "S-0111-00024", "MOSTRAR_DADOS",
         [&] {
             SIS_FRMCORREIO &p = abrir(ana);
             ASSERT_EQ(p.GRIDCORREIO->Rows(), 2);
             p.GRIDCORREIO->setRow(1);
             recusar("sis_correio_idremetente");
             emit p.GRIDCORREIO->DblClick();
         }},
    };
    conferirFalhas(casos);
}

// The writing frame holds the subject, the writing box and the ready-made
// messages; the box is emptied with the other fields.
TEST_P(CorreioTela, CaixaDeRedacaoNoQuadroDaRedacao) {
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    operacao(p, 4891);
    auto *redacao = p.FRAREDACAO->findChild<QLineEdit *>(QStringLiteral("TXTREDACAO"));
    ASSERT_NE(redacao, nullptr);
    EXPECT_EQ(p.TXTASSUNTOPRI->parentWidget(), p.FRAREDACAO);
    EXPECT_EQ(p.FRAMSGPRONTA->parentWidget(), p.FRAREDACAO);
    redacao->setText("RASCUNHO");
    p.BTCANCELAR->click();
    EXPECT_EQ(redacao->text(), "");
}

// An operation of another process chosen while a message is written keeps
// the mode and lays it out again as it is entered: the addressee list in
// view, no page of the sender; after a refused save only "Cancelar".
TEST_P(CorreioTela, OutraOperacaoRefazOModoDaEscrita) {
    usuario("BETO");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (4899, 111, 'XCOR-OUTRA', 1, 'E')");
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    auto abas = [&] {
        QList<int> l;
        if (p.TABGERAL->isHidden()) return l;
        for (int i = 0; i < p.TABGERAL->Tabs(); ++i)
            if (p.TABGERAL->TabVisible(i)) l << i;
        return l;
    };
    auto botoes = [&] {
        QStringList l;
        for (QPushButton *b : {p.BTENVIAR, p.BTLER, p.BTARQUIVAR, p.BtExcluir, p.BtImp, p.BTCANCELAR, p.BTAJUDA, p.BTSAIR})
            if (!b->isHidden()) l << b->objectName();
        return l;
    };
    auto outra = [&] {
        escolher(p.CMBSEL, "XCOR-OUTRA");
        p.CMBSEL_Click();
    };
    operacao(p, 4891);
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, "USUARIO SELECIONADO");
    p.CMBTIPO_REMETENTE_Click();
    ASSERT_TRUE(p.TABGERAL->TabVisible(2));
    outra();
    ASSERT_EQ(p.LBLPROCESSO, "ANOTAR");
    EXPECT_EQ(abas(), QList<int>{3});
    EXPECT_EQ(p.TABGERAL->Tab(), 3);
    EXPECT_FALSE(p.FRAUSUARIO->isHidden());
    EXPECT_TRUE(p.FRAUSUARIO_SEL->isHidden());
    EXPECT_TRUE(p.FRAANOTAR_MSG->isHidden());
    EXPECT_EQ(botoes(), (QStringList{"BTENVIAR", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));

    // A refused save leaves "INCLUIR": laid out again, it shows only "Cancelar".
    dlg->limpar();
    p.BTENVIAR->click();
    ASSERT_EQ(p.LBLPROCESSO, "INCLUIR");
    outra();
    ASSERT_EQ(p.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(abas(), QList<int>{});
    EXPECT_TRUE(p.FRAOPCAO->isHidden());
    EXPECT_EQ(botoes(), (QStringList{"BTCANCELAR", "BTAJUDA", "BTSAIR"}));
}

// An empty option text of the consult process: the pad takes its number
// and stays in the first view, as the choice of an empty text does nothing.
TEST_P(CorreioTela, ConsultaDeTextoVazioFicaNaPrimeiraVista) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = '' WHERE PSE = 4890");
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    EXPECT_EQ(p.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(p.LBLPSE, "4890");
    EXPECT_TRUE(p.TABGERAL->isHidden());
}

// Enter in the empty postal-code box of a new contact shows the postal-code
// screen; its result's city is the contact's city, an empty one none.
TEST_P(CorreioTela, CidadeDoResultadoDoCep) {
    usuario("BETO");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9800001, 'CIDADE TESTE', 98, 'E'), "
        "(9800002, 'OUTRA CIDADE', 98, 'E')");
    QString cidade;
    int aberturas = 0;
    registrarTela("SIS_FRMCEP", [&] {
        ++aberturas;
        RESULTADO_CEP.CIDADE = cidade;
    });
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    operacao(p, 4891);
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, "NOVO CONTATO");
    p.CMBTIPO_REMETENTE_Click();
    auto enter = [&] {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        static_cast<QObject &>(p).eventFilter(p.MSKCEP, &tecla);
    };
    escolher(p.CMBCIDADE, "OUTRA CIDADE");
    cidade = "CIDADE TESTE";
    enter();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(p.CMBCIDADE->currentText(), "CIDADE TESTE");
    cidade.clear();
    enter();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(p.CMBCIDADE->currentText(), "");
    RESULTADO_CEP = {};
    registrarTela("SIS_FRMCEP", [] {});
}

// The list and the save report a failure under their own code and name;
// the read log has no handler of its own: its failure is the button's.
TEST_P(CorreioTela, FalhaDaListaEDaGravacaoNaSuaRotina) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, TEXTO, SPS, SIT_REG) "
        "VALUES (?, ?, 'BETO', 'NOVA', 'TEXTO', 925, 'E')",
        {ana, beto});
    auto recusar = [](const char *trecho) {
        definirGanchoComando([t = QString::fromLatin1(trecho)](Conexao &, const QString &sql) {
            if (sql.contains(t, Qt::CaseInsensitive)) throw ErroBanco(QStringLiteral("recusado no teste"));
        });
    };
    auto selecionada = [&]() -> SIS_FRMCORREIO & {
        SIS_FRMCORREIO &p = abrir(ana);
        EXPECT_EQ(p.GRIDCORREIO->Rows(), 2);
        p.GRIDCORREIO->setRow(1);
        p.GRIDCORREIO_DblClick();
        EXPECT_EQ(p.LBLPROCESSO, "SEL");
        return p;
    };
    const std::vector<CasoFalha> casos = {
        {"lista pelo filtro", "S-0111-00028", "CARREGAR_GRIDCORREIO",
         [&] {
             SIS_FRMCORREIO &p = abrir(ana);
             escolher(p.CMBOPCAO, "MENSAGEM LIDAS");
             recusar("FROM SIS_CORREIO A");
             emit p.CMBOPCAO->activated(p.CMBOPCAO->currentIndex());
         }},
        {"mensagem nova", "S-0111-00030", "GRAVAR_SIS_CORREIO",
         [&] {
             SIS_FRMCORREIO &p = abrir(ana);
             operacao(p, 4891);
             escolher(p.CMBDESTINATARIO, "BETO");
             p.CMBDESTINATARIO_Click();
             escolher(p.CMBTIPO_REMETENTE, "USUARIO SELECIONADO");
             p.CMBTIPO_REMETENTE_Click();
             p.TXTASSUNTOPRI->setText("ASSUNTO");
             p.TXTASSUNTO->setPlainText("TEXTO");
             recusar("INSERT INTO SIS_CORREIO ");
             p.BTENVIAR->click();
         }},
        {"leitura", "S-0111-00030", "GRAVAR_SIS_CORREIO",
         [&] {
             SIS_FRMCORREIO &p = selecionada();
             recusar("UPDATE SIS_CORREIO SET");
             p.BTLER->click();
         }},
        {"registro da leitura", "S-0111-00012", "BTLER_Click",
         [&] {
             SIS_FRMCORREIO &p = selecionada();
             recusar("INSERT INTO SIS_CORREIO_ARQPOSICAO");
             p.BTLER->click();
         }},
        {"exclusao", "S-0111-00030", "GRAVAR_SIS_CORREIO",
         [&] {
             SIS_FRMCORREIO &p = selecionada();
             recusar("UPDATE SIS_CORREIO SET");
             dlg->responder(Resposta::Sim);
             p.BtExcluir->click();
         }},
    };
    conferirFalhas(casos);
}

// Enter in the empty name box of the sender search, or in the subject, is
// taken by the box: no button of the pad is pressed by it.
TEST_P(CorreioTela, EnterNaCaixaNaoApertaBotao) {
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    p.show();
    operacao(p, 4891);
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    dlg->limpar();
    for (QLineEdit *caixa : {p.TXTPESQUISA, p.TXTASSUNTOPRI}) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Return);
        EXPECT_EQ(p.LBLPROCESSO, "ANOTAR");
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    }
}

TEST_P(CorreioTela, TipoDeDocumentoMostraSuaCaixa) {
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    operacao(p, 4891);
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    p.OPTPESQ_DOCUMENTO->click();
    EXPECT_EQ(p.CMBDOC->currentText(), "CPF");
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(p.MSKCPF));
    EXPECT_NE(p.focusWidget(), p.MSKCPF);
    const struct {
        const char *tipo;
        QWidget *caixa;
    } casos[] = {{"CNPJ", p.MSKCNPJ}, {"RG", p.TXTDOC}, {"CPF", p.MSKCPF}, {"IE", p.TXTDOC}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        p.MSKCPF->setEnabled(false);
        p.CMBDOC->setFocus();
        ASSERT_EQ(p.focusWidget(), p.CMBDOC);
        escolher(p.CMBDOC, QString::fromLatin1(c.tipo));
        emit p.CMBDOC->activated(p.CMBDOC->currentIndex());
        EXPECT_TRUE(c.caixa->isVisibleTo(&p));
        const bool cpf = c.caixa == p.MSKCPF;
        EXPECT_EQ(p.focusWidget(), cpf ? static_cast<QWidget *>(p.CMBDOC) : c.caixa);
        if (cpf) {
            EXPECT_TRUE(p.MSKCPF->isEnabled());
            EXPECT_EQ(p.MSKCPF->Text(), "___.___.___-__");
        }
        // The CPF box, put first once, stays there.
        EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(p.MSKCPF));
    }
}

// The new contact's phone, fax and mobile and the lookup's phone box take a
// mobile's ninth digit in the nine-digit form; eight digits keep the
// eight-digit form. The lookup's CNPJ box takes the letters of an
// alphanumeric CNPJ, as capitals, and finds the client stored with it.
TEST_P(CorreioTela, NonoDigitoNosFonesELetrasNoCnpj) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, CLASSE, CNPJ, SIT_REG) VALUES "
        "('LETRAS SA', 1, 'J', '12.ABC.345/01DE-35', 'E')");
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    p.show();
    QApplication::setActiveWindow(&p);
    operacao(p, 4891);
    auto digitar = [](MaskEdBox *b, const char *texto) {
        b->setMaskText(b->textoVazio());
        b->setFocus();
        b->setCursorPosition(0);
        QTest::keyClicks(b, QString::fromLatin1(texto));
    };
    escolher(p.CMBTIPO_REMETENTE, "NOVO CONTATO");
    p.CMBTIPO_REMETENTE_Click();
    p.TABGERAL->setTab(4);
    for (MaskEdBox *b : {p.MSKTEL, p.MSKFAX, p.MSKCEL, p.MSKTELPESQ}) {
        SCOPED_TRACE(b->objectName().toStdString());
        digitar(b, "987654321");
        EXPECT_EQ(b->Text(), "9.8765.4321");
        digitar(b, "33334444");
        EXPECT_EQ(b->Text(), "3333.4444");
    }
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    escolher(p.CMBTIPORAZAO, "CLIENTE");
    p.CMBTIPORAZAO_Click();
    p.OPTPESQ_DOCUMENTO->click();
    escolher(p.CMBDOC, "CNPJ");
    emit p.CMBDOC->activated(p.CMBDOC->currentIndex());
    digitar(p.MSKCNPJ, "12abc34501de35");
    EXPECT_EQ(p.MSKCNPJ->Text(), "12.ABC.345/01DE-35");
    QTest::keyClick(p.MSKCNPJ, Qt::Key_Return);
    ASSERT_EQ(p.GRIDRAZAO->Rows(), 2);
    EXPECT_EQ(p.GRIDRAZAO->TextMatrix(1, 1), "LETRAS SA");
}

TEST_P(CorreioTela, NovoContatoComoRemetente) {
    const qint32 ana = usuario("ANA");
    usuario("BETO");
    SIS_FRMCORREIO &p = abrir(ana);
    operacao(p, 4891);
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, "NOVO CONTATO");
    p.CMBTIPO_REMETENTE_Click();
    EXPECT_TRUE(p.TABGERAL->TabVisible(4));
    EXPECT_TRUE(p.TABGERAL->TabVisible(2));
    soAPaginaDaFrente(p);
    for (int i : {4, 2, 3}) {  // each page in front in turn, alone
        p.TABGERAL->setTab(i);
        soAPaginaDaFrente(p);
    }
    p.TXTASSUNTOPRI->setText("RETORNAR");
    p.TXTASSUNTO->setPlainText("LIGAR");
    struct Caso {
        const char *contato, *fone, *mensagem;
    } casos[] = {{"", "____.____", "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"},
                 {"JOAO", "____.____", "FAVOR INFORMAR O TELEFONE PARA CONTATO"}};
    for (const Caso &c : casos) {
        p.TXTCONTATO->setText(c.contato);
        p.MSKTEL->setMaskText(c.fone);
        dlg->limpar();
        p.BTENVIAR->click();
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(p.LBLPROCESSO, "INCLUIR");
    }
    p.MSKTEL->setMaskText("3333.4444");
    p.TXTNUMERO->setText("12");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(contar("SIS_CORREIO", "IDtREMT = 3 AND NUMERO = '12' AND IDcep IS NULL AND COMPLEMENTO IS NULL"), 1);
    // Cancel after writing again discards what was typed.
    operacao(p, 4891);
    p.TXTASSUNTOPRI->setText("X");
    p.BTCANCELAR->click();
    EXPECT_EQ(p.TXTASSUNTOPRI->text(), "");
    EXPECT_NE(p.LBLPROCESSO, "ANOTAR");
}

// Writing straight from a shown message starts a new one: it carries
// neither the shown message's postal code nor its sender entity.
TEST_P(CorreioTela, EscreverDeUmaMensagemMostradaComecaDoZero) {
    const qint32 ana = usuario("ANA");
    usuario("BETO");
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, SIT_REG) VALUES ('FORN ANTIGO', 'E')");
    const qint32 forn = qint32(db().ultimoId());
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, IDtREMT, IDcep, SPS, SIT_REG) "
        "VALUES (?, ?, 'ANA', 'CONTATO', 3, 77, 925, 'E')",
        {ana, ana});
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, IDtREMT, IDtRS_REMT, CRS_REMT, SPS, SIT_REG) "
        "VALUES (?, ?, 'ANA', 'FORNECEDOR', 2, 4, ?, 925, 'E')",
        {ana, ana, forn});
    auto escreverDaLinha = [&](SIS_FRMCORREIO &p, const QString &assunto) {
        for (int r = 1; r < p.GRIDCORREIO->Rows(); ++r)
            if (p.GRIDCORREIO->TextMatrix(r, 4) == assunto) p.GRIDCORREIO->setRow(r);
        ASSERT_EQ(p.GRIDCORREIO->TextMatrix(p.GRIDCORREIO->Row(), 4), assunto);
        p.GRIDCORREIO_DblClick();
        ASSERT_EQ(p.LBLPROCESSO, "SEL");
        operacao(p, 4891);
        ASSERT_EQ(p.LBLPROCESSO, "ANOTAR");
        escolher(p.CMBDESTINATARIO, "BETO");
        p.CMBDESTINATARIO_Click();
        p.TXTASSUNTOPRI->setText("NOVA");
        p.TXTASSUNTO->setPlainText("TEXTO");
    };

    SIS_FRMCORREIO &p = abrir(ana);
    escreverDaLinha(p, "CONTATO");
    escolher(p.CMBTIPO_REMETENTE, "NOVO CONTATO");
    p.CMBTIPO_REMETENTE_Click();
    p.TXTCONTATO->setText("JOAO");
    p.MSKTEL->setMaskText("3333.4444");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(contar("SIS_CORREIO", "cUS_Dest <> ? AND IDtREMT = 3 AND IDcep IS NULL", {ana}), 1);

    SIS_FRMCORREIO &q = abrir(ana);
    escreverDaLinha(q, "FORNECEDOR");
    escolher(q.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    q.CMBTIPO_REMETENTE_Click();
    escolher(q.CMBTIPORAZAO, "CLIENTE");
    q.CMBTIPORAZAO_Click();
    dlg->limpar();
    q.BTENVIAR->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"});
    EXPECT_EQ(contar("SIS_CORREIO", "cUS_Dest <> ? AND IDtREMT = 2", {ana}), 0);
}

// Opened with new messages, the pad reads its list once and shows each
// row in the colour of its status; with the form's identity and its
// operations (the consult operation among them) it runs two statements.
TEST_P(CorreioTela, AberturaLeAListaUmaVez) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, DT_EM, sMSG, SPS, SIT_REG) VALUES "
        "(?, ?, 'BETO', 'UM', '2026-01-02', 1, 925, 'E'), (?, ?, 'BETO', 'DOIS', '2026-01-03', 3, 925, 'E'), "
        "(?, ?, 'BETO', 'LIDA', '2026-01-01', 2, 926, 'E')",
        {ana, beto, ana, beto, ana, beto});
    int listas = 0, comandos = 0;
    capturarComandos([&](Conexao &, const QString &sql, const QVariantList &) {
        if (sql.contains(QLatin1String("FROM SIS_CORREIO A"))) ++listas;
        ++comandos;
    });
    const quint64 tomadas = leiturasAntecipadasTomadas();
    SIS_FRMCORREIO &p = abrir(ana);
    capturarComandos({});
    EXPECT_EQ(listas, 1);
    EXPECT_EQ(comandos, 2);
    // On the server both were sent as the pad began, before its widgets.
    EXPECT_EQ(leiturasAntecipadasTomadas() - tomadas, GetParam() == Motor::MySQL ? 2u : 0u);
    EXPECT_EQ(p.CMBSEL->currentText(), "CCOR-CONSULTAR MENSAGENS");
    EXPECT_EQ(p.LBLPROCESSO, "CONSULTAR");
    ASSERT_EQ(p.GRIDCORREIO->Rows(), 3);
    EXPECT_EQ(p.GRIDCORREIO->TextMatrix(1, 4), "UM");
    EXPECT_EQ(p.GRIDCORREIO->TextMatrix(2, 4), "DOIS");
    auto cor = [&](int r, int c) {
        return p.GRIDCORREIO->modelo()->data(p.GRIDCORREIO->modelo()->index(r, c), Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(cor(1, 0), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(cor(2, 7), QColor(0xFF, 0x80, 0x80));
}

TEST_P(CorreioTela, OutroUsuarioNaoMexeNaMensagem) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, ASSUNTO, SPS, SIT_REG) VALUES (?, ?, 'X', 925, 'E')", {beto, ana});
    const QString nr = valor("SELECT MAX(NR_MSG) FROM SIS_CORREIO").toString();
    SIS_FRMCORREIO &p = abrir(ana);
    // The message number forced into the pad of another user.
    p.LBLNR_MSG = nr;
    p.LBLPROCESSO = "SEL";
    p.INICIAR_TELA();
    EXPECT_EQ(p.LBLASSUNTO->text(), "");  // not shown
    dlg->limpar();
    p.LBLNR_MSG = nr;
    p.BTARQUIVAR_Click();
    EXPECT_EQ(dlg->textos().value(0), QString::fromUtf8(MSG_NAO_E_SUA));
    EXPECT_EQ(valor("SELECT SPS FROM SIS_CORREIO").toInt(), 925);
    EXPECT_EQ(contar("SIS_CORREIO_ARQPOSICAO"), 0);
}

// "Ajuda" opens the help once and leaves the opener's context to it.
TEST_P(CorreioTela, AjudaAbreUmaVezSemMudarOContexto) {
    int ajudas = 0;
    QString origem;
    registrarTela("SIS_FRMAJUDA", [&] {
        ++ajudas;
        origem = TELA_ORIGEM;
    });
    SIS_FRMCORREIO &p = abrir(usuario("ANA"));
    TELA_ORIGEM = QStringLiteral("PAINEL");
    p.show();
    ASSERT_TRUE(p.BTAJUDA->isVisible());
    p.BTAJUDA->click();
    EXPECT_EQ(ajudas, 1);
    EXPECT_EQ(origem, "PAINEL");
    EXPECT_EQ(TELA_ORIGEM, "PAINEL");
}

// The pad's modes, each with the buttons and tabs it shows: the opening by
// the panel, a new and a read message selected, read, printed and kept on
// a No to the delete, the repair operation, and writing straight after
// reading, whose addressee is chosen again from the list.
TEST_P(CorreioTela, ModosMostramSeusBotoesEAbas) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (45, 111, 'RCOR-REPARAR', 1, 'E')");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, TEXTO, SPS, SIT_REG) VALUES "
        "(?, ?, 'BETO', 'NOVA', 'TEXTO NOVO', 925, 'E'), (?, ?, 'BETO', 'LIDA', 'TEXTO LIDO', 926, 'E')",
        {ana, beto, ana, beto});
    SIS_FRMCORREIO &p = abrir(ana);
    auto botoes = [&] {
        QStringList l;
        for (QPushButton *b : {p.BTENVIAR, p.BTLER, p.BTARQUIVAR, p.BtExcluir, p.BtImp, p.BTCANCELAR, p.BTAJUDA, p.BTSAIR})
            if (!b->isHidden()) l << b->objectName();
        return l;
    };
    auto abas = [&] {
        QList<int> l;
        if (p.TABGERAL->isHidden()) return l;
        for (int i = 0; i < p.TABGERAL->Tabs(); ++i)
            if (p.TABGERAL->TabVisible(i)) l << i;
        return l;
    };
    auto selecionar = [&](const QString &filtro, const QString &assunto) {
        escolher(p.CMBOPCAO, filtro);
        p.CMBOPCAO_Click();
        ASSERT_EQ(p.GRIDCORREIO->Rows(), 2) << filtro.toStdString();
        ASSERT_EQ(p.GRIDCORREIO->TextMatrix(1, 4), assunto);
        p.GRIDCORREIO->setRow(1);
        p.GRIDCORREIO_DblClick();
        ASSERT_EQ(p.LBLPROCESSO, "SEL");
    };

    // Opened by the panel: the list of new messages, by name.
    ASSERT_EQ(p.LBLPROCESSO, "CONSULTAR");
    EXPECT_EQ(p.CMBSEL->currentText(), "CCOR-CONSULTAR MENSAGENS");
    EXPECT_EQ(p.CMBOPCAO->currentText(), "MENSAGEM MOVAS");
    EXPECT_EQ(p.CMBORDENAR->currentText(), "NOME");
    EXPECT_EQ(abas(), QList<int>{5});
    EXPECT_EQ(p.TABGERAL->Tab(), 5);
    EXPECT_EQ(botoes(), (QStringList{"BtImp", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));  // print: the list has rows

    // A new message selected offers its delete at once; printing only says so.
    selecionar("MENSAGEM MOVAS", "NOVA");
    EXPECT_EQ(abas(), QList<int>{0});
    EXPECT_EQ(botoes(), (QStringList{"BTLER", "BTARQUIVAR", "BtExcluir", "BtImp", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    dlg->limpar();
    p.BtImp->click();
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->textos(), QStringList{"AGUARDE EM BREVE -PROXIMAS VERSOES"});
    EXPECT_EQ(dlg->ultima()->titulo, "");
    EXPECT_EQ(p.LBLPROCESSO, "SEL");
    // No to the delete: nothing written, back to the list.
    dlg->limpar();
    dlg->responder(Resposta::Nao);
    p.BtExcluir->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"_s});
    EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO"_s);
    EXPECT_EQ(contar("SIS_CORREIO", "SIT_REG = 'E' AND SPS = 925"), 1);
    EXPECT_EQ(p.LBLPROCESSO, "CONSULTAR");

    // A message already read shows no delete until it is read again.
    selecionar("MENSAGEM LIDAS", "LIDA");
    EXPECT_EQ(botoes(), (QStringList{"BTLER", "BTARQUIVAR", "BtImp", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    p.BTLER->click();
    ASSERT_EQ(p.LBLPROCESSO, "LER");
    EXPECT_EQ(abas(), (QList<int>{0, 2}));
    EXPECT_EQ(p.TABGERAL->Tab(), 2);
    EXPECT_TRUE(p.FRAMSGPRONTA->isHidden());
    EXPECT_EQ(botoes(), (QStringList{"BTARQUIVAR", "BtExcluir", "BtImp", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));

    // Writing straight after reading: subject and text editable again, and
    // the addressee chosen from the list, not the one of the message read.
    operacao(p, 4891);
    ASSERT_EQ(p.LBLPROCESSO, "ANOTAR");
    EXPECT_EQ(abas(), QList<int>{3});
    EXPECT_EQ(p.TABGERAL->Tab(), 3);
    EXPECT_EQ(p.LBLAJUDA->text(), "SELECIONE O DESTINATARIO");
    EXPECT_EQ(botoes(), (QStringList{"BTENVIAR", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    EXPECT_TRUE(p.FRAMENSAGEM->isEnabled());
    EXPECT_FALSE(p.FRAUSUARIO->isHidden());
    EXPECT_TRUE(p.FRAUSUARIO_SEL->isHidden());
    // A name typed, not chosen, has no code.
    p.CMBDESTINATARIO->setEditText("BETO");
    p.TXTASSUNTOPRI->setText("ASSUNTO");
    p.TXTASSUNTO->setPlainText("TEXTO");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"});
    EXPECT_EQ(contar("SIS_CORREIO"), 2);

    // Repair: nothing but help, exit and cancel.
    p.BTCANCELAR->click();
    operacao(p, 45);
    ASSERT_EQ(p.LBLPROCESSO, "REPARAR");
    EXPECT_TRUE(p.FRAOPCAO->isHidden());
    EXPECT_TRUE(p.FRADADOS->isHidden());
    EXPECT_EQ(abas(), QList<int>{});
    EXPECT_EQ(botoes(), (QStringList{"BTCANCELAR", "BTAJUDA", "BTSAIR"}));
}

// Opened with the pad's own name still the caller's (left by the
// postal-code screen): the list when there are new messages, the operation
// combo untouched; else the first view. A catalogue without the consult
// operation opens on the first view too.
TEST_P(CorreioTela, AberturaPeloProprioNomeOuSemConsulta) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    auto abrirComo = [&](const QString &chamadora) -> SIS_FRMCORREIO & {
        entrar(ana);
        if (Global<SIS_FRMCORREIO>::existe()) {
            Global<SIS_FRMCORREIO>::descarregar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TELA_CHAMADORA = chamadora;
        return tela<SIS_FRMCORREIO>();
    };
    auto primeiraVista = [&](SIS_FRMCORREIO &p) {
        EXPECT_EQ(p.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(p.LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"_s);
        EXPECT_FALSE(p.FRADADOS->isHidden());
        EXPECT_TRUE(p.TABGERAL->isHidden());
        EXPECT_EQ(p.CMBSEL->currentText(), "");
    };
    primeiraVista(abrirComo("CORREIO"));
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, ASSUNTO, SPS, SIT_REG) VALUES (?, ?, 'X', 925, 'E')", {ana, beto});
    SIS_FRMCORREIO &p = abrirComo("CORREIO");
    EXPECT_EQ(p.LBLPROCESSO, "CONSULTAR");
    EXPECT_EQ(p.CMBSEL->currentText(), "");
    EXPECT_EQ(p.GRIDCORREIO->Rows(), 2);
    sql("DELETE FROM korvande_doc_pse_processo WHERE PSE = 4890");
    primeiraVista(abrirComo("ABERTURA"));
}

// The subject and the text: each asked for with the pad's title and the
// information icon; blanks count as a subject; a ready-made message takes
// the subject's place whole.
TEST_P(CorreioTela, AssuntoETextoDaMensagem) {
    const qint32 ana = usuario("ANA");
    usuario("BETO");
    SIS_FRMCORREIO &p = abrir(ana);
    operacao(p, 4891);
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, "USUARIO SELECIONADO");
    p.CMBTIPO_REMETENTE_Click();
    EXPECT_EQ(p.TABGERAL->Tab(), 2);
    p.TXTASSUNTOPRI->setText("ABC");
    escolher(p.CMBMSGPRONTA, "CLIENTE COBRA POSICAO OS");
    p.CMBMSGPRONTA_Click();
    EXPECT_EQ(p.TXTASSUNTOPRI->text(), "CLIENTE COBRA POSICAO OS");
    const struct {
        const char *assunto, *texto, *mensagem;
    } casos[] = {{"", "", "FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"},
                 {"   ", "", "FAVOR INFORMAR A MENSAGEM  !"},
                 {"   ", "LIGAR", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.assunto);
        p.TXTASSUNTOPRI->setText(c.assunto);
        p.TXTASSUNTO->setPlainText(c.texto);
        dlg->limpar();
        p.BTENVIAR->click();
        if (!c.mensagem) {
            EXPECT_EQ(dlg->textos(), QStringList());
            EXPECT_EQ(contar("SIS_CORREIO", "IDtREMT = 1 AND TEXTO = 'LIGAR'"), 1);
            EXPECT_EQ(p.LBLPROCESSO, "CONSULTAR");  // saved, back to the list of the pad opened by the panel
            continue;
        }
        ASSERT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
        EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);
        EXPECT_EQ(p.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(contar("SIS_CORREIO"), 0);
    }
}

// Names repeat among the users: the addressee is the very user chosen in
// the list, never a deleted user or another live one of the same name.
TEST_P(CorreioTela, DestinatarioDeNomeRepetidoEOEscolhido) {
    const qint32 ana = usuario("ANA");
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES ('BETO', 'X')");
    const qint32 beto = usuario("BETO");
    const qint32 caio1 = usuario("CAIO");
    const qint32 caio2 = usuario("CAIO");
    SIS_FRMCORREIO &p = abrir(ana);
    operacao(p, 4891);
    ASSERT_EQ(p.CMBDESTINATARIO->count(), 4);
    const struct {
        int item;
        qint32 cus;
    } casos[] = {{1, beto}, {2, caio1}, {3, caio2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        p.LBLDESTINATARIO_Click();
        p.CMBDESTINATARIO->setCurrentIndex(c.item);
        p.CMBDESTINATARIO_Click();
        EXPECT_EQ(p.LBLcUS_Dest, QString::number(c.cus));
    }
    // A name of no user, typed and entered, names no addressee: the save
    // asks for one from the list instead of writing a message to nobody.
    p.LBLDESTINATARIO_Click();
    p.CMBDESTINATARIO->setEditText("FULANO");
    p.CMBDESTINATARIO_Click();
    EXPECT_EQ(p.LBLcUS_Dest, "");
    p.TXTASSUNTOPRI->setText("A");
    p.TXTASSUNTO->setPlainText("B");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"});
    EXPECT_EQ(contar("SIS_CORREIO"), 0);
}

// The row takes the address boxes whatever the sender kind; a legal-entity
// sender is chosen among the four kinds of the pad alone; the list's
// columns keep their widths.
TEST_P(CorreioTela, EnderecoTiposDeRazaoELarguras) {
    const qint32 ana = usuario("ANA");
    usuario("BETO");
    SIS_FRMCORREIO &p = abrir(ana);
    const int larguras[] = {1200, 5000, 1500, 1300, 10000, 2500, 2500, 1500};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(p.GRIDCORREIO->ColWidth(c), larguras[c]) << c;
    operacao(p, 4891);
    ASSERT_EQ(p.LBLPROCESSO, "ANOTAR");
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    escolher(p.CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
    p.CMBTIPO_REMETENTE_Click();
    QStringList tipos;
    for (int i = 0; i < p.CMBTIPORAZAO->count(); ++i) tipos << p.CMBTIPORAZAO->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"CLIENTE", "FORNECEDOR", "FABRICANTE", "FUNCIONARIO"}));
    escolher(p.CMBTIPO_REMETENTE, "USUARIO SELECIONADO");
    p.CMBTIPO_REMETENTE_Click();
    p.TXTNUMERO->setText("12");
    p.TXTCOMPLEMENTO->setText("FUNDOS");
    p.TXTASSUNTOPRI->setText("A");
    p.TXTASSUNTO->setPlainText("B");
    dlg->limpar();
    p.BTENVIAR->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(contar("SIS_CORREIO", "IDtREMT = 1 AND NUMERO = '12' AND COMPLEMENTO = 'FUNDOS'"), 1);
}

// The ready-made messages come with the lists of the consultation: a pad
// that goes to writing straight from its initial layout offers none. The
// addressee's choice sets the entity type the lookup starts from.
TEST_P(CorreioTela, MensagensProntasVemComAConsulta) {
    const qint32 ana = usuario("ANA");
    usuario("BETO");
    entrar(ana);
    TELA_CHAMADORA = "CORREIO";
    SIS_FRMCORREIO &p = tela<SIS_FRMCORREIO>();
    ASSERT_EQ(p.LBLPROCESSO, "INICIAR");
    operacao(p, 4891);
    ASSERT_EQ(p.LBLPROCESSO, "ANOTAR");
    EXPECT_EQ(p.CMBMSGPRONTA->count(), 0);
    escolher(p.CMBDESTINATARIO, "BETO");
    p.CMBDESTINATARIO_Click();
    EXPECT_EQ(p.LBLIDtRS, "90");
    operacao(p, 4890);
    operacao(p, 4891);
    EXPECT_EQ(p.CMBMSGPRONTA->count(), 2);
}

KORV_NOS_DOIS_MOTORES(CorreioTela);

// A deadlock in the middle of a read (the server undid this station's
// transaction to let another go on; made here at the read log, after the
// status): the whole change runs again at once, and stores the status and
// one read log, with no box.
class CorreioTelaImpasse : public CorreioTela {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(CorreioTelaImpasse, ImpasseAoLerRodaDeNovoEGravaTudoUmaVez) {
    const qint32 ana = usuario("ANA"), beto = usuario("BETO");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, TEXTO, SPS, SIT_REG) "
        "VALUES (?, ?, 'ANA', 'X', 'LIGAR PARA O CLIENTE', 925, 'E')",
        {beto, ana});
    SIS_FRMCORREIO &q = abrir(beto);
    ASSERT_EQ(q.GRIDCORREIO->Rows(), 2);
    q.GRIDCORREIO->setRow(1);
    q.GRIDCORREIO_DblClick();
    ASSERT_EQ(q.LBLPROCESSO, "SEL");
    const quint64 antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"INSERT INTO SIS_CORREIO_ARQPOSICAO"_s});
        dlg->limpar();
        q.BTLER->click();
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(q.LBLPROCESSO, "LER");
    EXPECT_EQ(valor("SELECT SPS FROM SIS_CORREIO").toInt(), 926);
    EXPECT_EQ(contar("SIS_CORREIO_ARQPOSICAO"), 1);
}

KORV_NOS_DOIS_MOTORES(CorreioTelaImpasse);

}  // namespace
