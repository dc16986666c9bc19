#pragma once
// The texts of a module settings profile as the screen reads them: its
// C strings, "A|B" lists and "A=1|B=2" pairs.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace korv::modulos {

inline QString txt(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

inline QStringList partes(const char *s) { return s ? txt(s).split(QLatin1Char('|')) : QStringList(); }

// "A=1|B=2" as pairs.
inline QList<QPair<QString, QString>> pares(const char *s) {
    QList<QPair<QString, QString>> r;
    for (const QString &p : partes(s)) r.append({p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1)});
    return r;
}

// "3" matches 3; "!3" matches anything but 3.
inline bool confere(const QString &texto, const QString &padrao) {
    return padrao.startsWith(QLatin1Char('!')) ? texto != padrao.mid(1) : texto == padrao;
}

}  // namespace korv::modulos
