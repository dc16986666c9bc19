#pragma once
// Wiring of the settings area: the installation wizard, the computers and
// the security settings, the module settings screens.

namespace korv {

void ligarInstalacao();
void ligarComputadorSeguranca();
void ligarModulos();

}  // namespace korv
