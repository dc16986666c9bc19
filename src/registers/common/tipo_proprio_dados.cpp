/*
 * Looks up a type table by code, one query for the name and one for the row's existence; table and
 * column names are spliced into the SQL, only the code is bound.
 */
#include "registers/common/tipo_proprio_dados.h"

#include "core/banco.h"

namespace korv {

QVariant nomeDoTipoProprio(Conexao &c, const QString &tabela, const QString &colunaNome, const QString &colunaCodigo,
                           qint64 codigo) {
    return c.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(colunaNome, tabela, colunaCodigo), {codigo});
}

bool tipoProprioExiste(Conexao &c, const QString &tabela, const QString &colunaCodigo, qint64 codigo) {
    return c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabela, colunaCodigo), {codigo}).toLongLong() > 0;
}

}  // namespace korv
