#include "registers/funcionario/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/funcionario/funcionario.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The employee register's rows of the process catalogue: form 94, its
// procedure and the operations the screen switches on (22 include, 35
// consult, 48 maintenance, 80 dismissal).
void semearCatalogoFuncionario(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 94, "SIS_FRMCADASTRO_FUNCIONARIO", "CADASTRO FUNCIONARIO",
                                     {{22, "IRS04-CADASTRAR FUNCIONARIO"},
                                      {35, "CRS04-CONSULTAR FUNCIONARIO"},
                                      {48, "ERS04-MANUTENÇÃO FUNCIONARIO"},
                                      {80, "DRS04-DESLIGAR FUNCIONARIO"}});
}

}  // namespace

void ligarFuncionario() {
    registrarModal<SIS_FRMCADASTRO_FUNCIONARIO>(QStringLiteral("SIS_FRMCADASTRO_FUNCIONARIO"));
    registrarSemeador(QStringLiteral("CATALOGO_FUNCIONARIO"), Base::Principal, semearCatalogoFuncionario);
}

}  // namespace korv
