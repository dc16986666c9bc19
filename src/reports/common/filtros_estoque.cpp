/*
 * Builds the stock filters of a report screen and reacts to the choices made in them. The inner
 * frames and a table of field descriptions go to PainelCampos first; the constructor then adds the
 * controls that the table does not describe, connects the handlers and hides what a later choice
 * reveals. A pick reaches its handler through aposEscolha. In the cascade from the manufacturer
 * down, the handler turns the shown name into a code, empties the levels that depend on it, fills
 * the next list and asks the screen for a new search. The codes kept under label names are the
 * shared state: a level is looked up with its parent's code, so the parent must be stored first.
 */
#include "reports/common/filtros_estoque.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "reports/common/produto_filtros_dados.h"
#include "reports/common/tela_relatorio.h"
#include "ui/painel_pesquisa.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

// Captions and messages with accents go through here: fromLatin1 would turn the two UTF-8 bytes of
// a letter such as Ç into two wrong characters. Control names are plain ASCII and use fromLatin1.
QString u(const char *t) { return QString::fromUtf8(t); }

using T = CampoFiltro::Tipo;
using L = CampoFiltro::Lista;

// Adds to campoLista the two flags that it does not take. The last three arguments are all plain
// bools, so a swapped pair still compiles; their order is visivel, atualiza, soEscolha.
CampoFiltro lista(const char *combo, const char *legenda, const char *quadro, const char *tabela, const char *nome,
                  const char *codigo, const char *rotulo, bool visivel, bool atualiza, bool soEscolha = false) {
    CampoFiltro f = campoLista(combo, legenda, quadro, tabela, nome, codigo, rotulo, visivel);
    f.atualiza = atualiza;
    f.soEscolha = soEscolha;
    return f;
}

// A cascade level: filled by its parent, looked up within it.
CampoFiltro nivel(const char *combo, const char *legenda, const char *quadro, const char *tabela, const char *nome,
                  const char *codigo, const char *rotulo) {
    // The flag atualiza stays false because the click handlers of these levels call
    // ATUALIZAR_PESQUISA themselves, once the code and the lower lists are in place.
    CampoFiltro f = lista(combo, legenda, quadro, tabela, nome, codigo, rotulo, true, false, true);
    // No list of its own: the handlers in this class fill these combos when the level above is
    // chosen.
    f.lista = L::Nenhuma;
    f.buscaPropria = true;
    return f;
}

// The member combo holds the control's name for boxes, frames, check marks and buttons too, not
// just for lists.
CampoFiltro outro(T tipo, const char *nome, const char *legenda, const char *quadro) {
    CampoFiltro f;
    f.tipo = tipo;
    f.combo = QString::fromLatin1(nome);
    f.legenda = u(legenda);
    f.quadro = QString::fromLatin1(quadro);
    return f;
}

