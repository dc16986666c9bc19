#pragma once
// The shared counters of the screens' routines. CONTADOR_GERAL is the
// scratch counter (16-bit signed); the entity pickers leave in it the length
// of the chosen name. CONTADOR_IMPRESSAO is the row counter of the printing
// loops: a printed listing runs its grid rows in it.
#include <QtGlobal>

namespace korv {

extern qint16 CONTADOR_GERAL;
extern qint32 CONTADOR_IMPRESSAO;

}  // namespace korv
