#pragma once
// The church: a member of the legal-entity template, its profile and its
// screen class.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilIgreja();
MembroJuridico membroIgreja();
using SIS_FRMCADASTRO_IGREJA_GERAL = TelaMembroJuridico<perfilIgreja>;

}  // namespace korv
