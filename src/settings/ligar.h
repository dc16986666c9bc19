#pragma once
// Wiring of the settings area: the installation wizard, the computers and
// the security settings.

namespace korv {

void ligarInstalacao();
void ligarComputadorSeguranca();

}  // namespace korv
