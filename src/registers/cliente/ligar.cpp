#include "registers/cliente/ligar.h"
#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/cliente/cliente.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The client register's rows of the process catalogue: form 92, its
// procedure and the operations the screen switches on (19 include, 1314
// include from an NF-e file, 32 consult, 45 maintenance).
void semearCatalogoCliente(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 92, "SIS_FRMCADASTRO_CLIENTE", "CADASTRO CLIENTE",
                                     {{19, "IRS01-CADASTRAR CLIENTE"},
                                      {1314, "IRS01-CADASTRAR CLIENTE XML NFE"},
                                      {32, "CRS01-CONSULTAR CLIENTE"},
                                      {45, "ERS01-MANUTENÇÃO CLIENTE"}});
}

}  // namespace

// Screens and seeders of the client register.
void ligarCliente() {
    registrarModal<SIS_FRMCADASTRO_CLIENTE>(QStringLiteral("SIS_FRMCADASTRO_CLIENTE"));
    registrarSemeador(QStringLiteral("CATALOGO_CLIENTE"), Base::Principal, semearCatalogoCliente);
}

}  // namespace korv
