/*
 * Builds the joined SELECT of live users and fills the grid that lists them. sqlListaUsuarios
 * turns the order option into a column and hands the joined conditions to sqlVisaoUsuario, which
 * writes the whole statement for preencherGridUsuario to run. lerVinculoUsuario and
 * preencherGridUsuario read the view's columns by name, so a change to the select list touches
 * both.
 */
#include "session/usuario_lista.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "platform/flexgrid.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

// The entity types a user can belong to; their tables come from the registry.
const int ENTIDADES[] = {1, 3, 4, 6, 11, 13};

}  // namespace

// Fields of a null key are left as they were, not reset, so each row needs a fresh VinculoUsuario.
void lerVinculoUsuario(Recordset &rs, VinculoUsuario &e) {
    if (!rs.nulo(QStringLiteral("IDtRS"))) {
        e.idtRS = rs.texto(QStringLiteral("IDtRS"));
        e.tipoRS = rs.texto(QStringLiteral("TIPO_RS"));
    }
    if (!rs.nulo(QStringLiteral("CRS"))) {
        e.crs = rs.texto(QStringLiteral("CRS"));
        e.razaoSocial = rs.texto(QStringLiteral("RAZAO_SOCIAL"));
    }
}

QString sqlVisaoUsuario(const QString &condicao, const QString &ordem) {
    QString caso = QStringLiteral("CASE T.IDtRS");
    QString juncoes;
    // Type 3 adds "WHEN 3 THEN E3.RAZAO_SOCIAL" and joins its table as E3. The joins match on CRS
    // alone, so several tables may answer for one user, and the CASE on IDtRS picks the right
    // name. LEFT JOIN keeps users without an entity.
    for (const int tipo : ENTIDADES) {
        const QString a = QStringLiteral("E%1").arg(tipo);
        caso += QStringLiteral(" WHEN %1 THEN %2.RAZAO_SOCIAL").arg(tipo).arg(a);
        juncoes += QStringLiteral(" LEFT JOIN ") + tabelaDaEntidade(tipo) + QLatin1Char(' ') + a +
                   QStringLiteral(" ON ") + a + QStringLiteral(".CRS = T.CRS");
    }
    caso += QStringLiteral(" ELSE NULL END AS RAZAO_SOCIAL");
    QString sql = QStringLiteral(
                      "SELECT T.CUS, T.NOME, T.IDtRS, T.CRS, T.SPS, T.DT_EM, T.HR_EM, T.SIT_REG, Z.STATUS, "
                      "TR.TIPO_RS, ") +
                  caso +
                  QStringLiteral(
                      " FROM SIS_SRS_USUARIO T LEFT JOIN ZTR_STATUS Z ON Z.SPS = T.SPS "
                      "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = T.IDtRS") +
                  juncoes + QStringLiteral(" WHERE T.SIT_REG = 'E'");
    // The condition is appended without parentheses, so one that contains OR must bring its own.
    if (!condicao.isEmpty()) sql += QStringLiteral(" AND ") + condicao;
    if (!ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordem;
    return sql;
}

QString sqlListaUsuarios(const QStringList &condicoes, const QString &ordenar) {
    // The option's text never enters the statement: it only selects one of two fixed columns.
    QString ordem;
    if (ordenar == QStringLiteral("NOME"))
        ordem = QStringLiteral("T.NOME");
    else if (ordenar == QStringLiteral("CODIGO"))
        ordem = QStringLiteral("T.CUS");
    return sqlVisaoUsuario(condicoes.join(QStringLiteral(" AND ")), ordem);
}

void AJUSTAR_GRIDUSUARIO(FlexGrid *g) {
    // The column order must match the cells that preencherGridUsuario puts in each row.
    g->definirColunas({
        {u"CODIGO", 1200, Alinhamento::Centro},
        {u"NOME DO USUARIO", 4000, Alinhamento::Esquerda},
        {u"TIPO DE RAZAO", 2000, Alinhamento::Esquerda},
        {u"RAZÃO SOCIAL", 4000, Alinhamento::Esquerda},
        {u"DATA/HORA CADASTRO", 2000, Alinhamento::Esquerda},
        {u"STATUS DO PROCESSO KORVANDE", 10000, Alinhamento::Esquerda}});
    // The heading row and the code column stay in place while the list scrolls.
    g->setFixedCols(1);
}

int preencherGridUsuario(FlexGrid *g, Conexao &c, const QString &sql, const QVariantList &valores) {
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, valores);
    QVector<QVector<QString>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QString data;
        // A null date leaves the cell empty. Otherwise the date is turned to day first and the
        // time cut to five characters, 14:20:59 becoming 14:20.
        if (!rs.nulo(QStringLiteral("DT_EM"))) {
            data = QDate::fromString(rs.texto(QStringLiteral("DT_EM")), QStringLiteral("yyyy-MM-dd"))
                       .toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral("-") + rs.texto(QStringLiteral("HR_EM")).left(5);
        }
        linhas.push_back({rs.texto(QStringLiteral("CUS")), rs.texto(QStringLiteral("NOME")),
                          rs.texto(QStringLiteral("TIPO_RS")), rs.texto(QStringLiteral("RAZAO_SOCIAL")), data,
                          rs.texto(QStringLiteral("STATUS"))});
    }
    rs.Close();
    const int n = linhas.size();
    // With no users the grid is left as it was, and the caller learns it from the 0 returned. Row
    // 0 is the heading, so row 1 is the first user.
    if (n > 0) {
        g->setLinhas(linhas);
        g->setRow(1);
        g->setVisible(true);
        g->setEnabled(true);
    }
    return n;
}

// "AB" gives "AB%", "%AB" or "%AB%". A % or _ typed in the text keeps its LIKE meaning as a
// wildcard.
QString padraoBusca(const QString &texto, Casamento m) {
    switch (m) {
    case Casamento::Comeco: return texto + QLatin1Char('%');
    case Casamento::Fim: return QLatin1Char('%') + texto;
    default: return QLatin1Char('%') + texto + QLatin1Char('%');
    }
}

}  // namespace korv