// Describes the fields page by page. A c.back() line amends the entry added just before it, so a
// new entry put between the two would take the flags meant for its neighbour.
QVector<CampoFiltro> camposEstoque(bool consulta) {
    QVector<CampoFiltro> c;
    // "Busca e Pesquisa": the stock kind and the cascade it starts.
    c << lista("CMBESTOQUE", "ESTOQUE", "FRACADASTRO", "ESTOQUEZTR_TIPO", "NOME_ESTOQUE", "TE", "LBLCODESTQ", true, true, true);
    c << outro(T::Quadro, "FRATIPOFABR", "", "FRACADASTRO") << outro(T::Quadro, "FRATIPOVENDA", "", "FRACADASTRO");
    c << nivel("CMBFABRICANTE", "FABRICANTE .:", "FRACADASTRO", "SIS_PRODUTO_FABR", "FABRICANTE", "cFABR", "LBLcFABR");
    // The two manufacturer lists take typed text, while nivel makes the other levels choice only.
    c.back().soEscolha = false;
    c << nivel("CMBMARCA", "MARCA .:", "FRACADASTRO", "SIS_PRODUTO_FABR_MARCA", "MARCA", "cMAR", "LBLcMAR");
    c << nivel("CMBMODELO", "MODELO .:", "FRACADASTRO", "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "cMODE", "LBLcMODE");
    c << nivel("CMBCATEGORIA", "CATEGORIA .:", "FRACADASTRO", "sis_produto_estoque_cad_categoria", "CATEGORIA", "cCATEG",
               "LBLcCATEG");
    c << nivel("CMBGRUPO", "GRUPO .:", "FRACADASTRO", "SIS_PRODUTO_ESTOQUE_CAD_GRUPO", "NOME_GRUPO", "cGRP", "LBLcGRP");
    // A group name that is not found leaves an empty code, where a brand or a category not found
    // leaves 0.
    c.back().naoAchadoVazio = true;
    c << nivel("CMBTITULO", "TITULO .:", "FRACADASTRO", "SIS_PRODUTO_ESTOQUE_CAD_TITULO", "NOME_TITULO", "cTIT", "LBLcTIT");
    c << outro(T::Caixa, "TXTcEAM", "cEAM", "FRACADASTRO") << outro(T::Caixa, "TXTcEAMTrib", "cEAMTrib", "FRACADASTRO")
      << outro(T::Caixa, "TXTPARTNUMBER", "PARTNUMBER", "FRACADASTRO");
    c << nivel("CMBFABRICANTE_OEM", "", "FRATIPOFABR", "SIS_PRODUTO_FABR", "FABRICANTE", "cFABR", "LBLcFABR_OEM");
    c.back().soEscolha = false;
    // "Fiscal", "DADOS DO PRODUTO".
    c << lista("CMBSITUACAO_FISCAL", "SITUAÇÃO FISCAL", "FRAFISCAL", "estoqueztr_sfrp", "SITUACAO_FISCAL", "sFRP", "LBLSFRP",
               false, false);
    c << lista("CMBORIGEMPRODUTO", "ORIGEM", "FRAFISCAL", "FISCALZTR_ORIGEM", "ORIGEM_MERCADORIA", "ORIG", "LBLORIG", true,
               false, true);
    c << lista("CMBUNIDADE", "UNIDADE COMERCIAL", "FRAFISCAL", "fiscalztr_unidade_comercial", "NOME_uCOMERCIAL", "IduCOM",
               "LBLUNIDADE", true, true);
    // CMBUNIDADE_Click does the lookup for both units, because one pick sets two values: the
    // unit's id and the abbreviation shown in the label.
    c.back().buscaPropria = true;
    c.back().naoAchadoVazio = true;
    c.back().nomeLegenda = QStringLiteral("LBLMuCom");
    c << lista("CMBUNIDADE_TRIB", "UNIDADE TRIBUTARIA", "FRAFISCAL", "fiscalztr_unidade_tributaria", "NOME_uTRIBUTARIA",
               "IduTRIB", "LBLUNIDADETRIB", true, false);
    c.back().buscaPropria = true;
    c.back().naoAchadoVazio = true;
    c.back().nomeLegenda = QStringLiteral("LBLMuTrib");
    // "Fiscal", "STATUS DO PRODUTO".
    c << lista("CMBSITPRODUTO", "STATUS DO PRODUTO", "FRAFISCAL_STATUS", "SIS_PRODUTO_ESTOQUEZTR_SPE", "SITUACAO", "SPE",
               "LBLSPE", false, true);
    c << outro(T::Quadro, "FRASETOR", "", "FRAFISCAL_STATUS") << outro(T::Quadro, "FRAPRODUTONOVO", "", "FRAFISCAL_STATUS");
    c << lista("CMBSETOR_SERV", "SETOR SERVIÇO", "FRASETOR", "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor",
               "LBLcSetor", false, true);
    // No table and no code label here: CMBSITPRODUTO_Click fills this list, and just when the
    // product status code is other than 1.
    CampoFiltro especie = lista("CMBESPECIEPROD", "TIPO DE PRODUTO", "FRASETOR", "", "", "", "", false, false);
    especie.lista = L::Nenhuma;
    c << especie;
    c << lista("CMBIDPRODUTO", "IDENTIFICAÇÃO FISCAL DO PRODUTO -PROCEDENCIA DE PRODUÇÃO", "FRAPRODUTONOVO",
               "sis_produto_estoque_ppp", "PROCEDENCIA_PRODUCAO", "IDppp", "LBLidPPP", false, true);
    // "Fiscal", "SPED".
    c << lista("CMBTIPOITEM", "TIPO DE ITEM", "FRASPED", "FISCALZTR_SPED_TIPOITEM", "TIPO_ITEM", "IdTITEN", "LBLTIPOITEM",
               false, true);
    c << outro(T::Quadro, "FRAPOSSE", "", "FRASPED") << outro(T::Quadro, "FRACLASSEFISCAL", "", "FRASPED");
    c << lista("CMBCODPOSE", "", "FRAPOSSE", "FISCALZTR_SPED_CODPOSSE", "NOME_POSSE", "CPOSSE", "LBLCODPOSSE", false, true);
    c << outro(T::Caixa, "TXTCNPJ_POSSE", "CNPJ", "FRAPOSSE") << outro(T::Caixa, "TXTIE_POSSE", "IE", "FRAPOSSE")
      << outro(T::Caixa, "TXTUF_POSSE", "UF", "FRAPOSSE");
    CampoFiltro ncm = outro(T::Botao, "BTCLASSEFISCAL", "NCM", "FRACLASSEFISCAL");
    ncm.rotulo = QStringLiteral("LBLCLASSEFISCAL");
    ncm.rotuloVisivel = true;
    c << ncm;
    // "Informacoes", "CONTROLE DO PRODUTO".
    c << lista("CMBSETOR", "SETOR VENDAS", "FRACTRLPROD", "sis_rs_empresa_diretoria_depto_setor", "SETOR_COMERCIO", "SETCOM",
               "LBLSETCOM", true, true, true);
    c << lista("CMBGARANTIA", "GARANTIA", "FRACTRLPROD", "SIS_PRODUTO_ESTOQUEZTR_GARANTIA", "GARANTIA", "CG", "LBLCG", true,
               true, true);
    c << outro(T::Marca, "CHKCEM", "CONTROLAR ESTOQUE MINIMO", "FRACTRLPROD") << outro(T::Quadro, "FRACEM", "", "FRACTRLPROD");
    c << outro(T::Caixa, "TXTQTDMIN", "MIN", "FRACEM") << outro(T::Caixa, "TXTQTDMAX", "MAX", "FRACEM");
    // "Informacoes", "DADOS DO PRODUTO".
    c << lista("CMBMOEDA", "MOEDA VENDA", "FRADADOSPROD", "FIN_MOEDA", "MOEDA_ORIGINAL", "cMO", "LBLcMO", false, true, true);
    CampoFiltro foto = lista("CMBFOTO", "FOTO", "FRADADOSPROD", "", "", "", "", false, false);
    foto.lista = L::SimNao;
    foto.textoInicial = u("NÃO");
    c << foto;
    c << lista("CMBPRODUCAO", "PRODUÇÃO", "FRADADOSPROD", "sis_produto_estoqueztr_producao", "NOME_PRODUCAO", "CPE",
               "LBLcPE", true, true, true);
    c.back().textoInicial = QStringLiteral("NORMAL");
    c.back().clicaAposEncher = true;
    // A copy of the photo field, with its SIM/NÃO list, its frame and its starting NÃO. Just the
    // name and the caption are replaced, so a change made to foto before this line reaches this
    // field too.
    CampoFiltro rohs = foto;
    rohs.combo = QStringLiteral("CMBROHS");
    rohs.legenda = QStringLiteral("ROHS");
    c << rohs;
    c << lista("CMBSTATUS", "STATUS KORVANDE", "FRADADOSPROD", "ztr_status_estoque", "STATUS", "SPS", "LBLSPS", false, true);
    c.back().mesmoVazio = true;
    c << outro(T::Quadro, "FRAEMBALAGEM", "", "FRADADOSPROD");
    c << lista("CMBCAIXA", "CODIGO CAIXA ", "FRAEMBALAGEM", "derec_embalagem_produto", "NOME_EMBALAGEM", "CCX", "LBLcCX", true,
               true);
    c << lista("CMBCOR", "COR", "FRAEMBALAGEM", "ZTR_COR", "NOME_COR", "COR", "LBLCODCOR", false, true);
    c << outro(T::Caixa, "TXTPESOLIQUIDO", "PESO LIQUIDO kg", "FRADADOSPROD")
      << outro(T::Caixa, "TXTPESOBRUTO", "PESO BRUTO kg", "FRADADOSPROD")
      << outro(T::Caixa, "TXTALTURA", "ALTURA cm", "FRADADOSPROD")
      << outro(T::Caixa, "TXTLARGURA", "LARGURA cm", "FRADADOSPROD")
      << outro(T::Caixa, "TXTCOMPRIMENTO", "Comprimento cm", "FRADADOSPROD");
    // On the stock query only the sales sector's list refuses typed keys.
    if (consulta)
        for (CampoFiltro &f : c) f.soEscolha = f.combo == QLatin1String("CMBSETOR");
    return c;
}

// The inner frames, made in the page frames before the fields go in.
TelaRelatorio &criarQuadros(TelaRelatorio &t) {
    // The names repeat the Quadro entries of camposEstoque, which carry no caption there; the
    // titles come from this table. Each parent is a frame of the page, never another row of the
    // table.
    const struct {
        const char *nome, *legenda, *pai;
    } quadros[] = {
        {"FRATIPOFABR", "TIPO DE FABRICANTE", "FRACADASTRO"},
        {"FRATIPOVENDA", "TIPO DE VENDA", "FRACADASTRO"},
        {"FRASETOR", "SETOR DE SERVIÇO -TIPO DE PRODUTO", "FRAFISCAL_STATUS"},
        {"FRAPRODUTONOVO", "INFORMAÇOES FISCAIS - PRODUTO NOVO", "FRAFISCAL_STATUS"},
        {"FRAPOSSE", "CODIGO DE POSSE", "FRASPED"},
        {"FRACLASSEFISCAL", "CLASSIFICAÇÃO FISCAL", "FRASPED"},
        {"FRACEM", "CONTROLE DO ESTOQUE MINIMO", "FRACTRLPROD"},
        {"FRAEMBALAGEM", "EMBALAGEM", "FRADADOSPROD"},
    };
    for (const auto &q : quadros) {
        QGroupBox *pai = t.quadroDaTela(QString::fromLatin1(q.pai));
        // A parent that the screen lacks, or an inner frame that already exists, is passed over,
        // so running this twice on one screen makes no twin frames.
        if (!pai || t.quadroDaTela(QString::fromLatin1(q.nome))) continue;
        kit::quadro(pai, QString::fromLatin1(q.nome), u(q.legenda));
    }
    // Handing the screen back lets the call stand as an argument of the base constructor, so the
    // frames exist before PainelCampos starts.
    return t;
}

// The levels under the manufacturer, emptied together when the stock kind or the manufacturer
// changes. The manufacturer is left out because CMBFABRICANTE_Click must keep its own pick while
// it empties these.
const QStringList CASCATA = {QStringLiteral("CMBMARCA"), QStringLiteral("CMBMODELO"), QStringLiteral("CMBCATEGORIA"),
                             QStringLiteral("CMBGRUPO"), QStringLiteral("CMBTITULO")};

}  // namespace

