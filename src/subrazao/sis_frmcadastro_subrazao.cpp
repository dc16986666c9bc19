/*
 * Runs the role sub-register screen as a small state machine whose mode word is LBLPROCESSO. The
 * user picks a role (LBLPRC), then an operation (LBLPSE), which leads to including a row or to
 * searching for one; a row picked in the grid is shown in mode SEL and edited in mode REPARAR.
 * Handlers usually set the mode first and then call INICIAR_TELA, while CARREGAR_COMBO,
 * MOSTRAR_OBJETOS and MOSTRAR_BOTOES read the mode to decide what to fill and show. The role code
 * selects the table through papelDoCodigo, and m_lida carries the row as loaded from MOSTRAR_DADOS
 * to the save.
 */
#include "subrazao/sis_frmcadastro_subrazao.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/razao.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "registers/common/apoio.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/receptores.h"
#include "subrazao/apoio_subrazao.h"
#include "subrazao/papeis.h"
#include "subrazao/sis_frmcadastro_subrazao_dados.h"
#include "session/acesso_supervisor.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"
#include "ui/registro_telas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

using subrazao::Papel;
using subrazao::papelDoCodigo;

namespace {

const QString NOME_TELA = QStringLiteral("CADASTRO SUBRAZAO");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
const QString DICA_RAZAO =
    QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");

// Maps routine names to the numbers that localDe turns into location codes. The keys are the names
// given to rotina, which can differ from the method's own: aoEscolherOperacao reports as
// CMBSEL_Click and mouseReleaseEvent as Form_MouseUp. A renamed routine must be renamed here too,
// or localDe returns an empty text for it.
const QHash<QString, int> &codigos() {
    static const QHash<QString, int> c{
        {QStringLiteral("Form_Load"), 0},          {QStringLiteral("IDENTIFICAR_FORMULARIO"), 1},
        {QStringLiteral("CMBSELECAO_Click"), 2},   {QStringLiteral("BTCANCELAR_Click"), 3},
        {QStringLiteral("CMBSEL_Click"), 4},       {QStringLiteral("CMBTIPORAZAO_Click"), 5},
        {QStringLiteral("CMBTIPORAZAO_KeyPress"), 6}, {QStringLiteral("LBLTIPORS_Click"), 7},
        {QStringLiteral("CMBRAZAOSOCIAL_Click"), 8}, {QStringLiteral("LBLRAZAOSOCIAL_Click"), 9},
        {QStringLiteral("CMBORDENAR_Click"), 13},  {QStringLiteral("BTALTERAR_Click"), 14},
        {QStringLiteral("BtExcluir_Click"), 15},   {QStringLiteral("BTSAIR_Click"), 16},
        {QStringLiteral("BtSalvar_Click"), 17},    {QStringLiteral("CMBOPCAO_Click"), 18},
        {QStringLiteral("MOSTRAR_DADOS"), 20},     {QStringLiteral("INICIAR_TELA"), 21},
        {QStringLiteral("BTPESQUISAR_Click"), 23}, {QStringLiteral("MOSTRAR_BOTOES"), 25},
        {QStringLiteral("LIMPAR_CAMPOS"), 26},     {QStringLiteral("CARREGAR_COMBO"), 27},
        {QStringLiteral("CONSISTE"), 28},          {QStringLiteral("GRIDDADOS_Click"), 29},
        {QStringLiteral("MOSTRAR_OBJETOS"), 31},   {QStringLiteral("TXTPESQUISA_Change"), 32},
        {QStringLiteral("TXTPESQUISA_KeyPress"), 33}, {QStringLiteral("CARREGAR_GRIDCEP"), 34},
        {QStringLiteral("AJUSTAR_GRIDCEP"), 35},   {QStringLiteral("MNU_CADCEP_BAIRRO_Click"), 36},
        {QStringLiteral("GRAVAR_SUBRAZAO"), 37},   {QStringLiteral("Form_MouseUp"), 50},
    };
    return c;
}

}  // namespace

