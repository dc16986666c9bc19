#include "app/areas.h"
#include "messaging/correio_tela.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens of the internal messages, mail, agenda and desk tools.
void ligarMensagens() {
    registrarTela(QStringLiteral("SIS_FRMCORREIO"), [] { mostrarModal(&tela<SIS_FRMCORREIO>()); });
}

}  // namespace korv
