#pragma once
// A day stored as "yyyy-MM-dd" written as the screens show it, "dd/MM/yyyy",
// without a date parser: lists turn a day of every row.
#include <QDate>
#include <QString>
#include <QVariant>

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

// The day of a value read from a result, a date or a text "yyyy-MM-dd",
// written in `saida` as "dd/MM/yyyy" (its room kept from row to row); false,
// `saida` empty, when the value holds no valid day.
inline bool dataBrDoValor(const QVariant &v, QString &saida) {
    saida.truncate(0);
    int a = 0, m = 0, d = 0;
    if (v.typeId() == QMetaType::QDate) {
        const QDate x = v.toDate();
        if (!x.isValid()) return false;
        x.getDate(&a, &m, &d);
    } else if (v.typeId() == QMetaType::QString) {
        const QString &iso = *static_cast<const QString *>(v.constData());
        auto digito = [&](int i) { return iso[i] >= u'0' && iso[i] <= u'9'; };
        if (iso.size() != 10 || iso[4] != u'-' || iso[7] != u'-') return false;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (!digito(i)) return false;
        auto numero = [&](int de, int n) {
            int r = 0;
            for (int i = de; i < de + n; ++i) r = r * 10 + (iso[i].unicode() - u'0');
            return r;
        };
        a = numero(0, 4);
        m = numero(5, 2);
        d = numero(8, 2);
    } else {
        return false;
    }
    if (a < 1 || a > 9999 || !QDate::isValid(a, m, d)) return false;
    const char16_t t[10] = {char16_t(u'0' + d / 10),   char16_t(u'0' + d % 10),        u'/',
                            char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),        u'/',
                            char16_t(u'0' + a / 1000), char16_t(u'0' + a / 100 % 10), char16_t(u'0' + a / 10 % 10),
                            char16_t(u'0' + a % 10)};
    saida.append(QStringView(t, 10));
    return true;
}

}  // namespace korv