// Builds the widgets from top to bottom, then sets the key rules, then connects the signals and
// only then starts the form. The frames matter beyond looks: MOSTRAR_OBJETOS shows, hides and
// disables whole frames, so a widget put in another frame changes the modes in which it can be
// seen or used.
SIS_FRMCADASTRO_SUBRAZAO::SIS_FRMCADASTRO_SUBRAZAO() {
    setObjectName(QStringLiteral("SIS_FRMCADASTRO_SUBRAZAO"));
    setWindowTitle(QStringLiteral("CADASTRO DE SUBRAZAO"));
    auto *raiz = new QVBoxLayout(this);

    // Buttons along the top.
    auto *barra = new QHBoxLayout;
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("Altera&r"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("&Ajuda"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    BTAJUDA->setProperty("semAjuda", true);  // shown in every mode, opens nothing
    for (auto *b : {BtSalvar, BtExcluir, BTALTERAR, BTCANCELAR, BTPESQUISAR, BTAJUDA, BTSAIR}) barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);

    // Role, operation and search kind.
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    auto *go = new QGridLayout(FRAOPCAO);
    CMBSELECAO = kit::combo(FRAOPCAO, "CMBSELECAO", {.editavel = false, .letras = 20});
    // This box already exists at this point, unlike its neighbours; it is moved under FRAOPCAO so
    // that it sits between the role and the search kind.
    CMBSEL->setParent(FRAOPCAO);
    CMBSEL->setMinimumContentsLength(28);
    CMBOPCAO = kit::combo(FRAOPCAO, "CMBOPCAO", {.editavel = false, .letras = 20});
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setObjectName(QStringLiteral("LBLAJUDA"));
    LBLAJUDA->setWordWrap(true);
    go->addWidget(CMBSELECAO, 0, 0);
    go->addWidget(CMBSEL, 0, 1);
    go->addWidget(CMBOPCAO, 0, 2);
    go->addWidget(LBLAJUDA, 1, 0, 1, 3);
    raiz->addWidget(FRAOPCAO);

    FRAINFO = kit::quadro(this, "FRAINFO", QStringLiteral("INFORMAÇOES SOBRE O CADASTRO DE SUBRAZAO"));
    auto *vi = new QVBoxLayout(FRAINFO);
    LBLMSG1 = new QLabel(FRAINFO);
    LBLMSG1->setObjectName(QStringLiteral("LBLMSG1"));
    LBLMSG2 = new QLabel(FRAINFO);
    LBLMSG2->setObjectName(QStringLiteral("LBLMSG2"));
    vi->addWidget(LBLMSG1);
    vi->addWidget(LBLMSG2);
    raiz->addWidget(FRAINFO);

    // The role row: key, name and holder.
    FRADADOS = kit::quadro(this, "FRADADOS", QString());
    auto *gd = new QGridLayout(FRADADOS);
    LBLCODIGO = new QLabel(FRADADOS);
    // The label carries the object name LBLCODRAZAO, while the member LBLCODRAZAO is the text that
    // holds the row's key. Code that changes the key sets both, the text first and then the label
    // from it.
    LBLCODIGO->setObjectName(QStringLiteral("LBLCODRAZAO"));
    TXTNOME = new QLineEdit(FRADADOS);
    TXTNOME->setObjectName(QStringLiteral("TXTNOME"));
    // The limit equals the NOME VARCHAR(30) column that tabelasDosPapeis declares, so the two have
    // to change together.
    TXTNOME->setMaxLength(30);
    gd->addWidget(new QLabel(QStringLiteral("CODIGO "), FRADADOS), 0, 0);
    gd->addWidget(LBLCODIGO, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("SUB RAZAO -30 caracteres"), FRADADOS), 1, 0);
    gd->addWidget(TXTNOME, 1, 1);
    FRARAZAOSOCIAL = kit::quadro(FRADADOS, "FRARAZAOSOCIAL", QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    auto *gr = new QGridLayout(FRARAZAOSOCIAL);
    LBLTIPORS = new RotuloClicavel(QStringLiteral("TIPO RS :"), FRARAZAOSOCIAL);
    LBLTIPORS->setObjectName(QStringLiteral("LBLTIPORS"));
    // The type is picked from the list only, but shows the stored row's type
    // even where the list does not hold it.
    CMBTIPORAZAO = kit::combo(FRARAZAOSOCIAL, "CMBTIPORAZAO", {.somenteEscolha = true, .letras = 20});
    CMBRAZAOSOCIAL = kit::combo(FRARAZAOSOCIAL, "CMBRAZAOSOCIAL", {.editavel = true, .letras = 20});
    CMBRAZAOSOCIAL->setMinimumContentsLength(40);
    gr->addWidget(LBLTIPORS, 0, 0);
    gr->addWidget(CMBTIPORAZAO, 0, 1);
    gr->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
    gd->addWidget(FRARAZAOSOCIAL, 2, 0, 1, 2);
    FRAMOSTRARRS = kit::quadro(FRADADOS, "FRAMOSTRARRS", QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    LBLRAZAOSOCIAL = new RotuloClicavel(FRAMOSTRARRS);
    LBLRAZAOSOCIAL->setObjectName(QStringLiteral("LBLRAZAOSOCIAL"));
    LBLRAZAOSOCIAL->setToolTip(DICA_RAZAO);
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    (new QHBoxLayout(FRAMOSTRARRS))->addWidget(LBLRAZAOSOCIAL);
    gd->addWidget(FRAMOSTRARRS, 3, 0, 1, 2);
    raiz->addWidget(FRADADOS);

    // Search area.
    FRACONSULTAR = kit::quadro(this, "FRACONSULTAR", QString());
    auto *vc = new QVBoxLayout(FRACONSULTAR);
    FRAGRID = new PainelPesquisa(QStringLiteral("NOME DA SUBRAZÃO"), true, FRACONSULTAR);
    FRAGRID->setPesquisarAoMudarOpcao(false);
    QObject::disconnect(FRAGRID->LBLMOSTRAR, nullptr, FRAGRID, nullptr);  // one search mode only
    QObject::disconnect(FRAGRID->LBLLIMPARPESQUISA, nullptr, FRAGRID, nullptr);  // a caption, no action
    GRIDDADOS = new FlexGrid(FRACONSULTAR);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    GRIDDADOS->setMinimumHeight(180);
    vc->addWidget(FRAGRID);
    vc->addWidget(GRIDDADOS, 1);
    raiz->addWidget(FRACONSULTAR, 1);
    raiz->addStretch(0);  // the frames keep their height when the search area is hidden
    resize(1000, 720);

    MNU_FRMCADCEP = new QMenu(QStringLiteral("CADASTRO DE CEP"), this);
    MNU_FRMCADCEP->setObjectName(QStringLiteral("MNU_FRMCADCEP"));
    QAction *bairro = MNU_FRMCADCEP->addAction(QStringLiteral("CADASTRO DE BAIRRO"));
    bairro->setObjectName(QStringLiteral("MNU_CADCEP_BAIRRO"));

    // The entity type takes no key; the role and the search-kind lists take
    // typed text, which picks nothing: only a pick from the list runs their click.
    regraTeclas(CMBTIPORAZAO, nenhuma);
    for (QComboBox *c : {CMBSELECAO, CMBOPCAO}) {
        aceitarDigitacao(c);
        regraTeclas(c, qualquer);
    }
    // A typed text that names an option is no pick either: neither Enter nor
    // leaving the box takes it.
    for (QComboBox *c : {CMBSELECAO, CMBOPCAO, CMBRAZAOSOCIAL}) escolhaSoPelaLista(c);
    // QComboBox emits activated for a user's pick but not for setCurrentIndex. Code that
    // preselects an item therefore runs no handler and has to call it directly, as CARREGAR_COMBO
    // does with CMBTIPORAZAO_Click.
    connect(CMBSELECAO, &QComboBox::activated, this, [this](int) { CMBSELECAO_Click(); });
    subrazao::ligarEscolhaEntidade(this);
    connect(CMBOPCAO, &QComboBox::activated, this, [this](int) { CMBOPCAO_Click(); });
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] { TXTPESQUISA_KeyPress(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(bairro, &QAction::triggered, this, [this] { MNU_CADCEP_BAIRRO_Click(); });

    // Each routine of the start carries its own handler.
    guardaDoCiclo(Guarda::Ciclo);
    // This stays the last step, because the layout methods use the widget pointers that are set
    // above.
    Form_Load();
}

// The routine's number is padded with zeros to three digits: BtSalvar_Click has 17 and gives
// S213017. An unlisted name gives a null QString, not an error.
QString SIS_FRMCADASTRO_SUBRAZAO::localDe(const QString &rotina) const {
    const auto i = codigos().constFind(rotina);
    return i == codigos().constEnd() ? QString() : QStringLiteral("S213%1").arg(*i, 3, 10, QLatin1Char('0'));
}

void SIS_FRMCADASTRO_SUBRAZAO::Form_Load() {
    rotina("Form_Load", [this] {
        LBLFORMULARIO = NOME_TELA;
        LBLPROCESSO = QStringLiteral("INICIAR");
        TELA_PRONTA = QStringLiteral("NAO");
        INICIAR_TELA();
    });
}

// Empties the row's key, name, entity and type code, along with the search text. LBLPRC and LBLPSE
// are left alone, since the table lookup and the button rules still depend on the chosen role and
// operation.
void SIS_FRMCADASTRO_SUBRAZAO::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        LBLCODRAZAO.clear();
        LBLCODIGO->clear();
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        LBLIDtRS.clear();
        TXTNOME->clear();
        FRAGRID->TXTPESQUISA->clear();
    });
}

