/*
 * Registers the help screens of the process catalogue under their names; each entry is a function
 * that fetches its screen and shows it modally when it is run, not at registration.
 */
#include "catalogue/ligar.h"
#include "catalogue/ajuda.h"
#include "catalogue/consulta_processos.h"
#include "catalogue/manual_processo.h"
#include "ui/registro_telas.h"

namespace korv {

// The help screens of the process catalogue.
void ligarCatalogo() {
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] { mostrarModal(&tela<SIS_FRMAJUDA>()); });
    registrarTela(QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO"),
                  [] { mostrarModal(&tela<SIS_FRMAJUDA_MANUAL_PROCESSO>()); });
    registrarTela(QStringLiteral("SIS_FRMAJUDA_CSTA_PSEPRC"), [] { mostrarModal(&tela<SIS_FRMAJUDA_CSTA_PSEPRC>()); });
}

}  // namespace korv
