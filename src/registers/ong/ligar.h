#pragma once
// Wiring of the non-governmental organisation register: its screen, its catalogue and species
// rows, and its entity type for the duplicate check.

namespace korv {

void ligarOng();

}  // namespace korv
