/*
 * Keeps a process-wide table from name to callable; registering a name again replaces its routine,
 * and the runner calls a copy, so a running routine may itself change the table.
 */
#include "devtools/reparos.h"

#include <QHash>

namespace korv::devtools {

namespace {
QHash<QString, std::function<void()>> &rotinas() {
    static QHash<QString, std::function<void()>> r;
    return r;
}
}  // namespace

void registrarReparo(const QString &nome, std::function<void()> rotina) { rotinas()[nome] = std::move(rotina); }

bool reparoRegistrado(const QString &nome) { return rotinas().contains(nome); }

bool executarReparo(const QString &nome) {
    const auto f = rotinas().value(nome);
    if (!f) return false;
    f();
    return true;
}

void esquecerReparos() { rotinas().clear(); }

}  // namespace korv::devtools
