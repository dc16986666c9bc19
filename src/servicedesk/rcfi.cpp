/*
 * Records an internal request (RCFI) and looks up earlier ones by protocol number. LBLPROCESSO is
 * the state that drives the screen: INICIAR for the start, SOLICITAR for a new request, INFORMAR
 * for the look-up and SEL for a request found. MOSTRAR_OBJETOS turns that state into visible
 * frames and tabs. A new request goes through kind, module and process tree to BTCONFIRMAR_Click,
 * which checks with CONSISTE and saves with GRAVAR_RCFI. In a look-up CONSISTE puts the number in
 * LBLRCFI, from which MOSTRAR_DADOS reads the request and MOSTRAR_STATUS paints its stages.
 */
#include "servicedesk/rcfi.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/globais.h"
#include "core/textos_status.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "servicedesk/grade.h"
#include "servicedesk/rcfi_dados.h"
#include "session/fluxo_trabalho.h"
#include "session/rcfi_log_dados.h"
#include "ui/arvore_processos.h"
#include "ui/kit.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

namespace {

const ArvoreProcessos::Perfil PERFIL_RCFI{"TOPICOS -TPAST",
                                          {"S-0224-00021", "S-0224-00020", "S-0224-00019", "S-0224-00022"},
                                          true,
                                          true};

// The stage boxes and the captions above them.
struct Estagio {
    const char *nome;
    const char *legenda;  // empty: under the caption of the box before
};
// The position in this table is at once the column on the screen, the index in LBLMS and the index
// of the letter in the status rule that MOSTRAR_STATUS reads. Reordering the entries would paint
// the wrong boxes, and a new entry also means changing the 18 used in the loops and in the cut of
// the rule's text.
const Estagio ESTAGIOS[18] = {
    {"LBLMS_RECBTO", "RECBTO"},
    {"LBLMS_RMR", "RMR"},
    {"LBLMS_CTRLP_RMR", "CTRLP"},
    {"LBLMS_CTRLP_INSP", ""},
    {"LBLMS_TECNICO", "TÉCNICO"},
    {"LBLMS_STEC", "S.TÉC"},
    {"LBLMS_CTRLQ", "CTRLQ"},
    {"LBLMS_CTRLP_RME", "CTRLP"},
    {"LBLMS_RME", "RME"},
    {"LBLMS_EMBALAGEM_RME", "EMBALAGEM"},
    {"LBLMS_EMBALAGEM_EMBALAR", ""},
    {"LBLMS_EMBALAGEM_ENVIARRME", ""},
    {"LBLMS_EXPEDICAO", "EXPEDIÇÃO"},
    {"LBLMS_NF_EMISSAO", "NOTA FISCAL"},
    {"LBLMS_NF_REGISTRO", ""},
    {"LBLMS_NF_LIBERAR", ""},
    {"LBLMS_CTRLSAIDA_COL_ENTREGA", "CTRLSAIDA"},
    {"LBLMS_NF_CTRLSAIDA", ""},
};

// Setting the palette alone would show nothing, because a label leaves its background unpainted
// unless autoFillBackground is on.
void pintar(QLabel *l, const QColor &c) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

}  // namespace

// TABGERAL must exist before the page builders run, and their order fixes the tab indexes used
// throughout: 0 for the tree, 1 for the request, 2 for the answer. ligarSinais comes last because
// it connects widgets from all the builders, ARVORE among them.
SIS_FRMRCFI::SIS_FRMRCFI()
    : TelaAtendimento(224, rotinasDoProtocolo(QStringLiteral("S-0224-"),
                                              {{"BtCancelar_Click", QStringLiteral("S-0224-00101")},
                                               {"BtSair_Click", QStringLiteral("S-0224-00102")}})) {
    setObjectName(QStringLiteral("SIS_FRMRCFI"));
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA KORVANDE"));
    auto *raiz = new QVBoxLayout(this);
    montarBarra(raiz);
    montarQuadroOpcao(raiz);
    TABGERAL = new TabStrip(this);
    montarPaginaRcfi();
    montarPaginasSolicitacao();
    raiz->addWidget(TABGERAL, 1);
    montarQuadroEstagios(raiz);
    GRIDDADOS = new FlexGrid(this);
    raiz->addWidget(GRIDDADOS, 1);
    // Collects the text boxes and combos that exist at this moment, so it has to follow the
    // builders; a box made later would not keep the typed case.
    manterCaixaDigitada(this, this);
    ligarSinais();
    carregar([this] {
        TELA_PRONTA = QStringLiteral("NÃO");
        LBLFORMULARIO = QStringLiteral("RCFI");
    });
}

