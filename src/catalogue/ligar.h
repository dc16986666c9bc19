#pragma once
// Wiring of the process catalogue area.

namespace korv {

void ligarCatalogo();

}  // namespace korv
