#pragma once
// What the geography lookups read apart from their grids.
#include <QString>
#include <optional>

namespace korv {

class Conexao;

struct UfDoEstado {
    QString cUF;
    QString UF;
};

// The state's code and abbreviation (ZTR_UF) by its name; none when no row has it.
std::optional<UfDoEstado> ufDoEstado(Conexao &c, const QString &estado);
// The same by the state's code.
std::optional<UfDoEstado> ufDoCodigo(Conexao &c, qint64 cUF);

}  // namespace korv
