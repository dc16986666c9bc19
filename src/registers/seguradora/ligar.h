#pragma once
// Wiring of the insurer register: its screen, tables, species and catalogue rows.

namespace korv {

void ligarSeguradora();

}  // namespace korv
