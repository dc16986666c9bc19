#pragma once
// Wiring of the role sub-register and the partner and credit-restriction
// agency registers: their screens, known by class name.

namespace korv {

void ligarSubrazao();

}  // namespace korv
