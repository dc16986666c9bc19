#pragma once
// Wiring of the trade union register: its screen, tables and catalogue rows.

namespace korv {

void ligarSindicato();

}  // namespace korv