// The roles are the procedures of this form; the user picks one first.
void SIS_FRMCADASTRO_SUBRAZAO::IDENTIFICAR_FORMULARIO() {
    rotina("IDENTIFICAR_FORMULARIO", [this] {
        // The form's own number filters the procedure list on its CFS column, so the box offers
        // just the procedures filed under this form.
        LBLCFS = QStringLiteral("213");
        CARREGAR_COMBO_DOC_CODIGO(CMBSELECAO, QStringLiteral("korvande_doc_ast_procedimento"),
                                  QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("CFS"), LBLCFS);
        // With no item selected the box has no current text, so no role counts as chosen until the
        // user picks one.
        CMBSELECAO->setCurrentIndex(-1);
    });
}

// Turns the picked procedure name into its number and keeps that as text in LBLPRC, from which
// papelDoCodigo later finds the table. The code must be in place before INICIAR_TELA, because
// CARREGAR_COMBO filters the operations by it in mode SELECAO.
void SIS_FRMCADASTRO_SUBRAZAO::CMBSELECAO_Click() {
    rotina("CMBSELECAO_Click", [this] {
        if (CMBSELECAO->currentText().isEmpty()) return;
        LBLPRC = QString::number(BUSCAR_PRC(CMBSELECAO->currentText()));
        LBLPROCESSO = QStringLiteral("SELECAO");
        INICIAR_TELA();
    });
}

