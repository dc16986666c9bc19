/*
 * Maps screen names to functions that open the messaging, agenda and desk screens, so callers can
 * open one by its name alone. ligarMensagens has to run before such a lookup can succeed. Each
 * screen is obtained inside its lambda, which keeps the registration itself from building one.
 */
#include "messaging/ligar.h"
#include "messaging/agenda_tela.h"
#include "messaging/correio_tela.h"
#include "messaging/email_tela.h"
#include "messaging/mesa_tela.h"
#include "session/acesso_supervisor.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens of the internal messages, mail, agenda and desk tools.
void ligarMensagens() {
    registrarTela(QStringLiteral("SIS_FRMCORREIO"), [] { mostrarModal(&tela<SIS_FRMCORREIO>()); });
    registrarTela(QStringLiteral("SIS_FRMAGENDA"), [] { mostrarModal(&tela<SIS_FRMAGENDA>()); });
    registrarTela(QStringLiteral("SIS_FRMCALENDARIO"), [] { mostrarModal(&tela<SIS_FRMCALENDARIO>()); });
    registrarTela(QStringLiteral("SIS_FRMDIARIO"), [] { mostrarModal(&tela<SIS_FRMDIARIO>()); });
    registrarTela(QStringLiteral("SIS_FRMCALCULADORA"), [] { mostrarModal(&tela<SIS_FRMCALCULADORA>()); });
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_TAREFA"), [] { mostrarModal(&tela<SIS_FRMCADASTRO_TAREFA>()); });
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_RAZAO_AGENDA"),
                  [] { mostrarModal(&tela<SIS_FRMCADASTRO_RAZAO_AGENDA>()); });
    // The check comes before tela<>(), so a refusal leaves the subscriptions screen neither
    // fetched nor shown.
    registrarTela(QStringLiteral("SIS_FRMCONFCORREIO"), [] {
        // Subscriptions are the supervisor's.
        if (exigirSupervisor()) mostrarModal(&tela<SIS_FRMCONFCORREIO>());
    });
    registrarTela(QStringLiteral("SIS_FRMWEBEMAIL"), [] { mostrarModal(&tela<SIS_FRMWEBEMAIL>()); });
    // Built with new on every opening, so nothing typed earlier carries over.
    registrarTela(QStringLiteral("SIS_SUBFRMAGENDAMENTO"), [] { mostrarModal(new SIS_SUBFRMAGENDAMENTO); });
}

}  // namespace korv
