#include "app/areas.h"

#include "platform/dialogs.h"
#include "session/login_abertura_senha.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the login, users and passwords.
void ligarLogin() {
    registrarTela(QStringLiteral("ABERTURA_SENHA"), [] {
        ABERTURA_SENHA &t = tela<ABERTURA_SENHA>();
        dialogs().mostrar(&t);
        t.VERIFICAR_PRIMEIRA_EXECUCAO();
    });
}

}  // namespace korv
