#pragma once
// The statements of the role sub-register: one role table at a time, named
// by the role (never by input), each write on the screen's connection.
#include "subrazao/papeis.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;
class Recordset;

namespace subrazao {

// A role row as the display reads it; a null column stays unset.
struct SubrazaoLida {
    std::optional<QString> nome, crs, razaoSocial, tipoRs;
};

// The active row of the role's table under `chave`, with its legal name and
// entity type; none when there is no such row.
std::optional<SubrazaoLida> lerSubrazao(Conexao &c, const Papel &p, qint64 chave);

// Opens the list of the role's rows: `onde` and `ordenar` are made by the
// screen from fixed texts, `valores` bind its placeholders.
void abrirListaSubrazao(Recordset &rs, Conexao &c, const Papel &p, const QString &onde, const QString &ordenar,
                        const QVariantList &valores);

// Inserts a row (status 868, active) stamped with today, the user and the
// time; returns the key this insert got.
qint64 incluirSubrazao(Conexao &c, const Papel &p, const QVariant &idtrs, const QVariant &crs, const QVariant &nome);

// Writes the columns given (one left out keeps its value) and marks the
// row active.
void alterarSubrazao(Conexao &c, const Papel &p, const std::optional<QVariant> &idtrs,
                     const std::optional<QVariant> &crs, const std::optional<QString> &nome, const QVariant &chave);

// Marks the row deleted.
void excluirSubrazao(Conexao &c, const Papel &p, const QVariant &chave);

}  // namespace subrazao
}  // namespace korv
