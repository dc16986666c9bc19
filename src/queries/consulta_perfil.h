#pragma once
// What the query screens share: each is the report screen's template kept
// under its own identity. A member starts from this profile and sets what
// its own screen gives; none of them loads rows (the search only checks).
#include "reports/common/relatorio_perfil.h"

namespace korv {

struct IdentidadeConsulta {
    const char *classe;    // class name, the panel's key
    const char *legenda;   // window caption
    const char *titulo;    // heading of the information frame
    const char *nomeTela;  // display name
    int cfs;               // form number
    const char *prefixo;   // error-code prefix (three digits follow)
    const char *processo;  // option text of the form's operation in the catalogue
};

// The member record of the commercial-area and integrated-management
// queries: one screen, and everything that tells the two apart.
using MEMBRO_CONSULTA = IdentidadeConsulta;

PerfilRelatorio perfilConsulta(const IdentidadeConsulta &id);

// The commerce and purchasing register queries' choice lists: the codes of
// their key filters and of the handlers that change nothing, and the period
// frame's part and year lists empty until the first choice of a date basis
// or a period kind; the load that records no code, a cancel that clears only
// the entity choice and a caption beside the period frame that handles no
// click; the result grid's place and the label array's element numbers.
void listasDaConsultaCadastro(PerfilRelatorio &p);

}  // namespace korv