// Fills the boxes that the present mode needs and leaves the others with what they held. Modes
// outside the three groups, such as INICIAR and REPARAR, load nothing here.
void SIS_FRMCADASTRO_SUBRAZAO::CARREGAR_COMBO() {
    rotina("CARREGAR_COMBO", [this] {
        // Without a role code there is nothing to filter the operations by, so the list is left as
        // it was.
        if (modo("SELECAO") && !LBLPRC.isEmpty()) {
            CARREGAR_COMBO_DOC(CMBSEL, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"),
                               QStringLiteral("PRC"), LBLPRC);
            CMBSEL->setCurrentIndex(-1);
        }
        if (modo("CONSULTAR") || modo("EXCLUIR") || modo("ALTERAR")) {
            CMBOPCAO->clear();
            CMBOPCAO->addItems({QStringLiteral("SUBRAZAO"), QStringLiteral("RAZAO SOCIAL")});
            // A search kind is preselected because MOSTRAR_OBJETOS calls CMBOPCAO_Click in these
            // modes, and that handler returns at once when the box has no text.
            CMBOPCAO->setCurrentIndex(0);
            FRAGRID->definirOrdens({QStringLiteral("CODIGO"), QStringLiteral("RAZÃO"), QStringLiteral("SUBRAZÃO")},
                                   QStringLiteral("CODIGO"));
        }
        if (modo("SEL") || modo("INCLUIR")) {
            CMBTIPORAZAO->clear();
            CMBTIPORAZAO->addItem(QStringLiteral("FUNCIONARIO"));
            CMBTIPORAZAO->setCurrentIndex(0);
            // Selecting the item in code does not emit activated, so the handler is called here to
            // look up LBLIDtRS and load the entities of that type.
            CMBTIPORAZAO_Click();
        }
    });
}

// The operation of the chosen role: its process number picks the mode.
void SIS_FRMCADASTRO_SUBRAZAO::aoEscolherOperacao(qint32 pse) {
    rotina("CMBSEL_Click", [&] {
        CMBSEL->show();
        LBLPSE = QString::number(pse);
        const QString m = subrazao::modoDoProcesso(pse);
        if (!m.isEmpty()) {
            // A role whose rows gate access levels is included only by a supervisor.
            const Papel *p = papelDoCodigo(LBLPRC);
            // The conditions run from left to right, so the supervisor is asked for only when a
            // restricted role (2212 or 2213) is to be included. Consulting such a role asks
            // nothing. A refusal clears the pick and leaves the mode as it was; papelGravavel asks
            // again at the write itself.
            if (m == QLatin1String("INCLUIR") && p && p->restrito && !exigirSupervisor()) {
                CMBSEL->setCurrentIndex(-1);
                return;
            }
            LBLPROCESSO = m;
        }
        INICIAR_TELA();
    });
}

// Looks up the type's code by its text and reloads the entity list to match. With an empty text it
// returns early, and both the code and the list stay as they were. It runs from the user's pick,
// from CARREGAR_COMBO, from MOSTRAR_OBJETOS and after an entity is dropped.
void SIS_FRMCADASTRO_SUBRAZAO::CMBTIPORAZAO_Click() {
    rotina("CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->currentText().isEmpty()) return;
        LBLIDtRS = QString::number(
            BUSCAR_CODIGO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
        CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
        // No entity is preselected: LBLCRS is filled through CMBRAZAOSOCIAL_Click, so a name
        // standing in the box without a pick would look chosen while the code was still empty.
        CMBRAZAOSOCIAL->setCurrentIndex(-1);
    });
}

// Takes the picked entity into the form's code fields, but only when tipoEscolhido yields a type;
// otherwise nothing changes.
void SIS_FRMCADASTRO_SUBRAZAO::CMBRAZAOSOCIAL_Click() {
    rotina("CMBRAZAOSOCIAL_Click", [this] {
        const auto tipo = subrazao::tipoEscolhido(CMBTIPORAZAO, CMBRAZAOSOCIAL);
        if (!tipo) return;
        subrazao::tomarEntidade(*tipo, CMBRAZAOSOCIAL,
                                {LBLCRS, LBLIDtRS, LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLRAZAOSOCIAL}, LBLFORMULARIO,
                                LBLPROCESSO);
        // The label's text is the sign that an entity was taken. While it is empty the frames are
        // not switched, and the user can go on picking.
        if (!LBLRAZAOSOCIAL->text().isEmpty()) subrazao::mostrarEscolhida(FRAMOSTRARRS, FRARAZAOSOCIAL, BTCANCELAR);
    });
}

// Drops the chosen entity so that another can be picked. The entity list is reloaded afterwards
// for the type still standing in CMBTIPORAZAO.
void SIS_FRMCADASTRO_SUBRAZAO::LBLRAZAOSOCIAL_Click() {
    rotina("LBLRAZAOSOCIAL_Click", [this] {
        subrazao::soltarEscolhida(FRAMOSTRARRS, FRARAZAOSOCIAL, LBLCRS, LBLRAZAOSOCIAL);
        CMBTIPORAZAO_Click();
    });
}

