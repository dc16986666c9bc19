#pragma once
// Wiring of the foundation register: its screen, its catalogue and species
// rows, and its entity type for the duplicate check.

namespace korv {

void ligarFundacao();

}  // namespace korv
