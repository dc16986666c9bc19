#include "core/contexto.h"

namespace korv {

namespace {
ProvedorRotulos g_login, g_painel;
}

void setContextoLogin(ProvedorRotulos p) { g_login = std::move(p); }
void setContextoPainel(ProvedorRotulos p) { g_painel = std::move(p); }
std::optional<RotulosSessao> contextoLogin() {
    if (!g_login) return std::nullopt;
    return g_login();
}
std::optional<RotulosSessao> contextoPainel() {
    if (!g_painel) return std::nullopt;
    return g_painel();
}

}  // namespace korv
