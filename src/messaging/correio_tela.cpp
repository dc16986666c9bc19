/*
 * Runs the internal mail pad, where a user lists messages, opens one, reads, archives or deletes
 * it, or writes a new one. LBLPROCESSO holds the current mode as text: handlers set it and call
 * INICIAR_TELA, and the buttons, tabs and lists are laid out from it. The chosen message is kept
 * in LBLNR_MSG and LBLPOSICAO_MSG, the addressee in LBLcUS_Dest and the sender in LBLIDtREMT,
 * LBLIDtRS and LBLCRS. The pages other than the list are built by garantirPaginas on first need,
 * and m_paginas tells whether they exist. Input checks answer through FLAG_CONSISTE, which holds
 * VER after a refusal.
 */
#include "messaging/correio_tela.h"

#include "address/receptor_cep.h"
#include "core/alteracao.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/status_cadastro.h"
#include "core/usuario.h"
#include "core/verificacoes.h"
#include "messaging/correio_dados.h"
#include "messaging/correio_textos.h"
#include "messaging/grade.h"
#include "messaging/remetente.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace korv {

namespace {

const char *const TITULO_KORVANDE = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";
const char *const NADA_LOCALIZADO = "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA";

// A Qt label does not paint a background of its own unless autoFillBackground is on. The palette
// is copied, changed in one role and set back, so the label's other colours stay as they were.
void corDeFundo(QLabel *l, const QColor &c) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

qint32 usuarioAtual() { return usuarioDaSessao(); }

// What the opening reads: the form's identity with its operations and,
// opened from another screen, the user's new messages in the list's first
// order. A connection that cannot be had now is left to the reads
// themselves, which meet it as they would have.
QList<LeituraPrevista> leiturasDaAbertura(qint32 cfs) {
    // The calls below may switch the current connection, which is global state. Both values are
    // put back after a success and after an ErroBanco alike, so the rest of the opening starts
    // from the connection it had.
    Conexao *const antes = CONEXAO_BANCO;
    const bool aberta = CONEXAO_ABERTA;
    QList<LeituraPrevista> l;
    try {
        l << leituraIdentidadeEOpcoes(cfs);
        // Filter, order and number must be those of the first load of the list: MENSAGEM MOVAS and
        // NOME are the first items CARREGAR_COMBO puts in the two combos, and 0 stands for no
        // chosen message. If those first items change, this line has to change with them. Nothing
        // is prepared when the pad was called from CORREIO itself or there is no user.
        if (TELA_CHAMADORA != QLatin1String("CORREIO") && usuarioAtual() > 0)
            l << leituraMensagens(usuarioAtual(), QStringLiteral("MENSAGEM MOVAS"), QStringLiteral("NOME"), 0);
    } catch (const ErroBanco &) {
        // One failure drops the whole list, including a statement already added, so the opening
        // works either with all of its early reads or with none.
        l.clear();
    }
    CONEXAO_BANCO = antes;
    CONEXAO_ABERTA = aberta;
    return l;
}

}  // namespace

// The location code of each routine of the pad's own.
QString SIS_FRMCORREIO::localDe(const QString &rotina) const {
    // The table is built once, on the first call, and shared by all pads. The keys are the names
    // the methods pass to `rotina`, spelled exactly alike: LIMPAR_CAMPOS gives S-0111-00022. A
    // name missing here gives an empty text, so a new routine needs its own entry.
    static const QHash<QString, QString> codigos{
        {QStringLiteral("Form_Load"), QStringLiteral("S-0111-00001")},
        {QStringLiteral("CMBSEL_Click"), QStringLiteral("S-0111-00002")},
        {QStringLiteral("INICIAR_TELA"), QStringLiteral("S-0111-00003")},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S-0111-00004")},
        {QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), QStringLiteral("S-0111-00021")},
        {QStringLiteral("LIMPAR_CAMPOS"), QStringLiteral("S-0111-00022")},
        {QStringLiteral("CARREGAR_COMBO"), QStringLiteral("S-0111-00023")},
        {QStringLiteral("MOSTRAR_DADOS"), QStringLiteral("S-0111-00024")},
        {QStringLiteral("MOSTRAR_OBJETOS"), QStringLiteral("S-0111-00025")},
        {QStringLiteral("MOSTRAR_BOTOES"), QStringLiteral("S-0111-00026")},
        {QStringLiteral("CONSISTE"), QStringLiteral("S-0111-00027")},
        {QStringLiteral("CARREGAR_GRIDCORREIO"), QStringLiteral("S-0111-00028")},
        {QStringLiteral("AJUSTAR_GRIDCORREIO"), QStringLiteral("S-0111-00029")},
        {QStringLiteral("GRAVAR_SIS_CORREIO"), QStringLiteral("S-0111-00030")},
    };
    return codigos.value(rotina);
}

