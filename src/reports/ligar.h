#pragma once
// Wiring of the report screens.

namespace korv {

void ligarRelatorios();

}  // namespace korv