// The toolbar.
void SIS_FRMRCFI::montarBarra(QVBoxLayout *raiz) {
    auto *barra = new QHBoxLayout;
    // The stretch in front pushes the three buttons to the right edge.
    barra->addStretch();
    // Made by the kit: a button the mode hides keeps its place in the row.
    BTCONFIRMAR = kit::botao(this, "BTCONFIRMAR", QStringLiteral("Confirmar"), {.em = barra});
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"), {.em = barra});
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), {.em = barra});
    raiz->addLayout(barra);
}

// The operations frame and the protocol number.
void SIS_FRMRCFI::montarQuadroOpcao(QVBoxLayout *raiz) {
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    auto *lo = new QGridLayout(FRAOPCAO);
    LBLSELECAO_ = new QLabel(FRAOPCAO);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    // Supplies the frame together with LBLMOSTRAR, which CMBOPCAO_Click fills with the chosen
    // option, and TXTNUMERO, where the protocol number is typed.
    FRACONTROLE = kit::quadroNumero(FRAOPCAO, TITULO_NUMERO, ROTULO_NUMERO, LBLMOSTRAR, TXTNUMERO);
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    lo->addWidget(LBLSELECAO_, 0, 0);
    lo->addWidget(CMBSEL, 1, 0);
    lo->addWidget(CMBOPCAO, 2, 0);
    lo->addWidget(FRACONTROLE, 1, 1, 2, 1);
    lo->addWidget(LBLAJUDA, 0, 1);
    raiz->addWidget(FRAOPCAO);
}

// Tab "RCFI": the kind of request and the process tree.
void SIS_FRMRCFI::montarPaginaRcfi() {
    // Made without a parent; kit::pagina takes it as the content of its tab at the end of this
    // method.
    FRADADOS = new QGroupBox(QStringLiteral("ARVORE DOS PROCESSOS -KORVANDE 18"));
    auto *ld = new QVBoxLayout(FRADADOS);
    auto *lt = new QHBoxLayout;
    lt->addWidget(new QLabel(QStringLiteral("RCFI-SOLICITAÇÃO"), FRADADOS));
    CMBTIPOSOLICITACAO = new QComboBox(FRADADOS);
    CMBTIPOSOLICITACAO->setEditable(true);
    // Without this, Enter in the editable combo would add the typed text to the list as a new
    // item.
    CMBTIPOSOLICITACAO->setInsertPolicy(QComboBox::NoInsert);
    lt->addWidget(CMBTIPOSOLICITACAO, 1);
    ld->addLayout(lt);
    auto *tipos = new QGridLayout;
    // Caption and explanation of each kind of request. The words are those CARREGAR_COMBO puts in
    // the list, so a new kind has to be added in both places.
    const char *const TIPOS[3][2] = {
        {"IMPLANTAR", "IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE NÃO ESTEJA "
                      "VISUALIZANDO OU UM IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA "},
        {"CORRIGIR", "CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E RELATAR O FATO "
                     "PARA SER CORRIGIDO"},
        {"ORIENTAR", "ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE O PROCESSO "
                     "REFERIDO NO RELATORIO"}};
    for (int i = 0; i < 3; ++i) {
        tipos->addWidget(new QLabel(QString::fromUtf8(TIPOS[i][0]), FRADADOS), i, 0, Qt::AlignTop);
        auto *ex = new QLabel(QString::fromUtf8(TIPOS[i][1]), FRADADOS);
        ex->setWordWrap(true);
        tipos->addWidget(ex, i, 1);
    }
    tipos->setColumnStretch(1, 1);
    tipos->setVerticalSpacing(2);
    ld->addLayout(tipos);
    FRAPESQUISA_RCFI = new QGroupBox(FRADADOS);
    auto *lp = new QVBoxLayout(FRAPESQUISA_RCFI);
    auto *lm = new QHBoxLayout;
    lm->addWidget(new QLabel(QStringLiteral("MODULO SISTEMA ONDE OCORREU FATO.:"), FRAPESQUISA_RCFI));
    CMBMODULO = new QComboBox(FRAPESQUISA_RCFI);
    CMBMODULO->setEditable(true);
    CMBMODULO->setInsertPolicy(QComboBox::NoInsert);
    lm->addWidget(CMBMODULO, 1);
    lp->addLayout(lm);
    ARVORE = new ArvoreProcessos(this, PERFIL_RCFI, FRAPESQUISA_RCFI);
    // No title and a flat look, as FRAPESQUISA_RCFI already draws a frame around the tree.
    ARVORE->setTitle(QString());
    ARVORE->setFlat(true);
    lp->addWidget(ARVORE);
    ld->addWidget(FRAPESQUISA_RCFI);
    ld->addStretch(1);
    // Shortcuts to labels that ARVORE owns, not copies: what the tree writes there is what
    // CONSISTE tests. Mind the third, where LBLTPPAST points to the tree's LBLPRC.
    LBLAST = ARVORE->LBLAST;
    LBLTOP = ARVORE->LBLTOP;
    LBLTPPAST = ARVORE->LBLPRC;
    LBLPSE_RCFI = ARVORE->LBLPSE;
    // With the module and the four frames of the tree open, the page scrolls.
    kit::pagina(TABGERAL, nullptr, QStringLiteral("RCFI"), {.conteudo = FRADADOS, .rolavel = true});
}

