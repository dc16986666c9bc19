#pragma once
// Reading numbers from texts typed or shown by the program.
#include <QString>

namespace korv {

// The leading number of a text, read as the desktop platform's Val reads it:
// blanks, tabs and line feeds are skipped wherever they stand, "." is the
// decimal point, an exponent (E or D) and the "&H" and "&O" prefixes are
// taken, and reading stops at the first character that cannot continue the
// number. A text without a leading number gives 0.
double lerNumero(const QString &texto);

// A number typed or shown with a decimal comma: every "," becomes "." and
// the leading number of the result is read (12,5 gives 12.5; 1.234,56 gives
// 1.234, since reading stops at the second point).
double CONVERTER_VALOR(const QString &texto);

// A decimal amount in the Brazilian format "##,###,##0.00": thousands
// points, a decimal comma and two decimals (1234.5 gives "1.234,50").
QString formatarDecimalBR(double v);
// A decimal amount typed in the Brazilian format: a decimal comma, with or
// without thousands points (groups of three), an optional sign. False for
// an empty text or any text that is not such a number.
bool lerDecimalBR(const QString &texto, double *v);

// Rounds half to even, as the platform's conversions to whole numbers do.
qint64 arredondarPar(double v);

}  // namespace korv
