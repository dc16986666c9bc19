#include "app/areas.h"
#include "app/inicio.h"

namespace korv {

void ligarAreas() {
    ligarLogin();
    ligarPainel();
    ligarEnderecos();
    ligarSubcadastros();
    ligarCliente();
    ligarFornecedor();
    ligarFornecedorEstrangeiro();
    ligarEmpresa();
    ligarFuncionario();
    ligarSubrazao();
    ligarPrestador();
    ligarFonteRenda();
    ligarServicedesk();
    ligarMensagens();
    ligarCatalogo();
    ligarProdutos();
    ligarInstalacao();
    ligarComputadorSeguranca();
    ligarModulos();
}

}  // namespace korv
