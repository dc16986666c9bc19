#include "registers/renda_ganho/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/renda_ganho/renda_ganho.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The income source register's rows of the process catalogue: form 834,
// its procedure and its operations (974 include, 975 consult, 976
// maintenance).
void semearCatalogoRendaGanho(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 834, "SIS_FRMCADASTRO_RENDA_GANHO", "CADASTRO RENDA GANHO",
                                     {{974, "IRS02-CADASTRAR RENDA GANHO"},
                                      {975, "CRS02-CONSULTAR RENDA GANHO"},
                                      {976, "ERS02-MANUTENÇÃO RENDA GANHO"}});
}

}  // namespace

void ligarRendaGanho() {
    registrarModal<SIS_FRMCADASTRO_RENDA_GANHO>(QStringLiteral("SIS_FRMCADASTRO_RENDA_GANHO"));
    registrarSemeador(QStringLiteral("CATALOGO_RENDA_GANHO"), Base::Principal, semearCatalogoRendaGanho);
}

}  // namespace korv
