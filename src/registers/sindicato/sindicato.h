#pragma once
// The trade union: a member of the legal-entity template, and the model the
// estate agent is built on.
#include "registers/juridica/tela_juridica.h"

namespace korv {

// The trade union's layout over the template for entity type `idtRS`, form
// `cfs`, screen class and display name and the include, consult and repair
// process numbers: routines numbered "S" + form number + three digits, the
// species in the grid, an option pair for the state registration, the
// company's documents. A member then sets its own texts.
PerfilCadastro modeloSindicato(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                               qint32 consultar, qint32 reparar);

const PerfilCadastro &perfilSindicato();
MembroJuridico membroSindicato();
using SIS_FRMCADASTRO_SINDICATO = TelaMembroJuridico<perfilSindicato>;

}  // namespace korv
