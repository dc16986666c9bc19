#pragma once
// The suites of this program share one test database: each wires the five
// members of the second layout, so the database made by the first suite
// carries every member's catalogue rows.
#include "registers/banco/ligar.h"
#include "registers/agenteimobiliario/ligar.h"
#include "registers/pspublico/ligar.h"
#include "registers/seguradora/ligar.h"
#include "registers/sindicato/ligar.h"

namespace korv::teste {

inline void ligarMembros() {
    ligarPsPublico();
    ligarSindicato();
    ligarAgenteImobiliario();
    ligarSeguradora();
    ligarBanco();
}

}  // namespace korv::teste
