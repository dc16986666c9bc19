#pragma once
// What the role sub-register and the partner and agency registers share:
// the stamps of an insert, the lookup of a chosen legal entity by type and
// name, and the construction of their buttons.
#include <QString>
#include <QVariant>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace korv::subrazao {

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
// head office key CMZ is read too), "CONTABILIDADE", "FUNCIONARIO".
std::optional<EntidadeEscolhida> lerEntidade(const QString &tipo, const QString &nome);
// Whether the type text names an entity table.
bool tipoComTabela(const QString &tipo);

// Where a screen keeps the chosen entity.
struct RotulosEntidade {
    QString &crs, &idtrs, &idcrs, &cmz, &matriz;
    QLabel *razao;  // the visible name
};
// Takes the entity of that type and name into the screen's labels (no row:
// they keep their values and nothing opens) and, for a head office, opens
// the branch selector under the screen's display name and mode; nothing comes back
// from it. True when a row was found.
bool tomarEntidade(const QString &tipo, const QString &nome, const RotulosEntidade &r, const QString &tela,
                   const QString &modo);

}  // namespace korv::subrazao
