#pragma once
// The insurer: a member of the legal-entity template whose state
// registration follows the NF-e indicator and whose records are listed in
// the "INFORMAR" mode under every operation but the include.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilSeguradora();
MembroJuridico membroSeguradora();
using SIS_FRMCADASTRO_SEGURADORA = TelaMembroJuridico<perfilSeguradora>;

}  // namespace korv
