#pragma once
// Wiring of the notary office register: its screen, its catalogue and species
// rows, and its entity type for the duplicate check.

namespace korv {

void ligarCartorio();

}  // namespace korv
