#pragma once
// Wiring of the public service provider register: its screen, tables,
// species, types and catalogue rows.

namespace korv {

void ligarPsPublico();

}  // namespace korv
