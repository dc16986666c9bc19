#pragma once
// The session log KORVANDE_LOG: who is inside, and the exclusive-feature locks.
#include <QString>

namespace korv {

// Closes the user's open rows of the kind, on every computer and module.
// Failures rise to the caller.
void FECHAR_KORVANDE_LOG(const QString &tipo, qint32 cus);

}  // namespace korv
