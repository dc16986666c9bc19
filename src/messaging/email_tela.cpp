/*
 * Four Qt dialogs for mail: the event subscriptions of a user, the settings of the mail account, a
 * small mail client, and the screen that sends one document with its attachment. The subscriptions
 * and the client are steered by a mode word in LBLPROCESSO: a handler sets the word and calls
 * INICIAR_TELA, and CARREGAR_COMBO and MOSTRAR_OBJETOS choose by it what to fill and show. The
 * document screen is steered by its caption instead, which comes from the request's context. The
 * account is read from its settings file again for each fetch and each send, so the dialogs share
 * it without passing it around.
 */
#include "messaging/email_tela.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "messaging/assinaturas.h"
#include "messaging/email_dados.h"
#include "messaging/grade.h"
#include "messaging/remetente.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korv {

namespace {

// Held as UTF-8 bytes, so each message box that takes it as a title converts it with
// QString::fromUtf8.
const char *const TITULO_KORVANDE = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";

}  // namespace

// ---- Event-message subscriptions ----------------------------------------------

// The location code of each routine of the subscriptions screen.
QString SIS_FRMCONFCORREIO::localDe(const QString &rotina) const {
    // Built once, on the first call. S108006 to S108009 are not in the table because the user list
    // and the buttons hand those codes to tratar themselves. A routine that is not listed gives an
    // empty string.
    static const QHash<QString, QString> codigos{
        {QStringLiteral("Form_Load"), QStringLiteral("S108000")},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S108001")},
        {QStringLiteral("INICIAR_TELA"), QStringLiteral("S108002")},
        {QStringLiteral("CARREGAR_COMBO"), QStringLiteral("S108003")},
        {QStringLiteral("CMBSEL_Click"), QStringLiteral("S108004")},
        {QStringLiteral("MOSTRAR_OBJETOS"), QStringLiteral("S108005")},
        {QStringLiteral("MOSTRAR_BOTOES"), QStringLiteral("S108010")},
    };
    return codigos.value(rotina);
}