// Tabs "DIAGNOSTICO" and "SOLUÇÃO": the request and its answer.
void SIS_FRMRCFI::montarPaginasSolicitacao() {
    FRASOLICITA = new QGroupBox(QStringLiteral("SOLICITAÇÃO"));
    TXTASSUNTO = new QLineEdit(FRASOLICITA);
    TXTASSUNTO->setMaxLength(60);
    TXTDETALHE_ASSUNTO = new QPlainTextEdit(FRASOLICITA);
    LBLRCFI = new QLabel(QStringLiteral("NOVO"), FRASOLICITA);
    auto *pri = new QGroupBox(QStringLiteral("PRIORIDADE"), FRASOLICITA);
    auto *lpri = new QHBoxLayout(pri);
    OPTPRI_SUPERALTA = new QRadioButton(QStringLiteral("SUPER ALTA"), pri);
    OPTPRI_MEDIA = new QRadioButton(QStringLiteral("MEDIA"), pri);
    OPTPRI_ALTA = new QRadioButton(QStringLiteral("ALTA"), pri);
    OPTPRI_BAIXA = new QRadioButton(QStringLiteral("BAIXA"), pri);
    for (QRadioButton *o : {OPTPRI_SUPERALTA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_BAIXA}) lpri->addWidget(o);
    // Low priority is the starting choice, so a request always has one. GRAVAR_RCFI does not pass
    // this button: low is the case where the other three are off.
    OPTPRI_BAIXA->setChecked(true);
    auto *fs = new QFormLayout(FRASOLICITA);
    fs->addRow(QStringLiteral("ASSUNTO-TITULO BREVE 60caracters"), TXTASSUNTO);
    fs->addRow(QStringLiteral("DETALHES DO ASSUNTO 256caracters"), TXTDETALHE_ASSUNTO);
    fs->addRow(QStringLiteral("PROTOCOLO"), LBLRCFI);
    fs->addRow(pri);
    kit::pagina(TABGERAL, nullptr, QStringLiteral("DIAGNOSTICO"), {.conteudo = FRASOLICITA});
    FRASOLUCAO = new QGroupBox;
    TXTSOLUCAO = new QPlainTextEdit(FRASOLUCAO);
    (new QVBoxLayout(FRASOLUCAO))->addWidget(TXTSOLUCAO);
    kit::pagina(TABGERAL, nullptr, QStringLiteral("SOLUÇÃO"), {.conteudo = FRASOLUCAO});
}

