#pragma once
// How the repair routines hand a row's values to their statements: a null
// stays null, dates and times go as "yyyy-MM-dd" and "HH:mm:ss", decimals
// as numbers (never as a text with the locale's comma).
#include "devtools/repair/rotina.h"

#include <utility>

namespace korv::devtools::repair {

// A name or a statement of the routines' texts.
inline QString s(const char *t) { return QString::fromUtf8(t); }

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

// A decimal held exactly, m x 10^-casas: the sums of the average are kept
// at the precision of the column values, never in binary fractions.
struct Exato {
    __int128 m = 0;
    int casas = 0;
};

[[noreturn]] inline void estouro(const char *coluna) { throw ErroBanco(QStringLiteral("estouro: ") + QLatin1String(coluna)); }

inline __int128 vezes(__int128 a, __int128 b, const char *coluna) {
    __int128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) estouro(coluna);
    return r;
}

inline __int128 potencia10(int n, const char *coluna) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i) p = vezes(p, 10, coluna);
    return p;
}

// A number as its text gives it ("2.5", "0.0001500000", "1e-05"); `coluna`
// names it in the error.
inline Exato exatoDoTexto(const QString &texto, const char *coluna) {
    const QString t = texto.trimmed();
    Exato x;
    int i = 0;
    bool negativo = false, digito = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negativo = t[i++] == QLatin1Char('-');
    bool fracao = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (fracao) break;
            fracao = true;
        } else if (c.isDigit()) {
            x.m = vezes(x.m, 10, coluna) + c.digitValue();
            if (fracao) ++x.casas;
            digito = true;
        } else {
            break;
        }
    }
    bool ok = digito;
    if (ok && i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        const int expoente = t.mid(i + 1).toInt(&ok);
        i = int(t.size());
        if (expoente > x.casas) {
            x.m = vezes(x.m, potencia10(expoente - x.casas, coluna), coluna);
            x.casas = 0;
        } else {
            x.casas -= expoente;
        }
    }
    if (!ok || i != t.size()) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + QLatin1String(coluna));
    if (negativo) x.m = -x.m;
    return x;
}

// The column's value as its text gives it.
inline Exato exato(const Linha &l, const char *coluna) {
    return exatoDoTexto(l.texto(QString::fromLatin1(coluna)), coluna);
}

inline Exato mais(Exato a, Exato b, const char *coluna) {
    if (a.casas < b.casas) std::swap(a, b);
    const __int128 bm = vezes(b.m, potencia10(a.casas - b.casas, coluna), coluna);
    __int128 r = 0;
    if (__builtin_add_overflow(a.m, bm, &r)) estouro(coluna);
    return {r, a.casas};
}

// x / divisor rounded to `casas` places, a half to the even digit (or away
// from zero), as the whole number of those places.
inline __int128 dividirArredondado(const Exato &x, qint64 divisor, int casas, const char *coluna,
                                   bool metadeAoPar = true) {
    __int128 num = x.m, den = divisor;
    if (x.casas <= casas) num = vezes(num, potencia10(casas - x.casas, coluna), coluna);
    else den = vezes(den, potencia10(x.casas - casas, coluna), coluna);
    if (den < 0) num = -num, den = -den;
    __int128 q = num / den;
    const __int128 resto = num % den;
    const __int128 dobro = vezes(resto < 0 ? -resto : resto, 2, coluna);
    if (dobro > den || (dobro == den && (!metadeAoPar || (q % 2) != 0))) q += num < 0 ? -1 : 1;
    return q;
}

// A whole number of four places as its shortest text: "0.0002", "16", "-3.3333".
inline QString textoQuatroCasas(__int128 v) {
    const bool negativo = v < 0;
    if (negativo) v = -v;
    QString inteiro;
    for (__int128 p = v / 10000; p > 0; p /= 10) inteiro.prepend(QChar(u'0' + int(p % 10)));
    if (inteiro.isEmpty()) inteiro = QStringLiteral("0");
    QString fracao = QString::number(int(v % 10000)).rightJustified(4, QLatin1Char('0'));
    while (fracao.endsWith(QLatin1Char('0'))) fracao.chop(1);
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + (fracao.isEmpty() ? QString() : QStringLiteral(".") + fracao);
}

// The assignments of one UPDATE that a row decides column by column.
class Atribuicoes {
public:
    // "coluna = ?", its value bound.
    Atribuicoes &por(const QString &coluna, const QVariant &valor) {
        m_partes << coluna + s(" = ?");
        m_valores << valor;
        return *this;
    }
    // A fixed assignment ("vTroco = 0").
    Atribuicoes &fixo(const QString &texto) {
        m_partes << texto;
        return *this;
    }
    // "UPDATE tabela SET ... WHERE onde", the condition's values after the
    // assignments'.
    void executar(Execucao &ex, const QString &tabela, const QString &onde, const QVariantList &valoresOnde) const {
        ex.executar(s("UPDATE ") + tabela + s(" SET ") + m_partes.join(s(", ")) + s(" WHERE ") + onde,
                    m_valores + valoresOnde);
    }

private:
    QStringList m_partes;
    QVariantList m_valores;
};

}  // namespace korv::devtools::repair
