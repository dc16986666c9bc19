// The computer register's layout: the button bar, the options frame, the
// grid and the four pages of the tab strip, and the wiring of their events.
#include "settings/computador_tela.h"

#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "session/login_teclas.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QComboBox>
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

// The position ties a label to its box: entry i becomes the text of CHKCMS[i], so "8-SGI" at index
// 7 labels the box named CHKCMS08. Reordering the texts would put them on the wrong boxes. The
// accented letters are why they are read as UTF-8.
const char *const MODULOS_PC[18] = {"1-SISTEMA",  "2-ESTOQUE",        "3-FINANCEIRO",     "4-COMERCIO",
                                    "5-ADM",      "6-FISCAL",         "7-CTRLProdução",   "8-SGI",
                                    "9-COMPRA",   "10-DEREC",         "11-SERVIÇO",       "12-SPED",
                                    "13-SRC-RETAGUARDA", "14-SFR-NFCe-PDV", "15-CTRLQualidade", "16-FATLOG",
                                    "17-GWS-SEFAZ", "18-CONTAB"};

}  // namespace

// The order of the calls matters. The bar, the options frame and the shared place fill the window
// from top to bottom, and montarLugar creates TABGERAL, the parent of the four pages built after
// it. The pages must be added in this sequence because it fixes their tab indexes, 0 to 3. The
// signals are connected once the controls exist and have their starting state, and Form_Load runs
// last on the finished screen.
SIS_FRMCADASTRO_COMPUTADOR::SIS_FRMCADASTRO_COMPUTADOR() : TelaAcesso({481, "S481001", "S481002"}) {
    setObjectName(QStringLiteral("SIS_FRMCADASTRO_COMPUTADOR"));
    setWindowTitle(QStringLiteral("CADASTRO DE COMPUTADORES -KORVANDE 18"));
    auto *raiz = new QVBoxLayout(this);

    montarBarra(raiz);
    montarQuadroOpcoes(raiz);
    montarLugar(raiz);
    montarPaginaComputador();
    montarPaginaImpressoras();
    montarPaginaPermissoes();
    montarPaginaModulos();

    // The boxes as the screen loads; nothing resets them afterwards.
    for (QCheckBox *c : CHKCMS) c->setChecked(true);
    // CHKFIN and its three detail boxes are not in this list, so they start unchecked: access to
    // the financial part has to be granted on purpose.
    for (QCheckBox *c : {CHKINCLUIR, CHKEDITAR, CHKEXCLUIR, CHKCONSULTAR, CHKESTORNAR, CHKFISCAL}) c->setChecked(true);

    ligarEventos();
    Form_Load();
}

