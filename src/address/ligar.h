#pragma once
// Wiring of the address area: the postal-code and geography screens.

namespace korv {

void ligarEnderecos();

}  // namespace korv
