#include "queries/consulta_estoque.h"

#include "queries/consulta_servico.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/layouts_produto.h"
#include "reports/common/painel_produto.h"
#include "reports/common/pendencias.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    QStringList abas = abasEstoque();
    abas[5] = QStringLiteral("RESULTADO PESQUISA");
    PerfilRelatorio p = perfilConsultaProduto({"SIS_FRMCSTA_CADASTRO_ESTOQUE", "CONSULTA CADASTRO ESTOQUE",
                                               "CONSULTA DO CADASTRO ESTOQUE", "CSTA CADESTOQUE", 723, "S723",
                                               "CESTQ-CONSULTA DO CADASTRO ESTOQUE"},
                                              abas, paginasEstoque());
    // The attribute page's frame under the row of tabs, 120 twips in, at its
    // own size.
    p.paginasExtras[0].lugar = {120, 0, 11415, 5175};
    // The inner tab strips: the fiscal one 120 twips lower than the other.
    p.paginasExtras[1].lugar = {120, 120, 11565, 5175};
    p.paginasExtras[2].lugar = {120, 0, 11535, 5175};
    // The listings and printed lists the screen carries: the grouped
    // listing of the administration query, and the detailed list of the
    // services query, with the sector by NOME_SETOR, seven period kinds (the
    // fill three), the chosen product instead of the entity and the legal
    // name under every scope.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasConsulta(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("'CARREGAR_GRIDPENDENCIA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA")) +
                 rotinasImpressao(p.prefixoErro);
    v->periodos = periodosSete();
    // The fill knows only the three kinds of the screen's period frame.
    v->periodosCarga = periodosTres();
    // The fill records its own name, as the administration query's fill does.
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"),
                 QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"));
    // The detailed list, the services query's, also orders by the entity's
    // key ("NOME") and the item's own entry date ("EMISSÃO").
    v->ordemDetalhada << ordensNomeEEmissao();
    v->nomeSetor = QStringLiteral("NOME_SETOR");
    v->nomeMatriz.clear();
    v->entidadeNaCarga = false;
    v->filtroProduto = true;
    // Both printed lists begin their report line with "    Relatorio .: ".
    for (ImpressaoVariante &i : v->impressoes) i.layout.rotuloAntesDaOperacao = true;
    p.variantes = {v};
    // The tab strip 240 twips from the window's left edge.
    p.esquerdaAbas = 240;
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaEstoque() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_ESTOQUE::SIS_FRMCSTA_CADASTRO_ESTOQUE() : TelaRelatorio(perfilConsultaEstoque()) {
    produto = blocoProdutoConsulta(*this);
    filtros = new FiltrosEstoque(*this, true);
    // Under the product block: the fiscal situation beside its caption
    // (filled by nothing), the status under its caption across the frame.
    LBLMSETSERV->setText(QString::fromUtf8("SITUAÇÃO FISCAL"));
    kit::colocar(LBLMSETSERV, 120, 1680, 2295, 315);
    kit::colocar(CMBREGIAO, 2400, 1680, 1935, 315);
    for (QWidget *w : {static_cast<QWidget *>(LBLMSETSERV), static_cast<QWidget *>(CMBREGIAO)}) w->show();
    kit::colocar(kit::rotulo(FRAPESQUISA_FISCAL, "LBLMSTATUS", QStringLiteral("STATUS KORVANDE")), 120, 2160, 2295, 315);
    // Only a pick from its list chooses a status; what is typed stays text.
    CMBSTATUS = kit::combo(FRAPESQUISA_FISCAL, "CMBSTATUS", {.editavel = true});
    kit::colocar(CMBSTATUS, 120, 2400, 11175, 315);
    ligarStatusConsulta(*this, CMBSTATUS, LBLSPS);
    // The stock listing's own status field is not this screen's: its status
    // lies on the search page.
    if (QComboBox *c = filtros->combo(QStringLiteral("CMBSTATUS"))) c->hide();
    if (auto *l = filtros->legenda(QStringLiteral("CMBSTATUS"))) l->hide();
    // The attribute captions of the "Busca e Pesquisa" page as this screen
    // gives them.
    const std::pair<const char *, const char *> legendas[] = {
        {"CMBFABRICANTE", "FABRICANTE :"}, {"CMBMARCA", "MARCA :"}, {"CMBMODELO", "MODELO :"},
        {"CMBCATEGORIA", "CATEGORIA :"},   {"CMBGRUPO", "GRUPO :"}, {"CMBTITULO", "TITULO :"},
    };
    for (const auto &[combo, legenda] : legendas)
        if (auto *l = filtros->legenda(QString::fromLatin1(combo))) l->setText(QString::fromLatin1(legenda));
    // Nothing here fills or reads that page: its lists stand empty with
    // their captions, with the manufacturer-type frame and its options; it
    // has no code labels and no bar-code or part-number boxes.
    filtros->mostrarNivel(QStringLiteral("CMBFABRICANTE_OEM"), true);
    for (const CampoFiltro &f : filtros->campos()) {
        if (f.quadro == QLatin1String("FRACADASTRO") && f.tipo == CampoFiltro::Tipo::Combo) filtros->mostrarNivel(f.combo, true);
        if (f.quadro == QLatin1String("FRACADASTRO") || f.quadro == QLatin1String("FRATIPOFABR"))
            if (QLabel *r = filtros->rotuloVisivel(f.rotulo)) r->hide();
    }
    if (QWidget *q = filtros->controle<QWidget>(QStringLiteral("FRATIPOFABR"))) q->show();
    // The information pages show their lists without code labels, and no
    // weight or measure boxes.
    const QStringList informacoes = {QStringLiteral("FRACTRLPROD"), QStringLiteral("FRADADOSPROD"),
                                     QStringLiteral("FRAEMBALAGEM"), QStringLiteral("FRACEM")};
    for (const CampoFiltro &f : filtros->campos())
        if (informacoes.contains(f.quadro))
            if (QLabel *r = filtros->rotuloVisivel(f.rotulo)) r->hide();
    for (const char *n : {"TXTPESOLIQUIDO", "TXTPESOBRUTO", "TXTALTURA", "TXTLARGURA", "TXTCOMPRIMENTO"}) {
        filtros->mostrarNivel(QString::fromLatin1(n), false);
        if (QWidget *w = filtros->controle<QWidget>(QString::fromLatin1(n))) w->hide();
    }
    filtros->mostrarNivel(QStringLiteral("TXTPARTNUMBER"), false);
    if (QWidget *w = filtros->controle<QWidget>(QStringLiteral("TXTPARTNUMBER"))) w->hide();
    // The two bar codes stand under their captions on the product-data
    // page, the sale-type frame on the product-control page.
    const auto tirar = [](QWidget *w) {
        if (w && w->parentWidget() && w->parentWidget()->layout()) w->parentWidget()->layout()->removeWidget(w);
    };
    for (const char *n : {"TXTcEAM", "TXTcEAMTrib"}) {
        const QString nome = QString::fromLatin1(n);
        if (auto *w = filtros->controle<QWidget>(nome)) {
            tirar(w);
            tirar(filtros->legenda(nome));
            filtros->colocar(QStringLiteral("FRADADOSPROD"), filtros->legenda(nome), w);
            filtros->mostrarNivel(nome, true);
            w->show();
        }
    }
    if (auto *venda = filtros->controle<QWidget>(QStringLiteral("FRATIPOVENDA"))) {
        tirar(venda);
        filtros->colocarLargo(QStringLiteral("FRACTRLPROD"), venda);
        venda->show();
    }
    // The sector frame of the fiscal page carries this screen's Label1,
    // without a caption, under the frame's lists; a click on it does nothing.
    if (auto *setor = filtros->controle<QGroupBox>(QStringLiteral("FRASETOR")))
        kit::rotulo(setor, "Label1")->lower();
    // The pages' options, boxes, buttons and lists react to nothing here:
    // the stock listing's steps (the OEM manufacturers' list, the
    // minimum-stock frame) are not this screen's.
    for (QWidget *w : findChildren<QWidget *>()) QObject::disconnect(w, nullptr, filtros, nullptr);
}

QString SIS_FRMCSTA_CADASTRO_ESTOQUE::chaveRelatorio() { return chaveConsultaProduto(*this, produto->LBLCODPROD, LBLSPS); }

// Each report starts on the search inputs with service products and the
// client part-number search, the cursor in its box, before the period and
// report-option frames show. The product chosen before stays chosen, its
// frame behind the inputs.
void SIS_FRMCSTA_CADASTRO_ESTOQUE::aoMostrarPesquisa() {
    produto->FRAPRODUTO->show();
    produto->FRAPRODUTO->raise();
    produto->OPTTIPO_SERVICO_Click();
    produto->OPTBUSCA_PNCLIENTE_Click();
}

void SIS_FRMCSTA_CADASTRO_ESTOQUE::aoEntrarRelatorio() { encherStatusConsulta(CMBSTATUS); }

}  // namespace korv
