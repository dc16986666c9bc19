#include "registers/fordiadia/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/fordiadia/fordiadia.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The everyday supplier register's rows of the process catalogue: form
// 554, its procedure and its operations (965 include, 966 consult, 967
// maintenance; 972 and 973 belong to the foreign supplier's form 553).
void semearCatalogoForDiaDia(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 554, "SIS_FRMCADASTRO_FORDIADIA", "CADASTRO FORDIADIA",
                                     {{965, "IRS02-CADASTRAR FORDIADIA"},
                                      {966, "CRS02-CONSULTAR FORDIADIA"},
                                      {967, "ERS02-MANUTENÇÃO FORDIADIA"}});
}

}  // namespace

void ligarForDiaDia() {
    registrarModal<SIS_FRMCADASTRO_FORDIADIA>(QStringLiteral("SIS_FRMCADASTRO_FORDIADIA"));
    // Version 2: the consult and maintenance under 966 and 967.
    registrarSemeador(QStringLiteral("CATALOGO_FORDIADIA"), Base::Principal, semearCatalogoForDiaDia, 2);
}

}  // namespace korv
