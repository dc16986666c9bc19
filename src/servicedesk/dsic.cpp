/*
 * Runs the supervisor's desk screen, where system errors are searched and DSIC protocols are
 * generated, concluded and printed again. The texts LBLPROCESSO (the mode) and LBLPSE (the chosen
 * operation) drive it: a choice in CMBSEL sets the mode, and MOSTRAR_OBJETOS hides the whole
 * screen and shows again what that pair calls for. A save sets its own mode, lets CONSISTE check
 * the fields and raise FLAG_CONSISTE, asks for the access level, and then writes inside
 * emTransacaoDoProtocolo. LBLIDtDSIC holds the protocol's type, and for type 1 the error behind
 * the protocol is marked in the same transaction. Printing comes after the transaction, and the
 * screen then goes back to its start through BTCANCELAR_Click.
 */
#include "servicedesk/dsic.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/imprimir_copias.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/arvore_processos.h"
#include "servicedesk/dsic_dados.h"
#include "servicedesk/grade.h"
#include "session/acesso_rotinas.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace korv {

namespace {

// Handed to the ArvoreProcessos built in montarPaginaArvore.
const ArvoreProcessos::Perfil PERFIL_DSIC{"TOPICOS -TOP", {"S145005", "S145004", "S145003", "S145012"}, false, false};

// These texts are both the entries of CMBOPCAO and the values that CMBOPCAO_Click and
// BTPESQUISAR_Click compare with, so a wording changed here changes the list and the comparisons
// together. They hold accented letters and must be read with QString::fromUtf8.
const char *const KIND_CES = "CES-CORREÇÃO DE ERROS DO SISTEMA KORVANDE";
const char *const KIND_RCFI = "RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA";
const char *const KIND_PDS = "PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA";

// Prints, then shows the desk's success message; on a computer without a
// printer the print went into a PDF, and the message says where the file is.
void imprimirEAvisar(const std::function<void()> &imprimir, const QString &mensagem) {
    // The list of PDF files is emptied first, so that the message names the files of this print
    // and not those of an earlier one. An exception from the print leaves before the success
    // message.
    esquecerArquivosPdf();
    imprimir();
    MsgBox(comArquivosPdf(mensagem));
}

// A caption label that clears its filter when clicked.
class LabelClicavel : public QLabel {
public:
    LabelClicavel(const QString &t, QWidget *p, std::function<void()> f) : QLabel(t, p), m_f(std::move(f)) {}

protected:
    // Acts when the left button is released and does nothing of its own when no function was
    // given. The base class still receives the event afterwards.
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton && m_f) m_f();
        QLabel::mouseReleaseEvent(e);
    }

private:
    std::function<void()> m_f;
};

}  // namespace

// Tells whether the session's user may write protocols, and shows the refusal itself, so a caller
// that gets false just returns. Level 5 is the lowest that passes: 4 is refused, 5 and 6 are let
// through.
bool SIS_FRMDSIC::acessoPermitido() {
    // A user without a live access row (ended, or an unknown code) has no
    // level, whatever number stands for it.
    const qint16 nivel = BUSCAR_NIVEL_SENHA(usuarioSessao());
    // The second test is needed because the number standing for "no access" could itself be 5 or
    // more and would then pass the first.
    if (nivel >= 5 && nivel != NIVEL_SEM_ACESSO) return true;
    MsgBox(QStringLiteral("ACESSO PERMITIDO SOMENTE AO SUPERVISOR DO SISTEMA-VERIFIQUE O SEU MODELO DE ACESSO COM O "
                          "SUPERVISOR DO SISTEMA"));
    return false;
}

// The order of the steps matters. TABGERAL must exist before the pages are built, and the order of
// the page calls gives the tab numbers 0 to 6 that the rest of the code uses as plain numbers. The
// signals are connected last, when the widgets they name exist.
SIS_FRMDSIC::SIS_FRMDSIC()
    : TelaAtendimento(781, rotinasDoProtocolo(QStringLiteral("S-0113-"),
                                              {{"BTCANCELAR_Click", QStringLiteral("S-0113-00100")},
                                               {"BTSAIR_Click", QStringLiteral("S-0113-00101")}})) {
    setObjectName(QStringLiteral("SIS_FRMDSIC"));
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    auto *raiz = new QVBoxLayout(this);
    montarBarra(raiz);
    montarTopo(raiz);
    TABGERAL = new TabStrip(this);
    raiz->addWidget(TABGERAL, 1);
    // With a stretch of 0 this spacer takes no spare height while the tabs are shown. When
    // MOSTRAR_OBJETOS hides TABGERAL, it takes the height left over and keeps the bar and the
    // frames at the top.
    raiz->addStretch(0);
    montarPaginaPesquisa();
    montarPaginaArvore();
    montarPaginaErros();
    montarPaginaDsic();
    montarPaginaCes();
    montarPaginasRcfiPosicao();
    manterCaixaDigitada(this, this);
    ligarSinais();
    carregar([] {
        TELA_PRONTA = QStringLiteral("NAO");
        TELA_ATUAL = QStringLiteral("DSIC");
    });
}

// The toolbar, in two rows: the ten buttons side by side would not fit the
// window's width with their captions whole.
void SIS_FRMDSIC::montarBarra(QVBoxLayout *raiz) {
    // The bar holds the buttons of all modes at once; MOSTRAR_BOTOES decides which of them a mode
    // shows, and the layout closes the gaps of the hidden ones.
    auto *barra = new QHBoxLayout;
    auto *barra2 = new QHBoxLayout;
    BTGERARDSIC = kit::botao(this, nullptr, QStringLiteral("Gerar DSIC"), {.em = barra});
    BTPDS = kit::botao(this, nullptr, QStringLiteral("PDS"), {.em = barra});
    btconcluir = kit::botao(this, nullptr, QStringLiteral("Conclui&r"), {.em = barra});
    BTREIMPRIMIR = kit::botao(this, nullptr, QStringLiteral("Reimprimir"), {.em = barra});
    BTPESQUISAR = kit::botao(this, nullptr, QStringLiteral("&Pesquisar"), {.em = barra});
    BTIMPRIMIR = kit::botao(this, nullptr, QStringLiteral("Im&primir"), {.em = barra2});
    BtSalvar = kit::botao(this, nullptr, QStringLiteral("SALVAR"), {.em = barra2});
    BTCANCELAR = kit::botao(this, nullptr, QStringLiteral("CANCELAR"), {.em = barra2});
    BTAJUDA = kit::botao(this, nullptr, QStringLiteral("AJUDA"), {.em = barra2});
    BTSAIR = kit::botao(this, nullptr, QStringLiteral("SAIR"), {.em = barra2});
    barra->addStretch();
    barra2->addStretch();
    raiz->addLayout(barra);
    raiz->addLayout(barra2);
}

