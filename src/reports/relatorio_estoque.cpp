/*
 * Runs the stock listing screen: a profile built once configures the shared report template, and
 * the class adds a product block, attribute filters and the load itself. On a search, carregar
 * checks the process code, then CARREGAR_GRIDCADESTOQUE lays out the grid, gathers the choices
 * through filtroDaTela and lets carregarEstoque query and fill it. The screen, the columns and the
 * conditions are tied together by control names and column positions, so a change in one has to be
 * matched in the others. From construction to destruction the screen is registered under its class
 * name to receive chosen products.
 */
#include "reports/relatorio_estoque.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "registers/common/receptores.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/layouts_produto.h"
#include "reports/common/painel_produto.h"
#include "reports/common/pendencias.h"
#include "reports/relatorio_estoque_dados.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace korv {

namespace {

// The process code as the screen's label shows it. The process list and the report below carry the
// same 7950 as a number, and carregar compares the label with this text, so the three have to stay
// equal.
const char *const PSE_ESTOQUE = "7950";
// Names the class in the profile and is also the key for registering and removing the product
// receiver, which must be the same in both calls.
const char *const CLASSE = "SIS_FRMRELATORIO_CADASTRO_ESTOQUE";

// For literals with accents: fromLatin1 would turn the two UTF-8 bytes of a letter such as Ç into
// two characters.
QString u(const char *t) { return QString::fromUtf8(t); }

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    p.classe = QString::fromLatin1(CLASSE);
    p.legenda = QStringLiteral("RELATORIOS CADASTRO ESTOQUE");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO ESTOQUE");
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QStringLiteral("RELATORIO CADESTOQUE");
    // The grid keeps the control's own type face.
    p.pontosGrade = 8.25;
    p.ajudaInicio = u("RELATORIO CADASTRO ESTOQUE - SELECIONE UMA DAS OPÇOES DE RELATORIO");
    p.cfs = 711;
    p.prefixoErro = QStringLiteral("S-0711-");
    // Five digits after the prefix, the form of S-0711-00062 that the grouped routines below spell
    // out in full.
    p.digitosErro = 5;
    // The standard codes come first; the inserts that follow add this screen's routines and
    // replace the code of a name already there.
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("BTCSTPRODUTO_Click"), 9);
    p.rotinas.insert(QStringLiteral("CARREGAR_GRIDCADESTOQUE"), 61);
    p.rotinas.insert(QStringLiteral("AJUSTAR_GRIDCADESTOQUE"), 62);
    p.rotinas.insert(QStringLiteral("CMBSITUACAO_FISCAL_Click"), 143);
    p.rotinas.insert(QStringLiteral("CMBSTATUS_Click"), 178);
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    // Locations stored whole, because they do not have the prefix-and-number form of the table
    // above. A location need not be unique: four routines share E027113.
    const QVector<QPair<const char *, const char *>> fixos = {
        {"LBLMCSTCODIGO_Click", "D147003"},    {"TXTCODPECA_KeyPress", "D147005"},
        {"TXTPNCLIENTE_KeyPress", "D147006"},  {"EXIBIR_TELA_PRODUTO", "D147007"},
        {"OPTBUSCA_CODIGO_Click", "D147008"},  {"OPTBUSCA_NOME_Click", "D147009"},
        {"OPTBUSCA_PNCLIENTE_Click", "D147010"}, {"OPTTIPO_COMERCIO_Click", "D147011"},
        {"OPTTIPO_SERVICO_Click", "D1470012"}, {"BTAPAGADOR_Click", "D147013"},
        {"CHKCEM_Click", "E027002"},           {"BTCLASSEFISCAL_Click", "E027003"},
        {"CMBCODPOSE_Click", "E027005"},       {"CMBCOR_Click", "E027006"},
        {"CMBESTOQUE_Click", "E027007"},       {"CMBORIGEMPRODUTO_Click", "E027015"},
        {"CMBTIPOITEM_Click", "E027019"},      {"CMBUNIDADE_Click", "E027021"},
        {"CMBSETOR_Click", "E027036"},         {"CMBGARANTIA_Click", "E027038"},
        {"CMBPRODUCAO_Click", "E027041"},      {"CMBSITPRODUTO_Click", "E027089"},
        {"CMBUNIDADE_TRIB_Click", "E027090"},  {"CMBSETOR_SERV_Click", "E027094"},
        {"CMBCAIXA_Click", "E027103"},         {"CMBIDPRODUTO_Click", "E027113"},
        {"CMBMOEDA_Click", "E027113"},         {"LBLMuTrib_Click", "E027113"},
        {"LBLMuCom_Click", "E027113"},         {"CMBFABRICANTE_Click", "E027037"},
        {"CMBMARCA_Click", "E027011"},         {"CMBMODELO_Click", "E027040"},
        {"CMBCATEGORIA_Click", "E027042"},     {"CMBGRUPO_Click", "E027039"},
        {"CMBTITULO_Click", "E027043"},        {"OPTFABR_NORMAL_Click", "E027109"},
        {"OPTFABR_OEM_Click", "E027110"},      {"CMBFABRICANTE_OEM_Click", "E027112"},
    };
    for (const auto &[rotina, local] : fixos) p.locaisFixos.insert(QString::fromLatin1(rotina), QString::fromLatin1(local));
    // Assigns the whole table, so an entry inserted before this line would be lost. The trailing
    // blank in four of the values is part of the recorded name; trimming it would change what is
    // recorded.
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CMBOPCAO_Click")},
                         {QStringLiteral("LBLMCSTCODIGO_Click"), QStringLiteral("LBLMCSTCODIGO_Click ")},
                         {QStringLiteral("CMBMARCA_Click"), QStringLiteral("CMBMARCA_Click ")},
                         {QStringLiteral("OPTFABR_OEM_Click"), QStringLiteral("OPTFABR_OEM_Click ")},
                         {QStringLiteral("CMBFABRICANTE_OEM_Click"), QStringLiteral("CMBFABRICANTE_OEM_Click ")}};
    p.abas = abasEstoque();
    // Both positions have to agree with the row of tabs that abasEstoque returns.
    p.paginaAgrupamento = 4;
    p.paginaResultado = 5;
    // The placements below write to entries 1 and 2, so the list returned here needs at least
    // three pages.
    p.paginasExtras = paginasEstoque();
    // The inner tab strips 120 twips in, under the row of tabs.
    p.paginasExtras[1].lugar = {120, 0, 11565, 5295};
    p.paginasExtras[2].lugar = {120, 0, 11535, 5175};
    p.quadroPesquisa = QStringLiteral("FRAPESQUISA");
    p.seletorEntidade = false;
    // The entity grouping box has no routine on losing the focus.
    p.avisoAgrupamentoRazao = false;
    // Its start mode's clearing is empty, and it has no caption beside the
    // period frame to click.
    p.limpezaVazia = true;
    p.limparSetorNoRotulo = false;
    // Both views list the same rows: a change of view leaves the search's
    // result to print and export.
    p.visaoPedePesquisa = false;
    // Its search page: the product block at the top, the name search under
    // it, the period and the report options where the template has them.
    p.forma.topo = {120, 120, 11175, 1095};
    p.forma.nome = {120, 1320, 11175, 975};
    p.agrupamentoAoEntrar = false;
    p.analiticoEscondeAgrupamento = true;
    p.pesquisaPorNome = true;
    p.pesquisaImediata = {QStringLiteral("151")};
    p.grupos = {{QStringLiteral("CHKAGRP_FABR"), QStringLiteral("FABRICANTE")},
                {QStringLiteral("CHKAGRP_MARCA"), QStringLiteral("MARCA")},
                {QStringLiteral("CHKAGRP_CATEGORIA"), QStringLiteral("CATEGORIA")},
                {QStringLiteral("CHKAGRP_GRUPO"), QStringLiteral("GRUPO")},
                {QStringLiteral("CHKAGRP_TITULO"), QStringLiteral("TITULO")},
                {QStringLiteral("CHKAGRP_MODELO"), QStringLiteral("MODELO")},
                {QStringLiteral("CHKAGRP_NCM"), QStringLiteral("NCM")},
                {QStringLiteral("CHKAGRP_ORIG"), QStringLiteral("ORIGEM DA MERCADORIA")},
                {QStringLiteral("CHKAGRP_TIPOITEM"), QStringLiteral("TIPO DE ITEM")},
                {QStringLiteral("CHKAGRP_SFRP"), u("SITUAÇÃO FISCAL")},
                {QStringLiteral("CHKAGRP_STATUS_PROD"), QStringLiteral("STATUS PRODUTO")},
                {QStringLiteral("CHKAGRP_STATUS"), QStringLiteral("STATUS DO PROCESSO KORVANDE")}};
    // Taken from the list above, so a grouping added there is counted without a second edit.
    for (const GrupoAgrupamento &g : p.grupos) p.gruposContados << g.nome;
    p.chaveAgrupamento = false;
    const QStringList filtros = {u("EMISSÃO"), u("ATUALIZAÇÃO")};
    const QStringList normal = {QStringLiteral("NORMAL")};
    const QString padrao = u("PADRÃO");
    const QString codigo = QStringLiteral("CODIGO");
    using M = PresetVisao::Modo;
    // Two analytic presets and two synthetic ones. In each pair the first names report codes and
    // offers a choice of orders, the second has an empty code list and offers none. The order
    // words have to be ones carregarEstoque knows, since it sorts by product code for a word it
    // does not find.
    p.visoes = {
        {PSE_ESTOQUE, {QStringLiteral("151")}, filtros, normal, {padrao, QStringLiteral("SPED")},
         {QStringLiteral("PRODUTO"), QStringLiteral("EMISSAO"), codigo}, codigo, M::Analitico},
        {PSE_ESTOQUE, {}, filtros, normal, {padrao}, {}, codigo, M::Analitico},
        {PSE_ESTOQUE, {QStringLiteral("46"), QStringLiteral("48")}, filtros, normal, {padrao},
         {QStringLiteral("PRODUTO"), codigo, QStringLiteral("CADASTRO"), QStringLiteral("STATUS")}, codigo, M::Sintetico},
        {PSE_ESTOQUE, {}, filtros, normal, {padrao}, {}, codigo, M::Sintetico},
    };
    // The fourth value is the grid column printed: 2 is CODIGO, 3 the product description, 32 NCM
    // and 30 TIPO DE ITEM in colunasEstoque. A column inserted there before one of these shifts
    // what is printed unless the number here moves too.
    p.listagem.colunas = {
        {0, QStringLiteral("Item"), 0, 0, 0, ColunaListagem::Valor::Item},
        {10, QStringLiteral("CODIGO"), 10, 2},
        {19, QStringLiteral("Nome do Produto"), 19, 3, 40},
        {165, QStringLiteral("NCM"), 165, 32},
        {176, QStringLiteral("TIPO ITEM"), 176, 30},
    };
    p.listagem.colunaObrigatoria = 1;
    p.listagem.linhaEntidadeSempre = false;
    p.listagem.codigo = QStringLiteral("0051-RDPDFISCALRSNF");
    p.listagem.limiteLinhas = 53;
    p.tituloExportacao = QStringLiteral("RELATORIO CADASTRO ESTOQUE");
    // Its export button goes only after a completed export.
    p.exportacaoFalhaEsconde = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO ESTOQUE");
    p.processos = {{7950, QStringLiteral("LCE-LISTAGEM DO CADASTRO DE ESTOQUE")}};
    // Refers to process 7950 above; the first preset names the report by the text 151.
    p.relatorios = {{151, QStringLiteral("151-CADASTRO ESTOQUE"), 7950}};
    // The grouped listing the screen carries (nothing on it reads or writes
    // the work table): the fill and the grouped grid by key, the sector by
    // its name NOME_SETOR.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    using A = AcaoVariante;
    // The fill and the grouped list share location S-0711-00168, so only the routine name beside
    // it tells them apart.
    v->rotinas = {{QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), A::Carga, QStringLiteral("S-0711-00168"),
                   QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QString()},
                  {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), A::ListaAgrupada, QStringLiteral("S-0711-00168"),
                   QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), QString()},
                  {QStringLiteral("AJUSTAR_GRIDCADESTOQUE_SINTETICA"), A::GradeAgrupada, QStringLiteral("S-0711-00062"),
                   QStringLiteral("AJUSTAR_GRIDCADESTOQUE_SINTETICA"), QString()}};
    v->nomeSetor = QStringLiteral("NOME_SETOR");
    // Its layout lays the grid out by the key the screen holds (which no
    // routine of it sets) and identifies no report.
    v->gradeIdentifica = false;
    // The copied variant brings printed lists with it; this screen takes none of them.
    v->impressoes.clear();
    p.variantes = {v};
    return p;
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference handed to the template
// outlives the screens that use it.
const PerfilRelatorio &perfilRelatorioEstoque() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

