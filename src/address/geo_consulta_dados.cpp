/*
 * Finds a state's code and abbreviation in ZTR_UF by name or by code, copying both texts out
 * before the recordset is closed.
 */
#include "address/geo_consulta_dados.h"

#include "core/banco.h"

namespace korv {

std::optional<UfDoEstado> ufDoEstado(Conexao &c, const QString &estado) {
    // Two states may share a name: with the order by cUF the lowest code is taken.
    Recordset rs(&c, QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE ESTADO = ? ORDER BY cUF"), {estado});
    std::optional<UfDoEstado> uf;
    if (!rs.EOF_()) uf = UfDoEstado{rs.texto(QStringLiteral("cUF")), rs.texto(QStringLiteral("UF"))};
    rs.Close();
    return uf;
}

std::optional<UfDoEstado> ufDoCodigo(Conexao &c, qint64 cUF) {
    Recordset rs(&c, QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE cUF = ?"), {cUF});
    std::optional<UfDoEstado> uf;
    if (!rs.EOF_()) uf = UfDoEstado{rs.texto(QStringLiteral("cUF")), rs.texto(QStringLiteral("UF"))};
    rs.Close();
    return uf;
}

}  // namespace korv
