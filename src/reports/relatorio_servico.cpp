#include "reports/relatorio_servico.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "reports/common/filtros_servico.h"
#include "reports/common/layouts_produto.h"
#include "reports/common/painel_produto.h"
#include "reports/relatorio_servico_dados.h"
#include "ui/kit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

const char *const PSE_SERVICO = "7940";

QString u(const char *t) { return QString::fromUtf8(t); }

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SERVICO");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO SERVICO");
    p.tituloDados = u("RELATORIOS CADASTRO SERVIÇO");
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QStringLiteral("RELATORIO CADSERVICO");
    p.cfs = 712;
    p.prefixoErro = QStringLiteral("S-0712-");
    p.digitosErro = 5;
    p.rotinas = rotinasPadrao();
    const QVector<QPair<const char *, int>> proprias = {
        {"CMBSEL_Click", 9},           {"CMBOPCAO_Click", 10},         {"Label1_Click", 17},
        {"CMBOPCAO_KeyPress", 32},     {"BTAJUDA_Click", 100},         {"BTCANCELAR_Click", 101},
        {"BtSair_Click", 102},         {"CMBDATA_KeyPress", 103},      {"MSKDATAINICIO_KeyPress", 4},
        {"CMBORDENAR_KeyPress", 105},  {"TXTPNCLIENTE_KeyPress", 6},   {"EXIBIR_TELA_PRODUTO", 7},
        {"OPTBUSCA_CODIGO_Click", 8},  {"BTCSTPRODUTO_Click", 9},      {"OPTBUSCA_NOME_Click", 9},
        {"LBLMCSTCODIGO_Click", 10},   {"OPTBUSCA_PNCLIENTE_Click", 10}, {"OPTTIPO_COMERCIO_Click", 11},
        {"TXTCODPECA_KeyPress", 12},   {"BTAPAGADOR_Click", 13},
    };
    for (const auto &[r, n] : proprias) p.rotinas.insert(QString::fromLatin1(r), n);
    p.locaisFixos = {{QStringLiteral("OPTTIPO_SERVICO_Click"), QStringLiteral("S-0712-000012")},
                     {QStringLiteral("CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO"), QStringLiteral("K-0075-00017")},
                     {QStringLiteral("AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO"), QStringLiteral("K-0075-00018")},
                     {QStringLiteral("CMBCLASSE_Click"), QStringLiteral("K-0075-00038")},
                     {QStringLiteral("CMBCODPOSE_Click"), QStringLiteral("K-0075-00039")},
                     {QStringLiteral("CMBEQUIPAMENTO_Click"), QStringLiteral("K-0075-00042")},
                     {QStringLiteral("CMBFABRICANTE_Click"), QStringLiteral("K-0075-00043")},
                     {QStringLiteral("CMBMODELO_Click"), QStringLiteral("K-0075-00044")},
                     {QStringLiteral("CMBORIGEMPRODUTO_Click"), QStringLiteral("K-0075-00046")},
                     {QStringLiteral("CMBPARTN_Click"), QStringLiteral("K-0075-00047")},
                     {QStringLiteral("CMBMARCA_Click"), QStringLiteral("K-0075-00057")},
                     {QStringLiteral("CMBNOME_DEPTO_Click"), QStringLiteral("E-0027-00036")},
                     {QStringLiteral("CMBNOME_SETOR_Click"), QStringLiteral("E-0027-00036")}};
    p.nomesRecordados = {{QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CMBOPCAO_Click")},
                         {QStringLiteral("CMBCLASSE_Click"), QStringLiteral("CmbClasse_Click")},
                         {QStringLiteral("CMBNOME_DEPTO_Click"), QStringLiteral("CMBNOME_DEPTO_Click ")},
                         {QStringLiteral("LBLMCSTCODIGO_Click"), QStringLiteral("LBLMCSTCODIGO_Click ")}};
    // Its start mode's clearing changes no control; its help button does
    // nothing; the screen has no sector caption beside a period frame to
    // click.
    p.limpezaVazia = true;
    p.ajuda = false;
    p.limparSetorNoRotulo = false;
    p.abas = abasServico();
    p.paginaAgrupamento = 4;
    p.paginaResultado = 5;
    p.paginasExtras = paginasServico(QString::fromLatin1(PSE_SERVICO));
    p.quadroPesquisa = QStringLiteral("FRAPESQUISA");
    p.seletorEntidade = false;
    // The entity grouping box has no routine on losing the focus.
    p.avisoAgrupamentoRazao = false;
    // The procedure's name is one of the option frame's hidden labels.
    p.selecaoVisivel = false;
    // Its search page in twips: the product block across the top, the
    // product's formation under it with the department and sector and the
    // part-number family beside it, the period frame and the report options
    // along the bottom.
    p.forma.datas = {120, 3720, 6255, 1455};
    p.forma.relatorio = {6480, 3720, 4815, 1455};
    p.agrupamentoAoEntrar = false;
    p.analiticoEscondeAgrupamento = true;
    p.sinteticoRefazListas = false;
    // Both views list the same products: a change of view leaves the result
    // to print and export.
    p.visaoPedePesquisa = false;
    p.pesquisaImediata = {QStringLiteral("45"), QStringLiteral("37")};
    p.gruposContados = {QStringLiteral("CHKAGRP_UF"),     QStringLiteral("CHKAGRP_RAZAO"),  QStringLiteral("CHKAGRP_CIDADE"),
                        QStringLiteral("CHKAGRP_STATUS"), QStringLiteral("CHKAGRP_BAIRRO"), QStringLiteral("CHKAGRP_REGIAO")};
    p.chaveAgrupamento = false;
    const QStringList datas = {QStringLiteral("Data Cadastro"), QStringLiteral("Data Atualiz")};
    const QStringList normal = {QStringLiteral("NORMAL")};
    const QString padrao = u("PADRÃO");
    using M = PresetVisao::Modo;
    p.visoes = {
        {PSE_SERVICO, {QStringLiteral("370")}, datas, normal, {padrao},
         {QStringLiteral("Data de Cadastro"), u("Data de Atualização"), QStringLiteral("Produto"), QStringLiteral("Codigo"),
          QStringLiteral("PN Cliente")},
         QStringLiteral("Codigo"), M::Analitico},
        {PSE_SERVICO, {QStringLiteral("48")}, datas, normal, {padrao, QStringLiteral("SAIDA")}, {}, QString(), M::Analitico},
        {PSE_SERVICO, {}, datas, normal, {padrao}, {}, QString(), M::Analitico},
    };
    using V = ColunaListagem::Valor;
    p.listagem.colunas = {
        {0, QStringLiteral("Item"), 0, 0, 0, V::Item},
        {6, QStringLiteral("Codigo"), 6, 1, 0, V::Numero6},
        {15, QStringLiteral("Nome do Produto"), 15, 2, 30},
        {60, QStringLiteral("PN CLIENTE"), 60, 3, 25},
        {76, QStringLiteral("DM"), 76, 8},
        {80, QStringLiteral("Fabricante"), 80, 6, 30},
        {120, QStringLiteral("Marca"), 120, 7, 30},
        {160, QStringLiteral("Equipamento"), 160, 4, 30},
        {190, QStringLiteral("Classe do Produto"), 190, 5, 30},
        {230, QStringLiteral("Departamento"), 230, 9, 9},
        {250, QStringLiteral("Setor"), 250, 10},
        {270, QStringLiteral("NCM"), 270, 11},
    };
    p.listagem.colunaObrigatoria = 1;
    p.listagem.linhaEntidadeSempre = false;
    p.listagem.codigo = QStringLiteral("0051-RDPDFISCALRSNF");
    p.listagem.limiteLinhas = 71;
    p.listagem.fonteCorpo = 6;
    p.pseImpressao = QString::fromLatin1(PSE_SERVICO);
    p.tituloExportacao = QStringLiteral("RELATORIO DEREC");
    p.nadaLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ");
    p.nadaLocalizadoSimples = true;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO SERVICO");
    p.processos = {{7940, u("LCS-LISTAGEM DO CADASTRO DE SERVIÇOS")}};
    p.relatorios = {{370, u("370-CADASTRO SERVIÇO"), 7940}};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioServico() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_SERVICO::SIS_FRMRELATORIO_CADASTRO_SERVICO() : TelaRelatorio(perfilRelatorioServico()) {
    // The lookup has no hand-back row for this screen: a product is chosen
    // here by the direct look-up only.
    // Its listing does not read the product: a look-up that finds nothing
    // leaves the one found before.
    produto = new PainelProduto(*this, BTPESQUISAR,
                                PerfilBlocoProduto{.amostraAoAbrir = true, .naoAchadoMantem = true, .emTwips = true});
    produto->aoEscolher = [this] { BTPESQUISAR->show(); };
    filtros = new FiltrosServico(*this);
    // The filters' rows 315 twips high, as narrow as their frames' places
    // allow, their captions whole beside them.
    for (QGroupBox *q : {filtros->FRAFORMA_PRODUTO, filtros->FRADEPTO_SETOR, filtros->FRAFORMACODIGO}) {
        for (QComboBox *c : q->findChildren<QComboBox *>()) {
            c->setMinimumWidth(kit::px(1335));
            c->setFixedHeight(kit::px(315));
        }
        for (QLabel *l : q->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) l->setMaximumHeight(kit::px(315));
        if (q->layout()) q->layout()->setSpacing(kit::px(45));
    }
    colocarNaPesquisa(produto->bloco, {120, 120, 11175, 1095});
    colocarNaPesquisa(filtros->FRAFORMA_PRODUTO, {120, 1200, 6735, 2415});
    colocarNaPesquisa(filtros->FRADEPTO_SETOR, {6960, 1200, 4335, 1335});
    colocarNaPesquisa(filtros->FRAFORMACODIGO, {6960, 2640, 4335, 975});
    // The details page: the service and cost-centre lists, which stay empty.
    if (QGroupBox *d = quadroDaTela(QStringLiteral("FRAFILTRAR_DETALHES"))) montarDetalhesServico(d);
}

void SIS_FRMRELATORIO_CADASTRO_SERVICO::prepararRelatorio() {
    if (LBLPROCESSO != QLatin1String("RELATORIO")) return TelaRelatorio::prepararRelatorio();
    if (LBLPSE == QLatin1String(PSE_SERVICO)) filtros->CARREGAR_COMBOS_TELA();
}

// The listing loads under its process: the synthetic view, or the analytic
// one with the grid kind "NORMAL" or "DETALHADA".
void SIS_FRMRELATORIO_CADASTRO_SERVICO::carregar() {
    if (LBLPSE != QLatin1String(PSE_SERVICO)) return;
    const QString grid = CMBGRID->currentText();
    if (OPTANALITICO->isChecked() && grid != QLatin1String("NORMAL") && grid != QLatin1String("DETALHADA")) return;
    CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO();
}

void SIS_FRMRELATORIO_CADASTRO_SERVICO::AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO() {
    executar("AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO", [this] {
        CONTADOR_ITENS = 0;
        ajustarGrid(colunasServico());
    });
}

void SIS_FRMRELATORIO_CADASTRO_SERVICO::CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO() {
    executar("CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO", [this] {
        AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO();
        FiltroServico f;
        f.codigos = filtros->codigos();
        const Periodo p = periodo({QStringLiteral("Data Cadastro"), QStringLiteral("Data Atualiz")});
        if (p.ativo) {
            f.colunaPeriodo =
                CMBFILTRO->currentText() == QLatin1String("Data Cadastro") ? QStringLiteral("DT_EM") : QStringLiteral("DT_ATUA");
            f.inicio = p.inicio;
            f.fim = p.fim;
        }
        f.ordem = CMBORDENAR->currentText();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const auto linhas = carregarServico(c, f);
        FECHAR_CONEXAO();
        CONTADOR_ITENS = qint32(linhas.size());
        if (linhas.isEmpty()) {
            // Nothing found: the grid keeps its header row, and the export
            // (nothing to export now) and the result tab stay as they were.
            // A model or order choice leaves an earlier result's count and
            // print on view: they go with the rows they counted, or the print
            // would head an empty listing with that count.
            GRIDDADOS->setRows(1);
            MsgBox(perfilRelatorioServico().nadaLocalizado);
            BtImp->hide();
            LBLITENSELECIONADOS->hide();
            return;
        }
        GRIDDADOS->setLinhas(linhas);
        mostrarGradePreenchida(int(linhas.size()));
    });
}

QString SIS_FRMRELATORIO_CADASTRO_SERVICO::chaveRelatorio() {
    QString chave;
    if (!produto->LBLCODPROD.isEmpty()) chave += QStringLiteral("+PRODUTO");
    if (!filtros->codigo(QStringLiteral("LBLcSetor")).isEmpty()) chave += QStringLiteral("+SETOR");
    return chave;
}

}  // namespace korv