void SIS_FRMCADASTRO_SUBRAZAO::LBLTIPORS_Click() {
    rotina("LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// Prepares the search for the chosen kind. It is also called from MOSTRAR_OBJETOS, so it must work
// without a user's pick. The two kinds differ here in the help text alone; the column searched is
// decided in CARREGAR_GRIDCEP from the same box text, so the option texts have to agree in
// CARREGAR_COMBO and both of these methods.
void SIS_FRMCADASTRO_SUBRAZAO::CMBOPCAO_Click() {
    rotina("CMBOPCAO_Click", [this] {
        const QString t = CMBOPCAO->currentText();
        if (t.isEmpty()) return;
        for (auto *b : {BtExcluir, BTALTERAR, BtSalvar, BTPESQUISAR}) b->hide();
        FRACONSULTAR->show();
        FRAGRID->hide();
        AJUSTAR_GRIDCEP();
        if (t == QLatin1String("SUBRAZAO")) {
            FRAGRID->show();
            LBLAJUDA->setText(QStringLiteral("DIGITE O NOME DA SUBRAZÃO  E TECLE ENTER PARA CARREGAR A  GRID COM OS DADOS  "
                                             ",LOGO APOS SELECIONE O ITEM DA GRID E SIGA O AJUDA"));
        } else if (t == QLatin1String("RAZAO SOCIAL")) {
            FRAGRID->show();
            LBLAJUDA->setText(QStringLiteral("DIGITE O NOME DO FUNCIONARIO E TECLE ENTER PARA CARREGAR A  GRID COM OS "
                                             "DADOS DA  SUBRAZÃO,LOGO APOS SELECIONE O ITEM DA GRID E SIGA O AJUDA"));
        }
    });
}

void SIS_FRMCADASTRO_SUBRAZAO::TXTPESQUISA_KeyPress() {
    rotina("TXTPESQUISA_KeyPress", [this] {
        // An empty text starts no search, so Enter in a blank box does not list the whole table.
        if (!FRAGRID->TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCEP();
    });
}

// Takes the clicked row's key and opens that row in mode SEL.
void SIS_FRMCADASTRO_SUBRAZAO::GRIDDADOS_Click() {
    rotina("GRIDDADOS_Click", [this] {
        // Row 0 holds the headings, so a grid of one row has no data and a click on row 0 picks
        // nothing.
        if (GRIDDADOS->Rows() <= 1 || GRIDDADOS->Row() < 1) return;
        // Column 0 is the key, because CARREGAR_GRIDCEP fills CHAVE first. The key is set before
        // INICIAR_TELA runs, as MOSTRAR_DADOS reads the row by LBLCODRAZAO.
        LBLCODRAZAO = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        LBLCODIGO->setText(LBLCODRAZAO);
        if (!LBLCODRAZAO.isEmpty() && (modo("CONSULTAR") || modo("ALTERAR"))) {
            LBLPROCESSO = QStringLiteral("SEL");
            INICIAR_TELA();
        }
    });
}

// Checks the required fields and reports through FLAG_CONSISTE: VER means refused, empty means
// passed. Callers must test the flag right after the call. The fields are looked at only in modes
// INCLUIR and ALTERAR; in any other mode the flag comes back empty.
void SIS_FRMCADASTRO_SUBRAZAO::CONSISTE() {
    rotina("CONSISTE", [this] {
        // The flag is cleared first so that an earlier refusal cannot block this attempt. It does
        // not live in the form object: the lambda below sets it without capturing anything.
        FLAG_CONSISTE.clear();
        if (!modo("INCLUIR") && !modo("ALTERAR")) return;
        auto recusar = [](const QString &msg) {
            MsgBox(msg, Botoes::Ok, Icone::Informacao, TITULO_AVISO);
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        if (TXTNOME->text().isEmpty()) {
            recusar(QStringLiteral("FAVOR INFORMAR O NOME DA SUBRAZAO!"));
            TXTNOME->setFocus();
            return;
        }
        // The type counts as given when either the box shows a text or a type code is held, so a
        // code without a visible text is enough.
        if (CMBTIPORAZAO->currentText().isEmpty() && LBLIDtRS.isEmpty()) {
            recusar(QStringLiteral("FAVOR INFORMAR O TIPO DE RAZAO DA SUBRAZAO!"));
            return;
        }
        // The test is on the entity's code, not on the text in the box: a name that was typed but
        // not picked leaves LBLCRS empty and is refused.
        if (LBLCRS.isEmpty()) recusar(QStringLiteral("FAVOR INFORMAR A Razão Social Da SubRazão!"));
    });
}

// Checks, writes and then goes back to the start. When the write is refused the method ends before
// the reset, so the row stays on the screen.
void SIS_FRMCADASTRO_SUBRAZAO::BtSalvar_Click() {
    rotina("BtSalvar_Click", [this] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        if (!GRAVAR_SUBRAZAO()) return;
        BTCANCELAR_Click();
    });
}

// Moves the shown row from viewing to editing. REPARAR makes BtSalvar visible, and since it is not
// INCLUIR, GRAVAR_SUBRAZAO takes its altering branch.
void SIS_FRMCADASTRO_SUBRAZAO::BTALTERAR_Click() {
    rotina("BTALTERAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("REPARAR");
        INICIAR_TELA();
    });
}

// Sends the form back to the choice of a role. Saving and deleting end here too, so a change to
// this reset affects all three.
void SIS_FRMCADASTRO_SUBRAZAO::BTCANCELAR_Click() {
    rotina("BTCANCELAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_SUBRAZAO::BTSAIR_Click() {
    rotina("BTSAIR_Click", [this] { descarregar(); });
}

void SIS_FRMCADASTRO_SUBRAZAO::BTPESQUISAR_Click() {
    rotina("BTPESQUISAR_Click", [this] { BTPESQUISAR->hide(); });
}

void SIS_FRMCADASTRO_SUBRAZAO::MNU_CADCEP_BAIRRO_Click() {
    rotina("MNU_CADCEP_BAIRRO_Click", [this] {
        TELA_CHAMADORA = QStringLiteral("CADASTRO BAIRRO");
        abrirTela(QStringLiteral("SIS_SUBFRMCADASTRO_BAIRRO"));
    });
}

// Opens the menu on a right click on the form's bare surface; over a visible child widget childAt
// finds something and no menu appears. That test needs form coordinates, whereas popup needs
// screen coordinates, hence the two different positions.
void SIS_FRMCADASTRO_SUBRAZAO::mouseReleaseEvent(QMouseEvent *e) {
    rotina("Form_MouseUp", [&] {
        if (e->button() == Qt::RightButton && !childAt(e->position().toPoint()))
            MNU_FRMCADCEP->popup(e->globalPosition().toPoint());
    });
}

// Hides the buttons first and then adds back those of the present mode, so nothing remains from
// the mode before. At the start only help and exit are offered.
void SIS_FRMCADASTRO_SUBRAZAO::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [this] {
        for (auto *b : {BTALTERAR, BtExcluir, BtSalvar, BTCANCELAR, BTSAIR, BTPESQUISAR}) b->hide();
        BTAJUDA->show();
        BTSAIR->show();
        if (modo("INICIAR")) return;
        BTCANCELAR->show();
        if (modo("INCLUIR") || modo("REPARAR")) BtSalvar->show();
        // Only the cashier rows (through process 1251) and the seller rows
        // (through process 90) are altered or deleted here.
        if (modo("SEL") && ((LBLPRC == QLatin1String("2201") && LBLPSE == QLatin1String("1251")) ||
                            (LBLPRC == QLatin1String("2202") && LBLPSE == QLatin1String("90")))) {
            BtExcluir->show();
            BTALTERAR->show();
        }
    });
}

// Lays the screen out for the present mode: everything that depends on the mode is hidden first,
// then one branch shows its own part. A new frame has to join the hiding list, or it would stay
// visible when the mode changes.
void SIS_FRMCADASTRO_SUBRAZAO::MOSTRAR_OBJETOS() {
    rotina("MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->show();
        CMBSEL->hide();
        CMBOPCAO->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{FRADADOS, FRAMOSTRARRS, FRARAZAOSOCIAL, FRAINFO, FRAGRID,
                                                           FRACONSULTAR})
            w->hide();
        const QString msg2 = QStringLiteral("EM SEGUIDA SELECIONE O PROCESSO DESEJADO");
        if (modo("INICIAR")) {
            FRAINFO->show();
            CMBSELECAO->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES - SIGA AJUDA"));
            LBLMSG1->setText(QStringLiteral("SELECIONE O TIPO DE SUB RAZÃO QUE DESEJA CADASTRAR/CONSULTAR/EDITAR"));
            LBLMSG2->setText(msg2);
        } else if (modo("SELECAO")) {
            LBLAJUDA->show();
            FRAINFO->show();
            CMBSEL->show();
            // The role is locked once chosen, because LBLPRC and the operations list belong to it.
            // The way to another role is BTCANCELAR, whose mode INICIAR unlocks the box.
            CMBSELECAO->setEnabled(false);
            CMBSEL->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE O CADASTRO DESEJADO OU TECLE CANCELAR PARA DEFINIR OUTRO TIPO OU "
                                             "SAIR PARA SAIR DO FORMULARIO ATUAL"));
            LBLMSG1->setText(CMBSELECAO->currentText());
            LBLMSG2->setText(msg2);
        } else if (modo("INCLUIR")) {
            CMBSEL->show();
            FRADADOS->show();
            FRARAZAOSOCIAL->show();
            CMBSEL->setEnabled(false);
            FRADADOS->setEnabled(true);
            // NOVO stands where the key will be and is not a number, so MOSTRAR_DADOS would fail
            // to parse it and read nothing. GRAVAR_SUBRAZAO replaces it with the key of the new
            // row.
            LBLCODRAZAO = QStringLiteral("NOVO");
            LBLCODIGO->setText(LBLCODRAZAO);
            FRADADOS->setTitle(QStringLiteral("INCLUIR VENDEDOR DO SISTEMA KORVANDE"));
            LBLAJUDA->setText(
                QStringLiteral("SELECIONE O FUNCIONARIO ,E EM SEGUIDA A RAZAO SOCIAL QUE DESEJA INCLUIR AO SISTEMA"));
            // The layout loads the entity type and its list again, after CARREGAR_COMBO.
            CMBTIPORAZAO_Click();
        } else if (modo("CONSULTAR") || modo("ALTERAR") || modo("EXCLUIR")) {
            CMBSEL->show();
            FRACONSULTAR->show();
            CMBOPCAO->show();
            CMBSEL->setEnabled(false);
            CMBOPCAO_Click();
        } else if (modo("SEL")) {
            CMBSEL->show();
            FRADADOS->show();
            FRAMOSTRARRS->show();
            LBLAJUDA->show();
            CMBSEL->setEnabled(false);
            // Disabling the frame disables its children as well, so the row is view-only in this
            // mode, and the entity label inside it takes no clicks. REPARAR enables the frame
            // again.
            FRADADOS->setEnabled(false);
            LBLAJUDA->setText(QStringLiteral("SELECIONE O TIPO DE PROCESSO "));
        } else if (modo("REPARAR")) {
            CMBSEL->show();
            FRADADOS->show();
            FRARAZAOSOCIAL->show();
            LBLAJUDA->show();
            CMBSEL->setEnabled(false);
            FRADADOS->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("ALTERE OS DADOS DESEJADOS E TECLE SALVAR "));
            // The stored names are put in as edit text, not picked as items. This emits no
            // activated signal, so the pick handlers do not run and the loaded LBLCRS is kept.
            CMBRAZAOSOCIAL->setEditText(LBLRAZAOSOCIAL->text());
            CMBTIPORAZAO->setEditText(LBLTIPORS->text());
        }
    });
}

