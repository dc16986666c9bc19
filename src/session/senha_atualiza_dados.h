#pragma once
// The statement of the password renewal screen. No widget.
#include <QString>

namespace korv {

// The user's new login and password hash; the change restarts the
// password's validity.
void renovarSenhaAcesso(qint32 cus, const QString &hash, const QString &usuario);

}  // namespace korv
