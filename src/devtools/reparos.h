#pragma once
// The console's repair routines are run by name through one runner; the
// routines register themselves. A name that no routine registered runs
// nothing.
#include <QString>
#include <functional>

namespace korv::devtools {

void registrarReparo(const QString &nome, std::function<void()> rotina);
bool reparoRegistrado(const QString &nome);
// Runs the routine; false when none is registered under the name.
bool executarReparo(const QString &nome);
// Forgets every routine (tests).
void esquecerReparos();

// The system update that the console's update option runs.
inline const char *const REPARO_ATUALIZACAO_SISTEMA = "ATUALIZAR_OS_DISPONIVEL";

}  // namespace korv::devtools