// The order matters: widgets first, then the connections, then the start of the screen, which
// already uses both. The early reads are held by a local that lives to the end of the constructor,
// so they are still there when the start runs.
SIS_FRMCORREIO::SIS_FRMCORREIO() {
    // The opening's reads go to the server first: it answers them while the
    // widgets are made.
    const LeiturasAntecipadas antecipadas(leiturasDaAbertura(numeroFormulario()));
    setObjectName(QStringLiteral("SIS_FRMCORREIO"));
    setWindowTitle(QStringLiteral("CORREIO INTERNO DO SISTEMA KORVANDE"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    montarBotoes(barra);
    raiz->addLayout(barra);
    montarQuadroOpcao();
    raiz->addWidget(FRAOPCAO);
    montarQuadroDados();
    raiz->addWidget(FRADADOS, 1);
    TABGERAL = new TabStrip;
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    raiz->addWidget(TABGERAL, 1);

    // The pages of the tabs. Only the message list is in the pad's first
    // view; the other pages get their fields when they are first needed
    // (garantirPaginas).
    FRACORREIO = kit::quadro(nullptr, "FRACORREIO", QStringLiteral("MENSAGEM SELECIONADA"));
    // The order of the addTab calls fixes the indexes used by setTab and setTabVisible all over
    // this class: 0 selected message, 1 register entity, 2 subject and text, 3 new message, 4 new
    // contact, 5 list. A page inserted in the middle would shift those after it.
    TABGERAL->addTab(FRACORREIO, QStringLiteral("CORREIO INTERNO"));
    FRARAZAOSOCIAL = kit::quadro(nullptr, "FRARAZAOSOCIAL", QString());
    TABGERAL->addTab(FRARAZAOSOCIAL, QStringLiteral("RAZAO SOCIAL"));
    FRAMENSAGEM = kit::quadro(nullptr, "FRAMENSAGEM", QString());
    TABGERAL->addTab(FRAMENSAGEM, QStringLiteral("MENSAGEM"));
    FRAANOTAR = kit::quadro(nullptr, "FRAANOTAR", QStringLiteral("NOVA MENSAGEM"));
    TABGERAL->addTab(FRAANOTAR, QStringLiteral(" Nova Msg Correio"));
    FRACONTATO = kit::quadro(nullptr, "FRACONTATO", QStringLiteral("NOVO CONTATO"));
    TABGERAL->addTab(FRACONTATO, QStringLiteral("CONTATO NOVO"));
    FRAMSG_CORREIO = kit::quadro(nullptr, "FRAMSG_CORREIO", QString());
    TABGERAL->addTab(FRAMSG_CORREIO, QStringLiteral("Mensagem(s)"));
    // Needed before the start below: a pad opened in consult mode loads its list at once, and that
    // uses GRIDCORREIO and CMBORDENAR.
    montarPaginaLista();

    // At the desktop's top left, 12000 by 9000 twips.
    tamanhoExterno(12000, 9000);
    move(0, 0);

    // Connections: every handler under the screen's failure handler.
    ligarAoTratar(CMBOPCAO, &QComboBox::activated, "S-0111-00005", "CMBOPCAO_Click", &SIS_FRMCORREIO::CMBOPCAO_Click);
    ligarAoTratar(GRIDCORREIO, &FlexGrid::DblClick, "S-0111-00010", "GRIDCORREIO_DblClick",
                  &SIS_FRMCORREIO::GRIDCORREIO_DblClick);
    ligarAoTratar(BTENVIAR, &QPushButton::clicked, "S-0111-00011", "BTENVIAR_Click", &SIS_FRMCORREIO::BTENVIAR_Click);
    ligarAoTratar(BTLER, &QPushButton::clicked, "S-0111-00012", "BTLER_Click", &SIS_FRMCORREIO::BTLER_Click);
    ligarAoTratar(BTARQUIVAR, &QPushButton::clicked, "S-0111-00013", "BTARQUIVAR_Click",
                  &SIS_FRMCORREIO::BTARQUIVAR_Click);
    ligarAoTratar(BtExcluir, &QPushButton::clicked, "S-0111-00014", "BtExcluir_Click",
                  &SIS_FRMCORREIO::BtExcluir_Click);
    ligarAoTratar(BtImp, &QPushButton::clicked, "S-0111-00015", "BtImp_Click", &SIS_FRMCORREIO::BtImp_Click);
    ligarAoTratar(BTCANCELAR, &QPushButton::clicked, "S-0111-00016", "BTCANCELAR_Click",
                  &SIS_FRMCORREIO::BTCANCELAR_Click);
    ligarAoTratar(BTAJUDA, &QPushButton::clicked, "S-0111-00017", "BTAJUDA_Click", &SIS_FRMCORREIO::BTAJUDA_Click);
    ligarAoTratar(BTSAIR, &QPushButton::clicked, "S-0111-00018", "BTSAIR_Click", &SIS_FRMCORREIO::BTSAIR_Click);
    // Clicks on labels and keys in the search boxes reach eventFilter
    // through the screen's application-wide key preview.

    // Form_Load. Each step of the start under its own handler.
    guardaDoCiclo(Guarda::Passos);
    tratar("S-0111-00001", "Form_Load", [this] {
        // The caller's name is saved before TELA_ATUAL names this pad. IDENTIFICAR_OUTROFORMULARIO
        // later compares LBLOUTROFORN with LBLFORMULARIO: they are equal when the caller was
        // CORREIO and differ when another screen opened the pad.
        TELA_ORIGEM = TELA_CHAMADORA;
        LBLOUTROFORN = TELA_ORIGEM;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        TELA_ATUAL = QStringLiteral("CORREIO");
        LBLFORMULARIO = TELA_ATUAL;
        // This is the mode to begin with. The identification step may turn it into CONSULTAR, for
        // a call from another screen or when there is new mail.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// The pages the first view does not show, made once, when a mode, a
// handler or a shown message first needs them: made as they would have
// been cleared and laid out by the opening, so they look and behave the
// same whenever they are made.
void SIS_FRMCORREIO::garantirPaginas() {
    // Many handlers call this without knowing whether the pages exist, so a repeated call must
    // cost nothing and build nothing.
    if (m_paginas) return;
    // The flag goes up before the pages are built, so a nested call from anything run below
    // returns at once instead of building them twice.
    m_paginas = true;
    montarPaginaSelecionada();
    montarPaginaRazao();
    montarPaginaMensagem();
    montarPaginaNovaMensagem();
    montarPaginaContato();
    // The `activated` signal comes from a choice made by the user, not from setCurrentIndex. Code
    // that selects an item and wants the effect of the click has to call the handler itself, as
    // CARREGAR_COMBO does with CMBSTATUS_MSG_Click.
    ligarAoTratar(CMBMSGPRONTA, &QComboBox::activated, "S-0111-00006", "CMBMSGPRONTA_Click",
                  &SIS_FRMCORREIO::CMBMSGPRONTA_Click);
    ligarAoTratar(CMBDESTINATARIO, &QComboBox::activated, "S-0111-00007", "CMBDESTINATARIO_Click",
                  &SIS_FRMCORREIO::CMBDESTINATARIO_Click);
    ligarAoTratar(CMBSTATUS_MSG, &QComboBox::activated, "P029068", "CMBSTATUS_MSG_Click",
                  &SIS_FRMCORREIO::CMBSTATUS_MSG_Click);
    ligarAoTratar(CMBTIPO_REMETENTE, &QComboBox::activated, "S-0111-00008", "CMBTIPO_REMETENTE_Click",
                  &SIS_FRMCORREIO::CMBTIPO_REMETENTE_Click);
    ligarAoTratar(CMBCIDADE, &QComboBox::activated, "S-0111-00009", "CMBCIDADE_Click",
                  &SIS_FRMCORREIO::CMBCIDADE_Click);
    ligarAoTratar(CMBTIPORAZAO, &QComboBox::activated, "P029043", "CMBTIPORAZAO_Click",
                  &SIS_FRMCORREIO::CMBTIPORAZAO_Click);
    ligarAoTratar(CMBDOC, &QComboBox::activated, "P029044", "CMBDOC_Click", &SIS_FRMCORREIO::CMBDOC_Click);
    ligarAoTratar(GRIDRAZAO, &FlexGrid::Click, "P029045", "GRIDRAZAO_Click", &SIS_FRMCORREIO::GRIDRAZAO_Click);
    // The three search options share one handler, which finds out by itself which button is
    // checked. `clicked` is not emitted by setChecked, so LBLRAZAOSOCIAL_Click calls that handler
    // after checking the name option.
    ligarAoTratar(OPTPESQ_NOME, &QRadioButton::clicked, "P029046", "OPTPESQ_NOME_Click",
                  &SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA);
    ligarAoTratar(OPTPESQFONE, &QRadioButton::clicked, "P029047", "OPTPESQFONE_Click",
                  &SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA);
    ligarAoTratar(OPTPESQ_DOCUMENTO, &QRadioButton::clicked, "P029048", "OPTPESQ_DOCUMENTO_Click",
                  &SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA);
    // `textChanged` also fires when code changes the box, for instance on clear(). The test for
    // empty text keeps that from starting a search, and the frame's title decides whether typing
    // searches at all.
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this](const QString &t) {
        tratar("P029049", "TXTPESQUISA_Change", [&] {
            if (FRAGRID->title() == QLatin1String(CAPTION_DIGITANDO) && !t.isEmpty()) CARREGAR_GRIDSELRAZAO();
        });
    });
    // The state the opening leaves them in.
    limparPaginas();
    // The inner frames start hidden. MOSTRAR_OBJETOS hides the same six at each new layout and
    // then shows those its mode needs.
    for (QGroupBox *g : {FRAOPCSTRAZAO, FRAREDACAO, FRAMSGPRONTA, FRAUSUARIO, FRAUSUARIO_SEL, FRAANOTAR_MSG})
        g->hide();
    // CARREGAR_COMBO may have run before the combo of ready-made subjects existed. It left this
    // flag behind, and the combo is filled now.
    if (m_prontasNaLista) encherProntas();
    // A pad already shown keeps the letter case of its new boxes as it
    // does for the boxes it was shown with.
    if (isVisible()) {
        // The show event is made up and handed straight to the base class's filter. The window is
        // not shown a second time and its own event handling does not run.
        QShowEvent mostrado;
        Tela::eventFilter(this, &mostrado);
    }
}

// Returning true swallows the event; whatever falls through goes on to Tela::eventFilter at the
// end. The clicks on labels are handled here and still passed on, while the keys that start a
// search are consumed.
bool SIS_FRMCORREIO::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == LBLDESTINATARIO) tratar("S-0111-00019", "LBLDESTINATARIO_Click", [this] { LBLDESTINATARIO_Click(); });
        else if (o == LBLRAZAOSOCIAL) tratar("P029050", "LBLRAZAOSOCIAL_Click", [this] { LBLRAZAOSOCIAL_Click(); });
        else if (o == LBLLIMPARPESQUISA) TXTPESQUISA->clear();
        else if (o == LBLMNOMECLIENTE) {
            // A click switches between searching on Enter and searching while typing. The title is
            // the stored state, so the change takes effect from the next key.
            if (FRAGRID->title() == QLatin1String(CAPTION_ENTER)) FRAGRID->setTitle(QString::fromUtf8(CAPTION_DIGITANDO));
            else if (FRAGRID->title() == QLatin1String(CAPTION_DIGITANDO)) FRAGRID->setTitle(QString::fromUtf8(CAPTION_ENTER));
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Qt tells the main Enter key (Key_Return) from the one of the numeric keypad (Key_Enter),
        // and both must work.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == TXTPESQUISA) {
            // A typed comma does not reach the name box: the event ends here.
            if (k->text() == QLatin1String(",")) return true;
            // With an empty box the Enter is not taken, and goes on to the base class like any
            // other key.
            if (enter && !TXTPESQUISA->text().isEmpty()) {
                tratar("P029051", "TXTPESQUISA_KeyPress", [this] { CARREGAR_GRIDSELRAZAO(); });
                return true;
            }
        } else if (o == MSKTELPESQ || o == MSKCPF || o == MSKCNPJ || o == TXTDOC) {
            if (enter) {
                // Each box's key handler under its own code and name.
                const char *local = o == MSKTELPESQ ? "P029052" : o == MSKCPF ? "P029053" : o == MSKCNPJ ? "P029054" : "P029055";
                const char *rotina = o == MSKTELPESQ ? "MSKTEL_KeyPress"
                                     : o == MSKCPF   ? "MSKCPF_KeyPress"
                                     : o == MSKCNPJ  ? "MSKCNPJ_KeyPress"
                                                     : "TXTDOC_KeyPress";
                tratar(local, rotina, [this] {
                    // The check answers through FLAG_CONSISTE. The shown entity is cleared after
                    // the check has passed, so a search refused for lack of input leaves the
                    // present choice on the screen.
                    CONSISTE_CADASTRO();
                    if (FLAG_CONSISTE != QLatin1String("VER")) {
                        LIMPAR_CLIENTE();
                        CARREGAR_GRIDSELRAZAO();
                    }
                });
                return true;
            }
            const QString t = k->text();
            // The CNPJ box takes the letters of an alphanumeric CNPJ too.
            const bool letraDoCnpj = o == MSKCNPJ && !t.isEmpty() && t[0].isLetter();
            // Drops what is printable and not a digit. A dot or a dash is swallowed in all four
            // boxes, and the letter A passes in MSKCNPJ and is dropped in MSKCPF. Keys with no
            // text, such as the arrows, and control characters go through, so moving and editing
            // still work.
            if (!t.isEmpty() && !t[0].isDigit() && !letraDoCnpj && k->key() != Qt::Key_Backspace && t[0].isPrint())
                return true;
        } else if (o == MSKCEP && enter) {
            // Enter in the postal code box either opens the search screen or moves on to the
            // number. MSKCEP_Enter decides by whether the box is still blank.
            tratar("S-0111-00020", "MSKCEP_KeyPress", [this] { MSKCEP_Enter(); });
            return true;
        }
    }
    return Tela::eventFilter(o, e);
}

