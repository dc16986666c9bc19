/*
 * Builds and runs the SELECT statements behind the product lookup. Values travel as bound
 * placeholders, while identifiers and fixed condition texts are spliced into the SQL. Where a
 * filter is optional, its SQL text and its bound value are appended in the same step, so the
 * placeholders and the value list stay in the same order. Lookups of a single row copy what they
 * need and hand back a value or an empty result, and the grid and list queries return the running
 * QSqlQuery for the caller to walk. No state is kept between calls; the connection is passed in
 * each time.
 */
#include "produtos/consulta_produto_dados.h"

#include "core/banco.h"

namespace korv {

namespace {

// The stock kinds: flag of the product's stock row and its quantity column.
const char *flagDoEstoque(const QString &te) {
    // The returned code names two columns: for "2", consultarProdutos tests B.EC and, when it
    // filters on the balance, C.QTD_EC. Any other text, the empty one included, gives nullptr,
    // which means no flag condition and the general balance column.
    if (te == QLatin1String("1")) return "EV";
    if (te == QLatin1String("2")) return "EC";
    if (te == QLatin1String("3")) return "ER";
    if (te == QLatin1String("4")) return "EA";
    return nullptr;
}

}  // namespace

std::optional<ProdutoLido> lerProduto(Conexao &c, const QString &tc, std::optional<qint64> codprod) {
    // The LEFT JOINs keep a product that lacks stock, unit, maker or part-number rows. A product
    // with several part numbers matches several times, but only the first row is read below.
    QString sql = QStringLiteral(
        "SELECT C.CODPROD, C.CODIGO, C.NOME_PRODUTO, C.NCM, B.PN_CLIENTE, COM.uCOM, TRIB.uTRIB, "
        "D.SPE AS SPE, D.SITUACAO, F.FABRICANTE, M.MARCA, Q.QTD_ATUAL "
        "FROM SIS_PRODUTO C "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = C.CODPROD "
        "LEFT JOIN fiscalztr_unidade_comercial COM ON COM.IduCOM = C.IduCOM "
        "LEFT JOIN fiscalztr_unidade_tributaria TRIB ON TRIB.IduTRIB = C.IduTRIB "
        "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_SPE D ON D.SPE = S.SPE "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = C.CODPROD "
        "LEFT JOIN SIS_PRODUTO_FABR F ON F.cFABR = C.cFABR "
        "LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = C.cMAR "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE Q ON Q.CODPROD = C.CODPROD "
        "WHERE C.SIT_REG = 'E' AND C.TC = ?");
    // `tc` answers the first placeholder and `codprod`, when given, the second, so a condition
    // added to the SQL needs its value at the same position here.
    QVariantList v{tc};
    if (codprod) {
        sql += QStringLiteral(" AND C.CODPROD = ?");
        v << *codprod;
    }
    Recordset rs(&c, sql, v);
    std::optional<ProdutoLido> r;
    if (!rs.EOF_()) {
        ProdutoLido p;
        p.CODIGO = rs.texto(QStringLiteral("CODIGO"));
        p.NOME_PRODUTO = rs.texto(QStringLiteral("NOME_PRODUTO"));
        p.PN_CLIENTE = rs.texto(QStringLiteral("PN_CLIENTE"));
        p.NCM = rs.texto(QStringLiteral("NCM"));
        p.FABRICANTE = rs.texto(QStringLiteral("FABRICANTE"));
        p.MARCA = rs.texto(QStringLiteral("MARCA"));
        p.uCOM = rs.texto(QStringLiteral("uCOM"));
        p.uTRIB = rs.texto(QStringLiteral("uTRIB"));
        // The null test covers both a product without a quantity row and a row whose quantity is
        // null; both read as "0".
        p.QTD_ATUAL = rs.nulo(QStringLiteral("QTD_ATUAL")) ? QStringLiteral("0") : rs.texto(QStringLiteral("QTD_ATUAL"));
        // SPE is selected from D, the status table, not from the stock row. It is therefore null
        // when the product has no stock row and also when that row's SPE matches no status; both
        // fields then stay empty.
        if (!rs.nulo(QStringLiteral("SPE"))) {
            p.SPE = rs.texto(QStringLiteral("SPE"));
            p.SITUACAO = rs.texto(QStringLiteral("SITUACAO"));
        }
        r = p;
    }
    rs.Close();
    return r;
}

QSqlQuery consultarPnClientes(Conexao &c, qint64 codprod) {
    // The condition on C.CODPROD rejects rows whose product is missing, so in effect the join to C
    // is an inner one. SIT_REG is tested on the part-number row alone, so the product's own status
    // does not matter here.
    QSqlQuery q = c.executar(
        QStringLiteral("SELECT A.cPNCLIENTE, P.PARTN, A.PN_CLIENTE, A.NOME_PNCLIENTE, C.CODIGO, C.NOME_PRODUTO "
                       "FROM SIS_PRODUTO_PNCLIENTE A "
                       "LEFT JOIN SIS_PRODUTO_PARTN P ON P.cPARTN = A.cPARTN "
                       "LEFT JOIN SIS_PRODUTO C ON C.CODPROD = A.CODPROD "
                       "WHERE A.SIT_REG = 'E' AND C.CODPROD = ?"),
        {codprod});
    q.setForwardOnly(true);
    return q;
}

std::optional<QString> codigoDaLista(Conexao &c, const char *tabela, const char *coluna, const char *codigo,
                                     const QString &nome) {
    // Identifiers cannot be bound, so the three names go in through arg() and only `nome` is a
    // placeholder. SIT_REG is not looked at, so inactive rows are found too.
    Recordset rs(&c,
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                     .arg(QString::fromLatin1(codigo), QString::fromLatin1(tabela), QString::fromLatin1(coluna)),
                 {nome});
    if (rs.EOF_()) return std::nullopt;
    return rs.texto(QString::fromLatin1(codigo));
}

bool codigoDeProdutoExiste(Conexao &c, qint64 codigo) {
    // There is no SIT_REG condition, so a code held by an inactive product also counts as
    // existing.
    return c.escalar(QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO WHERE CODIGO = ?"), {codigo}).isValid();
}

namespace {

// Runs either part-number search and keeps the key of its first row. The statement passed in has
// to select a column called CODPROD.
std::optional<QString> primeiroProduto(Conexao &c, const QString &sql, const QVariantList &v) {
    Recordset rs(&c, sql, v);
    if (rs.EOF_()) {
        rs.Close();
        return std::nullopt;
    }
    const QString codprod = rs.texto(QStringLiteral("CODPROD"));
    rs.Close();
    return codprod;
}

}  // namespace

// Unlike the customer search, this one does not filter on TC, so it can return a trade product or
// a service.
std::optional<QString> produtoDoPnFornecedor(Conexao &c, const QString &pn) {
    return primeiroProduto(c,
                           QStringLiteral("SELECT A.CODPROD, A.TC FROM SIS_PRODUTO A "
                                          "JOIN SIS_PRODUTO_PNFORNECEDOR F ON F.CODPROD = A.CODPROD "
                                          "WHERE A.SIT_REG = 'E' AND F.PN_FORN = ?"),
                           {pn});
}

std::optional<QString> produtoDoPnCliente(Conexao &c, const QString &pn, const QString &tc,
                                          std::optional<qint64> cPARTN) {
    QString sql = QStringLiteral("SELECT A.CODPROD, A.TC FROM SIS_PRODUTO A "
                                 "JOIN SIS_PRODUTO_PNCLIENTE H ON H.CODPROD = A.CODPROD "
                                 "WHERE A.SIT_REG = 'E' AND H.PN_CLIENTE = ? AND A.TC = ?");
    QVariantList v{pn, tc};
    if (cPARTN) {
        sql += QStringLiteral(" AND H.cPARTN = ?");
        v << *cPARTN;
    }
    return primeiroProduto(c, sql, v);
}

QString codigoPartn(Conexao &c, const QString &partn, std::optional<int> idtRS) {
    QString sql = QStringLiteral("SELECT cPARTN FROM SIS_PRODUTO_PARTN WHERE PARTN = ? AND SIT_REG = 'E'");
    QVariantList v{partn};
    if (idtRS) {
        sql += QStringLiteral(" AND IDtRS = ?");
        v << *idtRS;
    }
    const QVariant r = c.escalar(sql, v);
    // An invalid result and a null column both become an empty string, so callers have one case to
    // test.
    return r.isValid() && !r.isNull() ? r.toString() : QString();
}

QSqlQuery consultarProdutos(Conexao &c, const FiltroProdutos &f) {
    // B, C and D add nothing to the selected columns except the category link through B; they are
    // joined for the filters and the price order below. A product appears once for each customer
    // part number it has.
    QString sql = QStringLiteral(
        "SELECT A.CODPROD, A.CODIGO, H.PN_CLIENTE, A.NOME_PRODUTO, J.CATEGORIA, G.FABRICANTE, M.MARCA "
        "FROM SIS_PRODUTO A "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR D ON D.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_estoque_cad_categoria J ON J.cCATEG = B.cCATEG "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE H ON H.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_FABR G ON G.cFABR = A.cFABR "
        "LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = A.cMAR "
        "WHERE A.SIT_REG = 'E'");
    QVariantList v;
    // Keeps text and value in step. `cond` has to hold exactly one placeholder, or the later
    // values shift to the wrong condition.
    auto condicao = [&](const QString &cond, const QVariant &valor) {
        sql += QStringLiteral(" AND ") + cond;
        v << valor;
    };
    if (f.comercio) {
        sql += QStringLiteral(" AND A.TC = 'E'");
        const char *flag = flagDoEstoque(f.te);
        if (flag) sql += QStringLiteral(" AND B.%1 = 'S'").arg(QLatin1String(flag));
        if (f.cpe) condicao(QStringLiteral("B.CPE = ?"), *f.cpe);
        if (f.soComSaldo) {
            // With `te` "2" the condition becomes C.QTD_EC IS NOT NULL AND C.QTD_EC > 0; without a
            // known kind it tests C.QTD_SALDO instead.
            const QString col = flag ? QStringLiteral("C.QTD_") + QLatin1String(flag) : QStringLiteral("C.QTD_SALDO");
            sql += QStringLiteral(" AND %1 IS NOT NULL AND %1 > 0").arg(col);
        }
    } else {
        // For services the stock kind, production line and balance filters are ignored, even when
        // they are set.
        sql += QStringLiteral(" AND A.TC = 'S'");
    }
    if (!f.condicao.isEmpty()) condicao(f.condicao, f.valor);
    if (f.codprod) condicao(QStringLiteral("A.CODPROD = ?"), *f.codprod);
    const QString &ordem = f.ordem;
    // The accented texts are compared as QStringLiteral because QLatin1String would misread their
    // UTF-8 bytes. A text that matches no branch adds no ORDER BY, which leaves the row order to
    // the database.
    if (ordem == QLatin1String("NOME PRODUTO") || ordem == QStringLiteral("DESCRIÇÃO"))
        sql += QStringLiteral(" ORDER BY A.NOME_PRODUTO, A.CODPROD, H.PN_CLIENTE");
    else if (ordem == QLatin1String("CODIGO"))
        sql += QStringLiteral(" ORDER BY A.CODPROD, H.PN_CLIENTE");
    else if (ordem == QLatin1String("PARTNUMBER"))
        sql += QStringLiteral(" ORDER BY H.PN_CLIENTE");
    else if (ordem == QStringLiteral("PREÇO"))
        sql += QStringLiteral(" ORDER BY D.PRECO_VDA, A.NOME_PRODUTO");
    QSqlQuery q = c.executar(sql, v);
    q.setForwardOnly(true);
    return q;
}

QSqlQuery consultarEscolhas(Conexao &c, const char *tabela, const char *codigo, const char *nome,
                            const QString &padrao) {
    // The pattern is bound as it comes, so any wildcards must already be in `padrao`. The name
    // column fills both places marked %2.
    QSqlQuery q = c.executar(QStringLiteral("SELECT %1, %2 FROM %3 WHERE SIT_REG = 'E' AND %2 LIKE ?")
                                 .arg(QString::fromLatin1(codigo), QString::fromLatin1(nome), QString::fromLatin1(tabela)),
                             {padrao});
    q.setForwardOnly(true);
    return q;
}

}  // namespace korv
