/*
 * Runs two registers, partner and restriction agency, from one class whose differences come from a
 * constant profile. LBLPROCESSO holds the current mode (INICIAR, INCLUIR, INFORMAR, SEL or
 * ALTERAR), and a handler changes mode by setting it and then calling INICIAR_TELA. A search fills
 * the grid, a click on a row leads to SEL, and from there the chosen operation decides which
 * buttons appear. Saving goes through CONSISTE, DEFINIR_STATUS_NOVO and GRAVAR in that order, then
 * back to INICIAR. The row as read and as displayed is kept in m_lida, against which a save finds
 * what the user changed.
 */
#include "subrazao/cadastro_parceiro.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/razao.h"
#include "core/validar.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "registers/common/apoio.h"
#include "ui/gravar_alteracao.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/receptores.h"
#include "subrazao/apoio_subrazao.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {


namespace {

// The values are matched by position, so an entry added or moved shifts the ones after it. In the
// routine list each entry pairs a routine name used by the code with its number and, where the
// recorded name differs, that name as a third value.
const PerfilCadastroSimples PARCEIRO{
    "SIS_FRMCADASTRO_PARCEIRO", 484, "CADASTRO DE PARCEIRO", "CADASTRO PARCEIRO",
    "SIS_SRS_PARCEIRO", "cPARCER", "NOME_PARCEIRO",
    4000, 4002, 4003, 4004, 864, 865, true,
    "PARCEIRO  -30 Caracteres", "USUARIO", "NOME DO PARCEIRO",
    "POR FAVOR INFORME O NOME DO PARCEIRO!", "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO PARCEIRO",
    "O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO PARCEIRO",
    {{1, "SIS_RS_CLIENTE"}, {3, "SIS_RS_FUNCIONARIO"}, {4, "SIS_RS_FORNECEDOR"}, {6, "SIS_RS_TRANSPORTADORA"},
     {11, "SIS_RS_CONTABILIDADE"}, {13, "SIS_RS_CONVIDADO"}},
    {{"Form_Load", 0},
     {"IDENTIFICAR_FORMULARIO", 1},
     {"CMBOPCAO_Click", 2, "CmbOpcao_Click"},
     {"CMBTIPORAZAO_KeyPress", 5},
     {"LBLTIPORS_Click", 6},
     {"CMBRAZAOSOCIAL_Click", 7},
     {"LBLRAZAOSOCIAL_Click", 8},
     {"LIMPAR_CAMPOS", 9},
     {"BTCANCELAR_Click", 10, "BTCancelar_Click"},
     {"BtExcluir_Click", 11, "btexcluir_Click"},
     {"BTSAIR_Click", 12, "BtSair_Click"},
     {"CONSISTE", 13},
     {"BtSalvar_Click", 14},
     {"CMBSEL_Click", 15},
     {"INICIAR_TELA", 16},
     {"CARREGAR_COMBO", 17},
     {"GRAVAR", 18, "GRAVAR_SIS_SRS_PARCEIRO"},
     {"AJUSTAR_GRID", 19, "AJUSTAR_GRIDPARCEIRO"},
     {"CARREGAR_GRID", 20, "CARREGAR_GRIDPARCEIRO"},
     {"GRIDDADOS_Click", 21},
     {"MOSTRAR_OBJETOS", 22},
     {"MOSTRAR_BOTOES", 23},
     {"TXTNOME_Change", 24},
     {"CMBORDENAR_Click", 25},
     {"TXTPESQUISA_KeyPress", 26},
     {"MOSTRAR_DADOS", 27},
     {"BTBLOQUEAR_Click", 28},
     {"BTLIBERAR_Click", 29},
     {"TXTEMAIL_KeyPress", 31},
     {"TXTEMAIL_LostFocus", 32},
     {"TXTSITE_KeyPress", 33, "TXTSITE_KeyPress "},
     {"BTALTERAR_Click", 34},
     {"DEFINIR_STATUS_NOVO", 35}},
};

// This register has no linked entity: its table list is empty and its entity flag is off, so the
// picker widgets are not created. The routine numbers are its own and differ from the partner's;
// BtSalvar_Click is 8 here and 14 there. The two flags at the end override defaults that the
// partner profile leaves alone.
const PerfilCadastroSimples ORGAO{
    "SIS_FRMCADASTRO_ORGAORESTRICAO", 485, "CADASTRO DE ORGAO RESTRICAO", "CADASTRO ORGAORESTRICAO",
    "SIS_SRS_ORGAORESTRICAO", "cORGR", "NOME_ORGAO",
    4006, 4008, 4009, 4010, 866, 867, false,
    "ORGÃO DE RESTRIÇÃO  -30 Caracteres", "ORG RSTR", "NOME DO ORGAORESTRICAO",
    "POR FAVOR INFORME O NOME DO ORGAORESTRICAO!", "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO ORGAORESTRICAO",
    "O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAORESTRICAO",
    {},
    {{"Form_Load", 0},
     {"IDENTIFICAR_FORMULARIO", 1},
     {"CMBOPCAO_Click", 2, "CmbOpcao_Click"},
     {"LIMPAR_CAMPOS", 3},
     {"BTCANCELAR_Click", 4, "BTCancelar_Click"},
     {"BtExcluir_Click", 5, "btexcluir_Click"},
     {"BTSAIR_Click", 6, "BtSair_Click"},
     {"CONSISTE", 7},
     {"BtSalvar_Click", 8},
     {"CMBSEL_Click", 9},
     {"INICIAR_TELA", 10},
     {"CARREGAR_COMBO", 11},
     {"GRAVAR", 12, "GRAVAR_SIS_SRS_ORGAORESTRICAO"},
     {"AJUSTAR_GRID", 13, "AJUSTAR_GRIDORGAORESTRICAO"},
     {"CARREGAR_GRID", 14, "CARREGAR_GRIDORGAORESTRICAO"},
     {"GRIDDADOS_Click", 15},
     {"MOSTRAR_OBJETOS", 16},
     {"MOSTRAR_BOTOES", 17},
     {"CMBORDENAR_Click", 18},
     {"TXTPESQUISA_KeyPress", 19},
     {"MOSTRAR_DADOS", 20},
     {"BTALTERAR_Click", 21},
     {"DEFINIR_STATUS_NOVO", 22},
     {"BTBLOQUEAR_Click", 23},
     {"TXTNOME_Change", 24},
     {"TXTEMAIL_KeyPress", 24},
     {"TXTEMAIL_LostFocus", 25},
     {"TXTSITE_KeyPress", 26, "TXTSITE_KeyPress "},
     {"BTLIBERAR_Click", 27}},
    false,
    true,
};

const QString KORVANDE = QStringLiteral("KORVANDE");
// The phone mask with no digits typed. It both clears the box and stands in for a row without a
// phone.
const QString FONE_VAZIO = QStringLiteral("____-____");

// "dd/MM/yyyy-HH:mm" of a stamp; empty without a date.
QString dataHora(const QString &data, const QString &hora) {
    // Only the first five characters of the time are kept, so 14:35:20 is shown as 14:35.
    if (data.isEmpty()) return {};
    return apoio::dataTela(data) + QLatin1Char('-') + hora.left(5);
}

}  // namespace

