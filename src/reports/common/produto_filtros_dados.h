#pragma once
// The statements of the product filter panels of the report family: a
// name turned into its code (within its parent for a cascade), the names
// of a parent's children, the direct product look-up and the units. No
// widget here.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// A name looked up in a reference table: the code column of the first row,
// by code, whose name column equals the name; with a parent column, only
// the rows of that parent. Nothing when no row has the name (a null code
// is none either).
struct BuscaNome {
    QString tabela, colunaNome, colunaCodigo;
    QString colunaPai;    // "" no parent
    QVariant pai;         // the parent's code
    bool soAtivos = false;  // only rows with SIT_REG 'E'
};
std::optional<QString> codigoDoNome(Conexao &c, const BuscaNome &b, const QString &nome);

// The names of the rows of a parent (null names skipped), in order of the
// name or, with `porCodigo`, of the code column.
struct ListaFilhos {
    QString tabela, colunaNome, colunaPai, colunaCodigo;
    QVariant pai;
    bool soAtivos = true;
    bool porCodigo = false;
};
QStringList nomesDosFilhos(Conexao &c, const ListaFilhos &l);

// The categories linked to a brand (live links), by name.
QStringList categoriasDaMarca(Conexao &c, const QVariant &cmar);
// The equipment kinds linked to a brand (live links), by code.
QStringList equipamentosDaMarca(Conexao &c, const QVariant &cmar);

// The direct look-up of the product block: the first row the database
// returns (no order is asked for).
enum class BuscaProduto { Codigo, Nome, PnCliente };
struct ProdutoDireto {
    QString codprod, codigo;
    QVariant produto, pncliente;  // null when the field is null
};
std::optional<ProdutoDireto> buscarProdutoDireto(Conexao &c, BuscaProduto busca, const QString &texto,
                                                 const QString &tc);

// A unit by its name: id and abbreviation.
struct Unidade {
    QString id, sigla;
};
std::optional<Unidade> unidadePorNome(Conexao &c, bool comercial, const QString &nome);

}  // namespace korv
