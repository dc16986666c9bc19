#pragma once
// The notary office: a member of the legal-entity template, its profile and its
// screen class.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilCartorio();
MembroJuridico membroCartorio();
using SIS_FRMCADASTRO_CARTORIO = TelaMembroJuridico<perfilCartorio>;

}  // namespace korv
