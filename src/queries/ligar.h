#pragma once
// Wiring of the query screens.

namespace korv {

void ligarConsultas();

}  // namespace korv