SIS_FRMCADASTRO_PARCEIRO::SIS_FRMCADASTRO_PARCEIRO() : CadastroSimples(PARCEIRO) {}
SIS_FRMCADASTRO_ORGAORESTRICAO::SIS_FRMCADASTRO_ORGAORESTRICAO() : CadastroSimples(ORGAO) {}

// Builds the widgets, wires them and only then loads the screen. Widgets that depend on the
// profile are decided here once; the later methods change only visibility, enabling and content.
CadastroSimples::CadastroSimples(const PerfilCadastroSimples &perfil) : m_p(perfil) {
    setObjectName(QString::fromLatin1(m_p.classe));
    setWindowTitle(QString::fromUtf8(m_p.titulo));
    auto *raiz = new QVBoxLayout(this);

    auto *barra = new QHBoxLayout;
    const QString dicaSalvar = QStringLiteral("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS");
    BTBLOQUEAR = kit::botao(this, "BTBLOQUEAR", QStringLiteral("&Bloquear"), {.dica = dicaSalvar});
    BTLIBERAR = kit::botao(this, "BTLIBERAR", QStringLiteral("&LIBERAR"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"));
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"), {.dica = QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA KORVANDE")});
    BTAJUDA->setProperty("semAjuda", true);  // no action on these screens
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"), {.dica = QStringLiteral("EXCLUI A CATEGORIA")});
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), {.dica = QStringLiteral("PERMITI SAIR DO FORMULARIO")});
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"), {.dica = QStringLiteral("CANCELA A OPERAÇÃO EM ANDAMENTO")});
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"), {.dica = dicaSalvar});
    // The print and help buttons exist for both registers, so MOSTRAR_BOTOES can hide BtImp
    // without a null test. Where the profile has no use for them they stay out of the bar and are
    // hidden.
    for (auto *b : {BtSalvar, BTCANCELAR, BTALTERAR, BtExcluir, BTBLOQUEAR, BTLIBERAR, BtImp, BTAJUDA, BTSAIR})
        if (m_p.ajudaEImpressao || (b != BtImp && b != BTAJUDA)) barra->addWidget(b);
    if (!m_p.ajudaEImpressao) {
        BtImp->hide();
        BTAJUDA->hide();
    }
    barra->addStretch();
    raiz->addLayout(barra);

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *vo = new QVBoxLayout(FRAOPCAO);
    auto *ho = new QHBoxLayout;
    // The operation list is not created here, only moved into this frame, so disabling the frame
    // also locks the choice of operation.
    CMBSEL->setParent(FRAOPCAO);
    CMBSEL->setMinimumContentsLength(30);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    CMBOPCAO->setObjectName(QStringLiteral("CMBOPCAO"));
    CMBOPCAO->setMinimumContentsLength(12);
    ho->addWidget(CMBSEL);
    ho->addWidget(CMBOPCAO);
    ho->addStretch();
    vo->addLayout(ho);
    FRAGRID = new PainelPesquisa(QString::fromUtf8(m_p.rotuloPesquisa), true, FRAOPCAO);
    FRAGRID->setPesquisarAoMudarOpcao(false);
    // The search text refuses the comma only (a point searches "S.A.").
    FRAGRID->setTeclasRecusadas(QStringLiteral(","));
    QObject::disconnect(FRAGRID->LBLMOSTRAR, nullptr, FRAGRID, nullptr);  // one search mode only
    QObject::disconnect(FRAGRID->LBLLIMPARPESQUISA, nullptr, FRAGRID, nullptr);  // a caption, no action
    if (!m_p.ajudaEImpressao) FRAGRID->LBLLIMPARPESQUISA->hide();
    FRAGRID->LBLMOSTRAR->setObjectName(QStringLiteral("LBLMNOMECLIENTE"));
    // The ordering takes typing, but a search runs on a pick from its two
    // entries only, and a typed text never joins them.
    FRAGRID->CMBORDENAR->setInsertPolicy(QComboBox::NoInsert);
    escolhaSoPelaLista(FRAGRID->CMBORDENAR);
    vo->addWidget(FRAGRID);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    vo->addWidget(LBLAJUDA);
    raiz->addWidget(FRAOPCAO);

    FRADADOS = new QGroupBox(this);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    auto *gd = new QGridLayout(FRADADOS);
    LBLCODIGO = kit::rotulo(FRADADOS, "LBLCODIGO");
    TXTNOME = kit::caixa(FRADADOS, "TXTNOME", {.maximo = 30});
    MSKTELEFONE = kit::fone(FRADADOS, "MSKTELEFONE", {.dica = QStringLiteral("FONE - TELEFONE ")});
    TXTSITE = kit::caixa(FRADADOS, "TXTSITE", {.maximo = 30});
    TXTEMAIL = kit::caixa(FRADADOS, "TXTEMAIL", {.maximo = 30});
    TXTCONTATOPRINCIPAL = kit::caixa(FRADADOS, "TXTCONTATOPRINCIPAL", {.maximo = 30});
    TXTCONTATOPRINCIPAL->setToolTip(QStringLiteral("NOME DO CONTATO PRINCIPAL DA EMPRESA"));
    if (m_p.entidade) {
        const QString dica = QStringLiteral("EMAIL - ENDEREÇO DE CORREIO ELETRONICO ");
        TXTSITE->setToolTip(dica);
        TXTEMAIL->setToolTip(dica);
    }
    // The caption uses the current row and the field next to it advances the counter, so both
    // share a row. The six fields take rows 0 to 5; with an entity, the picker gets row 6, the
    // chosen name row 7 and the status row 8, otherwise the status gets row 6.
    int linha = 0;
    gd->addWidget(new QLabel(QStringLiteral("CODIGO "), FRADADOS), linha, 0);
    gd->addWidget(LBLCODIGO, linha++, 1);
    gd->addWidget(new QLabel(QString::fromUtf8(m_p.rotuloNome), FRADADOS), linha, 0);
    gd->addWidget(TXTNOME, linha++, 1);
    gd->addWidget(new QLabel(QStringLiteral("FONE:"), FRADADOS), linha, 0);
    gd->addWidget(MSKTELEFONE, linha++, 1);
    gd->addWidget(new QLabel(m_p.entidade ? QStringLiteral("SITEL:") : QStringLiteral("SITE:"), FRADADOS), linha, 0);
    gd->addWidget(TXTSITE, linha++, 1);
    gd->addWidget(new QLabel(QStringLiteral("EMAIL:"), FRADADOS), linha, 0);
    gd->addWidget(TXTEMAIL, linha++, 1);
    gd->addWidget(new QLabel(QStringLiteral("CONTATO :"), FRADADOS), linha, 0);
    gd->addWidget(TXTCONTATOPRINCIPAL, linha++, 1);
    // These widgets exist only with an entity. Code elsewhere must test m_p.entidade before
    // touching them, unless it is reached only through the signals wired in this block.
    if (m_p.entidade) {
        const QString dica = QStringLiteral(
            "RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");
        FRARAZAOSOCIAL = new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), FRADADOS);
        FRARAZAOSOCIAL->setObjectName(QStringLiteral("FRARAZAOSOCIAL"));
        auto *gr = new QGridLayout(FRARAZAOSOCIAL);
        CMBTIPORAZAO = new QComboBox(FRARAZAOSOCIAL);
        CMBTIPORAZAO->setObjectName(QStringLiteral("CMBTIPORAZAO"));
        CMBRAZAOSOCIAL = new QComboBox(FRARAZAOSOCIAL);
        CMBRAZAOSOCIAL->setObjectName(QStringLiteral("CMBRAZAOSOCIAL"));
        CMBRAZAOSOCIAL->setEditable(true);
        CMBRAZAOSOCIAL->setInsertPolicy(QComboBox::NoInsert);
        CMBRAZAOSOCIAL->setMinimumContentsLength(40);
        gr->addWidget(new QLabel(QStringLiteral("TIPO RS :"), FRARAZAOSOCIAL), 0, 0);
        gr->addWidget(CMBTIPORAZAO, 0, 1);
        gr->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
        gd->addWidget(FRARAZAOSOCIAL, linha++, 0, 1, 2);
        FRAMOSTRARRS = new QGroupBox(QStringLiteral("RAZAO SOCIAL SELECIONADA"), FRADADOS);
        FRAMOSTRARRS->setObjectName(QStringLiteral("FRAMOSTRARRS"));
        auto *vm = new QVBoxLayout(FRAMOSTRARRS);
        LBLTIPORS = new RotuloClicavel(FRAMOSTRARRS);
        LBLTIPORS->setObjectName(QStringLiteral("LBLTIPORS"));
        LBLRAZAOSOCIAL = new RotuloClicavel(FRAMOSTRARRS);
        LBLRAZAOSOCIAL->setObjectName(QStringLiteral("LBLRAZAOSOCIAL"));
        for (RotuloClicavel *r : {LBLTIPORS, LBLRAZAOSOCIAL}) {
            r->setToolTip(dica);
            r->setCursor(Qt::PointingHandCursor);
            vm->addWidget(r);
        }
        gd->addWidget(FRAMOSTRARRS, linha++, 0, 1, 2);
        regraTeclas(CMBTIPORAZAO, nenhuma);
        // A legal name typed in full is no pick: neither Enter nor leaving the box takes it.
        escolhaSoPelaLista(CMBRAZAOSOCIAL);
        // Must follow the creation of both lists and both captions, since it connects to all four.
        subrazao::ligarEscolhaEntidade(this);
    }
    FRASTATUS = new QGroupBox(FRADADOS);
    FRASTATUS->setObjectName(QStringLiteral("FRASTATUS"));
    auto *hs = new QHBoxLayout(FRASTATUS);
    LBLSPS = kit::rotulo(FRASTATUS, "LBLSPS");
    LBLSTATUS = kit::rotulo(FRASTATUS, "LBLSTATUS");
    if (m_p.statusNoTitulo) FRASTATUS->setTitle(QStringLiteral("STATUS DO PROCESSO KORVANDE"));
    else hs->addWidget(new QLabel(QStringLiteral("STATUS DO PROCESSO KORVANDE"), FRASTATUS));
    hs->addWidget(LBLSPS);
    hs->addWidget(LBLSTATUS, 1);
    gd->addWidget(FRASTATUS, linha++, 0, 1, 2);
    raiz->addWidget(FRADADOS);

    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    GRIDDADOS->setMinimumHeight(180);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addStretch(0);  // the frames keep their height when the grid is hidden
    resize(1000, 720);

    regraTeclas(TXTEMAIL, semVirgula);
    regraTeclas(TXTSITE, semVirgula);
    // The activated signal comes only from a pick by the user, not from setCurrentIndex. Lists can
    // thus be filled and preset by code without running their handlers; where the effect is
    // wanted, the handler is called directly, as MOSTRAR_OBJETOS does.
    connect(CMBOPCAO, &QComboBox::activated, this, [this](int) { CMBOPCAO_Click(); });
    connect(FRAGRID->CMBORDENAR, &QComboBox::activated, this, [this](int) { CMBORDENAR_Click(); });
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] { TXTPESQUISA_KeyPress(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    // Unlike the combo signals, textChanged also fires when code changes the text.
    connect(TXTNOME, &QLineEdit::textChanged, this, [this] { TXTNOME_Change(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTBLOQUEAR, &QPushButton::clicked, this, [this] { BTBLOQUEAR_Click(); });
    connect(BTLIBERAR, &QPushButton::clicked, this, [this] { BTLIBERAR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });

    // Has to be last: it fills, shows and hides the widgets created above.
    Form_Load();
}

// Exact, case-sensitive search in the profile's routine list. The first match wins, and nullptr
// means that the register has no such routine, as with LBLTIPORS_Click in the agency profile.
const RotinaCadastroSimples *CadastroSimples::rotinaDe(const QString &nome) const {
    for (const RotinaCadastroSimples &r : m_p.rotinas)
        if (nome == QLatin1String(r.nome)) return &r;
    return nullptr;
}

// Builds a location code from the screen number and the routine number padded to three digits:
// screen 484 with routine 14 gives S484014. A routine absent from the profile gives an empty
// string.
QString CadastroSimples::localDe(const QString &rotina) const {
    const RotinaCadastroSimples *r = rotinaDe(rotina);
    return r ? QStringLiteral("S%1%2").arg(m_p.cfs).arg(r->numero, 3, 10, QLatin1Char('0')) : QString();
}

// Falls back to the name it was given when the routine is absent or has no separate recorded name.
// GRAVAR becomes GRAVAR_SIS_SRS_PARCEIRO for the partner, while CONSISTE stays as it is.
QString CadastroSimples::nomeRecordado(const QString &rotina) const {
    const RotinaCadastroSimples *r = rotinaDe(rotina);
    return r && r->recordado ? QString::fromUtf8(r->recordado) : rotina;
}

// The mode is set before INICIAR_TELA, the same order the other mode changes follow, because the
// screen is arranged according to it.
void CadastroSimples::Form_Load() {
    rotina("Form_Load", [this] {
        TELA_ATUAL = QString::fromUtf8(m_p.telaAtual);
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Leaves no operation selected. Since setCurrentIndex does not count as a pick, no operation
// starts because of it.
void CadastroSimples::aposIdentificar() { CMBSEL->setCurrentIndex(-1); }

void CadastroSimples::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        for (QLineEdit *t : {TXTNOME, TXTEMAIL, TXTSITE, TXTCONTATOPRINCIPAL}) t->clear();
        // The phone goes with the other fields: kept, it was saved onto the next row.
        MSKTELEFONE->setMaskText(FONE_VAZIO);
        LBLCODIGO->clear();
        if (m_p.entidade) {
            CMBRAZAOSOCIAL->setEditText(QString());
            LBLRAZAOSOCIAL->clear();
        }
        // These are plain strings, not visible labels. Left filled, they would tie the next row to
        // the entity of the previous one, as valoresDaTela reads LBLCRS and LBLIDtRS into the
        // save.
        LBLCMZ.clear();
        LBLESPECIE.clear();
        LBLCRS.clear();
        LBLIDcRS.clear();
        LBLIDtRS.clear();
    });
}

// Only an inclusion starts with empty fields. Maintenance, blocking and release all act on an
// existing row, so they go to INFORMAR, where the row is searched for first.
void CadastroSimples::aoEscolherOperacao(qint32 pse) {
    rotina("CMBSEL_Click", [&] {
        LBLPROCESSO = pse == m_p.pseIncluir ? QStringLiteral("INCLUIR") : QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

void CadastroSimples::CARREGAR_COMBO() {
    // SEL needs the type list as well as INCLUIR, because MOSTRAR_DADOS selects the row's type by
    // looking its text up in it. ALTERAR has no branch here, so it keeps the list as it stands.
    if (m_p.entidade && (modo("INCLUIR") || modo("SEL"))) {
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("TRANSPORTADORA"),
                                QStringLiteral("CONTABILIDADE"), QStringLiteral("CLIENTE SEM ID")});
        CMBTIPORAZAO->setCurrentIndex(-1);
    } else if (modo("INFORMAR")) {
        CMBOPCAO->clear();
        CMBOPCAO->addItem(QStringLiteral("DIRETO GRID"));
        CMBOPCAO->setCurrentIndex(0);
        FRAGRID->definirOrdens({QStringLiteral("NOME"), QStringLiteral("CODIGO")}, QStringLiteral("NOME"));
    }
}

// The search panel is hidden first and comes back only for DIRETO GRID, with its search text
// emptied. With no option chosen the panel is left as it was.
void CadastroSimples::CMBOPCAO_Click() {
    rotina("CMBOPCAO_Click", [this] {
        if (CMBOPCAO->currentText().isEmpty()) return;
        FRAGRID->hide();
        if (CMBOPCAO->currentText() == QLatin1String("DIRETO GRID")) {
            FRAGRID->show();
            FRAGRID->TXTPESQUISA->clear();
        }
    });
}

// Starts from all buttons hidden except Cancel, then shows what the mode allows. In INCLUIR that
// is only Exit and Cancel: Save appears when the name changes, through TXTNOME_Change. In ALTERAR
// Save is there at once.
void CadastroSimples::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [this] {
        for (auto *b : {BTSAIR, BtSalvar, BtExcluir, BTALTERAR, BtImp, BTLIBERAR, BTBLOQUEAR}) b->hide();
        BTSAIR->show();
        if (modo("INICIAR")) {
            BTCANCELAR->hide();
            return;
        }
        BTCANCELAR->show();
        if (modo("ALTERAR")) BtSalvar->show();
        if (modo("SEL")) {
            // With a row on display the operation picked in CMBSEL chooses the buttons:
            // maintenance gives change and delete, blocking and release one button each.
            if (processo(m_p.pseManter)) {
                BTALTERAR->show();
                BtExcluir->show();
            }
            if (processo(m_p.pseBloquear)) BTBLOQUEAR->show();
            if (processo(m_p.pseLiberar)) BTLIBERAR->show();
        }
    });
}

// Hides the frames and then shows those of the current mode, so nothing of the previous mode is
// left over. Enabling is not reset in the same way: a frame keeps its state until a branch sets
// it, so a new mode has to state what it needs.
void CadastroSimples::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, FRAGRID, FRADADOS, GRIDDADOS, FRASTATUS})
        w->hide();
    if (m_p.entidade) {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->hide();
    }
    if (modo("INICIAR")) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        GRIDDADOS->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        AJUSTAR_GRID();
    } else if (modo("INCLUIR")) {
        FRAOPCAO->show();
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral(
            "INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA CANCELAR A OPERAÇÃO"));
        if (m_p.entidade) {
            FRARAZAOSOCIAL->show();
            // Loads the names of the type already selected. With no type selected it returns
            // without doing anything.
            CMBTIPORAZAO_Click();
        }
        LBLCODIGO->setText(QStringLiteral("NOVO"));
    } else if (modo("INFORMAR")) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        FRAGRID->show();
        GRIDDADOS->show();
        AJUSTAR_GRID();
        // Called directly because CARREGAR_COMBO presets the option by index, which does not fire
        // the list's signal.
        CMBOPCAO_Click();
    } else if (modo("SEL")) {
        FRAOPCAO->show();
        // Locks the operation and the search while a row is on display, since the operation
        // decides what a save does to that row. ALTERAR, entered from SEL, leaves the lock on;
        // INICIAR lifts it.
        FRAOPCAO->setEnabled(false);
        FRADADOS->show();
        FRADADOS->setEnabled(false);
        FRASTATUS->show();
        if (m_p.entidade) FRAMOSTRARRS->show();
    } else if (modo("ALTERAR")) {
        FRAOPCAO->show();
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        if (m_p.entidade) {
            FRAMOSTRARRS->show();
            FRAMOSTRARRS->setEnabled(false);
        }
        LBLAJUDA->setText(QStringLiteral("VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O "
                                         "PROCESSO OU CANCELAR PARA CANCELAR TODO O PROCESSO"));
    }
    // The alteration's lock on the entity shown stays: no mode lifts it.
}

