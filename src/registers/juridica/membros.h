#pragma once
// The members of the legal-entity template: each is a profile (its own file)
// and its screen class.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilOrgaoPublico();
MembroJuridico membroOrgaoPublico();
using SIS_FRMCADASTRO_ORGAOPUBLICO = TelaMembroJuridico<perfilOrgaoPublico>;

const PerfilCadastro &perfilIgreja();
MembroJuridico membroIgreja();
using SIS_FRMCADASTRO_IGREJA_GERAL = TelaMembroJuridico<perfilIgreja>;

const PerfilCadastro &perfilCartorio();
MembroJuridico membroCartorio();
using SIS_FRMCADASTRO_CARTORIO = TelaMembroJuridico<perfilCartorio>;

const PerfilCadastro &perfilFundacao();
MembroJuridico membroFundacao();
using SIS_FRMCADASTRO_FUNDACAO = TelaMembroJuridico<perfilFundacao>;

const PerfilCadastro &perfilOng();
MembroJuridico membroOng();
using SIS_FRMCADASTRO_ONG = TelaMembroJuridico<perfilOng>;

}  // namespace korv
