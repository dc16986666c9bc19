/*
 * Converts between masked date boxes and stored values, treating a text that does not parse as no
 * date at all.
 */
#include "registers/common/campo_data.h"

#include "platform/maskedit.h"

namespace korv {

// 31/02/2024 fits the mask yet gives an invalid date.
QDate dataDaMascara(const MaskEdBox *m) { return QDate::fromString(m->Text(), QStringLiteral("dd/MM/yyyy")); }

QVariant dataOuNulo(const MaskEdBox *m) {
    const QDate d = dataDaMascara(m);
    return d.isValid() ? QVariant(d) : QVariant();
}

void mostrarData(MaskEdBox *m, const QVariant &valor) {
    const QDate d = valor.toDate();
    m->setMaskText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : m->textoVazio());
}

}  // namespace korv
