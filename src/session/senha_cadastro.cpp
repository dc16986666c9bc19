/*
 * Keeps users' logins, passwords and rights, one screen serving the operations that pse() tells
 * apart, 2030 to 2036. LBLPROCESSO carries the step: "INICIAR" lists the work flow, choosing an
 * operation sets "INFORMAR" to search for a user, and picking one in the grid sets "SEL", which
 * MOSTRAR_OBJETOS turns into "INCLUIR" for the operations saved with BtSalvar. MOSTRAR_DADOS keeps
 * the rows as loaded in m_lida and m_lidaUsuario; the writes compare with them, so that a change
 * made by another station meanwhile refuses the save. FLAG_CONSISTE set to "VER" tells
 * BtSalvar_Click of a failed check or a refused write.
 */
#include "session/senha_cadastro.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/texto.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "session/acesso_rotinas.h"
#include "session/acesso_supervisor.h"
#include "session/login_teclas.h"
#include "session/senha_cadastro_dados.h"
#include "session/fluxo_trabalho.h"
#include "session/usuario_lista.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"
#include "ui/gravar_alteracao.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korv {

namespace {

// One right: `coluna` is the column read and written as well as the key in `modulos`, while
// `caixa` only names the check box. `grupo` picks the frame and, for 1 to 3, ties the right to its
// group's head box; 4 is the special accesses frame, which has no head.
struct Modulo {
    const char *coluna;
    const char *caixa;
    const char16_t *rotulo;
    int grupo;  // 0 none, 1 finance, 2 receiving and dispatch, 3 production and quality
};

// In the order the access row's writer sets them.
const Modulo MODULOS[] = {
    {"P_ADM", "CHKADM", u"5-ADM", 0},
    {"P_FIN", "CHKFIN", u"3-FINANCEIRO", 0},
    {"P_FIN_CCC", "CHKFIN_CCC", u"CONTA CORRENTE", 1},
    {"P_FIN_CXA", "CHKFIN_CXA", u"ACESSO CAIXA", 1},
    {"P_FIN_CBR", "CHKFIN_CBR", u"COBRANÇA", 1},
    {"P_DER", "CHKDER", u"10-DEREC", 0},
    {"P_DER_RX", "CHKDER_RX", u"RECPÇÃO", 2},
    {"P_DER_RTO", "CHKDER_RTO", u"RECEBIMENTO", 2},
    {"P_DER_EXP", "CHKDER_EXP", u"EXPEDICAO", 2},
    {"P_DER_EMB", "CHKDER_EMB", u"EMBALAGEM", 2},
    {"P_DER_FAT", "CHKDER_FAT", u"FATURAMENTO", 2},
    {"P_DER_NFe", "CHKDER_NFe", u"EMISSAO NF", 2},
    {"P_DER_GWS", "CHKDER_GWS", u"GWS", 2},
    {"P_ESTQ", "CHKESTQ", u"2-ESTOQUE", 0},
    {"P_FISCAL", "CHKFISCAL", u"6-FISCAL", 0},
    {"P_SGI", "CHKSGI", u"8-SGI", 0},
    {"P_CPRA", "CHKCPRA", u"9-COMPRA", 0},
    {"P_SPED", "CHKSPED", u"12-SPED", 0},
    {"P_CTRLQP", "CHKCTRLQP", u"7-CTRLProducao", 0},
    {"P_CTRLQP_QL", "CHKCTRLQP_QL", u"CTRL DE QUALIDADE", 3},
    {"P_CTRLQP_CP", "CHKCTRLQP_CP", u"CTRL DE PRODUÇÃO", 3},
    {"P_SERV", "CHKSERV", u"11-SERVIÇO", 0},
    {"P_VDA", "CHKVDA", u"4-COMERCIO", 0},
    {"P_SIS", "CHKSIS", u"1-SISTEMA", 0},
    {"P_SRC", "CHKSRC", u"13-SRC-RETAGUARDA", 0},
    {"P_SFR", "CHKSFR", u"14-SFR-NFCe-PDV", 0},
    {"P_GWS", "CHKGWS", u"17-GWS-SEFAZ", 0},
    {"P_WEB", "CHKWEB", u"32-WEB RELATORIO", 0},
    {"PE_AGDA", "CHKAGDA", u"AGENDA KORVANDE", 4},
    {"PE_GTAR", "CHKGTAR", u"GERENCIADOR DE TAREFA", 4},
};

// Indexed by the two-digit code less 17, so the order must follow the codes without a gap: 17 is
// entry 0 and 31 is entry 14. MOSTRAR_PERMISSAO checks the range 17 to 31 before it reads here; an
// entry added at the end needs that upper bound raised too.
const char16_t *const ESPECIFICOS[] = {u"17  ENSINO",
                                       u"18  AUTO POSTO",
                                       u"19  HOSPITAL",
                                       u"20  CLINICA",
                                       u"21  PARK -ESTACIONAMENTO",
                                       u"22  RHCONTABIL",
                                       u"23  AVDA -IMOB",
                                       u"24  ADVOGADO",
                                       u"25  LAVANDERIA & SAPATARIA",
                                       u"26  AUTO & VEICULO",
                                       u"27  HAIR Center",
                                       u"28  FACTORING",
                                       u"'29  CONSTRUCAO ELETRICA HIDRAULICA",
                                       u"30  RISTORANTE",
                                       u"31  ESTETICA & BELEZA"};


}  // namespace

// The building order matters. montarPaginaNivel fills `modulos`, from which
// ligarQuadrosDependentes takes the group heads; ligarSinais connects boxes, buttons and grid that
// must already exist; and Form_Load comes last because it starts the first mode, which shows and
// hides the widgets built here.
SIS_FRMCADASTRO_SENHA::SIS_FRMCADASTRO_SENHA() : TelaAcesso({96, "S096006", "S096001"}) {
    setObjectName(QStringLiteral("SIS_FRMCADASTRO_SENHA"));
    setWindowTitle(QStringLiteral("CADASTRO DE SENHA -KORVANDE 18"));
    // The bar stands at the window's own edge; the frames below it 120
    // twips in.
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    montarBarra(raiz);
    // Keeps the bar at the top edge: the frames below are placed by coordinates and take no room
    // in this layout.
    raiz->addStretch(1);
    // The frames below the bar stand where the screen places them: the
    // options at the top, the tab strip under them, and the grid, placed
    // again by each mode, over the strip's area.
    montarQuadroOpcao();
    // In twips: the frame starts at 1200, ends at 1200 + 1335 = 2535 and leaves 105 free before
    // the tab strip at 2640.
    kit::colocar(FRAOPCAO, 120, 1200, 11655, 1335);
    TABGERAL = new TabStrip(this);
    // The pages are added in the order SENHA, USUARIO, PERMISSOES, which makes them tabs 0, 1 and
    // 2. MOSTRAR_OBJETOS addresses them by these numbers, so a page put in between would shift
    // them.
    montarPaginaSenha();
    montarPaginaUsuario();
    montarPaginaNivel();
    kit::colocar(TABGERAL, 120, 2640, 11655, 5775);
    ligarQuadrosDependentes();
    // Made after the tab strip and therefore above it in the stacking order, as both cover the
    // same area; MOSTRAR_OBJETOS shows one of the two at a time.
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    // One grid for both lists: its heading row and first column are fixed.
    GRIDDADOS->setFixedCols(1);
    kit::colocar(GRIDDADOS, 120, 2640, 11655, 5655);
    montarMenu();
    ligarSinais();
    Form_Load();
}

