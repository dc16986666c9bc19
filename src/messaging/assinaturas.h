#pragma once
// Subscriptions of users to the messages that the suite's other programs
// send on events (sis_correio_sistema_usuario). Only a supervisor changes
// them.
#include <QList>
#include <QString>

namespace korv {

// Events that the subscription screen saves.
const QList<int> &eventosAssinaveis();

// Adds one row per event for the user, whose code is written as the screen
// holds it ("0" for a name not found; null only when empty); checks again
// that the session's user is a supervisor (false, nothing written, otherwise).
bool gravarAssinaturas(const QString &cusDestino, const QString &nome, const QList<int> &eventos);

}  // namespace korv
