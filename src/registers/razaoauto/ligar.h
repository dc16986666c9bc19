#pragma once
// Wiring of the authorised entity register: its screen under its class name
// and its rows of the process catalogue.

namespace korv {

void ligarRazaoAuto();

}  // namespace korv
