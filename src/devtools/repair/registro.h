#pragma once
// The registry of the repair routines. Every routine file adds its routines
// in a function of its own, called from the list in lista_rotinas.cpp;
// the registry loads that list on its first use.
#include "devtools/repair/rotina.h"

namespace korv::devtools::repair {

// Adds a routine (one already there under the name is replaced).
void registrar(Rotina r);
// The routine of that name; nullptr when none.
const Rotina *rotina(const QString &nome);
// Every routine, ordered by name.
QList<const Rotina *> rotinas();
// Forgets one routine (tests that add routines of their own).
void remover(const QString &nome);

// The system update that the console's update option runs.
inline const char *const ROTINA_ATUALIZACAO_SISTEMA = "ATUALIZAR_OS_DISPONIVEL_EQP";

}  // namespace korv::devtools::repair
