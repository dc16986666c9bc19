#pragma once
// The names of a member's own register types.
#include <QString>
#include <QVariant>

namespace korv {

class Conexao;

// The name stored under `codigo` in the type table (invalid when none).
QVariant nomeDoTipoProprio(Conexao &c, const QString &tabela, const QString &colunaNome, const QString &colunaCodigo,
                           qint64 codigo);
// Whether the type table holds a row under `codigo`.
bool tipoProprioExiste(Conexao &c, const QString &tabela, const QString &colunaCodigo, qint64 codigo);

}  // namespace korv
