#include "platform/encerrar.h"

#include <QCoreApplication>
#include <cstdlib>

namespace korv {

namespace {
std::function<void(int)> &hook() {
    static std::function<void(int)> h;
    return h;
}
}  // namespace

void setEncerrarHook(std::function<void(int)> h) { hook() = std::move(h); }

void ENCERRAR_PROGRAMA(int codigo) {
    if (hook()) {
        hook()(codigo);
        throw ProgramaEncerrado(codigo);  // a hook that returned still ends the caller
    }
    std::_Exit(codigo);
}

}  // namespace korv