void SIS_FRMCORREIO::iniciarModo() {
    // The pages have to exist before the base class starts the mode, whose steps fill and clear
    // their widgets.
    if (precisaPaginas()) garantirPaginas();
    TelaCiclo::iniciarModo();
}

void SIS_FRMCORREIO::IDENTIFICAR_OUTROFORMULARIO() {
    // Choosing the operation below can lead back here. The flag ends that second entry at once,
    // and it also tells aoEscolherOperacao to leave the layout to the opening.
    if (m_identificando) return;
    // There are two ways in. Called from another screen, the pad selects the consult operation as
    // if the user had picked it. Otherwise it looks for new mail and starts in consult mode if
    // there is some, or in the initial mode if not.
    rotina("IDENTIFICAR_OUTROFORMULARIO", [this] {
        if (LBLOUTROFORN != LBLFORMULARIO) {
            // The text of the consult operation, among the options read with
            // the form's identity (read apart when they do not hold it).
            QString sel;
            // Stops at the first option that carries code 4890 and has a text. Items without a
            // code are skipped, because their item data is not valid.
            for (int k = 0; k < CMBSEL->count() && sel.isEmpty(); ++k)
                if (const QVariant d = CMBSEL->itemData(k); d.isValid() && d.toLongLong() == 4890) sel = CMBSEL->itemText(k);
            if (sel.isEmpty()) sel = BUSCAR_SEL_PROCESSO(4890);
            // These two texts are answers of the lookup and not names of an operation. The routine
            // leaves before LBLPSE or the mode is touched.
            if (sel == QLatin1String("SEM PSE") || sel == QLatin1String("VERIFICAR CAMPO NULO")) return;
            LBLPSE = QStringLiteral("4890");
            // An empty option text is no choice: the pad stays where it is.
            if (sel.isEmpty()) return;
            // The text may have come from the separate lookup and be absent from the combo. It is
            // then appended, so that the combo can show it as the current choice.
            int i = CMBSEL->findText(sel);
            if (i < 0) {
                CMBSEL->addItem(sel);
                i = CMBSEL->count() - 1;
            }
            CMBSEL->setCurrentIndex(i);
            // The choice lays the pad out itself; it never starts the
            // identification again from here.
            m_identificando = true;
            // A copy is kept because aoEscolherOperacao writes LBLPROCESSO. If the mode did not
            // end up as CONSULTAR, the earlier one is put back and the opening goes on as though
            // nothing had been chosen.
            const QString antes = LBLPROCESSO;
            aoEscolherOperacao(4890);
            m_identificando = false;
            if (LBLPROCESSO != QLatin1String("CONSULTAR")) LBLPROCESSO = antes;
        } else {
            // Reached when the caller was CORREIO. The check for new mail picks the starting mode
            // directly, without going through the operation combo.
            LBLPROCESSO = VERIFICAR_CORREIO_NOVO(usuarioAtual()) ? QStringLiteral("CONSULTAR") : QStringLiteral("INICIAR");
        }
    });
}

void SIS_FRMCORREIO::aoEscolherOperacao(qint32 pse) {
    // Translates the operation's code into a mode: 4891 gives ANOTAR, 4890 CONSULTAR and 45
    // REPARAR. Another code leaves the mode as it is, and the screen is still laid out again.
    tratar("S-0111-00002", "CMBSEL_Click", [&] {
        if (pse == 4891) {
            LBLPROCESSO = QStringLiteral("ANOTAR");
            // Written straight from a shown message, the new one keeps none
            // of its addressee code, postal code or sender entity either:
            // the addressee is chosen again from the list.
            LBLcUS_Dest.clear();
            LBLIDcep.clear();
            LBLIDtREMT.clear();
            LBLCRS.clear();
        } else if (pse == 4890) LBLPROCESSO = QStringLiteral("CONSULTAR");
        else if (pse == 45) LBLPROCESSO = QStringLiteral("REPARAR");
        // Inside the opening, which fills the lists and lays the pad out
        // itself once the operation is chosen (its message list read once).
        if (m_identificando) return;
        // Outside the opening the new mode has to be applied here, since INICIAR_TELA is what
        // turns LBLPROCESSO into a layout.
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        // Index -1 means no item is selected. The items themselves stay in the combos.
        for (QComboBox *c : {CMBOPCAO, CMBSEL}) c->setCurrentIndex(-1);
        LBLAJUDA->clear();
        LBLcUS_Dest.clear();
        LBLNR_MSG.clear();
        LBLPOSICAO_MSG.clear();
        // A new message never carries the postal code of one shown before it,
        // nor a sender entity of an earlier message.
        LBLIDcep.clear();
        LBLIDtREMT.clear();
        LBLCRS.clear();
        // Pages not built yet need no clearing: garantirPaginas clears them itself when it makes
        // them.
        if (m_paginas) limparPaginas();
    });
}

// The fields of the pages made when first needed, as the opening clears them.
void SIS_FRMCORREIO::limparPaginas() {
    // Called from LIMPAR_CAMPOS and from garantirPaginas, so a page built late starts in the same
    // state as one that was cleared. It touches the widgets without a test, and the caller must
    // know that they exist.
    for (QLineEdit *t :
         {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMAIL, TXTENDERECO, TXTNUMERO, TXTREDACAO, TXTASSUNTOPRI})
        t->clear();
    TXTASSUNTO->clear();
    for (QComboBox *c : {CMBCIDADE, CMBDESTINATARIO}) c->setCurrentIndex(-1);
    // This combo is editable, so its typed text is emptied explicitly besides the selection.
    CMBDESTINATARIO->setEditText(QString());
    for (QLabel *l : {LBLASSUNTO, LBLNOME_EMITENTE, LBLNOME_REDATOR, LBLUF, LBLNR_MSG_V, LBLPOSICAO_MSG_V}) l->clear();
    // A masked box is emptied by giving it its mask with underscores, separators included. Other
    // code compares with these exact texts to see whether a box is blank: MSKCEP_Enter with this
    // one, and CONSISTE with the phone mask below.
    MSKCEP->setMaskText(QStringLiteral("_____-___"));
    for (MaskEdBox *m : {MSKTEL, MSKFAX, MSKCEL}) m->setMaskText(QStringLiteral("____.____"));
    CMBTIPO_REMETENTE->setCurrentIndex(-1);
    LBLRAZAOSOCIAL->clear();
    LBLTIPORAZAO->clear();
    for (QLabel *l : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLEMAIL, LBLNUMERO,
                      LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLDDD})
        l->clear();
}

void SIS_FRMCORREIO::CARREGAR_COMBO() {
    // Replaces the whole content, so coming back to the same mode does not add the items twice.
    auto encher = [](QComboBox *c, const QStringList &itens) {
        c->clear();
        c->addItems(itens);
    };
    if (LBLPROCESSO == QLatin1String("CONSULTAR")) {
        // These texts are keys as well as labels. CARREGAR_GRIDCORREIO passes the chosen one on as
        // the filter and looks up its help text by it, so a change of spelling has to be made
        // there too, and in leiturasDaAbertura for the first one.
        encher(CMBOPCAO, {QStringLiteral("MENSAGEM MOVAS"), QStringLiteral("MENSAGEM LIDAS"),
                          QStringLiteral("MENSAGEM ARQUIVADAS"), QStringLiteral("MENSAGEM PENDENTE"),
                          QStringLiteral("TODAS MENSAGEM"), QStringLiteral("SELECIONAR MENSAGEM")});
        // Selecting the first filter before the list is loaded gives that first load a definite
        // filter.
        CMBOPCAO->setCurrentIndex(0);
        // The ready-made messages wait for their page when it is not made yet.
        m_prontasNaLista = true;
        if (m_paginas) encherProntas();
        encher(CMBORDENAR, {QStringLiteral("NOME"), QStringLiteral("EMITENTE"), QStringLiteral("EMISSÃO")});
        CMBORDENAR->setCurrentIndex(0);
    } else if (LBLPROCESSO == QLatin1String("ANOTAR")) {
        // Each name keeps its user's code: names repeat among the users.
        korv::CARREGAR_COMBO(CMBDESTINATARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"),
                             QStringLiteral("CUS"));
        // The korv:: prefix is required. Inside the class the plain name finds the member
        // CARREGAR_COMBO, which takes no arguments and hides the free function.
        korv::CARREGAR_COMBO(CMBSTATUS_MSG, QStringLiteral("sis_correio_statusmsg"), QStringLiteral("STATUS_MSG"));
        // The normal priority is preselected. Were the text missing from the table, findText would
        // give -1, the combo would stay blank and the handler called next would return without a
        // lookup.
        CMBSTATUS_MSG->setCurrentIndex(CMBSTATUS_MSG->findText(QStringLiteral("1-NORMAL")));
        CMBSTATUS_MSG_Click();
        CARREGAR_COMBO_FILTRO_TEXTO(CMBTIPO_REMETENTE, QStringLiteral("sis_correio_idremetente"),
                                    QStringLiteral("TIPO_REMETENTE"), QStringLiteral("SEL"), QStringLiteral("S"));
        // No sender type is proposed. The user's choice is what runs CMBTIPO_REMETENTE_Click,
        // which opens the tabs for the subject and for the sender.
        CMBTIPO_REMETENTE->setCurrentIndex(-1);
    }
}

