#pragma once
// Status texts from the status dictionaries of the suite's modules, and the
// stage map of the receiving, repair and dispatch work flow.
#include <QString>

namespace korv {

// Text of a status code in one of the status dictionaries, chosen by kind
// ("SAIDA", "KORVANDE", "STATUS DE ENTRADA", "CTRLEPF", "RME"; letter case
// counts). Empty when there is no row or its text is null. A kind none of
// these runs no statement and throws ErroBanco, as a failed statement does.
// Opens the main database and releases the shared connection before it
// returns.
QString BUSCAR_STATUS(const QString &tipo, qint16 sps);

// Eighteen stage letters ("A" passed, "L" current, "E" ahead), followed by
// the pending action of the current stage. Reads no database.
QString BUSCAR_ACAO_STATUS_PROCESSO(qint16 sps);

}  // namespace korv
