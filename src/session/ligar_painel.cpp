#include "app/areas.h"

#include "session/painel_abertura.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the main panel and its small screens.
void ligarPainel() {
    registrarTela(QStringLiteral("ABERTURA"), [] { abrirPainel(); });
}

}  // namespace korv
