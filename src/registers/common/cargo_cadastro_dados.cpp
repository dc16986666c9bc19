/*
 * Looks up and inserts job titles by name, with the insert repeating the duplicate test itself.
 */
#include "registers/common/cargo_cadastro_dados.h"

#include "core/banco.h"

#include <QSqlQuery>

namespace korv {

bool cargoExiste(Conexao &c, const QString &nome) {
    return c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CARGO WHERE NOME_CARGO = ?"), {nome}).toInt() > 0;
}

qint64 incluirCargo(Conexao &c, const QString &nome) {
    // The one-row subquery gives the WHERE a row to filter: a new name inserts one row, an
    // existing name none.
    QSqlQuery q = c.executar(QStringLiteral("INSERT INTO ZTR_CARGO (NOME_CARGO, SIT_REG) SELECT ?, 'E' "
                                            "FROM (SELECT 1 AS UM) X "
                                            "WHERE NOT EXISTS (SELECT 1 FROM ZTR_CARGO WHERE NOME_CARGO = ?)"),
                             {nome, nome});
    if (q.numRowsAffected() <= 0) return 0;
    // Read only after a row went in.
    return c.ultimoIdDe(QStringLiteral("ZTR_CARGO"));
}

}  // namespace korv
