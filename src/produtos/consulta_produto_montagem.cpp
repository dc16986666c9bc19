// The product lookup's widgets: the search page, the product page and the
// button bar.
#include "produtos/consulta_produto_tela.h"

#include "ui/kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace korv {

namespace {

// The name box of the lookup lets the full stop through (only the comma is
// refused) and runs nothing when an option is clicked.
class GradeProduto : public PainelPesquisa {
public:
    // Reuses the general search panel and cuts it down after the base constructor has created its
    // controls.
    GradeProduto(QWidget *p) : PainelPesquisa(QStringLiteral("NOME DO PRODUTO"), true, p) {
        LBLMOSTRAR->setObjectName(QStringLiteral("LBLMNOME"));
        CMBORDENAR->hide();
        // The search reaches every label below the panel, nested ones included. A label added to
        // the base panel later will be hidden here as well unless it is named in the exception
        // list.
        for (QWidget *w : findChildren<QLabel *>())
            if (w != LBLMOSTRAR && w != LBLLIMPARPESQUISA && w != LBLITG) w->hide();  // "ORDENAR POR:"
        setPesquisarAoMudarOpcao(false);
        setTeclasRecusadas(QStringLiteral(","));
    }
};

}  // namespace

// Builds the pages and the button bar first, then connects the buttons, then takes the caller, and
// runs Form_Load last. That order lets Form_Load rely on every widget made here and on m_chamador;
// a widget created after it would not exist yet when it runs.
SIS_FRMACESSO_CSTPRODUTO::SIS_FRMACESSO_CSTPRODUTO() {
    setObjectName(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"));
    setWindowTitle(QStringLiteral("CONSULTA DE PRODUTOS"));
    resize(800, 600);
    CMBSEL->hide();

    auto *raiz = new QVBoxLayout(this);
    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    QWidget *abaPesquisa = kit::pagina(TABGERAL, nullptr, QStringLiteral("PESQUISA"));
    QWidget *abaProduto = kit::pagina(TABGERAL, nullptr, QStringLiteral("PRODUTO"));
    QWidget *abaFoto = kit::pagina(TABGERAL, nullptr, QStringLiteral("FOTO"));
    (new QVBoxLayout(abaFoto))->addWidget(kit::quadro(abaFoto, "FRAFOTO", QString()));
    // The two page builders also make the connections of their own controls; only the button bar
    // is connected in this constructor.
    montarPesquisa(abaPesquisa);
    montarProduto(abaProduto);
    raiz->addWidget(TABGERAL, 1);

    auto *botoes = new QHBoxLayout;
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), {.em = botoes});
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"), {.em = botoes});
    BTVOLTAR = kit::botao(this, "BTVOLTAR", QStringLiteral("Voltar"), {.em = botoes});
    BTCONFIRMAR = kit::botao(this, "BTCONFIRMAR", QStringLiteral("Confirmar"), {.em = botoes});
    botoes->addStretch();
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"), {.em = botoes});
    BTAJUDA->setProperty("semAjuda", true);  // the lookup's help does nothing
    raiz->addLayout(botoes);

    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTVOLTAR, &QPushButton::clicked, this, [this] { BTVOLTAR_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] { BTCONFIRMAR_Click(); });

    // Takes the caller's data and resets the shared slot in one step. A window built later without
    // new data in the slot then starts from a default ChamadorProduto rather than from the
    // previous caller's.
    m_chamador = std::exchange(chamadorDaCarga(), ChamadorProduto{});
    Form_Load();
}

// The hand-over slot between a calling screen and the constructor. There is one for the whole
// program, so it has to be filled just before the window is built, and a second write before that
// replaces the first.
ChamadorProduto &SIS_FRMACESSO_CSTPRODUTO::chamadorDaCarga() {
    static ChamadorProduto c;
    return c;
}

