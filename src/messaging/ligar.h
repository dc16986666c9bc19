#pragma once
// Wiring of the messaging area.

namespace korv {

void ligarMensagens();

}  // namespace korv
