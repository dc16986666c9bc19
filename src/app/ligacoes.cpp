#include "app/areas.h"
#include "app/inicio.h"
#include "registers/fornecedor/ligar.h"

namespace korv {

void ligarAreas() {
    ligarLogin();
    ligarPainel();
    ligarEnderecos();
    ligarSubcadastros();
    ligarCliente();
    ligarFornecedor();
}

}  // namespace korv
