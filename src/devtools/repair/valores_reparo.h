#pragma once
// How the repair routines hand a row's values to their statements: a null
// stays null, dates and times go as "yyyy-MM-dd" and "HH:mm:ss", decimals
// as numbers (never as a text with the locale's comma).
#include "devtools/repair/rotina.h"

namespace korv::devtools::repair {

// The column's value as text (dates and times formatted), or null.
inline QVariant textoOuNulo(const Linha &l, const QString &coluna) {
    return l.nulo(coluna) ? QVariant() : QVariant(l.texto(coluna));
}

// The column's value as a decimal number, or null.
inline QVariant numeroOuNulo(const Linha &l, const QString &coluna) {
    return l.nulo(coluna) ? QVariant() : QVariant(l.valor(coluna).toDouble());
}

// A text, or null when it is empty.
inline QVariant nuloSeVazio(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}  // namespace korv::devtools::repair
