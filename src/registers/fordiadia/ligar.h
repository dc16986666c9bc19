#pragma once
// Wiring of the everyday supplier register: its screen and its catalogue seeder.

namespace korv {

void ligarForDiaDia();

}  // namespace korv
