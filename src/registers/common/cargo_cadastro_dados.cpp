#include "registers/common/cargo_cadastro_dados.h"

#include "core/banco.h"

namespace korv {

bool cargoExiste(Conexao &c, const QString &nome) {
    return c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CARGO WHERE NOME_CARGO = ?"), {nome}).toInt() > 0;
}

qint64 incluirCargo(Conexao &c, const QString &nome) {
    c.executar(QStringLiteral("INSERT INTO ZTR_CARGO (NOME_CARGO, SIT_REG) VALUES (?, 'E')"), {nome});
    return c.ultimoIdDe(QStringLiteral("ZTR_CARGO"));
}

}  // namespace korv
