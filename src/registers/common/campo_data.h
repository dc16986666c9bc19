#pragma once
// Date fields of a register, typed in a "##/##/####" masked box: the date a
// box holds, the value a save writes from it and a stored date shown in it.
#include <QDate>
#include <QVariant>

namespace korv {

class MaskEdBox;

// The box's date; invalid when it is not filled or not a calendar date.
QDate dataDaMascara(const MaskEdBox *m);
// The same as the value a save writes: null when the box holds no date.
QVariant dataOuNulo(const MaskEdBox *m);
// A stored date shown in the box as dd/mm/yyyy; the empty mask without one.
void mostrarData(MaskEdBox *m, const QVariant &valor);

}  // namespace korv
