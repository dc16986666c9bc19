#pragma once
// Wiring of the service provider register: its screen and its catalogue seeder.

namespace korv {

void ligarPsServico();

}  // namespace korv
