/*
 * Registers four screens by name, each with a function that runs on opening and shows the screen
 * modally. SIS_FRMDSIC first asks acessoPermitido; when that refuses, this function shows nothing.
 */
#include "servicedesk/ligar.h"
#include "servicedesk/dsic.h"
#include "servicedesk/gerserv.h"
#include "servicedesk/gestor.h"
#include "servicedesk/rcfi.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens of the service desk, the service messages and the manager.
void ligarServicedesk() {
    registrarTela(QStringLiteral("SIS_FRMDSIC"), [] {
        if (SIS_FRMDSIC::acessoPermitido()) mostrarModal(&tela<SIS_FRMDSIC>());
    });
    registrarTela(QStringLiteral("SIS_FRMRCFI"), [] { mostrarModal(&tela<SIS_FRMRCFI>()); });
    registrarTela(QStringLiteral("SIS_FRMGERSERV"), [] { mostrarModal(&tela<SIS_FRMGERSERV>()); });
    registrarTela(QStringLiteral("SIS_FRMGESTOR"), [] { mostrarModal(&tela<SIS_FRMGESTOR>()); });
}

}  // namespace korv
