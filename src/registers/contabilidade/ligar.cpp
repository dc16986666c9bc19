#include "registers/contabilidade/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/contabilidade/sis_frmcadastro_contador.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// Form 91, its procedure and its operations (29 include, 42 consult, 55 maintenance).
void semearCatalogoContador(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 91, "SIS_FRMCADASTRO_CONTADOR", "CADASTRO CONTADOR",
                                     {{29, "IRS11-CADASTRAR CONTABILIDADE"},
                                      {42, "CRS11-CONSULTAR CONTABILIDADE"},
                                      {55, "ERS11-MANUTENÇÃO CONTABILIDADE"}});
}

}  // namespace

void ligarContabilidade() {
    registrarModal<SIS_FRMCADASTRO_CONTADOR>(QStringLiteral("SIS_FRMCADASTRO_CONTADOR"));
    registrarSemeador(QStringLiteral("CATALOGO_CONTADOR"), Base::Principal, semearCatalogoContador);
}

}  // namespace korv