// In INCLUIR this is what brings Save up. Emptying the name again does not hide the button;
// CONSISTE refuses the empty name instead.
void CadastroSimples::TXTNOME_Change() {
    rotina("TXTNOME_Change", [this] { BtSalvar->show(); });
}

// ---- The linked legal entity (partner) ----------------------------------------------

void CadastroSimples::CMBTIPORAZAO_Click() {
    if (!m_p.entidade) return;
    const QString tipo = CMBTIPORAZAO->currentText();
    // Neither case has a table to read names from, so the name list and LBLIDtRS are left
    // untouched.
    if (tipo.isEmpty() || tipo == QLatin1String("CLIENTE SEM ID")) return;
    CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, tipo);
    // Loading must not leave a name selected that the user did not pick.
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    // The type's code is known before any name is picked. When a row is later found, tomarEntidade
    // overwrites it with the row's own.
    LBLIDtRS = QString::number(
        BUSCAR_CODIGO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

// Turns a picked name into the screen's chosen entity. It stops early when no name is given or
// when the type has no table; otherwise the lookup fills the strings, the picker gives way to the
// chosen name and Cancel is shown.
void CadastroSimples::CMBRAZAOSOCIAL_Click() {
    rotina("CMBRAZAOSOCIAL_Click", [this] {
        const auto tipo = subrazao::tipoEscolhido(CMBTIPORAZAO, CMBRAZAOSOCIAL);
        if (!tipo) return;
        // The braces fill RotulosEntidade by position, and its first five members are all QString
        // references: two of them swapped would still compile and put the keys in the wrong
        // strings.
        if (subrazao::tomarEntidade(*tipo, CMBRAZAOSOCIAL,
                                    {LBLCRS, LBLIDtRS, LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLRAZAOSOCIAL}, LBLFORMULARIO,
                                    LBLPROCESSO))
            LBLTIPORS->setText(*tipo);
        else if (LBLIDcRS == QLatin1String("3"))
            // A name no row holds any more takes nothing; the head office the
            // screen already held still opens the selector.
            abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, MatrizFilial{});
        const QString nome = LBLRAZAOSOCIAL->text();
        // Without a name to show, the picker stays on screen so that the user can choose again.
        if (nome.isEmpty()) return;
        subrazao::mostrarEscolhida(FRAMOSTRARRS, FRARAZAOSOCIAL, BTCANCELAR);
        // Longer names in smaller letters.
        QFont f = LBLRAZAOSOCIAL->font();
        // The limits are exclusive: 19 characters still get 14 points, 20 get 12, 40 get 10, and
        // from 50 on the size is 8.
        f.setPointSize(nome.size() < 20 ? 14 : nome.size() < 40 ? 12 : nome.size() < 50 ? 10 : 8);
        LBLRAZAOSOCIAL->setFont(f);
    });
}

