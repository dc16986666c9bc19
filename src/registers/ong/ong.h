#pragma once
// The non-governmental organisation: a member of the legal-entity template, its profile and its
// screen class.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilOng();
MembroJuridico membroOng();
using SIS_FRMCADASTRO_ONG = TelaMembroJuridico<perfilOng>;

}  // namespace korv
