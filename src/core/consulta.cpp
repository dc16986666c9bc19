#include "core/consulta.h"

#include "core/banco.h"

#include <QHash>
#include <QMutex>
#include <QSqlRecord>
#include <cmath>
#include <limits>

namespace korv {

qint64 numeroDoTexto(const QString &texto) {
    const QString t = texto.trimmed();
    bool ok = false;
    qint64 n = t.toLongLong(&ok);
    if (ok) return n;
    QString d = t;
    d.replace(QLatin1Char(','), QLatin1Char('.'));
    const double x = d.toDouble(&ok);
    if (!ok || !std::isfinite(x)) throw ErroBanco(QStringLiteral("tipos incompatíveis: \"%1\"").arg(texto));
    return qint64(std::nearbyint(x));
}

qint32 inteiro32(const QVariant &v, const QString &coluna) {
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    qint64 n = v.toLongLong(&ok);
    if (!ok) {
        QString s = v.toString().trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        const double x = s.toDouble(&ok);
        if (!ok || x != std::floor(x)) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + coluna);
        n = qint64(x);
    }
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        throw ErroBanco(QStringLiteral("estouro: ") + coluna);
    return qint32(n);
}

qint32 inteiro32(const Recordset &rs, const QString &coluna) { return inteiro32(rs.Fields(coluna), coluna); }

QString vivasPrimeiro(Conexao &c, const QString &tabela) {
    // The postal codes' SIT_REG is their homologation ('E' not homologated,
    // 'U' and 'H' homologated), not a deletion: no row of theirs goes first.
    if (tabela.compare(QLatin1String("ZTR_CEP"), Qt::CaseInsensitive) == 0) return QString();
    // Whether a table has the column is asked once per database and table.
    static QHash<QString, bool> comStatus;
    static QMutex vez;
    QMutexLocker trava(&vez);
    const QString chave = c.identidade() + QLatin1Char('|') + tabela.toLower();
    auto it = comStatus.constFind(chave);
    if (it == comStatus.constEnd()) {
        const QSqlRecord r = c.db().record(tabela);
        // A table not found is asked again next time (its statement fails).
        if (r.isEmpty()) return QString();
        it = comStatus.insert(chave, r.indexOf(QStringLiteral("SIT_REG")) >= 0);
    }
    return it.value() ? QStringLiteral(" ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END") : QString();
}

}  // namespace korv
