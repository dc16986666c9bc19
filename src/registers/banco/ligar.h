#pragma once
// Wiring of the bank register: its screen, tables, reference lists and catalogue rows.

namespace korv {

void ligarBanco();

}  // namespace korv
