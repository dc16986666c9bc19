#pragma once
// Wiring of the supplier register: its screen and its catalogue seeder.

namespace korv {

void ligarFornecedor();

}  // namespace korv