FiltrosEstoque::FiltrosEstoque(TelaRelatorio &tela, bool consulta)
    : PainelCampos(criarQuadros(tela), camposEstoque(consulta)) {
    // With this off, filling the lists again leaves the stored codes alone; CARREGAR_LISTAS then
    // empties by name the two that must go.
    encherLimpaCodigos = false;
    // The manufacturer type: "NORMAL" or "OEM" with the OEM manufacturer.
    QGroupBox *tipo = tela.quadroDaTela(QStringLiteral("FRATIPOFABR"));
    OPTFABR_NORMAL = kit::opcao(tipo, "OPTFABR_NORMAL", QStringLiteral("NORMAL"));
    OPTFABR_OEM = kit::opcao(tipo, "OPTFABR_OEM", QStringLiteral("OEM"));
    // Columns 3 and 4 are a first stop: colocarCadastro, called further down, takes both buttons
    // out of this grid and places them by coordinates.
    if (QGridLayout *g = grade(QStringLiteral("FRATIPOFABR"))) {
        g->addWidget(OPTFABR_NORMAL, 0, 3);
        g->addWidget(OPTFABR_OEM, 0, 4);
    }
    // The minimum-stock requests, and the purchase quantity shown beside them.
    QGroupBox *cem = tela.quadroDaTela(QStringLiteral("FRACEM"));
    const struct {
        const char *nome, *legenda;
    } pedidos[] = {{"OPTQTDMIN", "SOLICITAR A QTDE MINIMA"},
                   {"OPTQTDMAX", "SOLICITAR A QTDE MAXIMA"},
                   {"OPTQTDAJUSTEMAX", "SOLICITAR AJUSTE PARA QTDE MAXIMA"}};
    // The three requests share FRACEM as their parent, so as radio buttons they exclude one
    // another.
    if (cem)
        for (const auto &o : pedidos) colocarLargo(QStringLiteral("FRACEM"), kit::opcao(cem, o.nome, u(o.legenda)));
    // The two quantity labels are made just when this frame exists, which is why CHKCEM_Click
    // tests both pointers before it uses them.
    if (QGroupBox *ctrl = tela.quadroDaTela(QStringLiteral("FRACTRLPROD"))) {
        LBLMQTDSCPRA = kit::rotulo(ctrl, "LBLMQTDSCPRA", QStringLiteral("QTDE CPRA"));
        LBLQTDSCPRA = kit::rotulo(ctrl, "LBLQTDSCPRA", {}, {.moldura = QFrame::Panel, .minLargura = 50});
        LBLQTDSCPRA->setMaximumWidth(120);
        colocar(QStringLiteral("FRACTRLPROD"), LBLMQTDSCPRA, LBLQTDSCPRA);
        // Hidden until CHKCEM is ticked; CHKCEM_Click shows them together with the FRACEM frame.
        LBLMQTDSCPRA->setVisible(false);
        LBLQTDSCPRA->setVisible(false);
    }
    // Receives the name of the field just picked and passes control to its handler; a field not
    // named in the chain has no extra step. CMBESTOQUE_Click, CMBCODPOSE_Click and
    // CMBSITPRODUTO_Click read the code of their own field, so that code must already be stored
    // when this runs.
    aposEscolha = [this](const QString &c) {
        if (c == QLatin1String("CMBESTOQUE")) CMBESTOQUE_Click();
        else if (c == QLatin1String("CMBFABRICANTE")) CMBFABRICANTE_Click();
        else if (c == QLatin1String("CMBFABRICANTE_OEM")) CMBFABRICANTE_OEM_Click();
        else if (c == QLatin1String("CMBMARCA")) CMBMARCA_Click();
        else if (c == QLatin1String("CMBMODELO")) CMBMODELO_Click();
        else if (c == QLatin1String("CMBCATEGORIA")) CMBCATEGORIA_Click();
        else if (c == QLatin1String("CMBGRUPO")) CMBGRUPO_Click();
        else if (c == QLatin1String("CMBTITULO")) CMBTITULO_Click();
        else if (c == QLatin1String("CMBUNIDADE")) CMBUNIDADE_Click(true);
        else if (c == QLatin1String("CMBUNIDADE_TRIB")) CMBUNIDADE_Click(false);
        else if (c == QLatin1String("CMBCODPOSE")) CMBCODPOSE_Click();
        else if (c == QLatin1String("CMBSITPRODUTO")) CMBSITPRODUTO_Click();
        else if (c == QLatin1String("CMBSTATUS")) CMBSTATUS_Click();
    };
    // Connected to clicked, not toggled: both handlers call setChecked, which emits toggled on a
    // change but never clicked, so they cannot set themselves off again.
    connect(OPTFABR_NORMAL, &QRadioButton::clicked, this, [this] { OPTFABR_NORMAL_Click(); });
    connect(OPTFABR_OEM, &QRadioButton::clicked, this, [this] { OPTFABR_OEM_Click(); });
    // The captions of the two unit fields work as clear buttons: a click empties the pick and its
    // codes.
    connect(legenda(QStringLiteral("CMBUNIDADE")), &RotuloClicavel::clicado, this, [this] { LBLMuCom_Click(); });
    connect(legenda(QStringLiteral("CMBUNIDADE_TRIB")), &RotuloClicavel::clicado, this, [this] { LBLMuTrib_Click(); });
    if (auto *chk = controle<QCheckBox>(QStringLiteral("CHKCEM")))
        connect(chk, &QCheckBox::clicked, this, [this] { CHKCEM_Click(); });
    if (auto *b = controle<QPushButton>(QStringLiteral("BTCLASSEFISCAL")))
        connect(b, &QPushButton::clicked, this, [this] { BTCLASSEFISCAL_Click(); });
    // The filter is this object itself, so eventFilter below decides which keys these two boxes
    // accept.
    for (const char *n : {"TXTQTDMIN", "TXTQTDMAX"})
        if (auto *t = controle<QLineEdit>(QString::fromLatin1(n))) t->installEventFilter(this);
    // Must come after the radio buttons are made, because it moves them along with the fields
    // built by the base class.
    colocarCadastro();
    // The levels that a choice shows, hidden until then.
    limparNiveis({QStringLiteral("CMBFABRICANTE"), QStringLiteral("CMBFABRICANTE_OEM")});
    limparNiveis(CASCATA);
    // CMBESTOQUE_Click brings back the first two frames for the stock kinds that use them, and
    // CHKCEM_Click the third.
    for (const char *n : {"FRATIPOFABR", "FRATIPOVENDA", "FRACEM"})
        if (auto *q = controle<QGroupBox>(QString::fromLatin1(n))) q->setVisible(false);
    for (const char *n : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"}) mostrarNivel(QString::fromLatin1(n), false);
    // The box is hidden as well as its level, the same pair of calls that CMBCODPOSE_Click makes
    // for these three.
    for (const char *n : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"})
        if (auto *t = controle<QLineEdit>(QString::fromLatin1(n))) t->setVisible(false);
}

// "Busca e Pesquisa" as the screen draws it, in twips: a row for the stock
// kind, the manufacturer type frame and each level of the cascade, the
// caption at 120, the list and, to its right, the code label, all 315
// high. The frame's other boxes and the sale-type frame, which the screen
// gives no place, stand in rows under them.
void FiltrosEstoque::colocarCadastro() {
    QGroupBox *cadastro = m_tela.quadroDaTela(QStringLiteral("FRACADASTRO"));
    QGroupBox *tipo = controle<QGroupBox>(QStringLiteral("FRATIPOFABR"));
    QGridLayout *g = grade(QStringLiteral("FRACADASTRO"));
    // If a frame or its grid is missing, nothing is moved and the fields stay in the rows where
    // the base class put them.
    if (!cadastro || !tipo || !g) return;
    // Takes a widget out of its grid and sets it at a fixed place. The removal comes first, since
    // a grid that still held the widget would move it back at its next layout pass. The minimum
    // width is dropped so that the given width is not overruled by a larger one. A null widget is
    // passed over.
    const auto tirar = [](QGridLayout *de, QWidget *w, int l, int t, int lar, int alt) {
        if (!w) return;
        de->removeWidget(w);
        w->setMinimumWidth(0);
        kit::colocar(w, l, t, lar, alt);
    };
    // Each code label starts 15 twips before its list ends, so that the two meet without a gap:
    // CMBMARCA runs from 1920 to 1920 + 6735 = 8655, and LBLcMAR starts at 8640.
    const struct {
        const char *combo, *rotulo;
        int topo, esquerda, largura, esquerdaRotulo, larguraRotulo;
    } linhas[] = {
        {"CMBESTOQUE", "LBLCODESTQ", 240, 1800, 8655, 10440, 735},
        {"CMBFABRICANTE", "LBLcFABR", 1320, 1920, 8535, 10440, 735},
        {"CMBMARCA", "LBLcMAR", 1920, 1920, 6735, 8640, 735},
        {"CMBMODELO", "LBLcMODE", 2640, 1920, 6015, 7920, 735},
        {"CMBCATEGORIA", "LBLcCATEG", 3120, 1920, 8295, 10200, 855},
        {"CMBGRUPO", "LBLcGRP", 3720, 1800, 8415, 10200, 855},
        {"CMBTITULO", "LBLcTIT", 4320, 1800, 8415, 10200, 855},
    };
    for (const auto &l : linhas) {
        const QString combo = QString::fromLatin1(l.combo);
        tirar(g, legenda(combo), 120, l.topo, 1815, 315);
        // The call needs this-> because the local string named combo hides the method.
        tirar(g, this->combo(combo), l.esquerda, l.topo, l.largura, 315);
        tirar(g, rotuloVisivel(QString::fromLatin1(l.rotulo)), l.esquerdaRotulo, l.topo, l.larguraRotulo, 315);
    }
    // The frame stands between the first two rows: the stock kind ends at 240 + 315 = 555, the
    // frame runs from 600 to 600 + 495 = 1095, and the manufacturer starts at 1320.
    tirar(g, tipo, 120, 600, 10815, 495);
    // Inside the manufacturer type frame: the two kinds, then the OEM
    // manufacturer and its code.
    if (QGridLayout *gt = grade(QStringLiteral("FRATIPOFABR"))) {
        // These coordinates count from the corner of the manufacturer type frame, not from that of
        // the page frame. The two buttons run from 120 to 1200 and from 1200 to 2280, where the
        // OEM list begins.
        tirar(gt, OPTFABR_NORMAL, 120, 240, 1080, 255);
        tirar(gt, OPTFABR_OEM, 1200, 240, 1080, 255);
        tirar(gt, this->combo(QStringLiteral("CMBFABRICANTE_OEM")), 2280, 120, 6015, 315);
        tirar(gt, rotuloVisivel(QStringLiteral("LBLcFABR_OEM")), 8280, 120, 735, 315);
        // The caption of the OEM list leaves the grid too, but gets no place of its own; the OEM
        // button beside the list names it.
        if (QLabel *l = legenda(QStringLiteral("CMBFABRICANTE_OEM"))) gt->removeWidget(l);
    }
    // What remains in the frame's rows stands under the last level: the
    // three code boxes side by side in one row, then the sale-type frame.
    auto *caixas = new QHBoxLayout;
    for (const char *n : {"TXTcEAM", "TXTcEAMTrib", "TXTPARTNUMBER"}) {
        const QString nome = QString::fromLatin1(n);
        // The cast gives both entries the same type, as the braced list requires. A missing
        // caption or box is skipped.
        for (QWidget *w : {static_cast<QWidget *>(legenda(nome)), controle<QWidget>(nome)}) {
            if (!w) continue;
            g->removeWidget(w);
            // Just the boxes stretch, so spare width goes to them and the captions keep their
            // natural size.
            caixas->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
        }
    }
    // QGridLayout does not lower rowCount when widgets leave, so the new row comes after the
    // emptied ones.
    g->addLayout(caixas, g->rowCount(), 0, 1, 3);
    if (QWidget *venda = controle<QWidget>(QStringLiteral("FRATIPOVENDA"))) {
        g->removeWidget(venda);
        g->addWidget(venda, g->rowCount(), 0, 1, 3);
    }
    const QMargins m = g->contentsMargins();
    // The grid no longer knows the widgets placed by hand, so its top margin keeps its rows clear
    // of them. The last level, CMBTITULO, ends at 4320 + 315 = 4635 twips, and 4 pixels are added
    // as a gap. Moving that level means changing this sum as well.
    g->setContentsMargins(m.left(), kit::px(4320 + 315) + 4, m.right(), 4);
    // An extra empty row takes the spare height and keeps the rows above it together at the top.
    g->setRowStretch(g->rowCount(), 1);
}

// A name without a line edit behind it gives an empty text instead of failing.
QString FiltrosEstoque::texto(const QString &caixa) const {
    auto *t = controle<QLineEdit>(caixa);
    return t ? t->text() : QString();
}

// The quantity boxes take typed digits and Backspace only; every other
// character (Enter, comma and full stop among them) is dropped. The keys
// that type nothing (the arrows, Home, End, Delete) and Tab still work.
bool FiltrosEstoque::eventFilter(QObject *o, QEvent *e) {
    // A key press that reaches this filter is settled here and is not passed to the base class;
    // other events go on to it.
    if (e->type() != QEvent::KeyPress) return PainelCampos::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    // These keys can carry a control character as their text, which the digit test below would
    // drop, so they are let through first.
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString t = k->text();
    // Returning true drops the key. A "7" is a single digit and passes, a "," is dropped, and an
    // arrow has no text and passes. A shortcut such as Ctrl+V can arrive with a control character
    // as its text and is then dropped too.
    return !t.isEmpty() && !(t.size() == 1 && t[0].isDigit());
}

// Hides each named level and empties its list, its text and its code. The code matters most: left
// behind, it would stay in force behind a list that nobody sees.
void FiltrosEstoque::limparNiveis(const QStringList &combos) {
    for (const QString &n : combos) {
        mostrarNivel(n, false);
        if (QComboBox *c = combo(n)) {
            c->clear();
            c->setEditText(QString());
        }
        // The code label is found through the field table, so callers pass combo names alone; a
        // field without a code label is skipped.
        for (const CampoFiltro &f : campos())
            if (f.combo == n && !f.rotulo.isEmpty()) setCodigo(f.rotulo, QString());
    }
}

// Offers a level with nothing chosen. Adding items to an empty combo selects the first of them, so
// the text is blanked afterwards; otherwise the first name would look like a pick that no code
// backs. The name must be that of a combo in this panel.
void FiltrosEstoque::mostrarLista(const QString &n, const QStringList &itens) {
    QComboBox *c = combo(n);
    c->clear();
    c->addItems(itens);
    c->setEditText(QString());
    mostrarNivel(n, true);
}

// The lists filled again empty the two sector codes; every other code stays
// in force until its field is picked again, and the cascade that the stock
// kind starts stands as it was.
void FiltrosEstoque::CARREGAR_LISTAS() {
    encherListas();
    setCodigo(QStringLiteral("LBLSETCOM"), QString());
    setCodigo(QStringLiteral("LBLcSetor"), QString());
    // The system's default currency is written as text and then picked through escolher, because
    // text alone sets no code.
    if (QComboBox *m = combo(QStringLiteral("CMBMOEDA"))) {
        m->setEditText(CONFIGURACAO_SISTEMA.MOEDAPADRAO);
        escolher(QStringLiteral("CMBMOEDA"));
    }
}

// Restarts the cascade for a new stock kind. It does not ask for a search itself: the field's
// entry in camposEstoque has atualiza set.
void FiltrosEstoque::CMBESTOQUE_Click() {
    limparNiveis(CASCATA);
    for (const char *n : {"FRATIPOFABR", "FRATIPOVENDA"})
        if (auto *q = controle<QGroupBox>(QString::fromLatin1(n))) q->setVisible(false);
    // Emptied apart from the others, because CASCATA begins at the brand. The list filled next
    // holds the manufacturers whatever the stock kind.
    setCodigo(QStringLiteral("LBLcFABR"), QString());
    mostrarNivel(QStringLiteral("CMBFABRICANTE"), true);
    CARREGAR_COMBO(combo(QStringLiteral("CMBFABRICANTE")), QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"));
    combo(QStringLiteral("CMBFABRICANTE"))->setEditText(QString());
    const QString te = codigo(QStringLiteral("LBLCODESTQ"));
    // Kind 1 shows both frames, kinds 3 and 5 show just the manufacturer type, and any other kind
    // shows neither.
    if (te == QLatin1String("1") || te == QLatin1String("3") || te == QLatin1String("5"))
        controle<QGroupBox>(QStringLiteral("FRATIPOFABR"))->setVisible(true);
    if (te == QLatin1String("1")) controle<QGroupBox>(QStringLiteral("FRATIPOVENDA"))->setVisible(true);
}

namespace {

// Finds the code that goes with a name, or no value when there is none; the callers pass the
// answer to codigoAchado, which settles what the field keeps after a miss. With colunaPai the
// search stays within one parent, so two manufacturers may each have a brand of the same name.
std::optional<QString> buscar(const QString &tabela, const QString &nome, const QString &codigo, const QString &texto,
                              const QString &colunaPai = QString(), const QString &pai = QString()) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const auto r = codigoDoNome(c, {tabela, nome, codigo, colunaPai, numeroOuNulo(pai)}, texto);
    // The answer is already held in r, so the connection can be closed before the return.
    FECHAR_CONEXAO();
    return r;
}

// Lists the names under one parent. An empty or non-numeric pai becomes 0 through toLongLong, the
// same code that a parent not found carries.
QStringList filhos(const QString &tabela, const QString &nome, const QString &colunaPai, const QString &pai,
                   const QString &codigo, bool soAtivos, bool porCodigo) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const QStringList r = nomesDosFilhos(c, {tabela, nome, colunaPai, codigo, pai.toLongLong(), soAtivos, porCodigo});
    FECHAR_CONEXAO();
    return r;
}

}  // namespace

void FiltrosEstoque::CMBFABRICANTE_Click() {
    m_tela.rotina("CMBFABRICANTE_Click", [this] {
        const QString cfabr = codigoAchado(
            QStringLiteral("CMBFABRICANTE"),
            buscar(QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"), QStringLiteral("cFABR"),
                   combo(QStringLiteral("CMBFABRICANTE"))->currentText()));
        // Tested before the code is stored. On a clash the box and LBLcFABR are emptied and the
        // method leaves at once, without touching the lower levels or asking for a search.
        if (cfabr == codigo(QStringLiteral("LBLcFABR_OEM"))) {
            MsgBox(u("O FABRICANTE OEM ,NÃO PODE SER O MESMO QUE O FABRICANTE PRINCIPAL,POR FAVOR INFORME CORRETAMENTE OS DADOS"));
            combo(QStringLiteral("CMBFABRICANTE"))->setEditText(QString());
            setCodigo(QStringLiteral("LBLcFABR"), QString());
            return;
        }
        setCodigo(QStringLiteral("LBLcFABR"), cfabr);
        // Empties from the brand down, so the manufacturer code stored just above survives for the
        // brand lookup that comes later.
        limparNiveis(CASCATA);
        // A manufacturer not found (code 0) has no brands.
        const QStringList marcas = filhos(QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("MARCA"),
                                          QStringLiteral("cFABR"), cfabr, QStringLiteral("cMAR"), false, true);
        // CMBMARCA was hidden just above and returns when there is something to offer; the search
        // runs in both cases.
        if (marcas.isEmpty()) MsgBox(u("NÃO FOI SELECIONADO NENHUMA MARCA DESTE FABRICANTE"));
        else mostrarLista(QStringLiteral("CMBMARCA"), marcas);
        m_tela.ATUALIZAR_PESQUISA();
    });
}

void FiltrosEstoque::CMBFABRICANTE_OEM_Click() {
    m_tela.rotina("CMBFABRICANTE_OEM_Click", [this] {
        const QString c = codigoAchado(
            QStringLiteral("CMBFABRICANTE_OEM"),
            buscar(QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"), QStringLiteral("cFABR"),
                   combo(QStringLiteral("CMBFABRICANTE_OEM"))->currentText()));
        setCodigo(QStringLiteral("LBLcFABR_OEM"), c);
        // An empty manufacturer code means that none is chosen yet, which is no clash. Unlike
        // CMBFABRICANTE_Click, this stores the code first and takes it back on a clash, and the
        // search runs either way.
        const QString fabr = codigo(QStringLiteral("LBLcFABR"));
        if (!fabr.isEmpty() && fabr == c) {
            MsgBox(u("O FABRICANTE OEM ,NÃO PODE SER O MESMO QUE O FABRICANTE PRINCIPAL,POR FAVOR INFORME CORRETAMENTE OS DADOS"));
            combo(QStringLiteral("CMBFABRICANTE_OEM"))->setEditText(QString());
            setCodigo(QStringLiteral("LBLcFABR_OEM"), QString());
        }
        m_tela.ATUALIZAR_PESQUISA();
    });
}

// A brand is looked up within its manufacturer.
void FiltrosEstoque::CMBMARCA_Click() {
    m_tela.rotina("CMBMARCA_Click", [this] {
        const QString cmar =
            codigoAchado(QStringLiteral("CMBMARCA"),
                         buscar(QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("MARCA"), QStringLiteral("cMAR"),
                                combo(QStringLiteral("CMBMARCA"))->currentText(), QStringLiteral("cFABR"),
                                codigo(QStringLiteral("LBLcFABR"))));
        setCodigo(QStringLiteral("LBLcMAR"), cmar);
        // Models and categories both depend on the brand, and groups and titles on the category,
        // so all four are emptied. CMBMARCA itself is kept, as it holds the current pick.
        limparNiveis({QStringLiteral("CMBMODELO"), QStringLiteral("CMBCATEGORIA"), QStringLiteral("CMBGRUPO"),
                      QStringLiteral("CMBTITULO")});
        // A brand not found (code 0) has neither categories nor models.
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QStringList categorias = categoriasDaMarca(c, cmar.toLongLong());
        FECHAR_CONEXAO();
        // The category's code is never shown; a brand without categories
        // leaves the caption in place, without its box.
        if (!categorias.isEmpty()) mostrarLista(QStringLiteral("CMBCATEGORIA"), categorias);
        else if (QLabel *l = legenda(QStringLiteral("CMBCATEGORIA"))) l->setVisible(true);
        // Comes after mostrarLista, which shows the level and could bring the label back.
        if (QLabel *r = rotuloVisivel(QStringLiteral("LBLcCATEG"))) r->setVisible(false);
        const QStringList modelos = filhos(QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), QStringLiteral("NOME_MODELO"),
                                           QStringLiteral("cMAR"), cmar, QStringLiteral("cMODE"), false, true);
        // Without models CMBMODELO stays hidden, but the categories offered above remain usable
        // and the search still runs.
        if (modelos.isEmpty()) MsgBox(QStringLiteral("POR FAVOR CADASTRE MODELOS RELACIONADAS A ESTE FABRICANTE/MARCA "));
        else mostrarLista(QStringLiteral("CMBMODELO"), modelos);
        m_tela.ATUALIZAR_PESQUISA();
    });
}

