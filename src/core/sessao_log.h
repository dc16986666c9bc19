#pragma once
// The session log KORVANDE_LOG: who is inside, and the exclusive-feature locks.
#include <QString>

namespace korv {

// Closes the user's open rows of the kind, on every computer and module.
// Failures rise to the caller.
void FECHAR_KORVANDE_LOG(const QString &tipo, qint32 cus);

// Lock check before a session or a feature: true when the way is free. A
// blocking open row (same kind, computer and module; for the kind
// "KORVANDE" also the same user) shows its message and gives false. When
// the way is free every open row of the user is closed. The check and the
// close run in one transaction. Failures rise to the caller.
// A row that an earlier run left open (a power cut, the database down when
// it ended) blocks as a run still going on does: the user then tells what
// happened on the release screen, which closes it.
bool VERIFICAR_BLOQUEIO_LOG(const QString &tipo, qint32 cus, const QString &computador, qint16 cms);

// The message of a blocking row of the kind ("" for a kind without one).
QString mensagemBloqueioLog(const QString &tipo, const QString &nomeUsuario, const QString &computador);

// Opens the user's session row (kind "KORVANDE") from the panel's labels
// (an empty label is written as null): one new row at each start-up,
// whatever rows the user has open. Returns the row number.
qint64 GRAVAR_KORVANDE_LOG(const QString &cus, const QString &cms, const QString &computador);

}  // namespace korv