// The row of the protocol's stages with the status line below it.
void SIS_FRMRCFI::montarQuadroEstagios(QVBoxLayout *raiz) {
    FRAMOSTRA = new QGroupBox(this);
    auto *lms = new QGridLayout(FRAMOSTRA);
    lms->setHorizontalSpacing(2);
    for (int i = 0; i < 18; ++i) {
        // An empty caption means the box stands under the caption before it, so a label is made
        // only for the first box of a group.
        if (*ESTAGIOS[i].legenda) {
            int n = 1;
            while (i + n < 18 && !*ESTAGIOS[i + n].legenda) ++n;
            // n is the number of columns the caption covers. EMBALAGEM is entry 9 and entries 10
            // and 11 have no caption, so n is 3 and the label spans columns 9 to 11. For the last
            // group, entry 16, the limit of 18 ends the count at 2.
            auto *cap = new QLabel(QString::fromUtf8(ESTAGIOS[i].legenda), FRAMOSTRA);
            cap->setAlignment(Qt::AlignCenter);
            lms->addWidget(cap, 0, i, 1, n);
        }
        auto *box = new QLabel(FRAMOSTRA);
        box->setObjectName(QString::fromUtf8(ESTAGIOS[i].nome));
        box->setMinimumSize(20, 18);
        // Starting colours, before any status is read: a paler pink for entry 5, S.TÉC, and a
        // stronger one for the rest.
        pintar(box, i == 5 ? QColor(255, 192, 192) : QColor(255, 128, 128));
        lms->addWidget(box, 1, i);
        // Appended in table order, which lets MOSTRAR_STATUS pair LBLMS[i] with letter i.
        LBLMS.append(box);
    }
    lms->addWidget(new QLabel(QStringLiteral("SPS"), FRAMOSTRA), 2, 0);
    LBLSTATUSKORVANDE = new QLabel(FRAMOSTRA);
    pintar(LBLSTATUSKORVANDE, QColor(255, 255, 0));
    LBLSTATUSPARADO = new QLabel(FRAMOSTRA);
    pintar(LBLSTATUSPARADO, QColor(255, 128, 0));
    // 9.75 points until a long pending-action text sets it to 8.
    QFont fp = LBLSTATUSPARADO->font();
    fp.setPointSizeF(9.75);
    LBLSTATUSPARADO->setFont(fp);
    // The status line fills the same 18 columns as the boxes: 1 for the SPS caption, 12 for the
    // status and 5 for the pending action.
    lms->addWidget(LBLSTATUSKORVANDE, 2, 1, 1, 12);
    lms->addWidget(LBLSTATUSPARADO, 2, 13, 1, 5);
    raiz->addWidget(FRAMOSTRA);
}

// Every signal of the screen and the process tree's follow-up.
void SIS_FRMRCFI::ligarSinais() {
    // activated reports choices made by the user and stays silent when code sets the index, so
    // code that selects an entry has to call the handler itself, as MOSTRAR_OBJETOS does for
    // INFORMAR.
    connect(CMBOPCAO, &QComboBox::activated, this, [this] { CMBOPCAO_Click(); });
    connect(CMBTIPOSOLICITACAO, &QComboBox::activated, this, [this] { CMBTIPOSOLICITACAO_Click(); });
    connect(CMBMODULO, &QComboBox::activated, this, [this] { CMBMODULO_Click(); });
    connect(TXTNUMERO, &QLineEdit::returnPressed, this, [this] { TXTNUMERO_Enter(); });
    // The detail box takes at most 255 characters.
    limitarTexto(TXTDETALHE_ASSUNTO, 255);
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] { BTCONFIRMAR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BtCancelar_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BtSair_Click(); });
    // The tree calls this with the level just handled. Level 0 takes the request tab away again;
    // level 3 opens it, with the confirm button, and moves the user there. Other levels change
    // nothing here. FRASOLICITA needs its own show because MOSTRAR_OBJETOS hid it apart from its
    // tab.
    ARVORE->depois = [this](int nivel) {
        if (nivel == 0) TABGERAL->setTabVisible(1, false);
        if (nivel == 3) {
            TABGERAL->setTabVisible(1, true);
            FRASOLICITA->show();
            BTCONFIRMAR->show();
            TABGERAL->setTab(1);
        }
    };
}

void SIS_FRMRCFI::CARREGAR_COMBO() {
    tratar("S-0224-00004", "CARREGAR_COMBO", [&] {
        if (LBLPROCESSO != QStringLiteral("SOLICITAR")) return;
        CMBTIPOSOLICITACAO->clear();
        CMBTIPOSOLICITACAO->addItems({QStringLiteral("CORRIGIR"), QStringLiteral("IMPLANTAR"), QStringLiteral("ORIENTAR")});
        // Filling an empty combo selects its first item. Clearing the selection makes the user
        // choose, and that choice is what starts the module list and the tree.
        CMBTIPOSOLICITACAO->setCurrentIndex(-1);
    });
}

void SIS_FRMRCFI::MOSTRAR_BOTOES() {
    tratar("S-0224-00005", "MOSTRAR_BOTOES", [&] {
        BTSAIR->show();
        BTCANCELAR->setVisible(LBLPROCESSO != QStringLiteral("INICIAR"));
        // Hidden in every state at first. For a new request it returns through ARVORE->depois,
        // once level 3 is reached.
        BTCONFIRMAR->hide();
    });
}

