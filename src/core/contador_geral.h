#pragma once
// The shared scratch counter of the screens' routines (16-bit signed); the
// entity pickers leave in it the length of the chosen name.
#include <QtGlobal>

namespace korv {

extern qint16 CONTADOR_GERAL;

}  // namespace korv
