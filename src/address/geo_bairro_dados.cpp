/*
 * Runs the SQL of the neighbourhood register on the connection the caller passes in. Reading a row
 * gives both the values to show and a snapshot of the stored columns; an alteration later hands
 * that snapshot back, so that it can be compared with the row as it then stands. Deletion only
 * sets SIT_REG to 'X', so the row stays in the table and can still be read by its code.
 */
#include "address/geo_bairro_dados.h"

#include "core/banco.h"

namespace korv {

std::optional<BairroLido> lerBairro(Conexao &c, qint64 cbairro) {
    // What a later save compares with, read first: a change saved between
    // the two reads is then shown, and stands unless the user changes it.
    const LinhaCarregada lida = carregarLinha(c, QStringLiteral("ZTR_BAIRRO"), {QStringLiteral("cBAIRRO")}, {cbairro},
                                              {QStringLiteral("BAIRRO"), QStringLiteral("cMun"), QStringLiteral("cREGIAO"),
                                               QStringLiteral("RHS"), QStringLiteral("SIT_REG")});
    // The left joins keep the neighbourhood even when its city, state or region has no matching
    // row. SIT_REG is read but not filtered on, so a deleted row is returned too.
    TEXTO_SQL = QStringLiteral(
        "SELECT B.cBAIRRO, B.BAIRRO, B.cMun, B.cREGIAO, B.RHS, B.SIT_REG, S.CIDADE, F.cUF, F.UF, F.ESTADO, "
        "R.REGIAO FROM ZTR_BAIRRO B LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
        "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
        "WHERE B.cBAIRRO = ?");
    Recordset rs(&c, TEXTO_SQL, {cbairro});
    if (rs.EOF_()) return std::nullopt;
    BairroLido b;
    b.bairro = rs.texto(QStringLiteral("BAIRRO"));
    b.regiao = rs.texto(QStringLiteral("REGIAO"));
    b.cRegiao = rs.texto(QStringLiteral("cREGIAO"));
    b.cMun = rs.texto(QStringLiteral("cMun"));
    b.cUF = rs.texto(QStringLiteral("cUF"));
    b.UF = rs.texto(QStringLiteral("UF"));
    b.estado = rs.texto(QStringLiteral("ESTADO"));
    b.cidade = rs.texto(QStringLiteral("CIDADE"));
    b.rhs = rs.texto(QStringLiteral("RHS"));
    b.sitReg = rs.texto(QStringLiteral("SIT_REG"));
    b.lida = lida;
    rs.Close();
    return b;
}

QStringList cidadesDoEstado(Conexao &c, const QString &estado) {
    QSqlQuery q = c.executar(QStringLiteral("SELECT S.CIDADE FROM ZTR_CIDADE S JOIN ZTR_UF F ON F.cUF = S.cUF "
                                            "WHERE F.ESTADO = ? AND S.SIT_REG = 'E' ORDER BY S.CIDADE"),
                             {estado});
    QStringList l;
    while (q.next()) l << q.value(0).toString();
    return l;
}

BairroNaCidade bairroNaCidade(Conexao &c, const QString &bairro, qint64 cmun) {
    // The CASE sorts 'H' rows first, so reading one row is enough: with code 7 as 'E' and code 9
    // as 'H', row 9 comes first and homologado is true.
    Recordset rs(&c,
                 QStringLiteral("SELECT cBAIRRO, SIT_REG FROM ZTR_BAIRRO WHERE BAIRRO = ? AND cMun = ? "
                                "ORDER BY CASE WHEN SIT_REG = 'H' THEN 0 ELSE 1 END, cBAIRRO"),
                 {bairro, cmun});
    BairroNaCidade r;
    r.existe = !rs.EOF_();
    // The test of existe comes first so that no column is read when nothing was found.
    r.homologado = r.existe && rs.texto(QStringLiteral("SIT_REG")) == QLatin1String("H");
    rs.Close();
    return r;
}

void incluirBairro(Conexao &c, const QVariant &cmun, const QVariant &nome, const QVariant &cregiao, const QString &rhs) {
    c.executar(QStringLiteral("INSERT INTO ZTR_BAIRRO (cMun, BAIRRO, cREGIAO, RHS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, 'E')"),
               {cmun, nome, cregiao, rhs});
}

// SIT_REG is left out, so an alteration built from this map leaves the status alone.
QMap<QString, QVariant> colunasBairro(const QVariant &nome, const QVariant &cmun, const QVariant &cregiao, const QString &rhs) {
    return {{QStringLiteral("BAIRRO"), nome}, {QStringLiteral("cMun"), cmun}, {QStringLiteral("cREGIAO"), cregiao},
            {QStringLiteral("RHS"), rhs}};
}

void alterarBairro(Conexao &c, const LinhaCarregada &lida, const QMap<QString, QVariant> &novos) {
    if (lida.vazia()) throw AlteracaoRecusada({});
    LinhaCarregada linha = lida;
    // A deletion by excluirBairro changes SIT_REG alone, so that column must be checked as well
    // for it to be noticed. The addition goes to a copy; the caller's snapshot stays as loaded.
    linha.conferidas << QStringLiteral("SIT_REG");
    gravarAlteracaoSo(c, linha, novos);
}

void excluirBairro(Conexao &c, qint64 cbairro) {
    c.executar(QStringLiteral("UPDATE ZTR_BAIRRO SET SIT_REG = 'X' WHERE cBAIRRO = ?"), {cbairro});
}

QStringList bairrosDaCidade(Conexao &c, qint64 cmun) {
    QSqlQuery q = c.executar(QStringLiteral("SELECT BAIRRO FROM ZTR_BAIRRO WHERE cMun = ? ORDER BY BAIRRO"), {cmun});
    QStringList bairros;
    while (q.next())
        if (!q.value(0).isNull()) bairros << q.value(0).toString();
    return bairros;
}

QSqlQuery listarBairros(Conexao &c, const QStringList &condicoes, const QVariantList &valores, const QString &ordem,
                        bool comPais) {
    // Conditions may name the aliases B, S, F and R, and P only with comPais. The conditions
    // "F.cUF = ?" and "B.cMun = ?" become " WHERE F.cUF = ? AND B.cMun = ?", so valores must
    // follow the same order.
    TEXTO_SQL = QStringLiteral("SELECT B.cBAIRRO, B.BAIRRO, R.REGIAO, S.CIDADE FROM ZTR_BAIRRO B "
                               "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
                               "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF ");
    if (comPais) TEXTO_SQL += QStringLiteral("LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS ");
    TEXTO_SQL += QStringLiteral("LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO");
    if (!condicoes.isEmpty()) TEXTO_SQL += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // The order is picked by comparison and never pasted into the statement.
    if (ordem == QLatin1String("BAIRRO"))
        TEXTO_SQL += QStringLiteral(" ORDER BY B.BAIRRO");
    else if (ordem == QLatin1String("CODIGO"))
        TEXTO_SQL += QStringLiteral(" ORDER BY B.cBAIRRO");
    return c.executar(TEXTO_SQL, valores);
}

}  // namespace korv
