#pragma once
// Decimal fields of a register, typed with a decimal comma ("1.234,56" or
// "12,5"), as the system reads them: the record keeps the number under its
// column and the text as typed among its own values, and a check refuses a
// text that is not such a number before any statement is run.
#include "registers/common/cadastro_perfil.h"

#include <QVariant>

namespace korv {

struct RegistroEntidade;

// The number of a text typed with a decimal comma; false for a text that is
// not one (an empty text included).
bool CONVERTER_VALOR(const QString &texto, double *valor);

// The field's text into the record: the number under `coluna`, the text as
// typed among its own values. An empty text writes null on an include and
// leaves the stored value on an update; a text that is not a number writes
// nothing (its check refuses the save).
void decimalParaRegistro(RegistroEntidade &r, const QString &coluna, const QString &texto);
// The stored number as the field shows it, its own text ("12,5", "1234,56"); "" for null.
QString decimalDoRegistro(const QVariant &v);

// Refuses the save when the field holds a text that is not a number, or
// (with `precisao` > 0) a number its DECIMAL(precisao, escala) column cannot
// hold once rounded to `escala` places.
VerificacaoPerfil verificacaoDecimal(const QString &coluna, const QString &mensagem, const QString &campo, int aba,
                                     int precisao = 0, int escala = 0);
// Refuses the save when the field is empty.
VerificacaoPerfil verificacaoDecimalVazio(const QString &coluna, const QString &mensagem, const QString &campo, int aba);

// Key rule of a decimal field: digits, the comma, Backspace and Enter.
int digitosEVirgula(int k);

}  // namespace korv
