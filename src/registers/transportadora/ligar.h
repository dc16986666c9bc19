#pragma once
// Wiring of the carrier register: its screen, its tables and code tables,
// its catalogue rows and its entity type for the duplicate check.

namespace korv {

void ligarTransportadora();

}  // namespace korv
