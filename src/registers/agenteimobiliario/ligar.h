#pragma once
// Wiring of the estate agent register: its screen, tables and catalogue rows.

namespace korv {

void ligarAgenteImobiliario();

}  // namespace korv
