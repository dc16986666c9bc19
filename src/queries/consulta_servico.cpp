#include "queries/consulta_servico.h"

#include "core/combos.h"
#include "reports/common/filtros_servico.h"
#include "reports/common/layouts_produto.h"
#include "reports/common/painel_produto.h"
#include "reports/common/pendencias.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

PerfilRelatorio perfilConsultaProduto(const IdentidadeConsulta &id, const QStringList &abas,
                                      const QVector<PaginaRelatorio> &paginas) {
    PerfilRelatorio p = perfilConsulta(id);
    // The product block at the top of the search frame; the member's own
    // frames and the period and report options where its screen draws them.
    p.forma.topo = {120, 120, 11175, 1095};
    // The grouping frame 240 twips in from the tab strip's edge.
    p.forma.esquerdaAgrupamento = 240;
    // The result grid at its place in the result frame.
    p.forma.grade = {120, 360, 11175, 4815};
    const QVector<QPair<const char *, int>> rotinas = {
        {"MSKDATAINICIO_KeyPress", 4}, {"TXTPNCLIENTE_KeyPress", 6},     {"EXIBIR_TELA_PRODUTO", 7},
        {"OPTBUSCA_CODIGO_Click", 8},  {"BTCSTPRODUTO_Click", 9},        {"OPTBUSCA_NOME_Click", 9},
        {"LBLMCSTCODIGO_Click", 10},   {"OPTBUSCA_PNCLIENTE_Click", 10}, {"LBLMSELFILTRO_Click", 11},
        {"OPTTIPO_COMERCIO_Click", 11}, {"TXTCODPECA_KeyPress", 12},     {"BTAPAGADOR_Click", 13},
        {"Label1_Click", 17},          {"CMBSTATUS_Click", 178},
        // The key filters of the choice lists.
        {"CMBDATA_KeyPress", 103},     {"CMBORDENAR_KeyPress", 105},     {"CMBOPCAO_KeyPress", 106},
        {"CMBSETOR_KeyPress", 108},
    };
    for (const auto &[r, n] : rotinas) p.rotinas.insert(QString::fromLatin1(r), n);
    p.locaisFixos.insert(QStringLiteral("OPTTIPO_SERVICO_Click"), p.prefixoErro + QStringLiteral("0012"));
    // The load's handler stores neither a code nor a name.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("LBLMSELFILTRO_Click"), QStringLiteral("LBLMSELFILTRO_Click "));
    p.nomesRecordados.insert(QStringLiteral("LBLMCSTCODIGO_Click"), QStringLiteral("LBLMCSTCODIGO_Click "));
    // Six pages: search, details, fiscal (never shown), information (shown
    // by the synthetic view, which brings it forward under the pending-items
    // process; the analytic view hides it), the grouping page, shown with the
    // report mode and its frame by the synthetic view, the result.
    p.abas = abas;
    p.paginasExtras = paginas;
    p.paginasExtras[1].oculta = true;
    p.paginaAgrupamento = 4;
    p.paginaResultado = 5;
    p.paginaDasVisoes = 3;
    // The result page shows, empty, with the report mode; a filter change
    // hides the fiscal page (never shown) and leaves it.
    p.resultadoAoEntrar = true;
    p.paginaDaAtualizacao = 2;
    p.seletorEntidade = false;
    p.agrupamentoAoEntrar = true;
    p.analiticoEscondeAgrupamento = true;
    p.sinteticoMudaPagina = true;
    p.avisoAgrupamentoRazao = false;
    p.regra48Produto = true;
    p.limparPeriodoNoRotulo = true;
    // The help button's handler is empty: a click does nothing; so is the
    // start mode's clearing.
    p.ajuda = false;
    p.limpezaVazia = true;
    // No caption of these screens clears the sector label on a click.
    p.limparSetorNoRotulo = false;
    return p;
}

PainelProduto *blocoProdutoConsulta(TelaRelatorio &tela) {
    // The lookup screen has no hand-back row for the queries: a product is
    // chosen by the direct look-up only, and a look-up that finds nothing
    // leaves the product found before in the labels. The block at its
    // places in twips.
    auto *produto =
        new PainelProduto(tela, tela.BTPESQUISAR, PerfilBlocoProduto{.naoAchadoMantem = true, .emTwips = true});
    tela.adicionarNaPesquisa(produto->bloco);
    produto->aoEscolher = [&tela] { tela.BTPESQUISAR->show(); };
    return produto;
}