void SIS_FRMRCFI::MOSTRAR_OBJETOS() {
    tratar("S-0224-00006", "MOSTRAR_OBJETOS", [&] {
        // Everything is hidden first, so each branch below lists only what its state shows. The
        // tree's inner frames are named one by one because they open step by step during a
        // request.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 FRAOPCAO, CMBOPCAO, FRASOLICITA, FRACONTROLE, LBLAJUDA, FRAMOSTRA, GRIDDADOS, TABGERAL, FRADADOS,
                 FRAPESQUISA_RCFI, ARVORE->FRAASSUNTO, ARVORE->FRATOPICO, ARVORE->FRAPROCEDIMENTO, ARVORE->FRAPROCESSOS})
            w->hide();
        // Tabs have a visibility of their own, apart from the strip and from the frames on the
        // pages.
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
        MOSTRAR_BOTOES();
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
            LBLAJUDA->show();
            tratar("S-0224-00016", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
            // Back in the window's layout, below the operations.
            if (auto *raiz = qobject_cast<QBoxLayout *>(GRIDDADOS->parentWidget()->layout());
                raiz && raiz->indexOf(GRIDDADOS) < 0)
                raiz->addWidget(GRIDDADOS, 1);
            GRIDDADOS->show();
        } else if (m == QStringLiteral("SOLICITAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(
                QStringLiteral("SELECIONE A OPÇÃO DESEJADA DE RELATORIO E SIGA AS ORIENTAÇOES DA TELA DE AJUDA"));
            LBLAJUDA->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            FRADADOS->show();
            // The tree page must accept input for a new request.
            FRADADOS->setEnabled(true);
            TABGERAL->setTab(0);
        } else if (m == QStringLiteral("INFORMAR")) {
            FRAOPCAO->show();
            // Emptied first, or each return to the look-up would add the same entry again.
            CMBOPCAO->clear();
            CMBOPCAO->addItem(QStringLiteral("PROTOCOLO RCFI"));
            CMBOPCAO->setCurrentIndex(0);
            CMBOPCAO->setEnabled(false);
            CMBOPCAO->show();
            // Selecting by code does not emit activated, so the handler is called by hand to show
            // the number box.
            CMBOPCAO_Click();
            tratar("S-0224-00016", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
            // The look-up places the grid at 2640 twips from the top, 5665 high,
            // across the window's width.
            // (The layout of the window's contents, also where a small desktop
            // made them scroll.)
            QWidget *janela = GRIDDADOS->parentWidget();
            if (auto *raiz = qobject_cast<QBoxLayout *>(janela->layout())) {
                // The grid leaves the layout before it is placed, or the next layout pass would
                // undo the position. It stays a child of the same window, which is why the INICIAR
                // branch can find the layout again and put it back.
                raiz->removeWidget(GRIDDADOS);
                const QRect dentro = janela->contentsRect().marginsRemoved(raiz->contentsMargins());
                GRIDDADOS->setGeometry(dentro.x(), kit::px(2640), dentro.width(), kit::px(5665));
            }
            GRIDDADOS->show();
        } else if (m == QStringLiteral("SEL")) {
            // A request found shows all three tabs and the stage row. The operations frame and the
            // confirm button stay hidden, and the view opens on the tree tab.
            TABGERAL->show();
            for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, true);
            for (QWidget *w : std::initializer_list<QWidget *>{FRADADOS, FRAPESQUISA_RCFI, ARVORE->FRAASSUNTO,
                                                               ARVORE->FRATOPICO, ARVORE->FRAPROCEDIMENTO,
                                                               ARVORE->FRAPROCESSOS, FRASOLICITA, FRAMOSTRA})
                w->show();
            TABGERAL->setTab(0);
        }
    });
}

