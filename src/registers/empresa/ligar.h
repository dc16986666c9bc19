#pragma once
// Wiring of the company register: its screen and its catalogue seeder.

namespace korv {

void ligarEmpresa();

}  // namespace korv