// A model is looked up within its brand.
void FiltrosEstoque::CMBMODELO_Click() {
    m_tela.rotina("CMBMODELO_Click", [this] {
        // No other list depends on the model, so nothing is emptied here; the cascade goes on from
        // the category.
        const auto c = buscar(QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), QStringLiteral("NOME_MODELO"),
                              QStringLiteral("cMODE"), combo(QStringLiteral("CMBMODELO"))->currentText(),
                              QStringLiteral("cMAR"), codigo(QStringLiteral("LBLcMAR")));
        setCodigo(QStringLiteral("LBLcMODE"), codigoAchado(QStringLiteral("CMBMODELO"), c));
        m_tela.ATUALIZAR_PESQUISA();
    });
}

void FiltrosEstoque::CMBCATEGORIA_Click() {
    m_tela.rotina("CMBCATEGORIA_Click", [this] {
        // Emptied before the lookup, so groups and titles of the former category are gone even if
        // the new name is not found.
        limparNiveis({QStringLiteral("CMBGRUPO"), QStringLiteral("CMBTITULO")});
        // Looked up by name alone, without a parent column, although the list offered was filled
        // from the brand's categories.
        const QString c = codigoAchado(
            QStringLiteral("CMBCATEGORIA"),
            buscar(QStringLiteral("sis_produto_estoque_cad_categoria"), QStringLiteral("CATEGORIA"), QStringLiteral("cCATEG"),
                   combo(QStringLiteral("CMBCATEGORIA"))->currentText()));
        setCodigo(QStringLiteral("LBLcCATEG"), c);
        // A category not found (code 0) has no groups.
        const QStringList grupos = filhos(QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_GRUPO"), QStringLiteral("NOME_GRUPO"),
                                          QStringLiteral("cCATEG"), c, QStringLiteral("cGRP"), false, false);
        if (grupos.isEmpty()) MsgBox(u("NÃO FOI SELECIONADO NENHUMA  GRUPO/CATEGORIA/FABRICANTE"));
        else mostrarLista(QStringLiteral("CMBGRUPO"), grupos);
        m_tela.ATUALIZAR_PESQUISA();
    });
}

