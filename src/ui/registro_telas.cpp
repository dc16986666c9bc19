#include "ui/registro_telas.h"

namespace korv {

namespace {
QHash<QString, std::function<void()>> &aberturas() {
    static QHash<QString, std::function<void()>> h;
    return h;
}
}  // namespace

void registrarTela(const QString &nome, std::function<void()> abrir) { aberturas()[nome] = std::move(abrir); }

void esquecerTelas() { aberturas().clear(); }

bool telaRegistrada(const QString &nome) { return aberturas().contains(nome); }

QStringList telasRegistradas() {
    QStringList l = aberturas().keys();
    l.sort();
    return l;
}

bool abrirTela(const QString &nome) {
    auto it = aberturas().find(nome);
    if (it == aberturas().end()) return false;
    auto f = it.value();
    f();
    return true;
}

}  // namespace korv
