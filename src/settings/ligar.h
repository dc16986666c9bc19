#pragma once
// Wiring of the settings area: the computers and the security settings.

namespace korv {

void ligarComputadorSeguranca();

}  // namespace korv