// A group is looked up within its category.
void FiltrosEstoque::CMBGRUPO_Click() {
    m_tela.rotina("CMBGRUPO_Click", [this] {
        limparNiveis({QStringLiteral("CMBTITULO")});
        const auto c = buscar(QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_GRUPO"), QStringLiteral("NOME_GRUPO"),
                              QStringLiteral("cGRP"), combo(QStringLiteral("CMBGRUPO"))->currentText(),
                              QStringLiteral("cCATEG"), codigo(QStringLiteral("LBLcCATEG")));
        setCodigo(QStringLiteral("LBLcGRP"), codigoAchado(QStringLiteral("CMBGRUPO"), c));
        // The test is on the lookup itself, not on the stored code. A group not found leaves
        // CMBTITULO hidden, as it was left above.
        if (c) {
            // This only informs: group 99 passes silently, while group 100 gives the message and
            // still gets its titles loaded.
            if (c->toLongLong() > 99) MsgBox(u("GRUPO NÃO SUPORTDADO"));
            QComboBox *t = combo(QStringLiteral("CMBTITULO"));
            CARREGAR_COMBO_FILTRO(t, QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_TITULO"), QStringLiteral("NOME_TITULO"),
                                  QStringLiteral("cGRP"), *c);
            // The same steps as in mostrarLista, fill, blank and show, written out because this
            // list is loaded straight into the combo.
            t->setEditText(QString());
            mostrarNivel(QStringLiteral("CMBTITULO"), true);
        }
        m_tela.ATUALIZAR_PESQUISA();
    });
}

