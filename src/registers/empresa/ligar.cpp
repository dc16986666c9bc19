#include "registers/empresa/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/empresa/empresa.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The company register's rows of the process catalogue: form 110, its
// procedure and the operations the screen switches on (25 include, 38
// consult, 51 maintenance).
void semearCatalogoEmpresa(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 110, "SIS_FRMCADASTRO_EMPRESA", "CADASTRO EMPRESA",
                                     {{25, "IRS07-CADASTRAR EMPRESA"},
                                      {38, "CRS07-CONSULTAR EMPRESA"},
                                      {51, "ERS07-MANUTENÇÃO EMPRESA"}});
}

}  // namespace

void ligarEmpresa() {
    registrarModal<SIS_FRMCADASTRO_EMPRESA>(QStringLiteral("SIS_FRMCADASTRO_EMPRESA"));
    registrarSemeador(QStringLiteral("CATALOGO_EMPRESA"), Base::Principal, semearCatalogoEmpresa);
}

}  // namespace korv
