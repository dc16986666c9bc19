#pragma once
// The statements of the product query. Table and column names come from
// the screen's constant tables, never from input; every value is bound.
// The grids' statements hand back the open query, read forward only, so a
// grid loads its rows in one pass.
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// The details of one product.
struct ProdutoLido {
    QString CODIGO, NOME_PRODUTO, PN_CLIENTE, NCM, FABRICANTE, MARCA, uCOM, uTRIB;
    QString QTD_ATUAL;  // "0" when the product has no quantity row
    QString SPE, SITUACAO;  // empty when the product has no stock status
};
// The first active product of the kind ("E" trade, "S" service), of key
// `codprod` when given.
std::optional<ProdutoLido> lerProduto(Conexao &c, const QString &tc, std::optional<qint64> codprod);

// The customer part numbers of a product (cPNCLIENTE, PARTN, PN_CLIENTE,
// NOME_PNCLIENTE, CODIGO, NOME_PRODUTO).
QSqlQuery consultarPnClientes(Conexao &c, qint64 codprod);

// The code column `codigo` of the row of `tabela` whose `coluna` holds `nome`.
std::optional<QString> codigoDaLista(Conexao &c, const char *tabela, const char *coluna, const char *codigo,
                                     const QString &nome);
// Whether a product has that stock code.
bool codigoDeProdutoExiste(Conexao &c, qint64 codigo);
// The key of the first active product with that supplier part number, or
// with that customer part number of the kind (`cPARTN` narrowing it when
// given).
std::optional<QString> produtoDoPnFornecedor(Conexao &c, const QString &pn);
std::optional<QString> produtoDoPnCliente(Conexao &c, const QString &pn, const QString &tc,
                                          std::optional<qint64> cPARTN);
// The code of a live part-number owner; `idtRS` (1 customer, 4 supplier)
// narrows it when given. Empty when none or null.
QString codigoPartn(Conexao &c, const QString &partn, std::optional<int> idtRS);

// What narrows the product grid. The condition of a search kind is given
// already resolved: `condicao` (a fixed text with one placeholder) and its
// value, or none.
struct FiltroProdutos {
    bool comercio = true;  // trade products ("E"), else services ("S")
    QString te;            // stock kind "1".."4" (trade only)
    std::optional<qint64> cpe;  // production line (trade only)
    bool soComSaldo = false;    // only with a positive quantity (trade only)
    QString condicao;  // empty: none
    QVariant valor;
    std::optional<qint64> codprod;
    QString ordem;  // the order box's text
};
QSqlQuery consultarProdutos(Conexao &c, const FiltroProdutos &f);

// The active rows of a pick list whose name is like `padrao`: code, name.
QSqlQuery consultarEscolhas(Conexao &c, const char *tabela, const char *codigo, const char *nome,
                            const QString &padrao);

}  // namespace korv