// A title is looked up within its group; the warranty is offered again.
void FiltrosEstoque::CMBTITULO_Click() {
    m_tela.rotina("CMBTITULO_Click", [this] {
        const auto c = buscar(QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_TITULO"), QStringLiteral("NOME_TITULO"),
                              QStringLiteral("cTIT"), combo(QStringLiteral("CMBTITULO"))->currentText(),
                              QStringLiteral("cGRP"), codigo(QStringLiteral("LBLcGRP")));
        setCodigo(QStringLiteral("LBLcTIT"), codigoAchado(QStringLiteral("CMBTITULO"), c));
        mostrarNivel(QStringLiteral("CMBGARANTIA"), true);
        // The warranty code chosen earlier does not carry over to the new title; it is set again
        // when a warranty is picked.
        setCodigo(QStringLiteral("LBLCG"), QString());
        m_tela.ATUALIZAR_PESQUISA();
    });
}

void FiltrosEstoque::OPTFABR_OEM_Click() {
    m_tela.rotina("OPTFABR_OEM_Click", [this] {
        // A click has already checked the button; this keeps it right if the method is called in
        // another way.
        OPTFABR_OEM->setChecked(true);
        mostrarNivel(QStringLiteral("CMBFABRICANTE_OEM"), true);
        CARREGAR_COMBO(combo(QStringLiteral("CMBFABRICANTE_OEM")), QStringLiteral("SIS_PRODUTO_FABR"),
                       QStringLiteral("FABRICANTE"));
        // Leaves the box blank after the fill, so that no manufacturer seems chosen before the
        // user picks one.
        combo(QStringLiteral("CMBFABRICANTE_OEM"))->setEditText(QString());
    });
}