// The order matters: the product block must exist before its callback is set, and the registration
// comes last because from then on receberProduto can be called, and it uses produto.
SIS_FRMRELATORIO_CADASTRO_ESTOQUE::SIS_FRMRELATORIO_CADASTRO_ESTOQUE() : TelaRelatorio(perfilRelatorioEstoque()) {
    produto = new PainelProduto(*this, BTPESQUISAR, PerfilBlocoProduto{.emTwips = true});
    adicionarNaPesquisa(produto->bloco);
    produto->aoEscolher = [this] { ATUALIZAR_PESQUISA(); };
    filtros = new FiltrosEstoque(*this);
    // Column 0, the item number, stays in place while the many columns scroll sideways.
    GRIDDADOS->setFixedCols(1);
    Receptores<ReceptorProduto>::registrar(QString::fromLatin1(CLASSE), this);
}

// Removes the registration so that a product chosen later is not handed to a destroyed screen. The
// name and the pointer are the ones the constructor registered.
SIS_FRMRELATORIO_CADASTRO_ESTOQUE::~SIS_FRMRELATORIO_CADASTRO_ESTOQUE() {
    Receptores<ReceptorProduto>::remover(QString::fromLatin1(CLASSE), this);
}

// Only passes the product on to the block. A later search is narrowed by whatever code the block
// then holds in LBLCODPROD.
void SIS_FRMRELATORIO_CADASTRO_ESTOQUE::receberProduto(const ProdutoEscolhido &p, const DevolucaoProduto &linha) {
    produto->receber(p, linha);
}