void SIS_FRMCORREIO::encherProntas() {
    CMBMSGPRONTA->clear();
    CMBMSGPRONTA->addItems({QStringLiteral("RETORNAR A LIGAÇAO"), QStringLiteral("CLIENTE COBRA POSICAO OS")});
    // Nothing is preselected, so no ready-made subject looks chosen before the user picks one.
    // CMBMSGPRONTA_Click then copies it into the subject box.
    CMBMSGPRONTA->setCurrentIndex(-1);
}

void SIS_FRMCORREIO::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [this] {
        // The six buttons that depend on the mode are hidden first and brought back by the
        // branches below, so nothing is left over from the previous mode. Help and exit stay in
        // view throughout.
        for (QPushButton *b : {BTENVIAR, BTLER, BTARQUIVAR, BtExcluir, BtImp, BTCANCELAR}) b->hide();
        BTAJUDA->show();
        BTSAIR->show();
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) return;
        if (m == QLatin1String("ANOTAR")) {
            BTENVIAR->show();
            BTCANCELAR->show();
        } else if (m == QLatin1String("SEL")) {
            for (QPushButton *b : {BtImp, BTARQUIVAR, BTCANCELAR, BTLER}) b->show();
            // In the SEL mode the delete button depends on the position text that
            // GRIDCORREIO_DblClick took from the list. The LER mode shows it without this test.
            if (LBLPOSICAO_MSG == QLatin1String("MSG NOVA")) BtExcluir->show();
        } else if (m == QLatin1String("LER")) {
            for (QPushButton *b : {BtExcluir, BtImp, BTARQUIVAR, BTCANCELAR}) b->show();
        } else if (m == QLatin1String("SELECIONANDO RAZAO")) {
            // Still writing the message: it can be saved once the sender is picked.
            BTENVIAR->show();
            BTCANCELAR->show();
        } else {
            // The remaining modes, CONSULTAR among them, get cancel besides help and exit. The
            // print button of the list is shown later by CARREGAR_GRIDCORREIO, once there are
            // rows.
            BTCANCELAR->show();
        }
    });
}

void SIS_FRMCORREIO::mostrarAbaRemetente() {
    // The sender type decides which of the writing tabs are in view; the
    // subject and text are written for every kind of sender.
    const QString t = LBLIDtREMT;
    // Tabs are added here and not taken away: MOSTRAR_OBJETOS hides all six before it calls this.
    // With type 2 the tabs 2 and 1 appear, with type 3 the tabs 2 and 4, and with type 1 just tab
    // 2.
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3")) {
        TABGERAL->setTabVisible(2, true);
        FRAREDACAO->show();
        FRAMSGPRONTA->show();
    }
    if (t == QLatin1String("2")) {
        TABGERAL->setTabVisible(1, true);
    }
    if (t == QLatin1String("3")) {
        TABGERAL->setTabVisible(4, true);
    }
}

// Works in two passes: everything that depends on the mode is hidden, then the branch of the
// current mode shows its part. A new mode needs to name what it shows, not what it hides.
void SIS_FRMCORREIO::MOSTRAR_OBJETOS() {
    if (precisaPaginas()) garantirPaginas();
    // The buttons come before the mode's own branch. In CONSULTAR the list loaded further down
    // shows BtImp when it has rows, and a later call to MOSTRAR_BOTOES would hide it again.
    MOSTRAR_BOTOES();
    FRADADOS->hide();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    for (int i = 0; i < 6; ++i) TABGERAL->setTabVisible(i, false);
    // The tab pages themselves are shown and hidden by the tab strip alone:
    // a page shown by hand while another is in front is drawn through it.
    if (m_paginas) {
        for (QGroupBox *g : {FRAOPCSTRAZAO, FRAREDACAO, FRAMSGPRONTA, FRAUSUARIO, FRAUSUARIO_SEL, FRAANOTAR_MSG})
            g->hide();
    }
    // The LER mode disables this page to protect a shown message. It is enabled again on every new
    // layout, or the next message could not be written.
    FRAMENSAGEM->setEnabled(true);
    const QString &m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"));
        FRADADOS->show();
    } else if (m == QLatin1String("CONSULTAR")) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        LBLAJUDA->show();
        TABGERAL->show();
        // The tab is made visible before it is brought to the front, since all six were hidden
        // above.
        TABGERAL->setTabVisible(5, true);
        TABGERAL->setTab(5);
        CARREGAR_GRIDCORREIO();
        if (m_paginas) LBLDESTINATARIO->clear();
    } else if (m == QLatin1String("ANOTAR")) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE O DESTINATARIO"));
        TABGERAL->show();
        TABGERAL->setTabVisible(3, true);
        FRAANOTAR->setEnabled(true);
        FRAUSUARIO->show();
        TABGERAL->setTab(3);
    } else if (m == QLatin1String("SELECIONANDO RAZAO")) {
        // Still writing the message: its tabs stay in view, the search in front.
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE O DESTINATARIO"));
        TABGERAL->show();
        TABGERAL->setTabVisible(3, true);
        FRAANOTAR->setEnabled(true);
        // The addressee's code tells which face of the choice to show. The three frames end up as
        // CMBDESTINATARIO_Click or LBLDESTINATARIO_Click left them, so going to the entity search
        // does not lose the addressee.
        const bool escolhido = !LBLcUS_Dest.isEmpty();
        FRAUSUARIO->setVisible(!escolhido);
        FRAUSUARIO_SEL->setVisible(escolhido);
        FRAANOTAR_MSG->setVisible(escolhido);
        mostrarAbaRemetente();
        TABGERAL->setTabVisible(1, true);
        FRAOPCSTRAZAO->show();
        TABGERAL->setTab(1);
    } else if (m == QLatin1String("SEL")) {
        FRAOPCAO->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        // The entity's tab is offered when the message was sent in the name of a register entity
        // and its code is known. MOSTRAR_DADOS fills both values.
        if (LBLIDtREMT == QLatin1String("2") && !LBLCRS.isEmpty()) {
            TABGERAL->setTabVisible(1, true);
        }
        TABGERAL->setTab(0);
    } else if (m == QLatin1String("LER")) {
        FRAOPCAO->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        TABGERAL->setTabVisible(2, true);
        FRAREDACAO->show();
        // Subject and text can be read, not changed.
        FRAMENSAGEM->setEnabled(false);
        // The same condition as in the SEL mode, so the sender entity can be looked at while the
        // message is being read.
        if (LBLIDtREMT == QLatin1String("2") && !LBLCRS.isEmpty()) {
            TABGERAL->setTabVisible(1, true);
        }
        TABGERAL->setTab(2);
    }
}

void SIS_FRMCORREIO::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        // Without a chosen message there is nothing to show, and the pages need not be built for
        // it.
        if (LBLNR_MSG.isEmpty()) return;
        garantirPaginas();
        // The read is tied to the current user as well as to the number: a message addressed to
        // someone else comes back as not found.
        const auto m = lerMensagem(LBLNR_MSG.toInt(), usuarioAtual());
        // Forgotten before the result is tested, so a message that is not found leaves no status
        // of an earlier one behind for acaoMensagem to compare with.
        m_spsLido.reset();
        if (!m) return;
        // Keeps the status exactly as it was read, null included. A later read or archive is
        // written against this value, to notice a change made by another station.
        m_spsLido = m->spsLido;
        // From here on the values go to two kinds of place: plain texts such as LBLcUS_Dest and
        // LBLIDcep, which other methods read, and labels and boxes, which the user sees.
        LBLcUS_Dest = m->cusDestino;
        LBLIDtREMT = m->idtRemetente;
        LBLTIPO_REMETENTE->setText(m->tipoRemetente);
        LBLNOME_REDATOR->setText(m->nomeRedator);
        LBLNOME_EMITENTE->setText(m->nomeDestino);
        LBLASSUNTO->setText(m->assunto);
        TXTASSUNTOPRI->setText(m->assunto);
        TXTASSUNTO->setPlainText(m->texto);
        LBLIDcep = m->idCep;
        TXTNUMERO->setText(m->numero);
        TXTCOMPLEMENTO->setText(m->complemento);
        LBLsMSG = m->sMsg;
        LBLSTATUS_MSG->setText(m->statusMsg);
        LBLFCEMISSAO_CORREIO->setText(m->emissao);
        // Besides showing the number, this label marks which message the screen and m_spsLido
        // belong to. acaoMensagem trusts the kept status when this text equals LBLNR_MSG.
        LBLNR_MSG_V->setText(LBLNR_MSG);
        LBLPOSICAO_MSG_V->setText(LBLPOSICAO_MSG);
        if (LBLIDtREMT == QLatin1String("2")) {
            // The sender entity is the one stored with the message.
            LBLIDtRS = m->idtRsRemetente ? QString::number(m->idtRsRemetente) : QString();
            // A zero code becomes an empty text, which the rest of the class reads as no entity. A
            // code of 15 is kept as 15 and leads to the lookup below, while 0 leaves LBLCRS empty
            // and skips it.
            LBLCRS = m->crsRemetente ? QString::number(m->crsRemetente) : QString();
            // MOSTRAR_RAZAO takes its key from LBLIDtRS and LBLCRS, so both have to be set before
            // this call.
            if (!LBLCRS.isEmpty()) MOSTRAR_RAZAO();
        }
    });
}

