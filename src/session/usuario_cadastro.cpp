/*
 * Runs the user register as a screen driven by a mode held in LBLPROCESSO: INICIAR, INCLUIR,
 * INFORMAR, SEL or ALTERAR. Handlers set the mode and call INICIAR_TELA, and the overrides here
 * fill the combos and show the widgets that fit it. The operation number from pse() is the second
 * piece of shared state: it picks the buttons, the filter of the list and the kind of write. A
 * search fills the grid, a click on a row puts its code in LBLCODIGO, and saving, blocking and
 * releasing share one path that checks, asks for the supervisor, writes and goes back to INICIAR.
 */
#include "session/usuario_cadastro.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "core/razao.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "session/acesso_supervisor.h"
#include "session/login_teclas.h"
#include "session/usuario_cadastro_dados.h"
#include "session/usuario_lista.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"
#include "ui/gravar_alteracao.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

namespace {

// The entity types a user can belong to (their tables come from the
// registry) and whether their table keeps a head office.
struct TipoEntidade {
    const char *nome;
    int idtRS;
    bool matriz;
};
// The order here is the order shown in CMBTIPORAZAO. CMBRAZAOSOCIAL_Click finds the entry again by
// comparing the whole name, so names must stay unique; the numbers follow no sequence (FUNCIONARIO
// is second in the list but has 3).
const TipoEntidade TIPOS[] = {{"CLIENTE", 1, true},        {"FUNCIONARIO", 3, false},   {"FORNECEDOR", 4, true},
                              {"TRANSPORTADORA", 6, true}, {"CONTABILIDADE", 11, false}, {"SOCIO", 7, false},
                              {"CONVIDADO", 13, false}};


}  // namespace

// The frames are built from top to bottom because each builder appends to the same layout. The
// signals are connected after the grid exists, since ligarSinais connects to it as well.
SIS_FRMCADASTRO_USUARIO::SIS_FRMCADASTRO_USUARIO() : TelaAcesso({2, "S002016", "S002001"}) {
    setObjectName(QStringLiteral("SIS_FRMCADASTRO_USUARIO"));
    setWindowTitle(QStringLiteral("CADASTRO DE USUARIO"));
    auto *raiz = new QVBoxLayout(this);
    montarBarra(raiz);
    montarQuadroDados(raiz);
    montarQuadroPesquisa(raiz);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    raiz->addWidget(GRIDDADOS);
    ligarSinais();
    // Must stay last: the start reads and shows widgets from all the builders above. Virtual calls
    // made from here reach this class's overrides, but would not reach those of a class derived
    // from it.
    Form_Load();
}

// The toolbar and the operations frame.
void SIS_FRMCADASTRO_USUARIO::montarBarra(QVBoxLayout *raiz) {
    auto *linha = new QHBoxLayout;
    BtSalvar = kit::botao(this, nullptr, QStringLiteral("&Salvar"));
    BtSalvar->setToolTip(QStringLiteral("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    BTCANCELAR = kit::botao(this, nullptr, QStringLiteral("&Cancelar"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇÃO EM ANDAMENTO"));
    BTSAIR = kit::botao(this, nullptr, QStringLiteral("&Sair"));
    BTSAIR->setToolTip(QStringLiteral("PERMITI SAIR DO FORMULARIO"));
    BTALTERAR = kit::botao(this, nullptr, QStringLiteral("&Alterar"));
    BtExcluir = kit::botao(this, nullptr, QStringLiteral("&Excluir"));
    BTBLOQUEAR = kit::botao(this, nullptr, QStringLiteral("&Bloquear"));
    BTLIBERAR = kit::botao(this, nullptr, QStringLiteral("&LIBERAR"));
    BtImp = kit::botao(this, nullptr, QStringLiteral("Im&primir"));
    BTAJUDA = kit::botao(this, nullptr, QStringLiteral("AJUDA"));
    // This list, not the order of creation, sets the order of the buttons on the bar.
    for (QPushButton *b : {BtSalvar, BTALTERAR, BtExcluir, BTBLOQUEAR, BTLIBERAR, BtImp, BTCANCELAR, BTAJUDA, BTSAIR})
        linha->addWidget(b);
    raiz->addLayout(linha);

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    auto *lo = new QHBoxLayout(FRAOPCAO);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    // CMBSEL is not created here. Adding it to this layout makes it a child of FRAOPCAO, so hiding
    // or disabling the frame also takes the choice of operation away.
    lo->addWidget(CMBSEL);
    lo->addWidget(CMBOPCAO);
    raiz->addWidget(FRAOPCAO);
    LBLAJUDA = new QLabel(this);
    raiz->addWidget(LBLAJUDA);
}

