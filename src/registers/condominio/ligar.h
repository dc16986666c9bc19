#pragma once
// Wiring of the condominium register: its screen under its class name and
// its rows of the process catalogue.

namespace korv {

void ligarCondominio();

}  // namespace korv
