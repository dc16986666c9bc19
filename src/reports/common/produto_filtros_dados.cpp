/*
 * Each look-up builds one SELECT, runs it through the given Conexao and turns the rows into plain
 * values, so no query object reaches the caller. Table and column names are spliced in with arg,
 * because a placeholder can stand only for a value; names, codes and typed text are bound.
 * TEXTO_SQL is not declared locally, so its first use in a function must be a plain assignment
 * that drops the previous text. List functions share one reader, while the others read a single
 * row.
 */
#include "reports/common/produto_filtros_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/texto.h"

#include <algorithm>

namespace korv {

std::optional<QString> codigoDoNome(Conexao &c, const BuscaNome &b, const QString &nome) {
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(b.colunaCodigo, b.tabela, b.colunaNome);
    QVariantList v{nome};
    if (!b.colunaPai.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND %1 = ?").arg(b.colunaPai);
        // Values bind by position: the name fills the first placeholder and the parent's code the
        // second, so this must follow the order of the conditions.
        v << b.pai;
    }
    if (b.soAtivos) TEXTO_SQL += QStringLiteral(" AND SIT_REG = 'E'");
    TEXTO_SQL += QStringLiteral(" ORDER BY %1").arg(b.colunaCodigo);
    QSqlQuery q = c.executar(TEXTO_SQL, v);
    std::optional<QString> r;
    // Only the first row counts: if two rows share the name, the ORDER BY above decides which code
    // is returned.
    if (q.next() && !q.value(0).isNull()) r = textoValor(q.value(0));
    q.finish();
    return r;
}

namespace {

// Reads the query to its end, keeping its order and any repeated names.
QStringList nomes(QSqlQuery &q) {
    QStringList l;
    while (q.next())
        if (!q.value(0).isNull()) l << textoValor(q.value(0));
    q.finish();
    return l;
}

}  // namespace

QStringList nomesDosFilhos(Conexao &c, const ListaFilhos &l) {
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(l.colunaNome, l.tabela, l.colunaPai);
    if (l.soAtivos) TEXTO_SQL += QStringLiteral(" AND SIT_REG = 'E'");
    // colunaCodigo is read only with porCodigo, so it may stay empty otherwise.
    TEXTO_SQL += QStringLiteral(" ORDER BY %1").arg(l.porCodigo ? l.colunaCodigo : l.colunaNome);
    QSqlQuery q = c.executar(TEXTO_SQL, {l.pai});
    return nomes(q);
}

// A link without a matching category comes out of the LEFT JOIN with a null name, which nomes()
// drops.
QStringList categoriasDaMarca(Conexao &c, const QVariant &cmar) {
    TEXTO_SQL = QStringLiteral(
        "SELECT B.CATEGORIA FROM sis_produto_fabr_marca_categoria A"
        " LEFT JOIN sis_produto_estoque_cad_categoria B ON B.cCATEG = A.cCATEG"
        " WHERE A.SIT_REG = 'E' AND A.cMAR = ? ORDER BY B.CATEGORIA");
    QSqlQuery q = c.executar(TEXTO_SQL, {cmar});
    return nomes(q);
}

// The order is that of the link rows' ID, not of the names.
QStringList equipamentosDaMarca(Conexao &c, const QVariant &cmar) {
    TEXTO_SQL = QStringLiteral(
        "SELECT K.NOME_EQP FROM sis_produto_fabr_marca_eqp R"
        " INNER JOIN sis_produto_servico_eqp K ON K.EQP = R.EQP"
        " WHERE R.SIT_REG = 'E' AND R.cMAR = ? ORDER BY R.ID");
    QSqlQuery q = c.executar(TEXTO_SQL, {cmar});
    return nomes(q);
}

std::optional<ProdutoDireto> buscarProdutoDireto(Conexao &c, BuscaProduto busca, const QString &texto,
                                                 const QString &tc) {
    // The LEFT JOIN keeps products that have no PN_CLIENTE row; searching by PN_CLIENTE excludes
    // them, as null equals nothing.
    TEXTO_SQL = QStringLiteral(
        "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC, B.PN_CLIENTE FROM SIS_PRODUTO A"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = A.CODPROD WHERE A.SIT_REG = 'E'");
    QVariant valor = texto;
    switch (busca) {
    case BuscaProduto::Codigo: {
        // The code is a number: a text that is not digits alone, compared
        // whole, is bound as null and matches no product (a server would
        // read "2001A" as 2001 and an empty text as 0).
        const bool digitos = !texto.isEmpty() && std::all_of(texto.cbegin(), texto.cend(), [](QChar ch) {
            return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        });
        valor = digitos ? numeroOuNulo(texto) : QVariant();
        TEXTO_SQL += QStringLiteral(" AND A.CODIGO = ?");
        break;
    }
    case BuscaProduto::Nome:
        TEXTO_SQL += QStringLiteral(" AND A.NOME_PRODUTO = ?");
        break;
    case BuscaProduto::PnCliente:
        TEXTO_SQL += QStringLiteral(" AND B.PN_CLIENTE = ?");
        break;
    }
    QVariantList v{valor};
    if (!tc.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND A.TC = ?");
        v << tc;
    }
    QSqlQuery q = c.executar(TEXTO_SQL, v);
    std::optional<ProdutoDireto> r;
    // PN_CLIENTE is at 4 because A.TC takes position 3; a change to the select list must change
    // these indexes too.
    if (q.next()) r = ProdutoDireto{textoValor(q.value(0)), textoValor(q.value(1)), q.value(2), q.value(4)};
    q.finish();
    return r;
}

// Both statements select the id first and the abbreviation second, so the same reading serves
// either table.
std::optional<Unidade> unidadePorNome(Conexao &c, bool comercial, const QString &nome) {
    TEXTO_SQL = comercial
                    ? QStringLiteral("SELECT IduCOM, uCOM FROM fiscalztr_unidade_comercial WHERE NOME_uCOMERCIAL = ? "
                                     "ORDER BY IduCOM")
                    : QStringLiteral("SELECT IduTRIB, uTRIB FROM fiscalztr_unidade_tributaria WHERE NOME_uTRIBUTARIA = ? "
                                     "ORDER BY IduTRIB");
    QSqlQuery q = c.executar(TEXTO_SQL, {nome});
    std::optional<Unidade> r;
    if (q.next()) r = Unidade{textoValor(q.value(0)), textoValor(q.value(1))};
    q.finish();
    return r;
}

}  // namespace korv
