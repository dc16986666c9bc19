#pragma once
// The module settings frame's statements. Table and column names come from
// the module's profile (the program's own constants); every value is bound.
// No widget.
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace korv {

class Conexao;

namespace modulos {

// The rows of `tabelas` (keyed by the company code in CRS) that a save
// stored under the firm's own code where its company code differs, moved to
// the company code; where a row already stands under it, left as they are.
void moverLinhasParaOCodigoDaEmpresa(Conexao &c, const QStringList &tabelas);

// `coluna` of the row whose `colChave` holds `chave` (invalid when none):
// a code by its name, or a name by its code.
QVariant lerColunaPorChave(Conexao &c, const QString &tabela, const QString &coluna, const QString &colChave,
                           const QVariant &chave);

// The live, non-null values of `coluna` in their order (with `todas`, those
// of every row); with `filtro`, only the rows whose `filtro` column holds
// `valorFiltro`.
QStringList lerItensLista(Conexao &c, const QString &tabela, const QString &coluna, const QString &filtro,
                          qint64 valorFiltro, bool todas = false);

// The installation's settings row: each of `colunas` by name; none when the
// row is missing. With `soViva`, only a live row (SIT_REG 'E'); with
// `colLinha`, the first row by that key.
std::optional<QHash<QString, QVariant>> lerLinhaConfiguracao(Conexao &c, const QString &tabela,
                                                             const QString &colChave, int chave,
                                                             const QStringList &colunas, bool soViva = false,
                                                             const QString &colLinha = {});

// The columns `colunas` that the statement `sql` gives of its first row
// (a column it does not give is left out; nullopt when no row comes back).
std::optional<QHash<QString, QVariant>> lerPrimeiraLinha(Conexao &c, const QString &sql, const QVariantList &valores,
                                                         const QStringList &colunas);

// The row key `colLinha` of that same row (invalid when there is none).
QVariant lerChaveLinha(Conexao &c, const QString &tabela, const QString &colChave, int chave,
                       const QString &colLinha, bool soViva);

// Each reference row's key (0 when null) and switch, as text and as read,
// handed to `linha` in the table's order.
void lerEstadosLinhas(Conexao &c, const QString &tabela, const QString &colChave, const QString &colEstado,
                      const std::function<void(qint64 n, const QString &estado, const QVariant &valor)> &linha);

// Whether the installation's settings row exists; its first insert.
bool existeLinhaConfiguracao(Conexao &c, const QString &tabela, const QString &colChave, int chave);
void incluirLinhaConfiguracao(Conexao &c, const QString &tabela, const QString &colChave, int chave,
                              const QStringList &colunas, const QVariantList &valores);

}  // namespace modulos

}  // namespace korv
