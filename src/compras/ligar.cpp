/*
 * Registers five relation screen classes as modal windows, each under the classe text of its own
 * profile, so the registered name and the profile's cannot drift apart.
 */
#include "compras/ligar.h"

#include "compras/tela_relacao.h"

namespace korv {

void ligarRelacoes() {
    registrarModal<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG>(perfilFornecedorCategoria().classe);
    registrarModal<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA>(perfilFornecedorMarca().classe);
    registrarModal<COMPRA_FRMCADASTRO_RELFORFABRMARCA>(perfilFornecedorMarcaImpressao().classe);
    registrarModal<COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG>(perfilDistribuidorCategoria().classe);
    registrarModal<COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR>(perfilFornecedorDistribuidor().classe);
}

}  // namespace korv
