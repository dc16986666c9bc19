#pragma once
// The trade union: a member of the legal-entity template, and the model the
// estate agent is built on.
#include "registers/common/tela_juridica.h"

namespace korv {

// The trade union's layout over the template for entity type `idtRS`, form
// `cfs`, screen class and display name, the caption of its species and the
// include, consult and repair process numbers: the template's second layout
// (a company, its species beside the kind "RAZAO", the option pair of the
// state registration), its routines numbered "S" + form number + three
// digits. A member then sets its own texts.
PerfilCadastro modeloSindicato(int idtRS, int cfs, const char *classe, const char *nomeTela, const char *rotuloEspecie,
                               qint32 incluir, qint32 consultar, qint32 reparar);

const PerfilCadastro &perfilSindicato();
MembroJuridico membroSindicato();
using SIS_FRMCADASTRO_SINDICATO = TelaMembroJuridico<perfilSindicato>;

}  // namespace korv
