#pragma once
// Wiring of the public body register: its screen, its catalogue and species
// rows, and its entity type for the duplicate check.

namespace korv {

void ligarOrgaoPublico();

}  // namespace korv
