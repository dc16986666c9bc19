#pragma once
// Wiring of the church register: its screen, its catalogue and species
// rows, and its entity type for the duplicate check.

namespace korv {

void ligarIgrejaGeral();

}  // namespace korv
