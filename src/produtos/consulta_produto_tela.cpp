/*
 * Drives a product lookup screen: the search type picks an input panel, the input becomes a code
 * or a text pattern, and that becomes the filter of the product grid. State is kept in string
 * members and widget texts: LBLCODPROCURA holds the code of a list item, LBLCODPROD the chosen
 * product and LBLPROCESSO the stage, "INICIAR" while searching and "SEL" once a product is picked.
 * Handlers write these first and then call CARREGAR_GRIDPRODUTO or INICIAR_TELA. Some searches
 * fill the same grid with a pick list before any product appears. Confirming hands the shown
 * details to the receiving screen and then unloads this one.
 */
#include "produtos/consulta_produto_tela.h"

#include "produtos/consulta_produto_dados.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "ui/kit.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");
// Written into column 0 of each pick-list row. GRIDESTOQUE_Click compares that cell with it to
// tell a pick-list row from a product row, whose column 0 holds CODPROD.
const QString MARCADOR = QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS");
const char *const TITULO_AVISO = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";
const char *const NENHUM_REGISTRO = "NÃO FOI SELECIONADO NENHUM REGISTRO !";

// The texts are byte literals with accented letters, so both the message and the title are decoded
// as UTF-8 before they reach the box.
void aviso(const char *texto) {
    MsgBox(QString::fromUtf8(texto), Botoes::Ok, Icone::Informacao, QString::fromUtf8(TITULO_AVISO));
}

