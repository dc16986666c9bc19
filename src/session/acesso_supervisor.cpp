#include "session/acesso_supervisor.h"

#include "core/contexto.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "session/acesso_rotinas.h"

namespace korv {

qint32 usuarioDaSessao() {
    if (auto p = contextoPainel(); p && !p->LBLCUS.isEmpty()) return p->LBLCUS.toInt();
    return qint32(USUARIO_ATUAL);
}

bool exigirSupervisor() {
    // A supervisor blocked or deleted on another station since his login
    // loses the right with the block, not at his next login.
    const qint32 cus = usuarioDaSessao();
    if (ehSupervisor(cus) && !usuarioBloqueadoOuExcluido(cus)) return true;
    MsgBox(QStringLiteral("ACESSO PERMITIDO SOMENTE AO SUPERVISOR DO SISTEMA-VERIFIQUE O SEU MODELO DE ACESSO COM O "
                          "SUPERVISOR DO SISTEMA"));
    return false;
}

}  // namespace korv
