// The everyday supplier: the pair's profile with its own table, entity
// type, form, operations and texts.
#include "registers/fordiadia/fordiadia.h"

namespace korv {

const PerfilCadastro &perfilForDiaDia() {
    static const PerfilCadastro p = perfilDiaDia({27, 554, "SIS_FRMCADASTRO_FORDIADIA", "CADASTRO DE FORNECEDOR DIA & DIA",
                                                  "FORDIADIA", 965, 972, 973, "FORDIADIA", true});
    return p;
}

}  // namespace korv
