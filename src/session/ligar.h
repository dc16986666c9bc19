#pragma once
// Wiring of the session area: the login and the main panel.

namespace korv {

void ligarLogin();
void ligarPainel();

}  // namespace korv
