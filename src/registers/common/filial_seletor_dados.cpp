/*
 * Runs the three register queries behind the branch selector, in which IDcRS 3 selects head
 * offices and 4 selects branches. Table and column names are spliced into the SQL, since
 * identifiers cannot be bound, while keys and names travel as bound values. An invalid cmz means
 * no head office filter, and lookups that find no row return nullopt.
 */
#include "registers/common/filial_seletor_dados.h"

#include "core/banco.h"

namespace korv {

QList<FilialDaLista> filiaisDaMatriz(Conexao &c, const QString &tabela, const QVariant &idtrs, const QVariant &cmz) {
    QString sql = QStringLiteral("SELECT RAZAO_SOCIAL, NOME_FILIAL, CRS FROM %1 WHERE IDtRS = ?").arg(tabela);
    QVariantList v{idtrs};
    // Clause and value are added together, which keeps the placeholders and the value list equal
    // in number and order.
    if (cmz.isValid()) {
        sql += QStringLiteral(" AND CMZ = ?");
        v << cmz;
    }
    // Rows are read whatever their state: a deleted branch is offered too.
    sql += QStringLiteral(" AND IDcRS = 4 ORDER BY NOME_FILIAL, CRS");
    Recordset rs(&c, sql, v);
    QList<FilialDaLista> itens;
    for (; !rs.EOF_(); rs.MoveNext())
        itens << FilialDaLista{rs.texto(QStringLiteral("NOME_FILIAL")), rs.Fields(QStringLiteral("CRS"))};
    return itens;
}

std::optional<MatrizLida> lerMatriz(Conexao &c, const QString &tabela, const QVariant &idtrs, const QVariant &cmz) {
    QString sql = QStringLiteral("SELECT RAZAO_SOCIAL, CRS FROM %1 WHERE IDtRS = ? AND IDcRS = 3").arg(tabela);
    QVariantList v{idtrs};
    if (cmz.isValid()) {
        // A head office is matched by its own key, CRS, whereas branches point to it through CMZ.
        sql += QStringLiteral(" AND CRS = ?");
        v << cmz;
    }
    Recordset rs(&c, sql, v);
    if (rs.EOF_()) return std::nullopt;
    return MatrizLida{rs.texto(QStringLiteral("RAZAO_SOCIAL")), rs.texto(QStringLiteral("CRS"))};
}

std::optional<FilialEscolhida> lerFilial(Conexao &c, const QString &tabela, const QString &nome, const QVariant &cmz,
                                         const QVariant &crs) {
    // A valid crs selects the column and the name is then ignored: key 57 gives "CRS = 57", no key
    // compares NOME_FILIAL with the name.
    QString sql = QStringLiteral("SELECT CRS, CMZ, CNPJ FROM %1 WHERE %2 = ? AND IDcRS = 4")
                      .arg(tabela, crs.isValid() ? QStringLiteral("CRS") : QStringLiteral("NOME_FILIAL"));
    QVariantList v{crs.isValid() ? crs : QVariant(nome)};
    if (cmz.isValid()) {
        sql += QStringLiteral(" AND CMZ = ?");
        v << cmz;
    }
    Recordset rs(&c, sql, v);
    if (rs.EOF_()) return std::nullopt;
    return FilialEscolhida{rs.texto(QStringLiteral("CRS")), rs.texto(QStringLiteral("CMZ")),
                           rs.texto(QStringLiteral("CNPJ"))};
}

}  // namespace korv
