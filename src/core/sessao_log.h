#pragma once
// The session log KORVANDE_LOG: who is inside, and the exclusive-feature locks.
#include <QString>

namespace korv {

class Conexao;

// What OBS_FECHA says of a session row that the next login on its computer
// closed because the run that opened it could not.
inline constexpr const char *SESSAO_FECHADA_NO_LOGIN = "FECHADA NO LOGIN SEGUINTE (EXECUCAO ANTERIOR INTERROMPIDA)";

// The lock file that a run holds for the user it logged in on this
// computer (one per database, user, module and computer).
QString arquivoTravaSessao(const Conexao &c, qint32 cus, qint16 cms, const QString &computador);

// Closes the user's open rows of the kind, on every computer and module.
// Failures rise to the caller.
void FECHAR_KORVANDE_LOG(const QString &tipo, qint32 cus);

// Lock check before a session or a feature: true when the way is free. A
// blocking open row (same kind, computer and module; for the kind
// "KORVANDE" also the same user) shows its message and gives false. When
// the way is free every open row of the user is closed. The check and the
// close run in one transaction. Failures rise to the caller.
// For the kind "KORVANDE" a row of this computer blocks only while a run
// that logged the user in here is still going on (it holds the lock file
// of arquivoTravaSessao until it ends); a row left open by an earlier run
// is closed with OBS_FECHA = SESSAO_FECHADA_NO_LOGIN and the login goes on.
bool VERIFICAR_BLOQUEIO_LOG(const QString &tipo, qint32 cus, const QString &computador, qint16 cms);

// The message of a blocking row of the kind ("" for a kind without one).
QString mensagemBloqueioLog(const QString &tipo, const QString &nomeUsuario, const QString &computador);

// Opens the user's session row (kind "KORVANDE") from the panel's labels
// (an empty label is written as null). In one transaction: when the same
// user already holds an open session row on this computer and module, that
// row is kept and its number returned; otherwise the user's other open
// session rows are closed and the new row is added. Returns the row number.
qint64 GRAVAR_KORVANDE_LOG(const QString &cus, const QString &cms, const QString &computador);

}  // namespace korv
