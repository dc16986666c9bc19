#pragma once
// Wiring of the employee register: its screen and its catalogue seeder.

namespace korv {

void ligarFuncionario();

}  // namespace korv