// A whole number typed or held in a label; nothing for any other text, which
// then reaches no statement.
std::optional<qint64> inteiro(const QString &t) {
    // " 42 " gives 42, while "", "4.5" and "12a" all give nullopt, so a caller cannot tell an
    // empty text from a bad one by the result alone. Zero is a valid result and differs from no
    // value.
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// The list types: the frame caption, the list column and its table, and the
// code column looked up by the chosen name.
struct TipoLista {
    // Compared with the text of CMBCSTESTOQUE, so it has to match the wording of the combo
    // exactly, accents included.
    const char *tipo;
    const char *legenda;
    const char *tabela;
    const char *coluna;
    const char *codigo;
};
// A row here decides only the panel caption and what fills the list. The condition that filters
// products for the type is chosen separately, in CARREGAR_GRIDPRODUTO.
const TipoLista LISTAS[] = {
    {"GRUPO", "INFORME O GRUPO", "SIS_PRODUTO_ESTOQUE_CAD_GRUPO", "NOME_GRUPO", "cGRP"},
    {"PROMOÇÃO", "INFORME A PROMOÇÃO", "SIS_PRODUTO_ESTOQUE_OFERTA", "NOME_OFERTA", "cORF"},
    {"MARCA", "INFORME A MARCA", "SIS_PRODUTO_FABR_MARCA", "MARCA", "cMAR"},
    // The code of a category is read from the table its list comes from.
    {"CATEGORIA", "INFORME A CATEGORIA", "sis_produto_estoque_cad_categoria", "CATEGORIA", "cCATEG"},
    {"TITULO", "INFORME O TITULO", "SIS_PRODUTO_ESTOQUE_CAD_TITULO", "NOME_TITULO", "cTIT"},
    {"FABRICANTE", "INFORME O FABRICANTE", "SIS_PRODUTO_FABR", "FABRICANTE", "cFABR"},
    {"TABELA", "INFORME A TABELA", "SIS_PRODUTO_ESTOQUE_TABELA", "TABELA_VENDA", "cTABVDA"},
    {"MODELO", "INFORME O MODELO", "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "cMODE"},
};
// The result points into the static table, so it stays valid for the whole run and is not owned by
// the caller. A null result means the type uses some other panel.
const TipoLista *tipoLista(const QString &t) {
    for (const TipoLista &l : LISTAS)
        if (t == QString::fromUtf8(l.tipo)) return &l;
    return nullptr;
}

// The pick lists: the register, the word shown and the row colour.
struct TipoEscolha {
    // These types search in two steps: the typed pattern lists rows of this register, and a click
    // on one of them makes its code the filter for the products.
    const char *tipo;
    const char *rotulo;  // caption of the name box
    const char *tabela;
    const char *codigo;
    const char *nome;
    const char *palavra;
    // qRgb sets alpha to 255, so even black is 0xff000000; 0 can therefore mark "no colour"
    // without clashing with a real one.
    QRgb cor;            // 0: not coloured
};
const TipoEscolha ESCOLHAS[] = {
    {"DG-TITULO", "NOME DO TITULO", "SIS_PRODUTO_ESTOQUE_CAD_TITULO", "cTIT", "NOME_TITULO", "TITULO", qRgb(0, 255, 0)},
    {"DG-MARCA", "NOME DA MARCA", "SIS_PRODUTO_FABR_MARCA", "cMAR", "MARCA", "MARCA", qRgb(128, 255, 255)},
    {"DG-GRUPO", "NOME DO GRUPO", "SIS_PRODUTO_ESTOQUE_CAD_GRUPO", "cGRP", "NOME_GRUPO", "GRUPO", qRgb(255, 255, 0)},
    {"DG-MODELO", "NOME DO MODELO", "sis_produto_servico_modelo", "cMODE", "NOME_MODELO", "MODELO", 0},
    {"DG-FABRICANTE", "NOME DO FABRICANTE", "SIS_PRODUTO_FABR", "cFABR", "FABRICANTE", "FABRICANTE", 0},
};
// Null also for "DIRETO GRID", which shares the panel of these types but has no pick list; callers
// test for that word separately.
const TipoEscolha *tipoEscolha(const QString &t) {
    for (const TipoEscolha &e : ESCOLHAS)
        if (t == QString::fromUtf8(e.tipo)) return &e;
    return nullptr;
}

// Routine -> (location code, recorded name).
struct Local {
    // The lookup key, spelled as the methods pass it to rotina(). The recorded name is kept apart
    // because the two may differ, as with BTSAIR_Click, recorded as BtSair_Click.
    const char *rotina;
    const char *codigo;
    const char *nome;
};
const Local LOCAIS[] = {
    {"Form_Load", "S-0228-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "S-0228-00001", "IDENTIFICAR_FORMULARIO"},
    {"INICIAR_TELA", "S-0228-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "S-0228-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "S-0228-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "S-0228-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "S-0228-00006", "MOSTRAR_OBJETOS"},
    {"BTCONFIRMAR_Click", "S-0228-00006", "BTCONFIRMAR_Click"},
    {"CONSISTE", "S-0228-00007", "CONSISTE"},
    {"BTVOLTAR_Click", "S-0228-00008", "BTVOLTAR_Click"},
    {"BTSAIR_Click", "S-0228-00012", "BtSair_Click"},
    {"MOSTRAR_DADOS", "S-0228-00012", "MOSTRAR_DADOS"},
    {"BTPESQUISAR_Click", "S-0228-00013", "BTPESQUISAR_Click"},
    {"AJUSTAR_GRIDPNCLIENTE", "S-0228-00014", "AJUSTAR_GRIDPNCLIENTE"},
    {"CARREGAR_GRIDPNCLIENTE", "S-0228-00015", "CARREGAR_GRIDPNCLIENTE"},
    {"CMBCSTESTOQUE_Click", "S-0228-00016", "CMBCSTESTOQUE_Click"},
    {"LBLMNOME_Click", "S-0228-00017", "LBLMNOME_Click"},
    {"TXTPESQUISA_Change", "S-0228-00021", "TXTPESQUISA_Change"},
    {"TXTPESQUISA_KeyPress", "S-0228-00022", "TXTPESQUISA_KeyPress"},
    {"LBLLIMPARPESQUISA_Click", "S-0228-00023", "LBLLIMPARPESQUISA_Click"},
    {"TXTPNCLIENTE_KeyPress", "S-0228-00024", "TXTPNCLIENTE_KeyPress"},
    {"CMBPROCURAR_Click", "S-0228-00025", "CMBPROCURAR_Click"},
    {"CMBPROCURAR_KeyPress", "S-0228-00026", "CMBPROCURAR_KeyPress"},
    {"TXTCODIGOESTOQUE_KeyPress", "S-0228-00027", "TXTCODIGOESTOQUE_KeyPress"},
    {"GRIDESTOQUE_Click", "S-0228-00028", "GRIDESTOQUE_Click"},
    {"CARREGAR_GRIDPRODUTO", "S-0228-00029", "CARREGAR_GRIDPRODUTO"},
    {"AJUSTAR_GRIDPRODUTO", "S-0228-00030", "AJUSTAR_GRIDPRODUTO"},
    {"OPTGERAL_Click", "S-0228-00031", "OPTGERAL_Click"},
    {"OPTATUAL_Click", "S-0228-00032", "OPTATUAL_Click"},
    {"CMBPRODUCAO_Click", "S-0228-00033", "CMBPRODUCAO_Click"},
    {"AJUSTAR_GRIDDADOS", "S-0228-00034", "AJUSTAR_GRIDDADOS"},
    {"CARREGAR_GRIDDBGRID", "S-0228-00035", "CARREGAR_GRIDDBGRID"},
    {"COLORIRGRID_PESQUISA", "S-0228-00036", "COLORIRGRID_PESQUISA"},
    {"CMBCSTESTOQUE_KeyPress", "S-0228-00037", "CMBCSTESTOQUE_KeyPress"},
    {"CMBPARTN_Click", "S-0228-00038", "CMBPARTN_Click"},
    {"OPTTIPO_COMERCIO_Click", "S-0228-00039", "OPTTIPO_COMERCIO_Click"},
    {"OPTTIPO_SERVICO_Click", "S-0228-00040", "OPTTIPO_SERVICO_Click"},
    {"DEFINIR_TELA_OUTROFORM", "S-0228-00041", "OPTTIPO_SERVICO_Click"},
    {"BTAJUDA_Click", "S-0228-00100", "BTAJUDA_Click"},
    {"LBLMCODIGO_Click", "S-0228-000110", "LBLMNOMEPRODUTO_Click"},
};
const Local *localDaTabela(const QString &rotina) {
    // The first match wins, so a second row with the same rotina would never be reached.
    for (const Local &l : LOCAIS)
        if (rotina == QLatin1String(l.rotina)) return &l;
    return nullptr;
}

}  // namespace

// An unlisted routine gets an empty location code, whereas nomeRecordado falls back to the name it
// was given, so the routine can still be identified.
QString SIS_FRMACESSO_CSTPRODUTO::localDe(const QString &rotina) const {
    const Local *l = localDaTabela(rotina);
    return l ? QString::fromLatin1(l->codigo) : QString();
}

QString SIS_FRMACESSO_CSTPRODUTO::nomeRecordado(const QString &rotina) const {
    const Local *l = localDaTabela(rotina);
    return l ? QString::fromLatin1(l->nome) : rotina;
}

// Returning true swallows the key before the widget sees it. Whatever is not handled here goes on
// to the base class, so each new case must return only for the keys it really takes.
bool SIS_FRMACESSO_CSTPRODUTO::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Qt reports the main Enter and the keypad one as different keys. Enter carries a text of
        // its own, so the test below has to exempt it by name; keys without text, such as the
        // arrows, pass as well and can still move the selection.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Nothing typed reaches the search-type box.
        if ((o == CMBCSTESTOQUE || o == CMBCSTESTOQUE->lineEdit()) && !k->text().isEmpty() && !enter) return true;
        if (o == CMBPROCURAR->lineEdit() && enter) {
            executarProtegido(this, QStringLiteral("CMBPROCURAR_KeyPress"), [this] { CMBPROCURAR_Click(); });
            // Consumed here so that the editable combo does not also run its own Enter handling,
            // which can insert the typed text as a new item.
            return true;
        }
        if (o == TXTPNCLIENTE) {
            // Each separator is dropped as it is typed: the keys 1 2 . 3 4 leave 1234 in the box.
            if (k->text() == QLatin1String(",") || k->text() == QLatin1String(".")) return true;
            if (enter) {
                TXTPNCLIENTE_Enter();
                return true;
            }
        }
    }
    return TelaCiclo::eventFilter(o, e);
}

// ---- Life cycle ---------------------------------------------------------------------

void SIS_FRMACESSO_CSTPRODUTO::Form_Load() {
    rotina("Form_Load", [this] {
        // At the desktop's top left, 12000 by 9000 twips.
        move(0, 0);
        // At 15 twips to a pixel, the scale used for the width of TXTCODIGOESTOQUE, this is 800 by
        // 600 pixels.
        tamanhoExterno(12000, 9000);
        LBLFORMULARIO = QStringLiteral("CST PRODUTO");
        TELA_PRONTA = QStringLiteral("NÃO");
        // The stage has to be written before the start-up call, because CARREGAR_COMBO and
        // MOSTRAR_OBJETOS decide by it what to do.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        // Emptying this is what unselects the product: CONSISTE then refuses to confirm, and
        // CARREGAR_GRIDPRODUTO no longer narrows the grid to it.
        LBLCODPROD.clear();
        LBLCODPROCURA.clear();
        LBLCODIGO->clear();
        LBLPNCLIENTE->clear();
        LBLPRODUTO->clear();
        LBLCLASSEFISCAL->clear();
        LBLcPE.clear();
    });
}