namespace {

PerfilRelatorio criarPerfil() {
    QStringList abas = abasServico();
    abas[0] = QStringLiteral("Pesquisa Relestq");
    abas[5] = QStringLiteral("RESULTADO PESQUISA");
    PerfilRelatorio p = perfilConsultaProduto({"SIS_FRMCSTA_CADASTRO_SERVICO", "RELATORIOS CADASTRO SERVICO",
                                               "CONSULTA DO CADASTRO DE SERVIÇO", "CONSULTA CADSERVICO", 726, "S712",
                                               "CSERV-CONSULTA DO CADASTRO DE SERVIÇO"},
                                              abas, paginasServico(QString()));
    // Each page's frame under the row of tabs, 120 twips in (240 on the
    // information page), at its own size.
    p.paginasExtras[0].lugar = {120, 0, 11415, 5295};
    p.paginasExtras[1].lugar = {120, 0, 11415, 5055};
    p.paginasExtras[2].lugar = {240, 0, 11415, 5175};
    p.legendas.insert(QStringLiteral("OPTANALITICO"), QStringLiteral("ANALITICO"));
    p.legendas.insert(QStringLiteral("OPTSINTETICO"), QStringLiteral("SINTETICO"));
    p.legendas.insert(QStringLiteral("FRAFILTRAR_DETALHES"), QStringLiteral("DETALHES DO SERVIÇO"));
    // The period and the report options side by side under the product's
    // formation, the options as the report screens arrange them.
    p.forma.datas = {120, 3840, 6255, 1335};
    p.forma.relatorio = {6480, 3840, 4815, 1335};
    p.opcoesLadoALado = false;
    // The ordering's list under its caption "ORDENAR POR".
    p.ordemSobLegenda = true;
    // The listings and printed lists the screen carries: the detailed list
    // of the pending-items report with the sector by NOME_SETOR, seven
    // period kinds (the fill too) and the chosen product; the fill keyed by
    // the entity and status boxes, with the trade name under the head office
    // with its branches; the grouped grids by key, the group's name where
    // the key leaves the product out.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("'CARREGAR_GRIDPENDENCIA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")) +
                 rotinasImpressao(p.prefixoErro);
    v->periodos = periodosSete();
    v->ordemDetalhada << ordensNomeEEmissao();
    v->nomeSetor = QStringLiteral("NOME_SETOR");
    v->filtroProduto = true;
    v->filtroStatus = true;
    v->partes = {ParteGrupo::Razao, ParteGrupo::Status};
    v->nomeSemProduto = true;
    // Both printed lists begin their report line with "    Relatorio .: ".
    for (ImpressaoVariante &i : v->impressoes) i.layout.rotuloAntesDaOperacao = true;
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaServico() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

QString chaveConsultaProduto(TelaRelatorio &t, const QString &codprod, const QString &sps) {
    if (t.OPTSINTETICO->isChecked()) {
        t.CHAVE_AGRUPAMENTO.clear();
        if (marcado(t.CHKAGRP_RAZAO)) t.CHAVE_AGRUPAMENTO += QStringLiteral("+RAZAO");
        if (marcado(t.CHKAGRP_STATUS)) t.CHAVE_AGRUPAMENTO += QStringLiteral("+STATUS");
    }
    QString chave;
    if (!codprod.isEmpty()) chave += QStringLiteral("+PRODUTO");
    if (!sps.isEmpty()) chave += QStringLiteral("+STATUS");
    return chave;
}

void encherStatusConsulta(QComboBox *status) {
    if (status->count() > 0) return;
    // Each entry keeps its row's code: two statuses may share a text.
    CARREGAR_COMBO(status, QStringLiteral("ztr_status_relderec"), QStringLiteral("STATUS"), QStringLiteral("SPS"));
    // Filled, no status is chosen yet: the box shows none.
    status->setCurrentIndex(-1);
}

void ligarStatusConsulta(TelaRelatorio &tela, QComboBox *status, QString &sps) {
    QObject::connect(status, &QComboBox::activated, &tela, [&tela, status, &sps](int) {
        tela.rotina("CMBSTATUS_Click", [&] {
            // The picked entry's own code; a text with no entry of its own
            // goes through the look-up by name (0 when no row has it).
            sps = QString::number(codigoEscolhidoOuPorNome(status, QStringLiteral("ztr_status_relderec"),
                                                           QStringLiteral("STATUS"), QStringLiteral("SPS")));
            // A status that filters the search is no grouping of it.
            tela.CHKAGRP_STATUS->setChecked(false);
            tela.CHKAGRP_STATUS->hide();
            tela.ATUALIZAR_PESQUISA();
        });
    });
}

// The two reports whose date basis is fixed take the sector frame away; it
// stays away until the screen is opened again.
void SIS_FRMCSTA_CADASTRO_SERVICO::aoEntrarRelatorio() {
    const QString relatorio = CMBOPCAO->currentText();
    if ((LBLPSE == QLatin1String("2801") && relatorio == QLatin1String("A05-PRENOTAS EMITIDAS-ANALITICO")) ||
        (LBLPSE != QLatin1String("2801") && CMBSEL->currentText() == QLatin1String("B-EMBALAGEM") &&
         relatorio == QLatin1String("B05-CONTROLE DE RME")))
        filtros->FRADEPTO_SETOR->hide();
    encherStatusConsulta(CMBSTATUS);
}

QString SIS_FRMCSTA_CADASTRO_SERVICO::chaveRelatorio() { return chaveConsultaProduto(*this, produto->LBLCODPROD, LBLSPS); }

SIS_FRMCSTA_CADASTRO_SERVICO::SIS_FRMCSTA_CADASTRO_SERVICO() : TelaRelatorio(perfilConsultaServico()) {
    produto = blocoProdutoConsulta(*this);
    filtros = new FiltrosServico(*this);
    // Under the product block: the product formation on the left, the sector
    // above the codes on its right.
    colocarNaPesquisa(filtros->FRAFORMA_PRODUTO, {120, 1200, 6735, 2535});
    colocarNaPesquisa(filtros->FRADEPTO_SETOR, {6960, 1320, 4335, 735});
    colocarNaPesquisa(filtros->FRAFORMACODIGO, {6960, 2040, 4335, 1695});
    // This screen's own sector and bar-code frames: one sector list, picked
    // from its list only, under "DEPARTAMENTO "; the two bar codes above the
    // part number. Nothing fills them here.
    filtros->FRADEPTO_SETOR->setTitle(QStringLiteral("DEPARTAMENTO "));
    filtros->mostrarNivel(QStringLiteral("CMBNOME_DEPTO"), false);
    if (auto *l = filtros->legenda(QStringLiteral("CMBNOME_SETOR"))) l->setText(QStringLiteral("SETOR"));
    if (QComboBox *c = filtros->combo(QStringLiteral("CMBNOME_SETOR"))) {
        c->lineEdit()->setReadOnly(true);
        // The sector's code label beside its list, empty: nothing fills it.
        if (QGridLayout *g = filtros->grade(QStringLiteral("FRADEPTO_SETOR"))) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            g->getItemPosition(g->indexOf(c), &linha, &coluna, &linhas, &colunas);
            g->addWidget(kit::rotulo(filtros->FRADEPTO_SETOR, "LBLCODIGOSETOR"), linha, coluna + colunas);
            // The one row fits the frame's 735 twips under its caption.
            g->setContentsMargins(kit::px(120), 0, kit::px(120), 0);
        }
    }
    if (QGridLayout *g = filtros->grade(QStringLiteral("FRAFORMACODIGO"))) {
        const int linha = g->rowCount();
        g->addWidget(kit::rotulo(filtros->FRAFORMACODIGO, "LBLCEAN", QStringLiteral("CODIGO BARRA cEAN:")), linha, 0);
        g->addWidget(kit::caixa(filtros->FRAFORMACODIGO, "Text1"), linha, 1, 1, 2);
        g->addWidget(kit::rotulo(filtros->FRAFORMACODIGO, "LBLCEANTRIB", QStringLiteral("CODIGO BARRA cEAN TRIB:")),
                     linha + 1, 0);
        g->addWidget(kit::caixa(filtros->FRAFORMACODIGO, "Text2"), linha + 1, 1, 1, 2);
    }
    // The formation lists stand with their captions only (no code labels);
    // the frames share the page's width.
    for (const CampoFiltro &f : filtros->campos()) {
        if (QLabel *r = filtros->rotuloVisivel(f.rotulo)) r->hide();
        if (QComboBox *c = filtros->combo(f.combo)) c->setMinimumWidth(60);
    }
    // The details page: the service and cost-centre lists under their
    // captions; nothing fills or reads them.
    if (QGroupBox *d = quadroDaTela(QStringLiteral("FRAFILTRAR_DETALHES"))) montarDetalhesServico(d, true);
    // The frames and the sector list under this screen's own names.
    filtros->FRAFORMA_PRODUTO->setObjectName(QStringLiteral("Frame1"));
    filtros->FRADEPTO_SETOR->setObjectName(QStringLiteral("FRASETOR"));
    if (QComboBox *c = filtros->combo(QStringLiteral("CMBNOME_SETOR"))) c->setObjectName(QStringLiteral("CMBSETOR"));
    CMBSTATUS = filtros->combo(QStringLiteral("CMBSTATUS"));
    if (auto *l = filtros->legenda(QStringLiteral("CMBSTATUS"))) {
        l->setText(QStringLiteral("STATUS DO SISTEMA KORVANDE-STATUS DEREC"));
        // The status list stands under its caption, across the row.
        if (QGridLayout *g = filtros->grade(QStringLiteral("FRADETALHE"))) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            g->getItemPosition(g->indexOf(l), &linha, &coluna, &linhas, &colunas);
            auto *coluna_status = new QWidget(l->parentWidget());
            auto *v = new QVBoxLayout(coluna_status);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(0);
            g->removeWidget(l);
            g->removeWidget(CMBSTATUS);
            v->addWidget(l);
            v->addWidget(CMBSTATUS);
            v->addStretch(1);
            g->addWidget(coluna_status, linha, 0, 1, 3);
        }
    }
    ligarStatusConsulta(*this, CMBSTATUS, LBLSPS);
}

}  // namespace korv
