#include "queries/consulta_estoque.h"

#include "queries/consulta_servico.h"
#include "reports/common/filtros_estoque.h"
#include "reports/common/layouts_produto.h"
#include "reports/common/painel_produto.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    QStringList abas = abasEstoque();
    abas[5] = QStringLiteral("RESULTADO PESQUISA");
    return perfilConsultaProduto({"SIS_FRMCSTA_CADASTRO_ESTOQUE", "CONSULTA CADASTRO ESTOQUE",
                                  "CONSULTA DO CADASTRO ESTOQUE", "CSTA CADESTOQUE", 723, "S723",
                                  "CESTQ-CONSULTA DO CADASTRO ESTOQUE"},
                                 abas, paginasEstoque());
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

// Each report starts on the search inputs with service products and the
// client part-number search, the cursor in its box. The product chosen
// before goes with the frame that showed it.
void SIS_FRMCSTA_CADASTRO_ESTOQUE::aoEntrarRelatorio() {
    produto->BTAPAGADOR_Click();
    produto->OPTTIPO_SERVICO_Click();
    produto->OPTBUSCA_PNCLIENTE_Click();
}

}  // namespace korv