void SIS_FRMCORREIO::CONSISTE() {
    rotina("CONSISTE", [this] {
        // Cleared first: the flag is shared with CONSISTE_CADASTRO, and a refusal left by an
        // earlier check would otherwise block this save.
        FLAG_CONSISTE.clear();
        // Each test below returns through this lambda, so the checking stops at the first problem
        // and the user gets one message at a time.
        auto falha = [](const QString &texto, QWidget *foco, bool titulo) {
            if (titulo) MsgBox(texto, Botoes::Ok, Icone::Informacao, QString::fromUtf8(TITULO_KORVANDE));
            else MsgBox(texto);
            // The box at fault may lie on a hidden tab or be disabled, and the focus is moved just
            // when it can take it.
            if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        // The type counts while the combo shows a choice. A code left in LBLIDtREMT with a blank
        // combo does not bring in the checks for an entity or a contact.
        const QString tipo = CMBTIPO_REMETENTE->currentText().isEmpty() ? QString() : LBLIDtREMT;
        if (CMBDESTINATARIO->currentText().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), CMBDESTINATARIO, false);
        // A separate test from the one above: a typed name that belongs to no user fills the combo
        // but leaves the code empty, and the message is saved by code.
        if (LBLcUS_Dest.isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), CMBDESTINATARIO,
                         false);
        if (tipo == QLatin1String("2") && CMBTIPORAZAO->currentText().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"), CMBTIPORAZAO, false);
        if (tipo == QLatin1String("2") && LBLCRS.isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), TXTPESQUISA, false);
        if (tipo == QLatin1String("3") && TXTCONTATO->text().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), TXTCONTATO, false);
        // The mask with nothing typed in it counts as empty, so the comparison is with its blank
        // text and not with an empty string.
        if (tipo == QLatin1String("3") && MSKTEL->Text() == QLatin1String("____.____"))
            return falha(QStringLiteral("FAVOR INFORMAR O TELEFONE PARA CONTATO"), MSKTEL, false);
        if (TXTASSUNTOPRI->text().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"), TXTASSUNTOPRI, true);
        if (TXTASSUNTO->toPlainText().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), TXTASSUNTO, true);
    });
}

void SIS_FRMCORREIO::BTENVIAR_Click() {
    garantirPaginas();
    // If the check fails the method returns without laying the screen out again, so what was typed
    // stays in front of the user for correction.
    LBLPROCESSO = QStringLiteral("INCLUIR");
    CONSISTE();
    if (FLAG_CONSISTE == QLatin1String("VER")) return;
    LBLSPS_NEW = QString::number(SPS_MSG_NOVA);
    const qint32 cus = usuarioAtual();
    NovaMensagem m;
    // The addressee's code and the name next to it both come from the choice made in
    // CMBDESTINATARIO_Click, not from the combo, whose text may have been edited since.
    m.cusDestino = LBLcUS_Dest.toInt();
    m.nomeDestino = LBLDESTINATARIO->text();
    m.nomeRedator = BUSCAR_NOME_USUARIO(cus);
    m.cusRedator = cus;
    // The type is worked out from the combo's text. A text that is not one of the known sender
    // types gives 0, which is stored as null.
    m.idtRemetente = codigoTipoRemetente(CMBTIPO_REMETENTE->currentText());
    // The kind list can be changed after an entity has been shown, which changes LBLIDtRS but not
    // LBLCRS. While LBLCRS is still the entity on the screen, the register it was read from is
    // saved, and not the kind picked afterwards.
    if (m.idtRemetente == 2) {
        // The entity is stored as it is shown, in the register it was read from.
        m.idtRsRemetente = (!LBLCRS.isEmpty() && LBLCRS == m_crsMostrado ? m_tipoMostrado : LBLIDtRS).toInt();
        m.crsRemetente = LBLCRS.toInt();
    }
    m.assunto = TXTASSUNTOPRI->text();
    m.texto = TXTASSUNTO->toPlainText();
    // An empty text converts to 0, which NovaMensagem takes as null. A message without a postal
    // code needs no special case.
    m.idCep = LBLIDcep.toInt();
    m.numero = TXTNUMERO->text();
    m.complemento = TXTCOMPLEMENTO->text();
    m.sMsg = LBLsMSG.toInt();
    rotina("GRAVAR_SIS_CORREIO", [&] { gravarMensagemNova(m); });
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

// Shared by the read, archive and delete buttons. They set LBLPROCESSO to their own mode before
// the call, and this method changes the mode when the action does not go through, which is how
// they learn the outcome.
void SIS_FRMCORREIO::acaoMensagem(int acao) {
    const auto a = static_cast<AcaoMensagem>(acao);
    // The status written only while it is what this station showed: a read
    // or an archive saved by another station meanwhile is not undone unseen.
    bool mudou = false;
    // The kept status is passed on when the labels show the very message being changed. Otherwise
    // there is nothing the user has seen to compare with, and the status is written without that
    // condition.
    const std::optional<QVariant> lido = LBLNR_MSG_V->text() == LBLNR_MSG ? m_spsLido : std::nullopt;
    // A failure of the message's row is the save's; one of the read log
    // reaches the button's handler.
    auto gravar = [&] {
        // Set by mudarMensagem once the message's row is written and the log is under way. It
        // decides below which handler a failure goes to.
        bool noRegistro = false;
        try {
            mudou = mudarMensagem(LBLNR_MSG.toInt(), usuarioAtual(), a, lido, LBLSPS_NEW, &noRegistro);
        } catch (const AlteracaoRecusada &) {
            // Let through untouched, since a refusal is not a failure to report here: it is for
            // gravarOuRecarregar to deal with.
            throw;
        } catch (...) {
            if (noRegistro) throw;
            // The bare throw inside the lambda raises the exception being handled once more, this
            // time under `rotina`. The failure is then treated as one of GRAVAR_SIS_CORREIO, with
            // the location code of that name.
            rotina("GRAVAR_SIS_CORREIO", [] { throw; });
        }
    };
    // After a refusal the second function returns the pad to the SEL mode, which reads the message
    // and its status afresh. The method then leaves, and the changed mode tells the button's
    // handler to stop.
    if (!gravarOuRecarregar(gravar,
                            [&] {
                                LBLPROCESSO = QStringLiteral("SEL");
                                INICIAR_TELA();
                            }))
        return;
    // Keeps the known status in step with what was just written. A message shown at 925 and then
    // read becomes 926 here, so archiving it next is compared with 926 and not refused as a change
    // by someone else. A deleted message needs no such follow-up.
    if (mudou && a != AcaoMensagem::Excluir && lido)
        m_spsLido = QVariant(a == AcaoMensagem::Ler ? SPS_MSG_LIDA : SPS_MSG_ARQUIVADA);
    // No live message of this user was found, and nothing was written. The pad says so and goes
    // back to its start, leaving the mode at INICIAR.
    if (!mudou) {
        MsgBox(QString::fromUtf8(MSG_NAO_E_SUA), Botoes::Ok, Icone::Exclamacao, QString::fromUtf8(TITULO_KORVANDE));
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
        return;
    }
}

void SIS_FRMCORREIO::BTLER_Click() {
    // The mode is set before the action because it serves as the answer too: if acaoMensagem
    // changes it, the action did not go through.
    LBLPROCESSO = QStringLiteral("LER");
    LBLSPS_NEW = QString::number(SPS_MSG_LIDA);
    acaoMensagem(int(AcaoMensagem::Ler));
    // With the mode still at LER the message was marked as read, and the pad opens it for reading.
    // Otherwise acaoMensagem has already laid the screen out.
    if (LBLPROCESSO == QLatin1String("LER")) INICIAR_TELA();
}

void SIS_FRMCORREIO::BTARQUIVAR_Click() {
    LBLPROCESSO = QStringLiteral("ARQUIVAR");
    LBLSPS_NEW = QString::number(SPS_MSG_ARQUIVADA);
    acaoMensagem(int(AcaoMensagem::Arquivar));
    // Another mode means that the archive was refused or found no message, and the screen is
    // already in its new state.
    if (LBLPROCESSO != QLatin1String("ARQUIVAR")) return;
    // The number has to go before the list is loaded, because CARREGAR_GRIDCORREIO uses it to
    // narrow the list to that one message.
    LBLNR_MSG.clear();
    LBLPOSICAO_MSG.clear();
    CARREGAR_GRIDCORREIO();
    BTCANCELAR_Click();
}

void SIS_FRMCORREIO::BtExcluir_Click() {
    // Answering no skips the deletion alone: the lines after this block still run, and the pad
    // returns to its start either way.
    if (MsgBox(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), Botoes::SimNao, Icone::Nenhum,
               QStringLiteral("ATENÇÃO")) == Resposta::Sim) {
        LBLPROCESSO = QStringLiteral("EXCLUIR");
        acaoMensagem(int(AcaoMensagem::Excluir));
        // As in the other two actions, a changed mode means that acaoMensagem has already told the
        // user and laid the screen out.
        if (LBLPROCESSO != QLatin1String("EXCLUIR")) return;
    }
    CARREGAR_GRIDCORREIO();
    BTCANCELAR_Click();
}

