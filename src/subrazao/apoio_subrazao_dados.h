#pragma once
// What the role sub-register and the partner and agency registers read
// alike: the stamps of an insert and the lookup of a chosen legal entity
// by type and name.
#include <QString>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

namespace subrazao {

// The session's user code for the CUS stamp (null when there is none), the
// session date ('yyyy-MM-dd', today when the session has none) and the
// local time of day ('HH:mm:ss').
QVariant usuarioCarimbo();
QString dataCarimbo();
QString horaCarimbo();

// A legal entity chosen by type text and name: the first row of the type's
// table with that legal name that is not a branch (no status filter).
struct EntidadeEscolhida {
    QString razao, crs, idtrs, idcrs, cmz;
};
// nullopt when the type names no table ("CLIENTE SEM ID") or no row has
// the name. The types: "CLIENTE", "FORNECEDOR", "TRANSPORTADORA" (their
// head office key CMZ is read too), "CONTABILIDADE", "FUNCIONARIO". With a
// key (the row of the item picked in a list), that row, while it still
// carries the name; without one, the first row of the name.
std::optional<EntidadeEscolhida> lerEntidade(Conexao &c, const QString &tipo, const QString &nome,
                                             const QVariant &chave = QVariant());
// Whether the type text names an entity table.
bool tipoComTabela(const QString &tipo);

}  // namespace subrazao
}  // namespace korv