// ---- The role tables -------------------------------------------------------------

void SIS_FRMCADASTRO_SUBRAZAO::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        const Papel *p = papelDoCodigo(LBLPRC);
        bool ok = false;
        const qint64 chave = LBLCODRAZAO.toLongLong(&ok);
        if (!p || !ok) return;
        // Emptied before the read, so when no row is found a later save cannot compare with a row
        // loaded earlier.
        m_lida = LinhaCarregada();
        if (const auto l = subrazao::lerSubrazao(banco(QStringLiteral("KORVANDE")), *p, chave)) {
            m_lida = l->lida;
            if (l->nome) TXTNOME->setText(*l->nome);
            if (l->crs) LBLCRS = *l->crs;
            if (l->razaoSocial) {
                LBLRAZAOSOCIAL->setText(*l->razaoSocial);
                CMBRAZAOSOCIAL->setEditText(LBLRAZAOSOCIAL->text());
            }
            if (l->tipoRs) {
                // LBLTIPORS serves as caption and as holder of the type's name, which
                // MOSTRAR_OBJETOS copies back into the box in mode REPARAR.
                LBLTIPORS->setText(*l->tipoRs);
                CMBTIPORAZAO->setEditText(LBLTIPORS->text());
            }
            // What a save compares with to find the user's changes.
            const QMap<QString, QVariant> mostrados = colunasDaTela();
            for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lida.mostrados.insert(it.key(), it.value());
        }
        FECHAR_CONEXAO();
    });
}

