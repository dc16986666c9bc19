#pragma once
// The public body: a member of the legal-entity template, its profile and its
// screen class.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilOrgaoPublico();
MembroJuridico membroOrgaoPublico();
using SIS_FRMCADASTRO_ORGAOPUBLICO = TelaMembroJuridico<perfilOrgaoPublico>;

}  // namespace korv