// The operations frame and the status legend beside it.
void SIS_FRMDSIC::montarTopo(QVBoxLayout *raiz) {
    auto *topo = new QHBoxLayout;
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    auto *lo = new QGridLayout(FRAOPCAO);
    LBLSELECAO_ = new QLabel(FRAOPCAO);
    CMBOPCAO = kit::combo(FRAOPCAO, nullptr, {.editavel = true});
    // quadroNumero hands back its caption label here and the number box in TXTNUMERO. The caption
    // is not used again, while TXTNUMERO must be set before ligarSinais connects it.
    QLabel *legenda = nullptr;
    FRACONTROLE = kit::quadroNumero(FRAOPCAO, TITULO_NUMERO, ROTULO_NUMERO, legenda, TXTNUMERO);
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    lo->addWidget(LBLSELECAO_, 0, 0);
    // CMBSEL is not created in this method; the layout takes it into FRAOPCAO, so hiding or
    // disabling that frame acts on it too.
    lo->addWidget(CMBSEL, 1, 0);
    lo->addWidget(CMBOPCAO, 2, 0);
    lo->addWidget(LBLAJUDA, 3, 0);
    lo->addWidget(FRACONTROLE, 4, 0);
    topo->addWidget(FRAOPCAO, 3, Qt::AlignTop);
    FRADADOS = new QGroupBox(this);
    auto *ll = new QVBoxLayout(FRADADOS);
    for (const char *t : {"PROTOCOLO DSIC", "946-DSIC-NORMAL AGUARDANDO POSIÇÃO", "947-DSIC-URGENTE AGUARDANDO POSIÇÃO",
                          "948-DSIC-SUPER URGENTE AGUARDANDO POSIÇÃO",
                          "949-DSIC-SUPER PRIORITARIO SUPER URGENTE AGUARDANDO POSIÇÃO ",
                          "CORREÇOES DE ERRO DO SISTEMA KORVANDE", "975-ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA ",
                          "976-ERRO DO SISTEMA -AGUARDA DIAGNOSTICO TECNICO", "977-ERRO DO SISTEMA -CORRIGIDO"})
    {
        // The longer lines wrap: the legend shares the window's width with the operations.
        auto *linha = new QLabel(QString::fromUtf8(t), FRADADOS);
        linha->setWordWrap(true);
        ll->addWidget(linha);
    }
    topo->addWidget(FRADADOS, 2, Qt::AlignTop);
    // Maximum keeps the two frames at the height their content asks for, which leaves the rest of
    // the window to the tabs.
    FRAOPCAO->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    FRADADOS->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    raiz->addLayout(topo);
}

// Tab 0: the error search.
void SIS_FRMDSIC::montarPaginaPesquisa() {
    FRAPESQUISA = new QGroupBox;
    auto *lp = new QGridLayout(FRAPESQUISA);
    LBLOPERACAO = new QLabel(FRAPESQUISA);
    CMBMODULOKORVANDE = kit::combo(FRAPESQUISA, nullptr, {.editavel = true});
    CMBFORMULARIO = kit::combo(FRAPESQUISA, nullptr, {.editavel = true});
    CMBUSUARIO = kit::combo(FRAPESQUISA, nullptr, {.editavel = true});
    CMBORDENAR = kit::combo(FRAPESQUISA, nullptr, {.editavel = true});
    TXTCODIGOERRO = new QLineEdit(FRAPESQUISA);
    MSKDATAEMISSAO = new MaskEdBox(FRAPESQUISA);
    // An empty mask still shows its separators, so the text of this box is not the plain text of a
    // line edit.
    MSKDATAEMISSAO->setMask(QStringLiteral("##/##/####"));
    LBLCODCMS = new QLabel(FRAPESQUISA);
    LBLCODCFS = new QLabel(FRAPESQUISA);
    LBLCODUSUARIO = new QLabel(FRAPESQUISA);
    BTAPAGADOR = new QPushButton(FRAPESQUISA);
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    // In a dialog a push button is auto-default, and Enter in one of the fields could press it and
    // wipe the filters.
    BTAPAGADOR->setAutoDefault(false);
    // The three captions clear the box and its code label together. The box shows the name and the
    // label holds the code found for it, so clearing one alone would leave a filter that the
    // screen does not show as such.
    LBLMMODKORVANDE = new LabelClicavel(QStringLiteral("MODULO KORVANDE"), FRAPESQUISA, [this] {
        tratar("S-0113-00062", "LBLMMODKORVANDE_Click", [&] {
            CMBMODULOKORVANDE->setEditText(QString());
            LBLCODCMS->clear();
        });
    });
    LBLMFORMULARIOKORVA = new LabelClicavel(QStringLiteral("FORMULARIO KORVANDE"), FRAPESQUISA, [this] {
        tratar("S-0113-00061", "LBLMFORMULARIOKORVA_Click", [&] {
            CMBFORMULARIO->setEditText(QString());
            LBLCODCFS->clear();
        });
    });
    LBLMUSSUARIO = new LabelClicavel(QStringLiteral("USUARIO"), FRAPESQUISA, [this] {
        tratar("S-0113-00063", "LBLMUSSUARIO_Click", [&] {
            CMBUSUARIO->setEditText(QString());
            LBLCODUSUARIO->clear();
        });
    });
    lp->addWidget(LBLOPERACAO, 0, 0, 1, 3);
    lp->addWidget(LBLMMODKORVANDE, 1, 0);
    lp->addWidget(CMBMODULOKORVANDE, 1, 1);
    lp->addWidget(LBLCODCMS, 1, 2);
    lp->addWidget(LBLMFORMULARIOKORVA, 2, 0);
    lp->addWidget(CMBFORMULARIO, 2, 1);
    lp->addWidget(LBLCODCFS, 2, 2);
    lp->addWidget(LBLMUSSUARIO, 3, 0);
    lp->addWidget(CMBUSUARIO, 3, 1);
    lp->addWidget(LBLCODUSUARIO, 3, 2);
    lp->addWidget(new QLabel(QStringLiteral("CODIGO ERRO"), FRAPESQUISA), 4, 0);
    lp->addWidget(TXTCODIGOERRO, 4, 1);
    lp->addWidget(new QLabel(QStringLiteral("EMISSAO"), FRAPESQUISA), 5, 0);
    lp->addWidget(MSKDATAEMISSAO, 5, 1);
    lp->addWidget(new QLabel(QStringLiteral("ORDERNAR POR"), FRAPESQUISA), 6, 0);
    lp->addWidget(CMBORDENAR, 6, 1);
    lp->addWidget(BTAPAGADOR, 6, 2);
    // The empty row 7 takes the spare height, so that rows 0 to 6 stay close together at the top.
    lp->setRowStretch(7, 1);
    kit::pagina(TABGERAL, nullptr, QStringLiteral("Pesquisar"), {.conteudo = FRAPESQUISA});
}

// Tab 1: the process tree.
void SIS_FRMDSIC::montarPaginaArvore() {
    FRADADOS_GERAIS = new QGroupBox(QStringLiteral("ARVORE DOS PROCESSOS -KORVANDE 18"));
    // The tree sits in FRADADOS_GERAIS, which already carries a title and a border, so its own
    // title is emptied and its frame made flat.
    ARVORE = new ArvoreProcessos(this, PERFIL_DSIC, FRADADOS_GERAIS);
    ARVORE->setTitle(QString());
    ARVORE->setFlat(true);
    CHECKDSIC = new QCheckBox(QStringLiteral("DESABILTAR A IMPRESSAO DO DSIC"), FRADADOS_GERAIS);
    auto *lg = new QVBoxLayout(FRADADOS_GERAIS);
    lg->addWidget(ARVORE, 1);
    lg->addWidget(CHECKDSIC);
    // From here on these members are second names for widgets that belong to the tree: reading or
    // clearing them reads or clears the tree itself. LBLPSE_CSTA is the process chosen in the tree
    // and must not be mixed up with LBLPSE, the operation chosen in CMBSEL.
    LBLAST = ARVORE->LBLAST;
    LBLTOP = ARVORE->LBLTOP;
    LBLPRC_CSTA = ARVORE->LBLPRC;
    LBLPSE_CSTA = ARVORE->LBLPSE;
    CMBDOC_AST = ARVORE->CMBDOC_AST;
    CMBDOC_TOPICO = ARVORE->CMBDOC_TOPICO;
    CMBDOC_PROCEDIMENTO = ARVORE->CMBDOC_PROCEDIMENTO;
    CMBPROCESSOS = ARVORE->CMBPROCESSOS;
    kit::pagina(TABGERAL, nullptr, QStringLiteral("AST---PSE"), {.conteudo = FRADADOS_GERAIS});
}