// The user's name, his entity and its status.
void SIS_FRMCADASTRO_USUARIO::montarQuadroDados(QVBoxLayout *raiz) {
    FRADADOS = new QGroupBox(this);
    auto *fd = new QGridLayout(FRADADOS);
    LBLCODIGO = new QLabel(FRADADOS);
    TXTNOME = new QLineEdit(FRADADOS);
    // MOSTRAR_DADOS and GRAVAR_SIS_SRS_USUARIO count on this limit cutting longer text: they
    // compare with what the box holds, not with the stored name.
    TXTNOME->setMaxLength(30);
    fd->addWidget(new QLabel(QStringLiteral("CODIGO "), FRADADOS), 0, 0);
    fd->addWidget(LBLCODIGO, 0, 1);
    fd->addWidget(new QLabel(QStringLiteral("USUARIO  -30 Caracteres"), FRADADOS), 1, 0);
    fd->addWidget(TXTNOME, 1, 1);
    FRARAZAOSOCIAL = new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), FRADADOS);
    CMBTIPORAZAO = new QComboBox(FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = new QComboBox(FRARAZAOSOCIAL);
    auto *fr = new QFormLayout(FRARAZAOSOCIAL);
    fr->addRow(QStringLiteral("TIPO RS :"), CMBTIPORAZAO);
    fr->addRow(CMBRAZAOSOCIAL);
    fd->addWidget(FRARAZAOSOCIAL, 2, 0, 1, 2);
    FRAMOSTRARRS = new QGroupBox(QStringLiteral("RAZAO SOCIAL SELECIONADA"), FRADADOS);
    const QString dica = QStringLiteral(
        "RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");
    // Flat buttons stand in for labels because a QLabel has no clicked signal, and a click on
    // either one clears the chosen entity.
    LBLTIPORS = new QPushButton(FRAMOSTRARRS);
    LBLRAZAOSOCIAL = new QPushButton(FRAMOSTRARRS);
    for (QPushButton *b : {LBLTIPORS, LBLRAZAOSOCIAL}) {
        b->setFlat(true);
        // In a dialog, Enter can press an auto-default button; here that would drop the entity
        // while the user is typing in another field.
        b->setAutoDefault(false);
        b->setToolTip(dica);
    }
    auto *fm = new QVBoxLayout(FRAMOSTRARRS);
    fm->addWidget(LBLTIPORS);
    fm->addWidget(LBLRAZAOSOCIAL);
    fd->addWidget(FRAMOSTRARRS, 3, 0, 1, 2);
    FRASTATUS = new QGroupBox(FRADADOS);
    LBLSPS = new QLabel(FRASTATUS);
    LBLSTATUS = new QLabel(FRASTATUS);
    auto *fst = new QHBoxLayout(FRASTATUS);
    fst->addWidget(new QLabel(QStringLiteral("STATUS DO PROCESSO KORVANDE"), FRASTATUS));
    fst->addWidget(LBLSPS);
    fst->addWidget(LBLSTATUS);
    fd->addWidget(FRASTATUS, 4, 0, 1, 2);
    raiz->addWidget(FRADADOS);
}

