#include "core/contexto.h"
#include "core/erro.h"
#include "core/globais.h"
#include "ui/registro_telas.h"
#include "ui/kit.h"
#include "ui/tela.h"
#include "support/banco_teste.h"
#include "support/ordem_tab.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace korv;
using korv::teste::BancoTeste;
using korv::teste::TelaTeste;

namespace {

// A small screen used only here to show the framework at work.
class SIS_FRMTESTE : public Tela {
public:
    SIS_FRMTESTE() {
        setObjectName("SIS_FRMTESTE");
        LBLFORMULARIO = "TESTE";
        auto *l = new QVBoxLayout(this);
        l->addWidget(CMBSEL);
        TXTNOME = new QLineEdit(this);
        TXTEMAIL = new QLineEdit(this);
        l->addWidget(TXTNOME);
        l->addWidget(TXTEMAIL);
        manterMinusculas(TXTEMAIL);
    }
    QLineEdit *TXTNOME;
    QLineEdit *TXTEMAIL;
    qint32 escolhida = -1;

    QString localDaRotina(const QString &rotina) const override {
        return rotina == QLatin1String("CMBSEL_Click") ? QStringLiteral("S777009") : QString();
    }

protected:
    void aoEscolherOperacao(qint32 pse) override {
        escolhida = pse;
        LBLPROCESSO = pse == 19 ? "INCLUIR" : LBLPROCESSO;
    }
};

class Tela_ : public TelaTeste {};

TEST_F(Tela_, TeclasViramMaiusculasMenosNoEmail) {
    auto &t = tela<SIS_FRMTESTE>();
    t.show();
    QTest::keyClicks(t.TXTNOME, "joao da silva");
    QKeyEvent acento(QEvent::KeyPress, 0, Qt::NoModifier, u"ç"_s);
    QApplication::sendEvent(t.TXTNOME, &acento);
    EXPECT_EQ(t.TXTNOME->text(), u"JOAO DA SILVAÇ"_s);
    // A letter takes the capital of its own code page; one without a
    // capital there keeps its code, and never becomes two letters.
    const struct {
        const char16_t *tecla, *esperado;
    } letras[] = {{u"ÿ", u"Ÿ"}, {u"š", u"Š"}, {u"œ", u"Œ"}, {u"ß", u"ß"}, {u"µ", u"µ"}};
    for (const auto &l : letras) {
        t.TXTNOME->clear();
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf16(l.tecla));
        QApplication::sendEvent(t.TXTNOME, &tecla);
        EXPECT_EQ(t.TXTNOME->text(), QString::fromUtf16(l.esperado));
    }
    QTest::keyClicks(t.TXTEMAIL, "Joao@Exemplo.COM");
    EXPECT_EQ(t.TXTEMAIL->text(), "joao@exemplo.com");
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Global<SIS_FRMTESTE>::existe());
}

