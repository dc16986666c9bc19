#pragma once
// The foundation: a member of the legal-entity template, its profile and its
// screen class.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilFundacao();
MembroJuridico membroFundacao();
using SIS_FRMCADASTRO_FUNDACAO = TelaMembroJuridico<perfilFundacao>;

}  // namespace korv
