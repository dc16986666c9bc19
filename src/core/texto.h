#pragma once
#include <QString>
#include <QVariant>

namespace korv {

// Removes blanks (spaces only, as the system's Trim) at both ends.
inline QString aparar(const QString &s) {
    int a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

// Values of typed boxes for a statement: null for an empty box, and for a
// number box also for a text that is not a whole number.
inline QVariant textoOuNulo(const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); }
inline QVariant numeroOuNulo(const QString &t) {
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace korv
