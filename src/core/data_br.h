#pragma once
// A day stored as "yyyy-MM-dd" written as the screens show it, "dd/MM/yyyy",
// without a date parser: lists turn a day of every row.
#include <QDate>
#include <QString>

namespace korv {

// The day in "dd/MM/yyyy", or `senao` when `iso` does not begin with a
// valid "yyyy-MM-dd".
inline QString dataIsoParaBr(QStringView iso, const QString &senao) {
    auto digito = [&](int i) { return iso[i] >= u'0' && iso[i] <= u'9'; };
    if (iso.size() < 10 || iso[4] != u'-' || iso[7] != u'-') return senao;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digito(i)) return senao;
    auto numero = [&](int de, int n) {
        int v = 0;
        for (int i = de; i < de + n; ++i) v = v * 10 + (iso[i].unicode() - u'0');
        return v;
    };
    if (!QDate::isValid(numero(0, 4), numero(5, 2), numero(8, 2))) return senao;
    QString r;
    r.reserve(10);
    r.append(iso.mid(8, 2)).append(u'/').append(iso.mid(5, 2)).append(u'/').append(iso.first(4));
    return r;
}

}  // namespace korv
