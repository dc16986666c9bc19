#include "session/ligar.h"

#include "platform/dialogs.h"
#include "session/acesso_supervisor.h"
#include "session/login_abertura_senha.h"
#include "session/senha_atualiza.h"
#include "session/senha_cadastro.h"
#include "session/usuario_cadastro.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the login, users and passwords.
void ligarLogin() {
    registrarTela(QStringLiteral("ABERTURA_SENHA"), [] {
        ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
        // A first run's installation comes before the login is shown: no
        // login stands behind the wizard and its pages.
        t.VERIFICAR_PRIMEIRA_EXECUCAO();
        dialogs().mostrar(&t);
        t.TXTUSUARIO->setFocus();
    });
    registrarTela(QStringLiteral("SIS_FRMATUALIZA_SENHA"), [] { mostrarModal(&tela<SIS_FRMATUALIZA_SENHA>()); });
    // Users, passwords and rights are kept by supervisors only.
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_SENHA"), [] {
        if (exigirSupervisor()) mostrarModal(&tela<SIS_FRMCADASTRO_SENHA>());
    });
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_USUARIO"), [] {
        if (exigirSupervisor()) mostrarModal(&tela<SIS_FRMCADASTRO_USUARIO>());
    });
}

}  // namespace korv
