/*
 * Keeps the routines in one map that fills itself the first time a function here asks for it.
 */
#include "devtools/repair/registro.h"

#include "devtools/repair/lista_rotinas.h"

#include <QMap>
#include <algorithm>

namespace korv::devtools::repair {

namespace {

std::map<QString, std::unique_ptr<Rotina>> &tabela() {
    static std::map<QString, std::unique_ptr<Rotina>> t;
    static bool carregada = false;
    if (!carregada) {
        // Set before the load, because each registrar() it makes comes back through tabela();
        // otherwise the load would start itself again without end.
        carregada = true;
        carregarRotinas();
    }
    return t;
}

}  // namespace

void registrar(Rotina r) {
    auto &t = tabela();
    const QString nome = r.nome;
    t[nome] = std::make_unique<Rotina>(std::move(r));
}

const Rotina *rotina(const QString &nome) {
    auto &t = tabela();
    const auto it = t.find(nome);
    return it == t.end() ? nullptr : it->second.get();
}

QList<const Rotina *> rotinas() {
    QList<const Rotina *> l;
    for (const auto &[nome, r] : tabela()) l << r.get();
    return l;
}

// Frees the Rotina, so pointers handed out earlier for that name dangle.
void remover(const QString &nome) { tabela().erase(nome); }

}  // namespace korv::devtools::repair