// Lays the page out from top to bottom as heading, query frame and result grid, and connects the
// signals once all of their senders exist.
void SIS_FRMACESSO_CSTPRODUTO::montarPesquisa(QWidget *aba) {
    auto *v = new QVBoxLayout(aba);
    auto *cab = kit::quadro(aba, "FRAPESQUISA", QStringLiteral("ACESSO AO ESTOQUE DE PRODUTOS"));
    auto *gc = new QGridLayout(cab);
    LBLTITULO = kit::rotulo(cab, "LBLSELECAO");
    LBLSEL = kit::rotulo(cab, "LBLSEL");
    LBLOPERACAO = kit::rotulo(cab, "LBLOPERACAO");
    LBLESTOQUE = kit::rotulo(cab, "LBLESTOQUE");
    LBLAJUDA = kit::rotulo(cab, "LBLAJUDA", {}, {.quebrar = true});
    gc->addWidget(LBLTITULO, 0, 0);
    gc->addWidget(LBLSEL, 0, 1);
    gc->addWidget(LBLOPERACAO, 0, 2);
    gc->addWidget(kit::rotulo(cab, nullptr, QStringLiteral("ESTOQUE .:")), 1, 0);
    gc->addWidget(LBLESTOQUE, 1, 1, 1, 2);
    gc->addWidget(LBLAJUDA, 2, 0, 1, 3);
    v->addWidget(cab);

    FRAPESQUISAR = kit::quadro(aba, "FRAPESQUISAR", QStringLiteral("CONSULTA"));
    auto *gp = new QGridLayout(FRAPESQUISAR);
    // A search type is only picked; the box can show a type its list lacks.
    CMBCSTESTOQUE = kit::combo(FRAPESQUISAR, "CMBCSTESTOQUE", {.somenteEscolha = true});
    // The box and its inner line edit are separate widgets, and a filter on one does not see
    // events sent to the other, so both are watched. A QComboBox has a line edit only while it is
    // editable; otherwise lineEdit() is null and the next call would fail.
    CMBCSTESTOQUE->installEventFilter(this);
    CMBCSTESTOQUE->lineEdit()->installEventFilter(this);
    gp->addWidget(CMBCSTESTOQUE, 0, 0);

    // The four input frames share one place; at most one is shown.
    auto *entradas = new QVBoxLayout;
    FRAPROCURA = kit::quadro(FRAPESQUISAR, "FRAPROCURA", QStringLiteral("SELECIONE A OPÇÃO DESEJADA"));
    // The box has to be editable for the lineEdit() call that follows to return a widget.
    CMBPROCURAR = kit::combo(FRAPROCURA, "CMBPROCURAR", {.editavel = true});
    CMBPROCURAR->lineEdit()->installEventFilter(this);
    (new QVBoxLayout(FRAPROCURA))->addWidget(CMBPROCURAR);
    FRACODIGOPECA = kit::quadro(FRAPESQUISAR, "FRACODIGOPECA", QStringLiteral("INFORME O CODIGO DA PEÇA"));
    auto *hc = new QHBoxLayout(FRACODIGOPECA);
    // A label that reports clicks, connected below to LBLMCODIGO_Click; a plain QLabel has no
    // click signal.
    LBLMCODIGO = new RotuloClicavel(QStringLiteral("INFORME O CODIGO E TECLE ENTER"), FRACODIGOPECA);
    LBLMCODIGO->setObjectName(QStringLiteral("LBLMCODIGO"));
    TXTCODIGOESTOQUE = kit::caixa(FRACODIGOPECA, "TXTCODIGOESTOQUE", {.maximo = 25});
    hc->addWidget(LBLMCODIGO);
    hc->addWidget(TXTCODIGOESTOQUE);
    hc->addStretch();
    FRAGRID = new GradeProduto(FRAPESQUISAR);
    FRAPNCLIENTE = kit::quadro(FRAPESQUISAR, "FRAPNCLIENTE", QStringLiteral("PARTNUMBER DO CLIENTE"));
    auto *hp = new QHBoxLayout(FRAPNCLIENTE);
    CMBPARTN = kit::combo(FRAPNCLIENTE, "CMBPARTN", {.editavel = true});
    TXTPNCLIENTE = kit::caixa(FRAPNCLIENTE, "TXTPNCLIENTE", {.maximo = 30});
    TXTPNCLIENTE->installEventFilter(this);
    hp->addWidget(CMBPARTN, 1);
    hp->addWidget(TXTPNCLIENTE, 1);
    // One height for the four, so the controls around them keep their place.
    const int altura = FRAGRID->sizeHint().height();
    // A braced list in a loop needs a single element type, hence the cast of FRAGRID to the common
    // base QGroupBox.
    for (QGroupBox *f : {FRAPROCURA, FRACODIGOPECA, static_cast<QGroupBox *>(FRAGRID), FRAPNCLIENTE}) {
        f->setMinimumHeight(altura);
        entradas->addWidget(f);
        // All four start hidden. They sit one below the other in a vertical layout, which gives no
        // room to hidden widgets, so code that shows one must hide the one shown before or the two
        // will stack.
        f->hide();
    }
    // The input frames span rows 0 and 1 of the second column, beside the search type (row 0) and
    // the stock options (row 1). The filters take row 2 across both columns.
    gp->addLayout(entradas, 0, 1, 2, 1);

    FRAESTOQUE = kit::quadro(FRAPESQUISAR, "FRAESTOQUE", QStringLiteral("ESTOQUE"));
    auto *he = new QHBoxLayout(FRAESTOQUE);
    // Radio buttons with the same parent exclude each other, so sharing FRAESTOQUE is enough to
    // make this pair a choice of one, without a button group.
    OPTATUAL = kit::opcao(FRAESTOQUE, "OPTATUAL", QStringLiteral("Atual"), {.em = he});
    OPTGERAL = kit::opcao(FRAESTOQUE, "OPTGERAL", QStringLiteral("Geral"), {.marcada = true, .em = he});
    gp->addWidget(FRAESTOQUE, 1, 0);

    auto *filtros = new QHBoxLayout;
    CMBPRODUCAO = kit::combo(FRAPESQUISAR, "CMBPRODUCAO", {.editavel = true});
    CMBORDEM = kit::combo(FRAPESQUISAR, "CMBORDEM");
    filtros->addWidget(kit::rotulo(FRAPESQUISAR, nullptr, QStringLiteral("PRODUÇÃO")));
    filtros->addWidget(CMBPRODUCAO, 1);
    filtros->addWidget(kit::rotulo(FRAPESQUISAR, nullptr, QStringLiteral("ORDERNAR")));
    filtros->addWidget(CMBORDEM, 1);
    gp->addLayout(filtros, 2, 0, 1, 2);
    gp->setColumnStretch(1, 1);
    v->addWidget(FRAPESQUISAR);

    GRIDESTOQUE = kit::grade(aba, "GRIDESTOQUE", {.em = v, .esticar = 1});

    // `activated` is emitted when the user picks an item, even the current one again, and not when
    // code changes the index. Filling or presetting these boxes therefore does not run the
    // handlers.
    connect(CMBCSTESTOQUE, &QComboBox::activated, this, [this](int) { CMBCSTESTOQUE_Click(); });
    connect(CMBPROCURAR, &QComboBox::activated, this, [this](int) { CMBPROCURAR_Click(); });
    connect(CMBPRODUCAO, &QComboBox::activated, this, [this](int) { CMBPRODUCAO_Click(); });
    connect(CMBPARTN, &QComboBox::activated, this, [this](int) { CMBPARTN_Click(); });
    // `clicked` is likewise not emitted by setChecked, so code that switches the option has to
    // call the handler itself if it wants its effect.
    connect(OPTGERAL, &QRadioButton::clicked, this, [this] { OPTGERAL_Click(); });
    connect(OPTATUAL, &QRadioButton::clicked, this, [this] { OPTATUAL_Click(); });
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] { TXTPESQUISA_Enter(); });
    connect(TXTCODIGOESTOQUE, &QLineEdit::returnPressed, this, [this] { TXTCODIGOESTOQUE_Enter(); });
    connect(GRIDESTOQUE, &FlexGrid::Click, this, [this] { GRIDESTOQUE_Click(); });
    connect(LBLMCODIGO, &RotuloClicavel::clicado, this, [this] { LBLMCODIGO_Click(); });
}