void FiltrosEstoque::OPTFABR_NORMAL_Click() {
    m_tela.rotina("OPTFABR_NORMAL_Click", [this] {
        OPTFABR_NORMAL->setChecked(true);
        // This also empties LBLcFABR_OEM, so CMBFABRICANTE_Click no longer compares the
        // manufacturer with an OEM one chosen earlier. Neither of the two buttons asks for a new
        // search.
        limparNiveis({QStringLiteral("CMBFABRICANTE_OEM")});
    });
}

// One body serves both units: comercial selects the combo, the pair of labels and the flag for
// unidadePorNome.
void FiltrosEstoque::CMBUNIDADE_Click(bool comercial) {
    const QString campoUnidade = comercial ? QStringLiteral("CMBUNIDADE") : QStringLiteral("CMBUNIDADE_TRIB");
    const QString nome = combo(campoUnidade)->currentText();
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const auto un = unidadePorNome(c, comercial, nome);
    FECHAR_CONEXAO();
    // What a name not found leaves: the unit fields empty both labels.
    const QString nada = codigoAchado(campoUnidade, std::nullopt);
    // The id and the abbreviation are written together so that they describe the same unit.
    // LBLIDCOM and LBLIDTRIB belong to no entry of camposEstoque, so code that clears a unit must
    // name them itself.
    setCodigo(comercial ? QStringLiteral("LBLIDCOM") : QStringLiteral("LBLIDTRIB"), un ? un->id : nada);
    setCodigo(comercial ? QStringLiteral("LBLUNIDADE") : QStringLiteral("LBLUNIDADETRIB"), un ? un->sigla : nada);
}