// The lookup has no operation combo: its identity is the procedure of its
// form and the fixed process 304.
void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_FORMULARIO() {
    rotina("IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS = QStringLiteral("228");
        const IdentidadeFormulario id = BUSCAR_IDENTIDADE_FORMULARIO(228);
        LBLSELECAO = id.nomeProcedimento;
        LBLPRC = QString::number(id.prc);
        LBLTITULO->setText(LBLSELECAO);
        LBLPSE = QStringLiteral("304");
        LBLSEL->setText(BUSCAR_SEL_PROCESSO(304));
        DEFINIR_TELA_OUTROFORM();
    });
}

// Starts from stock type "1" and lets the preparation for the caller override it. A caller without
// one keeps that default and leaves the trade or service choice as it stands.
void SIS_FRMACESSO_CSTPRODUTO::DEFINIR_TELA_OUTROFORM() {
    rotina("DEFINIR_TELA_OUTROFORM", [this] {
        LBLTE = QStringLiteral("1");
        // The caller's name as TELA_CHAMADORA holds it now; the lookup keeps
        // no copy of it.
        ChamadorProduto chamador = m_chamador;
        chamador.telaChamadora = TELA_CHAMADORA;
        if (const auto p = preparoDoChamador(chamador)) {
            // An operation that is not set leaves the label alone, whereas the stock type on the
            // next line is overwritten whenever a preparation exists.
            if (p->operacao) LBLOPERACAO->setText(*p->operacao);
            LBLTE = p->te;
            // Three outcomes: no value leaves the radio buttons untouched, true picks trade and
            // false picks service.
            if (p->comercio) {
                if (*p->comercio) {
                    OPTTIPO_COMERCIO->setChecked(true);
                    // setChecked does not emit clicked, so the handler is called by hand to bring
                    // the frame title along with the button.
                    OPTTIPO_COMERCIO_Click();
                } else {
                    OPTTIPO_SERVICO->setChecked(true);
                    OPTTIPO_SERVICO_Click();
                }
            }
            // Disabling the frame keeps the user from changing the choice; code can still set the
            // buttons inside it.
            if (p->travado) FRACOMSERV->setEnabled(false);
        }
        // Decided last, since the preparation above may have changed both the radio buttons and
        // LBLTE. Service products show a fixed text whatever the stock type, and "TP" stands for
        // the whole stock, so neither of them needs the name lookup that the other types get.
        if (!OPTTIPO_COMERCIO->isChecked())
            LBLESTOQUE->setText(QStringLiteral("PRODUTOS DE SERVIÇO"));
        else if (LBLTE == QLatin1String("TP"))
            LBLESTOQUE->setText(QStringLiteral("TODAS AS PEÇAS DO ESTOQUE"));
        else
            LBLESTOQUE->setText(BUSCAR_CAMPO_TEXTO(LBLTE, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("TE"),
                                                   QStringLiteral("NOME_ESTOQUE")));
    });
}

// Inside the class this name means the method, which is why the free function that fills a single
// box is called as korv::CARREGAR_COMBO elsewhere.
void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_COMBO() {
    // In any other stage the lists and the choices made in them stay as they are, so showing a
    // product does not reset the search.
    if (LBLPROCESSO != QLatin1String("INICIAR")) return;
    // Each production kind keeps its row's code: two may share a name.
    CARREGAR_COMBO_TODOS(CMBPRODUCAO, QStringLiteral("sis_produto_estoqueztr_producao"),
                         QStringLiteral("NOME_PRODUCAO"), QStringLiteral("CPE"));
    // The configured kind goes in as text. The handler called next turns it into the code in
    // LBLcPE, or returns at once when the setting is empty.
    CMBPRODUCAO->setEditText(CONFIGURACAO_SISTEMA.VENDA_PRODUCAO);
    CMBPRODUCAO_Click();
    CARREGAR_COMBO_FILTRO_TEXTO(CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"), QStringLiteral("NOME_CONSULTA"),
                                QStringLiteral("P_SIS"), QStringLiteral("S"));
    // The direct search is the starting type, also where the installation's
    // rows leave it out of the list: the box then shows it as its text only.
    CMBCSTESTOQUE->setCurrentIndex(CMBCSTESTOQUE->findText(QStringLiteral("DIRETO GRID")));
    CMBCSTESTOQUE->setEditText(QStringLiteral("DIRETO GRID"));
    // Called by hand so that the panel matching the type just set is shown and the earlier inputs
    // are cleared.
    CMBCSTESTOQUE_Click();
    CMBORDEM->clear();
    // The chosen text itself is passed on as the order of the product query, so these words are
    // values as well as captions.
    CMBORDEM->addItems({QStringLiteral("CODIGO"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("PREÇO")});
    CMBORDEM->setCurrentText(QStringLiteral("DESCRIÇÃO"));
}

void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_OBJETOS() {
    rotina("MOSTRAR_BOTOES", [this] {
        // Searching again and confirming make sense only with a product on the screen, so both
        // buttons depend on the "SEL" stage.
        const bool sel = LBLPROCESSO == QLatin1String("SEL");
        BTPESQUISAR->setVisible(sel);
        BTCONFIRMAR->setVisible(sel);
    });
    // Everything is hidden first and then one tab is brought back for the stage: tab 0 for the
    // search, tab 1 for the product. A stage with any other word leaves the whole tab widget
    // hidden.
    TABGERAL->hide();
    for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        TABGERAL->setTabVisible(0, true);
        TABGERAL->setTab(0);
        TABGERAL->show();
        LBLAJUDA->setText(QStringLiteral(
            "DIGITE O NOME DO PRODUTO E TECLE ENTER,SE DESEJAR SELECIONE OUTRO TIPO DE PESQUISA,OU TECLE SAIR OU "
            "VOLTAR PARA SAIR DO FORMULARIO E VOLTAR AO FORMULARIO ANTERIOR"));
    } else if (LBLPROCESSO == QLatin1String("SEL")) {
        TABGERAL->setTabVisible(1, true);
        TABGERAL->setTab(1);
        TABGERAL->show();
    }
}