// Builds the details page. The labels are created without values; the part-number area at the
// bottom receives the spare height.
void SIS_FRMACESSO_CSTPRODUTO::montarProduto(QWidget *aba) {
    auto *v = new QVBoxLayout(aba);
    FRAPRODUTO = kit::quadro(aba, "FRAPRODUTO", QStringLiteral("DADOS DO ITEM SELECIONADO"));
    auto *g = new QGridLayout(FRAPRODUTO);
    // A value that can be copied, its caption on its left.
    auto campo = [&](int linha, int col, const QString &legenda, const char *nome) {
        auto *l = kit::rotulo(FRAPRODUTO, nome, {}, {.selecionavel = true});
        g->addWidget(kit::rotulo(FRAPRODUTO, nullptr, legenda), linha, col);
        g->addWidget(l, linha, col + 1);
        return l;
    };
    LBLCODPRODVISIVEL = campo(0, 0, QStringLiteral("CODPROD"), "LBLCODPRODVISIVEL");
    LBLCODIGO = campo(0, 2, QStringLiteral("CODIGO"), "LBLCODIGO");
    LBLCLASSEFISCAL = campo(0, 4, QStringLiteral("MCM"), "LBLCLASSEFISCAL");
    LBLPRODUTO = kit::rotulo(FRAPRODUTO, "LBLPRODUTO", {}, {.quebrar = true});
    // The product name takes row 1 alone, across all six columns, because it may wrap over several
    // lines.
    g->addWidget(LBLPRODUTO, 1, 0, 1, 6);
    LBLFABRICANTE = campo(2, 0, QStringLiteral("FABRICANTE .:"), "LBLFABRICANTE");
    LBLMARCA = campo(2, 2, QStringLiteral("MARCA .:"), "LBLMARCA");
    LBLuCOM = campo(3, 0, QStringLiteral("uCOM"), "LBLuCOM");
    LBLuTRIB = campo(3, 2, QStringLiteral("uTRIB"), "LBLuTRIB");
    LBLNCM = campo(3, 4, QStringLiteral("NCM   "), "LBLNCM");
    // Only the value columns 1, 3 and 5 stretch, so the captions keep their natural width when the
    // window grows.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    v->addWidget(FRAPRODUTO);

    auto *meio = new QHBoxLayout;
    FRASPE = kit::quadro(aba, "FRASPE", QStringLiteral("STATUS DO PRODUTO  "));
    LBLSTATUS_SITPECA = kit::rotulo(FRASPE, "LBLSTATUS_SITPECA");
    (new QVBoxLayout(FRASPE))->addWidget(LBLSTATUS_SITPECA);
    meio->addWidget(FRASPE, 1);
    FRACOMSERV = kit::quadro(aba, "FRACOMSERV", QString());
    // The pair still holds the trade or service choice although its frame is hidden and belongs to
    // no layout. Removing it as unseen would break the connections at the end of this method.
    OPTTIPO_COMERCIO = kit::opcao(FRACOMSERV, "OPTTIPO_COMERCIO", QStringLiteral("COMERCIO"), {.marcada = true});
    OPTTIPO_SERVICO = kit::opcao(FRACOMSERV, "OPTTIPO_SERVICO", QStringLiteral("SERVIÇO"));
    auto *hk = new QHBoxLayout(FRACOMSERV);
    hk->addWidget(OPTTIPO_COMERCIO);
    hk->addWidget(OPTTIPO_SERVICO);
    FRACOMSERV->hide();  // the class is the caller's
    v->addLayout(meio);

    // The two part-number frames share one place and one size, the
    // service's lying over the commerce's list.
    auto *pn = new QGridLayout;
    FRAPNCLIENTE_COMERCIO = kit::quadro(aba, "FRAPNCLIENTE_COMERCIO", QStringLiteral("PN CLIENTE"));
    GRIDPNCLIENTE = kit::grade(FRAPNCLIENTE_COMERCIO, "GRIDPNCLIENTE");
    (new QVBoxLayout(FRAPNCLIENTE_COMERCIO))->addWidget(GRIDPNCLIENTE);
    pn->addWidget(FRAPNCLIENTE_COMERCIO, 0, 0);
    // The object name is spelt with Ç, unlike the member, so a search by object name has to use
    // that spelling.
    FRAPNCLIENTE_SERVICO = kit::quadro(aba, "FRAPNCLIENTE_SERVIÇO", QStringLiteral("PN CLIENTE"));
    LBLPNCLIENTE = kit::rotulo(FRAPNCLIENTE_SERVICO, "LBLPNCLIENTE");
    (new QVBoxLayout(FRAPNCLIENTE_SERVICO))->addWidget(LBLPNCLIENTE);
    pn->addWidget(FRAPNCLIENTE_SERVICO, 0, 0);
    // Widgets in the same grid cell overlap, and their stacking order decides which is seen.
    // Hiding the service frame uncovers the list without moving anything else.
    FRAPNCLIENTE_SERVICO->raise();
    v->addLayout(pn, 1);

    LBLMSG = kit::rotulo(aba, "LBLMSG",
                         QStringLiteral("TECLE CONFIRMAR PARA SELECIONAR O ITEM , OU TECLE PESQUISAR PARA EFETUAR UMA "
                                        "NOVA PESQUISA, OU TECLE VOLTAR PARA RETORNAR AO FORMULARIO DE ORIGEM"),
                         {.quebrar = true});
    v->addWidget(LBLMSG);

    connect(OPTTIPO_COMERCIO, &QRadioButton::clicked, this, [this] { OPTTIPO_COMERCIO_Click(); });
    connect(OPTTIPO_SERVICO, &QRadioButton::clicked, this, [this] { OPTTIPO_SERVICO_Click(); });
}

}  // namespace korv
