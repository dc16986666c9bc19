#pragma once
// Wiring of the legal-entity template's members: their screens, their
// catalogue and species rows, and their entity types for the duplicate check.

#include "registers/juridica/tela_juridica.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarJuridica();

// The tables, the duplicate-document check, the species and the catalogue
// rows of one member of the template (also for members in folders of their own).
void ligarDadosDoMembro(const PerfilCadastro &p, const MembroJuridico &m);

// One member: its screen under its class name, then its data.
template <const PerfilCadastro &(*P)()>
void ligarMembroJuridico(const MembroJuridico &m) {
    registrarModal<TelaMembroJuridico<P>>(P().classeTela);
    ligarDadosDoMembro(P(), m);
}

}  // namespace korv
