#pragma once
// The public service provider: a member of the legal-entity template in its
// second layout.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilPsPublico();
MembroJuridico membroPsPublico();
using SIS_FRMCADASTRO_PSPUBLICO = TelaMembroJuridico<perfilPsPublico>;

}  // namespace korv