// Lets the entity go and reloads the names of the type still selected, so another can be picked at
// once. The empty LBLCRS also makes CONSISTE skip the check for an entity already registered.
void CadastroSimples::LBLRAZAOSOCIAL_Click() {
    rotina("LBLRAZAOSOCIAL_Click", [this] {
        subrazao::soltarEscolhida(FRAMOSTRARRS, FRARAZAOSOCIAL, LBLCRS, LBLRAZAOSOCIAL);
        CMBTIPORAZAO_Click();
    });
}

void CadastroSimples::LBLTIPORS_Click() {
    rotina("LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// ---- Checks, status and save --------------------------------------------------------------

void CadastroSimples::CONSISTE() {
    rotina("CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        if (!modo("INCLUIR") && !modo("ALTERAR")) return;
        if (TXTNOME->text().isEmpty()) {
            MsgBox(QString::fromUtf8(m_p.msgNome), Botoes::Ok, Icone::Informacao, QString::fromUtf8(m_p.tituloMsgNome));
            FLAG_CONSISTE = QStringLiteral("VER");
            TXTNOME->setFocus();
            return;
        }
        // Only an inclusion is tested for an entity that is already a partner, and only with both
        // keys present: an empty string would turn into 0 and the check would look for an entity
        // that was not chosen.
        if (m_p.entidade && processo(m_p.pseIncluir) && !LBLIDtRS.isEmpty() && !LBLCRS.isEmpty() &&
            !VERIFICAR_PARCEIRO_CADASTRADO(qint16(m_p.pseIncluir), LBLIDtRS.toInt(), LBLCRS.toInt()))
            FLAG_CONSISTE = QStringLiteral("VER");
    });
}

// Including, changing and releasing all give the released status; only blocking gives the blocked
// one. This must run before GRAVAR, which takes LBLSPS_NEW as the status to write.
void CadastroSimples::DEFINIR_STATUS_NOVO() {
    rotina("DEFINIR_STATUS_NOVO", [this] {
        if (processo(m_p.pseIncluir) || processo(m_p.pseManter) || processo(m_p.pseLiberar))
            LBLSPS_NEW = QString::number(m_p.spsLiberado);
        else if (processo(m_p.pseBloquear))
            LBLSPS_NEW = QString::number(m_p.spsBloqueado);
    });
}

// Used both for the values of a save and for the baseline MOSTRAR_DADOS records. As both sides
// read the widgets in the same way, the formatting of a field does not pass for a change by the
// user. The members are filled by position.
CadastroSimplesValores CadastroSimples::valoresDaTela() const {
    return CadastroSimplesValores{TXTNOME->text(),  LBLCRS,          LBLIDtRS, MSKTELEFONE->Text(),
                                  TXTSITE->text(), TXTEMAIL->text(), TXTCONTATOPRINCIPAL->text(), LBLSPS_NEW};
}

// Returns false when the update was refused and the row reloaded. The result travels through feito
// because the work runs inside a lambda whose own return would only end the lambda.
bool CadastroSimples::GRAVAR() {
    bool feito = true;
    rotina("GRAVAR", [&] {
        Conexao &c = banco(KORVANDE);
        const CadastroSimplesValores v = valoresDaTela();
        if (processo(m_p.pseIncluir)) {
            incluirCadastroSimples(c, m_p, v);
        } else {
            // Only what the user changed, or the new status; refused, the row is shown as it now stands.
            const bool status = processo(m_p.pseBloquear) || processo(m_p.pseLiberar);
            feito = gravarOuRecarregar(
                [&] {
                    // Blocking and release send only the new status with the row as read, so the
                    // displayed fields take no part in the write.
                    if (status) mudarStatusCadastroSimples(c, m_p, LBLSPS_NEW, m_lida);
                    else alterarCadastroSimples(c, m_p, v, m_lida);
                },
                [&] {
                    // The reload is only meant to refresh the data, so the mode is kept and put
                    // back: the user remains in the operation that was refused.
                    const QString processoAntes = LBLPROCESSO;
                    MOSTRAR_DADOS();
                    LBLPROCESSO = processoAntes;
                });
        }
        FECHAR_CONEXAO();
    });
    return feito;
}

// The common path of Save, Block and Release. A failed check or a refused write returns early and
// leaves the screen open with its data; only a completed write goes on to BTCANCELAR_Click, which
// takes the screen back to INICIAR.
void CadastroSimples::gravarESair() {
    CONSISTE();
    if (FLAG_CONSISTE == QLatin1String("VER")) return;
    DEFINIR_STATUS_NOVO();
    if (!GRAVAR()) return;
    BTCANCELAR_Click();
}

void CadastroSimples::BtSalvar_Click() {
    rotina("BtSalvar_Click", [this] { gravarESair(); });
}
// Same call as Save: what gets written depends on the operation chosen in CMBSEL, not on the
// button pressed.
void CadastroSimples::BTBLOQUEAR_Click() {
    rotina("BTBLOQUEAR_Click", [this] { gravarESair(); });
}
void CadastroSimples::BTLIBERAR_Click() {
    rotina("BTLIBERAR_Click", [this] { gravarESair(); });
}

void CadastroSimples::BTALTERAR_Click() {
    rotina("BTALTERAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void CadastroSimples::BtExcluir_Click() {
    rotina("BtExcluir_Click", [this] {
        if (MsgBox(QStringLiteral("Deseja Realmente Excluir esse cliente ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO !")) == Resposta::Sim) {
            // The key is read from the label, so the deletion has to come before BTCANCELAR_Click
            // resets the screen. Answering no skips the deletion but leaves the row all the same.
            excluirCadastroSimples(banco(KORVANDE), m_p, LBLCODIGO->text());
            FECHAR_CONEXAO();
        }
        BTCANCELAR_Click();
    });
}

// Serves as the normal end of a save or deletion too, not just as the user's way out.
void CadastroSimples::BTCANCELAR_Click() {
    rotina("BTCANCELAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void CadastroSimples::BTSAIR_Click() {
    rotina("BTSAIR_Click", [this] { descarregar(); });
}

// ---- E-mail check -------------------------------------------------------------------------

bool CadastroSimples::eventFilter(QObject *o, QEvent *e) {
    // The check runs as the user leaves the field. Opening a popup such as the field's context
    // menu also takes the focus away, but the address may be half typed then, so it does not count
    // as leaving.
    if (o == TXTEMAIL && e->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent *>(e)->reason();
        // Not when the window loses the focus or the screen is closing.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isVisible()) TXTEMAIL_LostFocus();
    }
    return TelaCiclo::eventFilter(o, e);
}

// An address already used by another row (deleted ones too) is only
// warned about; an invalid one is emptied without a word.
void CadastroSimples::TXTEMAIL_LostFocus() {
    rotina("TXTEMAIL_LostFocus", [this] {
        const QString email = TXTEMAIL->text();
        if (!VALIDAR_EMAIL(email)) {
            TXTEMAIL->clear();
            return;
        }
        if (email.isEmpty()) return;
        // When changing a row its own code is passed for exclusion, otherwise its unchanged
        // address would be reported as a duplicate of itself. In an inclusion the label holds
        // NOVO, not a key, so nothing is excluded.
        const bool existe = emailCadastrado(banco(KORVANDE), m_p, email,
                                            modo("ALTERAR") ? std::optional<QString>(LBLCODIGO->text()) : std::nullopt);
        // Closed before the message, so the connection is not held open while the box waits for an
        // answer.
        FECHAR_CONEXAO();
        if (existe) MsgBox(QString::fromUtf8(m_p.msgEmail));
    });
}

// ---- Grid and display ---------------------------------------------------------------------

void CadastroSimples::AJUSTAR_GRID() {
    // The columns must keep the order of the cells built in CARREGAR_GRID: six with an entity,
    // four without. The code has to stay in column 0, where GRIDDADOS_Click reads it.
    rotina("AJUSTAR_GRID", [this] {
        QVector<ColunaGrade> colunas{ColunaGrade{"CODIGO", 1200, 'C'}, ColunaGrade{m_p.tituloGridNome, 4000, 'E'}};
        if (m_p.entidade) colunas << ColunaGrade{"TIPO DE RAZAO", 2000, 'E'} << ColunaGrade{"RAZÃO SOCIAL", 4000, 'E'};
        colunas << ColunaGrade{"DATA/HORA CADASTRO", 2000, 'E'} << ColunaGrade{"STATUS DO PROCESSO KORVANDE", 10000, 'E'};
        apoio::ajustarGrid(GRIDDADOS, colunas);
    });
}

// Lists the rows that the current operation can act on. The name pattern is passed only with the
// DIRETO GRID option; otherwise no pattern goes to the query.
void CadastroSimples::CARREGAR_GRID() {
    rotina("CARREGAR_GRID", [this] {
        AJUSTAR_GRID();
        // The release lists the blocked rows; every other operation the released ones.
        const auto lidas = listarCadastroSimples(
            banco(KORVANDE), m_p,
            CMBOPCAO->currentText() == QLatin1String("DIRETO GRID") ? std::optional<QString>(FRAGRID->padrao())
                                                                    : std::nullopt,
            processo(m_p.pseLiberar) ? m_p.spsBloqueado : m_p.spsLiberado, FRAGRID->CMBORDENAR->currentText());
        QVector<QVector<QString>> linhas;
        for (const CadastroSimplesLinha &r : lidas) {
            QVector<QString> l{r.chave, r.nome};
            if (m_p.entidade) l << r.tipoRs << r.razaoSocial;
            l << dataHora(r.dtEm, r.hrEm) << r.status;
            linhas << l;
        }
        FECHAR_CONEXAO();
        // With nothing found the grid stays as AJUSTAR_GRID left it, and no row is selected.
        if (linhas.isEmpty()) return;
        GRIDDADOS->setLinhas(linhas);
        // Selects the last row. Row 0 is the heading, so with three rows found Rows() is 4 and row
        // 3 is selected.
        GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
        GRIDDADOS->show();
        GRIDDADOS->setEnabled(true);
    });
}

void CadastroSimples::TXTPESQUISA_KeyPress() {
    rotina("TXTPESQUISA_KeyPress", [this] {
        // An empty search text lists nothing here, while a pick in the ordering list runs the
        // query even without a text.
        if (!FRAGRID->TXTPESQUISA->text().isEmpty()) CARREGAR_GRID();
    });
}

void CadastroSimples::CMBORDENAR_Click() {
    rotina("CMBORDENAR_Click", [this] { CARREGAR_GRID(); });
}

void CadastroSimples::GRIDDADOS_Click() {
    rotina("GRIDDADOS_Click", [this] {
        // Row 0 is the heading and a grid of fewer than two rows holds no data, so such clicks are
        // ignored.
        if (GRIDDADOS->Row() < 1 || GRIDDADOS->Rows() < 2) return;
        // The key goes into the label before the mode changes, because MOSTRAR_DADOS reads the row
        // by it.
        LBLCODIGO->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// Reads the row whose key is in LBLCODIGO, fills the widgets and records the baseline for a later
// save. It also serves GRAVAR for showing the row again after a refused write.
void CadastroSimples::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        // Emptied first, so that if the row is not found a save cannot compare against the row
        // shown before.
        m_lida = LinhaCarregada();
        if (const auto r = lerCadastroSimples(banco(KORVANDE), m_p, LBLCODIGO->text())) {
            m_lida = r->lida;
            LBLCODIGO->setText(r->chave);
            TXTNOME->setText(r->nome);
            if (m_p.entidade) {
                LBLIDtRS = r->idtrs;
                LBLTIPORS->setText(r->tipoRs);
                // Selecting by index does not run CMBTIPORAZAO_Click, which would reload the names
                // and replace the LBLIDtRS just read. A type missing from the list gives -1 and
                // leaves the box unselected.
                CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(LBLTIPORS->text()));
                LBLCRS = r->crs;
                LBLRAZAOSOCIAL->setText(r->razaoSocial);
                CMBRAZAOSOCIAL->setEditText(LBLRAZAOSOCIAL->text());
            }
            MSKTELEFONE->setMaskText(r->fone.value_or(FONE_VAZIO));
            TXTSITE->setText(r->site);
            TXTEMAIL->setText(r->email);
            TXTCONTATOPRINCIPAL->setText(r->contato);
            LBLSPS->setText(r->sps);
            LBLSTATUS->setText(r->status);
            // What a save compares with to find the user's changes.
            const QMap<QString, QVariant> mostrados = colunasCadastroSimples(m_p, valoresDaTela());
            for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lida.mostrados.insert(it.key(), it.value());
        }
        FECHAR_CONEXAO();
    });
}

}  // namespace korv
