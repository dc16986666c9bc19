/*
 * Registers the main panel and its small screens under the names used to open them. The panel goes
 * through abrirPainel, the others open modally through one shared template.
 */
#include "session/ligar.h"

#include "session/painel_abertura.h"
#include "session/painel_acesso_arquivo.h"
#include "session/painel_backup.h"
#include "session/painel_esqueleto.h"
#include "session/painel_formulario.h"
#include "session/painel_info.h"
#include "session/painel_inicio.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

template <class T>
void registrarModal(const char *nome) {
    // The lambda captures nothing: T alone fixes the screen, and tela<T>() is evaluated when the
    // screen is opened, not here.
    registrarTela(QString::fromLatin1(nome), [] { mostrarModal(&tela<T>()); });
}

}  // namespace

// Screens and seeders of the main panel and its small screens.
void ligarPainel() {
    // The login opens the panel by this exact name, so it must be registered before the login
    // hands over.
    registrarTela(QStringLiteral("ABERTURA"), [] { abrirPainel(); });
    // The compiler does not compare the text with the type, so both must be changed together.
    registrarModal<SIS_FRMFORMULARIO>("SIS_FRMFORMULARIO");
    registrarModal<SIS_FRMINFO>("SIS_FRMINFO");
    registrarModal<SIS_FRMINICIO>("SIS_FRMINICIO");
    registrarModal<SIS_FRMINICIO_PROGRESSBAR>("SIS_FRMINICIO_PROGRESSBAR");
    registrarModal<SIS_FRMBKPSISTEMA>("SIS_FRMBKPSISTEMA");
    registrarModal<SIS_SUBFRMACESSOARQUIVO>("SIS_SUBFRMACESSOARQUIVO");
    registrarModal<SIS_FRMPERIODICO_ONDEMOND>("SIS_FRMPERIODICO_ONDEMOND");
    registrarModal<SIS_FRMGERENCIADOR_SIS>("SIS_FRMGERENCIADOR_SIS");
    registrarModal<SIS_FRMCONF_INICIO>("SIS_FRMCONF_INICIO");
    registrarModal<SIS_FRMCONF_PERIODICO>("SIS_FRMCONF_PERIODICO");
    registrarModal<SIS_FRMCONFUSUARIO>("SIS_FRMCONFUSUARIO");
}

}  // namespace korv