// Resets the grid to its headings before each search. The five columns must keep the order of the
// field list that CARREGAR_GRIDCEP passes to encherGrid, as the two are matched by position. The
// row count is hidden because it belonged to the previous result.
void SIS_FRMCADASTRO_SUBRAZAO::AJUSTAR_GRIDCEP() {
    rotina("AJUSTAR_GRIDCEP", [this] {
        GRIDDADOS->hide();
        apoio::ajustarGrid(GRIDDADOS, {{"CODIGO", 1000, 'E'},
                                       {"NOME DA SUBRAZAO", 5000, 'E'},
                                       {"TIPO RAZAO", 1800, 'E'},
                                       {"RAZAO SOCIAL", 5000, 'E'},
                                       {"STATUS", 10000, 'E'}});
        GRIDDADOS->show();
        GRIDDADOS->setEnabled(true);
        FRAGRID->esconderQuantidade();
    });
}

// Runs the search for the chosen role and fills the grid. Only fixed texts and names from the role
// map enter the SQL itself; what the user typed travels as a bound value.
void SIS_FRMCADASTRO_SUBRAZAO::CARREGAR_GRIDCEP() {
    rotina("CARREGAR_GRIDCEP", [this] {
        AJUSTAR_GRIDCEP();
        const Papel *p = papelDoCodigo(LBLPRC);
        if (!p) return;
        QString onde = QStringLiteral("A.SIT_REG = 'E'");
        QVariantList valores;
        const QString campo = CMBOPCAO->currentText();
        if (campo == QLatin1String("SUBRAZAO") || campo == QLatin1String("RAZAO SOCIAL")) {
            onde += campo == QLatin1String("SUBRAZAO") ? QStringLiteral(" AND A.NOME LIKE ?")
                                                       : QStringLiteral(" AND R.RAZAO_SOCIAL LIKE ?");
            // The value is added under the same condition as the question mark in the filter,
            // which keeps markers and values equal in number: one of each for the two kinds, none
            // for any other text.
            valores << FRAGRID->padrao();
        }
        // "CODIGO" orders by the key and "NOME" by the row's name; any other
        // text, the box's "RAZÃO" and "SUBRAZÃO" too, leaves the order to the database.
        const QString ordem = FRAGRID->CMBORDENAR->currentText();
        QString ordenar;
        // A column name cannot be a bound value, so it is joined into the text; it comes from the
        // role map. Role 2201 gives ORDER BY A.cCXA.
        if (ordem == QLatin1String("CODIGO")) ordenar = QStringLiteral(" ORDER BY A.%1").arg(QLatin1String(p->chave));
        else if (ordem == QLatin1String("NOME")) ordenar = QStringLiteral(" ORDER BY A.NOME");
        Recordset rs;
        subrazao::abrirListaSubrazao(rs, banco(QStringLiteral("KORVANDE")), *p, onde, ordenar, valores);
        const int n = apoio::encherGrid(GRIDDADOS, rs,
                                        {QStringLiteral("CHAVE"), QStringLiteral("NOME"), QStringLiteral("TIPO_RS"),
                                         QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("STATUS")});
        // The recordset is closed before the connection it was opened on.
        rs.Close();
        FECHAR_CONEXAO();
        // With no match the grid keeps its headings, and neither the help text nor the count
        // changes.
        if (n == 0) return;
        LBLAJUDA->setText(QStringLiteral("SELECIONE UM ITEM ,DANDO UM DUPLO CLICK NA LINHA DA GRID SELECIONADA"));
        FRAGRID->mostrarQuantidade(n);
    });
}

