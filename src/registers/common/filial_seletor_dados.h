#pragma once
// The head offices and branches that the branch selector offers, read from
// the register table of an entity type, whatever the state of the rows.
#include <QString>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// The branches of type `idtrs` in `tabela`, of head office `cmz` when it
// is valid, in name order: each one's name and key.
struct FilialDaLista {
    QString nome;
    QVariant crs;
};
QList<FilialDaLista> filiaisDaMatriz(Conexao &c, const QString &tabela, const QVariant &idtrs, const QVariant &cmz);
struct MatrizLida {
    QString nome, crs;
};
// The name and key of the head office of type `idtrs`, the one keyed `cmz`
// when it is valid; none when no such row.
std::optional<MatrizLida> lerMatriz(Conexao &c, const QString &tabela, const QVariant &idtrs, const QVariant &cmz);

struct FilialEscolhida {
    QString crs, cmz, cnpj;
};
// The branch of that name, of head office `cmz` when it is valid; the row
// keyed `crs` when that is valid (a list item keeps its row: two branches
// may share a name).
std::optional<FilialEscolhida> lerFilial(Conexao &c, const QString &tabela, const QString &nome, const QVariant &cmz,
                                         const QVariant &crs = QVariant());

}  // namespace korv
