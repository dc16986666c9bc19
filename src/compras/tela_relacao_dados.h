#pragma once
// The statements of the purchasing relation screens. Table, view, column
// and expression texts come from the screens' profiles (program
// constants), never from input; every value is bound. The grids'
// statements hand back the open query so a grid loads it in one pass.
#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace korv {

class Conexao;

// A code column and its value.
using ColunaValor = QPair<QString, QVariant>;

// The live operations of a procedure of the documentation database, by name
// (null names left out).
QStringList listarOperacoesDoProcedimento(Conexao &c, const QVariant &prc);

// The live relations of the view (`expressoes` its columns); with `exprNome`,
// only those whose name is like `padrao`.
QSqlQuery consultarRelacoes(Conexao &c, const QString &expressoes, const QString &visao, const QString &exprNome,
                            const QString &padrao);
// The parties matching `padrao` (a statement with one "LIKE ?").
QSqlQuery consultarPartes(Conexao &c, const QString &sqlPartes, const QString &padrao);
// The live relations of one party.
QSqlQuery consultarCruzada(Conexao &c, const QString &expressoes, const QString &visao, const QString &colunaRelacao,
                           const QVariant &codigo);
// The values of `expressoes` of the live relation of key `chave`; nullopt
// when the key is null or no row has it.
std::optional<QStringList> lerRelacao(Conexao &c, const QStringList &expressoes, const QString &visao,
                                      const QString &colunaChave, const QVariant &chave);

// The code of the row of `tabela` named `nome` among the rows of the
// parent's code (null when none).
QVariant codigoDoFilho(Conexao &c, const QString &colunaCodigo, const QString &tabela, const QString &colunaNome,
                       const QString &colunaPai, const QString &nome, const QVariant &codigoPai);
// A name of a list with the code of its own row.
using NomeCodigo = QPair<QString, QVariant>;
// The names of every row of the parent's code, each with its row's code,
// deleted ones too, in the database's order (null names left out).
QVector<NomeCodigo> nomesDoPai(Conexao &c, const QString &colunaNome, const QString &colunaCodigo,
                               const QString &tabela, const QString &colunaPai, const QVariant &codigoPai);

// Whether a relation of `tabela` has the pair's codes.
bool relacaoExiste(Conexao &c, const QString &tabela, const QVector<ColunaValor> &par);
// Inserts a live relation of those codes, stamped with the user, the
// session date and the time.
void incluirRelacao(Conexao &c, const QString &tabela, const QVector<ColunaValor> &codigos);
// Deletes the relation of key `chave` and member code `codigo`.
void excluirRelacao(Conexao &c, const QString &tabela, const QString &colunaMembro, const QString &colunaChave,
                    const QVariant &codigo, const QVariant &chave);

}  // namespace korv