// The answer comes back through FLAG_CONSISTE, not as a return value: empty means the caller may
// go on, "VER" means the user has already been told why not. The flag is cleared first so that an
// earlier refusal does not linger.
void SIS_FRMACESSO_CSTPRODUTO::CONSISTE() {
    rotina("CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        if (LBLCODPROD.isEmpty()) {
            aviso("NÃO FOI SELECIONADO UM ITEM !");
            FLAG_CONSISTE = QStringLiteral("VER");
            // Leaving here keeps it to one message, since a stock check means nothing without a
            // product.
            return;
        }
        if (LBLOPERACAO->text() == QLatin1String("TRANSFERENCIA DE ESTOQUE") && LBLQTD_ATUAL.toDouble() == 0) {
            MsgBox(QStringLiteral("Não Ha Pecas no Estoque para Efetuar a Transferencia"));
            FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
}

// ---- Buttons ------------------------------------------------------------------------

ProdutoEscolhido SIS_FRMACESSO_CSTPRODUTO::produtoEscolhido() const {
    // Gathered from the screen instead of a new read, so the receiver gets what was on display at
    // the moment of confirming. MOSTRAR_DADOS must have filled these fields before.
    ProdutoEscolhido p;
    p.codprod = LBLCODPROD;
    p.codigo = LBLCODIGO->text();
    p.produto = LBLPRODUTO->text();
    p.pncliente = LBLPNCLIENTE->text();
    p.qtdAtual = LBLQTD_ATUAL;
    p.cpartn = LBLcPARTN;
    p.ncm = LBLNCM->text();
    p.ucom = LBLuCOM->text();
    p.utrib = LBLuTRIB->text();
    p.situacao = LBLSTATUS_SITPECA->text();
    p.spe = LBLSPE;
    return p;
}

void SIS_FRMACESSO_CSTPRODUTO::BTCONFIRMAR_Click() {
    rotina("BTCONFIRMAR_Click", [this] {
        CONSISTE();
        // A refusal keeps the screen open, so the user can choose another product after reading
        // the message.
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // Only a receiving screen that is loaded gets the product.
        if (const auto linha = devolucaoDaOperacao(LBLOPERACAO->text(), TELA_CHAMADORA))
            if (!linha->receptor.isEmpty())
                if (auto *r = Receptores<ReceptorProduto>::buscar(linha->receptor)) r->receberProduto(produtoEscolhido(), *linha);
        // The screen closes after an accepted confirmation even when no receiver was found to take
        // the product.
        BTSAIR_Click();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::BTSAIR_Click() {
    rotina("BTSAIR_Click", [this] { descarregar(); });
}

void SIS_FRMACESSO_CSTPRODUTO::BTVOLTAR_Click() {
    // Routed through the exit button so that both ways out unload the screen in the same manner.
    rotina("BTVOLTAR_Click", [this] { BTSAIR_Click(); });
}

void SIS_FRMACESSO_CSTPRODUTO::BTPESQUISAR_Click() {
    rotina("BTPESQUISAR_Click", [this] {
        // Going back to the search stage is what lets CARREGAR_COMBO refill the lists and
        // MOSTRAR_OBJETOS bring the search tab back.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLMCODIGO_Click() {
    rotina("LBLMCODIGO_Click", [this] { FRAGRID->alternarModo(); });
}

// ---- Product details ----------------------------------------------------------------

void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        std::optional<qint64> codprod;
        // An empty code leaves codprod without a value and the read still runs. A code that is not
        // a whole number ends the routine and leaves the screen as it was.
        if (!LBLCODPROD.isEmpty()) {
            codprod = inteiro(LBLCODPROD);
            if (!codprod) return;
        }
        // "E" stands for trade and "S" for service, the same letters that TXTPNCLIENTE_Enter
        // passes on. The product is read under the class selected at this moment.
        if (const auto r = lerProduto(banco(KORVANDE),
                                      OPTTIPO_COMERCIO->isChecked() ? QStringLiteral("E") : QStringLiteral("S"),
                                      codprod)) {
            LBLCODIGO->setText(r->CODIGO);
            LBLPRODUTO->setText(r->NOME_PRODUTO);
            LBLPNCLIENTE->setText(r->PN_CLIENTE);
            // The same value goes to two labels: this one, which LIMPAR_CAMPOS clears, and LBLNCM,
            // which produtoEscolhido reads.
            LBLCLASSEFISCAL->setText(r->NCM);
            LBLFABRICANTE->setText(r->FABRICANTE);
            LBLMARCA->setText(r->MARCA);
            LBLuCOM->setText(r->uCOM);
            LBLuTRIB->setText(r->uTRIB);
            LBLNCM->setText(r->NCM);
            LBLQTD_ATUAL = r->QTD_ATUAL;
            LBLSPE = r->SPE;
            LBLSTATUS_SITPECA->setText(r->SITUACAO);
        } else {
            // No active product under the key (deleted since the list showed
            // it): no product is chosen, so it cannot be confirmed, and nothing
            // of the product shown before stays on the screen.
            LBLCODPROD.clear();
            for (QLabel *l : {LBLCODIGO, LBLPRODUTO, LBLPNCLIENTE, LBLCLASSEFISCAL, LBLFABRICANTE, LBLMARCA, LBLuCOM, LBLuTRIB,
                              LBLNCM, LBLSTATUS_SITPECA})
                l->clear();
            LBLQTD_ATUAL = QStringLiteral("0");
            LBLSPE.clear();
        }
        // Placed after both branches so that the visible code goes blank together with LBLCODPROD
        // when no product was found.
        LBLCODPRODVISIVEL->setText(LBLCODPROD);
        // Longer names get smaller type: 30 characters give 18 points, 31 give 12 and 52 give 10.
        // Above 100 the size is left as it is.
        const int n = LBLPRODUTO->text().size();
        QFont f = LBLPRODUTO->font();
        if (n <= 30) f.setPointSize(18);
        else if (n <= 51) f.setPointSize(12);
        else if (n <= 100) f.setPointSize(10);
        LBLPRODUTO->setFont(f);
        // Has to follow the read, because that may have cleared LBLCODPROD; with an empty code the
        // part number grid gets its headers and no query runs.
        CARREGAR_GRIDPNCLIENTE();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPNCLIENTE() {
    rotina("AJUSTAR_GRIDPNCLIENTE", [this] {
        GRIDPNCLIENTE->definirColunas({{"cPNCLIENTE", 1200, 'C'},
                                       {"PARTN", 2000, 'E'},
                                       {"PN CLIENTE", 2000, 'E'},
                                       {"NOME PN CLIENTE", 4000, 'E'},
                                       {"CODIGO", 900, 'E'},
                                       {"NOME DO PRODUTO", 5000, 'E'}});
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPNCLIENTE() {
    rotina("CARREGAR_GRIDPNCLIENTE", [this] {
        // The columns are laid out before the code is checked, so the grid is prepared even when
        // there is no product to list.
        AJUSTAR_GRIDPNCLIENTE();
        const auto n = inteiro(LBLCODPROD);
        if (!n) return;
        QSqlQuery q = consultarPnClientes(banco(KORVANDE), *n);
        GRIDPNCLIENTE->carregar(q);
        // Row 0 holds the headers, so a count above 1 means at least one part number was found.
        if (GRIDPNCLIENTE->Rows() > 1) GRIDPNCLIENTE->show();
    });
}

// ---- Search types -------------------------------------------------------------------

void SIS_FRMACESSO_CSTPRODUTO::CMBCSTESTOQUE_Click() {
    rotina("CMBCSTESTOQUE_Click", [this] {
        const QString tipo = CMBCSTESTOQUE->currentText();
        if (tipo.isEmpty()) return;
        // Puts the grid back to the product layout, so a pick list of the previous type does not
        // stay under a new search.
        AJUSTAR_GRIDPRODUTO();
        // The cast gives every item of the braced list the same type; FRAGRID has a class of its
        // own, and without the cast the loop could not deduce one.
        for (QGroupBox *f : {FRAPROCURA, FRACODIGOPECA, static_cast<QGroupBox *>(FRAGRID), FRAPNCLIENTE}) f->hide();
        LBLCODPROCURA.clear();
        // A product found by a part number belongs to that search: kept, it
        // would narrow every search of another type to itself, and the
        // search button that starts over is not offered on this tab.
        LBLCODPROD.clear();
        // Signals are blocked so that emptying the box is not taken for typing by whatever listens
        // to its changes.
        FRAGRID->TXTPESQUISA->blockSignals(true);
        FRAGRID->TXTPESQUISA->clear();
        FRAGRID->TXTPESQUISA->blockSignals(false);
        TXTPNCLIENTE->clear();
        if (const TipoLista *l = tipoLista(tipo)) {
            FRAPROCURA->show();
            CMBPROCURAR->clear();
            FRAPROCURA->setTitle(QString::fromUtf8(l->legenda));
            // Each item keeps its row's code: two items may share a name.
            korv::CARREGAR_COMBO(CMBPROCURAR, QString::fromLatin1(l->tabela), QString::fromLatin1(l->coluna),
                                 QString::fromLatin1(l->codigo));
            // Filling an empty combo makes its first item current; -1 undoes that, so no item
            // looks chosen before the user picks one.
            CMBPROCURAR->setCurrentIndex(-1);
        } else if (tipo == QLatin1String("PARTNUMBER") || tipo == QLatin1String("CODPROD") ||
                   tipo == QLatin1String("CODIGO")) {
            FRACODIGOPECA->show();
            LBLMCODIGO->setText(tipo);
            TXTCODIGOESTOQUE->clear();
            primeiroNaOrdem(TXTCODIGOESTOQUE);
            TXTCODIGOESTOQUE->setMaxLength(25);
            const bool pn = tipo == QLatin1String("PARTNUMBER");
            FRACODIGOPECA->setTitle(pn ? QStringLiteral("INFORME O PARTNUMBER E TECLE ENTER")
                                       : QStringLiteral("INFORME O CODIGO E TECLE ENTER "));
            // Twips to pixels at 15 to one: 3375 gives 225 pixels for a part number and 1215 gives
            // 81 for a code.
            TXTCODIGOESTOQUE->setFixedWidth((pn ? 3375 : 1215) / 15);
        } else if (tipo == QLatin1String("DIRETO GRID") || tipoEscolha(tipo)) {
            FRAGRID->show();
            const TipoEscolha *e = tipoEscolha(tipo);
            // In this branch e is null only for "DIRETO GRID", which searches product names
            // directly; the other types take their caption from the table.
            FRAGRID->LBLMOSTRAR->setText(e ? QString::fromUtf8(e->rotulo) : QStringLiteral("NOME DO PRODUTO"));
            primeiroNaOrdem(FRAGRID->TXTPESQUISA);
        } else if (tipo == QLatin1String("PN CLIENTE") || tipo == QLatin1String("PN FORNECEDOR")) {
            // IDtRS 1 goes with "PN CLIENTE" and 4 with "PN FORNECEDOR". resolverPartn uses the
            // same pair for a typed family name, so the two places must agree, or a typed name
            // would be sought among families that this list does not show.
            FRAPNCLIENTE->show();
            // Each family keeps its row's code: two families may share a name.
            CARREGAR_COMBO_FILTRO_TEXTO(CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"), QStringLiteral("PARTN"),
                                        QStringLiteral("IDtRS"),
                                        tipo == QLatin1String("PN CLIENTE") ? QStringLiteral("1") : QStringLiteral("4"),
                                        QStringLiteral("cPARTN"));
            CMBPARTN->setCurrentIndex(-1);
            CMBPARTN_Click();
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPROCURAR_Click() {
    rotina("CMBPROCURAR_Click", [this] {
        const QString nome = CMBPROCURAR->currentText();
        if (nome.isEmpty()) return;
        if (const TipoLista *l = tipoLista(CMBCSTESTOQUE->currentText())) {
            // The item picked is its own row; a name typed is looked up.
            const QVariant escolhido = codigoDaEscolha(CMBPROCURAR);
            const auto codigo = escolhido.isValid()
                                    ? std::optional<QString>(escolhido.toString())
                                    : codigoDaLista(banco(KORVANDE), l->tabela, l->coluna, l->codigo, nome);
            if (!codigo) {
                // A typed name that names no item finds no product: the code
                // of the item picked before is not its filter.
                LBLCODPROCURA.clear();
                // The old rows go before the message appears, so products of the previous item do
                // not stand behind it as if they were the answer.
                AJUSTAR_GRIDPRODUTO();
                MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));
                return;
            }
            // Kept as text and turned back into a number by CARREGAR_GRIDPRODUTO, which sets no
            // condition for it when that conversion fails.
            LBLCODPROCURA = *codigo;
        }
        // Also reached when the search type has no list, for example from CMBPRODUCAO_Click while
        // CMBPROCURAR still holds a name. LBLCODPROCURA is then left alone and the load uses the
        // input of the current type.
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::TXTPESQUISA_Enter() {
    rotina("TXTPESQUISA_KeyPress", [this] {
        if (FRAGRID->TXTPESQUISA->text().isEmpty()) return;
        // A direct search matches the products themselves. The other types of this panel first
        // list the matching register rows, and the products follow when one of them is clicked.
        if (CMBCSTESTOQUE->currentText() == QLatin1String("DIRETO GRID"))
            CARREGAR_GRIDPRODUTO();
        else
            CARREGAR_GRIDDBGRID();
    });
}

// Under "CODIGO" and "CODPROD" the code is a whole number: any other text
// is refused before a statement runs.
void SIS_FRMACESSO_CSTPRODUTO::TXTCODIGOESTOQUE_Enter() {
    rotina("TXTCODIGOESTOQUE_KeyPress", [this] {
        const QString tipo = CMBCSTESTOQUE->currentText();
        // A part number may hold letters, so for that type the parsed number is ignored and the
        // text itself becomes the filter.
        const bool numero = tipo == QLatin1String("CODIGO") || tipo == QLatin1String("CODPROD");
        const auto n = inteiro(TXTCODIGOESTOQUE->text());
        if (numero && !n) {
            aviso(NENHUM_REGISTRO);
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        if (tipo == QLatin1String("CODIGO")) {
            // n holds a value here, because the test above has returned otherwise. Only "CODIGO"
            // is checked for existence beforehand; an unknown "CODPROD" shows up as an empty grid
            // after the load.
            if (!codigoDeProdutoExiste(banco(KORVANDE), *n)) {
                aviso(NENHUM_REGISTRO);
                AJUSTAR_GRIDPRODUTO();
                return;
            }
        }
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::TXTPNCLIENTE_Enter() {
    rotina("TXTPNCLIENTE_KeyPress", [this] {
        const QString pn = TXTPNCLIENTE->text();
        if (pn.isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"));
            return;
        }
        if (CMBPARTN->currentText().isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"));
            return;
        }
        // The family searched is the one the box shows: a name typed over the
        // family picked before is looked up as a pick would be.
        resolverPartn();
        // The supplier search goes by part number alone. The customer search is also narrowed by
        // class and by family, and an empty LBLcPARTN passes through inteiro as no family at all.
        const auto codprod =
            CMBCSTESTOQUE->currentText() == QLatin1String("PN FORNECEDOR")
                ? produtoDoPnFornecedor(banco(KORVANDE), pn)
                : produtoDoPnCliente(banco(KORVANDE), pn,
                                     OPTTIPO_SERVICO->isChecked() ? QStringLiteral("S") : QStringLiteral("E"),
                                     inteiro(LBLcPARTN));
        if (!codprod) {
            aviso(NENHUM_REGISTRO);
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        // The grid load narrows itself to this product through f.codprod. That is the filter that
        // counts here, since the two part number types set no condition of their own there.
        LBLCODPROD = *codprod;
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::GRIDESTOQUE_Click() {
    rotina("GRIDESTOQUE_Click", [this] {
        const int r = GRIDESTOQUE->Row();
        // Row 0 is the header line, so a click there, or with no valid row current, chooses
        // nothing.
        if (r < 1 || r >= GRIDESTOQUE->Rows()) return;
        // In a pick-list row, column 2 holds the register code. Under "DG-GRUPO" with trade
        // selected, a click on the row with code 12 loads the products with B.cGRP = 12, and the
        // grid changes from the pick-list layout to the product one.
        if (GRIDESTOQUE->TextMatrix(r, 0) == MARCADOR) {
            LBLCODPROCURA = GRIDESTOQUE->TextMatrix(r, 2);
            CARREGAR_GRIDPRODUTO();
            return;
        }
        LBLCODPROD = GRIDESTOQUE->TextMatrix(r, 0);
        // Under "SEL", MOSTRAR_OBJETOS shows the product tab with the search and confirm buttons.
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// ---- Filters ------------------------------------------------------------------------

void SIS_FRMACESSO_CSTPRODUTO::OPTGERAL_Click() {
    rotina("OPTGERAL_Click", [this] {
        // Set here as well, so that a call from code ends in the same state as a click.
        OPTGERAL->setChecked(true);
        recarregarComEntrada();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTATUAL_Click() {
    rotina("OPTATUAL_Click", [this] {
        OPTATUAL->setChecked(true);
        recarregarComEntrada();
    });
}

// The stock switch reloads the product grid only when the current search
// has its input.
void SIS_FRMACESSO_CSTPRODUTO::recarregarComEntrada() {
    const QString tipo = CMBCSTESTOQUE->currentText();
    static const QStringList comLista{QStringLiteral("TITULO"),     QStringLiteral("GRUPO"),
                                      QStringLiteral("FABRICANTE"), QStringLiteral("MARCA"),
                                      QStringLiteral("MODELO"),     QStringLiteral("CATEGORIA"),
                                      QStringLiteral("DESCRIÇÃO"),  QStringLiteral("TABELA")};
    static const QStringList comCodigo{QStringLiteral("CODIGO"), QStringLiteral("SERIE"),
                                       QStringLiteral("PART NUMBER"), QStringLiteral("PARTNUMBER"),
                                       QStringLiteral("CODPROD")};
    // List types need a resolved code, code types a typed text and the direct search a name
    // pattern. For the remaining types the switch reloads nothing and takes effect at the next
    // search.
    const bool recarregar = (comLista.contains(tipo) && !LBLCODPROCURA.isEmpty()) ||
                            (comCodigo.contains(tipo) && !TXTCODIGOESTOQUE->text().isEmpty()) ||
                            (tipo == QLatin1String("DIRETO GRID") && !FRAGRID->TXTPESQUISA->text().isEmpty());
    if (recarregar) CARREGAR_GRIDPRODUTO();
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPRODUCAO_Click() {
    rotina("CMBPRODUCAO_Click", [this] {
        // Erasing the box leaves the earlier code in LBLcPE for now; CARREGAR_GRIDPRODUTO resolves
        // the box again before it filters.
        if (CMBPRODUCAO->currentText().isEmpty()) return;
        resolverProducao();
        if (!CMBPROCURAR->currentText().isEmpty()) CMBPROCURAR_Click();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPARTN_Click() {
    rotina("CMBPARTN_Click", [this] {
        if (CMBPARTN->currentText().isEmpty()) return;
        resolverPartn();
        // A part number typed for the previous family is dropped, so that it is not searched under
        // the new one by mistake.
        TXTPNCLIENTE->clear();
        primeiroNaOrdem(TXTPNCLIENTE);
    });
}

// The code of the production kind picked in CMBPRODUCAO, or else named by
// its text, into LBLcPE (0 for a name with no row; empty for an empty box).
void SIS_FRMACESSO_CSTPRODUTO::resolverProducao() {
    if (const QVariant escolhido = codigoDaEscolha(CMBPRODUCAO); escolhido.isValid()) {
        LBLcPE = escolhido.toString();
        return;
    }
    LBLcPE = codigoDoTexto(CMBPRODUCAO, QStringLiteral("sis_produto_estoqueztr_producao"), QStringLiteral("NOME_PRODUCAO"),
                           QStringLiteral("CPE"));
}

// The family picked in CMBPARTN, or else the one its text names, of the
// owner kind of the search type, into LBLcPARTN (empty when there is none).
void SIS_FRMACESSO_CSTPRODUTO::resolverPartn() {
    if (const QVariant escolhido = codigoDaEscolha(CMBPARTN); escolhido.isValid()) {
        LBLcPARTN = escolhido.toString();
        return;
    }
    const QString tipo = CMBCSTESTOQUE->currentText();
    // Outside the two part number types no owner kind is set, and the lookup gets the family name
    // alone.
    std::optional<int> idtRS;
    if (tipo == QLatin1String("PN CLIENTE") || tipo == QLatin1String("PN FORNECEDOR"))
        idtRS = tipo == QLatin1String("PN CLIENTE") ? 1 : 4;
    LBLcPARTN = codigoPartn(banco(KORVANDE), CMBPARTN->currentText(), idtRS);
}

void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_COMERCIO_Click() {
    rotina("OPTTIPO_COMERCIO_Click", [this] {
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle(QStringLiteral("ESTOQUE"));
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_SERVICO_Click() {
    rotina("OPTTIPO_SERVICO_Click", [this] {
        OPTTIPO_SERVICO->setChecked(true);
        FRAPRODUTO->setTitle(QStringLiteral("PRODUTO"));
    });
}

// ---- Product grid -------------------------------------------------------------------

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO() {
    rotina("AJUSTAR_GRIDPRODUTO", [this] {
        GRIDESTOQUE->show();
        // CODPROD must stay in column 0, where GRIDESTOQUE_Click reads the chosen product.
        // CARREGAR_GRIDPRODUTO recognises this layout by its seven columns, so adding or removing
        // one means changing that number too.
        GRIDESTOQUE->definirColunas({{"CODPROD", 1000, 'C'},
                                     {"CODIGO", 1000, 'C'},
                                     {"PN CLIENTE", 2000, 'E'},
                                     {u"DESCRIÇÃO DO PRODUTO", 6000, Alinhamento::Esquerda},
                                     {"CATEGORIA", 3000, 'E'},
                                     {"FABRICANTE", 4000, 'E'},
                                     {"MARCA", 4000, 'E'}});
    });
}

// One statement for the whole grid, its rows loaded in one pass.
void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO() {
    // Builds one filter from the current state of the screen and runs it. The search type gives at
    // most one condition; the chosen product, production kind, stock type and balance go into
    // fields of their own. The callers therefore only have to write their codes before calling.
    rotina("CARREGAR_GRIDPRODUTO", [this] {
        // A pick list that found nothing holds its four headers only: the
        // products are not written under them.
        if (GRIDESTOQUE->Rows() > 1 || GRIDESTOQUE->Cols() != 7) AJUSTAR_GRIDPRODUTO();
        FiltroProdutos f;
        f.comercio = OPTTIPO_COMERCIO->isChecked();
        const bool comercio = f.comercio;
        // Stock type and balance matter only for trade; for services these fields keep the
        // defaults of FiltroProdutos.
        if (comercio) {
            f.te = LBLTE;
            f.soComSaldo = OPTATUAL->isChecked();
        }
        // Overwrites instead of adding: the filter holds a single condition with one placeholder,
        // and its value travels beside the text, not inside it.
        auto condicao = [&f](const QString &c, const QVariant &valor) {
            f.condicao = c;
            f.valor = valor;
        };

        const QString tipo = CMBCSTESTOQUE->currentText();
        // An empty LBLCODPROCURA gives no value, and the list types then set no condition.
        const auto codigo = inteiro(LBLCODPROCURA);
        // A and B are table aliases of the statement that consultarProdutos builds, so the two
        // have to stay in step. These conditions are used only while trade is selected.
        static const QHash<QString, QString> porLista{
            {QStringLiteral("TITULO"), QStringLiteral("B.cTIT = ?")},
            {QStringLiteral("GRUPO"), QStringLiteral("B.cGRP = ?")},
            {QStringLiteral("FABRICANTE"), QStringLiteral("A.cFABR = ?")},
            {QStringLiteral("MARCA"), QStringLiteral("A.cMAR = ?")},
            {QStringLiteral("MODELO"), QStringLiteral("A.cMODE = ?")},
            {QStringLiteral("CATEGORIA"), QStringLiteral("B.cCATEG = ?")},
            {QStringLiteral("DG-TITULO"), QStringLiteral("B.cTIT = ?")},
            {QStringLiteral("DG-GRUPO"), QStringLiteral("B.cGRP = ?")},
        };
        // Unlike the map above, these two apply to trade and service products alike.
        static const QHash<QString, QString> qualquerClasse{
            {QStringLiteral("DG-MARCA"), QStringLiteral("A.cMAR = ?")},
            {QStringLiteral("DG-FABRICANTE"), QStringLiteral("A.cFABR = ?")},
        };
        const QString digitado = TXTCODIGOESTOQUE->text();
        if (porLista.contains(tipo)) {
            if (codigo && comercio) condicao(porLista.value(tipo), *codigo);
        } else if (qualquerClasse.contains(tipo)) {
            if (codigo) condicao(qualquerClasse.value(tipo), *codigo);
        } else if (tipo == QLatin1String("CODIGO") || tipo == QLatin1String("CODPROD")) {
            // Parsed again because this is not reached only through TXTCODIGOESTOQUE_Enter: the
            // stock switch checks just that the box is not empty, so a text such as "12a" can
            // arrive here.
            const auto n = inteiro(digitado);
            if (!n) {
                MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));
                return;
            }
            condicao(tipo == QLatin1String("CODIGO") ? QStringLiteral("A.CODIGO = ?") : QStringLiteral("A.CODPROD = ?"),
                     *n);
        } else if (tipo == QLatin1String("PART NUMBER") || tipo == QLatin1String("PARTNUMBER")) {
            condicao(QStringLiteral("B.PARTNUMBER = ?"), digitado);
        } else if (tipo == QLatin1String("DIRETO GRID")) {
            condicao(QStringLiteral("A.NOME_PRODUTO LIKE ?"), FRAGRID->padrao());
        }
        // Applies whatever the search type is, in addition to its condition. A code that is not a
        // number ends the routine before any query.
        if (!LBLCODPROD.isEmpty()) {
            const auto n = inteiro(LBLCODPROD);
            if (!n) return;
            f.codprod = *n;
        }
        if (comercio) {
            // The production kind the box shows, also when it was typed over
            // the one picked (or erased): the code of the earlier pick is not
            // its filter.
            const QString producao = CMBPRODUCAO->currentText();
            if (producao != QLatin1String("TODAS") && producao != QLatin1String("TODOS")) {
                resolverProducao();
                f.cpe = inteiro(LBLcPE);
            }
        }
        f.ordem = CMBORDEM->currentText();
        QSqlQuery q = consultarProdutos(banco(KORVANDE), f);
        GRIDESTOQUE->carregar(q);
        // One row means headers only, so the search found nothing.
        if (GRIDESTOQUE->Rows() <= 1) {
            MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));
            return;
        }
        // The last product becomes the current row: with 5 products Rows() is 6 and row 5 is
        // selected.
        GRIDESTOQUE->setRow(GRIDESTOQUE->Rows() - 1);
        GRIDESTOQUE->show();
    });
}

// ---- Pick lists ---------------------------------------------------------------------

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDDADOS() {
    rotina("AJUSTAR_GRIDDADOS", [this] {
        // The first two columns are filled by CARREGAR_GRIDDBGRID, not by the query. The code must
        // stay in column 2, where GRIDESTOQUE_Click reads it, and the count must differ from the
        // seven of the product layout, which is how an empty pick list is recognised later.
        GRIDESTOQUE->definirColunas({{"PESQUISAR", 3500, 'E'},
                                     {"OPCAO", 1500, 'C'},
                                     {"CODIGO", 1000, 'C'},
                                     {u"DESCRIÇÃO", 5000, Alinhamento::Esquerda}});
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDDBGRID() {
    rotina("CARREGAR_GRIDDBGRID", [this] {
        AJUSTAR_GRIDDADOS();
        const TipoEscolha *e = tipoEscolha(CMBCSTESTOQUE->currentText());
        if (!e) return;
        QSqlQuery q = consultarEscolhas(banco(KORVANDE), e->tabela, e->codigo, e->nome, FRAGRID->padrao());
        // Hidden while the rows are written, so that the grid is not repainted for each cell.
        GRIDESTOQUE->hide();
        // The query starts at column 2, which leaves columns 0 and 1 free for the marker and the
        // word written in the loop below.
        GRIDESTOQUE->carregar(q, 2);
        const QString palavra = QString::fromUtf8(e->palavra);
        for (int r = 1; r < GRIDESTOQUE->Rows(); ++r) {
            GRIDESTOQUE->setTextMatrix(r, 0, MARCADOR);
            GRIDESTOQUE->setTextMatrix(r, 1, palavra);
        }
        // Shown again before the empty test, so the headers are visible behind the message when
        // nothing was found.
        GRIDESTOQUE->show();
        if (GRIDESTOQUE->Rows() <= 1) {
            aviso(NENHUM_REGISTRO);
            return;
        }
        COLORIRGRID_PESQUISA();
        GRIDESTOQUE->setEnabled(true);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::COLORIRGRID_PESQUISA() {
    rotina("COLORIRGRID_PESQUISA", [this] {
        const TipoEscolha *e = tipoEscolha(CMBCSTESTOQUE->currentText());
        // Types whose colour is 0, "DG-MODELO" and "DG-FABRICANTE", keep the plain background, as
        // does a search type without a pick list.
        const bool colorir = e && e->cor != 0;
        for (int r = 1; r < GRIDESTOQUE->Rows(); ++r)
            for (int c = 0; c < GRIDESTOQUE->Cols(); ++c)
                if (colorir) GRIDESTOQUE->setCellBackColor(r, c, QColor(e->cor));
        // Every cell is visited in turn: the last one stays current.
        if (GRIDESTOQUE->Rows() > 1) {
            GRIDESTOQUE->setRow(GRIDESTOQUE->Rows() - 1);
            GRIDESTOQUE->setCol(GRIDESTOQUE->Cols() - 1);
        }
    });
}

// ---- Opening ------------------------------------------------------------------------

// As every caller does: the mode word written into the lookup (the first
// touch loads it, and the load starts it up), then its start-up called,
// then the modal display.
void abrirConsultaProduto(const ChamadorProduto &c) {
    // Written before the screen is touched: DEFINIR_TELA_OUTROFORM reads this global to prepare
    // the lookup, and BTCONFIRMAR_Click reads it again to find the receiver.
    TELA_CHAMADORA = c.telaChamadora;
    // The set-up of a load reads the caller during it.
    if (!Global<SIS_FRMACESSO_CSTPRODUTO>::existe()) SIS_FRMACESSO_CSTPRODUTO::chamadorDaCarga() = c;
    SIS_FRMACESSO_CSTPRODUTO *t = &tela<SIS_FRMACESSO_CSTPRODUTO>();
    // Needed also when the screen was already loaded, since the caller of the load is set only for
    // a new one; otherwise the start-up below would prepare the lookup for the previous caller.
    t->definirChamador(c);
    t->LBLPROCESSO = QStringLiteral("INICIAR");
    t->INICIAR_TELA();
    // The last use of t: BTSAIR_Click unloads the screen while this call is still running, so the
    // pointer should not be relied on afterwards.
    mostrarModal(t);
}

}  // namespace korv