// Builds the widgets, ties their signals and runs the first start last, because the drawing
// routines reach into TABGERAL, the buttons and m_quadros, which must all exist by then. CMBSEL is
// used but not created here, so it has to exist before this body runs.
SIS_FRMCONFCORREIO::SIS_FRMCONFCORREIO() {
    setObjectName(QStringLiteral("SIS_FRMCONFCORREIO"));
    setWindowTitle(QStringLiteral("CONFIGURAÇÃO DO CORREIO-MSG DO SISTEMA"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // No button is pressed by an Enter typed in a box.
    const kit::OpBotao naBarra{.em = barra};
    BtSalvar = kit::botao(nullptr, "BtSalvar", QStringLiteral("SALVAR"), naBarra);
    BTCANCELAR = kit::botao(nullptr, "BTCANCELAR", QStringLiteral("CANCELAR"), naBarra);
    BTAJUDA = kit::botao(nullptr, "BTAJUDA", QStringLiteral("AJUDA"), naBarra);
    BTAJUDA->setProperty("semAjuda", true);  // the subscriptions' help does nothing
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("&Sair"), naBarra);
    barra->addStretch();
    raiz->addLayout(barra);
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"));
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *o = new QHBoxLayout(FRAOPCAO);
    LBLAJUDA = kit::rotulo(nullptr, "LBLAJUDA");
    CMBSEL->setMinimumWidth(260);
    o->addWidget(CMBSEL);
    CMBOPCAO = kit::combo(nullptr, "CMBOPCAO");
    o->addWidget(CMBOPCAO);
    CMBOPCAO->hide();
    o->addWidget(LBLAJUDA, 1);
    raiz->addWidget(FRAOPCAO);
    FRADADOS = new QGroupBox;
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    auto *d = new QVBoxLayout(FRADADOS);
    auto *tit = new QLabel(QStringLiteral("CONFIGURAÇÃO DO CORREIO-SISTEMA KORVANDE"));
    QFont f = tit->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    tit->setFont(f);
    d->addWidget(tit);
    for (const char *l : {"1-PERMITE HABILITAR O USUARIO A MENSAGEM ESPECIFICAS DO SISTEMA ",
                          "2-O SISTEMA APARTIR DE UM EVENTO REALIZADO ,INFORMA AO USUARIO ",
                          "3-DADOS DE SAIDA DE MERCADORIA", "4-INFORMAÇOES DO FINANCEIRO", "5-NOVIDADES DO SISTEMA",
                          "6-MUITO MAIS INFORMAÇÃO EM TEMPO REAL"})
        d->addWidget(new QLabel(QString::fromUtf8(l)));
    d->addStretch();
    raiz->addWidget(FRADADOS, 1);
    TABGERAL = new TabStrip;
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    raiz->addWidget(TABGERAL, 1);
    // Tab caption and frame name, in tab order. The row number is the key for the rest of the
    // class: na(), so() and MOSTRAR_OBJETOS address the tab and its frame in m_quadros by it, so 4
    // is Fiscal and 8 is Comprador. Moving a row makes those numbers point at another frame, and a
    // new row also means changing each loop that stops at 15. The texts are read as Latin-1 and
    // have to stay plain ASCII.
    const char *abas[15][2] = {{"Correio", "FRACADASTRO"}, {"CTRLS", "FRACTRLS"},   {"CTRLR", "FRACTRLR"},
                               {"RH", "FRARH"},            {"Fiscal", "FRAFISCAL"}, {"Com", "FRACOM"},
                               {"Estq", "FRAESTQ"},        {"Fat Log", "FRAFATLOG"}, {"Comprador", "FRACPRA"},
                               {"Ctrlepf", "FRACTRLEPF"},  {"Ctrlq", "FRACTRLQ"},   {"Ctrlp", "FRACTRLP"},
                               {"Tab 12", "FRAFIN"},       {"Sgi", "FRASGI"},       {"Outros", "FRAOUTROS"}};
    for (auto &a : abas) {
        auto *q = new QGroupBox;
        q->setObjectName(QString::fromLatin1(a[1]));
        // Given the frame as its parent, the layout installs itself there. The static_casts
        // further down take it back from layout() and are valid only because each frame gets a
        // QVBoxLayout here.
        new QVBoxLayout(q);
        m_quadros << q;
        TABGERAL->addTab(q, QString::fromLatin1(a[0]));
    }
    auto *c0 = static_cast<QVBoxLayout *>(m_quadros[0]->layout());
    c0->addWidget(new QLabel(QStringLiteral("USUARIO DO SISTEMA")));
    CMBUSUARIO = kit::combo(nullptr, "CMBUSUARIO");
    CMBUSUARIO->setEditable(true);
    c0->addWidget(CMBUSUARIO);
    c0->addStretch();
    // Options that put a check box in the frame of the tab with this number: na(4) adds to Fiscal,
    // na(8) to Comprador.
    auto na = [&](int aba) { return kit::OpMarca{.em = static_cast<QVBoxLayout *>(m_quadros[aba]->layout())}; };
    CHK1 = kit::marca(nullptr, "CHK1", QStringLiteral("1-CTRLS - AVISO DE SAIDA DE MATERIAL"), na(1));
    CHK2 = kit::marca(nullptr, "CHK2", QStringLiteral("2-REGISTRO DE NFe de Entrada -ENVIAR RMR/ESTOQUE"), na(4));
    CHK3 = kit::marca(nullptr, "CHK3", QStringLiteral("3-COMPRA - SOLICITAÇÃO DE COMPRA APROVADA"), na(12));
    Check5 = kit::marca(nullptr, "Check5", QStringLiteral("4-ENTRADA DE COMPRA-AVISO AO SOLICITANTE -PRODUTO NO ESTOQUE"), na(6));
    CHK8 = kit::marca(nullptr, "CHK8", QStringLiteral("8-COMPRADOR - FINANCEIRO-APROVOU OCF"), na(8));
    CHK9 = kit::marca(nullptr, "CHK9", QStringLiteral("9-COMPRADOR - RMERC-DF AQUISIÇÃO OCF"), na(8));
    CHK10 = kit::marca(nullptr, "CHK10", QStringLiteral("10-COMPRADOR - ESTOQUE-ENTROU COM MATERIAL  OCF"), na(8));
    // The stretch goes in after the boxes, so it lies below them and keeps them at the top of the
    // frame.
    for (QWidget *q : m_quadros) static_cast<QVBoxLayout *>(q->layout())->addStretch();

    // The activated signal comes only from a choice made by the user. Filling the list or setting
    // its text from code does not raise it, so no rights are looked up while the screen is being
    // prepared.
    connect(CMBUSUARIO, &QComboBox::activated, this,
            [this] { tratar("S108006", "CMBUSUARIO_Click", [this] { CMBUSUARIO_Click(); }); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { tratar("S108007", "BtSalvar_Click", [this] { BtSalvar_Click(); }); });
    // Cancelling does not close the window: it goes back to the opening view, where another
    // operation can be chosen. BTSAIR is the button that leaves.
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        tratar("S108008", "BTCANCELAR_Click", [this] {
            LBLPROCESSO = QStringLiteral("INICIAR");
            INICIAR_TELA();
        });
    });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { tratar("S108009", "BTSAIR_Click", [this] { descarregar(); }); });
    // Each step of the start under its own handler.
    guardaDoCiclo(Guarda::Passos);
    tratar("S108000", "Form_Load", [this] {
        LBLFORMULARIO = QStringLiteral("CONFIG_CORREIO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Only the mode INCLUIR loads the user list; in the other modes the list keeps what it holds. The
// korv:: in front of the call is needed: without it the name would find this member, which takes
// no arguments, and not the free function.
void SIS_FRMCONFCORREIO::CARREGAR_COMBO() {
    if (LBLPROCESSO == QLatin1String("INCLUIR")) {
        // Each name keeps its user's code: names repeat among the users.
        korv::CARREGAR_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"),
                             QStringLiteral("CUS"));
    }
}

// Turns the code of the chosen catalogue operation into the mode word and redraws the screen. With
// 132 the word becomes INCLUIR, which is also the mode that loads the users. A code that is not
// listed leaves LBLPROCESSO alone, and the screen is drawn again in the mode it had.
void SIS_FRMCONFCORREIO::aoEscolherOperacao(qint32 pse) {
    tratar("S108004", "CMBSEL_Click", [&] {
        if (pse == 132) LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (pse == 133) LBLPROCESSO = QStringLiteral("EXCLUIR");
        else if (pse == 134) LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// Hides everything first and then shows what the mode needs, so nothing from the mode before is
// left on the screen.
void SIS_FRMCONFCORREIO::MOSTRAR_OBJETOS() {
    // BtSalvar is hidden here and not shown again in any mode. CMBUSUARIO_Click brings it back
    // after a user has been looked up, so after each redraw a user must be chosen before a save is
    // offered.
    rotina("MOSTRAR_BOTOES", [this] {
        BTSAIR->hide();
        BTCANCELAR->hide();
        BtSalvar->hide();
        BTSAIR->show();
        if (LBLPROCESSO != QLatin1String("INICIAR")) BTCANCELAR->show();
    });
    FRAOPCAO->hide();
    FRADADOS->hide();
    CMBOPCAO->hide();
    TABGERAL->hide();
    // The tab and its frame are switched together, here and in CMBUSUARIO_Click, so that the two
    // never disagree. The limit is the number of rows of abas in the constructor.
    for (int i = 0; i < 15; ++i) {
        TABGERAL->setTabVisible(i, false);
        m_quadros[i]->hide();
    }
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        FRADADOS->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE AS OPCOES E SIGA A TELA DE AJUDA"));
    } else if (LBLPROCESSO == QLatin1String("INCLUIR") || LBLPROCESSO == QLatin1String("SEL")) {
        FRAOPCAO->show();
        TABGERAL->show();
        // Only the first tab, with the user list, opens at this point. The tabs with the event
        // boxes wait for the rights of the chosen user.
        TABGERAL->setTabVisible(0, true);
        m_quadros[0]->show();
        TABGERAL->setTab(0);
    }
}

// Finds the code of the chosen user, notes which name that code belongs to, and opens the tab that
// fits the user's rights. LBLcUS_Dest and m_nomeEscolhido are a pair and have to change together:
// BtSalvar_Click saves the code only while the list still shows the noted name. An empty name
// changes nothing.
void SIS_FRMCONFCORREIO::CMBUSUARIO_Click() {
    const QString nome = CMBUSUARIO->currentText();
    if (nome.isEmpty()) return;
    // The user of the chosen item: names repeat among the users.
    LBLcUS_Dest = QString::number(codigoEscolhidoOuPorNome(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"),
                                                           QStringLiteral("NOME"), QStringLiteral("CUS")));
    // A name of no user (typed and entered) is no choice: the save refuses it.
    if (LBLcUS_Dest == QLatin1String("0")) m_nomeEscolhido.clear();
    else m_nomeEscolhido = nome;
    const auto direitos = lerDireitosEventos(LBLcUS_Dest.toInt());
    // Leaves one event tab visible and brings it to the front. The loop starts at 1 because tab 0
    // holds the user list and has to remain reachable for the next choice.
    auto so = [this](int aba) {
        for (int i = 1; i < 15; ++i) {
            TABGERAL->setTabVisible(i, i == aba);
            m_quadros[i]->setVisible(i == aba);
        }
        TABGERAL->setTab(aba);
    };
    if (direitos) {
        // The two tests are not exclusive, and the later one wins. With both flags at S, so(8)
        // opens Comprador, then so(4) hides it again and leaves Fiscal in front. Swapping the
        // lines would change the tab such a user sees.
        if (direitos->pCpra == QLatin1String("S")) so(8);
        if (direitos->pDer == QLatin1String("S")) so(4);
    }
    BtSalvar->show();
}

// Runs two guarded steps, the check and the save. Each is a lambda, so a return or a refusal
// inside one does not leave this method. The check therefore reports through FLAG_CONSISTE and the
// save through gravou, and both are tested outside the lambdas.
void SIS_FRMCONFCORREIO::BtSalvar_Click() {
    // The check and the save keep the purchasing settings' location codes.
    tratar("S217004", "CONSISTE", [this] {
        // Cleared before the test, because a VER left by an earlier refusal would also stop a save
        // that is now in order.
        FLAG_CONSISTE.clear();
        // A name typed over the choice is no user chosen: the code of the
        // user chosen before it is never saved under another name.
        if (CMBUSUARIO->currentText().isEmpty() || CMBUSUARIO->currentText() != m_nomeEscolhido) {
            MsgBox(QStringLiteral("FAVOR INFORMAR O USUARIO !"), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÂO"));
            CMBUSUARIO->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
    if (FLAG_CONSISTE == QLatin1String("VER")) return;
    // Starts as false, so only a save that reports success leads back to the opening view. In the
    // other case the chosen user and the ticks remain on the screen for another try.
    bool gravou = false;
    tratar("S217003", "GRAVAR_CONFDRU_COMPRA", [this, &gravou] {
        QList<int> eventos;
        // Box and event, in this order; the ticks stay from one user to the
        // next, and each ticked box is saved whatever tab is in view.
        const struct {
            QCheckBox *caixa;
            int evento;
        } caixas[] = {{CHK1, 1}, {CHK2, 2}, {CHK8, 8}, {CHK9, 9}, {CHK10, 10}};
        // The list takes the events in table order: with CHK9 and CHK2 ticked it becomes 2, 9.
        // With no box ticked an empty list is handed to gravarAssinaturas.
        for (const auto &c : caixas)
            if (c.caixa->isChecked()) eventos << c.evento;
        // The save checks again that a supervisor is at the keyboard.
        gravou = gravarAssinaturas(LBLcUS_Dest, CMBUSUARIO->currentText(), eventos);
    });
    if (!gravou) return;
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

// ---- Mail account settings ----------------------------------------------------

SIS_FRMCONFEMAIL::SIS_FRMCONFEMAIL() {
    setObjectName(QStringLiteral("SIS_FRMCONFEMAIL"));
    setWindowTitle(QStringLiteral("CONFIGURAÇOES"));
    // BTCONFIGURAR_Click creates this dialog with new and keeps no pointer to it, so the dialog
    // has to free itself. With this attribute accept() and reject() delete it as well, and nothing
    // may use it after they have run.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *f = new QFormLayout(this);
    const ContaEmail c = lerContaEmail();
    TXTUSUARIO = kit::caixa(nullptr, "TXTUSUARIO");
    TXTUSUARIO->setText(c.usuario);
    SENHA = kit::caixa(nullptr, "SENHA");
    SENHA->setEchoMode(QLineEdit::Password);
    // The kept password is not put into the box. The placeholder shows eight asterisks, whatever
    // the length of the password, just to tell that one is kept. The text of the box stays empty,
    // and BtSalvar_Click takes an empty box to mean that the password is unchanged.
    SENHA->setPlaceholderText(c.senha.isEmpty() ? QString() : QStringLiteral("********"));
    TXTSMTP = kit::caixa(nullptr, "TXTSMTP");
    TXTSMTP->setText(c.servidorSmtp);
    TXTPORTASMTP = kit::caixa(nullptr, "TXTPORTASMTP");
    TXTPORTASMTP->setText(QString::number(c.portaSmtp));
    TXTENTRADA = kit::caixa(nullptr, "TXTENTRADA");
    TXTENTRADA->setText(c.servidorEntrada);
    TXTPORTAENTRADA = kit::caixa(nullptr, "TXTPORTAENTRADA");
    TXTPORTAENTRADA->setText(QString::number(c.portaEntrada));
    CMBPROTOCOLO = kit::combo(nullptr, "CMBPROTOCOLO");
    CMBPROTOCOLO->addItems({QStringLiteral("POP3"), QStringLiteral("IMAP")});
    CMBPROTOCOLO->setCurrentText(c.protocoloEntrada);
    TXTUSUARIO->setMinimumWidth(320);
    f->addRow(QStringLiteral("USUARIO"), TXTUSUARIO);
    f->addRow(QStringLiteral("SENHA"), SENHA);
    f->addRow(QStringLiteral("SERVIDOR DE SAIDA (SMTP)"), TXTSMTP);
    f->addRow(QStringLiteral("PORTA DE SAIDA"), TXTPORTASMTP);
    f->addRow(QStringLiteral("SERVIDOR DE ENTRADA"), TXTENTRADA);
    f->addRow(QStringLiteral("PORTA DE ENTRADA"), TXTPORTAENTRADA);
    f->addRow(QStringLiteral("PROTOCOLO"), CMBPROTOCOLO);
    auto *b = new QHBoxLayout;
    BtSalvar = kit::botao(nullptr, "BtSalvar", QStringLiteral("SALVAR"), {.autoDefault = std::nullopt, .em = b});
    BTCANCELAR = kit::botao(nullptr, "BTCANCELAR", QStringLiteral("CANCELAR"), {.autoDefault = std::nullopt, .em = b});
    f->addRow(b);
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    // Leaves without writing: the boxes are only copies, and the settings file is not touched
    // before BtSalvar_Click.
    connect(BTCANCELAR, &QPushButton::clicked, this, &QDialog::reject);
}

void SIS_FRMCONFEMAIL::BtSalvar_Click() {
    // The address is checked as typed, without trimming, so a blank at either end is refused. The
    // server names further down are trimmed instead. A refusal returns before anything is read or
    // written, and the dialog stays open with its fields.
    if (!enderecoEmailValido(TXTUSUARIO->text())) {
        MsgBox(QStringLiteral("ENDEREÇO DE EMAIL INVALIDO: ") + TXTUSUARIO->text(), Botoes::Ok, Icone::Informacao,
               QString::fromUtf8(TITULO_KORVANDE));
        return;
    }
    // Starts from the stored account and lays the fields over it. The addresses for the receiving
    // analysis, dispatch and purchasing have no box on this screen; starting from an empty
    // ContaEmail would write them back blank, and the document mails read them from there.
    ContaEmail c = lerContaEmail();
    c.usuario = TXTUSUARIO->text();
    // An empty password box keeps the password already kept.
    if (!SENHA->text().isEmpty()) c.senha = SENHA->text();
    c.servidorSmtp = TXTSMTP->text().trimmed();
    c.portaSmtp = TXTPORTASMTP->text().toInt();
    c.servidorEntrada = TXTENTRADA->text().trimmed();
    c.portaEntrada = TXTPORTAENTRADA->text().toInt();
    c.protocoloEntrada = CMBPROTOCOLO->currentText();
    gravarContaEmail(c);
    // The typed password is taken out of the box once the account has been handed over for
    // writing.
    SENHA->clear();
    accept();
}

// ---- Mail client ---------------------------------------------------------------

// The location code of each routine of the mail client.
QString SIS_FRMWEBEMAIL::localDe(const QString &rotina) const {
    // Codes for the steps that run through rotina, which is given a name and no code. The button
    // handlers, S225011 to S225017, are not listed because they pass their code to tratar
    // themselves. As in the subscriptions screen, a name that is not listed gives an empty string.
    static const QHash<QString, QString> codigos{
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S225001")},
        {QStringLiteral("INICIAR_TELA"), QStringLiteral("S225002")},
        {QStringLiteral("LIMPAR_CAMPOS"), QStringLiteral("S225003")},
        {QStringLiteral("CARREGAR_COMBO"), QStringLiteral("S225004")},
        {QStringLiteral("MOSTRAR_OBJETOS"), QStringLiteral("S225005")},
        {QStringLiteral("MOSTRAR_BOTAO"), QStringLiteral("S225006")},
        {QStringLiteral("RECEBER_MSG"), QStringLiteral("S225007")},
        {QStringLiteral("ENVIAR_MSG"), QStringLiteral("S225008")},
        {QStringLiteral("AJUSTAR_GRIDENTRADA"), QStringLiteral("S225009")},
        {QStringLiteral("CMBSELEÇÃO_Click"), QStringLiteral("S225010")},
        {QStringLiteral("AJUSTAR_GRIDSAIDA"), QStringLiteral("S225018")},
        {QStringLiteral("CARREGAR_GRIDENTRADA"), QStringLiteral("S225019")},
        {QStringLiteral("CARREGAR_GRIDSAIDA"), QStringLiteral("S225020")},
    };
    return codigos.value(rotina);
}

// Lays out three views in one window, the inbox, the outbox and the writing frame, one below the
// other; MOSTRAR_OBJETOS keeps one of them visible at a time. The connections and the first start
// come after all the widgets, because the first redraw already works on the lists, the grid and
// the buttons.
SIS_FRMWEBEMAIL::SIS_FRMWEBEMAIL() {
    setObjectName(QStringLiteral("SIS_FRMWEBEMAIL"));
    setWindowTitle(QStringLiteral("WEB EMAIL"));
    CMBSEL->hide();  // the client offers no catalogue operations
    auto *raiz = new QVBoxLayout(this);
    FRABOTAO = new QGroupBox;
    FRABOTAO->setObjectName(QStringLiteral("FRABOTAO"));
    auto *barra = new QHBoxLayout(FRABOTAO);
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = barra};
    CMBSELECAO = kit::combo(nullptr, "CMBSELEÇÃO");
    barra->addWidget(CMBSELECAO);
    BTESCREVER = kit::botao(nullptr, "BTESCREVER", QStringLiteral("Escrever"), naBarra);
    BTENVIAR = kit::botao(nullptr, "BTENVIAR", QStringLiteral("ENVIAR "), naBarra);
    BTVERMESSAGEM = kit::botao(nullptr, "BTVERMESSAGEM", QStringLiteral("ENVIAR RECEBER"), naBarra);
    BTMAILMKT = kit::botao(nullptr, "BTMAILMKT", QStringLiteral("Mail Marketing"), naBarra);
    BTCONFIGURAR = kit::botao(nullptr, "BTCONFIGURAR", QStringLiteral("Configurar"), naBarra);
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("&Sair"), naBarra);
    barra->addStretch();
    raiz->addWidget(FRABOTAO);

    FRACAIXAENTRADA = new QGroupBox(QStringLiteral("CAIXA DE ENTRADA"));
    FRACAIXAENTRADA->setObjectName(QStringLiteral("FRACAIXAENTRADA"));
    auto *e = new QVBoxLayout(FRACAIXAENTRADA);
    auto *eo = new QHBoxLayout;
    CMBOPCAOENTRADA = kit::combo(nullptr, "CMBOPCAOENTRADA");
    CMBORDERNARENTRADA = kit::combo(nullptr, "CMBORDERNARENTRADA");
    eo->addWidget(new QLabel(QStringLiteral("OPÇÃO LEITURA .:")));
    eo->addWidget(CMBOPCAOENTRADA);
    eo->addWidget(new QLabel(QStringLiteral("ORDERNAR POR .:")));
    eo->addWidget(CMBORDERNARENTRADA);
    eo->addStretch();
    e->addLayout(eo);
    GRIDENTRADA = kit::grade(nullptr, "GRIDENTRADA");
    GRIDENTRADA->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONALO."));
    e->addWidget(GRIDENTRADA, 3);
    auto *total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("TOTAL DE ITENS.:")));
    LBLTOTITENSENTRADA = kit::rotulo(nullptr, "LBLTOTITENSENTRADA");
    total->addWidget(LBLTOTITENSENTRADA);
    total->addStretch();
    e->addLayout(total);
    LSTBOXCXENTRADA = new QListWidget;
    LSTBOXCXENTRADA->setObjectName(QStringLiteral("LSTBOXCXENTRADA"));
    e->addWidget(LSTBOXCXENTRADA, 1);
    raiz->addWidget(FRACAIXAENTRADA, 1);

    FRACAIXASAIDA = new QGroupBox(QStringLiteral("CAIXA DE SAIDA"));
    FRACAIXASAIDA->setObjectName(QStringLiteral("FRACAIXASAIDA"));
    GRIDSAIDA = kit::grade(nullptr, "GRIDSAIDA");
    GRIDSAIDA->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONALO."));
    (new QVBoxLayout(FRACAIXASAIDA))->addWidget(GRIDSAIDA);
    raiz->addWidget(FRACAIXASAIDA, 1);

    FRAENVIO = new QGroupBox(QStringLiteral("CAIXA DE SAIDA"));
    FRAENVIO->setObjectName(QStringLiteral("FRAENVIO"));
    auto *v = new QFormLayout(FRAENVIO);
    LBLEMITENTE = kit::rotulo(nullptr, "LBLEMITENTE");
    TXTDESTINATARIO = kit::caixa(nullptr, "TXTDESTINATARIO");
    TXTCOPIADESTINO = kit::caixa(nullptr, "TXTCOPIADESTINO");
    TXTASSUNTO = kit::caixa(nullptr, "TXTASSUNTO");
    TXTMSGEMAIL = new QPlainTextEdit;
    TXTMSGEMAIL->setObjectName(QStringLiteral("TXTMSGEMAIL"));
    TXTASSINATURA = new QPlainTextEdit;
    TXTASSINATURA->setObjectName(QStringLiteral("TXTASSINATURA"));
    TXTASSINATURA->setMaximumHeight(60);
    TXTANEXO = kit::caixa(nullptr, "TXTANEXO");
    // The path cannot be typed. It comes from the file dialog in BTANEXAR_Click, and enviarMsg
    // passes on what this box shows.
    TXTANEXO->setReadOnly(true);
    auto *anexo = new QHBoxLayout;
    anexo->addWidget(TXTANEXO, 1);
    BTANEXAR = kit::botao(nullptr, "BTANEXAR", QStringLiteral("Anexar"), {.autoDefault = std::nullopt, .em = anexo});
    for (QWidget *w : {static_cast<QWidget *>(TXTDESTINATARIO), static_cast<QWidget *>(TXTCOPIADESTINO)})
        manterMinusculas(w);
    manterComoDigitado(TXTASSUNTO);
    manterComoDigitado(TXTMSGEMAIL);
    manterComoDigitado(TXTASSINATURA);
    // The addressee, or in its place the entity's name after "RAZAO".
    FRADESTINATARIO = new QGroupBox(QStringLiteral("DESTINATARIO"));
    FRADESTINATARIO->setObjectName(QStringLiteral("FRADESTINATARIO"));
    auto *ld = new QHBoxLayout(FRADESTINATARIO);
    ld->addWidget(TXTDESTINATARIO, 1);
    BTDESTINATARIO = kit::botao(nullptr, "BTDESTINATARIO", QString(), {.autoDefault = std::nullopt, .em = ld});
    FRARAZAO = new QGroupBox(QStringLiteral("RAZÃO SOCIAL"));
    FRARAZAO->setObjectName(QStringLiteral("FRARAZAO"));
    CMBRAZAOSOCIAL = kit::combo(nullptr, "CMBRAZAOSOCIAL", {.editavel = true});
    (new QHBoxLayout(FRARAZAO))->addWidget(CMBRAZAOSOCIAL);
    FRARAZAO->hide();
    FRACOMCOPIA = new QGroupBox(QStringLiteral("COM COPIA PARA :"));
    FRACOMCOPIA->setObjectName(QStringLiteral("FRACOMCOPIA"));
    auto *lc = new QHBoxLayout(FRACOMCOPIA);
    lc->addWidget(TXTCOPIADESTINO, 1);
    BTCOPIAPARA = kit::botao(nullptr, "BTCOPIAPARA", QString(), {.autoDefault = std::nullopt, .em = lc});
    FRAMSG = new QGroupBox(QStringLiteral("MENSAGEM"));
    FRAMSG->setObjectName(QStringLiteral("FRAMSG"));
    auto *lm = new QVBoxLayout(FRAMSG);
    lm->addWidget(TXTMSGEMAIL, 1);
    lm->addWidget(TXTASSINATURA);
    auto *botoesEnvio = new QHBoxLayout;
    BTRAZAO = kit::botao(nullptr, "BTRAZAO", QStringLiteral("RAZAO"), {.autoDefault = std::nullopt, .em = botoesEnvio});
    BTCONTATOS = kit::botao(nullptr, "BTCONTATOS", QStringLiteral("Contatos"), {.autoDefault = std::nullopt, .em = botoesEnvio});
    botoesEnvio->addStretch();
    for (QPushButton *b : {BTDESTINATARIO, BTCOPIAPARA}) b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    v->addRow(QStringLiteral("EMITENTE"), LBLEMITENTE);
    v->addRow(FRADESTINATARIO);
    v->addRow(FRARAZAO);
    v->addRow(FRACOMCOPIA);
    v->addRow(QStringLiteral("ASSUNTO :"), TXTASSUNTO);
    v->addRow(FRAMSG);
    v->addRow(QStringLiteral("ANEXO"), anexo);
    v->addRow(botoesEnvio);
    raiz->addWidget(FRAENVIO, 1);
    // At the desktop's top left, 12000 by 9000 twips.
    tamanhoExterno(12000, 9000);
    move(0, 0);

    // This has to be activated and not a signal for each change of text: MOSTRAR_OBJETOS and the
    // send button set the text of this list from code, and a change signal would start a further
    // redraw from inside the one in progress.
    connect(CMBSELECAO, &QComboBox::activated, this,
            [this] { tratar("S225010", "CMBSELEÇÃO_Click", [this] { CMBSELECAO_Click(); }); });
    connect(BTESCREVER, &QPushButton::clicked, this, [this] {
        tratar("S225011", "BTESCREVER_Click", [this] {
            LBLPROCESSO = QStringLiteral("ENVIAR");
            INICIAR_TELA();
        });
    });
    connect(BTENVIAR, &QPushButton::clicked, this, [this] {
        tratar("S225012", "BTENVIAR_Click", [this] {
            ENVIAR_MSG();
            CMBSELECAO->setCurrentText(QStringLiteral("CAIXA ENTRADA"));
            // Setting the text from code does not raise activated, so the handler is called by
            // hand. It puts the screen in the mode ENTRADA, whose drawing fetches the mailbox
            // anew.
            CMBSELECAO_Click();
        });
    });
    connect(BTVERMESSAGEM, &QPushButton::clicked, this,
            [this] { tratar("S225013", "BTVERMESSAGEM_Click", [this] { BTVERMESSAGEM_Click(); }); });
    connect(BTANEXAR, &QPushButton::clicked, this, [this] { tratar("S225014", "BTANEXAR_Click", [this] { BTANEXAR_Click(); }); });
    connect(BTCONFIGURAR, &QPushButton::clicked, this, [this] {
        tratar("S225015", "BTCONFIGURAR_Click", [this] {
            // Changed settings count from the next fetch or send, because both read the account
            // again. Nothing has to be handed back from the dialog to this screen.
            mostrarModal(new SIS_FRMCONFEMAIL);
        });
    });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { tratar("S225016", "BTSAIR_Click", [this] { descarregar(); }); });
    connect(BTRAZAO, &QPushButton::clicked, this, [this] { tratar("S225017", "BTRAZAO_Click", [this] { BTRAZAO_Click(); }); });
    // Each step of the start under its own handler.
    guardaDoCiclo(Guarda::Passos);
    tratar("S225000", " ", [this] {
        TELA_ATUAL = QStringLiteral("DEVEDEZ");
        TELA_ORIGEM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// INICIAR fills the list of views and ENTRADA the two lists above the inbox. Each list is cleared
// first, because the same mode is entered again and again while the screen is open and the entries
// would otherwise pile up.
void SIS_FRMWEBEMAIL::CARREGAR_COMBO() {
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        CMBSELECAO->clear();
        // These texts serve as keys. CMBSELECAO_Click compares the current text with them, and
        // MOSTRAR_OBJETOS and the send button select CAIXA ENTRADA by its text, so a changed
        // caption has to be changed in those places too.
        CMBSELECAO->addItems({QStringLiteral("CAIXA ENTRADA"), QStringLiteral("CAIXA DE SAIDA"), QStringLiteral("ENVIAR EMAIL")});
    } else if (LBLPROCESSO == QLatin1String("ENTRADA")) {
        CMBOPCAOENTRADA->clear();
        CMBOPCAOENTRADA->addItems({QStringLiteral("NÃO LIDOS"), QStringLiteral("TODOS"), QStringLiteral("LIDOS")});
        CMBOPCAOENTRADA->setCurrentText(QStringLiteral("TODOS"));
        CMBORDERNARENTRADA->clear();
        CMBORDERNARENTRADA->addItems({QStringLiteral("DATA"), QStringLiteral("NOME")});
    }
}

void SIS_FRMWEBEMAIL::MOSTRAR_OBJETOS() {
    // A reference and not a copy, so m follows LBLPROCESSO when a call further down changes the
    // mode.
    const QString &m = LBLPROCESSO;
    rotina("MOSTRAR_BOTAO", [&] {
        // BTCONFIGURAR and BTSAIR are left out of the hiding because they are shown in every mode.
        // In SAIDA none of the tests below matches, so those two are the only buttons left beside
        // the list of views.
        for (QPushButton *b : {BTESCREVER, BTENVIAR, BTVERMESSAGEM, BTMAILMKT}) b->hide();
        if (m == QLatin1String("INICIAR")) for (QPushButton *b : {BTESCREVER, BTVERMESSAGEM, BTMAILMKT, BTCONFIGURAR}) b->show();
        else if (m == QLatin1String("ENVIAR")) BTENVIAR->show();
        else if (m == QLatin1String("ENTRADA")) BTESCREVER->show(), BTVERMESSAGEM->show();
        // The account is set from any view.
        BTCONFIGURAR->show();
        BTSAIR->show();
    });
    FRACAIXAENTRADA->hide();
    FRACAIXASAIDA->hide();
    FRAENVIO->hide();
    // INICIAR does not last: it selects CAIXA ENTRADA and calls CMBSELECAO_Click, which sets the
    // mode to ENTRADA and starts a redraw from inside this one. When that call returns, m already
    // reads ENTRADA. The else in front of the next test is therefore essential, since a plain if
    // would match as well and fetch the mailbox a second time.
    if (m == QLatin1String("INICIAR")) {
        FRACAIXAENTRADA->show();
        CMBSELECAO->setCurrentText(QStringLiteral("CAIXA ENTRADA"));
        CMBSELECAO_Click();
    } else if (m == QLatin1String("ENTRADA")) {
        FRACAIXAENTRADA->show();
        // Showing the inbox always means a new fetch, so each return to this view contacts the
        // server when an incoming server is set.
        RECEBER_MSG();
    } else if (m == QLatin1String("ENVIAR")) {
        FRAENVIO->show();
    } else if (m == QLatin1String("SAIDA")) {
        FRACAIXASAIDA->show();
    }
}

// Turns the chosen view into the mode word and redraws. It serves the list's signal and also the
// code that has just set the text of the list.
void SIS_FRMWEBEMAIL::CMBSELECAO_Click() {
    const QString t = CMBSELECAO->currentText();
    // An empty text has to stop here. The mode would remain INICIAR, and because MOSTRAR_OBJETOS
    // calls this method in that mode, the redraw would lead back here over and over.
    if (t.isEmpty()) return;
    if (t == QLatin1String("CAIXA ENTRADA")) LBLPROCESSO = QStringLiteral("ENTRADA");
    else if (t == QLatin1String("CAIXA DE SAIDA")) LBLPROCESSO = QStringLiteral("SAIDA");
    else if (t == QLatin1String("ENVIAR EMAIL")) LBLPROCESSO = QStringLiteral("ENVIAR");
    INICIAR_TELA();
}

// Shows the reason of a failed operation and returns true for a failure, the reverse of ok, so
// that a caller can leave with one if. The text has to stay a reference: callers fill it inside
// the call that forms the first argument, and C++ does not promise that this call runs before a
// copy of the second argument would be made.
bool SIS_FRMWEBEMAIL::falhou(bool ok, const QString &erro) {
    if (ok) return false;
    MsgBox(QStringLiteral("NÃO FOI POSSIVEL COMPLETAR A OPERAÇÃO DE EMAIL: ") + erro, Botoes::Ok, Icone::Informacao,
           QString::fromUtf8(TITULO_KORVANDE));
    return true;
}

// Replaces the member caixa with the mailbox as it is now and redraws the inbox grid from it. The
// grid is filled in every case, after a failed fetch too, once falhou has shown the reason.
void SIS_FRMWEBEMAIL::RECEBER_MSG() {
    rotina("RECEBER_MSG", [this] {
        const ContaEmail conta = lerContaEmail();
        // Emptied before the server is tested. With no incoming server set the grid then ends up
        // empty, and does not go on showing the messages of an earlier fetch.
        caixa.clear();
        // An account not set up yet has nothing to fetch.
        if (!conta.servidorEntrada.isEmpty()) {
            QString erro;
            falhou(receberEmails(conta, &caixa, &erro), erro);
        }
        CARREGAR_GRIDENTRADA();
    });
}

void SIS_FRMWEBEMAIL::CARREGAR_GRIDENTRADA() {
    rotina("CARREGAR_GRIDENTRADA", [this] {
        // The nested step reports under its own code, S225009, so trouble with the columns can be
        // told from trouble with the rows, which runs under S225019. The columns have to be laid
        // out before encherGrade puts rows into them.
        rotina("AJUSTAR_GRIDENTRADA", [this] {
            montarGrade(GRIDENTRADA, {{u"MARCAR", 900, Alinhamento::Centro},
                                      {u"DE - EMITENTE", 3500, Alinhamento::Esquerda},
                                      {u"ASSUNTO", 5000, Alinhamento::Esquerda},
                                      {u"RECEBIDO EM", 1500, Alinhamento::Esquerda},
                                      {u"ANEXO", 8000, Alinhamento::Esquerda},
                                      {u"LIDO", 800, Alinhamento::Esquerda}});
        });
        // An empty mailbox leaves the header row alone.
        QVector<QStringList> linhas;
        for (const EmailRecebido &r : caixa)
            linhas.push_back(
                {QString(), r.de, r.assunto, r.data, r.texto, r.lida ? QStringLiteral("SIM") : QStringLiteral("NÃO")});
        encherGrade(GRIDENTRADA, linhas);
        GRIDENTRADA->setEnabled(true);
    });
}

void SIS_FRMWEBEMAIL::CARREGAR_GRIDSAIDA() {
    rotina("CARREGAR_GRIDSAIDA", [this] {
        rotina("AJUSTAR_GRIDSAIDA", [this] {
            montarGrade(GRIDSAIDA, {{u"MARCAR", 900, Alinhamento::Centro},
                                    {u"PARA", 2500, Alinhamento::Esquerda},
                                    {u"ASSUNTO", 5000, Alinhamento::Esquerda},
                                    {u"ENVIADO EM", 1500, Alinhamento::Esquerda},
                                    {u"ANEXO", 800, Alinhamento::Esquerda}});
        });
        // The same fetched list as the inbox; an empty one leaves the header row alone.
        QVector<QStringList> linhas;
        for (const EmailRecebido &r : caixa) linhas.push_back({QString(), r.de, r.assunto, r.data, QString()});
        encherGrade(GRIDSAIDA, linhas);
        GRIDSAIDA->setEnabled(true);
    });
}

void SIS_FRMWEBEMAIL::BTRAZAO_Click() {
    // The entity's name takes the addressee's place until the screen is opened again.
    FRADESTINATARIO->hide();
    FRARAZAO->show();
}

// Fetches into a list of its own and leaves caixa alone, so the inbox grid stays as it was. With
// three messages on the server the box says VOCE TEM 3 MENSAGENS... and three lines are added to
// the list below the grid. After a failure falhou has already told the reason, and neither the
// count nor a line appears.
void SIS_FRMWEBEMAIL::BTVERMESSAGEM_Click() {
    QVector<EmailRecebido> lidos;
    QString erro;
    if (falhou(receberEmails(lerContaEmail(), &lidos, &erro), erro)) return;
    MsgBox(QStringLiteral("VOCE TEM %1 MENSAGENS...").arg(lidos.size()));
    for (const EmailRecebido &r : lidos) LSTBOXCXENTRADA->addItem(QStringLiteral("De: ") + r.de + QStringLiteral("Assunto: ") + r.assunto);
}

void SIS_FRMWEBEMAIL::ENVIAR_MSG() {
    rotina("ENVIAR_MSG", [this] { enviarMsg(); });
}

void SIS_FRMWEBEMAIL::enviarMsg() {
    // The field de is left empty, which makes the mail go out under the account name, the same
    // address the account is used with.
    EmailSaida m;
    // The box gives one single entry: its text is not split at commas or semicolons, so it has
    // room for one address. Blanks around it are removed first because the address check accepts
    // none. The copy box is treated the same way.
    m.para = {TXTDESTINATARIO->text().trimmed()};
    // The copy list stays empty when the box is blank. Passing the blank text on would hand over
    // an entry that is no address.
    if (!TXTCOPIADESTINO->text().trimmed().isEmpty()) m.copia = {TXTCOPIADESTINO->text().trimmed()};
    m.assunto = TXTASSUNTO->text();
    m.texto = TXTMSGEMAIL->toPlainText() + TXTASSINATURA->toPlainText();
    m.anexo = TXTANEXO->text();
    QString erro;
    falhou(enviarEmail(lerContaEmail(), m, &erro), erro);
}

void SIS_FRMWEBEMAIL::BTANEXAR_Click() {
    const QString f = dialogs().abrirArquivo(QStringLiteral("Anexar"), QString(), QString());
    // An empty result means that no file was chosen, and the path picked before is kept.
    if (!f.isEmpty()) TXTANEXO->setText(f);
}

// ---- Document e-mail sub-screen --------------------------------------------------

SIS_SUBFRMEMAIL::SIS_SUBFRMEMAIL(const PedidoEmailDocumento &p) : m_pedido(p) {
    setObjectName(QStringLiteral("SIS_SUBFRMEMAIL"));
    // Only a starting title. mostrarDados replaces it with the caption of the mail, and a request
    // whose context sets no caption keeps this one.
    setWindowTitle(QStringLiteral("SIS_FRMEMAIL"));
    CMBSEL->hide();
    auto *raiz = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    TXTEMITENTE = kit::caixa(nullptr, "TXTEMITENTE");
    TXTDESTINATARIO = kit::caixa(nullptr, "TXTDESTINATARIO");
    TXTCOPIADESTINO = kit::caixa(nullptr, "TXTCOPIADESTINO");
    TXTASSUNTO = kit::caixa(nullptr, "TXTASSUNTO");
    TXTMSGEMAIL = new QPlainTextEdit;
    TXTMSGEMAIL->setObjectName(QStringLiteral("TXTMSGEMAIL"));
    TXTASSINATURA = kit::caixa(nullptr, "TXTASSINATURA");
    for (QWidget *w : {static_cast<QWidget *>(TXTEMITENTE), static_cast<QWidget *>(TXTDESTINATARIO),
                       static_cast<QWidget *>(TXTCOPIADESTINO)})
        manterMinusculas(w);
    FRARAZAO = new QGroupBox(QStringLiteral("RAZÃO SOCIAL"));
    FRARAZAO->setObjectName(QStringLiteral("FRARAZAO"));
    CMBRAZAOSOCIAL = kit::combo(nullptr, "CMBRAZAOSOCIAL");
    CMBRAZAOSOCIAL->setEditable(true);
    auto *lr = new QHBoxLayout(FRARAZAO);
    // The captions beside the fields are buttons that do nothing.
    auto legenda = [](const char *nome, const QString &texto, QBoxLayout *em) {
        // In a dialog a push button may be pressed by Enter unless autoDefault is off. It is
        // turned off here so that Enter in a text box does not land on one of these captions.
        return kit::botao(nullptr, nome, texto, {.autoDefault = false, .em = em});
    };
    BTCLIENTE = legenda("BTCLIENTE", QStringLiteral("C L I E N T E"), lr);
    lr->addWidget(CMBRAZAOSOCIAL, 1);
    auto *ld = new QHBoxLayout;
    BTDESTINATARIO = legenda("BTDESTINATARIO", QStringLiteral("DESTINATARIO"), ld);
    ld->addWidget(TXTDESTINATARIO, 1);
    BTCATALAGOENDERECO = legenda("BTCATALAGOENDERECO", QString(), ld);
    BTCATALAGOENDERECO->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto *lc = new QHBoxLayout;
    BTCOPIAPARA = legenda("BTCOPIAPARA", QStringLiteral("COPIA PARA "), lc);
    lc->addWidget(TXTCOPIADESTINO, 1);
    auto *la = new QHBoxLayout;
    BTASSUNTO = legenda("BTASSUNTO", QStringLiteral("ASSUNTO"), la);
    la->addWidget(TXTASSUNTO, 1);
    f->addRow(QStringLiteral("EMITENTE"), TXTEMITENTE);
    f->addRow(ld);
    f->addRow(lc);
    f->addRow(la);
    f->addRow(QStringLiteral("MENSAGEM"), TXTMSGEMAIL);
    f->addRow(QStringLiteral("ASSINATURA"), TXTASSINATURA);
    raiz->addWidget(FRARAZAO);
    raiz->addLayout(f);
    auto *b = new QHBoxLayout;
    // No button is pressed by an Enter typed in a box.
    BTENVIAR = kit::botao(nullptr, "BTENVIAR", QStringLiteral("ENVIAR"), {.em = b});
    BTCANCELAR = kit::botao(nullptr, "BTCANCELAR", QStringLiteral("&Cancelar"), {.em = b});
    BTANEXAR = kit::botao(nullptr, "BTANEXAR", QStringLiteral("Anexar"), {.em = b});
    BTCONTATO = kit::botao(nullptr, "BTCONTATO", QStringLiteral("Contatos"), {.em = b});
    BTCONTATO->hide();
    b->addStretch();
    raiz->addLayout(b);
    resize(760, 520);
    connect(BTENVIAR, &QPushButton::clicked, this, [this] { tratar("S477001", "BTENVIAR_Click", [this] { BTENVIAR_Click(); }); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { tratar("S477002", "BTCANCELAR_Click", [this] { descarregar(); }); });
    tratar("S477000", "Form_Load", [this] {
        TELA_ORIGEM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        TELA_ATUAL = QStringLiteral("EMAIL");
        LBLPROCESSO = QStringLiteral("INICIAR");
        tratar("S477007", "INICIAR_TELA", [this] {
            // The data come first because MOSTRAR_OBJETOS decides by the window title, and it is
            // mostrarDados that sets the title. The other way round the entity frame would be
            // judged by the starting title.
            MOSTRAR_DADOS(m_pedido);
            MOSTRAR_OBJETOS();
        });
    });
}

void SIS_SUBFRMEMAIL::MOSTRAR_DADOS(const PedidoEmailDocumento &p) {
    tratar("S477003", "MOSTRAR_DADOS", [&] { mostrarDados(p); });
}

// Works in three stages: the context gives a caption and says whose entity code to use, the
// register row gives the name and the address, and the caption then picks subject, text and
// special recipients. Later stages overwrite earlier ones, so the order matters: a recipient set
// by the caption replaces the one found in the register.
void SIS_SUBFRMEMAIL::mostrarDados(const PedidoEmailDocumento &p) {
    const QString &ctx = p.contexto;
    QString caption = windowTitle();
    // The request's entity code is the starting value. LASTRO puts a fixed one in its place, and a
    // context that is not recognised clears it.
    LBLCODRAZAO = p.crs;
    if (ctx == QLatin1String("PEDIDO VENDA")) {
        const QString t = p.tipoVenda == QLatin1String("MANUTENÇÃO") ? p.selOperacao : p.tipoVenda;
        if (t == QLatin1String("COTAÇÃO VENDA")) caption = QStringLiteral("COTAÇÃO DE VENDA");
        else if (t == QLatin1String("PEDIDO DE VENDA")) caption = QStringLiteral("PEDIDO DE VENDA");
    } else if (ctx == QLatin1String("CONFERIR PEDIDO")) {
        caption = QStringLiteral("CONFERIR PEDIDO");
    } else if (ctx == QLatin1String("COTAÇÃO COMPRA -ORDEM DE COMPRA")) {
        LBLTIPORAZAO = QStringLiteral("FORNECEDOR");
        caption = QStringLiteral("ORDEM DE COMPRA");
    } else if (ctx == QLatin1String("COTAÇÃO COMPRA -SOLICITAÇÃO COTAÇÃO COMPRA")) {
        LBLTIPORAZAO = QStringLiteral("FORNECEDOR");
        caption = QStringLiteral("COTAÇÃO DE COMPRA");
    } else if (ctx == QLatin1String("CENTRAL RSTR")) {
        // The state of the item picks the caption, so this context shares the DIVERGENTE and
        // SCRAPP branches further down. For example, S/C REPARO gives SCRAPP and with it the
        // subject MATERIAL SCRAPP. Any other state keeps the title the window already had.
        if (p.situacaoItem == QLatin1String("DIVERGENTE")) caption = QStringLiteral("DIVERGENTE");
        else if (p.situacaoItem == QLatin1String("S/C REPARO")) caption = QStringLiteral("SCRAPP");
    } else if (ctx == QLatin1String("SCRAPP") || ctx == QLatin1String("DIVERGENTE") || ctx == QLatin1String("COLETA") ||
               ctx == QLatin1String("VEM QVT")) {
        caption = ctx;
    } else if (ctx == QLatin1String("CTRLSAIDA")) {
        LBLTIPORAZAO = p.tipoRazao;
        caption = QStringLiteral("CTRL SAIDA");
    } else if (ctx == QLatin1String("LASTRO")) {
        LBLCODRAZAO = QStringLiteral("4");
        caption = QStringLiteral("LASTRO QVT");
    } else {
        // Without a code the whole block after the title is skipped: no lookup is made, and the
        // sender, recipient, subject and message boxes stay empty and open for typing.
        LBLCODRAZAO.clear();
    }
    setWindowTitle(caption);
    const ContaEmail conta = lerContaEmail();
    if (!LBLCODRAZAO.isEmpty()) {
        const bool fornecedor = LBLTIPORAZAO == QLatin1String("FORNECEDOR");
        // FORNECEDOR asks for the register numbered 4, and every other kind, an empty one
        // included, for number 1. A CTRLSAIDA request brings the kind with it in tipoRazao, so it
        // can lead to either register.
        const QString tabela = tabelaRemetente(fornecedor ? 4 : 1);
        const auto razao = lerRazaoDoEmail(tabela, LBLCODRAZAO.toInt());
        // The return leaves this method only. The title is already set, so MOSTRAR_OBJETOS still
        // judges the entity frame by it, while sender, subject and message stay empty.
        if (!razao) {
            MsgBox(QStringLiteral("Cliente não Encontrado !"));
            return;
        }
        // The name is written into the edit field and need not be an entry of the list. This works
        // because the constructor made the list editable.
        CMBRAZAOSOCIAL->setEditText(razao->razaoSocial);
        // From here on LBLTIPORAZAO holds the name of the client's type and no longer the word
        // CLIENTE. The choice of the register depends on the old value and has to stay above this.
        if (LBLTIPORAZAO == QLatin1String("CLIENTE")) {
            LBLESPECIE = razao->especieRs;
            LBLTIPORAZAO = razao->tipoRs;
        }
        // The null flag decides, not the text. An address stored as an empty string is put in the
        // box as it is, and the request's address is not consulted. Only a null address, or a
        // register without that column, opens the branches below; for COLETA the request then
        // supplies both the recipient and the copy.
        if (!razao->emailNulo) TXTDESTINATARIO->setText(razao->email);
        else if (ctx == QLatin1String("SCRAPP") || ctx == QLatin1String("DIVERGENTE") || ctx == QLatin1String("VEM QVT") ||
                 ctx.startsWith(QLatin1String("COTAÇÃO COMPRA -")))
            TXTDESTINATARIO->setText(p.destinatario);
        else if (ctx == QLatin1String("COLETA")) {
            TXTDESTINATARIO->setText(p.email);
            TXTCOPIADESTINO->setText(p.emailCopia);
        }
        TXTEMITENTE->setText(DADOS_EMPRESA.EMAIL);
        // Locked because it is for display only: a change typed here would have no effect on the
        // mail that is sent.
        TXTEMITENTE->setEnabled(false);
        struct Texto {
            const char *caption, *msg, *assunto;
        };
        // The standard message and subject, looked up by caption and not by context. A caption
        // without a row here, such as SCRAPP or VEM QVT, is dealt with in the branches after the
        // loop.
        static const Texto textos[] = {
            {"PEDIDO DE VENDA", "SEGUE EM ANEXO A COPIA DO PEDIDO DE VENDA", "PEDIDO DE VENDA"},
            {"COTAÇÃO DE VENDA", "SEGUE EM ANEXO A COTAÇÃO DE VENDA", "COTAÇÃO DE VENDA"},
            {"COTAÇÃO DE COMPRA", "SEGUE EM ANEXO A SOLICITAÇÃO COTAÇÃO DE COMPRA", "COTAÇÃO DE COMPRA"},
            {"CONFERIR PEDIDO", "SEGUE EM ANEXO A O RELATORIO DE GARANTIA", "RELATORIO DE GARANTIA"},
            {"COLETA", "SEGUE EM ANEXO O RELATORIO DE COLETA DO MATERIAL MIROL", "COLETA DE MATERIAL MIROL"},
            {"LASTRO QVT", "SEGUE EM ANEXO O RELATORIO , RECEBIMENTO DE MATERIAL QVT", "ANALISE DE RECEBIMENTO"},
            {"ORDEM DE COMPRA", " SEGUE EM ANEXO ORDEM DE COMPRA - PARA AQUISIÇÃO ", "ORDEM DE COMPRA "}};
        // Each caption stands in the table once, so one row at most applies and the loop needs no
        // early end. With LASTRO QVT, for instance, the subject becomes ANALISE DE RECEBIMENTO.
        for (const Texto &t : textos)
            if (caption == QString::fromUtf8(t.caption)) {
                TXTMSGEMAIL->setPlainText(QString::fromUtf8(t.msg));
                TXTASSUNTO->setText(QString::fromUtf8(t.assunto));
            }
        if (caption == QLatin1String("SCRAPP")) {
            TXTMSGEMAIL->setPlainText(p.mensagem);
            TXTASSUNTO->setText(QStringLiteral("MATERIAL SCRAPP"));
            // Replaces whatever address was put in above. For SCRAPP and DIVERGENTE the recipient
            // of the request counts even when the register has an address, and an empty one
            // empties the box.
            TXTDESTINATARIO->setText(p.destinatario);
        } else if (caption == QLatin1String("DIVERGENTE")) {
            TXTMSGEMAIL->setPlainText(p.mensagem);
            TXTASSUNTO->setText(p.assunto);
            TXTDESTINATARIO->setText(p.destinatario);
        } else if (caption == QLatin1String("CTRL SAIDA")) {
            TXTASSUNTO->setText(QStringLiteral("CTRL SAIDA"));
        } else if (caption == QLatin1String("LASTRO QVT")) {
            // This report goes to the address kept in the account settings. The entity with the
            // fixed code supplies just the name, and its own address is overwritten here.
            TXTDESTINATARIO->setText(conta.destinoAnaliseRecebimento);
        } else if (caption == QLatin1String("VEM QVT")) {
            // The fixed sentence begins with a blank to stand apart from the message that the
            // request brings.
            TXTMSGEMAIL->setPlainText(p.mensagemVem + QStringLiteral(" SEGUE EM ANEXO RELATORIO "));
            TXTASSUNTO->setText(p.assunto);
            TXTASSINATURA->setText(conta.enderecoExpedicao);
        } else if (caption == QLatin1String("ORDEM DE COMPRA")) {
            TXTASSINATURA->setText(conta.enderecoCompras);
        }
    }
}

// The entity frame by the mail's title, whatever the register lookup found:
// shown, to be read only, for the documents addressed to an entity.
void SIS_SUBFRMEMAIL::MOSTRAR_OBJETOS() {
    tratar("S477004", "MOSTRAR_OBJETOS", [this] {
        const QStringList comQuadro{QStringLiteral("COTAÇÃO DE VENDA"), QStringLiteral("ORDEM DE COMPRA"),
                                    QStringLiteral("COTAÇÃO DE COMPRA"), QStringLiteral("CONFERIR PEDIDO"),
                                    QStringLiteral("COLETA"), QStringLiteral("LASTRO QVT")};
        // The titles have to match in full, exactly as mostrarDados sets them. PEDIDO DE VENDA is
        // not among them, so for that mail the frame stays hidden; a new caption that needs the
        // frame must be added to this list.
        FRARAZAO->setVisible(comQuadro.contains(windowTitle()));
        FRARAZAO->setEnabled(false);
    });
}

// Looks for the first empty field in the order of the table and stops there: with recipient and
// subject both empty, just the message about the recipient appears. The result is left in
// FLAG_CONSISTE, where VER means refused and an empty text means that the mail may go.
void SIS_SUBFRMEMAIL::CONSISTE() {
    tratar("S477005", "CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        const QPair<QWidget *, const char *> checks[] = {
            {TXTEMITENTE, "FAVOR INFORMAR O EMITENTE QUE DESEJA ENVIAR O EMAIL!"},
            {TXTDESTINATARIO, "FAVOR INFORMAR O DESTINATARIO QUE DESEJA ENVIAR O EMAIL!"},
            {TXTASSUNTO, "FAVOR INFORMAR O ASSUNTO DO EMAIL!"},
            {TXTMSGEMAIL, "FAVOR INFORMAR A MENSAGEM DO EMAIL!"}};
        for (const auto &c : checks) {
            // TXTMSGEMAIL is the one entry that is not a QLineEdit, so it is picked out before the
            // cast. A further row with another kind of widget would need a branch of its own,
            // since static_cast does not check the type.
            const QString t = c.first == TXTMSGEMAIL ? TXTMSGEMAIL->toPlainText() : static_cast<QLineEdit *>(c.first)->text();
            if (t.isEmpty()) {
                MsgBox(QString::fromUtf8(c.second), Botoes::Ok, Icone::Informacao, QString::fromUtf8(TITULO_KORVANDE));
                FLAG_CONSISTE = QStringLiteral("VER");
                primeiroNaOrdem(c.first);
                return;
            }
        }
    });
}

// CONSISTE returns nothing, so its flag is read straight after the call, before another check can
// change it. The sending then runs as a step with its own location code.
void SIS_SUBFRMEMAIL::BTENVIAR_Click() {
    CONSISTE();
    if (FLAG_CONSISTE == QLatin1String("VER")) return;
    tratar("S477006", "ENVIAR_EMAIL", [this] { ENVIAR_EMAIL(); });
}

void SIS_SUBFRMEMAIL::ENVIAR_EMAIL() {
    // The shown sender is not part of the mail: it goes out from the account.
    EmailSaida m;
    m.para = {TXTDESTINATARIO->text().trimmed()};
    m.assunto = TXTASSUNTO->text();
    m.texto = TXTMSGEMAIL->toPlainText();
    // The attachment comes from the request kept since the screen was opened. No box shows or
    // changes it, so m_pedido has to remain valid until the mail has been sent.
    m.anexo = m_pedido.anexo;
    QString erro;
    // A failure shows the reason and returns with the window still open, so the user can correct a
    // field and send again without losing the text.
    if (!enviarEmail(lerContaEmail(), m, &erro)) {
        MsgBox(QStringLiteral("NÃO FOI POSSIVEL ENVIAR O EMAIL: ") + erro, Botoes::Ok, Icone::Informacao,
               QString::fromUtf8(TITULO_KORVANDE));
        return;
    }
    MsgBox(QStringLiteral("EMAIL TRANSMITIDO COM SUCESSO !\rVERIFIQUE SEU EMAIL !"), Botoes::Ok, Icone::Informacao);
    // Reached only after a successful send, so closing the screen cannot discard a mail that has
    // not gone out.
    descarregar();
}

// Opens the screen for one request as a modal dialog. The function returns nothing, so the caller
// does not learn from it whether the mail was sent or cancelled.
void abrirEmailDocumento(const PedidoEmailDocumento &p) {
    mostrarModal(new SIS_SUBFRMEMAIL(p));
}

}  // namespace korv
