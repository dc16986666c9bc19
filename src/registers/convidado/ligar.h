#pragma once
// Wiring of the guest register: its screen under its class name.

namespace korv {

void ligarConvidado();

}  // namespace korv
