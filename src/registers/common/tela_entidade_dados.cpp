/*
 * Single-value lookups on a register table named by the caller: whether a column already holds a
 * value, and the name stored under a CMZ.
 */
#include "registers/common/tela_entidade_dados.h"

#include "core/banco.h"

namespace korv {

bool valorJaCadastrado(Conexao &c, const QString &tabela, const QString &coluna, const QString &valor,
                       std::optional<qint64> exceto) {
    QString sql = QStringLiteral("SELECT CRS FROM %1 WHERE %2 = ?").arg(tabela, coluna);
    QVariantList v{valor};
    // Without this exclusion a stored row would match its own value.
    if (exceto) {
        sql += QStringLiteral(" AND CRS <> ?");
        v << *exceto;
    }
    return c.escalar(sql, v).isValid();
}

QString nomeDaMatriz(Conexao &c, const QString &tabela, qint64 cmz) {
    // Where rows share the CMZ, the lowest CRS supplies the name.
    return c.escalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CMZ = ? ORDER BY CRS").arg(tabela), {cmz}).toString();
}

}  // namespace korv
