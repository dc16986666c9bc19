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
    ligarServicedesk();
    ligarMensagens();
    ligarCatalogo();
    ligarInstalacao();
    ligarComputadorSeguranca();
    ligarModulos();
}

}  // namespace korv
