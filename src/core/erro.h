#pragma once
// The run-time error report: every screen routine's failure ends here.
#include <QString>

namespace korv {

// Records the failure of the routine in LOCAL_ERRO / ROTINA_ERRO against the
// failing screen's process (LBLPSE) and procedure (LBLPRC) labels, tells the
// user the error record's number and ends the program; when a write of the
// user's action had already taken effect, the user is told too that it is
// stored. Called from the handler of the failure (a catch block).
//
// A database server that did not answer (ErroSemResposta, core/banco.h) is
// no fault of the program and ends nothing: when another handler of the same
// user's action encloses the calling one, the failure goes on to it
// (rethrown), so that nothing more of the action runs; at the action's own
// handler the user is told in one box that the server did not answer and
// whether what the action did was stored, and the report returns. The
// screen keeps what was typed, and the next action connects again. So too,
// with a box of its own, for a record that another station held past the
// station's wait for it (ErroRegistroEmUso): nothing is recorded, the
// user's session stays open, and the next save stores what was typed.
void TRATAR_ERRO(const QString &LBLPSE, const QString &LBLPRC);

// Texts of the two boxes.
QString textoErro1(qint64 nr, const QString &codigo, const QString &rotina);
QString textoErro2(qint64 nr, const QString &codigo, const QString &rotina);

// What the box of a server that did not answer says: nothing of the action
// stored, a write of it stored before, or a commit whose outcome is unknown.
enum class SemResposta { NadaGravado, Gravado, Incerto };
QString textoSemResposta(SemResposta s);
extern const QString TITULO_SEM_RESPOSTA;
// What the box of a record in use at another station says (under the same
// title): nothing of the action stored, or a write of it stored before.
QString textoRegistroEmUso(bool gravado);
// The box after the error report's two when the action's write was stored.
extern const QString MENSAGEM_GRAVADO_ANTES_DO_ERRO;

}  // namespace korv
