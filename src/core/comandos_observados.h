#pragma once
// A look at every statement the data layer runs, before it runs (the
// tests check the table and column names the program writes).
#include <functional>

class QString;

namespace korv {

class Conexao;

// `f` sees each statement as the program wrote it; nullptr stops it.
void observarComandos(std::function<void(const Conexao &, const QString &)> f);

}  // namespace korv