// Tab 2: the system errors.
void SIS_FRMDSIC::montarPaginaErros() {
    // The page is filled by a search and stays hidden until then; ATUALIZAR_PESQUISA hides it
    // again when a filter changes.
    FRAERROS = new QGroupBox;
    LBLMENSAGEM = new QLabel(FRAERROS);
    GRIDERRO = new FlexGrid(FRAERROS);
    LBLITENSELECIONADOS = new QLabel(QStringLiteral("FORAM SELECIONADOS ITEMS"), FRAERROS);
    auto *le = new QVBoxLayout(FRAERROS);
    le->addWidget(LBLMENSAGEM);
    le->addWidget(GRIDERRO, 1);
    le->addWidget(LBLITENSELECIONADOS);
    kit::pagina(TABGERAL, nullptr, QStringLiteral("Erros Sistema"), {.conteudo = FRAERROS});
}

// Tab 3: the DSIC protocol.
void SIS_FRMDSIC::montarPaginaDsic() {
    FRAPRC_DSIC = new QGroupBox(QStringLiteral("SOLICITAÇÃO"));
    LBLNR_DSIC = new QLabel(QStringLiteral("NOVO"), FRAPRC_DSIC);
    TXTTITULO = new QLineEdit(FRAPRC_DSIC);
    // Qt applies the limit to texts set by code as well. A title built from an error with a code
    // of 10 characters keeps the code, the dash and the first 49 characters of the error's text.
    TXTTITULO->setMaxLength(60);
    TXTDETALHE_DSIC = new QPlainTextEdit(FRAPRC_DSIC);
    LBLFCEMISSAO = new QLabel(FRAPRC_DSIC);
    LBLHREMISSAO = new QLabel(FRAPRC_DSIC);
    LBLHREMISSAO->hide();  // the issue time; the issuer line shows it
    auto *pri = new QGroupBox(QStringLiteral("PRIORIDADE"), FRAPRC_DSIC);
    // The four buttons share the parent box, which is what makes them exclude one another; BAIXA
    // is checked below, so a priority is chosen from the start.
    OPTPRI_BAIXA = new QRadioButton(QStringLiteral("BAIXA"), pri);
    OPTPRI_MEDIA = new QRadioButton(QStringLiteral("MEDIA"), pri);
    OPTPRI_ALTA = new QRadioButton(QStringLiteral("ALTA"), pri);
    OPTPRI_SUPERALTA = new QRadioButton(QStringLiteral("SUPER ALTA"), pri);
    auto *lpr = new QHBoxLayout(pri);
    for (QRadioButton *o : {OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_SUPERALTA}) lpr->addWidget(o);
    OPTPRI_BAIXA->setChecked(true);
    FRAPDS = new QGroupBox(QStringLiteral("STATUS DO PROCESSO -PDS"), FRAPRC_DSIC);
    // The box takes typed text too, so its text can differ from the last entry picked. That is why
    // statusMostrado looks the status up again before a save.
    CMBPOSICAO_PDS = kit::combo(FRAPDS, nullptr, {.editavel = true});
    (new QVBoxLayout(FRAPDS))->addWidget(CMBPOSICAO_PDS);
    // A click on this box opens the position page and changes the way of saving from BtSalvar to
    // btconcluir; see CHKFIN_Click.
    CHKFIN = new QCheckBox(QStringLiteral("INFORMAR A POSICAO DO PROTOCOLO"), FRAPRC_DSIC);
    auto *ld = new QFormLayout(FRAPRC_DSIC);
    ld->addRow(QStringLiteral("PROTOCOLO DSIC"), LBLNR_DSIC);
    ld->addRow(QStringLiteral("ASSUNTO-TITULO BREVE 256 caracters"), TXTTITULO);
    ld->addRow(QStringLiteral("DETALHES DO DSIC"), TXTDETALHE_DSIC);
    ld->addRow(QStringLiteral("EMITIDO POR  -DATA E HORA"), LBLFCEMISSAO);
    ld->addRow(pri);
    ld->addRow(FRAPDS);
    ld->addRow(CHKFIN);
    kit::pagina(TABGERAL, nullptr, QStringLiteral("DSIC"), {.conteudo = FRAPRC_DSIC});
}

// Tab 4: an error's correction record.
void SIS_FRMDSIC::montarPaginaCes() {
    // The page is a plain widget around FRACES because BTESTCAD stands outside that frame:
    // disabling or hiding FRACES leaves the button as it is.
    auto *p4 = new QWidget;
    FRACES = new QGroupBox(p4);
    LBLNR_ERRO_ = new QLabel(FRACES);
    LBLCOD_ERRO = new QLabel(FRACES);
    LBLERRO = new QLabel(FRACES);
    LBLQTDE = new QLabel(FRACES);
    LBLSTATUS_ERRO = new QLabel(FRACES);
    GRIDDETALHE_ERRO = new FlexGrid(FRACES);
    LBLFCEMISSAO_CES = new QLabel(FRACES);
    auto *lce = new QFormLayout(FRACES);
    lce->addRow(QStringLiteral("CES .:"), LBLNR_ERRO_);
    lce->addRow(QStringLiteral("CODIGO .:"), LBLCOD_ERRO);
    lce->addRow(QStringLiteral("ERRO"), LBLERRO);
    lce->addRow(QStringLiteral("QTDE .:"), LBLQTDE);
    lce->addRow(QStringLiteral("STATUS DO ERRO"), LBLSTATUS_ERRO);
    lce->addRow(QStringLiteral("EMITIDO POR  -DATA E HORA"), LBLFCEMISSAO_CES);
    lce->addRow(new QLabel(QStringLiteral("DETALHES DO ERRO OCORRIDO"), FRACES));
    lce->addRow(GRIDDETALHE_ERRO);
    BTESTCAD = new QPushButton(QStringLiteral("ESTATISTICA CADASTRO"), p4);
    BTESTCAD->setAutoDefault(false);
    auto *l4 = new QVBoxLayout(p4);
    l4->addWidget(FRACES, 1);
    l4->addWidget(BTESTCAD, 0, Qt::AlignLeft);
    TABGERAL->addTab(p4, QStringLiteral("CES-SISTEMA"));
}

// Tabs 5 and 6: the internal failure report and the protocol's position.
void SIS_FRMDSIC::montarPaginasRcfiPosicao() {
    // These two calls must stay in this order and after the other pages: the position page has to
    // be tab 6, the number CHKFIN_Click opens.
    FRARCFI = new QGroupBox(QStringLiteral("SOLICITAÇÃO"));
    kit::pagina(TABGERAL, nullptr, QStringLiteral("RCFI"), {.conteudo = FRARCFI});
    FRAPOSICAO = new QGroupBox;
    CMBPOSICAO_DSIC = kit::combo(FRAPOSICAO, nullptr, {.editavel = true});
    TXTPOSICAO_DSIC = new QPlainTextEdit(FRAPOSICAO);
    auto *lpo = new QFormLayout(FRAPOSICAO);
    lpo->addRow(QStringLiteral("POSICAO DO DSIC"), CMBPOSICAO_DSIC);
    lpo->addRow(QStringLiteral("DETALHES DA POSIÇÃO DO DSIC"), TXTPOSICAO_DSIC);
    kit::pagina(TABGERAL, nullptr, QStringLiteral("POSICAO"), {.conteudo = FRAPOSICAO});
}