// The lists of the report mode (CARREGAR_LISTAS); in the operation mode the
// template's report list.
void SIS_FRMRELATORIO_CADASTRO_ESTOQUE::prepararRelatorio() {
    if (LBLPROCESSO != QLatin1String("RELATORIO")) return TelaRelatorio::prepararRelatorio();
    filtros->CARREGAR_LISTAS();
}

// Each report starts with commerce products, the code search and no product.
void SIS_FRMRELATORIO_CADASTRO_ESTOQUE::aoEntrarRelatorio() {
    // Calls the block's own click handlers, so a report starts in the same state that clicks by
    // the user would give.
    produto->OPTTIPO_COMERCIO_Click();
    produto->OPTBUSCA_CODIGO_Click();
    produto->BTAPAGADOR_Click();
}

// With any other process code in the label nothing is loaded and the grid is not touched.
void SIS_FRMRELATORIO_CADASTRO_ESTOQUE::carregar() {
    if (LBLPSE == QLatin1String(PSE_ESTOQUE)) CARREGAR_GRIDCADESTOQUE();
}

// Runs before the fill and again when a search finds nothing, so it has to be repeatable: it sets
// the count to zero and applies the column layout, whatever the grid showed before. The name given
// to executar is the key that holds code 62 in the profile, and the two have to stay the same.
void SIS_FRMRELATORIO_CADASTRO_ESTOQUE::AJUSTAR_GRIDCADESTOQUE() {
    executar("AJUSTAR_GRIDCADESTOQUE", [this] {
        CONTADOR_ITENS = 0;
        ajustarGrid(colunasEstoque());
    });
}

