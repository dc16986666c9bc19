/*
 * Runs the fixed queries behind the address boxes: lists of names to fill them, and lookups that
 * turn a chosen name into its code. The codes chain the steps: lerUf gives the cUF that
 * listarCidades and lerMunicipio work within, and lerMunicipio gives the cMun for listarBairros
 * and lerBairro. A lookup reads the first row of its order and returns nullopt when there is no
 * row.
 */
#include "address/componentes_endereco_dados.h"

#include "core/banco.h"

namespace korv {

namespace {

// Reads column 0 alone, so a query passed here must select the name first. No rows give an empty
// list.
QStringList nomes(QSqlQuery q) {
    QStringList l;
    while (q.next())
        if (!q.value(0).isNull()) l << q.value(0).toString();
    return l;
}

}  // namespace

QStringList listarEstados(Conexao &c) {
    return nomes(c.executar(QStringLiteral("SELECT ESTADO FROM ZTR_UF WHERE SIT_REG = 'E' ORDER BY ESTADO")));
}

// SIT_REG is not tested here, so a state missing from listarEstados still resolves by name.
std::optional<UfLida> lerUf(Conexao &c, const QString &estado) {
    QSqlQuery q = c.executar(QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE ESTADO = ? ORDER BY cUF"), {estado});
    if (!q.next()) return std::nullopt;
    return UfLida{q.value(0).toString(), q.value(1).toString()};
}

QStringList listarCidades(Conexao &c, qint64 cUF) {
    return nomes(c.executar(QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE cUF = ? AND SIT_REG = 'E' "
                                           "ORDER BY CIDADE"),
                            {cUF}));
}

QStringList listarBairros(Conexao &c, qint64 cMun) {
    return nomes(c.executar(QStringLiteral("SELECT BAIRRO FROM ZTR_BAIRRO WHERE cMun = ? AND SIT_REG = 'E' "
                                           "ORDER BY BAIRRO"),
                            {cMun}));
}

std::optional<QString> lerMunicipio(Conexao &c, const QString &cidade, const QString &cUF) {
    // Without a state the query matches no row, so a city name is not resolved across states.
    QSqlQuery q = cUF.isEmpty()
                      ? c.executar(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE 1 = 0"))
                      : c.executar(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE CIDADE = ? AND cUF = ? "
                                                  "ORDER BY cMun"),
                                   {cidade, cUF.toLongLong()});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

// cMun is bound twice: with 0 the second test reads 0 = 0 and holds for each row. The CASE sorts
// before the key, so a live row with cBAIRRO 90 wins over a deleted one with 12.
std::optional<BairroLido> lerBairro(Conexao &c, const QString &bairro, qint64 cMun) {
    // With no city (0) the name alone decides: the first row of that name.
    QSqlQuery q = c.executar(QStringLiteral("SELECT B.cBAIRRO, R.cREGIAO, R.REGIAO FROM ZTR_BAIRRO B "
                                            "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
                                            "WHERE B.BAIRRO = ? AND (B.cMun = ? OR ? = 0) "
                                            "ORDER BY CASE WHEN B.SIT_REG = 'E' THEN 0 ELSE 1 END, B.cBAIRRO"),
                             {bairro, cMun, cMun});
    if (!q.next()) return std::nullopt;
    return BairroLido{q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString(),
                      q.value(2).isNull() ? QString() : q.value(2).toString()};
}

}  // namespace korv
