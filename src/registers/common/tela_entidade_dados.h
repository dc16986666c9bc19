#pragma once
// Lookups the legal-entity register runs while a record is typed, apart
// from the record's own load and save (RegistroEntidade).
#include <QString>
#include <optional>

namespace korv {

class Conexao;

// Another row of `tabela` already holds `valor` in `coluna`; `exceto`, the
// record being altered, does not count.
bool valorJaCadastrado(Conexao &c, const QString &tabela, const QString &coluna, const QString &valor,
                       std::optional<qint64> exceto);
// The name of the first row under head office `cmz` (empty when none).
QString nomeDaMatriz(Conexao &c, const QString &tabela, qint64 cmz);

}  // namespace korv
