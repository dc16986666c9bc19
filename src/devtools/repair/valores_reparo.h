#pragma once
// How the repair routines hand a row's values to their statements: a null
// stays null, dates and times go as "yyyy-MM-dd" and "HH:mm:ss", decimals
// as numbers (never as a text with the locale's comma).
#include "devtools/repair/rotina.h"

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
