/*
 * Builds the product block of a screen, where a product is searched by code, name or client part
 * number and then shown as chosen. Two frames share one place, the search inputs and the chosen
 * product, and the handlers swap them. Enter in either box runs EXIBIR_TELA_PRODUTO, which reads
 * the checked options, looks the product up and passes it to mostrarProduto and then to the
 * aoEscolher hook. receber is the other way in, for a product picked elsewhere. LBLCODPROD, a
 * plain string and not a label, holds the key of the chosen product and has to change together
 * with the three labels.
 */
#include "reports/common/painel_produto.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "reports/common/produto_filtros_dados.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"
#include "ui/tela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>

namespace korv {

// Point size for a name of n characters, smaller as the name grows: 10 characters give 24, 11 give
// 20, 27 give 18 and 31 give 8.
int tamanhoNomeProduto(int n) { return n <= 10 ? 24 : n <= 20 ? 20 : n <= 30 ? 18 : 8; }
// Point size for a client part number: 8 characters give 24, 12 give 18 and 13 give 10. Above 30
// the result is 0, which mostrarProduto takes as leaving the font alone.
int tamanhoPnCliente(int n) { return n <= 8 ? 24 : n <= 12 ? 18 : n <= 30 ? 10 : 0; }

namespace {

QString u(const char *t) { return QString::fromUtf8(t); }

}  // namespace

// The screen is the parent of both the panel and bloco, so they are destroyed with it. The search
// button belongs to the caller and is only kept for receber to show. Of the profile, only
// naoAchadoMantem outlives the constructor; the other settings act while the block is built.
PainelProduto::PainelProduto(TelaCiclo &tela, QPushButton *pesquisar, const PerfilBlocoProduto &perfil)
    : QObject(&tela), m_tela(tela), m_pesquisar(pesquisar), m_naoAchadoMantem(perfil.naoAchadoMantem) {
    bloco = new QWidget(&tela);
    bloco->setObjectName(QStringLiteral("BLOCOPRODUTO"));
    // The search inputs.
    FRAPRODUTO = kit::quadro(bloco, "FRAPRODUTO", QStringLiteral("ESTOQUE"));
    BTCSTPRODUTO = kit::botao(FRAPRODUTO, "BTCSTPRODUTO", QString(), {.figura = QStyle::SP_FileDialogContentsView});
    BTCSTPRODUTO->setFixedSize(43, 43);
    FRATIPODEESTOQUE = kit::quadro(FRAPRODUTO, "FRATIPODEESTOQUE", QString());
    OPTTIPO_COMERCIO = kit::opcao(FRATIPODEESTOQUE, "OPTTIPO_COMERCIO", QStringLiteral("COMERCIO"));
    OPTTIPO_SERVICO = kit::opcao(FRATIPODEESTOQUE, "OPTTIPO_SERVICO", u("SERVIÇO"));
    OPTTIPO_COMERCIO->setChecked(true);
    auto *lt = new QVBoxLayout(FRATIPODEESTOQUE);
    lt->addWidget(OPTTIPO_COMERCIO);
    lt->addWidget(OPTTIPO_SERVICO);
    // The search modes sit in a widget of their own because Qt makes radio buttons exclusive among
    // siblings. Under one parent with the stock types, choosing a mode would uncheck the type.
    auto *busca = new QWidget(FRAPRODUTO);
    OPTBUSCA_CODIGO = kit::opcao(busca, "OPTBUSCA_CODIGO", QStringLiteral("CODIGO"));
    OPTBUSCA_PNCLIENTE = kit::opcao(busca, "OPTBUSCA_PNCLIENTE", QStringLiteral("PN CLIENTE"));
    OPTBUSCA_NOME = kit::opcao(busca, "OPTBUSCA_NOME", QStringLiteral("NOME DO PRODUTO"));
    OPTBUSCA_CODIGO->setChecked(true);
    TXTCODPECA = kit::caixa(busca, "TXTCODPECA");
    LBLMCSTCODIGO = new RotuloClicavel(
        QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"), busca);
    LBLMCSTCODIGO->setObjectName(QStringLiteral("LBLMCSTCODIGO"));
    LBLMCSTCODIGO->setWordWrap(true);
    LBLMCSTPNPRODUTO = kit::rotulo(busca, "LBLMCSTPNPRODUTO", QStringLiteral("PRODUTO"));
    TXTPNCLIENTE = kit::caixa(busca, "TXTPNCLIENTE");
    auto *lb = new QGridLayout(busca);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(OPTBUSCA_CODIGO, 0, 0);
    lb->addWidget(OPTBUSCA_PNCLIENTE, 0, 1);
    lb->addWidget(OPTBUSCA_NOME, 0, 2);
    // The code box shares its place with the value caption, the tip with the
    // value box; each keeps its size while the other shows, so the mode
    // options above never move when a mode swaps them.
    lb->addWidget(TXTCODPECA, 1, 0);
    lb->addWidget(LBLMCSTPNPRODUTO, 1, 0);
    lb->addWidget(LBLMCSTCODIGO, 1, 1, 1, 2);
    lb->addWidget(TXTPNCLIENTE, 1, 1, 1, 2);
    for (QWidget *w : {static_cast<QWidget *>(TXTCODPECA), static_cast<QWidget *>(LBLMCSTPNPRODUTO),
                       static_cast<QWidget *>(LBLMCSTCODIGO), static_cast<QWidget *>(TXTPNCLIENTE)})
        kit::manterLugar(w);
    lb->setColumnStretch(2, 1);
    // The code search is chosen at first: its box and tip on view, not the other box.
    LBLMCSTPNPRODUTO->hide();
    TXTPNCLIENTE->hide();
    auto *lp = new QHBoxLayout(FRAPRODUTO);
    lp->addWidget(BTCSTPRODUTO);
    lp->addWidget(FRATIPODEESTOQUE);
    lp->addWidget(busca, 1);

    // The chosen product.
    FRAPRODUTO_SELECIONADO = kit::quadro(bloco, "FRAPRODUTO_SELECIONADO", QString());
    BTAPAGADOR = kit::botao(FRAPRODUTO_SELECIONADO, "BTAPAGADOR", QString(), {.figura = QStyle::SP_DialogResetButton});
    BTAPAGADOR->setFixedSize(41, 49);
    LBLCODIGO = kit::rotulo(FRAPRODUTO_SELECIONADO, "LBLCODIGO");
    LBLPNCLIENTE = kit::rotulo(FRAPRODUTO_SELECIONADO, "LBLPNCLIENTE");
    LBLPRODUTO = kit::rotulo(FRAPRODUTO_SELECIONADO, "LBLPRODUTO");
    auto *ls = new QGridLayout(FRAPRODUTO_SELECIONADO);
    // The eraser spans both rows, beside the heads and the labels.
    ls->addWidget(BTAPAGADOR, 0, 0, 2, 1);
    // The column heads: one line over the three labels, its blanks setting
    // each head above its label.
    QLabel *cabecalho = kit::rotulo(FRAPRODUTO_SELECIONADO, nullptr,
                                    QStringLiteral("     CODIGO              PN CLIENTE                                   "
                                                   "           NOME DO PRODUTO"));
    ls->addWidget(cabecalho, 0, 1, 1, 3);
    ls->addWidget(LBLCODIGO, 1, 1);
    ls->addWidget(LBLPNCLIENTE, 1, 2);
    ls->addWidget(LBLPRODUTO, 1, 3);
    // The labels at their widths under the heads (1695 and 2655 twips).
    LBLCODIGO->setMinimumWidth(kit::px(1695));
    LBLPNCLIENTE->setMinimumWidth(kit::px(2655));
    ls->setColumnStretch(3, 1);

    // One place for both frames; exactly one is shown.
    auto *pilha = new QGridLayout(bloco);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->addWidget(FRAPRODUTO, 0, 0);
    pilha->addWidget(FRAPRODUTO_SELECIONADO, 0, 0);
    // The grids and boxes built above are deleted before anything is placed, since a live layout
    // would move the controls again. Deleting a layout does not delete its widgets; they stay
    // children of their frames.
    if (perfil.emTwips) {
        // Each control at its place in twips, the two frames in one place.
        for (QWidget *w : {static_cast<QWidget *>(FRATIPODEESTOQUE), busca, static_cast<QWidget *>(FRAPRODUTO),
                           static_cast<QWidget *>(FRAPRODUTO_SELECIONADO), bloco})
            delete w->layout();
        bloco->setMinimumSize(kit::px(11175), kit::px(1095));
        kit::colocar(FRAPRODUTO, 0, 0, 11175, 1095);
        kit::colocar(FRAPRODUTO_SELECIONADO, 0, 0, 11175, 1095);
        BTCSTPRODUTO->setFixedSize(kit::px(645), kit::px(645));
        kit::colocar(BTCSTPRODUTO, 120, 240, 645, 645);
        kit::colocar(FRATIPODEESTOQUE, 960, 120, 1575, 855);
        kit::colocar(OPTTIPO_COMERCIO, 120, 240, 1335, 255);
        kit::colocar(OPTTIPO_SERVICO, 120, 540, 1335, 255);
        // The search inputs from 2640 twips on, their places counted from the frame.
        const int x = 2640;
        // The places below are written as counted from FRAPRODUTO and lose x because their parent
        // is busca: the second option at 4560 lands at 4560 - 2640 = 1920 inside it. The width is
        // what remains of the frame, 11175 - 2640 = 8535.
        kit::colocar(busca, x, 0, 11175 - x, 1095);
        kit::colocar(OPTBUSCA_CODIGO, 2640 - x, 120, 1815, 240);
        kit::colocar(OPTBUSCA_PNCLIENTE, 4560 - x, 120, 1815, 240);
        kit::colocar(OPTBUSCA_NOME, 6480 - x, 120, 2535, 240);
        // The code box and the tip form one pair, the value caption and the value box the other.
        // The pairs overlap on the same strip, so only one may be on view at a time.
        kit::colocar(TXTCODPECA, 2640 - x, 360, 1935, 555);
        kit::colocar(LBLMCSTCODIGO, 4560 - x, 360, 6255, 555);
        kit::colocar(LBLMCSTPNPRODUTO, 2640 - x, 360, 2415, 555);
        kit::colocar(TXTPNCLIENTE, 5040 - x, 360, 5655, 555);
        BTAPAGADOR->setFixedSize(kit::px(615), kit::px(735));
        kit::colocar(BTAPAGADOR, 120, 240, 615, 735);
        kit::colocar(cabecalho, 840, 120, 10215, 255);
        // Neighbours overlap by 15 twips, one pixel at 96 dpi: this label ends at 840 + 1695 =
        // 2535 and the next begins at 2520.
        kit::colocar(LBLCODIGO, 840, 360, 1695, 585);
        kit::colocar(LBLPNCLIENTE, 2520, 360, 2655, 585);
        kit::colocar(LBLPRODUTO, 5160, 360, 5895, 585);
    }
    // The sample is written to the labels only. LBLCODPROD stays empty, so no product counts as
    // chosen while the sample shows.
    if (perfil.amostraAoAbrir) {
        LBLCODIGO->setText(QStringLiteral("0123456"));
        LBLPNCLIENTE->setText(QStringLiteral("PN-0000-00"));
        // Both frames on view, the sample in front and opaque: the inputs
        // behind it come forward with the eraser.
        FRAPRODUTO_SELECIONADO->setAutoFillBackground(true);
        FRAPRODUTO_SELECIONADO->raise();
    } else {
        FRAPRODUTO_SELECIONADO->hide();
    }

    // The clicked signal does not fire on setChecked, so the handlers can check their own option
    // without running again, and calling one from code gives the same state as a click.
    connect(OPTBUSCA_CODIGO, &QRadioButton::clicked, this, [this] { OPTBUSCA_CODIGO_Click(); });
    connect(OPTBUSCA_NOME, &QRadioButton::clicked, this, [this] { OPTBUSCA_NOME_Click(); });
    connect(OPTBUSCA_PNCLIENTE, &QRadioButton::clicked, this, [this] { OPTBUSCA_PNCLIENTE_Click(); });
    connect(OPTTIPO_COMERCIO, &QRadioButton::clicked, this, [this] { OPTTIPO_COMERCIO_Click(); });
    connect(OPTTIPO_SERVICO, &QRadioButton::clicked, this, [this] { OPTTIPO_SERVICO_Click(); });
    connect(BTAPAGADOR, &QPushButton::clicked, this, [this] { BTAPAGADOR_Click(); });
    connect(BTCSTPRODUTO, &QPushButton::clicked, this, [this] { BTCSTPRODUTO_Click(); });
    connect(LBLMCSTCODIGO, &RotuloClicavel::clicado, this, [this] { LBLMCSTCODIGO_Click(); });
    // Both boxes send their keys through eventFilter, which tells them apart by the object
    // pointer.
    TXTCODPECA->installEventFilter(this);
    TXTPNCLIENTE->installEventFilter(this);
}

// Enter looks the product up; a comma is refused in both boxes, a point in
// the code box only.
bool PainelProduto::eventFilter(QObject *o, QEvent *e) {
    // Everything but a key press in one of the two boxes goes to the base class untouched.
    if (e->type() != QEvent::KeyPress || (o != TXTCODPECA && o != TXTPNCLIENTE)) return QObject::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    const char *rotina = o == TXTCODPECA ? "TXTCODPECA_KeyPress" : "TXTPNCLIENTE_KeyPress";
    // Set from inside the routine and returned at the end: true swallows the key, false lets the
    // box have it.
    bool descartar = false;
    m_tela.rotina(rotina, [&] {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The lookup finishes before the filter returns. The key is not discarded, so the box
            // still receives Enter afterwards.
            EXIBIR_TELA_PRODUTO();
            return;
        }
        const QString t = k->text();
        if (t == QLatin1String(",")) descartar = true;
        if (t == QLatin1String(".") && o == TXTCODPECA) descartar = true;
    });
    return descartar;
}

// Returns the block to the code mode, undoing what buscaPorTexto shows and hides. Both boxes are
// emptied so that text typed for one mode is never searched in another.
void PainelProduto::OPTBUSCA_CODIGO_Click() {
    m_tela.rotina("OPTBUSCA_CODIGO_Click", [this] {
        OPTBUSCA_CODIGO->setChecked(true);
        FRATIPODEESTOQUE->show();
        LBLMCSTCODIGO->show();
        TXTCODPECA->show();
        LBLMCSTPNPRODUTO->hide();
        TXTPNCLIENTE->hide();
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        // The code box goes first in the tab order, the focus left where it is.
        primeiroNaOrdem(TXTCODPECA);
    });
}

// The name and the client part number are typed in one box under their caption.
void PainelProduto::buscaPorTexto(QRadioButton *opcao, const QString &legenda) {
    // Checked here too, so that the mode is right when the handler is not run by a click;
    // EXIBIR_TELA_PRODUTO reads the mode from the options alone.
    opcao->setChecked(true);
    FRATIPODEESTOQUE->show();
    LBLMCSTCODIGO->hide();
    // The caption is the only visible difference between the two text modes, which share the box
    // TXTPNCLIENTE.
    LBLMCSTPNPRODUTO->setText(legenda);
    LBLMCSTPNPRODUTO->show();
    TXTCODPECA->hide();
    TXTPNCLIENTE->show();
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    // Unlike the code mode, this one moves the focus, so typing can start at once.
    TXTPNCLIENTE->setFocus();
}

void PainelProduto::OPTBUSCA_NOME_Click() {
    m_tela.rotina("OPTBUSCA_NOME_Click", [this] { buscaPorTexto(OPTBUSCA_NOME, QStringLiteral("PRODUTO")); });
}

void PainelProduto::OPTBUSCA_PNCLIENTE_Click() {
    m_tela.rotina("OPTBUSCA_PNCLIENTE_Click",
                  [this] { buscaPorTexto(OPTBUSCA_PNCLIENTE, QStringLiteral("PN CLIENTE")); });
}

// Changes the option and the frame title only. The typed text and a product already chosen stay;
// the new type counts from the next lookup, where it is passed as "E".
void PainelProduto::OPTTIPO_COMERCIO_Click() {
    m_tela.rotina("OPTTIPO_COMERCIO_Click", [this] {
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle(QStringLiteral("ESTOQUE"));
    });
}

// The counterpart of OPTTIPO_COMERCIO_Click, passed to the lookup as "S".
void PainelProduto::OPTTIPO_SERVICO_Click() {
    m_tela.rotina("OPTTIPO_SERVICO_Click", [this] {
        OPTTIPO_SERVICO->setChecked(true);
        FRAPRODUTO->setTitle(QStringLiteral("PRODUTO"));
    });
}

// Drops the chosen product and brings the inputs back. The key is cleared with the labels, so a
// filter reading LBLCODPROD loses the product as the display does. The search mode and the stock
// type stay as chosen, and aoEscolher is not called.
void PainelProduto::BTAPAGADOR_Click() {
    m_tela.rotina("BTAPAGADOR_Click", [this] {
        LBLCODPROD.clear();
        LBLCODIGO->clear();
        LBLPNCLIENTE->clear();
        LBLPRODUTO->clear();
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        FRAPRODUTO->show();
        FRAPRODUTO_SELECIONADO->hide();
    });
}

// Clicking the tip empties the code box; the tip shows in the code mode only, so the other box
// needs no clearing.
void PainelProduto::LBLMCSTCODIGO_Click() {
    m_tela.rotina("LBLMCSTCODIGO_Click", [this] { TXTCODPECA->clear(); });
}

// Shows a product that was found and makes it the chosen one. codprod is the key kept out of sight
// in LBLCODPROD, while codigo is the code the user reads. A null name or part number leaves the
// font of its label as it was.
void PainelProduto::mostrarProduto(const QString &codprod, const QString &codigo, const QVariant &produto,
                                   const QVariant &pncliente) {
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    LBLCODPROD = codprod;
    LBLCODIGO->setText(codigo);
    LBLPRODUTO->setText(textoValor(produto));
    if (!produto.isNull()) {
        QFont f = LBLPRODUTO->font();
        // The length is taken from the text on the label, after textoValor has converted the
        // value: a name of 15 characters is shown at 20 points.
        f.setPointSize(tamanhoNomeProduto(int(LBLPRODUTO->text().size())));
        LBLPRODUTO->setFont(f);
    }
    LBLPNCLIENTE->setText(textoValor(pncliente));
    if (!pncliente.isNull()) {
        // Zero skips the change, because Qt does not accept a point size of zero.
        if (const int t = tamanhoPnCliente(int(LBLPNCLIENTE->text().size()))) {
            QFont f = LBLPNCLIENTE->font();
            f.setPointSize(t);
            LBLPNCLIENTE->setFont(f);
        }
    }
}

// A product not found drops the product chosen before (unless the profile
// keeps it), so that the listing is never narrowed to a product the block
// no longer shows.
void PainelProduto::EXIBIR_TELA_PRODUTO() {
    m_tela.rotina("EXIBIR_TELA_PRODUTO", [this] {
        // Starts as a code search on the code box. In the two other modes both the kind of search
        // and the box change, since names and client part numbers are typed in TXTPNCLIENTE.
        BuscaProduto busca = BuscaProduto::Codigo;
        QString texto = TXTCODPECA->text();
        if (!OPTBUSCA_CODIGO->isChecked()) {
            busca = OPTBUSCA_NOME->isChecked() ? BuscaProduto::Nome : BuscaProduto::PnCliente;
            texto = TXTPNCLIENTE->text();
        }
        // The type letter of the lookup: "E" for COMERCIO, "S" for SERVIÇO, empty when neither
        // option is checked.
        const QString tc = OPTTIPO_COMERCIO->isChecked() ? QStringLiteral("E")
                           : OPTTIPO_SERVICO->isChecked() ? QStringLiteral("S")
                                                          : QString();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const auto p = buscarProdutoDireto(c, busca, texto, tc);
        // Closed before the outcome is handled, so the connection is not held open while the
        // message box waits for the user.
        FECHAR_CONEXAO();
        if (!p) {
            // The profile decides only whether the old product is kept. The inputs come back to
            // the front either way, so with naoAchadoMantem the key can stay set while its frame
            // is hidden.
            if (!m_naoAchadoMantem) {
                LBLCODPROD.clear();
                LBLCODIGO->clear();
                LBLPNCLIENTE->clear();
                LBLPRODUTO->clear();
            }
            FRAPRODUTO->show();
            FRAPRODUTO_SELECIONADO->hide();
            // The message names the kind of search that failed, using the mode read at the start.
            const char *msg = busca == BuscaProduto::Codigo ? "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"
                              : busca == BuscaProduto::Nome
                                  ? "NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"
                                  : "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS";
            MsgBox(u(msg));
            // Leaves without calling aoEscolher, so the hook runs only for a product that was
            // found.
            return;
        }
        // The product is stored before the hook runs, so the hook can read LBLCODPROD and the
        // labels. A panel without a hook just shows the product.
        mostrarProduto(p->codprod, p->codigo, p->produto, p->pncliente);
        if (aoEscolher) aoEscolher();
    });
}

void PainelProduto::BTCSTPRODUTO_Click() {
    m_tela.rotina("BTCSTPRODUTO_Click", [this] {
        // Set before the window opens. The form name goes out twice, in this shared variable and
        // in the request, along with whether the commerce type is checked.
        TELA_CHAMADORA = m_tela.LBLFORMULARIO;
        abrirConsultaProduto({m_tela.LBLFORMULARIO, OPTTIPO_COMERCIO->isChecked(), QString()});
    });
}

// Writes the parts of a picked product that the flags in linha.escritas ask for. Each flag is
// tested by itself, so a part without its flag keeps the previous product's value, and the key and
// the labels agree only when their flags come together. Font sizes are not adjusted here and
// aoEscolher is not called.
void PainelProduto::receber(const ProdutoEscolhido &p, const DevolucaoProduto &linha) {
    if (linha.escritas & Escrita::Codigo) LBLCODIGO->setText(p.codigo);
    if (linha.escritas & Escrita::Codprod) LBLCODPROD = p.codprod;
    if (linha.escritas & Escrita::Produto) LBLPRODUTO->setText(p.produto);
    if (linha.escritas & Escrita::PnCliente) LBLPNCLIENTE->setText(p.pncliente);
    // Hiding the inputs and showing the product are separate flags; as the frames share one place,
    // a full swap needs both.
    if (linha.escritas & Escrita::OcultarProduto) FRAPRODUTO->hide();
    if (linha.escritas & Escrita::MostrarSelecionado) FRAPRODUTO_SELECIONADO->show();
    if (linha.escritas & Escrita::MostrarPesquisar) m_pesquisar->show();
}

}  // namespace korv
