#pragma once
// The everyday supplier register: the income source's screen in the
// supplier's profile, with the address its postal code found kept as text
// and no kind or species of its own.
#include "registers/renda_ganho/renda_ganho.h"

namespace korv {

const PerfilCadastro &perfilForDiaDia();

class SIS_FRMCADASTRO_FORDIADIA : public TelaDiaDia {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_FORDIADIA();
};

}  // namespace korv