// Every signal of the screen and the process tree's follow-up.
void SIS_FRMDSIC::ligarSinais() {
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        // The help hub that opened the desk is still shown behind it: the
        // desk only names itself as the screen asking for help.
        tratar("S-0113-00073", "BTAJUDA_Click", [] { AJUDA_CADASTRO = QStringLiteral("SUPERVISOR"); });
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTAPAGADOR, &QPushButton::clicked, this, [this] { BTAPAGADOR_Click(); });
    connect(BTESTCAD, &QPushButton::clicked, this, [this] {
        tratar("S001033", "BTESTCAD_Click", [] { abrirTela(QStringLiteral("SIS_FRMESTATISTICA_CADASTRO")); });
    });
    // activated fires on a user's pick and not on setCurrentIndex or setEditText. Filling or
    // emptying the boxes therefore starts no search step, and code that wants the effect of a pick
    // calls the handler itself, as CARREGAR_COMBO does with CMBOPCAO_Click.
    connect(CMBMODULOKORVANDE, &QComboBox::activated, this, [this] { CMBMODULOKORVANDE_Click(); });
    connect(CMBFORMULARIO, &QComboBox::activated, this, [this] { CMBFORMULARIO_Click(); });
    connect(CMBUSUARIO, &QComboBox::activated, this, [this] { CMBUSUARIO_Click(); });
    connect(CMBOPCAO, &QComboBox::activated, this, [this] { CMBOPCAO_Click(); });
    connect(GRIDERRO, &FlexGrid::Click, this, [this] { GRIDERRO_Click(); });
    connect(TXTNUMERO, &QLineEdit::returnPressed, this, [this] { TXTNUMERO_Enter(); });
    // QPlainTextEdit has no length limit of its own, unlike QLineEdit, so the 255 characters are
    // enforced from outside.
    limitarTexto(TXTDETALHE_DSIC, 255);
    limitarTexto(TXTPOSICAO_DSIC, 255);
    // textChanged also fires when code changes the text, not just on typing. A step that needs
    // CHKFIN hidden has to hide it after it has touched the detail box.
    connect(TXTDETALHE_DSIC, &QPlainTextEdit::textChanged, this, [this] { CHKFIN->show(); });
    connect(CHKFIN, &QCheckBox::clicked, this, [this] { CHKFIN_Click(); });
    connect(btconcluir, &QPushButton::clicked, this, [this] { btconcluir_Click(); });
    connect(BTGERARDSIC, &QPushButton::clicked, this, [this] { BTGERARDSIC_Click(); });
    connect(CMBPOSICAO_PDS, &QComboBox::activated, this, [this] { CMBPOSICAO_PDS_Click(); });
    connect(BTPDS, &QPushButton::clicked, this, [this] { BTPDS_Click(); });
    connect(BTIMPRIMIR, &QPushButton::clicked, this, [this] { BTIMPRIMIR_Click(); });
    connect(BTREIMPRIMIR, &QPushButton::clicked, this, [this] { BTREIMPRIMIR_Click(); });
    // The tree calls this after a choice, with the level chosen. Outside operation 5457 the choice
    // is a search filter, so the old result is withdrawn. Under 5457 the upper levels do nothing,
    // and level 3, the process itself, opens the protocol page.
    ARVORE->depois = [this](int nivel) {
        if (LBLPSE != QStringLiteral("5457")) {
            ATUALIZAR_PESQUISA();
            return;
        }
        if (nivel != 3) return;
        // The PDS road: the chosen process becomes a new PDS protocol.
        TABGERAL->show();
        TABGERAL->setTabVisible(3, true);
        FRAPRC_DSIC->show();
        FRAPDS->show();
        BTPDS->show();
        CHKFIN->hide();
        // The same type that CMBOPCAO_Click gives the PDS entry. It is set here because operation
        // 5457 does not show CMBOPCAO.
        LBLIDtDSIC = QStringLiteral("3");
        LBLNR_DSIC->setText(QStringLiteral("NOVO"));
        // m_escrevendo is raised while the code, and not the user, writes into the boxes, and must
        // be lowered again right after.
        m_escrevendo = true;
        TXTTITULO->setText(CMBPROCESSOS->currentText());
        m_escrevendo = false;
        // The user as the main panel names him.
        const auto painel = contextoPainel();
        // Without a panel the name comes from the session's user code, so the issuer line is
        // filled either way.
        const QString usuario = painel ? painel->LBLUSUARIO : nomeUsuario(usuarioSessao());
        mostrarLinhaEmissor(usuario + QLatin1Char('-') + DATA_SISTEMA + QLatin1Char('-') + horaAtual());
        TABGERAL->setTab(3);
    };
}

// Loads the record that the mode stands for: a protocol in SEL, an error in SEL_ERRO. In the other
// modes there is nothing to load and the call does nothing.
void SIS_FRMDSIC::mostrarDadosDoModo() {
    if (LBLPROCESSO == QStringLiteral("SEL")) MOSTRAR_DADOS();
    else if (LBLPROCESSO == QStringLiteral("SEL_ERRO")) MOSTRAR_ERRO();
}

// Empties the fields through the screen's own pointers, which include the labels and boxes of the
// process tree. The combo boxes lose their text and keep their entries, so they need not be loaded
// again for that reason.
void SIS_FRMDSIC::LIMPAR_CAMPOS() {
    tratar("S-0113-00003", "LIMPAR_CAMPOS", [&] {
        m_escrevendo = true;
        for (QLabel *l : {LBLCODCFS, LBLPSE_CSTA, LBLPRC_CSTA, LBLTOP, LBLAST, LBLCODCMS, LBLNR_DSIC, LBLCODUSUARIO})
            l->clear();
        // setChecked does not emit clicked, so unticking the box here does not open the position
        // page.
        CHKFIN->setChecked(false);
        // The process status a shown protocol brought along: a protocol made
        // next writes only a status chosen for it onto its process.
        LBLIDPSE.clear();
        // This goes together with LBLIDPSE: a value kept from the earlier protocol would no longer
        // belong to the one shown next.
        m_idpseLido.clear();
        for (QLineEdit *e : {TXTCODIGOERRO, TXTNUMERO, TXTTITULO}) e->clear();
        for (QPlainTextEdit *e : {TXTDETALHE_DSIC, TXTPOSICAO_DSIC}) e->clear();
        for (QComboBox *c : {CMBFORMULARIO, CMBDOC_AST, CMBDOC_PROCEDIMENTO, CMBDOC_TOPICO, CMBPROCESSOS, CMBMODULOKORVANDE})
            c->setEditText(QString());
        m_escrevendo = false;
    });
}

