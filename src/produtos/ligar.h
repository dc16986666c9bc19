#pragma once
// Wiring of the products area.

namespace korv {

void ligarProdutos();

}  // namespace korv
