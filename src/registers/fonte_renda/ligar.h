#pragma once
// Wiring of the income source and everyday supplier registers: their
// screens and their catalogue seeders.

namespace korv {

void ligarFonteRenda();

}  // namespace korv