// The role's table when the operator may write it: the supervisor and
// manager rows gate access levels, so the operator's level is read again
// from the database right before each write.
const Papel *SIS_FRMCADASTRO_SUBRAZAO::papelGravavel() {
    const Papel *p = papelDoCodigo(LBLPRC);
    // A null result means either an unknown role or a refused supervisor check. The callers do not
    // tell them apart and simply write nothing.
    if (!p) return nullptr;
    if (p->restrito && !exigirSupervisor()) return nullptr;
    return p;
}

// Gathers the columns the screen holds at this moment, for the save and for the comparison copy in
// m_lida. An empty field becomes nullopt, meaning that the screen does not hold the column, which
// is not the same as a column with a null value.
QMap<QString, QVariant> SIS_FRMCADASTRO_SUBRAZAO::colunasDaTela() const {
    const auto seHouver = [](const QString &s, const QVariant &v) {
        return s.isEmpty() ? std::nullopt : std::optional<QVariant>(v);
    };
    const QString nome = TXTNOME->text();
    return subrazao::colunasSubrazao(seHouver(LBLIDtRS, apoio::chaveOuNulo(LBLIDtRS)),
                                     seHouver(LBLCRS, apoio::chaveOuNulo(LBLCRS)),
                                     nome.isEmpty() ? std::nullopt : std::optional<QString>(nome));
}

// Writes the row and tells the caller whether it was written. The result travels in a captured
// variable because a return inside the lambda leaves only the lambda; it starts as false, so an
// early exit counts as not written.
bool SIS_FRMCADASTRO_SUBRAZAO::GRAVAR_SUBRAZAO() {
    bool gravou = false;
    rotina("GRAVAR_SUBRAZAO", [&] {
        const Papel *p = papelGravavel();
        if (!p) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        if (modo("INCLUIR")) {
            // The insert returns the new row's key, which takes the place of NOVO in the text and
            // then in the label.
            LBLCODRAZAO = QString::number(subrazao::incluirSubrazao(c, *p, apoio::chaveOuNulo(LBLIDtRS),
                                                                    apoio::chaveOuNulo(LBLCRS),
                                                                    apoio::textoOuNulo(TXTNOME->text())));
            LBLCODIGO->setText(LBLCODRAZAO);
        } else {
            // Only what the screen holds is written, and of it only what the
            // user changed; refused, the row is shown as it now stands.
            if (!gravarOuRecarregar([&] { subrazao::alterarSubrazao(c, colunasDaTela(), m_lida); },
                                    [&] {
                                        // The row is read again under mode SEL, and the former
                                        // mode is then put back, so the user stays in the same
                                        // operation with the reloaded values.
                                        const QString processo = LBLPROCESSO;
                                        LBLPROCESSO = QStringLiteral("SEL");
                                        MOSTRAR_DADOS();
                                        LBLPROCESSO = processo;
                                    })) {
                FECHAR_CONEXAO();
                return;
            }
        }
        FECHAR_CONEXAO();
        // Set only after the write and the closing of the connection; BtSalvar_Click resets the
        // form on this value.
        gravou = true;
    });
    return gravou;
}

// Deletes the shown row after a confirmation, then returns to the start. Any answer but yes ends
// the method before the database is touched.
void SIS_FRMCADASTRO_SUBRAZAO::BtExcluir_Click() {
    rotina("BtExcluir_Click", [this] {
        LBLPROCESSO = QStringLiteral("EXCLUIR");
        if (MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA SUBRAZAO ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
            return;
        // The mode is already EXCLUIR here, so CONSISTE skips the field checks and leaves the flag
        // empty: a row with a missing name or entity can still be deleted.
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // Asked after the confirmation and directly before the delete, so the operator's level is
        // checked as it stands at that moment.
        const Papel *p = papelGravavel();
        if (!p) return;
        subrazao::excluirSubrazao(banco(QStringLiteral("KORVANDE")), *p, apoio::chaveOuNulo(LBLCODRAZAO));
        FECHAR_CONEXAO();
        BTCANCELAR_Click();
    });
}

}  // namespace korv
