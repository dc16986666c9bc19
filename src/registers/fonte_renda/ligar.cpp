/*
 * Registers two modal screens under their class names, and one seeder that writes the catalogue
 * rows of both their forms.
 */
#include "registers/fonte_renda/ligar.h"

#include "core/banco.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/fonte_renda/tela_dia_dia.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The two registers' rows of the process catalogue: forms 834 (income
// sources: 974 include, 975 consult, 976 maintenance) and 554 (everyday
// suppliers: 965 include, 972 consult, 973 maintenance).
void semearCatalogoFonteRenda(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 834, "SIS_FRMCADASTRO_RENDA_GANHO", "CADASTRO RENDA GANHO",
                                     {{974, "IRS02-CADASTRAR RENDA GANHO"},
                                      {975, "CRS02-CONSULTAR RENDA GANHO"},
                                      {976, "ERS02-MANUTENÇÃO RENDA GANHO"}});
    servicos::semearCatalogoRegistro(c, 554, "SIS_FRMCADASTRO_FORDIADIA", "CADASTRO FORDIADIA",
                                     {{965, "IRS02-CADASTRAR FORDIADIA"},
                                      {972, "CRS02-CONSULTAR FORDIADIA"},
                                      {973, "ERS02-MANUTENÇÃO FORDIADIA"}});
}

}  // namespace

void ligarFonteRenda() {
    // The string is the name the screen is registered under, and the seeder above spells the same
    // name for its form, so a rename has to be made in both places.
    registrarModal<SIS_FRMCADASTRO_RENDA_GANHO>(QStringLiteral("SIS_FRMCADASTRO_RENDA_GANHO"));
    registrarModal<SIS_FRMCADASTRO_FORDIADIA>(QStringLiteral("SIS_FRMCADASTRO_FORDIADIA"));
    // The function is only handed over here, and writes through the connection it is given when
    // run. Both forms share this one seeder name, with no version number passed.
    registrarSemeador(QStringLiteral("CATALOGO_FONTE_RENDA"), Base::Principal, semearCatalogoFonteRenda);
}

}  // namespace korv
