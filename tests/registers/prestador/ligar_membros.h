#pragma once
// The three members of this program share one test database: each suite
// wires all of them, so the database made by the first suite carries every
// member's catalogue rows.
#include "registers/fonte_renda/ligar.h"
#include "registers/prestador/ligar.h"

namespace korv::teste {

inline void ligarMembros() {
    ligarPrestador();
    ligarFonteRenda();
}

}  // namespace korv::teste