// Collects values under the control names that condicoesEstoque uses. Controls without a value may
// go in as empty text, because the query skips them.
FiltroEstoque SIS_FRMRELATORIO_CADASTRO_ESTOQUE::filtroDaTela() const {
    FiltroEstoque f;
    f.valores = filtros->codigos();
    // Every typed box narrows the listing, shown or hidden.
    for (const CondicaoEstoque &c : condicoesEstoque()) {
        const QString nome = QString::fromLatin1(c.controle);
        // TXTPESQUISA is kept out because its text becomes a pattern further down, not a value to
        // compare as typed. The entries that begin with LBL come from codigos and from the product
        // block.
        if (nome.startsWith(QLatin1String("TXT")) && nome != QLatin1String("TXTPESQUISA"))
            f.valores.insert(nome, filtros->texto(nome));
    }
    f.valores.insert(QStringLiteral("LBLCODPROD"), produto->LBLCODPROD);
    const QString texto = TXTPESQUISA->text();
    if (!texto.isEmpty()) {
        // With CABO typed, the three options give %CABO%, CABO% and %CABO. If none is checked the
        // pattern stays empty and the name does not narrow the listing.
        if (OPTQQPARTE->isChecked()) f.padraoNome = QLatin1Char('%') + texto + QLatin1Char('%');
        else if (OPTCOMECA->isChecked()) f.padraoNome = texto + QLatin1Char('%');
        else if (OPTFIM->isChecked()) f.padraoNome = QLatin1Char('%') + texto;
    }
    // The product's entry day under "EMISSÃO" and "NF ENTRADA" (the product
    // keeps no invoice of its own), its last change under "ATUALIZAÇÃO".
    const Periodo p = periodo({u("EMISSÃO"), QStringLiteral("NF ENTRADA"), u("ATUALIZAÇÃO")});
    // Without an active period colunaPeriodo stays empty, and the query then has no date
    // condition.
    if (p.ativo) {
        f.colunaPeriodo = CMBFILTRO->currentText() == u("ATUALIZAÇÃO") ? QStringLiteral("DT_ATUA") : QStringLiteral("DT_EM");
        f.inicio = p.inicio;
        f.fim = p.fim;
    }
    f.ordem = CMBORDENAR->currentText();
    return f;
}