void SIS_FRMRCFI::aoEscolherOperacao(qint32 pse) {
    tratar("S-0224-00009", "CMBSEL_Click", [&] {
        // 2020 starts a new request and 2021 a look-up. With another code LBLPROCESSO keeps its
        // value and the screen is set up again in that state.
        if (pse == 2020) LBLPROCESSO = QStringLiteral("SOLICITAR");
        if (pse == 2021) LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::CMBOPCAO_Click() {
    tratar("S-0224-00006", "CMBOPCAO_Click", [&] {
        if (CMBOPCAO->currentText().isEmpty()) return;
        FRACONTROLE->show();
        LBLMOSTRAR->setText(CMBOPCAO->currentText());
        primeiroNaOrdem(TXTNUMERO);
    });
}

void SIS_FRMRCFI::CMBTIPOSOLICITACAO_Click() {
    tratar("S-0224-00007", "CMBTIPOSOLICITACAO_Click", [&] {
        if (CMBTIPOSOLICITACAO->currentText().isEmpty()) return;
        CARREGAR_COMBO_MODULO(CMBMODULO);
        // No module is preselected after the refill. LBLCMS still holds the code of an earlier
        // choice, which is why BTCONFIRMAR_Click takes the module from the list again.
        CMBMODULO->setCurrentIndex(-1);
        ARVORE->carregarAssuntos();
        FRAPESQUISA_RCFI->show();
        ARVORE->FRAASSUNTO->show();
    });
}

void SIS_FRMRCFI::CMBMODULO_Click() {
    tratar("S-0224-00024", "CMBMODULO_Click", [&] {
        if (CMBMODULO->currentText().isEmpty()) return;
        // When the name gives no code, LBLCMS becomes empty and CONSISTE asks for the module.
        LBLCMS = BUSCAR_CMS_MODULO(CMBMODULO->currentText()).toString();
    });
}

void SIS_FRMRCFI::TXTNUMERO_Enter() {
    // CONSISTE is handed over as the check of the typed number. It returns no value: its verdict
    // is in FLAG_CONSISTE.
    numeroDigitado(TXTNUMERO, [this] { CONSISTE(); });
}

void SIS_FRMRCFI::CONSISTE() {
    tratar("S-0224-00007", "CONSISTE", [&] {
        // Cleared at the start, so a refusal from an earlier check does not block this one. VER
        // means refused, empty means accepted.
        FLAG_CONSISTE.clear();
        // Shows the message and marks the refusal. Callers return right after it, so the user sees
        // one message at a time, for the first thing that is wanting.
        auto falha = [&](const char *msg) {
            MsgBox(QString::fromUtf8(msg));
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        if (LBLPROCESSO == QStringLiteral("SOLICITAR")) {
            // The checks follow the order in which the screen is filled: module, the four levels
            // of the tree, then title and detail.
            if (LBLCMS.isEmpty()) return falha("POR FAVOR INFORME O MODULO DO SISTEMA");
            if (LBLAST->text().isEmpty()) return falha("POR FAVOR INFORME O ASSUNTO DO SISTEMA");
            if (LBLTOP->text().isEmpty()) return falha("POR FAVOR INFORME O TOPICO DO SISTEMA");
            if (LBLTPPAST->text().isEmpty()) return falha("POR FAVOR INFORME O PROCEDIMENTO DO SISTEMA");
            if (LBLPSE_RCFI->text().isEmpty()) return falha("POR FAVOR INFORME O PROCESSO DO SISTEMA");
            if (TXTASSUNTO->text().isEmpty()) return falha("POR FAVOR INFORME O ASUNTO");
            if (TXTDETALHE_ASSUNTO->toPlainText().isEmpty()) return falha("POR FAVOR INFORME O DETALHE DO ASSUNTO");
        } else if (LBLPROCESSO == QStringLiteral("SEL")) {
            // Emptied before the search, so a number that is not found leaves no earlier protocol
            // for MOSTRAR_DADOS to read.
            LBLRCFI->clear();
            const std::optional<QString> numero = lerNumeroRcfi(TXTNUMERO->text());
            const bool achou = numero.has_value();
            if (achou) LBLRCFI->setText(*numero);
            if (!achou)
                falha(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO");
        }
    });
}

void SIS_FRMRCFI::MOSTRAR_DADOS() {
    tratar("S-0224-00012", "MOSTRAR_DADOS", [&] {
        if (const auto p = lerPedidoRcfi(LBLRCFI->text())) {
            TXTASSUNTO->setText(p->assunto);
            // LBLCFS changes only when the request has a value for it; the other fields are
            // overwritten.
            if (p->cfs) LBLCFS = *p->cfs;
            TXTDETALHE_ASSUNTO->setPlainText(p->detalhe);
            // Has to be set before MOSTRAR_STATUS below, which reads the status from LBLSPS and
            // takes no argument.
            LBLSPS = p->sps;
        }
        MOSTRAR_STATUS();
    });
}

void SIS_FRMRCFI::MOSTRAR_STATUS() {
    tratar("S-0224-00015", "MOSTRAR_STATUS", [&] {
        if (!LBLSPS.isEmpty()) LBLSTATUSKORVANDE->setText(BUSCAR_STATUS(QStringLiteral("KORVANDE"), qint16(LBLSPS.toInt())));
        // The stage letters of the status's own rule paint the boxes.
        const QString flags = BUSCAR_ACAO_STATUS_PROCESSO(qint16(LBLSPS.toInt()));
        // Bounded by the string as well, so a rule of 5 letters paints the first 5 boxes. E gives
        // red, A green and L orange; any other letter leaves the box in the colour it has.
        for (int i = 0; i < 18 && i < flags.size(); ++i) {
            const QChar f = flags.at(i);
            if (f == QLatin1Char('E'))
                pintar(LBLMS[i], QColor(255, 0, 0));
            else if (f == QLatin1Char('A'))
                pintar(LBLMS[i], QColor(0, 192, 0));
            else if (f == QLatin1Char('L'))
                pintar(LBLMS[i], QColor(255, 128, 0));
        }
        // Takes up to 40 characters from position 18, that is positions 18 to 57. A rule of 18
        // characters or fewer gives an empty text.
        LBLSTATUSPARADO->setText(flags.mid(18, 40));
        QFont f1 = LBLSTATUSKORVANDE->font();
        // A text of 54 characters is drawn at 10 points, one of 55 at 8, so that long ones fit
        // their 12 columns.
        f1.setPointSizeF(LBLSTATUSKORVANDE->text().size() < 55 ? 10 : 8);
        LBLSTATUSKORVANDE->setFont(f1);
        // The pending action has less room: 20 characters keep the current size, 21 change it to 8
        // points.
        if (LBLSTATUSPARADO->text().size() > 20) {
            QFont f2 = LBLSTATUSPARADO->font();
            f2.setPointSizeF(8);
            LBLSTATUSPARADO->setFont(f2);
        }
    });
}

void SIS_FRMRCFI::GRAVAR_RCFI() {
    tratar("S-0224-00004", "GRAVAR_RCFI", [&] {
        const qint32 cus = usuarioSessao();
        // The number returned by the insert goes to LBLRCFI, from where the thank-you message
        // takes it. Mind the order of the priority flags: super high, high, medium, while the
        // screen lists medium before high. A session user of 0 or less is passed as an empty text,
        // and the computer's date, as yyyy-MM-dd, stands in when DATA_SISTEMA_SQL is empty.
        LBLRCFI->setText(QString::number(gravarPedidoRcfi(
            {LBLCMS, LBLCFS,
             prioridadeRcfi(OPTPRI_SUPERALTA->isChecked(), OPTPRI_ALTA->isChecked(), OPTPRI_MEDIA->isChecked()),
             TXTASSUNTO->text(), TXTDETALHE_ASSUNTO->toPlainText(), cus > 0 ? QString::number(cus) : QString(),
             DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL})));
    });
}

void SIS_FRMRCFI::BTCONFIRMAR_Click() {
    tratar("S-0224-00003", "BTCONFIRMAR_Click", [&] {
        // The module is the one its list shows: the code of an earlier
        // request's module outlives the return to the start, while the list
        // that a new kind refills shows none.
        const QString modulo = CMBMODULO->currentText();
        // Must precede CONSISTE, which tests LBLCMS and not the list.
        LBLCMS = modulo.isEmpty() ? QString() : BUSCAR_CMS_MODULO(modulo).toString();
        CONSISTE();
        // CONSISTE has already told the user why, so nothing more is shown and the typed data
        // stays.
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        GRAVAR_RCFI();
        MsgBox(QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                              "PROTOCOLO >>> ") +
                   LBLRCFI->text() +
                   QStringLiteral("- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO KORVANDE"),
               Botoes::Ok, Icone::Informacao, QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA KORVANDE"));
        // Returns to the start after the message, which still needs the number in LBLRCFI.
        BtCancelar_Click();
    });
}

// The text passed is the routine's key in the constructor's table, as in BtSair_Click below;
// rename both sides together.
void SIS_FRMRCFI::BtCancelar_Click() { voltarAoInicio("BtCancelar_Click"); }

void SIS_FRMRCFI::BtSair_Click() { sair("BtSair_Click"); }

}  // namespace korv