// Clears the commercial unit as a whole: id, abbreviation and text. Leaving one of them would make
// the labels disagree with the box.
void FiltrosEstoque::LBLMuCom_Click() {
    m_tela.rotina("LBLMuCom_Click", [this] {
        setCodigo(QStringLiteral("LBLIDCOM"), QString());
        setCodigo(QStringLiteral("LBLUNIDADE"), QString());
        combo(QStringLiteral("CMBUNIDADE"))->setEditText(QString());
    });
}

// The same for the tax unit, with its own pair of labels.
void FiltrosEstoque::LBLMuTrib_Click() {
    m_tela.rotina("LBLMuTrib_Click", [this] {
        setCodigo(QStringLiteral("LBLIDTRIB"), QString());
        setCodigo(QStringLiteral("LBLUNIDADETRIB"), QString());
        combo(QStringLiteral("CMBUNIDADE_TRIB"))->setEditText(QString());
    });
}

// Possession code 3 shows the three owner boxes; any other code, an empty one included, hides
// them.
void FiltrosEstoque::CMBCODPOSE_Click() {
    const bool mostrar = codigo(QStringLiteral("LBLCODPOSSE")) == QLatin1String("3");
    for (const char *n : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"}) {
        mostrarNivel(QString::fromLatin1(n), mostrar);
        controle<QLineEdit>(QString::fromLatin1(n))->setVisible(mostrar);
    }
    // The focus moves just when the boxes are shown, since a hidden box cannot take it.
    if (mostrar) controle<QLineEdit>(QStringLiteral("TXTCNPJ_POSSE"))->setFocus();
}

// The two frames exclude each other: status 1 shows FRAPRODUTONOVO, and any other code, an empty
// one included, shows FRASETOR.
void FiltrosEstoque::CMBSITPRODUTO_Click() {
    const bool novo = codigo(QStringLiteral("LBLSPE")) == QLatin1String("1");
    controle<QGroupBox>(QStringLiteral("FRAPRODUTONOVO"))->setVisible(novo);
    controle<QGroupBox>(QStringLiteral("FRASETOR"))->setVisible(!novo);
    // The list is loaded when its frame is shown and loaded again at each such pick, so an earlier
    // choice in it is dropped.
    if (!novo) {
        CARREGAR_COMBO(combo(QStringLiteral("CMBESPECIEPROD")), QStringLiteral("sis_produto_estoque_eprod"),
                       QStringLiteral("ESPECIE_PRODUTO"));
        combo(QStringLiteral("CMBESPECIEPROD"))->setEditText(QString());
    }
}

void FiltrosEstoque::CMBSTATUS_Click() {
    // Unticked before it is hidden, so that the box does not stay ticked out of sight. Nothing in
    // this class shows it again. A screen without this box is left as it is.
    if (QCheckBox *c = m_tela.grupo(QStringLiteral("CHKAGRP_STATUS"))) {
        c->setChecked(false);
        c->setVisible(false);
    }
}

void FiltrosEstoque::CHKCEM_Click() {
    m_tela.rotina("CHKCEM_Click", [this] {
        const bool marcado = controle<QCheckBox>(QStringLiteral("CHKCEM"))->isChecked();
        controle<QGroupBox>(QStringLiteral("FRACEM"))->setVisible(marcado);
        // These two labels stand in FRACTRLPROD, outside the frame shown above, so they need calls
        // of their own to follow the tick.
        if (LBLMQTDSCPRA) LBLMQTDSCPRA->setVisible(marcado);
        if (LBLQTDSCPRA) LBLQTDSCPRA->setVisible(marcado);
    });
}

// The fiscal classification lookup is not part of this program: the button
// asks for a new search and opens nothing.
void FiltrosEstoque::BTCLASSEFISCAL_Click() {
    m_tela.rotina("BTCLASSEFISCAL_Click", [this] {
        m_tela.ATUALIZAR_PESQUISA();
        // Set after the search call, so this form is the value that remains when the method ends.
        TELA_CHAMADORA = m_tela.LBLFORMULARIO;
    });
}

}  // namespace korv
