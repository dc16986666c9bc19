#pragma once
// Wiring of the legal-entity template's members: their screens, their
// catalogue and species rows, and their entity types for the duplicate check.

namespace korv {

void ligarJuridica();

}  // namespace korv
