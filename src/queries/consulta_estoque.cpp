#include "queries/consulta_estoque.h"

#include "queries/consulta_servico.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/layouts_produto.h"
#include "reports/common/painel_produto.h"
#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    QStringList abas = abasEstoque();
    abas[5] = QStringLiteral("RESULTADO PESQUISA");
    PerfilRelatorio p = perfilConsultaProduto({"SIS_FRMCSTA_CADASTRO_ESTOQUE", "CONSULTA CADASTRO ESTOQUE",
                                               "CONSULTA DO CADASTRO ESTOQUE", "CSTA CADESTOQUE", 723, "S723",
                                               "CESTQ-CONSULTA DO CADASTRO ESTOQUE"},
                                              abas, paginasEstoque());
    // The listings and printed lists the screen carries: the grouped
    // listing of the administration query, and the detailed list of the
    // services query, with the sector by NOME_SETOR, seven period kinds, the
    // chosen product instead of the entity and the legal name under every
    // scope.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasConsulta(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("'CARREGAR_GRIDPENDENCIA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA")) +
                 rotinasImpressao(p.prefixoErro);
    v->periodos = periodosSete();
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"),
                 QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"));
    v->nomeSetor = QStringLiteral("NOME_SETOR");
    v->nomeMatriz.clear();
    v->entidadeNaCarga = false;
    v->filtroProduto = true;
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaEstoque() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_ESTOQUE::SIS_FRMCSTA_CADASTRO_ESTOQUE() : TelaRelatorio(perfilConsultaEstoque()) {
    produto = blocoProdutoConsulta(*this);
    filtros = new FiltrosEstoque(*this);
}

QString SIS_FRMCSTA_CADASTRO_ESTOQUE::chaveRelatorio() { return chaveConsultaProduto(*this, produto->LBLCODPROD, LBLSPS); }

// Each report starts on the search inputs with service products and the
// client part-number search, the cursor in its box. The product chosen
// before goes with the frame that showed it.
void SIS_FRMCSTA_CADASTRO_ESTOQUE::aoEntrarRelatorio() {
    produto->BTAPAGADOR_Click();
    produto->OPTTIPO_SERVICO_Click();
    produto->OPTBUSCA_PNCLIENTE_Click();
}

}  // namespace korv