void SIS_FRMRELATORIO_CADASTRO_ESTOQUE::CARREGAR_GRIDCADESTOQUE() {
    executar("CARREGAR_GRIDCADESTOQUE", [this] {
        // The layout has to come before the fill, which writes its cells in the order of these
        // same columns.
        AJUSTAR_GRIDCADESTOQUE();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        ListagemEstoque l;
        {
            // The inner block ends the fill object's life before the connection is closed and the
            // grid is shown.
            PreenchimentoGrade grade(GRIDDADOS);
            l = carregarEstoque(c, filtroDaTela(), grade);
        }
        // Stands before the test for an empty result, so both outcomes close the connection. By
        // now the rows are in the grid.
        FECHAR_CONEXAO();
        // Nothing found: the layout again before the result is hidden.
        if (l.linhas == 0) return semResultado([this] { AJUSTAR_GRIDCADESTOQUE(); }, true);
        mostrarGradePreenchida(l.linhas);
        // Until here the count is the zero set by the layout, which is also what remains after an
        // empty search.
        CONTADOR_ITENS = qint32(l.linhas);
    });
}

// Joins a mark for each of four filters in a fixed order: a typed name with a chosen status gives
// +NOME+STATUS, and none of the four gives an empty key. Other filters, such as brand or weight,
// narrow the listing without appearing here.
QString SIS_FRMRELATORIO_CADASTRO_ESTOQUE::chaveRelatorio() {
    QString chave;
    if (!TXTPESQUISA->text().isEmpty()) chave += QStringLiteral("+NOME");
    if (!produto->LBLCODPROD.isEmpty()) chave += QStringLiteral("+PRODUTO");
    if (!filtros->codigo(QStringLiteral("LBLcSetor")).isEmpty()) chave += QStringLiteral("+SETOR");
    if (!filtros->codigo(QStringLiteral("LBLSPS")).isEmpty()) chave += QStringLiteral("+STATUS");
    return chave;
}

// Gives a line for the manufacturer and one for the NCM only when they are chosen, so the list may
// be empty. The manufacturer is the text shown in the combo, the NCM the code kept by the filters.
QStringList SIS_FRMRELATORIO_CADASTRO_ESTOQUE::linhasTitulo() const {
    QStringList l;
    const QString fabricante = filtros->combo(QStringLiteral("CMBFABRICANTE"))->currentText();
    if (!fabricante.isEmpty()) l << QStringLiteral("FABRICANTE .:") + fabricante;
    const QString ncm = filtros->codigo(QStringLiteral("LBLCLASSEFISCAL"));
    if (!ncm.isEmpty()) l << QStringLiteral("NCM .:") + ncm;
    return l;
}

}  // namespace korv