void SIS_FRMCORREIO::BtImp_Click() { MsgBox(QStringLiteral("AGUARDE EM BREVE -PROXIMAS VERSOES")); }

void SIS_FRMCORREIO::BTCANCELAR_Click() {
    // Also the common ending of an archive and of a deletion, which call this method to take the
    // pad back to its start.
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void SIS_FRMCORREIO::BTAJUDA_Click() { abrirTela(QStringLiteral("SIS_FRMAJUDA")); }

void SIS_FRMCORREIO::BTSAIR_Click() { descarregar(); }

void SIS_FRMCORREIO::CMBOPCAO_Click() {
    if (CMBOPCAO->currentText().isEmpty()) return;
    // Without this the new filter would be narrowed to the message chosen before, instead of
    // listing all that match it.
    LBLNR_MSG.clear();
    CARREGAR_GRIDCORREIO();
}

void SIS_FRMCORREIO::CMBMSGPRONTA_Click() {
    garantirPaginas();
    if (!CMBMSGPRONTA->currentText().isEmpty()) TXTASSUNTOPRI->setText(CMBMSGPRONTA->currentText());
}

void SIS_FRMCORREIO::CMBDESTINATARIO_Click() {
    garantirPaginas();
    const QString nome = CMBDESTINATARIO->currentText();
    if (nome.isEmpty()) return;
    // The user of the chosen item: another user may bear the same name.
    const qint32 cus = codigoEscolhidoOuPorNome(CMBDESTINATARIO, QStringLiteral("SIS_SRS_USUARIO"),
                                                QStringLiteral("NOME"), QStringLiteral("CUS"));
    // A name of no user names no addressee: the list stays in view and the
    // save asks for a name chosen from it.
    if (cus == 0) {
        // The old code must go as well, or the message would be saved for the addressee chosen
        // earlier while the combo shows another name.
        LBLcUS_Dest.clear();
        return;
    }
    LBLcUS_Dest = QString::number(cus);
    // The kind the entity search starts with: pesquisarRazao is given this value until
    // CMBTIPORAZAO_Click puts another in its place.
    LBLIDtRS = QStringLiteral("90");
    LBLDESTINATARIO->setText(nome);
    // The chosen name takes the place of the list, and the sender type can now be given.
    FRAUSUARIO_SEL->show();
    FRAANOTAR_MSG->show();
    FRAUSUARIO->hide();
}

void SIS_FRMCORREIO::LBLDESTINATARIO_Click() {
    garantirPaginas();
    // The reverse of CMBDESTINATARIO_Click. Name, typed text and code are emptied together, so
    // CONSISTE asks for an addressee again.
    LBLDESTINATARIO->clear();
    CMBDESTINATARIO->setCurrentIndex(-1);
    CMBDESTINATARIO->setEditText(QString());
    LBLcUS_Dest.clear();
    FRAUSUARIO_SEL->hide();
    FRAANOTAR_MSG->hide();
    FRAUSUARIO->show();
}

void SIS_FRMCORREIO::CMBSTATUS_MSG_Click() {
    garantirPaginas();
    if (CMBSTATUS_MSG->currentText().isEmpty()) return;
    // The message stores the code of the priority, so the text is looked up here and kept in
    // LBLsMSG for the save.
    LBLsMSG = QString::number(BUSCAR_CODIGO(CMBSTATUS_MSG->currentText(), QStringLiteral("sis_correio_statusmsg"),
                                            QStringLiteral("STATUS_MSG"), QStringLiteral("sMSG")));
}

void SIS_FRMCORREIO::CMBTIPO_REMETENTE_Click() {
    garantirPaginas();
    if (CMBTIPO_REMETENTE->currentText().isEmpty()) return;
    LBLIDtREMT = QString::number(BUSCAR_CODIGO(CMBTIPO_REMETENTE->currentText(),
                                               QStringLiteral("sis_correio_idremetente"),
                                               QStringLiteral("TIPO_REMETENTE"), QStringLiteral("IDtREMT")));
    // Must come after the line that sets LBLIDtREMT, which decides the tabs to show.
    mostrarAbaRemetente();
    if (LBLIDtREMT == QLatin1String("1")) {
        TABGERAL->setTab(2);
    } else if (LBLIDtREMT == QLatin1String("2")) {
        FRAOPCSTRAZAO->show();
        GRIDRAZAO->show();
        // The list of kinds is made anew at each choice of type 2, with nothing selected, and
        // CONSISTE later insists that one is picked.
        CMBTIPORAZAO->clear();
        const QStringList tipos = tiposRazaoRemetente();
        CMBTIPORAZAO->addItems(tipos);
        CMBTIPORAZAO->setCurrentIndex(-1);
        // Lays out the search frames for the option now checked. It also moves the focus for some
        // options, so the tab is brought to the front after it.
        SELECIONAR_OPCAO_PESQUISA();
        TABGERAL->setTab(1);
    } else if (LBLIDtREMT == QLatin1String("3")) {
        // The cities are read when a new contact is to be entered, as the other sender types do
        // not use them.
        korv::CARREGAR_COMBO(CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"));
        CMBCIDADE->setCurrentIndex(-1);
        TABGERAL->setTab(4);
    }
}

void SIS_FRMCORREIO::CMBCIDADE_Click() {
    garantirPaginas();
    const UfDddCidade u = ufDddCidade(CMBCIDADE->currentText());
    // A value the city lacks leaves its field alone instead of emptying it. A city with a state
    // and no area code changes LBLUF and keeps what TXTDDD held.
    if (u.uf) LBLUF->setText(*u.uf);
    if (u.ddd) TXTDDD->setText(*u.ddd);
}

void SIS_FRMCORREIO::MSKCEP_Enter() {
    TELA_CHAMADORA = QStringLiteral("CORREIO");
    // CEP_INFORMADO and RESULTADO_CEP are globals shared with the postal code screen: the first
    // carries the typed code, the second the address that was found.
    CEP_INFORMADO = MSKCEP->Text();
    // The search opens for a blank box. With a code typed in, the address fields are left as they
    // are and the cursor goes on to the number.
    if (CEP_INFORMADO == QLatin1String("_____-___")) {
        abrirTela(QStringLiteral("SIS_FRMCEP"));
        // The result is read on the line after abrirTela, so this depends on that call returning
        // once the search screen is finished.
        TXTENDERECO->setText(RESULTADO_CEP.ENDERECO);
        TXTBAIRRO->setText(RESULTADO_CEP.BAIRRO);
        // The city of the result, none when it holds none (a list, not a typed box).
        CMBCIDADE->setCurrentIndex(RESULTADO_CEP.CIDADE.isEmpty() ? -1 : CMBCIDADE->findText(RESULTADO_CEP.CIDADE));
        LBLUF->setText(RESULTADO_CEP.UF);
        TXTDDD->setText(RESULTADO_CEP.DDD);
    }
    // Read back from the global and not from the box, so a code that the search left in
    // CEP_INFORMADO appears here.
    MSKCEP->setMaskText(CEP_INFORMADO);
    TXTNUMERO->setEnabled(true);
    TXTNUMERO->setFocus();
}

// ---- Message list -------------------------------------------------------------

void SIS_FRMCORREIO::AJUSTAR_GRIDCORREIO() {
    // The order of the columns is relied on elsewhere. CARREGAR_GRIDCORREIO fills the cells in
    // this order, and GRIDCORREIO_DblClick reads column 5 as the position and column 7 as the
    // message number.
    rotina("AJUSTAR_GRIDCORREIO", [this] {
        // There is nothing to print until rows have arrived. CARREGAR_GRIDCORREIO shows the button
        // again when the list is not empty.
        BtImp->hide();
        // Column 1 holds the writer and column 6 the stored addressee name:
        // each header names what its column holds.
        montarGrade(GRIDCORREIO, {{u"STATUS", 1200, Alinhamento::Centro},
                                  {u"EMITENTE", 5000, Alinhamento::Esquerda},
                                  {u"DATA EMISSÃO", 1500, Alinhamento::Centro},
                                  {u"HORA", 1300, Alinhamento::Centro},
                                  {u"ASSUNTO", 10000, Alinhamento::Esquerda},
                                  {u"SITUACÃO", 2500, Alinhamento::Esquerda},
                                  {u"DESTINATARIO", 2500, Alinhamento::Esquerda},
                                  {u"MSG", 1500, Alinhamento::Esquerda}});
        GRIDCORREIO->show();
    });
}

void SIS_FRMCORREIO::CARREGAR_GRIDCORREIO() {
    rotina("CARREGAR_GRIDCORREIO", [this] {
        // Sets up the headings again before each load, so the rows that follow meet the columns
        // they were written for.
        AJUSTAR_GRIDCORREIO();
        const QString filtro = CMBOPCAO->currentText();
        // One filter text with the two help texts that go with it, for an empty list and for one
        // with rows.
        struct Legenda {
            const char *filtro, *vazio, *cheio;
        };
        static const Legenda legendas[] = {
            {"MENSAGEM MOVAS", "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO",
             "TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
            {"MENSAGEM LIDAS", "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM LIDAS DISPONIVEL NO MOMENTO",
             "TEM MENSAGEM(S) LIDA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
            {"MENSAGEM ARQUIVADAS", "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM ARQUIVADA NO MOMENTO",
             "TEM MENSAGEM(S) ARQUIVADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
            {"MENSAGEM PENDENTE", "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM PENDENTE NO MOMENTO",
             "TEM MENSAGEM(S) PENDENTE(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
            {"SELECIONAR MENSAGEM", "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM SELECIONADA NO MOMENTO",
             "TEM MENSAGEM(S) SELECIONADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"}};
        // Stays null for a filter without an entry, such as TODAS MENSAGEM. The help label then
        // changes its colour and keeps its text.
        const Legenda *leg = nullptr;
        for (const Legenda &l : legendas)
            if (filtro == QString::fromUtf8(l.filtro)) leg = &l;
        // The rows go straight into the grid as they are read, each coloured
        // by its status.
        PreenchimentoGrade grade(GRIDCORREIO);
        const QColor normal(0x00, 0xFF, 0x00), urgente(0x80, 0xFF, 0xFF), superUrgente(0xFF, 0x80, 0x80),
            outra(0xFF, 0xC0, 0xC0);
        // An empty LBLNR_MSG converts to 0, which lists all messages of the filter, and a number
        // narrows the list to that message. The rows are handed over one at a time, and their
        // values hold just until the next one is read, so each goes into the grid at once.
        listarMensagens(usuarioAtual(), filtro, CMBORDENAR->currentText(), LBLNR_MSG.toInt(), [&](const CelulasMensagem &l) {
            grade.linha();
            grade << l.status << l.redator << l.data << l.hora << l.assunto << l.situacao << l.emitente << l.nr;
            // The priority's text picks the row's colour. A null or unknown priority falls to the
            // last colour, so no row is left without one.
            grade.cor(l.statusE(QLatin1StringView("1-NORMAL"))           ? normal
                      : l.statusE(QLatin1StringView("2-URGENTE"))        ? urgente
                      : l.statusE(QLatin1StringView("3-SUPER URGENTE")) ? superUrgente
                                                                         : outra);
    });
    grade.concluir();
    // An empty list keeps its headings, turns the help label reddish and leaves the print button
    // hidden. The return ends the lambda before a row could be selected.
    if (grade.linhas() == 0) {
        corDeFundo(LBLAJUDA, QColor(0xFF, 0xC0, 0xC0));
        if (leg) LBLAJUDA->setText(QString::fromUtf8(leg->vazio));
        return;
    }
    // Row 0 is the heading, so the first message is row 1.
    GRIDCORREIO->setRow(1);
    GRIDCORREIO->show();
    BtImp->show();
    corDeFundo(LBLAJUDA, QColor(0xC0, 0xFF, 0xC0));
    if (leg) LBLAJUDA->setText(QString::fromUtf8(leg->cheio));
    });
}

void SIS_FRMCORREIO::GRIDCORREIO_DblClick() {
    // A grid with fewer than two rows has just its heading, and row 0 is the heading itself.
    // Neither gives a message to open.
    if (GRIDCORREIO->Rows() < 2 || GRIDCORREIO->Row() < 1) return;
    // Number and position are taken from the clicked row, and the SEL mode set below makes the pad
    // read and show that message.
    LBLNR_MSG = GRIDCORREIO->TextMatrix(GRIDCORREIO->Row(), 7);
    LBLPOSICAO_MSG = GRIDCORREIO->TextMatrix(GRIDCORREIO->Row(), 5);
    LBLPROCESSO = QStringLiteral("SEL");
    INICIAR_TELA();
}

// ---- Sender from the registers -------------------------------------------------

void SIS_FRMCORREIO::CMBTIPORAZAO_Click() {
    garantirPaginas();
    if (CMBTIPORAZAO->currentText().isEmpty()) return;
    // This sets the kind for the next search. An entity already shown keeps its own register in
    // m_tipoMostrado, which is what the save uses for it.
    LBLIDtRS = QString::number(BUSCAR_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                             QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

void SIS_FRMCORREIO::LBLRAZAOSOCIAL_Click() {
    garantirPaginas();
    // The search goes back to the name option. setChecked emits no click, hence the explicit call
    // on the next line.
    OPTPESQ_NOME->setChecked(true);
    SELECIONAR_OPCAO_PESQUISA();
    // Empties the sender's code along with the fields, so the save will ask for an entity until
    // one is picked again.
    LIMPAR_CLIENTE();
    TXTPESQUISA->clear();
    // This mode keeps the writing tabs in view with the search in front, so the addressee and the
    // text already entered are not lost.
    LBLPROCESSO = QStringLiteral("SELECIONANDO RAZAO");
    INICIAR_TELA();
}

void SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA() {
    tratar("P029059", "SELECIONAR_OPCAO_PESQUISA", [&] {
        garantirPaginas();
        FRAOPCSTRAZAO->show();
        // The three search frames are hidden before one is shown, so two of them cannot be in view
        // after a change of option.
        FRADOC->hide();
        FRAGRID->hide();
        FRATELEFONE->hide();
        GRIDRAZAO->show();
        // Sets the grid up again, so a list found with one kind of search is not left standing
        // under another.
        AJUSTAR_GRIDSELRAZAO();
        if (OPTPESQ_NOME->isChecked()) {
            FRAGRID->show();
        } else if (OPTPESQFONE->isChecked()) {
            FRATELEFONE->show();
            // The text is set directly, since the combo is editable, and the box is then disabled:
            // the phone search has this one kind.
            CMBFONE->setEditText(QStringLiteral("COMERCIAL"));
            MSKTELPESQ->setMaskText(QStringLiteral("____.____"));
            LBLMTEL->setText(QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));
            CMBFONE->setEnabled(false);
            MSKTELPESQ->setFocus();
        } else if (OPTPESQ_DOCUMENTO->isChecked()) {
            CMBDOC->clear();
            CMBDOC->addItems({QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("RG"), QStringLiteral("IE")});
            // Index 1 is CPF, the second item. Selecting it from code runs no handler, so
            // CMBDOC_Click is called to show the matching box.
            CMBDOC->setCurrentIndex(1);
            CMBDOC_Click();
            FRADOC->show();
        }
    });
}

void SIS_FRMCORREIO::CMBDOC_Click() {
    const QString k = CMBDOC->currentText();
    if (k.isEmpty()) return;
    // All three boxes are hidden first, and the branch for the chosen document shows its own.
    MSKCNPJ->hide();
    MSKCPF->hide();
    TXTDOC->hide();
    // A change of document drops the entity picked before, code included, so the old choice is not
    // saved as the result of the new search.
    LIMPAR_CLIENTE();
    if (k == QLatin1String("CNPJ")) {
        LBLMDOC->setText(QStringLiteral("INFORME O CNPJ E TECLE ENTER"));
        MSKCNPJ->show();
        // The blank mask is the exact text that CONSISTE_CADASTRO compares with to tell that no
        // CNPJ was typed.
        MSKCNPJ->setMaskText(QStringLiteral("__.___.___/____-__"));
        MSKCNPJ->setFocus();
    } else if (k == QLatin1String("CPF")) {
        LBLMDOC->setText(QStringLiteral("INFORME O CPF E TECLE ENTER"));
        MSKCPF->show();
        MSKCPF->setEnabled(true);
        MSKCPF->setMaskText(QStringLiteral("___.___.___-__"));
        primeiroNaOrdem(MSKCPF);
    } else {
        LBLMDOC->setText(k == QLatin1String("RG") ? QStringLiteral("INFORME O RG E TECLE ENTER")
                                                   : QStringLiteral("INFORME O IE E TECLE ENTER"));
        TXTDOC->clear();
        TXTDOC->show();
        TXTDOC->setFocus();
    }
}

void SIS_FRMCORREIO::AJUSTAR_GRIDSELRAZAO() {
    // Column 0 must remain the entity's code: GRIDRAZAO_Click reads its key from there.
    tratar("P029058", "AJUSTAR_GRIDSELRAZAO", [&] {
        montarGrade(GRIDRAZAO, {{u"CODIGO", 900, Alinhamento::Centro},
                                {u"RAZÃO SOCIAL", 6000, Alinhamento::Esquerda},
                                {u"TIPO RAZÃO", 1600, Alinhamento::Centro},
                                {u"TELEFONE", 1100, Alinhamento::Centro},
                                {u"CONTATO PRINCIPAL", 2500, Alinhamento::Esquerda},
                                {u"CIDADE-BAIRRO", 4000, Alinhamento::Esquerda},
                                {u"ESTADO/UF", 2100, Alinhamento::Esquerda},
                                {u"DOCUMENTO", 4000, Alinhamento::Esquerda}});
    });
}

void SIS_FRMCORREIO::CARREGAR_GRIDSELRAZAO() {
    tratar("P029057", "CARREGAR_GRIDSELRAZAO", [&] {
        garantirPaginas();
        AJUSTAR_GRIDSELRAZAO();
        FiltroRazao f;
        // The filter is built from the widgets as they stand: the checked option says what to
        // search by, and the text comes from the box that belongs to it.
        if (OPTPESQ_NOME->isChecked()) {
            f.busca = BuscaRazao::Nome;
            f.texto = TXTPESQUISA->text();
            // The match goes over as a number: 0 for any part of the name, 1 for its beginning and
            // 2 for its end. With none of the three checked it is -1, and the search is switched
            // off on the next line.
            f.casamento = OPTQQPARTE->isChecked() ? 0 : OPTCOMECA->isChecked() ? 1 : OPTFIM->isChecked() ? 2 : -1;
            if (f.casamento < 0) f.busca = BuscaRazao::Nenhuma;
        } else if (OPTPESQFONE->isChecked()) {
            f.busca = BuscaRazao::Fone;
            f.texto = MSKTELPESQ->Text();
        } else if (OPTPESQ_DOCUMENTO->isChecked()) {
            f.busca = BuscaRazao::Documento;
            f.documento = CMBDOC->currentText();
            // CNPJ and CPF have masked boxes of their own, while RG and IE share the free one.
            f.texto = f.documento == QLatin1String("CNPJ") ? MSKCNPJ->Text()
                      : f.documento == QLatin1String("CPF") ? MSKCPF->Text()
                                                             : TXTDOC->text();
        } else {
            f.busca = BuscaRazao::Nenhuma;
        }
        // Remembers the kind this list was searched with. The combo may be changed while the list
        // is in view, and the codes in it belong to this register.
        m_tipoGrade = LBLIDtRS;
        m_kindGrade = CMBTIPORAZAO->currentText();
        const auto linhas = pesquisarRazao(LBLIDtRS.toInt(), f);
        // False means that no row was found. The user is told, and no row is selected.
        if (!encherGrade(GRIDRAZAO, linhas)) {
            MsgBox(QString::fromUtf8(NADA_LOCALIZADO));
            return;
        }
        // The current row becomes the last one of the list.
        GRIDRAZAO->setRow(GRIDRAZAO->Rows() - 1);
        GRIDRAZAO->show();
    });
}

void SIS_FRMCORREIO::GRIDRAZAO_Click() {
    garantirPaginas();
    // Clicks on the heading, or on a grid that has nothing else, choose no entity.
    if (GRIDRAZAO->Rows() < 2 || GRIDRAZAO->Row() < 1) return;
    // In the name search a click counts while there is a search text. Once the box has been
    // cleared, the rows still in view no longer choose anything.
    if (OPTPESQ_NOME->isChecked() && TXTPESQUISA->text().isEmpty()) return;
    LBLCRS = GRIDRAZAO->TextMatrix(GRIDRAZAO->Row(), 0);
    if (!VERIFICAR_STATUS_FORNECEDOR_COMPRA(LBLCRS.toInt(), LBLPSE.toInt())) return;
    // The key is one of the register the list was read from, whatever kind
    // was chosen since: that register's entity is shown and kept.
    if (LBLIDtRS != m_tipoGrade) {
        // A list searched under kind 90 may be clicked after another kind was picked. LBLIDtRS
        // then goes back to 90 and the combo to the text kept with the list, so that code and
        // register match again before the entity is read.
        LBLIDtRS = m_tipoGrade;
        CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(m_kindGrade));
    }
    MOSTRAR_RAZAO();
    BTCANCELAR->show();
}

void SIS_FRMCORREIO::MOSTRAR_RAZAO() {
    tratar("P029056", "MOSTRAR_RAZAO", [&] {
        garantirPaginas();
        // The key is the pair of register and code, because a code means an entity only within its
        // own register.
        const auto r = mostrarRazao(LBLIDtRS.toInt(), LBLCRS.toInt());
        if (!r) {
            MsgBox(QStringLiteral("NAO HA DADOS NA TABELA !"));
        } else {
            // Register and code of the entity on the screen are noted together. BTENVIAR_Click
            // compares LBLCRS with this code to know which register to save.
            m_tipoMostrado = LBLIDtRS;
            m_crsMostrado = LBLCRS;
            LBLTIPORAZAO->show();
            // An entity without a kind text leaves the label as it was, unlike the fields below,
            // which take over empty values too.
            if (!r->tipoRazao.isEmpty()) LBLTIPORAZAO->setText(r->tipoRazao);
            LBLRAZAOSOCIAL->setText(r->razaoSocial);
            LBLENDERECO->setText(r->endereco);
            LBLNUMERO->setText(r->numero);
            LBLCOMPLEMENTO->setText(r->complemento);
            LBLBAIRRO->setText(r->bairro);
            LBLCIDADE->setText(r->cidade);
            LBLTELEFONE->setText(r->telefone);
            LBLUF->setText(r->uf);
            LBLEMAIL->setText(r->email);
            LBLDDD->setText(r->ddd);
            LBLCEP->setText(r->cep);
            LBLCLASSE = r->classe;
            // The class decides about the two document fields. Without one both are hidden. F and
            // J show them, and the number also goes into the CPF box for F or the CNPJ box for J,
            // with the blank mask standing in for an empty number.
            if (r->classe.isEmpty()) {
                LBLIERG->hide();
                LBLCNPJCPF->hide();
            } else if (r->classe == QLatin1String("F") || r->classe == QLatin1String("J")) {
                LBLIERG->show();
                LBLCNPJCPF->show();
                LBLIERG->setText(r->ieRg);
                LBLCNPJCPF->setText(r->cnpjCpf);
                if (r->classe == QLatin1String("F"))
                    MSKCPF->setMaskText(r->cnpjCpf.isEmpty() ? QStringLiteral("___.___.___-__") : r->cnpjCpf);
                else
                    MSKCNPJ->setMaskText(r->cnpjCpf.isEmpty() ? QStringLiteral("__.___.___/____-__") : r->cnpjCpf);
            }
            LBLCONTATO_PRINCIPAL->setText(r->contatoPrincipal);
        }
        // The search is put away whether or not the entity was found. The casts give the braced
        // list a single element type, which C++ needs to deduce it from pointers of different
        // classes.
        for (QWidget *w : {static_cast<QWidget *>(GRIDRAZAO), static_cast<QWidget *>(FRADOC),
                           static_cast<QWidget *>(FRAGRID), static_cast<QWidget *>(FRATELEFONE),
                           static_cast<QWidget *>(FRAOPCSTRAZAO)})
            w->hide();
    });
}

void SIS_FRMCORREIO::LIMPAR_CLIENTE() {
    tratar("P029060", "LIMPAR_CLIENTE", [&] {
        // This is the part that matters for the save: with LBLCRS empty, CONSISTE refuses a
        // message whose sender is to be a register entity.
        LBLCRS.clear();
        for (QLabel *l : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLEMAIL, LBLNUMERO,
                          LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLDDD})
            l->clear();
    });
}

void SIS_FRMCORREIO::CONSISTE_CADASTRO() {
    tratar("P029061", "CONSISTE_CADASTRO", [&] {
        // The same flag as in CONSISTE, cleared here so that the key handler that follows reads
        // the result of this check alone.
        FLAG_CONSISTE.clear();
        // Unlike its namesake in CONSISTE it does not end the check, and need not: the branches
        // below exclude each other, so at most one message appears.
        auto falha = [](const QString &t, QWidget *foco) {
            MsgBox(t);
            FLAG_CONSISTE = QStringLiteral("VER");
            if (foco->isVisible()) foco->setFocus();
        };
        const QString sufixo = QStringLiteral(" OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
        // The name search has no test here. Its box is not among those whose Enter calls this
        // method, and eventFilter tests it for empty text itself.
        if (OPTPESQFONE->isChecked()) {
            if (MSKTELPESQ->Text() == QLatin1String("____.____"))
                falha(QStringLiteral("FAVOR INFORMAR O NUMERO DO TELEFONE") + sufixo, MSKTELPESQ);
        } else if (OPTPESQ_DOCUMENTO->isChecked()) {
            const QString k = CMBDOC->currentText();
            if (k == QLatin1String("CPF")) {
                // A box that still shows its bare mask has had nothing typed into it. The text
                // must be the same one CMBDOC_Click writes when it shows the box.
                if (MSKCPF->Text() == QLatin1String("___.___.___-__"))
                    falha(QStringLiteral("FAVOR INFORMAR O NUMERO DO CPF") + sufixo, MSKCPF);
            } else if (k == QLatin1String("CNPJ")) {
                if (MSKCNPJ->Text() == QLatin1String("__.___.___/____-__"))
                    falha(QStringLiteral("FAVOR INFORMAR O NUMERO DO CNPJ") + sufixo, MSKCNPJ);
            } else if (TXTDOC->text().isEmpty()) {
                falha(k == QLatin1String("RG") ? QStringLiteral("FAVOR INFORMAR O NUMERO DO RG") + sufixo
                                              : QStringLiteral("FAVOR INFORMAR O NUMERO DA IE") + sufixo,
                      TXTDOC);
            }
        } else if (!OPTPESQ_NOME->isChecked()) {
            // None of the three search options is checked, so there is no box to send the focus
            // to, and the message is given directly.
            MsgBox(QStringLiteral("NÃO FOI SELECIONADO O TIPO DE CONSULTA"));
            FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
}

}  // namespace korv
