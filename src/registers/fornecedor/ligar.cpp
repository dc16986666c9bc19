#include "registers/fornecedor/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/fornecedor/fornecedor.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The supplier register's rows of the process catalogue: form 93, its
// procedure and the operations the screen switches on (20 include, 1318
// include from an NF-e file, 33 consult, 46 maintenance).
void semearCatalogoFornecedor(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 93, "SIS_FRMCADASTRO_FORNECEDOR", "CADASTRO FORNECEDOR",
                                     {{20, "IRS02-CADASTRAR FORNECEDOR"},
                                      {1318, "IRS02-CADASTRAR FORNECEDOR XML NFE"},
                                      {33, "CRS02-CONSULTAR FORNECEDOR"},
                                      {46, "ERS02-MANUTENÇÃO FORNECEDOR"}});
}

}  // namespace

void ligarFornecedor() {
    registrarModal<SIS_FRMCADASTRO_FORNECEDOR>(QStringLiteral("SIS_FRMCADASTRO_FORNECEDOR"));
    registrarSemeador(QStringLiteral("CATALOGO_FORNECEDOR"), Base::Principal, semearCatalogoFornecedor);
}

}  // namespace korv