// Fills the lists that a mode needs: PESQUISAR the filters, PDS the tree and the process status,
// SEL the process status alone. Other modes leave the lists as they are.
void SIS_FRMDSIC::CARREGAR_COMBO() {
    tratar("S-0113-00004", "CARREGAR_COMBO", [&] {
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("PESQUISAR")) {
            // Emptied first because the method runs each time the mode is entered; without this
            // the five entries would be there twice after the second search.
            CMBORDENAR->clear();
            CMBORDENAR->addItems({QStringLiteral("DATA EMISSAO"), QStringLiteral("COMPUTADOR"), QStringLiteral("ERRO"),
                                  QStringLiteral("USUARIO"), QStringLiteral("FORMULARIO")});
            CMBORDENAR->setCurrentIndex(0);
            // The module and the user filters start empty, their codes too:
            // a search filters by nothing it does not show.
            CARREGAR_COMBO_MODULO(CMBMODULOKORVANDE);
            CMBMODULOKORVANDE->setEditText(QString());
            LBLCODCMS->clear();
            // Each user with his own code: two users may share a name.
            korv::CARREGAR_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), QStringLiteral("CUS"));
            CMBUSUARIO->setEditText(QString());
            LBLCODUSUARIO->clear();
            if (LBLPSE == QStringLiteral("5454")) {
                CMBOPCAO->clear();
                CMBOPCAO->addItems({QString::fromUtf8(KIND_CES), QString::fromUtf8(KIND_RCFI), QString::fromUtf8(KIND_PDS)});
                CMBOPCAO->setCurrentIndex(0);
                // Setting the index emits no activated signal, so the handler is called by hand.
                // It sets LBLIDtDSIC to "1" for the first entry, and a protocol generated without
                // touching the box has its type.
                CMBOPCAO_Click();
            }
        } else if (m == QStringLiteral("PDS")) {
            // A search chosen before leaves its module and form on its tab,
            // which this operation hides: the protocol takes neither.
            m_escrevendo = true;
            CMBMODULOKORVANDE->setEditText(QString());
            LBLCODCMS->clear();
            CMBFORMULARIO->setEditText(QString());
            LBLCODCFS->clear();
            m_escrevendo = false;
            ARVORE->carregarAssuntos();
            CARREGAR_COMBO_DOC_TABELA(CMBPOSICAO_PDS, QStringLiteral("korvande_doc_pse_processo_status"),
                                      QStringLiteral("STATUS_PROCESSO"));
            CMBPOSICAO_PDS->setEditText(QString());
        } else if (m == QStringLiteral("SEL")) {
            CARREGAR_COMBO_DOC_TABELA(CMBPOSICAO_PDS, QStringLiteral("korvande_doc_pse_processo_status"),
                                      QStringLiteral("STATUS_PROCESSO"));
            CMBPOSICAO_PDS->setEditText(QString());
        }
    });
}

