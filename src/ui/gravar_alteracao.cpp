/*
 * Runs a save and, when it is refused, warns the user and shows the row again; exceptions of other
 * types pass to the caller.
 */
#include "ui/gravar_alteracao.h"

#include "core/alteracao.h"
#include "core/globais.h"
#include "platform/dialogs.h"

namespace korv {

bool gravarOuRecarregar(const std::function<void()> &gravar, const std::function<void()> &mostrar) {
    try {
        gravar();
        return true;
    } catch (const AlteracaoRecusada &) {
    }
    MsgBox(MENSAGEM_REGISTRO_ALTERADO);
    FLAG_CONSISTE = QStringLiteral("VER");
    if (mostrar) mostrar();
    return false;
}

}  // namespace korv
