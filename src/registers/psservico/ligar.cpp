#include "registers/psservico/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/psservico/psservico.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The service provider register's rows of the process catalogue: form 525,
// its procedure and its operations (951 include; every other lists the
// records, 953 maintenance lets one be altered or deleted).
void semearCatalogoPrestador(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 525, "SIS_FRMCADASTRO_PSSERVICO", "CADASTRO PSSERVICO",
                                     {{951, "IRS02-CADASTRAR PSSERVICO"},
                                      {952, "CRS02-CONSULTAR PSSERVICO"},
                                      {953, "ERS02-MANUTENÇÃO PSSERVICO"}});
}

}  // namespace

void ligarPsServico() {
    registrarModal<SIS_FRMCADASTRO_PSSERVICO>(QStringLiteral("SIS_FRMCADASTRO_PSSERVICO"));
    registrarSemeador(QStringLiteral("CATALOGO_PRESTADOR"), Base::Principal, semearCatalogoPrestador);
}

}  // namespace korv
