#pragma once
// Screens opened by name (menus and buttons of the panel and of other
// screens), and typed hand-back receivers registered under the caller's
// display name. A name that nothing registered does nothing, as in the system.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace korv {

// Registers the opener of a screen under its class name.
void registrarTela(const QString &nome, std::function<void()> abrir);
bool telaRegistrada(const QString &nome);
// The names of every registered screen, in order.
QStringList telasRegistradas();
// Opens the screen; false when no opener is registered.
bool abrirTela(const QString &nome);
// Forgets every opener (the end of a test, so the next starts from its own wiring).
void esquecerTelas();

// Receivers of one interface I, by the caller's display name.
template <class I>
class Receptores {
public:
    static void registrar(const QString &nomeTela, I *r) { mapa()[nomeTela] = r; }
    static void remover(const QString &nomeTela, I *r) {
        auto it = mapa().find(nomeTela);
        if (it != mapa().end() && it.value() == r) mapa().erase(it);
    }
    static I *buscar(const QString &nomeTela) { return mapa().value(nomeTela, nullptr); }

private:
    static QHash<QString, I *> &mapa() {
        static QHash<QString, I *> m;
        return m;
    }
};

}  // namespace korv
