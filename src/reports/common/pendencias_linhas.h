#pragma once
// What the pending items' lists share to write their rows from a stream:
// the rows kept as texts (for the callers that take them as rows) with the
// same calls a grid fill takes, and the cells composed from the engine's
// values without a date parser or a string made for each value.
#include "core/banco.h"
#include "platform/flexgrid.h"

#include <QString>
#include <QVector>
#include <charconv>

namespace korv::pendencias {

// Rows of texts, filled as PreenchimentoGrade fills a grid.
class LinhasTexto {
public:
    void linha() {
        m_linhas.append(QVector<QString>());
        m_linhas.back().reserve(28);
    }
    LinhasTexto &operator<<(const ValorCampo &v) {
        QString t;
        acrescentarValor(t, v);
        m_linhas.back().append(std::move(t));
        return *this;
    }
    LinhasTexto &operator<<(const QString &t) {
        m_linhas.back().append(t);
        return *this;
    }
    int linhas() const { return int(m_linhas.size()); }
    QVector<QVector<QString>> tomar() { return std::move(m_linhas); }

private:
    QVector<QVector<QString>> m_linhas;
};

// The day of a value: a date, a date and time, or a text beginning with
// "yyyy-MM-dd"; false when it holds no valid day.
inline bool diaDoValor(const ValorCampo &v, int &a, int &m, int &d) {
    switch (v.forma()) {
    case ValorCampo::Forma::Data:
    case ValorCampo::Forma::DataHora:
        a = v.ano();
        m = v.mes();
        d = v.dia();
        break;
    case ValorCampo::Forma::Utf8: {
        const char *p = v.bytes();
        if (v.tamanho() < 10 || p[4] != '-' || p[7] != '-') return false;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (p[i] < '0' || p[i] > '9') return false;
        auto numero = [p](int de, int n) {
            int r = 0;
            for (int i = de; i < de + n; ++i) r = r * 10 + (p[i] - '0');
            return r;
        };
        a = numero(0, 4);
        m = numero(5, 2);
        d = numero(8, 2);
        break;
    }
    case ValorCampo::Forma::Variante: {
        const QVariant &x = v.variante();
        QDate data;
        if (x.typeId() == QMetaType::QDate) data = x.toDate();
        else if (x.typeId() == QMetaType::QDateTime) data = x.toDateTime().date();
        else if (!x.isNull()) data = QDate::fromString(x.toString().left(10), QStringLiteral("yyyy-MM-dd"));
        if (!data.isValid()) return false;
        data.getDate(&a, &m, &d);
        return true;
    }
    default: return false;
    }
    return QDate::isValid(a, m, d);
}

// The day's number in the calendar (0 when the value holds no valid day).
inline qint64 diaJuliano(const ValorCampo &v) {
    int a = 0, m = 0, d = 0;
    return diaDoValor(v, a, m, d) ? QDate(a, m, d).toJulianDay() : 0;
}

// Appends the day as "dd/MM/yyyy" (nothing when the value holds no valid day).
inline void acrescentarDia(QString &s, const ValorCampo &v) {
    int a = 0, m = 0, d = 0;
    if (!diaDoValor(v, a, m, d)) return;
    if (a < 0 || a > 9999) {
        s += QDate(a, m, d).toString(QStringLiteral("dd/MM/yyyy"));
        return;
    }
    const char16_t t[10] = {char16_t(u'0' + d / 10),   char16_t(u'0' + d % 10),        u'/',
                            char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),        u'/',
                            char16_t(u'0' + a / 1000), char16_t(u'0' + a / 100 % 10), char16_t(u'0' + a / 10 % 10),
                            char16_t(u'0' + a % 10)};
    s += QStringView(t, 10);
}

// Appends a whole number in at least nine digits (another value as its text).
inline void acrescentarNove(QString &s, const ValorCampo &v) {
    if (v.isNull()) return;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok) {
        s += v.toString();
        return;
    }
    if (n < 0) {
        s += QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
        return;
    }
    char t[24];
    const char *fim = std::to_chars(t, t + sizeof t, n).ptr;
    for (qsizetype k = fim - t; k < 9; ++k) s += u'0';
    s += QLatin1StringView(t, fim - t);
}

}  // namespace korv::pendencias