// The search row and the code search.
void SIS_FRMCADASTRO_USUARIO::montarQuadroPesquisa(QVBoxLayout *raiz) {
    // The caption must match the "search on Enter" text that TelaAcesso compares with, including
    // the two spaces.
    FRAGRID = new QGroupBox(QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"), this);
    auto *lg = new QHBoxLayout(FRAGRID);
    TXTPESQUISA = new QLineEdit(FRAGRID);
    // Needs FRAGRID to exist, as the option buttons are created as its children.
    montarOpcoesBusca();
    // The two orders are offered, so that the list can be ordered at all.
    CMBORDENAR = new QComboBox(FRAGRID);
    CMBORDENAR->setEditable(true);
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    // On an editable box this empties the text, so no order is chosen at first. On a box that is
    // not editable an unmatched text changes nothing, and NOME would stay selected.
    CMBORDENAR->setCurrentText(QString());
    lg->addWidget(new QLabel(QStringLiteral("USUARIO"), FRAGRID));
    // The search box takes the room the row leaves, never less than a name.
    TXTPESQUISA->setMinimumWidth(TXTPESQUISA->fontMetrics().averageCharWidth() * 30);
    lg->addWidget(TXTPESQUISA, 1);
    for (QRadioButton *o : {OPTQQPARTE, OPTCOMECA, OPTFIM}) lg->addWidget(o);
    lg->addWidget(new QLabel(QStringLiteral("ORDENAR POR:"), FRAGRID));
    lg->addWidget(CMBORDENAR);
    lg->addWidget(new QLabel(QStringLiteral("LIMPAR PESQUISA"), FRAGRID));
    raiz->addWidget(FRAGRID);
    FRAPESQUISAR = new QGroupBox(QStringLiteral("PESQUISAR"), this);
    CMBSELPESQUISA = new QComboBox(FRAPESQUISAR);
    TXTOPCAO = new QLineEdit(FRAPESQUISAR);
    auto *lp = new QHBoxLayout(FRAPESQUISAR);
    lp->addWidget(CMBSELPESQUISA);
    lp->addWidget(TXTOPCAO);
    lp->addStretch(1);
    raiz->addWidget(FRAPESQUISAR);
}

// The boxes' keys and every other signal of the screen.
void SIS_FRMCADASTRO_USUARIO::ligarSinais() {
    // The type is only picked from the list: a typed character is dropped
    // (it would pick the first type it begins), Tab and the list keys pass.
    new FiltroTeclas(CMBTIPORAZAO, [this](QKeyEvent *k) {
        if (k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        tratar("S002005", "CMBTIPORAZAO_KeyPress", [] {});
        return true;
    });
    // The grid frame's caption stays "search on Enter" on this screen, so a
    // change of the text loads nothing.
    ligarPesquisa("S002026", "S002025", [this] { CARREGAR_GRIDUSUARIO(); });
    new FiltroTeclas(TXTOPCAO, [this](QKeyEvent *k) {
        if (!ehEnter(k)) return false;
        // A code typed in the code box is searched on Enter.
        tratar("S002026", "TXTPESQUISA_KeyPress", [&] { CARREGAR_GRIDUSUARIO(); });
        return true;
    });
    // activated fires when the user picks an item, not when code changes the selection.
    // CARREGAR_COMBO and MOSTRAR_DADOS can therefore set these boxes without running the click
    // handlers, and MOSTRAR_OBJETOS has to call them itself where it needs their effect.
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] { CMBTIPORAZAO_Click(); });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] { CMBRAZAOSOCIAL_Click(); });
    connect(LBLTIPORS, &QPushButton::clicked, this,
            [this] { tratar("S002006", "LBLTIPORS_Click", [&] { limparEntidade(); }); });
    connect(LBLRAZAOSOCIAL, &QPushButton::clicked, this,
            [this] { tratar("S002008", "LBLRAZAOSOCIAL_Click", [&] { limparEntidade(); }); });
    // textEdited ignores setText, so showing a stored name does not bring up the save button;
    // typing does. In INCLUIR this is what makes the button appear.
    connect(TXTNOME, &QLineEdit::textEdited, this,
            [this] { tratar("S002024", "TXTNOME_Change", [&] { BtSalvar->show(); }); });
    connect(CMBOPCAO, &QComboBox::activated, this, [this] { CmbOpcao_Click(); });
    connect(CMBSELPESQUISA, &QComboBox::activated, this, [this] {
        tratar("S002003", "CMBSELPESQUISA_Click", [&] {
            // The return leaves only the function given to tratar. The code box is opened by this
            // pick alone, since CmbOpcao_Click hides it.
            if (CMBSELPESQUISA->currentText() != QStringLiteral("CODIGO")) return;
            TXTOPCAO->show();
            TXTOPCAO->setEnabled(true);
            TXTOPCAO->setMaxLength(20);
            TXTOPCAO->setFixedWidth(kit::px(900));
            TXTOPCAO->clear();
            TXTOPCAO->setFocus();
        });
    });
    // A new order reloads the list at once, without the test for an empty search text that Enter
    // goes through.
    connect(CMBORDENAR, &QComboBox::activated, this, [this] { CARREGAR_GRIDUSUARIO(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTBLOQUEAR, &QPushButton::clicked, this, [this] { BTBLOQUEAR_Click(); });
    connect(BTLIBERAR, &QPushButton::clicked, this, [this] { BTLIBERAR_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
}

void SIS_FRMCADASTRO_USUARIO::Form_Load() {
    tratar("S002000", "Form_Load", [&] {
        TELA_ATUAL = QStringLiteral("CADASTRO USUARIO");
        // The mode has to be set before INICIAR_TELA, as the routines that fill and show the
        // screen branch on it.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Clears the hidden strings along with the visible fields. LBLCRS matters most: left filled, it
// would link the next user saved to the entity of the one before.
void SIS_FRMCADASTRO_USUARIO::LIMPAR_CAMPOS() {
    tratar("S002009", "LIMPAR_CAMPOS", [&] {
        TXTNOME->clear();
        LBLCODIGO->clear();
        for (QString *s : {&LBLCMZ, &LBLCODPESQUISA, &LBLESPECIE, &LBLCRS, &LBLIDcRS, &LBLIDtRS}) s->clear();
        LBLRAZAOSOCIAL->setText(QString());
        CMBRAZAOSOCIAL->setCurrentText(QString());
        // Index -1 leaves no entity selected, so currentText is empty and CMBRAZAOSOCIAL_Click
        // takes it as nothing chosen.
        CMBRAZAOSOCIAL->setCurrentIndex(-1);
    });
}

// Fills the boxes the mode needs: the entity types for SEL and INCLUIR, the search options for
// INFORMAR and REPARAR. Other modes leave both lists as they are.
void SIS_FRMCADASTRO_USUARIO::CARREGAR_COMBO() {
    tratar("S002017", "CARREGAR_COMBO", [&] {
        if (LBLPROCESSO == QStringLiteral("SEL") || LBLPROCESSO == QStringLiteral("INCLUIR")) {
            // Emptied first, because the mode can be entered many times and addItem would repeat
            // the seven types.
            CMBTIPORAZAO->clear();
            for (const TipoEntidade &t : TIPOS) CMBTIPORAZAO->addItem(QString::fromLatin1(t.nome));
            // The default type of a new user. Setting it from code does not load the entities; in
            // INCLUIR, MOSTRAR_OBJETOS does that by calling CMBTIPORAZAO_Click.
            CMBTIPORAZAO->setCurrentText(QStringLiteral("FUNCIONARIO"));
        } else if (LBLPROCESSO == QStringLiteral("REPARAR") || LBLPROCESSO == QStringLiteral("INFORMAR")) {
            CMBOPCAO->clear();
            CMBOPCAO->addItems({QStringLiteral("DIRETO GRID"), QStringLiteral("CIDADE/BAIRRO"), QStringLiteral("OUTROS")});
            // Chosen as the default so that CmbOpcao_Click, called for INFORMAR, finds a text and
            // opens the direct search.
            CMBOPCAO->setCurrentText(QStringLiteral("DIRETO GRID"));
        }
    });
}

// Turns the chosen operation into a mode: 81 goes straight to the entry form, while 89, 97, 105
// and 106 first need a user from the list. Another number keeps the current mode, and the screen
// is started again all the same.
void SIS_FRMCADASTRO_USUARIO::aoEscolherOperacao(qint32 p) {
    tratar("S002015", "CMBSEL_Click", [&] {
        if (p == 81)
            LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (p == 89 || p == 97 || p == 105 || p == 106)
            LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// Hides the buttons first, then shows those of the mode, so nothing is left over from the mode
// before. BTCANCELAR is not in the hidden list, so each branch sets it itself. In SEL the
// operation decides: 89 adds alter and delete, 105 adds block, 106 adds release, and 97 adds
// nothing to cancel and exit.
void SIS_FRMCADASTRO_USUARIO::MOSTRAR_BOTOES() {
    tratar("S002023", "MOSTRAR_BOTOES", [&] {
        for (QPushButton *b : {BTSAIR, BtSalvar, BtExcluir, BTALTERAR, BtImp, BTBLOQUEAR, BTLIBERAR}) b->hide();
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("INICIAR")) {
            BTSAIR->show();
            BTCANCELAR->hide();
        } else if (m == QStringLiteral("INCLUIR") || m == QStringLiteral("INFORMAR")) {
            // The save button stays hidden here; in INCLUIR it appears with the first edit of the
            // name.
            BTSAIR->show();
            BTCANCELAR->show();
        } else if (m == QStringLiteral("ALTERAR")) {
            BTCANCELAR->show();
            BtSalvar->show();
            BTSAIR->show();
        } else if (m == QStringLiteral("SEL")) {
            BTCANCELAR->show();
            BTSAIR->show();
            if (pse() == 89) {
                BTALTERAR->show();
                BtExcluir->show();
            } else if (pse() == 105) {
                BTBLOQUEAR->show();
            } else if (pse() == 106) {
                BTLIBERAR->show();
            }
        }
    });
}

// Hides the frames and then shows those of the current mode; a new mode needs a branch here and
// one in MOSTRAR_BOTOES, or it shows almost nothing.
void SIS_FRMCADASTRO_USUARIO::MOSTRAR_OBJETOS() {
    tratar("S002022", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        // FRAMOSTRARRS, FRARAZAOSOCIAL and FRASTATUS sit inside FRADADOS, but a child hidden by
        // its own call stays hidden when the parent is shown. That is why the branches show them
        // one by one.
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, FRAGRID, FRAPESQUISAR, FRADADOS,
                                                           GRIDDADOS, FRAMOSTRARRS, FRARAZAOSOCIAL, FRASTATUS})
            w->hide();
        const QString m = LBLPROCESSO;
        if (m == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            GRIDDADOS->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            // AJUSTAR_GRIDUSUARIO is given the grid as an argument, so the call is wrapped here to
            // run under this screen's location code.
            tratar("S002019", "AJUSTAR_GRIDUSUARIO", [&] { AJUSTAR_GRIDUSUARIO(GRIDDADOS); });
        } else if (m == QStringLiteral("INCLUIR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            FRADADOS->show();
            FRADADOS->setEnabled(true);
            FRARAZAOSOCIAL->show();
            // An alteration leaves the chosen entity's frame read-only; here
            // a click on its name or type clears the choice.
            FRAMOSTRARRS->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral(
                "INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA CANCELAR A OPERAÇÃO"));
            // Called directly because the default type was set from code, which fires no signal.
            // It loads the entities of that type and clears any earlier choice.
            CMBTIPORAZAO_Click();
            // Only a text for the user: an inclusion does not read the code from this label, and
            // toInt would turn it into 0.
            LBLCODIGO->setText(QStringLiteral("NOVO"));
        } else if (m == QStringLiteral("INFORMAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            FRAGRID->show();
            GRIDDADOS->show();
            CMBOPCAO->show();
            tratar("S002019", "AJUSTAR_GRIDUSUARIO", [&] { AJUSTAR_GRIDUSUARIO(GRIDDADOS); });
            // Comes after FRAGRID is shown, since it may hide it again: it leaves visible only the
            // search frame that fits the option in CMBOPCAO.
            CmbOpcao_Click();
        } else if (m == QStringLiteral("ALTERAR")) {
            FRAOPCAO->show();
            // Locks the choice of operation while a user is being altered, because the save reads
            // pse() to decide what to write.
            FRAOPCAO->setEnabled(false);
            FRADADOS->show();
            FRADADOS->setEnabled(true);
            FRAMOSTRARRS->show();
            FRAMOSTRARRS->setEnabled(false);
            LBLAJUDA->setText(QStringLiteral(
                "VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O PROCESSO OU CANCELAR PARA "
                "CANCELAR TODO O PROCESSO"));
        } else if (m == QStringLiteral("SEL")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(false);
            FRADADOS->show();
            // Disabling the frame disables its children too, so in SEL a click on the entity's
            // name or type cannot clear it.
            FRADADOS->setEnabled(false);
            FRAMOSTRARRS->show();
            FRASTATUS->show();
        }
    });
}

// Starts the choice of entity over for the type shown: reloads the list, drops the entity chosen
// before and looks up the type's number. An empty type leaves it all untouched.
void SIS_FRMCADASTRO_USUARIO::CMBTIPORAZAO_Click() {
    if (CMBTIPORAZAO->currentText().isEmpty()) return;
    CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
    // No entity shows as chosen until the user picks one: the pick is what
    // links it (a first item shown by the refill would be saved unlinked).
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    // So an entity chosen before (another include started over it) is
    // dropped with its list, not saved under the type now shown.
    for (QString *s : {&LBLCRS, &LBLIDcRS, &LBLCMZ, &LBLMATRIZ}) s->clear();
    LBLRAZAOSOCIAL->setText(QString());
    // The type number is set before any entity is picked, so it does not tell whether one is
    // linked. An empty LBLCRS does, and CONSISTE tests that.
    LBLIDtRS = QString::number(BUSCAR_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                             QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

// Links the picked entity to the user by copying its keys into the hidden strings that the save
// reads, then swaps the list for the frame with the chosen name.
void SIS_FRMCADASTRO_USUARIO::CMBRAZAOSOCIAL_Click() {
    tratar("S002007", "CMBRAZAOSOCIAL_Click", [&] {
        if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
            CMBRAZAOSOCIAL->setFocus();
            return;
        }
        const TipoEntidade *tipo = nullptr;
        for (const TipoEntidade &t : TIPOS)
            if (CMBTIPORAZAO->currentText() == QString::fromLatin1(t.nome)) tipo = &t;
        // Without a known type there is no table to read from, so nothing is linked.
        if (!tipo) return;
        // The entity of the item picked (names repeat); a typed name finds
        // the first entity of that name.
        if (const auto e = lerEntidadeUsuario(tipo->idtRS, tipo->matriz, CMBRAZAOSOCIAL->currentText(),
                                              codigoDaEscolha(CMBRAZAOSOCIAL))) {
            LBLCRS = e->crs;
            LBLIDtRS = e->idtRS;
            LBLIDcRS = e->idcRS;
            // The value is optional; when the entity has none, LBLCMZ keeps what it held, which
            // CMBTIPORAZAO_Click empties on a change of type.
            if (e->cmz) LBLCMZ = *e->cmz;
            LBLMATRIZ = e->razaoSocial;
            LBLRAZAOSOCIAL->setText(LBLMATRIZ);
            LBLTIPORS->setText(CMBTIPORAZAO->currentText());
        }
        if (LBLIDcRS == QStringLiteral("3")) {
            // The calling form and its mode are stored before the other screen is opened.
            TELA_CHAMADORA = LBLFORMULARIO;
            MODO_TELA_SALVO = LBLPROCESSO;
            abrirTela(QStringLiteral("SIS_SUBFRMFILIAL"));
        }
        // The swap depends on the name, not on the read alone: if no entity was found and none was
        // shown, the list stays open for another try.
        if (!LBLRAZAOSOCIAL->text().isEmpty()) {
            FRARAZAOSOCIAL->hide();
            FRAMOSTRARRS->show();
            BTCANCELAR->show();
            const int n = LBLRAZAOSOCIAL->text().size();
            QFont f = LBLRAZAOSOCIAL->font();
            // Longer names get a smaller font: 19 characters use 14 points, 20 to 39 use 12, 40 to
            // 49 use 10, and from 50 on 8.
            f.setPointSize(n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8);
            LBLRAZAOSOCIAL->setFont(f);
        }
    });
}

// Undoes the choice of an entity and brings the list back. The key and the name are cleared here
// as well because CMBTIPORAZAO_Click returns early when no type is selected.
void SIS_FRMCADASTRO_USUARIO::limparEntidade() {
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    LBLCRS.clear();
    LBLRAZAOSOCIAL->setText(QString());
    CMBTIPORAZAO_Click();
}

// Switches between the ways to search. Both frames are hidden first and one is opened for DIRETO
// GRID or OUTROS; CIDADE/BAIRRO opens neither.
void SIS_FRMCADASTRO_USUARIO::CmbOpcao_Click() {
    tratar("S002002", "CmbOpcao_Click", [&] {
        if (CMBOPCAO->currentText().isEmpty()) return;
        FRAGRID->hide();
        FRAPESQUISAR->hide();
        CMBSELPESQUISA->hide();
        TXTOPCAO->hide();
        LBLCODPESQUISA.clear();
        if (CMBOPCAO->currentText() == QStringLiteral("DIRETO GRID")) {
            FRAGRID->show();
            // Fires the change signal, but an empty text loads nothing.
            TXTPESQUISA->clear();
        } else if (CMBOPCAO->currentText() == QStringLiteral("OUTROS")) {
            FRAPESQUISAR->show();
            CMBSELPESQUISA->show();
            CMBSELPESQUISA->clear();
            CMBSELPESQUISA->addItem(QStringLiteral("CODIGO"));
            // Leaves CODIGO unselected, so the user has to pick it; the pick is what shows the
            // code box, and the load ignores the box until then.
            CMBSELPESQUISA->setCurrentIndex(-1);
        }
    });
}

// Builds the list from the search in use. At most one of the two filters gets a value: the name
// pattern for DIRETO GRID, or the code for OUTROS with CODIGO picked and a text typed. Otherwise
// both stay unset and the query is built without them.
void SIS_FRMCADASTRO_USUARIO::CARREGAR_GRIDUSUARIO() {
    tratar("S002020", "CARREGAR_GRIDUSUARIO", [&] {
        tratar("S002019", "AJUSTAR_GRIDUSUARIO", [&] { AJUSTAR_GRIDUSUARIO(GRIDDADOS); });
        std::optional<QString> padrao;
        std::optional<int> codigo;
        if (CMBOPCAO->currentText() == QStringLiteral("DIRETO GRID")) {
            if (OPTQQPARTE->isChecked() || OPTCOMECA->isChecked() || OPTFIM->isChecked()) padrao = padraoDaPesquisa();
        } else if (CMBOPCAO->currentText() == QStringLiteral("OUTROS") &&
                   CMBSELPESQUISA->currentText() == QStringLiteral("CODIGO") && !TXTOPCAO->text().isEmpty()) {
            // toInt gives 0 for a text that is not a whole number, so "12A" searches for code 0
            // and not for 12.
            codigo = TXTOPCAO->text().toInt();
        }
        // The operation goes into the query too, so the same text can be searched differently when
        // blocking and when altering. The values travel apart from the SQL text.
        const ConsultaUsuarios q = consultaUsuariosCadastro(pse(), padrao, codigo, CMBORDENAR->currentText());
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        preencherGridUsuario(GRIDDADOS, c, q.sql, q.valores);
        FECHAR_CONEXAO();
    });
}

void SIS_FRMCADASTRO_USUARIO::GRIDDADOS_Click() {
    tratar("S002021", "GRIDDADOS_Click", [&] {
        // Row 0 is the heading, and a row with an empty first column holds no user; a click on
        // either does nothing.
        if (GRIDDADOS->Row() < 1 || GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0).isEmpty()) return;
        // The code must be in the label before the screen restarts, because MOSTRAR_DADOS reads
        // the user by it.
        LBLCODIGO->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// Reads the user whose code is in LBLCODIGO and keeps the row in m_lida for a later save. When no
// row is found, the fields stay as they were.
void SIS_FRMCADASTRO_USUARIO::MOSTRAR_DADOS() {
    tratar("S002027", "MOSTRAR_DADOS", [&] {
        if (const auto u = lerUsuarioCadastro(LBLCODIGO->text().toInt(), m_lida)) {
            LBLCODIGO->setText(u->cus);
            TXTNOME->setText(u->nome);
            // The box holds 30 characters: a longer name stored elsewhere is
            // shown cut, and only a name the user changed is written back.
            m_lida.mostrados.insert(QStringLiteral("NOME"), TXTNOME->text());
            // Entity type, entity and status can each be missing. Each pair is tested by its key
            // alone, so the text beside it (tipoRS, razaoSocial, status) must be filled whenever
            // the key is.
            if (!u->idtRS) {
                LBLTIPORS->setText(QString());
                LBLIDtRS.clear();
            } else {
                LBLIDtRS = *u->idtRS;
                LBLTIPORS->setText(*u->tipoRS);
            }
            CMBTIPORAZAO->setCurrentText(LBLTIPORS->text());
            if (!u->crs) {
                LBLCRS.clear();
                LBLRAZAOSOCIAL->setText(QString());
            } else {
                LBLCRS = *u->crs;
                LBLRAZAOSOCIAL->setText(*u->razaoSocial);
            }
            CMBRAZAOSOCIAL->setCurrentText(LBLRAZAOSOCIAL->text());
            if (!u->sps) {
                LBLSPS->clear();
                LBLSTATUS->clear();
            } else {
                LBLSPS->setText(*u->sps);
                LBLSTATUS->setText(*u->status);
            }
        }
    });
}

// Checks the form before a save and answers through FLAG_CONSISTE: VER means stop. A return inside
// the function given to tratar cannot stop the caller, so BtSalvar_Click has to read the flag.
void SIS_FRMCADASTRO_USUARIO::CONSISTE() {
    tratar("S002013", "CONSISTE", [&] {
        // Cleared first, or a refusal from an earlier attempt would block each later save.
        FLAG_CONSISTE.clear();
        // Blocking and releasing are saved from SEL, so they pass without these checks.
        if (LBLPROCESSO != QStringLiteral("INCLUIR") && LBLPROCESSO != QStringLiteral("ALTERAR")) return;
        if (TXTNOME->text().isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME O NOME DO USUARIO!"), Botoes::Ok, Icone::Informacao,
                   QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"));
            FLAG_CONSISTE = QStringLiteral("VER");
            TXTNOME->setFocus();
            return;
        }
        // Only an inclusion with an entity linked is checked for an existing user; a user without
        // an entity goes through.
        if (pse() == 81 && !LBLCRS.isEmpty() &&
            !VERIFICAR_USUARIO_CADASTRADO(qint16(pse()), LBLIDtRS.toInt(), LBLCRS.toInt()))
            FLAG_CONSISTE = QStringLiteral("VER");
    });
}

// Sets the status for the write that follows: 855 for an inclusion (81), 858 for blocking (105),
// 857 for releasing (106). Other operations leave LBLSPS_NEW as it was.
void SIS_FRMCADASTRO_USUARIO::ATUALIZAR_STATUS_KORVANDE() {
    if (pse() == 81)
        LBLSPS_NEW = QStringLiteral("855");
    else if (pse() == 105)
        LBLSPS_NEW = QStringLiteral("858");
    else if (pse() == 106)
        LBLSPS_NEW = QStringLiteral("857");
}

// Inserts for operation 81 and updates for the rest. For an update the name may be swapped back: a
// stored name of 35 characters shows as its first 30, and if those 30 are unchanged the full 35
// are put in dados, so the cut text is not written over them.
void SIS_FRMCADASTRO_USUARIO::GRAVAR_SIS_SRS_USUARIO() {
    tratar("S002018", "GRAVAR_SIS_SRS_USUARIO", [&] {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        DadosUsuario dados{TXTNOME->text(), LBLCRS, LBLIDtRS, LBLSPS_NEW};
        if (pse() == 81) {
            incluirUsuarioCadastro(c, dados);
        } else {
            const int cus = LBLCODIGO->text().toInt();
            // The row read earlier is used only if its key is the code on screen. With m_lida read
            // for 10 and 12 in the label, a fresh record keyed 12 with no read values takes its
            // place, and the name then comes from the box.
            const LinhaCarregada lida = m_lida.valoresChave == QVariantList{cus}
                                            ? m_lida
                                            : LinhaCarregada{QStringLiteral("SIS_SRS_USUARIO"), {QStringLiteral("CUS")}, {cus}, {}};
            // A name left as shown is the stored one, also where the box
            // showed it cut.
            if (lida.mostrados.contains(QStringLiteral("NOME")) &&
                dados.nome == lida.mostrados.value(QStringLiteral("NOME")).toString())
                dados.nome = textoValor(lida.lido(QStringLiteral("NOME")));
            gravarOuRecarregar([&] { alterarUsuarioCadastro(c, lida, pse(), dados); },
                               [&] {
                                   // The way back handed to gravarOuRecarregar: the screen returns
                                   // to SEL and starts again for the user instead of staying in
                                   // the edit.
                                   LBLPROCESSO = QStringLiteral("SEL");
                                   INICIAR_TELA();
                               });
        }
        FECHAR_CONEXAO();
    });
}

// One path for saving, blocking and releasing, told apart by pse(). The checks come before the
// supervisor is asked, and the status is set before the write that uses it.
void SIS_FRMCADASTRO_USUARIO::BtSalvar_Click() {
    tratar("S002014", "BtSalvar_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        if (!exigirSupervisor()) return;
        ATUALIZAR_STATUS_KORVANDE();
        GRAVAR_SIS_SRS_USUARIO();
        // The flag is read again after the write, so if it was set meanwhile the screen is not
        // reset.
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        // Cancelling doubles as the end of a finished save: it brings the screen back to INICIAR.
        BTCANCELAR_Click();
    });
}

void SIS_FRMCADASTRO_USUARIO::BtExcluir_Click() {
    tratar("S002011", "btexcluir_Click", [&] {
        // The supervisor is asked only after a Yes, as && stops at the first false; the delete
        // needs both.
        if (MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE USUARIO ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO !")) == Resposta::Sim &&
            exigirSupervisor()) {
            excluirUsuarioCadastro(LBLCODIGO->text().toInt());
        }
        // Runs whatever the answer, so a No or a refused supervisor also leaves the selected user
        // and returns to the start.
        BTCANCELAR_Click();
    });
}

void SIS_FRMCADASTRO_USUARIO::BTALTERAR_Click() {
    tratar("S002010", "BTALTERAR_Click", [&] {
        // The user being altered is still the one in LBLCODIGO; only the mode changes, which opens
        // the fields and shows the save button.
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_USUARIO::BTCANCELAR_Click() {
    tratar("S002010", "BTCancelar_Click", [&] {
        // Writes nothing; what was typed is given up when the screen starts over in INICIAR.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_USUARIO::BTSAIR_Click() {
    tratar("S002012", "BtSair_Click", [&] { descarregar(); });
}

}  // namespace korv