// Turns the operation into a mode: 5450, 5451 and 5454 search, 5457 starts a PDS protocol, and the
// others ask for a protocol number, as 5456 does for printing again. Several operations share a
// mode, so later methods also look at LBLPSE to tell, say, 5451 from 5454.
void SIS_FRMDSIC::aoEscolherOperacao(qint32 pse) {
    tratar("S-0113-00009", "CMBSEL_Click", [&] {
        if (pse == 5450 || pse == 5451 || pse == 5454)
            LBLPROCESSO = QStringLiteral("PESQUISAR");
        else if (pse == 5457)
            LBLPROCESSO = QStringLiteral("PDS");
        else
            LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// Hides the mode-dependent buttons and then shows those that the mode starts with. Some appear
// later, on an action of the user: BTPESQUISAR when a filter changes, btconcluir when CHKFIN is
// clicked, BTPDS when a process is chosen in the tree.
void SIS_FRMDSIC::MOSTRAR_BOTOES() {
    tratar("S-0113-00005", "MOSTRAR_BOTOES", [&] {
        BTAJUDA->show();
        BTSAIR->show();
        for (QPushButton *b : {BTCANCELAR, BtSalvar, BTIMPRIMIR, BTPESQUISAR, BTREIMPRIMIR, btconcluir, BTPDS, BTGERARDSIC})
            b->hide();
        const QString m = LBLPROCESSO;
        // At the start there is nothing to cancel, so the method leaves before BTCANCELAR is
        // shown.
        if (m == QStringLiteral("INICIAR")) {
            BTGERARDSIC->show();
            return;
        }
        BTCANCELAR->show();
        if (m == QStringLiteral("SEL") && LBLPSE == QStringLiteral("5456")) BTREIMPRIMIR->show();
        if (m == QStringLiteral("SEL_ERRO") && LBLPSE == QStringLiteral("5454")) BtSalvar->show();
    });
}

// Builds the screen afresh from LBLPROCESSO and LBLPSE. Everything is hidden first, so a mode
// lists just what it shows and nothing of the mode before it stays behind. A new frame or tab has
// to join the hidden list as well as the branches that show it.
void SIS_FRMDSIC::MOSTRAR_OBJETOS() {
    tratar("S-0113-00006", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        // The element type is written out because the pointers are of different widget classes,
        // from which the compiler could not work out a common one.
        for (QWidget *w : std::initializer_list<QWidget *>{FRACONTROLE, FRADADOS, FRAOPCAO, LBLAJUDA, CMBOPCAO, TABGERAL,
                                                           FRAPESQUISA, FRADADOS_GERAIS, FRAERROS, FRAPRC_DSIC, FRAPDS,
                                                           CHKFIN, FRACES, FRARCFI, FRAPOSICAO})
            w->hide();
        for (int i = 0; i < 7; ++i) TABGERAL->setTabVisible(i, false);
        // Shows a tab together with its frame, as both were hidden above. The enabled state is set
        // on each call, so a frame that one mode locked is open again in the next mode unless that
        // mode locks it too.
        auto aba = [&](int i, QWidget *f, bool habilitado = true) {
            TABGERAL->setTabVisible(i, true);
            f->show();
            f->setEnabled(habilitado);
        };
        const QString m = LBLPROCESSO;
        const QString p = LBLPSE;
        if (m == QStringLiteral("INICIAR")) {
            LBLAJUDA->setText(QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            FRADADOS->show();
        } else if (m == QStringLiteral("INFORMAR")) {
            LBLAJUDA->setText(QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            FRADADOS->show();
            FRACONTROLE->show();
            // The cursor goes to the number box, so that the number can be typed and confirmed
            // with Enter as the help text says.
            TXTNUMERO->setFocus();
        } else if (m == QStringLiteral("PESQUISAR")) {
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            TABGERAL->show();
            aba(0, FRAPESQUISA);
            if (p == QStringLiteral("5451")) {
                LBLOPERACAO->setText(QStringLiteral("CONTROLE DE CORREÇOES DO SISTEMA KORVANDE"));
                LBLMENSAGEM->setText(QStringLiteral("CORREÇOES A REPARAR DO SISTEMA KORVANDE"));
            }
            if (p == QStringLiteral("5454")) CMBOPCAO->show();
            aba(1, FRADADOS_GERAIS);
            TABGERAL->setTab(0);
        } else if (m == QStringLiteral("PDS")) {
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            TABGERAL->show();
            aba(1, FRADADOS_GERAIS);
            TABGERAL->setTab(1);
        } else if (m == QStringLiteral("SEL") || m == QStringLiteral("SEL_ERRO")) {
            FRAOPCAO->show();
            // While a record is shown the operation is locked, so that it cannot change under the
            // record. The tree is locked in the same way below; BTCANCELAR stays outside the frame
            // and is the way back.
            FRAOPCAO->setEnabled(false);
            if (p == QStringLiteral("5451")) {
                LBLAJUDA->setText(QStringLiteral("CONSULTA A CORREÇÃO DE ERROS"));
                LBLAJUDA->show();
                TABGERAL->show();
                aba(1, FRADADOS_GERAIS, false);
                aba(4, FRACES);
                GRIDDETALHE_ERRO->setEnabled(true);
                primeiroNaOrdem(TXTDETALHE_DSIC);
                TABGERAL->setTab(4);
            } else if (p == QStringLiteral("5454")) {
                LBLAJUDA->setText(QStringLiteral("GERAR PROTOCOLO DSIC-INFORME OS DADOS DO PROTOCOLO E TECLE SALVAR"));
                LBLAJUDA->show();
                CMBOPCAO->show();
                TABGERAL->show();
                aba(1, FRADADOS_GERAIS, false);
                aba(3, FRAPRC_DSIC);
                LBLNR_DSIC->setText(QStringLiteral("NOVO"));
                m_escrevendo = true;
                // A protocol of type 1 takes its title from the error: code 91 with the text FALHA
                // gives "91-FALHA". The two labels are read as they stand at this moment, so the
                // error must have been loaded before. For other types the title stays as it was.
                if (LBLIDtDSIC == QStringLiteral("1"))
                    TXTTITULO->setText(LBLCOD_ERRO->text() + QLatin1Char('-') + LBLERRO->text());
                m_escrevendo = false;
                aba(4, FRACES);
                GRIDDETALHE_ERRO->setEnabled(true);
                TABGERAL->setTab(3);
            } else if (p == QStringLiteral("5455") || p == QStringLiteral("5456")) {
                LBLAJUDA->setText(QStringLiteral("REIMPRIMIR PROTOCOLO"));
                LBLAJUDA->show();
                TABGERAL->show();
                aba(1, FRADADOS_GERAIS, false);
                aba(3, FRAPRC_DSIC);
                FRAPDS->show();
                // Type 1 protocols come from a system error, so they alone get the error's page
                // beside the protocol.
                if (LBLIDtDSIC == QStringLiteral("1")) {
                    aba(4, FRACES);
                    GRIDDETALHE_ERRO->setEnabled(true);
                }
                TABGERAL->setTab(3);
            }
        }
        // isHidden asks whether the frame itself was hidden, not whether it can be seen now. The
        // test therefore gives the right answer even before the window is on the screen.
        if (!FRAOPCAO->isHidden()) CMBSEL->show();
    });
}

// Checks what the current mode needs and leaves the answer in FLAG_CONSISTE: empty when all is
// well, "VER" after a failed check. In the saving modes the first failure ends the checks, so one
// message appears at a time. A mode without checks, such as SEL_ERRO, passes with the flag
// cleared.
void SIS_FRMDSIC::CONSISTE() {
    tratar("S-0113-00007", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        auto falha = [&](const QString &msg) {
            MsgBox(msg);
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("SEL")) {
            if (LBLPSE == QStringLiteral("5451") || LBLPSE == QStringLiteral("5454")) return;
            // In SEL the check also loads: a protocol that is found puts its number and type on
            // the screen, and MOSTRAR_OBJETOS later uses that type to decide on the error's page.
            // When none is found both keep their old values.
            const std::optional<TipoDsic> tipo = lerTipoDsic(TXTNUMERO->text());
            const bool achou = tipo.has_value();
            if (achou) {
                LBLNR_DSIC->setText(tipo->nrDsic);
                LBLIDtDSIC = tipo->idtDsic;
            }
            if (!achou) falha(QStringLiteral(" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
        } else if (m == QStringLiteral("GERAR")) {
            if (CMBMODULOKORVANDE->currentText().isEmpty())
                return falha(QStringLiteral("POR FAVOR INFORME O MODULO DO SISTEMA KORVANDE"));
            if (CMBFORMULARIO->currentText().isEmpty())
                return falha(QStringLiteral("POR FAVOR INFORME O FORMULARIO DO SISTEMA KORVANDE"));
            if (TXTDETALHE_DSIC->toPlainText().isEmpty()) return falha(QStringLiteral("POR FAVOR INFORME O DETALHE DA DSIC"));
        } else if (m == QStringLiteral("GERAR PDS")) {
            if (LBLPSE_CSTA->text().isEmpty()) return falha(QStringLiteral("POR FAVOR INFORME O PROCESSO"));
            // This early check tells the user before anything is written. It cannot stop two desks
            // on its own, so BTPDS_Click repeats it under a lock.
            const QString existe = dsicDoProcesso(LBLPSE_CSTA->text(), LBLIDtDSIC);
            if (!existe.isEmpty()) return falha(QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ") + existe);
            if (CMBPOSICAO_PDS->currentText().isEmpty())
                return falha(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO PROCESSO DSIC"));
        } else if (m == QStringLiteral("CONCLUIR")) {
            if (TXTPOSICAO_DSIC->toPlainText().isEmpty()) return falha(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO DSIC"));
            if (CMBPOSICAO_DSIC->currentText().isEmpty())
                return falha(QStringLiteral("POR FAVOR INFORME O TIPO DE POSIÇÃO DO DSIC"));
        }
    });
}

// The protocol's writes in one transaction of the catalogue, made again
// whole when a deadlock undid it: each run starts from the protocol number,
// the error as shown, the mode and the checks' flag as the click found them.
// False when `escrever` refused the save (AlteracaoRecusada): nothing is
// written, and the number and the error are as the click found them (the
// mode and the flag as the refusal left them). A failure leaves the screen
// as the click found it.
bool SIS_FRMDSIC::emTransacaoDoProtocolo(const std::function<void()> &escrever) {
    // Copies are taken because the writes may change these members and the label. If a first run
    // replaced NOVO with a number, the second run would otherwise take the protocol for one that
    // already exists.
    const QString numero = LBLNR_DSIC->text();
    const LinhaCarregada erro = m_lidaErro;
    const QString modo = LBLPROCESSO;
    const QString flag = FLAG_CONSISTE;
    // Two degrees of going back: the number and the error alone, after a refusal, or the mode and
    // the flag as well, before each run and after a failure.
    auto voltarDados = [&] {
        LBLNR_DSIC->setText(numero);
        m_lidaErro = erro;
    };
    auto voltar = [&] {
        voltarDados();
        LBLPROCESSO = modo;
        FLAG_CONSISTE = flag;
    };
    try {
        emTransacao(banco(QStringLiteral("KORVANDE_DOC")), [&] {
            // Runs at the start of each attempt, the first included, where it changes nothing.
            voltar();
            escrever();
        });
    } catch (const AlteracaoRecusada &) {
        // The exception has already left emTransacao, which undid the writes; it ends here and
        // becomes the false that callers test.
        voltarDados();
        return false;
    } catch (...) {
        // Other failures are passed on after the screen is put back, so that the caller's handling
        // still reports them.
        voltar();
        throw;
    }
    return true;
}

// Generates a protocol from the fields shown. A failed check or a refused level returns early and
// leaves what was typed, so the user can correct it; after a good save the protocol is printed and
// the screen goes back to its start.
void SIS_FRMDSIC::BtSalvar_Click() {
    tratar("S-0113-00103", "BtSalvar_Click ", [&] {
        codigosMostrados(false);
        LBLPROCESSO = QStringLiteral("GERAR");
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        if (!acessoPermitido()) return;
        // The protocol and the mark on its error are written together, or
        // neither; a run a deadlock undid is made again whole.
        const bool marcado = emTransacaoDoProtocolo([&] {
            // The protocol is written before the mark on its error. A refused mark throws, which
            // takes the protocol back with it, so no protocol remains for an error that was not
            // marked.
            GRAVAR_DSIC();
            if (LBLIDtDSIC == QStringLiteral("1") && !GRAVAR_KORVANDE_ERRO()) throw AlteracaoRecusada({});
        });
        if (!marcado) return erroAlteradoNoutraEstacao();
        // Printed after the transaction has ended, so no paper exists for a protocol that was
        // undone, and the database does not wait for the printer.
        imprimirEAvisar([this] { IMPRIMIR_DSIC(); }, QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BTCANCELAR_Click() { voltarAoInicio("BTCANCELAR_Click"); }

void SIS_FRMDSIC::BTSAIR_Click() { sair("BTSAIR_Click"); }

// A search runs for operation 5451, and for 5454 while the chosen kind is the correction of system
// errors. With another kind or operation the click does nothing.
void SIS_FRMDSIC::BTPESQUISAR_Click() {
    tratar("S-0113-00030", "BTPESQUISAR_Click", [&] {
        if (LBLPSE == QStringLiteral("5451") ||
            (LBLPSE == QStringLiteral("5454") && CMBOPCAO->currentText() == QString::fromUtf8(KIND_CES)))
            CARREGAR_GRIDERRO();
    });
}

// Clears the search filters, each name together with its code. The issue date and the ordering are
// left as they are.
void SIS_FRMDSIC::BTAPAGADOR_Click() {
    tratar("S-0113-00002", "BTAPAGADOR_Click", [&] {
        LBLCODCMS->clear();
        CMBMODULOKORVANDE->setEditText(QString());
        CMBFORMULARIO->setEditText(QString());
        LBLCODCFS->clear();
        TXTCODIGOERRO->clear();
        CMBUSUARIO->setEditText(QString());
        LBLCODUSUARIO->clear();
    });
}

void SIS_FRMDSIC::CMBMODULOKORVANDE_Click() {
    tratar("S-0113-00043", "CMBMODULOKORVANDE_Click", [&] {
        if (CMBMODULOKORVANDE->currentText().isEmpty()) return;
        // The form's code belongs to the module chosen before and would not fit the new one.
        LBLCODCFS->clear();
        LBLCODCMS->setText(BUSCAR_CMS_MODULO(CMBMODULOKORVANDE->currentText()).toString());
        // Must come after the module's code is set, because CARREGAR_FORMULARIO reads it from
        // LBLCODCMS; called earlier, it would list the forms of the module chosen before.
        CARREGAR_FORMULARIO();
        ATUALIZAR_PESQUISA();
    });
}

// With a module code the list holds the forms of that module, without one the forms of all
// modules. The text is emptied at the end, so no form counts as chosen until the user picks one.
void SIS_FRMDSIC::CARREGAR_FORMULARIO() {
    tratar("S-0113-00050", "CARREGAR_FORMULARIO", [&] {
        if (!LBLCODCMS->text().isEmpty())
            CARREGAR_COMBO_DOC(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"),
                               QStringLiteral("CMS"), LBLCODCMS->text());
        else
            korv::CARREGAR_COMBO(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"));
        CMBFORMULARIO->setEditText(QString());
    });
}

void SIS_FRMDSIC::CMBFORMULARIO_Click() {
    tratar("S-0113-00042", "CMBFORMULARIO_Click", [&] {
        if (CMBFORMULARIO->currentText().isEmpty()) return;
        // The box lists names, so the code is looked up by the name shown.
        LBLCODCFS->setText(BUSCAR_CFS_FORMULARIO(CMBFORMULARIO->currentText()).toString());
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBUSUARIO_Click() {
    tratar("S-0113-00044", "CMBUSUARIO_Click", [&] {
        if (CMBUSUARIO->currentText().isEmpty()) return;
        // The code stored with the picked entry comes first, and the lookup by name is the way out
        // when there is none.
        LBLCODUSUARIO->setText(QString::number(codigoEscolhidoOuPorNome(
            CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), QStringLiteral("CUS"))));
        ATUALIZAR_PESQUISA();
    });
}

// Translates the kind into the protocol type: CES is "1", RCFI is "2" and PDS is "3". A typed text
// that matches none of the three leaves the type as it was.
void SIS_FRMDSIC::CMBOPCAO_Click() {
    tratar("S-0113-00056", "CARREGAR_GRIDERRO_DETALHADO", [&] {
        const QString t = CMBOPCAO->currentText();
        if (t == QString::fromUtf8(KIND_CES))
            LBLIDtDSIC = QStringLiteral("1");
        else if (t == QString::fromUtf8(KIND_RCFI))
            LBLIDtDSIC = QStringLiteral("2");
        else if (t == QString::fromUtf8(KIND_PDS))
            LBLIDtDSIC = QStringLiteral("3");
    });
}

// A changed filter makes the listed errors out of date. Their tab and the print button are
// withdrawn, and the search button is offered again.
void SIS_FRMDSIC::ATUALIZAR_PESQUISA() {
    tratar("S713152", "ATUALIZAR_PESQUISA", [&] {
        BTPESQUISAR->show();
        BTIMPRIMIR->hide();
        TABGERAL->setTabVisible(2, false);
    });
}

void SIS_FRMDSIC::GRIDERRO_Click() {
    tratar("S-0113-00060", "GRIDERRO_Click", [&] {
        const int r = GRIDERRO->Row();
        // Row 0 is the heading and cannot be opened. In a grid of 5 rows, 1 to 4 are accepted; a
        // grid with just its heading accepts none.
        if (r < 1 || r >= GRIDERRO->Rows()) return;
        LBLPROCESSO = QStringLiteral("SEL_ERRO");
        LBLNR_ERRO = GRIDERRO->TextMatrix(r, 0);
        // There is nothing to check in SEL_ERRO, but the call clears FLAG_CONSISTE; a "VER" left
        // by an earlier check would otherwise keep the error from opening.
        CONSISTE();
        if (FLAG_CONSISTE != QStringLiteral("VER")) INICIAR_TELA();
    });
}

void SIS_FRMDSIC::TXTNUMERO_Enter() {
    // CONSISTE looks the number up only in mode SEL, so that mode must be set by the time
    // numeroDigitado calls it.
    numeroDigitado(TXTNUMERO, [this] { CONSISTE(); });
}

// Opens the position page beside the protocol. BtSalvar gives way to btconcluir, which also
// generates the protocol if it is still NOVO, so there are never two ways of saving it at once.
// The signal comes with unticking as well, and the page is then opened again with an empty choice.
void SIS_FRMDSIC::CHKFIN_Click() {
    tratar("S-0113-00080", "CHKFIN_Click", [&] {
        TABGERAL->setTabVisible(6, true);
        FRAPOSICAO->show();
        btconcluir->show();
        BtSalvar->hide();
        CMBPOSICAO_DSIC->clear();
        CMBPOSICAO_DSIC->addItems({QStringLiteral("ADICIONAR POSIÇÃO DSIC"), QStringLiteral("ENCERRAR POSIÇÃO DSIC")});
        // Nothing is preselected: the box stays empty, and CONSISTE refuses the conclusion until
        // the user has said whether a position is added or the protocol closed.
        CMBPOSICAO_DSIC->setCurrentIndex(-1);
        TABGERAL->setTab(6);
    });
}

// Concludes the protocol shown, and first generates it when it is still NOVO. Both parts run in
// one transaction, whose outcome is kept in `fim`; the messages for a refusal are shown after it
// has ended.
void SIS_FRMDSIC::btconcluir_Click() {
    tratar("S-0113-00083", "btconcluir_Click", [&] {
        if (!acessoPermitido()) return;
        // Read once before the transaction, because generating the protocol may change the label
        // while the click still has to count as one on a new protocol.
        const bool novo = LBLNR_DSIC->text() == QStringLiteral("NOVO");
        if (novo) codigosMostrados(false);
        // The status box counts only where the protocol's page shows it.
        if (!FRAPDS->isHidden()) statusMostrado();
        // How the click ended: concluded, a protocol generated and its
        // conclusion refused by the checks, or nothing written.
        enum class Fim { Concluido, SoGerado, Consiste, ErroMarcado, Recusado };
        Fim fim = Fim::Concluido;
        // Refused: nothing of the click is written.
        auto desfazer = [&](Fim f) {
            fim = f;
            // Throwing is what undoes the transaction; a plain return from the block would commit
            // what was written so far.
            throw AlteracaoRecusada({});
        };
        // A run a deadlock undid is made again whole, from the protocol and
        // the error as the click found them.
        emTransacaoDoProtocolo([&] {
            if (novo) {
                LBLPROCESSO = QStringLiteral("GERAR");
                CONSISTE();
                if (FLAG_CONSISTE == QStringLiteral("VER")) {
                    fim = Fim::Consiste;
                    // Nothing has been written at this point, so returning normally is enough.
                    // CONSISTE has already shown its message.
                    return;
                }
                GRAVAR_DSIC();
                // The protocol generated above is undone with the refused mark.
                if (LBLIDtDSIC == QStringLiteral("1") && !GRAVAR_KORVANDE_ERRO()) desfazer(Fim::ErroMarcado);
            }
            // The mode changes between the two parts, so that CONSISTE now asks for the position
            // and its kind instead of the module, the form and the detail.
            LBLPROCESSO = QStringLiteral("CONCLUIR");
            CONSISTE();
            if (FLAG_CONSISTE == QStringLiteral("VER")) {
                // A protocol generated above stays generated.
                fim = Fim::SoGerado;
                // A normal return commits, which is what keeps the generated protocol.
                return;
            }
            // Nothing of the conclusion is written (the transaction is undone)
            // when the protocol, or the error's mark, or the process status
            // this conclusion changes was changed by another station since it
            // was shown.
            if (!GRAVAR_DSIC()) desfazer(Fim::Recusado);
            // The position is written once the protocol itself was accepted; the error's mark and
            // the process status follow, and a refusal of either one takes the position back too.
            GRAVAR_POSICAO_DSIC();
            if (LBLIDtDSIC == QStringLiteral("1") && !GRAVAR_KORVANDE_ERRO()) desfazer(Fim::Recusado);
            if (!GRAVAR_PSE_PROCESSO()) desfazer(Fim::Recusado);
            // Set again at the end because `fim` lives outside the block and is not put back
            // between runs: a run made again could find the value that an earlier one left.
            fim = Fim::Concluido;
        });
        switch (fim) {
        case Fim::Consiste:
        case Fim::SoGerado:
            return;
        case Fim::ErroMarcado:
            return erroAlteradoNoutraEstacao();
        case Fim::Recusado:
            // The protocol is shown as it now stands.
            MsgBox(MENSAGEM_REGISTRO_ALTERADO);
            FLAG_CONSISTE = QStringLiteral("VER");
            // Comes after the transaction was undone, so the reading does not meet this click's
            // own discarded writes.
            MOSTRAR_DADOS();
            return;
        case Fim::Concluido:
            break;
        }
        BTCANCELAR_Click();
    });
}

// A shortcut from the start screen to operation 5457, the same road as picking that option in
// CMBSEL.
void SIS_FRMDSIC::BTGERARDSIC_Click() {
    tratar("S-0113-00084", "BTGERARDSIC_Click", [&] {
        LBLPSE = QStringLiteral("5457");
        const QString sel = BUSCAR_SEL_PROCESSO(5457);
        // The text goes into the box, as a pick of that option would put it;
        // a text the list does not hold is not added to it.
        const int i = CMBSEL->findText(sel);
        // An index of -1, when the text is not in the list, empties the box, and the text is then
        // written into it. Neither step emits activated, so CMBSEL_Click is called by hand.
        CMBSEL->setCurrentIndex(i);
        if (i < 0) CMBSEL->setEditText(sel);
        CMBSEL_Click();
    });
}

void SIS_FRMDSIC::CMBPOSICAO_PDS_Click() {
    tratar("S-0113-00085", "CMBPOSICAO_PDS_Click", [&] {
        // A text that names no status leaves the former key in place; statusMostrado settles it
        // before the save.
        if (const auto idpse = idpseDoStatus(CMBPOSICAO_PDS->currentText())) LBLIDPSE = *idpse;
    });
}

// Called by BTPDS_Click and btconcluir_Click before they write, so that the key saved belongs to
// the text on the screen. An empty box is not looked up and gives an empty key.
void SIS_FRMDSIC::statusMostrado() {
    // A status typed over the one picked keeps the pick's key beside the box:
    // the process takes the status the box shows (none that it does not name).
    const QString t = CMBPOSICAO_PDS->currentText();
    const std::optional<QString> idpse = t.isEmpty() ? std::nullopt : idpseDoStatus(t);
    LBLIDPSE = idpse.value_or(QString());
}

// Generates the PDS protocol of the process chosen in the tree. The checks and the level come
// first, then the lock, the repeated check and the writes, and at the end the print, unless
// CHECKDSIC turns it off.
void SIS_FRMDSIC::BTPDS_Click() {
    tratar("S-0113-00086", "BTPDS_Click", [&] {
        LBLPROCESSO = QStringLiteral("GERAR PDS");
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        if (!acessoPermitido()) return;
        statusMostrado();
        // Declared outside the block, because it carries the number found under the lock to the
        // message shown after the lock is released.
        QString existe;
        {
            // One PDS protocol per process: the check is made again under a
            // lock of the process, inside the insert's transaction, so that
            // two desks saving at once do not both pass it (and again in each
            // run a deadlock makes again).
            Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
            // Taken before the transaction and released after it, so the next desk checks when
            // this protocol is already committed. The name ends in the process code: process 120
            // locks "korvande_dsic_pse:120", and saves for other processes do not wait.
            TravaNomeada vez(c, QStringLiteral("korvande_dsic_pse:") + LBLPSE_CSTA->text());
            emTransacaoDoProtocolo([&] {
                // Created inside the block, so that a run made again takes it afresh in its own
                // transaction.
                const GuardaEntreNos entreNos(c, QStringLiteral("korvande_dsic_pse:") + LBLPSE_CSTA->text());
                existe = dsicDoProcesso(LBLPSE_CSTA->text(), LBLIDtDSIC);
                // Another desk was first: the block ends without writing, and the number in
                // `existe` tells the code below.
                if (!existe.isEmpty()) return;
                GRAVAR_DSIC();
                GRAVAR_PSE_PROCESSO();
            });
        }
        // The message waits until the lock is gone; shown inside, it would hold up the other desks
        // until the user closed it.
        if (!existe.isEmpty()) {
            MsgBox(QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ") + existe);
            FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
        if (CHECKDSIC->isChecked()) {
            MsgBox(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
        } else {
            imprimirEAvisar([this] { IMPRIMIR_DSIC(); }, QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        }
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BTIMPRIMIR_Click() {
    tratar("S-0113-00023", "BTIMPRIMIR_Click", [&] {
        // Hidden before the print starts, so the same list is not sent twice by a second click.
        BTIMPRIMIR->hide();
        imprimirEAvisar([this] { IMPRIMIR_CONSULTA_ERROS(); }, QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"));
    });
}

// Prints the protocol shown and writes nothing to it. The button is hidden after the print, so an
// exception on the way leaves it there for another try.
void SIS_FRMDSIC::BTREIMPRIMIR_Click() {
    tratar("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [&] {
        imprimirEAvisar([this] { IMPRIMIR_DSIC(); }, QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"));
        BTREIMPRIMIR->hide();
        BTCANCELAR_Click();
    });
}

}  // namespace korv
