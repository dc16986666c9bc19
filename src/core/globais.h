#pragma once
// Session globals shared by every screen and routine.
#include <QString>

namespace korv {

extern long USUARIO_ATUAL;        // the logged-in user's code
extern QString DATA_SISTEMA;      // session date, dd/mm/yyyy
extern QString DATA_SISTEMA_SQL;  // session date, yyyy-mm-dd
extern QString TELA_PRONTA;       // panel-active flag: "SIM", "NAO" or "NÃO"
extern QString TELA_CHAMADORA;    // opener's display name or context text
extern QString TELA_ORIGEM;
extern QString TELA_ATUAL;
extern QString MODO_TELA_SALVO;
extern QString MODO_TELA_ORIGEM;
extern QString LOCAL_ERRO;
extern QString ROTINA_ERRO;
extern QString FLAG_CONSISTE;

// Clears every session global (start of a run, tests).
void reiniciarGlobais();

}  // namespace korv
