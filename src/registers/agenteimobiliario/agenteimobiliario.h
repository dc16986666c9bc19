#pragma once
// The estate agent: the trade union's register for a person or a company,
// the class chosen by the species.
#include "registers/sindicato/sindicato.h"

namespace korv {

const PerfilCadastro &perfilCorretor();
MembroJuridico membroCorretor();
using SIS_FRMCADASTRO_AGENTEIMOBILIARIO = TelaMembroJuridico<perfilCorretor>;

}  // namespace korv
