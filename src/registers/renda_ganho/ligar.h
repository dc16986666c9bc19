#pragma once
// Wiring of the income source register: its screen and its catalogue seeder.

namespace korv {

void ligarRendaGanho();

}  // namespace korv
