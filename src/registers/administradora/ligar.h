#pragma once
// Wiring of the card administrator register: its screen and its table.

namespace korv {

void ligarAdministradora();

}  // namespace korv
