#pragma once
// The statements of the neighbourhood register (ZTR_BAIRRO).
#include "core/alteracao.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// A neighbourhood as the record shows it, with its city, state and region.
struct BairroLido {
    QString bairro, regiao, cRegiao, cMun, cUF, UF, estado, cidade, rhs, sitReg;
    LinhaCarregada lida;  // the row as loaded, read before what is shown
};
std::optional<BairroLido> lerBairro(Conexao &c, qint64 cbairro);

// The active cities of a state by its name, in name order.
QStringList cidadesDoEstado(Conexao &c, const QString &estado);

// Whether the name is taken in the city (deleted rows count) and whether the
// row found first, a homologated one before the others, is homologated.
struct BairroNaCidade {
    bool existe = false;
    bool homologado = false;
};
BairroNaCidade bairroNaCidade(Conexao &c, const QString &bairro, qint64 cmun);

// An empty text or code is written as null.
void incluirBairro(Conexao &c, const QVariant &cmun, const QVariant &nome, const QVariant &cregiao, const QString &rhs);
// The columns an alteration writes, by name.
QMap<QString, QVariant> colunasBairro(const QVariant &nome, const QVariant &cmun, const QVariant &cregiao, const QString &rhs);
// Writes what differs from the row as `lida` loaded it (see
// core/alteracao.h): AlteracaoRecusada, nothing written, when another
// station changed one of those columns, or deleted the row, since.
void alterarBairro(Conexao &c, const LinhaCarregada &lida, const QMap<QString, QVariant> &novos);
// Marks the row deleted.
void excluirBairro(Conexao &c, qint64 cbairro);

// The names of the city's neighbourhoods, in name order (nulls left out).
QStringList bairrosDaCidade(Conexao &c, qint64 cmun);

// The list of the search: `condicoes` are fixed texts chosen by the screen,
// `valores` bind them; `ordem` is "BAIRRO", "CODIGO" or anything else (no order).
// The managerial register's list joins the state's country as well.
QSqlQuery listarBairros(Conexao &c, const QStringList &condicoes, const QVariantList &valores, const QString &ordem,
                        bool comPais);

}  // namespace korv
