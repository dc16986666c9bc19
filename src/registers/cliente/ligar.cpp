#include "app/areas.h"
#include "registers/cliente/sis_frmcadastro_cliente.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the client register.
void ligarCliente() {
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_CLIENTE"), [] { mostrarModal(&tela<SIS_FRMCADASTRO_CLIENTE>()); });
}

}  // namespace korv
