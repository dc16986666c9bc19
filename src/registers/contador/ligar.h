#pragma once
// Wiring of the accounting-firm register: its screen under its class name
// and its rows of the process catalogue.

namespace korv {

void ligarContador();

}  // namespace korv
