#pragma once
// The statement of the password renewal screen. No widget.
#include "core/alteracao.h"

#include <QString>

namespace korv {

// The user's access row (login, password hash, state) as the screen loaded
// it once the current password was confirmed.
LinhaCarregada lerAcessoParaRenovar(qint32 cus);
// The user's new login and password hash, written only where they differ
// from what `lida` loaded and while another station changed neither since
// (else AlteracaoRecusada, nothing written); the change restarts the
// password's validity.
void renovarSenhaAcesso(const LinhaCarregada &lida, const QString &hash, const QString &usuario);

}  // namespace korv