// The toolbar: square buttons at their own columns, a line below them.
void SIS_FRMCADASTRO_SENHA::montarBarra(QVBoxLayout *raiz) {
    auto *barra = new QWidget(this);
    barra->setFixedHeight(kit::px(1080));
    // The number before each icon is the button's left edge in twips, a multiple of 1080, which is
    // also the bar's height; the places at 5400, 6480 and 8640 stay empty.
    BtExcluir = kit::botaoDaBarra(barra, "BtExcluir", QStringLiteral("&Excluir"), 0, QStyle::SP_TrashIcon);
    BTBLOQUEAR = kit::botaoDaBarra(barra, "BTBLOQUEAR", QStringLiteral("&Bloquear"), 1080, QStyle::SP_BrowserStop);
    BTLIBERAR = kit::botaoDaBarra(barra, "BTLIBERAR", QStringLiteral("&LIBERAR"), 2160, QStyle::SP_DialogYesButton);
    BTALTERAR =
        kit::botaoDaBarra(barra, "BTALTERAR", QStringLiteral("&Alterar"), 3240, QStyle::SP_FileDialogDetailedView);
    BTCANCELAR =
        kit::botaoDaBarra(barra, "BTCANCELAR", QStringLiteral("&Cancelar"), 4320, QStyle::SP_DialogCancelButton);
    BtSalvar = kit::botaoDaBarra(barra, "BtSalvar", QStringLiteral("&Salvar"), 7560, QStyle::SP_DialogSaveButton);
    BtSalvar->setToolTip(QStringLiteral("SALVA AS INFORMAÇOES DA TELA "));
    BTAJUDA = kit::botaoDaBarra(barra, "BTAJUDA", QStringLiteral("AJUDA"), 9720, QStyle::SP_DialogHelpButton);
    BTAJUDA->setProperty("semAjuda", true);  // shown, opens nothing
    BTSAIR = kit::botaoDaBarra(barra, "BTSAIR", QStringLiteral("&Sair"), 10800, QStyle::SP_DialogCloseButton);
    raiz->addWidget(barra);
    auto *linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    raiz->addWidget(linha);
    BtExcluir->hide();
    BTALTERAR->hide();
}

