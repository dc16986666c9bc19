#pragma once
// Wiring of the client register: its screen and its catalogue seeder.

namespace korv {

void ligarCliente();

}  // namespace korv
