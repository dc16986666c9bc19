#pragma once
// Small conversions shared by the lookups.
#include <QString>
#include <QVariant>

namespace korv {

class Recordset;

// A key typed or held as text, read as a number as the system's conversion
// does (blanks around it allowed, a fraction rounded); an empty or
// non-numeric text throws ErroBanco.
qint64 numeroDoTexto(const QString &texto);
// A column as a 32-bit integer: null gives 0; a value that is not a whole
// number or does not fit 32 bits throws ErroBanco.
qint32 inteiro32(const Recordset &rs, const QString &coluna);
// The same for a value already read.
qint32 inteiro32(const QVariant &v, const QString &coluna);

}  // namespace korv