// The operations frame with the user search: the procedure's name over
// the operation combo, and beside them the search, which only "INFORMAR"
// shows; the help line, which that mode hides, takes its place under the
// combo. A smaller type keeps it all within the frame's 1335 twips.
void SIS_FRMCADASTRO_SENHA::montarQuadroOpcao() {
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    // The frame's children inherit this font, so it is set once here and not on each label and
    // box.
    QFont pequena = FRAOPCAO->font();
    pequena.setPointSize(8);
    FRAOPCAO->setFont(pequena);
    auto *lo = new QGridLayout(FRAOPCAO);
    lo->setContentsMargins(4, 0, 4, 0);
    lo->setVerticalSpacing(0);
    LBLMSELECAO = new QLabel(FRAOPCAO);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    // Editable, because CARREGAR_COMBO writes a text that is not in this combo's list, and a combo
    // without an edit line would ignore it. The box stays hidden; its text only tells
    // CARREGAR_GRIDUSUARIO whether to build a search pattern.
    CMBOPCAO->setEditable(true);
    CMBOPCAO->hide();
    LBLAJUDA = new QLabel(FRAOPCAO);
    lo->addWidget(LBLMSELECAO, 0, 0);
    // The layout makes FRAOPCAO the combo's parent, so that it is shown, hidden and enabled
    // together with the frame.
    lo->addWidget(CMBSEL, 1, 0);
    CMBSEL->setMaximumWidth(kit::px(3300));
    lo->addWidget(LBLAJUDA, 2, 0, 1, 2);
    lo->setColumnStretch(1, 1);
    FRAGRID = new QGroupBox(QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"), FRAOPCAO);
    // Two rows: the box with its caption, then the match options and the
    // order.
    auto *lg = new QGridLayout(FRAGRID);
    lg->setContentsMargins(4, 0, 4, 0);
    lg->setVerticalSpacing(0);
    LBLMNOMECLIENTE = new QPushButton(QStringLiteral("USUARIO"), FRAGRID);
    LBLMNOMECLIENTE->setFlat(true);
    LBLMNOMECLIENTE->setAutoDefault(false);
    TXTPESQUISA = new QLineEdit(FRAGRID);
    // Has to come before the loop below, which lays out the three match options.
    montarOpcoesBusca();
    CMBORDENAR = new QComboBox(FRAGRID);
    CMBORDENAR->setEditable(true);
    lg->addWidget(LBLMNOMECLIENTE, 0, 0);
    lg->addWidget(TXTPESQUISA, 0, 1, 1, 4);
    lg->addWidget(new QLabel(QStringLiteral("LIMPAR PESQUISA"), FRAGRID), 0, 5);
    int coluna = 1;
    // Leaves `coluna` at 4: the options take columns 1 to 3, the order caption goes to 4 and
    // CMBORDENAR to 5, under "LIMPAR PESQUISA".
    for (QRadioButton *o : {OPTQQPARTE, OPTCOMECA, OPTFIM}) lg->addWidget(o, 1, coluna++);
    lg->addWidget(new QLabel(QStringLiteral("ORDENAR POR .:"), FRAGRID), 1, coluna);
    lg->addWidget(CMBORDENAR, 1, coluna + 1);
    // Covers all three rows of column 1 and so overlaps the right half of the help line. The two
    // never show together: MOSTRAR_OBJETOS shows this frame only in "INFORMAR", where it leaves
    // the help line hidden.
    lo->addWidget(FRAGRID, 0, 1, 3, 1);
}

// Page "SENHA": login name, password and its confirmation.
void SIS_FRMCADASTRO_SENHA::montarPaginaSenha() {
    FRASENHA = new QGroupBox(QStringLiteral("CADASTRO DE SENHA:"));
    LBLNOME_USUARIO = new QLabel(FRASENHA);
    CMBTIPO = new QComboBox(FRASENHA);
    CMBTIPO->setEditable(true);
    TXTUSUARIO = new QLineEdit(FRASENHA);
    // Holds the login to the 20 characters the hint names; a line edit has no such setting for the
    // minimum of 3.
    TXTUSUARIO->setMaxLength(20);
    TXTSENHA = new QLineEdit(FRASENHA);
    kit::caixaDeSenha(TXTSENHA);
    TXTCONFIRMA = new QLineEdit(FRASENHA);
    kit::caixaDeSenha(TXTCONFIRMA);
    auto *fs = new QFormLayout(FRASENHA);
    const QString dica = QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES");
    fs->addRow(QStringLiteral("NOME DO USUARIO"), LBLNOME_USUARIO);
    fs->addRow(QStringLiteral("TIPO DE SENHA"), CMBTIPO);
    // The length hint beside the login box and beside the password box.
    fs->addRow(QStringLiteral("USUARIO"), kit::comDica(TXTUSUARIO, dica, FRASENHA));
    fs->addRow(QStringLiteral(" SENHA  "), kit::comDica(TXTSENHA, dica, FRASENHA));
    fs->addRow(QStringLiteral("CONFIRME"), TXTCONFIRMA);
    TABGERAL->addTab(FRASENHA, QStringLiteral("SENHA"));
}

// Page "USUARIO": whose password it is.
void SIS_FRMCADASTRO_SENHA::montarPaginaUsuario() {
    FRAUSUARIO = new QGroupBox(QStringLiteral("USUARIO"));
    LBLUSUARIO = new QLabel(FRAUSUARIO);
    LBLTIPORS = new QLabel(FRAUSUARIO);
    LBLRAZAOSOCIAL = new QLabel(FRAUSUARIO);
    auto *fu = new QFormLayout(FRAUSUARIO);
    fu->addRow(QStringLiteral("USUARIO"), LBLUSUARIO);
    for (auto [legenda, rotulo] : {std::pair{QStringLiteral("TIPO RAZAO"), LBLTIPORS},
                                   std::pair{QStringLiteral("RAZÃO SOCIAL"), LBLRAZAOSOCIAL}}) {
        // The caption is made as a label of its own because addRow with a plain text hands back no
        // label on which to set the tool tip.
        auto *l = new QLabel(legenda, FRAUSUARIO);
        l->setToolTip(QStringLiteral("CRS-CODIGO DE CADASTRO DA RAZAO SOCIAL"));
        fu->addRow(l, rotulo);
    }
    TABGERAL->addTab(FRAUSUARIO, QStringLiteral("USUARIO"));
}

// Page "PERMISSOES": the access level, the modules and the computers, in
// three columns that stand within the strip's 5775 twips: the level with
// the special accesses, the computers and the specific line; the modules
// with the finance and production groups; the receiving group.
void SIS_FRMCADASTRO_SENHA::montarPaginaNivel() {
    FRANIVEL = new QGroupBox(QStringLiteral("NIVEL DE ACESSO"));
    QFont pequena = FRANIVEL->font();
    pequena.setPointSize(8);
    FRANIVEL->setFont(pequena);
    // Tightens any kind of box or grid layout and returns it with its own type, so that it can
    // wrap the `new` and the result still offers that layout's addWidget.
    auto compacto = []<class L>(L *l) {
        l->setSpacing(1);
        l->setContentsMargins(4, 2, 4, 2);
        return l;
    };
    auto *fn = new QHBoxLayout(FRANIVEL);
    fn->setContentsMargins(4, 2, 4, 2);
    auto *coluna1 = new QVBoxLayout;
    auto *coluna2 = new QVBoxLayout;
    auto *coluna3 = new QVBoxLayout;
    for (QVBoxLayout *c : {coluna1, coluna2, coluna3}) {
        c->setSpacing(2);
        fn->addLayout(c);
    }

    FRANIVELACESSO = new QGroupBox(QStringLiteral("NIVEL DE ACESSO"), FRANIVEL);
    auto *fl = compacto(new QVBoxLayout(FRANIVELACESSO));
    OPTNVA_CLIENTE = new QRadioButton(QStringLiteral("0-RESTRITO"), FRANIVELACESSO);
    OPTNVA_CLIENTE->setToolTip(QStringLiteral("Acesso Permitido a CLIENTES ,FORNECEDORES,CONTABILIDADE,CONVIDADOS"));
    OPTNVA_FUNCIONARIO = new QRadioButton(QStringLiteral("1-FUNCIONARIO"), FRANIVELACESSO);
    OPTNVA_FUNCIONARIO->setToolTip(QStringLiteral("ACESSO PERMITIDO A GERENTE OU SUPRVISOR"));
    OPTNVA_SUPERVISOR = new QRadioButton(QStringLiteral("2-SUPERVISOR"), FRANIVELACESSO);
    OPTNVA_SUPERVISOR->setToolTip(QStringLiteral("ACESSO PERMITIDO AO SUPERVISOR ,COORDENADOR DE AREA"));
    OPTNVA_GERENTE = new QRadioButton(QStringLiteral("3-GESTOR"), FRANIVELACESSO);
    OPTNVA_GERENTE->setToolTip(QStringLiteral("ACESSO PERMITIDO AO GESTOR - GERENTE"));
    OPTNVA_DIRETORIA = new QRadioButton(QStringLiteral("4-DIRETOR"), FRANIVELACESSO);
    OPTNVA_DIRETORIA->setToolTip(QStringLiteral("ACESSO PERMITIDO AO DIRETOR"));
    // "1-FUNCIONARIO" stands chosen at load, with no level code written yet.
    OPTNVA_FUNCIONARIO->setChecked(true);
    // The signals are connected only after the default was chosen above, so choosing it ran no
    // handler. That is why `permissoes` in MOSTRAR_OBJETOS has to write the level code later.
    for (QRadioButton *o : {OPTNVA_CLIENTE, OPTNVA_FUNCIONARIO, OPTNVA_SUPERVISOR, OPTNVA_GERENTE, OPTNVA_DIRETORIA}) {
        fl->addWidget(o);
        // A change of level sends this signal twice, from the option switched off and from the one
        // switched on; the test of `v` here and of isChecked in nivelEscolhido let only the second
        // act. setChecked sends it too, so levels set by MOSTRAR_PERMISSAO also pass through here.
        connect(o, &QRadioButton::toggled, this, [this, o](bool v) {
            // A level chosen after the user was shown is his.
            if (v) m_nivelDeOutro = nullptr;
            nivelEscolhido(o);
        });
    }
    FRAACESSO = new QGroupBox(QStringLiteral("ACESSOS ESPECIAIS"), FRANIVELACESSO);
    auto *fa = compacto(new QVBoxLayout(FRAACESSO));
    fl->addWidget(FRAACESSO);
    coluna1->addWidget(FRANIVELACESSO);

    auto *principais = new QGroupBox(FRANIVEL);
    auto *lp = compacto(new QGridLayout(principais));
    FRAFINANCEIRO = new QGroupBox(QStringLiteral("FINANCEIRO"), FRANIVEL);
    FRADEREC = new QGroupBox(QStringLiteral("DEREC"), FRANIVEL);
    FRACTRLQP = new QGroupBox(QStringLiteral("CTRL QUALIDADE E PRODUÇÃO"), FRANIVEL);
    auto *lf = compacto(new QHBoxLayout(FRAFINANCEIRO));
    auto *ld = compacto(new QVBoxLayout(FRADEREC));
    auto *lc = compacto(new QHBoxLayout(FRACTRLQP));
    int n = 0;
    // Rights without a group fill `principais` row by row, three to a row, counted by `n`; the
    // grouped ones go to their own frame's layout and leave `n` alone.
    for (const Modulo &m : MODULOS) {
        QWidget *pai = m.grupo == 1   ? static_cast<QWidget *>(FRAFINANCEIRO)
                       : m.grupo == 2 ? static_cast<QWidget *>(FRADEREC)
                       : m.grupo == 3 ? static_cast<QWidget *>(FRACTRLQP)
                       : m.grupo == 4 ? static_cast<QWidget *>(FRAACESSO)
                                      : principais;
        auto *c = new QCheckBox(QString::fromUtf16(m.rotulo), pai);
        c->setObjectName(QString::fromLatin1(m.caixa));
        // MOSTRAR_PERMISSAO and direitosDaTela look the boxes up here by column name and use the
        // pointer at once, so every entry of MODULOS must have its box in this map.
        modulos.insert(QString::fromLatin1(m.coluna), c);
        switch (m.grupo) {
        case 1: lf->addWidget(c); break;
        case 2: ld->addWidget(c); break;
        case 3: lc->addWidget(c); break;
        case 4: fa->addWidget(c); break;
        default: lp->addWidget(c, n / 3, n % 3); ++n;
        }
    }
    CHKCTRLQUALIDADE = new QCheckBox(QStringLiteral("15-CTRLQualidade"), principais);
    CHKFATLOG = new QCheckBox(QStringLiteral("16-FATLOG"), principais);
    Check1 = new QCheckBox(QStringLiteral("18-CONTAB"), principais);
    // Goes on in the same grid after the 16 ungrouped entries of MODULOS: `n` is 16 here, so the
    // first box lands in row 5, column 1, the second in row 5, column 2 and the third in row 6,
    // column 0.
    for (QCheckBox *c : {CHKCTRLQUALIDADE, CHKFATLOG, Check1}) {
        lp->addWidget(c, n / 3, n % 3);
        ++n;
    }
    coluna2->addWidget(principais);
    coluna2->addWidget(FRAFINANCEIRO);
    coluna2->addWidget(FRACTRLQP);
    coluna3->addWidget(FRADEREC);

    FRAPC = new QGroupBox(QStringLiteral("ACESSO A COMPUTADORES"), FRANIVEL);
    // Radio buttons exclude each other within one parent. With FRAPC as theirs, these two do not
    // disturb the level options, whose parent is FRANIVELACESSO.
    OPTPC_LIVRE = new QRadioButton(QStringLiteral("LIVRE"), FRAPC);
    OPTPC_PERMITIDO = new QRadioButton(QStringLiteral("SOMENTE PERMITIDO"), FRAPC);
    OPTPC_LIVRE->setChecked(true);
    auto *lpc = compacto(new QVBoxLayout(FRAPC));
    lpc->addWidget(OPTPC_LIVRE);
    lpc->addWidget(OPTPC_PERMITIDO);
    coluna1->addWidget(FRAPC);
    FRAESPECIFICO = new QGroupBox(QStringLiteral("ESPECIFICO"), FRANIVEL);
    CMBESPECIFICO = new QComboBox(FRAESPECIFICO);
    CMBESPECIFICO->setEditable(true);
    compacto(new QVBoxLayout(FRAESPECIFICO))->addWidget(CMBESPECIFICO);
    CHKESPECIFICO = new QCheckBox(QStringLiteral("ESPECIFICO"), FRANIVEL);
    coluna3->addWidget(CHKESPECIFICO);
    coluna3->addWidget(FRAESPECIFICO);
    for (QVBoxLayout *c : {coluna1, coluna2, coluna3}) c->addStretch(1);
    TABGERAL->addTab(FRANIVEL, QStringLiteral("PERMISSOES"));
}

// The group boxes whose frames of sub-rights show when ticked.
void SIS_FRMCADASTRO_SENHA::ligarQuadrosDependentes() {
    // The three group heads. `value` gives a null pointer for an unknown key, so these names must
    // match the `coluna` texts in MODULOS and the map must have been filled before.
    CHKFIN = modulos.value(QStringLiteral("P_FIN"));
    CHKDER = modulos.value(QStringLiteral("P_DER"));
    CHKCTRLQP = modulos.value(QStringLiteral("P_CTRLQP"));
    // Ticking a group's box shows its frame of sub-rights.
    struct Dependente {
        QCheckBox *caixa;
        QGroupBox *quadro;
        const char *local, *rotina;
    };
    for (const Dependente &d : {Dependente{CHKDER, FRADEREC, "S096005", "CHKDER_Click"},
                                Dependente{CHKFIN, FRAFINANCEIRO, "S096026", "CHKFINANCEIRO_Click"},
                                Dependente{CHKCTRLQP, FRACTRLQP, "S096032", "CHKCTRLQ_Click "}}) {
        // `d` is copied into the handler because the list it comes from is gone once the loop
        // ends; its text pointers are literals and stay valid. Unticking a head only hides the
        // frame: the boxes inside keep their ticks, and direitosDaTela holds those rights back.
        connect(d.caixa, &QCheckBox::toggled, this,
                [this, d](bool v) { tratar(d.local, d.rotina, [&] { d.quadro->setVisible(v); }); });
    }
    // MOSTRAR_PERMISSAO builds on this: when its setChecked turns the box on, this handler first
    // empties and refills the combo, and only then does it write the user's own entry as the text.
    connect(CHKESPECIFICO, &QCheckBox::toggled, this, [this](bool v) {
        tratar("S096036", "CHKESPECIFICO_Click", [&] {
            FRAESPECIFICO->setVisible(v);
            if (v) {
                CMBESPECIFICO->clear();
                CMBESPECIFICO->addItem(QStringLiteral("16-TRANSPORTE"));
                // The item joins the list only: the box's text stays as the
                // clearing left it.
                CMBESPECIFICO->setCurrentIndex(-1);
            }
        });
    });

    connect(CMBESPECIFICO, &QComboBox::activated, this, [this] { tratar("S096037", "CMBESPECIFICO_Click", [] {}); });
}

// The context menu.
void SIS_FRMCADASTRO_SENHA::montarMenu() {
    MNU_PC = new QMenu(QStringLiteral("MENU"), this);
    QAction *cadpc = MNU_PC->addAction(QStringLiteral("CADASTRO ACESSO DE COMPUTADORES"));
    cadpc->setObjectName(QStringLiteral("MNU_CADPC"));
    connect(cadpc, &QAction::triggered, this, [this] {
        tratar("S096038", "MNU_CADPC_Click", [&] { abrirTela(QStringLiteral("SIS_FRMCADASTRO_COMPUTADOR")); });
    });
}

// The boxes' keys and every other signal of the screen.
void SIS_FRMCADASTRO_SENHA::ligarSinais() {
    // Login, password and confirmation are taken as typed; "." is refused.
    for (QLineEdit *e : {TXTUSUARIO, TXTSENHA, TXTCONFIRMA}) manterComoDigitado(e);
    manterComoDigitado(TXTPESQUISA);
    // Returning true takes the key away from the box, false lets it be typed. So "." never arrives
    // as a key press, and Enter leads from the login to the password and from there to the
    // confirmation.
    new FiltroTeclas(TXTUSUARIO, [this](QKeyEvent *k) {
        if (ehTecla(k, QLatin1Char('.'))) return true;
        if (!ehEnter(k)) return false;
        tratar("S096017", "TXTUSUARIO_KeyPress", [&] { TXTSENHA->setFocus(); });
        return true;
    });
    new FiltroTeclas(TXTSENHA, [this](QKeyEvent *k) {
        if (ehTecla(k, QLatin1Char('.'))) return true;
        if (!ehEnter(k)) return false;
        tratar("S096016", "TXTSENHA_KeyPress", [&] { TXTCONFIRMA->setFocus(); });
        return true;
    });
    new FiltroTeclas(TXTCONFIRMA, [this](QKeyEvent *k) {
        if (ehTecla(k, QLatin1Char('.'))) return true;
        if (!ehEnter(k)) return false;
        // Enter in the confirmation box does nothing.
        tratar("S096015", "TXTCONFIRMA_KeyPress", [] {});
        return true;
    });
    // Under 2030 this is what brings up the save button, since MOSTRAR_BOTOES shows it only for
    // 2031 to 2033: it appears with the first character typed in the confirmation. The signal also
    // comes when code empties a filled box.
    connect(TXTCONFIRMA, &QLineEdit::textChanged, this,
            [this] { tratar("S096014", "TXTCONFIRMA_Change", [&] { BtSalvar->show(); }); });
    ligarPesquisa("S096022", "S096021", [this] { CARREGAR_GRIDUSUARIO(); });
    connect(LBLMNOMECLIENTE, &QPushButton::clicked, this, [this] { LBLMNOMECLIENTE_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTBLOQUEAR, &QPushButton::clicked, this, [this] { BTBLOQUEAR_Click(); });
    connect(BTLIBERAR, &QPushButton::clicked, this, [this] { BTLIBERAR_Click(); });
}

// TELA_ORIGEM takes the calling screen's name before this screen enters its own in TELA_ATUAL.
// LBLPROCESSO must be set before INICIAR_TELA, because the methods that fill and show the screen
// branch on it.
void SIS_FRMCADASTRO_SENHA::Form_Load() {
    tratar("S096000", "Form_Load", [&] {
        move(0, 0);
        tamanhoExterno(12000, 9000);
        TELA_PRONTA = QStringLiteral("NAO");
        TELA_ORIGEM = TELA_CHAMADORA;
        TELA_ATUAL = QStringLiteral("CADASTRO SENHA");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// LBLSELECAO holds the text, LBLMSELECAO is the label that displays it; the copy can be made only
// once the text is known.
void SIS_FRMCADASTRO_SENHA::aposIdentificar() { LBLMSELECAO->setText(LBLSELECAO); }

// Emptying a filled TXTCONFIRMA fires its textChanged handler, which shows BtSalvar. Unless
// MOSTRAR_BOTOES runs afterwards, the button stays visible in a mode that does not offer it.
void SIS_FRMCADASTRO_SENHA::LIMPAR_CAMPOS() {
    tratar("S096013", "LIMPAR_CAMPOS", [&] {
        TXTSENHA->clear();
        TXTCONFIRMA->clear();
        TXTUSUARIO->clear();
    });
}

// Fills the combos of the step about to be shown. For "SEL" it has to run before MOSTRAR_OBJETOS,
// which may turn that step into "INCLUIR", for which there is no branch here; CMBTIPO would then
// stay empty and CONSISTE would refuse the save.
void SIS_FRMCADASTRO_SENHA::CARREGAR_COMBO() {
    tratar("S096007", "CARREGAR_COMBO", [&] {
        if (LBLPROCESSO == QStringLiteral("SEL")) {
            CMBTIPO->clear();
            CMBTIPO->addItems({QStringLiteral("SENHA DE ACESSO"), QStringLiteral("SENHA DO CRACHA")});
            CMBTIPO->setCurrentText(QStringLiteral("SENHA DE ACESSO"));
        } else if (LBLPROCESSO == QStringLiteral("INFORMAR")) {
            CMBORDENAR->clear();
            CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
            CMBORDENAR->setCurrentText(QStringLiteral("NOME"));
            CMBOPCAO->setCurrentText(QStringLiteral("DIRETO GRID"));
        }
    });
}

// The index is not used, as the later steps ask pse() for the operation. Choosing one again, even
// with a user on screen, goes back to the search.
void SIS_FRMCADASTRO_SENHA::aoEscolherOperacao(qint32) {
    tratar("S096018", "CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// Shows the user in LBLCUS and takes the snapshots that a later save is compared with:
// m_lidaUsuario for the user's own row and m_lida for his access row. Which loader fills m_lida
// depends on the operation.
void SIS_FRMCADASTRO_SENHA::MOSTRAR_DADOS() {
    tratar("S096010", "MOSTRAR_DADOS", [&] {
        // Emptied first, so that a user who is not found leaves no row of the one shown before.
        m_lidaUsuario = {};
        if (const auto u = lerUsuarioSenha(LBLCUS.toInt())) {
            m_lidaUsuario = u->lida;
            LBLNOME_USUARIO->setText(u->nome);
            LBLUSUARIO->setText(u->nome);
            // The type text is read without a test of its own, so lerUsuarioSenha must fill
            // `tipoRS` whenever it fills `idtRS`. The same holds for `razaoSocial` and `crs`
            // below.
            if (u->idtRS) {
                LBLIDtRS = *u->idtRS;
                LBLTIPORS->setText(*u->tipoRS);
            } else {
                LBLIDtRS.clear();
                LBLTIPORS->clear();
            }
            if (u->crs) {
                LBLCRS = *u->crs;
                LBLRAZAOSOCIAL->setText(*u->razaoSocial);
            } else {
                LBLCRS.clear();
                LBLRAZAOSOCIAL->clear();
            }
        }
        // The rights shown are always the picked user's own (and what a save compares with).
        m_lida = {};
        // True for 2031, 2034, 2035 and 2036, the operations that show rights. 2030, 2032 and 2033
        // are left to the password loader below, so just one of the two fills m_lida for a given
        // operation.
        if (pse() >= 2031 && pse() != 2032 && pse() != 2033 && pse() <= 2036) MOSTRAR_PERMISSAO();
        // A new password is written over the password and login as they
        // stood when the user was shown: one another station changed since
        // (the user's own renewal) refuses it instead of being undone.
        if (pse() == 2030 || pse() == 2032 || pse() == 2033) m_lida = lerSenhaAcesso(LBLCUS.toInt());
    });
}

// Hides everything but BTSAIR and then shows what the step offers. It knows no "INCLUIR", so it
// has to run while LBLPROCESSO still says "SEL"; that is why MOSTRAR_OBJETOS calls it first. Under
// 2034, which only displays, BTCANCELAR is all that is added.
void SIS_FRMCADASTRO_SENHA::MOSTRAR_BOTOES() {
    tratar("S096011", "MOSTRAR_BOTOES", [&] {
        for (QPushButton *b : {BtSalvar, BTAJUDA, BTCANCELAR, BTALTERAR, BtExcluir, BTBLOQUEAR, BTLIBERAR}) b->hide();
        BTSAIR->show();
        if (LBLPROCESSO == QStringLiteral("INICIAR")) {
            BTAJUDA->show();
        } else if (LBLPROCESSO == QStringLiteral("INFORMAR")) {
            BTCANCELAR->show();
        } else if (LBLPROCESSO == QStringLiteral("SEL")) {
            BTCANCELAR->show();
            if (pse() >= 2031 && pse() <= 2033) BtSalvar->show();
            if (pse() == 2035) BTBLOQUEAR->show();
            if (pse() == 2036) BTLIBERAR->show();
        }
    });
}

// Starts from a screen with all frames, tabs and the grid hidden, so that each branch needs to
// name only what it shows. For 2030 to 2033 it also moves LBLPROCESSO from "SEL" to "INCLUIR";
// whatever depends on "SEL" must therefore have run before.
void SIS_FRMCADASTRO_SENHA::MOSTRAR_OBJETOS() {
    tratar("S096012", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRAGRID, TABGERAL, FRASENHA,
                                                           FRAUSUARIO, FRANIVEL, FRAFINANCEIRO, FRAESPECIFICO,
                                                           FRADEREC, FRACTRLQP, GRIDDADOS})
            w->hide();
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
        auto ajuda = [&](const QString &t) {
            LBLAJUDA->setText(t);
            LBLAJUDA->show();
        };
        // Shows the rights page, for editing or, with false, for reading only, since disabling the
        // frame disables all it holds. The sub-right frames follow their head boxes here because
        // the hiding above took them away without any box changing. The level code is written by
        // hand for a like reason: an option that was already chosen sends no signal.
        auto permissoes = [&](bool habilitado) {
            TABGERAL->setTabVisible(2, true);
            FRANIVEL->show();
            FRANIVEL->setEnabled(habilitado);
            FRADEREC->setVisible(CHKDER->isChecked());
            FRAFINANCEIRO->setVisible(CHKFIN->isChecked());
            // The production and quality frame stays hidden until its box is
            // clicked.
            FRAESPECIFICO->setVisible(CHKESPECIFICO->isChecked());
            // The "1-FUNCIONARIO" option's click handling: its code, when it stands chosen.
            nivelEscolhido(OPTNVA_FUNCIONARIO);
        };
        if (LBLPROCESSO == QStringLiteral("INICIAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES - SIGA O AJUDA"));
            kit::topoAltura(GRIDDADOS, 2640, 5655);
            GRIDDADOS->show();
            CARREGAR_GRIDFLUXO_TRABALHO();
        } else if (LBLPROCESSO == QStringLiteral("INFORMAR")) {
            FRAOPCAO->show();
            FRAGRID->show();
            TXTPESQUISA->clear();
            kit::topoAltura(GRIDDADOS, 2640, 5655);
            GRIDDADOS->show();
            // Sets the grid up but loads no rows; the users arrive once a search calls
            // CARREGAR_GRIDUSUARIO, which sets the columns up anew for its own list.
            AJUSTAR_GRIDFLUXO_TRABALHO();
        } else if (LBLPROCESSO == QStringLiteral("SEL")) {
            FRAOPCAO->show();
            TABGERAL->show();
            const int p = pse();
            if (p == 2030) {
                ajuda(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA SALVA A SENHA ATUAL"));
                TABGERAL->setTabVisible(0, true);
                FRASENHA->show();
                FRASENHA->setEnabled(true);
                // CONSISTE checks the password boxes only in "INCLUIR", so without this step the
                // save would go through unchecked.
                LBLPROCESSO = QStringLiteral("INCLUIR");
                TABGERAL->mostrarPagina(0);
            } else if (p == 2031) {
                ajuda(QStringLiteral("SELECIONE AS PERMISSOES E TECLE SALVAR PARA ATUALIZAR"));
                TABGERAL->setTabVisible(1, true);
                FRAUSUARIO->show();
                permissoes(true);
                LBLPROCESSO = QStringLiteral("INCLUIR");
                TABGERAL->mostrarPagina(1);
            } else if (p == 2032 || p == 2033) {
                ajuda(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA SALVA A NOVA SENHA"));
                TABGERAL->setTabVisible(0, true);
                FRASENHA->show();
                FRASENHA->setEnabled(true);
                TABGERAL->setTabVisible(1, true);
                FRAUSUARIO->show();
                LBLPROCESSO = QStringLiteral("INCLUIR");
                TABGERAL->mostrarPagina(0);
            } else if (p >= 2034 && p <= 2036) {
                // These three keep "SEL", having nothing for BtSalvar to store: 2034 only
                // displays, while 2035 and 2036 act through their own buttons.
                ajuda(p == 2034 ? QStringLiteral("A TELA MOSTRA AS PERMISOES DO USUARIO SELECIONADO")
                                : QStringLiteral(
                                      "A TELA MOSTRA OS DADOS DO USUARIO E AS PERMISOES DO USUARIO SELECIONADO"));
                TABGERAL->setTabVisible(1, true);
                FRAUSUARIO->show();
                permissoes(false);
                TABGERAL->mostrarPagina(1);
            }
        }
    });
}

// Writes the code one above the number in the option's caption: "0-RESTRITO" gives "1" and
// "4-DIRETOR" gives "5". This code goes to the password check only; the level stored with the
// rights is the caption's own number, as direitosDaTela gives it. An option that is not chosen
// changes nothing, so the method may be called for any of them.
void SIS_FRMCADASTRO_SENHA::nivelEscolhido(QRadioButton *o) {
    if (!o->isChecked()) return;
    // Level codes handed to the password rules: 2 employee, 3 supervisor,
    // 4 manager, 5 director, 1 restricted.
    if (o == OPTNVA_CLIENTE)
        tratar("S096027", "OPTNVA_CLIENTE_Click ", [&] { LBLNA_SHA = QStringLiteral("1"); });
    else if (o == OPTNVA_FUNCIONARIO)
        tratar("S096028", "OPTNVA_FUNCIONARIO_Click ", [&] { LBLNA_SHA = QStringLiteral("2"); });
    else if (o == OPTNVA_SUPERVISOR)
        tratar("S096031", "OPTNVA_SUPERVISOR_Click ", [&] { LBLNA_SHA = QStringLiteral("3"); });
    else if (o == OPTNVA_GERENTE)
        tratar("S096030", "OPTNVA_GERENTE_Click", [&] { LBLNA_SHA = QStringLiteral("4"); });
    else if (o == OPTNVA_DIRETORIA)
        tratar("S096029", "OPTNVA_DIRETORIA_Click ", [&] { LBLNA_SHA = QStringLiteral("5"); });
}

void SIS_FRMCADASTRO_SENHA::LBLMNOMECLIENTE_Click() {
    tratar("S096039", "LBLMNOMECLIENTE_Click ", [&] { alternarBusca(); });
}

// Sets up the grid's columns, builds the query from the operation, the pattern and the chosen
// order, and fills the rows. The operation is part of the query, so the list may differ between
// two operations for the same typed text.
void SIS_FRMCADASTRO_SENHA::CARREGAR_GRIDUSUARIO() {
    tratar("S096024", "CARREGAR_GRIDUSUARIO", [&] {
        tratar("S096023", "AJUSTAR_GRIDUSUARIO", [&] { AJUSTAR_GRIDUSUARIO(GRIDDADOS); });
        // Stays without a value, as distinct from an empty pattern, when CMBOPCAO does not say
        // "DIRETO GRID" or no match option is chosen.
        std::optional<QString> padrao;
        if (CMBOPCAO->currentText() == QStringLiteral("DIRETO GRID")) {
            if (OPTQQPARTE->isChecked() || OPTCOMECA->isChecked() || OPTFIM->isChecked()) padrao = padraoDaPesquisa();
        }
        const ConsultaUsuarios q = consultaUsuariosSenha(pse(), padrao, CMBORDENAR->currentText());
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const int n = preencherGridUsuario(GRIDDADOS, c, q.sql, q.valores);
        FECHAR_CONEXAO();
        // Asked only after the connection was closed, since the message waits for the user.
        if (n == 0) MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
    });
}

void SIS_FRMCADASTRO_SENHA::GRIDDADOS_Click() {
    tratar("S096025", "GRIDDADOS_Click", [&] {
        // Only the user list picks a user (the work-flow list of the start
        // view holds no user codes). A pick refused below leaves the user
        // list on screen in "SEL", and another user can be picked from it.
        if (LBLPROCESSO == QStringLiteral("INICIAR") || GRIDDADOS->Row() < 1) return;
        // Column 0 carries the user's code, and row 0, ruled out above, is the heading. An empty
        // cell is a row without a user.
        const QString cus = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        if (cus.isEmpty()) return;
        LBLCUS = cus;
        LBLPROCESSO = QStringLiteral("SEL");
        // The rights operation is checked here, at the pick, because CONSISTE passes over 2031. No
        // password or login is typed for it, so a fixed "A" goes in for both, with 0 as the level.
        // LBLCUS has to be set already, as the check is made for that user.
        if (pse() == 2031) {
            QString a = QStringLiteral("A");
            if (!VALIDAR_SENHA_USUARIO(2031, a, QStringLiteral("A"), LBLCUS.toInt(), 0)) return;
        }
        INICIAR_TELA();
    });
}

// Loads the access row into m_lida and sets the controls from it, then records what the controls
// give back. The columns asked for come from MODULOS, so a right added to that table is read,
// shown and saved without a change here.
void SIS_FRMCADASTRO_SENHA::MOSTRAR_PERMISSAO() {
    tratar("S096035", "MOSTRAR_PERMISSAO", [&] {
        QStringList colunas;
        for (const Modulo &m : MODULOS) colunas << QString::fromLatin1(m.coluna);
        // Cleared for each user, or a mark left by the one shown before could keep this one's
        // level from being saved.
        m_nivelDeOutro = nullptr;
        if (const auto a = lerAcessoSenha(LBLCUS.toInt(), colunas, m_lida)) {
            QRadioButton *niveis[] = {OPTNVA_CLIENTE, OPTNVA_FUNCIONARIO, OPTNVA_SUPERVISOR, OPTNVA_GERENTE,
                                      OPTNVA_DIRETORIA};
            // A missing level becomes -1 and so falls, like a 5 or higher, into the branch for
            // levels without an option.
            const qint64 n = a->nivel.value_or(-1);
            if (n >= 0 && n <= 4) {
                niveis[n]->setChecked(true);
            } else {
                // No option stands for his level: the one left chosen stays
                // on screen, but only a level chosen for him is saved.
                for (QRadioButton *o : niveis)
                    if (o->isChecked()) m_nivelDeOutro = o;
            }
            // Only "L" counts as free; any other content, an empty one included, shows as
            // restricted to the permitted computers.
            if (a->pc == QStringLiteral("L"))
                OPTPC_LIVRE->setChecked(true);
            else
                OPTPC_PERMITIDO->setChecked(true);
            for (const Modulo &m : MODULOS)
                modulos.value(QString::fromLatin1(m.coluna))
                    ->setChecked(a->direitos.value(QString::fromLatin1(m.coluna)) == QStringLiteral("S"));
            const QString &esp = a->especifico;
            // The text is "S" followed by a two-digit code: "S19" ticks the box and, as 19 - 17 =
            // 2, shows the third entry of ESPECIFICOS. Digits that cannot be read give 0, which is
            // out of range and writes no text.
            if (esp.left(1) == QStringLiteral("S")) {
                CHKESPECIFICO->setChecked(true);
                FRAESPECIFICO->show();
                const int cod = esp.mid(1, 2).toInt();
                if (cod >= 17 && cod <= 31) CMBESPECIFICO->setCurrentText(QString::fromUtf16(ESPECIFICOS[cod - 17]));
            } else {
                CHKESPECIFICO->setChecked(false);
                FRAESPECIFICO->hide();
            }
            // What the controls give for the rights as shown: the user's changes are what differs from it.
            const QMap<QString, QVariant> mostrados = direitosDaTela();
            // Replaces the loaded values by what the screen shows for them. An empty P_PC, for
            // instance, is shown as restricted and recorded as "R", so a save without a touch on
            // those options does not take it for a change. It has to come after all controls are
            // set; when no level option fits, direitosDaTela gives no NA_SHA and that entry is
            // left as it was.
            for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lida.mostrados.insert(it.key(), it.value());
        }
    });
}

void SIS_FRMCADASTRO_SENHA::AJUSTAR_GRIDFLUXO_TRABALHO() {
    // The `korv::` prefix reaches the free function of the same name; without it the method would
    // call itself without end.
    tratar("S096019", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { korv::AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
}

void SIS_FRMCADASTRO_SENHA::CARREGAR_GRIDFLUXO_TRABALHO() {
    tratar("S096020", "CARREGAR_GRIDFLUXO_TRABALHO", [&] {
        // The columns are set up before the rows go in. The step runs under its own code and
        // routine name, apart from those of the loading around it.
        tratar("S096019", "AJUSTAR_GRIDFLUXO_TRABALHO", [&] { korv::AJUSTAR_GRIDFLUXO_TRABALHO(GRIDDADOS); });
        korv::CARREGAR_GRIDFLUXO_TRABALHO(GRIDDADOS);
    });
}

// Leaves FLAG_CONSISTE empty when the save may go on and "VER" when not. Clearing it first
// matters, because a refused write leaves "VER" behind from an earlier save. The rights operation,
// 2031, passes without a check, as it was checked when the user was picked.
void SIS_FRMCADASTRO_SENHA::CONSISTE() {
    tratar("S096008", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        // The password operations are checked; under 2033 as under 2032, so
        // that no empty password or login is ever stored.
        if (LBLPROCESSO != QStringLiteral("INCLUIR") || (pse() != 2030 && pse() != 2032 && pse() != 2033)) return;
        // Reports one fault, puts the cursor where it is to be mended and sets the flag. Returned
        // from at once, it keeps the later checks from running, so the user sees one message at a
        // time.
        auto falha = [&](QWidget *w, const QString &m) {
            MsgBox(m, Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÂO"));
            w->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        if (TXTSENHA->text().isEmpty()) return falha(TXTSENHA, QStringLiteral("FAVOR INFORMAR A SENHA !"));
        if (TXTCONFIRMA->text().isEmpty()) return falha(TXTCONFIRMA, QStringLiteral("FAVOR CONFIRMAR A SENHA !"));
        if (TXTCONFIRMA->text() != TXTSENHA->text())
            return falha(TXTCONFIRMA, QStringLiteral("A SENHA DIGITADA NAO CONFERE !"));
        if (CMBTIPO->currentText().isEmpty())
            return falha(CMBTIPO, QStringLiteral("FAVOR INFORMAR O TIPO DE SENHA !"));
        // A first password is checked at level "3" whatever option is chosen. The other operations
        // use the code nivelEscolhido wrote, and "3" only if there is none.
        if (pse() == 2030 || LBLNA_SHA.isEmpty()) LBLNA_SHA = QStringLiteral("3");
        // A copy for the check alone: GRAVAR_SISINI_ACESSO reads the box again, so a change made
        // to this text would not reach the stored password.
        QString senha = TXTSENHA->text();
        if (!VALIDAR_SENHA_USUARIO(qint16(pse()), senha, TXTUSUARIO->text(), LBLCUS.toInt(), qint16(LBLNA_SHA.toInt())))
            FLAG_CONSISTE = QStringLiteral("VER");
    });
}

// Sets the status code that GRAVAR_SIS_SRS_USUARIO writes, and so must run before it. A first
// password, a new one under 2032 and a release share one code, blocking has its own, and the
// others, 2033 among them, leave it empty.
void SIS_FRMCADASTRO_SENHA::ATUALIZAR_STATUS_KORVANDE() {
    tratar("S096034", "ATUALIZAR_STATUS_KORVANDE", [&] {
        const int p = pse();
        if (p == 2030 || p == 2032 || p == 2036)
            LBLSPS_NEW = QStringLiteral("856");
        else if (p == 2035)
            LBLSPS_NEW = QStringLiteral("858");
        else
            LBLSPS_NEW.clear();
    });
}

// The level, the computer rule and the rights as the controls give them.
QMap<QString, QVariant> SIS_FRMCADASTRO_SENHA::direitosDaTela() const {
    // Used twice: MOSTRAR_PERMISSAO takes the result as the state shown, and the save takes it
    // again to find what the user changed. Both must come from the same rules, or untouched rights
    // would look changed.
    QMap<QString, QVariant> v;
    const QRadioButton *niveis[] = {OPTNVA_CLIENTE, OPTNVA_FUNCIONARIO, OPTNVA_SUPERVISOR, OPTNVA_GERENTE,
                                    OPTNVA_DIRETORIA};
    // The position in the list is the level stored, 0 to 4. If the chosen option only stayed on
    // from before, because the user's level has none, no NA_SHA is given at all.
    for (int i = 0; i < 5; ++i)
        if (niveis[i]->isChecked() && niveis[i] != m_nivelDeOutro) v.insert(QStringLiteral("NA_SHA"), i);
    v.insert(QStringLiteral("P_PC"), OPTPC_LIVRE->isChecked() ? QStringLiteral("L") : QStringLiteral("R"));
    // Only a ticked box grants (a grey one does not); a grey group head
    // keeps its sub-rights back as an unticked one does.
    auto marcada = [](const QCheckBox *c) { return c->checkState() == Qt::Checked; };
    // With P_FIN unticked, P_FIN_CXA gives "N" even if its own box is still ticked in the hidden
    // frame. Group 4 has no head and gives its boxes as they stand.
    for (const Modulo &m : MODULOS) {
        bool marcado = marcada(modulos.value(QString::fromLatin1(m.coluna)));
        // A group's sub-rights go only with the group itself.
        if ((m.grupo == 1 && !marcada(CHKFIN)) || (m.grupo == 2 && !marcada(CHKDER)) ||
            (m.grupo == 3 && !marcada(CHKCTRLQP)))
            marcado = false;
        v.insert(QString::fromLatin1(m.coluna), marcado ? QStringLiteral("S") : QStringLiteral("N"));
    }
    return v;
}

// Writes the access row, either as a new one or as a change of the one shown. It runs inside
// BtSalvar_Click's transaction and may be run again after a deadlock, so it must leave m_lida and
// the boxes as it found them; `lida` is a copy for that reason.
void SIS_FRMCADASTRO_SENHA::GRAVAR_SISINI_ACESSO() {
    tratar("S096009", "GRAVAR_SISINI_ACESSO", [&] {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const int p = pse();
        bool inserir = false;
        // Only a first password and the rights operation may create a row, and only where
        // semAcessoAtivo finds the user without an active one. 2032 and 2033 always take the way
        // of a change.
        if (p == 2030 || p == 2031) inserir = semAcessoAtivo(c, LBLCUS.toInt());
        const QString senha = aparar(TXTSENHA->text());
        // A password left empty goes on as a null value, not as the hash of an empty text; an
        // empty login is treated likewise.
        const QVariant hash = senha.isEmpty() ? QVariant() : QVariant(GERAR_HASH_SENHA(senha));
        const QVariant login = TXTUSUARIO->text().isEmpty() ? QVariant() : QVariant(TXTUSUARIO->text());
        if (inserir) {
            incluirAcessoSenha(c, LBLCUS, hash, login);
        } else {
            // Rights, or a new password and login (its term not restarted): only
            // what changed since the access was shown, unless another station
            // changed it meanwhile (the caller's transaction then writes nothing).
            const int cus = LBLCUS.toInt();
            // m_lida serves only if it was loaded for this very user. Otherwise a row with his key
            // and no loaded values takes its place, so that the change is never compared with
            // another user's data.
            LinhaCarregada lida = m_lida.valoresChave == QVariantList{cus}
                                      ? m_lida
                                      : LinhaCarregada{QStringLiteral("SISINI_ACESSO"), {QStringLiteral("CUS")}, {cus}, {}};
            // A first password for a user shown without any: an access row
            // another station gave him since is his, and is not written over.
            if (p == 2030 && lida.vazia())
                lida.comoLinhaVazia({{QStringLiteral("ACESSO"), hash}, {QStringLiteral("USUARIO"), login}});
            // This method returns nothing, so BtSalvar_Click learns of a refusal from
            // FLAG_CONSISTE alone.
            if (!gravarOuRecarregar(
                    [&] {
                        if (p == 2031) {
                            // The users table is not written here: the
                            // user is only read, so that a user deleted
                            // since he was shown gets no rights.
                            conferirUsuarioVivo(c, cus);
                            alterarDireitosSenha(c, lida, direitosDaTela());
                        } else {
                            trocarSenhaAcesso(c, lida, hash, login);
                        }
                    },
                    {}))
                return;
        }
        // The password boxes are emptied once the save is done (BtSalvar_Click):
        // a run of the transaction made again reads them again.
        FECHAR_CONEXAO();
    });
}

// Writes the status set by ATUALIZAR_STATUS_KORVANDE to the user's row, compared with
// m_lidaUsuario. False means that the row was changed meanwhile; the caller must then throw to
// undo its transaction, as both callers do, because the refusal itself ends here.
bool SIS_FRMCADASTRO_SENHA::GRAVAR_SIS_SRS_USUARIO() {
    bool recusada = false;
    tratar("S096033", "GRAVAR_SIS_SRS_USUARIO", [&] {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        // Caught here, inside the handler, so that the connection is closed in the usual way and
        // the refusal goes on as a plain result.
        try {
            gravarSituacaoUsuarioSenha(c, LBLCUS.toInt(), LBLSPS_NEW, &m_lidaUsuario);
        } catch (const AlteracaoRecusada &) {
            recusada = true;
        }
        FECHAR_CONEXAO();
    });
    if (recusada) {
        MsgBox(MENSAGEM_REGISTRO_ALTERADO);
        FLAG_CONSISTE = QStringLiteral("VER");
    }
    return !recusada;
}

// Checks the entries, asks for the supervisor, sets the status code and then writes the access row
// and, except for 2031, the user's row. Both writes stand in one transaction, so that a refusal of
// the second also takes back the first.
void SIS_FRMCADASTRO_SENHA::BtSalvar_Click() {
    tratar("S096004", "BtSalvar_Click", [&] {
        CONSISTE();
        // Leaves the screen as it is, still in "INCLUIR" and with the typed text in place, so that
        // the user can correct it and save again.
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        if (!exigirSupervisor()) return;
        ATUALIZAR_STATUS_KORVANDE();
        const int p = pse();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        // Put back at the start of each run: a "VER" left by a run that was undone would otherwise
        // refuse the repeated one.
        const QString flagAntes = FLAG_CONSISTE;
        // One transaction, made again whole from the screen when a deadlock
        // undid it (core/transacao_repetida.h).
        try {
            emTransacao(c, [&] {
                FLAG_CONSISTE = flagAntes;
                // The flag is tested right after this write, before the user's row is tried; when
                // it says "VER", the second write is not started. Throwing is what makes
                // emTransacao give up both.
                if (p >= 2030 && p <= 2033) GRAVAR_SISINI_ACESSO();
                // Refused because another station changed the access meanwhile: nothing written.
                if (FLAG_CONSISTE == QStringLiteral("VER") ||
                    ((p == 2030 || p == 2032 || p == 2033) && !GRAVAR_SIS_SRS_USUARIO()))
                    throw AlteracaoRecusada({});
            });
            // Reached only when the transaction went through. Clearing the boxes inside it would
            // leave a repeated run with an empty password to hash.
            TXTSENHA->clear();
            TXTCONFIRMA->clear();
        } catch (const AlteracaoRecusada &) {
        }
        FECHAR_CONEXAO();
        // The access shown again as it now stands, or the screen started again.
        LBLPROCESSO = FLAG_CONSISTE == QStringLiteral("VER") ? QStringLiteral("SEL") : QStringLiteral("INICIAR");
        // After a refusal this starts again from "SEL", so that the next save compares with the
        // access as it is now and not with the outdated snapshot.
        INICIAR_TELA();
    });
}

// Serves both buttons; what is written follows from pse(), not from the question passed in. The
// user confirms first, then the supervisor is asked for, and nothing is touched until both agree.
void SIS_FRMCADASTRO_SENHA::bloquearOuLiberar(const QString &pergunta) {
    if (MsgBox(pergunta, Botoes::SimNao, Icone::Nenhum, QStringLiteral("ATENÇÃO !")) != Resposta::Sim) return;
    if (!exigirSupervisor()) return;
    ATUALIZAR_STATUS_KORVANDE();
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // Set only after emTransacao has returned, so it stays false when the refusal is thrown from
    // inside.
    bool feito = false;
    try {
        emTransacao(c, [&] {
            // Refused (another station changed the user since he was shown): nothing written.
            if (!GRAVAR_SIS_SRS_USUARIO()) throw AlteracaoRecusada({});
            // Inside the same transaction as the status, so that a user is not released without
            // his validity being renewed, nor the other way round.
            if (pse() == 2036) {
                // A release restarts the password's validity, so that a user
                // blocked by its expiry can enter again.
                renovarValidadeSenha(c, LBLCUS.toInt());
            }
        });
        feito = true;
    } catch (const AlteracaoRecusada &) {
    }
    FECHAR_CONEXAO();
    // The user is shown again in "SEL" as he now stands, with the button still offered, and the
    // operation can be repeated on the fresh data.
    if (!feito) {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
        return;
    }
    // Done: cancelling only returns to the start view and undoes nothing that was written.
    BTCANCELAR_Click();
}

void SIS_FRMCADASTRO_SENHA::BTBLOQUEAR_Click() {
    tratar("S096040", "BTBLOQUEAR_Click ",
           [&] { bloquearOuLiberar(QStringLiteral("DESEJA REALMENTE BLOQUEAR A SENHA DESTE USUARIO  ?")); });
}

void SIS_FRMCADASTRO_SENHA::BTLIBERAR_Click() {
    tratar("S096041", "BTLIBERAR_Click ",
           [&] { bloquearOuLiberar(QStringLiteral("DESEJA REALMENTE LIBERAR A SENHA DESTE USUARIO ?")); });
}

// Goes back to the start view from any step without writing; what was typed or ticked is given up.
void SIS_FRMCADASTRO_SENHA::BTCANCELAR_Click() {
    tratar("S096002", "BTCANCELAR_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_SENHA::BTSAIR_Click() {
    tratar("S096003", "BtSair_Click", [&] { descarregar(); });
}

// The right button released over the bare form opens the menu; over a
// control, or on the press, nothing.
void SIS_FRMCADASTRO_SENHA::mouseReleaseEvent(QMouseEvent *e) {
    // childAt takes a position within the form and gives null where no visible child lies, which
    // is how the bare form is recognised.
    if (e->button() == Qt::RightButton && !childAt(e->position().toPoint())) {
        // popup wants screen coordinates, unlike the test above, and returns at once without
        // waiting for a choice; MNU_CADPC's own signal does the work.
        MNU_PC->popup(e->globalPosition().toPoint());
        return;
    }
    TelaAcesso::mouseReleaseEvent(e);
}

// Gives the code for the operation combo's routine, the same that aoEscolherOperacao uses, and
// leaves every other name to TelaAcesso.
QString SIS_FRMCADASTRO_SENHA::localDaRotina(const QString &rotina) const {
    return rotina == QLatin1String("CMBSEL_Click") ? QStringLiteral("S096018") : TelaAcesso::localDaRotina(rotina);
}

}  // namespace korv
