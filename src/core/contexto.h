#pragma once
// The session labels that the error report and the printed documents read
// from the login screen and from the main panel. Those screens register a
// provider while they exist.
#include <QString>
#include <functional>
#include <optional>

namespace korv {

struct RotulosSessao {
    QString LBLCUS;         // user code
    QString LBLCMS;         // module number
    QString LBLcCUDRU;      // computer code
    QString LBLCOMPUTADOR;  // computer name
    QString LBLEMPRESA;     // the installing firm's name (the panel's only)
    QString LBLUSUARIO{};   // the logged-in user's name as the panel shows it (the panel's only)
};

using ProvedorRotulos = std::function<RotulosSessao()>;

void setContextoLogin(ProvedorRotulos p);   // nullptr when the login screen unloads
void setContextoPainel(ProvedorRotulos p);  // nullptr when the panel unloads
std::optional<RotulosSessao> contextoLogin();
std::optional<RotulosSessao> contextoPainel();

}  // namespace korv
