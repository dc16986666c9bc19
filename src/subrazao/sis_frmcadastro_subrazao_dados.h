#pragma once
// The statements of the role sub-register: one role table at a time, named
// by the role (never by input), each write on the screen's connection.
#include "core/alteracao.h"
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
    LinhaCarregada lida;  // the row as loaded, read before what is shown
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

// The columns an alteration writes, by name: those given (one left out keeps its value).
QMap<QString, QVariant> colunasSubrazao(const std::optional<QVariant> &idtrs, const std::optional<QVariant> &crs,
                                        const std::optional<QString> &nome);
// Writes those of them that differ from the row as `lida` loaded it and
// keeps the row active; refused whole (AlteracaoRecusada) when another
// station changed one of them, or deleted the row, since it was loaded.
void alterarSubrazao(Conexao &c, const QMap<QString, QVariant> &novos, const LinhaCarregada &lida);

// Marks the row deleted.
void excluirSubrazao(Conexao &c, const Papel &p, const QVariant &chave);

}  // namespace subrazao
}  // namespace korv
