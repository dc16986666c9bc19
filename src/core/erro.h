#pragma once
// The run-time error report: every screen routine's failure ends here.
#include <QString>

namespace korv {

// Records the failure of the routine in LOCAL_ERRO / ROTINA_ERRO against the
// failing screen's process (LBLPSE) and procedure (LBLPRC) labels, tells the
// user the error record's number and ends the program. Never returns.
[[noreturn]] void TRATAR_ERRO(const QString &LBLPSE, const QString &LBLPRC);

// Texts of the two boxes.
QString textoErro1(qint64 nr, const QString &codigo, const QString &rotina);
QString textoErro2(qint64 nr, const QString &codigo, const QString &rotina);

}  // namespace korv