// The list in the loop sets the order from left to right. An ampersand in a caption gives the
// button its Alt key, so "&Salvar" answers to Alt+S.
void SIS_FRMCADASTRO_COMPUTADOR::montarBarra(QVBoxLayout *raiz) {
    auto *barra = new QHBoxLayout;
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("&Excluir"));
    BTBLOQUEAR = kit::botao(this, "BTBLOQUEAR", QStringLiteral("&Bloquear"));
    BTLIBERAR = kit::botao(this, "BTLIBERAR", QStringLiteral("&LIBERAR"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"));
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    for (QPushButton *b : {BtExcluir, BTBLOQUEAR, BTLIBERAR, BTALTERAR, BTCANCELAR, BtSalvar, BTAJUDA, BTSAIR})
        barra->addWidget(b);
    // The stretch takes the spare width and keeps the buttons together at the left.
    barra->addStretch();
    raiz->addLayout(barra);
}

// CMBSEL is placed here but not created, so it has to exist before this runs. CMBOPCAO is created
// hidden, and a hidden widget takes no room in the layout, so the left column closes up until
// something shows it.
void SIS_FRMCADASTRO_COMPUTADOR::montarQuadroOpcoes(QVBoxLayout *raiz) {
    // Options frame: the operations on the left; the instruction or the
    // search on the right, in one place.
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    auto *lo = new QHBoxLayout(FRAOPCAO);
    auto *esquerda = new QVBoxLayout;
    ROTULO_SELECAO = new QLabel(FRAOPCAO);
    CMBOPCAO = new QComboBox(FRAOPCAO);
    CMBOPCAO->setObjectName(QStringLiteral("CMBOPCAO"));
    CMBOPCAO->hide();
    esquerda->addWidget(ROTULO_SELECAO);
    esquerda->addWidget(CMBSEL);
    esquerda->addWidget(CMBOPCAO);
    esquerda->addStretch();
    lo->addLayout(esquerda, 1);
    auto *direita = new QGridLayout;
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    FRAGRID = new QGroupBox(QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"), FRAOPCAO);
    auto *lgr = new QGridLayout(FRAGRID);
    LBLMNOMECLIENTE = new QLabel(QStringLiteral("COMPUTADOR"), FRAGRID);
    LBLMNOMECLIENTE->setCursor(Qt::PointingHandCursor);
    TXTPESQUISA = new QLineEdit(FRAGRID);
    TXTPESQUISA->setObjectName(QStringLiteral("TXTPESQUISA"));
    // This call has to come before the rows below, which place OPTQQPARTE, OPTCOMECA and OPTFIM,
    // three options that this method does not create itself.
    montarOpcoesBusca();
    CMBORDENAR = new QComboBox(FRAGRID);
    CMBORDENAR->setEditable(true);
    // An editable combo would by default add the typed text as a new item on Enter; NoInsert keeps
    // the list of orders as loaded.
    CMBORDENAR->setInsertPolicy(QComboBox::NoInsert);
    LBLLIMPARPESQUISA = new QLabel(QStringLiteral("LIMPAR PESQUISA"), FRAGRID);
    lgr->addWidget(LBLMNOMECLIENTE, 0, 0);
    lgr->addWidget(TXTPESQUISA, 0, 1, 1, 3);
    lgr->addWidget(LBLLIMPARPESQUISA, 0, 4);
    lgr->addWidget(OPTQQPARTE, 1, 0);
    lgr->addWidget(OPTCOMECA, 1, 1);
    lgr->addWidget(OPTFIM, 1, 2);
    lgr->addWidget(new QLabel(QStringLiteral("ORDENAR POR .:"), FRAGRID), 1, 3);
    lgr->addWidget(CMBORDENAR, 1, 4);
    // The instruction and the search share cell 0,0 and neither is hidden here, so code that shows
    // one has to hide the other, or they are drawn on top of each other.
    direita->addWidget(LBLAJUDA, 0, 0);
    direita->addWidget(FRAGRID, 0, 0);
    // With a stretch of 2 against 1 for the left column, this side gets about two thirds of the
    // spare width.
    lo->addLayout(direita, 2);
    raiz->addWidget(FRAOPCAO);
}

// The stretch of 1 gives this place the height left over, as the bar and the options frame are
// added without any.
void SIS_FRMCADASTRO_COMPUTADOR::montarLugar(QVBoxLayout *raiz) {
    // The grid and the tab strip share the place below the options.
    auto *lugar = new QGridLayout;
    raiz->addLayout(lugar, 1);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    lugar->addWidget(GRIDDADOS, 0, 0);
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    // Both widgets sit in cell 0,0 and the strip, created later, lies above the grid. Showing the
    // list therefore means hiding TABGERAL, and showing the pages means hiding GRIDDADOS.
    lugar->addWidget(TABGERAL, 0, 0);
}

// The page has the form at the left and the help texts at the right, with equal stretch. The
// form's last row is a one-cell grid holding the frames for the kinds of use.
void SIS_FRMCADASTRO_COMPUTADOR::montarPaginaComputador() {
    // Page 0: the computer.
    auto *pagina0 = new QWidget(TABGERAL);
    auto *l0 = new QHBoxLayout(pagina0);
    FRAPC_COMPUTADOR = new QGroupBox(pagina0);
    auto *fc = new QFormLayout(FRAPC_COMPUTADOR);
    LBLCOMPUTADOR = new QLabel(FRAPC_COMPUTADOR);
    LBLCOMPUTADOR->setObjectName(QStringLiteral("LBLCOMPUTADOR"));
    TXTDESCRICAO_LOCAL = new QLineEdit(FRAPC_COMPUTADOR);
    TXTDESCRICAO_LOCAL->setObjectName(QStringLiteral("TXTDESCRICAO_LOCAL"));
    TXTDESCRICAO_TECNICA = new QLineEdit(FRAPC_COMPUTADOR);
    TXTDESCRICAO_TECNICA->setObjectName(QStringLiteral("TXTDESCRICAO_TECNICA"));
    // The same limit as the cut in incluirComputador, so text typed here is not shortened when the
    // computer is inserted.
    for (QLineEdit *e : {TXTDESCRICAO_LOCAL, TXTDESCRICAO_TECNICA}) e->setMaxLength(255);
    CMBTIPOUSOPC = new QComboBox(FRAPC_COMPUTADOR);
    fc->addRow(QStringLiteral("COMPUTADOR"), LBLCOMPUTADOR);
    fc->addRow(QStringLiteral("DESCRICAO DO LOCAL"), TXTDESCRICAO_LOCAL);
    fc->addRow(QStringLiteral("DESCRICAO_TECNICA"), TXTDESCRICAO_TECNICA);
    fc->addRow(QStringLiteral("TIPO DE USO"), CMBTIPOUSOPC);
    auto *tipos = new QGridLayout;
    FRAUSUARIO = new QGroupBox(QStringLiteral("USUARIO"), FRAPC_COMPUTADOR);
    CMBUSUARIO = new QComboBox(FRAUSUARIO);
    (new QVBoxLayout(FRAUSUARIO))->addWidget(CMBUSUARIO);
    FRADEPTO_SETOR = new QGroupBox(QStringLiteral("DEPTO/SETOR"), FRAPC_COMPUTADOR);
    auto *fds = new QGridLayout(FRADEPTO_SETOR);
    CMBDEPTO = new QComboBox(FRADEPTO_SETOR);
    CMBSETOR = new QComboBox(FRADEPTO_SETOR);
    LBLMSETOR = new QLabel(QStringLiteral("SETOR.:"), FRADEPTO_SETOR);
    fds->addWidget(new QLabel(QStringLiteral("DEPTO.:"), FRADEPTO_SETOR), 0, 0);
    fds->addWidget(CMBDEPTO, 0, 1);
    fds->addWidget(LBLMSETOR, 1, 0);
    fds->addWidget(CMBSETOR, 1, 1);
    FRALIVRE = new QGroupBox(QStringLiteral("ACESSO LIVRE"), FRAPC_COMPUTADOR);
    LBLMSGLIVRE = new QLabel(
        QStringLiteral("ACESSO LIVRE - TODOS OS USUARIOS TERÃO ACESSO A ESTE COMPUTADOR PARA ACESSAR O SISTEMA"),
        FRALIVRE);
    LBLMSGLIVRE->setWordWrap(true);
    (new QVBoxLayout(FRALIVRE))->addWidget(LBLMSGLIVRE);
    // The three frames are stacked in one cell, so only the frame that fits the chosen kind of use
    // should be visible. Department and sector share FRADEPTO_SETOR, whose two rows hold their
    // lists.
    for (QGroupBox *q : {FRAUSUARIO, FRADEPTO_SETOR, FRALIVRE}) tipos->addWidget(q, 0, 0);
    fc->addRow(tipos);
    // Typing adds nothing to these lists and picks nothing from them.
    for (QComboBox *c : {CMBTIPOUSOPC, CMBUSUARIO, CMBDEPTO, CMBSETOR}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        escolhaSoPelaLista(c);
    }
    FRACOMPUTADOR_AJUDA = new QGroupBox(QStringLiteral("CADASTRO DE COMPUTADOR"), pagina0);
    auto *la = new QVBoxLayout(FRACOMPUTADOR_AJUDA);
    // The array holds two paragraphs. Neighbouring literals join into one text, and the single
    // comma outside the quotes separates the paragraphs; the commas inside quotes are part of the
    // text. Each paragraph gets its own wrapped label.
    for (const char *t :
         {"PARA CADASTRAR O COMPUTADOR VOCE DEVERA ENTRAR COM O LOGIN DE NIVEL SUPERVISOR OU DESABILITAR O CTRLPC-NA "
          "CONFIGURAÇÃO DE SEGURANÇA DO SISTEMA",
          "O SISTEMA KORVANDE ,PARA O USUARIO TER ACESSO ELE PRECISA TER SEU NOME ATRELADO AO COMPUTADOR QUE ELE VAI "
          "TRABALHA ,TODOS OS COMPUTADORES QUE IRAO UTILIZAR O SISTEMA PRECISAM SER  IDENTIFICADOS, PARA CADASTRAR "
          ",VOCE DEVE ENTRAR COM A OPÇÃO DE CADASTRO ,NO COMPUTADOR QUE VOCE IRA UTILIZAR ,POIS O SISTEMA IRA "
          "RECONHECER O COMPUTADOR AUTOMATICAMENTE E IRA GERAR UM CODIGO PARA ESTE .ATRAVES DESTE CADASTRO O SISTEMA "
          "IRA CONTROLAR O ACESSO AO SISTEMA."}) {
        auto *r = new QLabel(QString::fromUtf8(t), FRACOMPUTADOR_AJUDA);
        r->setWordWrap(true);
        la->addWidget(r);
    }
    la->addStretch();
    l0->addWidget(FRAPC_COMPUTADOR, 1);
    l0->addWidget(FRACOMPUTADOR_AJUDA, 1);
    TABGERAL->addTab(pagina0, QStringLiteral("COMPUTADOR"));
}

// The four frames differ only in name, caption, text and the member that receives the combo, so
// they come from one table and one loop.
void SIS_FRMCADASTRO_COMPUTADOR::montarPaginaImpressoras() {
    // Page 1: the printers.
    auto *pagina1 = new QWidget(TABGERAL);
    auto *l1 = new QVBoxLayout(pagina1);
    FRAIMPRESSORA = new QGroupBox(QStringLiteral("IMPRESSORAS"), pagina1);
    auto *fi = new QGridLayout(FRAIMPRESSORA);
    // combo is the address of a member pointer, which lets the loop store each new combo box in
    // its own member. A plain pointer would be copied and the member left unset.
    struct Impr {
        const char *quadro, *legenda, *rotulo;
        QComboBox **combo;
    };
    const Impr impressoras[] = {
        {"FRAIMPRESSORA_DANFE", "DANFE", "IMPRESSORA UTILIZADA PARA IMPRIMIR O DANFE", &CMBIMPR_DANFE},
        {"FRAIMPRESSORA_CUPOM", "CUPOM FISCAL", "IMPRESSORA UTILIZADA PARA IMPRIMIR O CUPOM FISCAL", &CMBIMPR_CUPOM},
        {"FRAIMPRESSORA_ETIQUETA", "ETIQUETA", "IMPRESSORA UTILIZADA PARA IMPRIMIR AS ETIQUETAS", &CMBIMPR_ETIQUETA},
        {"FRAIMPRESSORA_RELATORIO", "RELATORIO", "IMPRESSORA UTILIZADA PARA IMPRIMIR OS DOCUMENTOS MODELO A4 E OFICIO",
         &CMBIMPR_RELATORIO}};
    int n = 0;
    for (const Impr &i : impressoras) {
        auto *q = new QGroupBox(QString::fromUtf8(i.legenda), FRAIMPRESSORA);
        q->setObjectName(QString::fromLatin1(i.quadro));
        auto *lq = new QVBoxLayout(q);
        *i.combo = new QComboBox(q);
        (*i.combo)->setEditable(true);
        (*i.combo)->setInsertPolicy(QComboBox::NoInsert);
        lq->addWidget(*i.combo);
        lq->addWidget(new QLabel(QString::fromUtf8(i.rotulo), q));
        // Two frames to a row in table order: n = 0 goes to cell 0,0, n = 1 to 0,1, n = 2 to 1,0
        // and n = 3 to 1,1.
        fi->addWidget(q, n / 2, n % 2);
        ++n;
    }
    l1->addWidget(FRAIMPRESSORA);
    l1->addStretch();
    TABGERAL->addTab(pagina1, QStringLiteral("IMPRESSORAS"));
}

// The general operations form the left column, and the three financial details have a frame of
// their own beside them. The order on the page is not the order of the table: here CHKFISCAL comes
// before CHKFIN, while incluirPermissaoComputador expects FIN and its details before FISCAL.
void SIS_FRMCADASTRO_COMPUTADOR::montarPaginaPermissoes() {
    // Page 2: the operations allowed.
    auto *pagina2 = new QWidget(TABGERAL);
    auto *l2 = new QVBoxLayout(pagina2);
    FRAPC_PERMISSAO = new QGroupBox(pagina2);
    auto *fp = new QGridLayout(FRAPC_PERMISSAO);
    CHKINCLUIR = new QCheckBox(QStringLiteral("PERMITI INCLUIR PROCESSOS"), FRAPC_PERMISSAO);
    CHKEDITAR = new QCheckBox(QStringLiteral("PERMITI EDITAR REGISTROS"), FRAPC_PERMISSAO);
    CHKEXCLUIR = new QCheckBox(QStringLiteral("PERMITI EXCLUIR REGISTROS"), FRAPC_PERMISSAO);
    CHKCONSULTAR = new QCheckBox(QStringLiteral("PERMITI CONSULTAR OPERACOES"), FRAPC_PERMISSAO);
    CHKESTORNAR = new QCheckBox(QStringLiteral("PERMITI OPERAÇOES DE ESTORNO"), FRAPC_PERMISSAO);
    CHKFISCAL = new QCheckBox(QStringLiteral("PERMITI ACESSO AO FISCAL"), FRAPC_PERMISSAO);
    CHKFIN = new QCheckBox(QStringLiteral("PERMITI ACESSO AO FINANCEIRO"), FRAPC_PERMISSAO);
    FRAFIN_ACESSO = new QGroupBox(FRAPC_PERMISSAO);
    auto *ff = new QVBoxLayout(FRAFIN_ACESSO);
    CHKFIN_OP = new QCheckBox(QStringLiteral("ACESSO AS OPERAÇOES FINANCEIRAS"), FRAFIN_ACESSO);
    CHKFIN_CST = new QCheckBox(QStringLiteral("ACESSO AS INFORMAÇOES FINANCEIRAS"), FRAFIN_ACESSO);
    CHKFIN_AT = new QCheckBox(QStringLiteral("ACESSO AS ATUALIZAÇOES FINANCEIRAS"), FRAFIN_ACESSO);
    for (QCheckBox *c : {CHKFIN_OP, CHKFIN_CST, CHKFIN_AT}) ff->addWidget(c);
    int linha = 0;
    for (QCheckBox *c : {CHKINCLUIR, CHKEDITAR, CHKEXCLUIR, CHKCONSULTAR, CHKESTORNAR, CHKFISCAL, CHKFIN})
        fp->addWidget(c, linha++, 0);
    // The frame spans seven rows because the loop above fills rows 0 to 6. A further box there
    // needs a larger span, and the top alignment keeps the frame from being centred over that
    // height.
    fp->addWidget(FRAFIN_ACESSO, 0, 1, 7, 1, Qt::AlignTop);
    l2->addWidget(FRAPC_PERMISSAO);
    l2->addStretch();
    TABGERAL->addTab(pagina2, QStringLiteral("PERMISSOES DE ACESSO"));
}

// Fills the CHKCMS pointers that the constructor then walks through to check the boxes, so it has
// to run before that loop.
void SIS_FRMCADASTRO_COMPUTADOR::montarPaginaModulos() {
    // Page 3: the modules allowed.
    auto *pagina3 = new QWidget(TABGERAL);
    auto *l3 = new QVBoxLayout(pagina3);
    FRAPC_MODULO = new QGroupBox(QStringLiteral("CADASTRO DEMODULOS DO SISTEMA"), pagina3);
    auto *fm = new QGridLayout(FRAPC_MODULO);
    for (int i = 0; i < 18; ++i) {
        CHKCMS[i] = new QCheckBox(QString::fromUtf8(MODULOS_PC[i]), FRAPC_MODULO);
        CHKCMS[i]->setObjectName(QStringLiteral("CHKCMS%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // The boxes run down the columns, six in each: i = 7 goes to row 1, column 1, and the
        // last, i = 17, to row 5, column 2.
        fm->addWidget(CHKCMS[i], i % 6, i / 6);
    }
    l3->addWidget(FRAPC_MODULO);
    l3->addStretch();
    TABGERAL->addTab(pagina3, QStringLiteral("MODULOS DE ACESSO"));
}

// Passing this as the context object drops the connections when the screen is destroyed, so no
// lambda runs on a dead object.
void SIS_FRMCADASTRO_COMPUTADOR::ligarEventos() {
    // The search box takes letters as typed and refuses the comma.
    manterComoDigitado(TXTPESQUISA);
    ligarPesquisa("S481016", "S481015", [this] { CARREGAR_GRIDUSUARIO(); });
    // QLabel has no clicked signal, so this click comes through a filter object instead of
    // connect.
    new FiltroClique(LBLMNOMECLIENTE, [this] { LBLMNOMECLIENTE_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    // activated fires when the user picks an item, not when code sets the current one. Filling or
    // selecting in these four lists from code therefore does not run their handlers.
    connect(CMBTIPOUSOPC, &QComboBox::activated, this, [this] { CMBTIPOUSOPC_Click(); });
    connect(CMBUSUARIO, &QComboBox::activated, this, [this] { CMBUSUARIO_Click(); });
    connect(CMBDEPTO, &QComboBox::activated, this, [this] { CMBDEPTO_Click(); });
    connect(CMBSETOR, &QComboBox::activated, this, [this] { CMBSETOR_Click(); });
    // toggled, unlike clicked, also fires when code changes the box. CHKFIN_Click thus runs when
    // setChecked switches CHKFIN, and stays quiet when the state is already the same.
    connect(CHKFIN, &QCheckBox::toggled, this, [this] { CHKFIN_Click(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BtSair_Click(); });
    connect(BTBLOQUEAR, &QPushButton::clicked, this, [this] { BTBLOQUEAR_Click(); });
    connect(BTLIBERAR, &QPushButton::clicked, this, [this] { BTLIBERAR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BtAlterar_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
}

}  // namespace korv
