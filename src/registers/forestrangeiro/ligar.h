#pragma once
// Wiring of the foreign supplier register: its entity type, its screen and
// its catalogue seeder.

namespace korv {

void ligarForEstrangeiro();

}  // namespace korv