// A letter composed with a dead key (the accent key, then the letter) comes
// as a text commit, not as a key: it takes the box's letter case as well, in
// a line box and in a multi-line box alike.
TEST_F(Tela_, AcentoCompostoTomaACaixaDoCampo) {
    auto &t = tela<SIS_FRMTESTE>();
    auto *texto = new QPlainTextEdit(&t);
    t.layout()->addWidget(texto);
    t.show();
    struct Caso {
        QWidget *campo;
        QString esperado;
    };
    const Caso casos[] = {{t.TXTNOME, u"Ã"_s}, {texto, u"Ã"_s}, {t.TXTEMAIL, u"ã"_s}};
    for (const Caso &c : casos) {
        QInputMethodEvent composto;
        composto.setCommitString(u"ã"_s);
        QApplication::sendEvent(c.campo, &composto);
        const QString obtido = qobject_cast<QPlainTextEdit *>(c.campo) ? texto->toPlainText()
                                                                        : qobject_cast<QLineEdit *>(c.campo)->text();
        EXPECT_EQ(obtido, c.esperado) << c.campo->metaObject()->className();
    }
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An accented letter typed into a list that takes typing (the city of the
// installation wizard) comes in upper case too, whichever way the keyboard
// gives it: a key with its text, a dead key's commit, or a key whose text is
// the letter and its accent as two characters.
TEST_F(Tela_, AcentoNaListaQueAceitaDigitacaoViraMaiusculo) {
    auto &t = tela<SIS_FRMTESTE>();
    auto *cidade = kit::combo(&t, "CMBCIDADE", {.editavel = true, .guardarDigitado = true});
    cidade->addItems({u"SÃO PAULO"_s, u"SANTOS"_s});
    cidade->setCurrentIndex(-1);
    t.layout()->addWidget(cidade);
    t.show();
    t.activateWindow();
    cidade->setFocus();
    QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : cidade;
    QTest::keyClicks(foco, "s");
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, u"ã"_s);
    QApplication::sendEvent(foco, &tecla);
    QInputMethodEvent composto;
    composto.setCommitString(u"ã"_s);
    QApplication::sendEvent(foco, &composto);
    QKeyEvent decomposto(QEvent::KeyPress, 0, Qt::NoModifier, u"a\u0303"_s);
    QApplication::sendEvent(foco, &decomposto);
    EXPECT_EQ(cidade->currentText().normalized(QString::NormalizationForm_C), u"SÃÃÃ"_s);
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Escape has no role: a screen with typed text stays open with it.
TEST_F(Tela_, EscapeNaoFechaATelaNemPerdeODigitado) {
    auto &t = tela<SIS_FRMTESTE>();
    t.show();
    t.TXTNOME->setFocus();
    QTest::keyClicks(t.TXTNOME, "maria");
    QTest::keyClick(t.TXTNOME, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Global<SIS_FRMTESTE>::existe());
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.TXTNOME->text(), "MARIA");
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only what the user types or pastes takes the box's letter case: the text
// the box already held stays as it was (a stored e-mail address or a list's
// text in mixed case is not turned over by one typed letter).
TEST_F(Tela_, SoODigitadoTomaACaixaDoCampo) {
    auto &t = tela<SIS_FRMTESTE>();
    t.show();
    t.activateWindow();
    t.TXTNOME->setText(u"nfe@firma.com.br"_s);
    t.TXTNOME->setFocus();
    t.TXTNOME->end(false);
    QTest::keyClicks(t.TXTNOME, "x");
    EXPECT_EQ(t.TXTNOME->text(), u"nfe@firma.com.brX"_s);
    QGuiApplication::clipboard()->setText(u" e filhos"_s);
    t.TXTNOME->setCursorPosition(3);
    t.TXTNOME->paste();
    EXPECT_EQ(t.TXTNOME->text(), u"nfe E FILHOS@firma.com.brX"_s);
    t.TXTEMAIL->setText(u"Joao@Exemplo.com"_s);
    t.TXTEMAIL->setFocus();
    t.TXTEMAIL->end(false);
    QTest::keyClicks(t.TXTEMAIL, ".BR");
    EXPECT_EQ(t.TXTEMAIL->text(), u"Joao@Exemplo.com.br"_s);
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pasted text takes the box's letter case, by keys or by the box's menu.
TEST_F(Tela_, TextoColadoViraMaiusculasMenosNoEmail) {
    auto &t = tela<SIS_FRMTESTE>();
    t.show();
    t.activateWindow();
    QGuiApplication::clipboard()->setText(u"joão da silva"_s);
    t.TXTNOME->setFocus();
    QTest::keyClick(t.TXTNOME, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.TXTNOME->text(), u"JOÃO DA SILVA"_s);
    QGuiApplication::clipboard()->setText(u" e filhos"_s);
    t.TXTNOME->paste();
    EXPECT_EQ(t.TXTNOME->text(), u"JOÃO DA SILVA E FILHOS"_s);
    QGuiApplication::clipboard()->setText(u"Joao@Exemplo.COM"_s);
    t.TXTEMAIL->setFocus();
    t.TXTEMAIL->paste();
    EXPECT_EQ(t.TXTEMAIL->text(), "joao@exemplo.com");
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A delete button first in the tab order is skipped and ignores Enter.
TEST_F(Tela_, BotaoExcluirNaoRecebeFocoNemEnter) {
    auto &t = tela<SIS_FRMTESTE>();
    auto *excluir = new QPushButton("&Excluir", &t);
    excluir->setObjectName("BtExcluir");
    t.layout()->addWidget(excluir);
    int cliques = 0;
    QObject::connect(excluir, &QPushButton::clicked, [&] { ++cliques; });
    t.CMBSEL->setFocusPolicy(Qt::NoFocus);
    t.TXTNOME->setEnabled(false);
    t.TXTEMAIL->setEnabled(false);
    t.show();
    t.activateWindow();
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), excluir);
    excluir->setFocus();
    QTest::keyClick(excluir, Qt::Key_Return);
    QTest::keyClick(&t, Qt::Key_Enter);
    EXPECT_EQ(cliques, 0);
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A control put first in the tab order comes before the others, which keep
// their order; the focus stays; twice is once; a control that holds others
// (the operation combo's line box) moves with them.
TEST_F(Tela_, PrimeiroNaOrdemDeTab) {
    auto &t = tela<SIS_FRMTESTE>();
    auto *ultimo = new QLineEdit(&t);
    t.layout()->addWidget(ultimo);
    t.show();
    t.activateWindow();
    QApplication::processEvents();
    t.TXTNOME->setFocus();
    auto ordem = [&] {
        QList<QWidget *> l;
        for (QWidget *p = t.nextInFocusChain(); p != &t; p = p->nextInFocusChain())
            if (p->focusPolicy() != Qt::NoFocus && p->parentWidget() == &t) l << p;
        return l;
    };
    EXPECT_FALSE(teste::primeiroNaOrdemDaJanela(t.TXTEMAIL));
    primeiroNaOrdem(t.TXTEMAIL);
    primeiroNaOrdem(t.TXTEMAIL);
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.TXTEMAIL));
    EXPECT_EQ(ordem(), (QList<QWidget *>{t.TXTEMAIL, t.CMBSEL, t.TXTNOME, ultimo}));
    EXPECT_EQ(QApplication::focusWidget(), t.TXTNOME);
    EXPECT_EQ(t.focusPolicy(), Qt::NoFocus);
    primeiroNaOrdem(t.CMBSEL);
    EXPECT_TRUE(teste::primeiroNaOrdemDaJanela(t.CMBSEL));
    EXPECT_EQ(ordem(), (QList<QWidget *>{t.CMBSEL, t.TXTEMAIL, t.TXTNOME, ultimo}));
    auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(), ultimo);
    EXPECT_EQ(tab(), t.CMBSEL);
    EXPECT_EQ(tab(), t.TXTEMAIL);
    EXPECT_EQ(tab(), t.TXTNOME);
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Tela_, InstanciaUnicaEAberturaPorNome) {
    auto &a = tela<SIS_FRMTESTE>();
    EXPECT_EQ(&a, &tela<SIS_FRMTESTE>());
    registrarTela("SIS_FRMTESTE", [] { mostrarModal(&tela<SIS_FRMTESTE>()); });
    EXPECT_TRUE(abrirTela("SIS_FRMTESTE"));
    EXPECT_FALSE(abrirTela("SIS_FRMNAOEXISTE"));
    ASSERT_FALSE(dlg->registros.isEmpty());
    EXPECT_EQ(dlg->registros.last().tipo, "modal");
    EXPECT_EQ(dlg->registros.last().mensagem.texto, "SIS_FRMTESTE");
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A failure that is no fault of the program (a database server that does
// not answer, a record another station held past the wait for it, a
// deadlock that its transaction's runs did not get past) in a routine that
// another one of the same action runs: the failure goes on to the action's
// own handler, which tells the user once and ends nothing; nothing more of
// the action runs. A modal screen that the action opens runs actions of its
// own: the failure of one is told there, and the action that opened it
// goes on.
TEST_F(Tela_, FalhaQueNaoEhDoProgramaVaiAoTratadorDaAcao) {
    const struct {
        const char *nome;
        std::function<void()> falhar;
        QString aviso;
    } casos[] = {
        {"servidor sem resposta", [] { throw ErroSemResposta("o servidor não responde"); },
         textoSemResposta(SemResposta::NadaGravado)},
        {"registro em uso", [] { throw ErroRegistroEmUso("Lock wait timeout exceeded"); }, textoRegistroEmUso(false)},
        {"impasse", [] { throw ErroConflitoTravas("Deadlock found"); }, textoRegistroEmUso(false)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &t = tela<SIS_FRMTESTE>();
        t.TXTNOME->setObjectName("TXTNOME");
        t.TXTEMAIL->setObjectName("TXTEMAIL");
        bool depoisDaRotina = false, depoisDoModal = false;
        int rodadas = 0;
        t.connect(t.TXTNOME, &QLineEdit::returnPressed, &t, [&] {
            ++rodadas;
            t.tratar("S777002", "GRAVAR", c.falhar);
            depoisDaRotina = true;
        });
        t.TXTNOME->setText("ALFA");
        dlg->limpar();
        ASSERT_NO_THROW(emit t.TXTNOME->returnPressed());
        EXPECT_FALSE(depoisDaRotina);
        EXPECT_EQ(dlg->textos(), QStringList{c.aviso});
        if (!dlg->textos().isEmpty()) EXPECT_EQ(dlg->ultima()->titulo, TITULO_SEM_RESPOSTA);
        EXPECT_EQ(t.TXTNOME->text(), "ALFA");
        // The next action runs again.
        dlg->limpar();
        ASSERT_NO_THROW(emit t.TXTNOME->returnPressed());
        EXPECT_EQ(rodadas, 2);
        EXPECT_EQ(dlg->textos(), QStringList{c.aviso});

        auto *modal = new QDialog(&t);
        modal->setObjectName("SIS_FRMMODAL");
        auto *botao = new QPushButton(modal);
        botao->setObjectName("BTOK");
        ligar(modal, botao, &QPushButton::clicked, c.falhar);
        t.connect(t.TXTEMAIL, &QLineEdit::returnPressed, &t, [&] {
            mostrarModal(modal);
            depoisDoModal = true;
        });
        dlg->aoAbrir("SIS_FRMMODAL", [&](QDialog *) {
            botao->click();
            return 0;
        });
        dlg->limpar();
        ASSERT_NO_THROW(emit t.TXTEMAIL->returnPressed());
        EXPECT_TRUE(depoisDoModal);
        EXPECT_EQ(dlg->textos(), QStringList{c.aviso});
        Global<SIS_FRMTESTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Receptor {
    virtual ~Receptor() = default;
    virtual void receber(const QString &v) = 0;
};

TEST_F(Tela_, DevolucaoPorNomeDoChamador) {
    struct R : Receptor {
        QString v;
        void receber(const QString &x) override { v = x; }
    } r;
    Receptores<Receptor>::registrar("CADASTRO CLIENTE", &r);
    if (auto *p = Receptores<Receptor>::buscar("CADASTRO CLIENTE")) p->receber("01310-100");
    EXPECT_EQ(r.v, "01310-100");
    EXPECT_EQ(Receptores<Receptor>::buscar("OUTRA TELA"), nullptr);
    Receptores<Receptor>::remover("CADASTRO CLIENTE", &r);
    EXPECT_EQ(Receptores<Receptor>::buscar("CADASTRO CLIENTE"), nullptr);
}

class TelaComBanco : public BancoTeste {};

TEST_P(TelaComBanco, IdentificarFormularioEncheOperacoesEEscolhe) {
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (5, 'CADASTRO "
        "TESTE', 777, 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (19, 5, 'IRS01-CADASTRAR TESTE', 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (32, 5, 'CRS01-CONSULTAR TESTE', 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (33, 5, 'XRS01-APAGADA', 'X')");
    auto &t = tela<SIS_FRMTESTE>();
    t.IDENTIFICAR_FORMULARIO(777);
    EXPECT_EQ(t.LBLCFS, "777");
    EXPECT_EQ(t.LBLSELECAO, "CADASTRO TESTE");
    EXPECT_EQ(t.LBLPRC, "5");
    ASSERT_EQ(t.CMBSEL->count(), 2);
    EXPECT_EQ(t.CMBSEL->itemText(0), "CRS01-CONSULTAR TESTE");
    t.CMBSEL->setCurrentIndex(1);
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPSE, "19");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(dlg->textos().isEmpty());

    // A form the catalogue does not know: no operation and the not-found box.
    t.IDENTIFICAR_FORMULARIO(778);
    EXPECT_EQ(t.LBLSELECAO, u"NÃO OBTIDO-STR"_s);
    EXPECT_EQ(t.LBLPRC, "0");
    EXPECT_EQ(t.CMBSEL->count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An option's text typed in full into the operation combo is only a text:
// neither Enter nor leaving the combo takes it as a choice.
TEST_P(TelaComBanco, OperacaoDigitadaNaoEscolheAoSair) {
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (5, 'CADASTRO "
        "TESTE', 777, 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (19, 5, 'IRS01-CADASTRAR TESTE', 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (32, 5, 'CRS01-CONSULTAR TESTE', 'E')");
    auto &t = tela<SIS_FRMTESTE>();
    t.IDENTIFICAR_FORMULARIO(777);
    t.show();
    t.activateWindow();
    t.CMBSEL->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(t.CMBSEL, "IRS01-CADASTRAR TESTE");
    QTest::keyClick(t.CMBSEL, Qt::Key_Return);
    t.TXTNOME->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t.escolhida, -1);
    EXPECT_EQ(t.CMBSEL->currentText(), "IRS01-CADASTRAR TESTE");
    EXPECT_NE(t.LBLPROCESSO, "INCLUIR");
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(TelaComBanco, FalhaDeRotinaTerminaNoRelatorioDeErro) {
    setContextoPainel([] { return RotulosSessao{"", "1", "", ""}; });
    auto &t = tela<SIS_FRMTESTE>();
    t.LBLPSE = "19";
    t.LBLPRC = "5";
    EXPECT_THROW(t.tratar("S777001", "CMDSALVAR_Click",
                          [] { banco("KORVANDE").executar("SELECT * FROM NAO_EXISTE"); }),
                 ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S777001");
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S777001' AND PSE = 19 AND PRC = 5 AND ERRO = 'CMDSALVAR_Click'"), 1);
    EXPECT_EQ(dlg->textos().size(), 2);
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KORV_NOS_DOIS_MOTORES(TelaComBanco);

// A connection dropped under a screen: every slot's failure ends in the
// error report, also where the routine has no handler of its own.
class ConexaoCaida : public BancoTeste {
protected:
    // The shared connection closes and can no longer be opened again.
    void derrubar() { teste::derrubarConexoes(pasta.path()); }
    // The two boxes of the report, for the code and routine given.
    void relatado(const QString &codigo, const QString &rotina) {
        const QStringList t = dlg->textos();
        ASSERT_EQ(t.size(), 2) << t.join('\n').toStdString();
        EXPECT_TRUE(t[0].contains(" CODIGO " + codigo + " -" + rotina + "#")) << t[0].toStdString();
        EXPECT_EQ(LOCAL_ERRO, codigo);
        EXPECT_EQ(ROTINA_ERRO, rotina);
        dlg->limpar();
    }
};

TEST_P(ConexaoCaida, EscolhaDeOperacaoEOutrosSlotsVaoAoRelatorio) {
    sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (5, 'CADASTRO "
        "TESTE', 777, 'E')");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (19, 5, 'IRS01-CADASTRAR TESTE', 'E')");
    auto &t = tela<SIS_FRMTESTE>();
    t.IDENTIFICAR_FORMULARIO(777);
    ASSERT_EQ(t.CMBSEL->count(), 1);
    // A slot with no handler of its own, on the screen and on a block of it.
    t.TXTNOME->setObjectName("TXTNOME");
    t.connect(t.TXTNOME, &QLineEdit::returnPressed, &t, [] { banco("KORVANDE").executar("SELECT 1"); });
    auto *bloco = new QWidget(&t);
    auto *caixa = new QComboBox(bloco);
    caixa->setObjectName("CMBCOMPLEMENTO_EE");
    caixa->addItem("APTO");
    ligar(bloco, caixa, &QComboBox::activated, bloco, [](int) { banco("KORVANDE").executar("SELECT 1"); });
    derrubar();

    t.CMBSEL->setCurrentIndex(0);
    EXPECT_THROW(emit t.CMBSEL->activated(0), ProgramaEncerrado);
    relatado("S777009", "CMBSEL_Click");
    EXPECT_EQ(t.escolhida, -1);
    EXPECT_THROW(emit t.TXTNOME->returnPressed(), ProgramaEncerrado);
    relatado("999999", "TXTNOME_KeyPress");
    EXPECT_THROW(emit caixa->activated(0), ProgramaEncerrado);
    relatado("999999", "CMBCOMPLEMENTO_EE_Click");
    Global<SIS_FRMTESTE>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closing a file database is an SQLite matter; the server's dropped
// connection ends in the same failure of the statement.
INSTANTIATE_TEST_SUITE_P(Motores, ConexaoCaida, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
