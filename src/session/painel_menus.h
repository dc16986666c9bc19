#pragma once
// The openers of the main panel: one row per menu item and button, naming
// the screen it opens (by its registered name) and the context it writes
// first. Adding a screen to the panel is one row here; a row whose screen
// is not registered stays in its place, disabled.
#include <QString>

namespace korv {

// What an opener writes before it shows its screen.
enum EscritaAbertura : unsigned {
    NADA = 0,
    PRONTA_NAO = 1,       // TELA_PRONTA := "NAO"
    FORNECEDOR = 2,       // CADASTRO_FORNECEDOR_ATUAL := "CADASTRO FORNECEDOR"
    CEP_CADASTRO = 4,     // CHAMADOR_CEP := "CAD.CEP"
};

struct AberturaPainel {
    const char *controle;   // control name; the handler is controle + "_Click"
    const char *legenda;    // caption, exactly as shown
    const char *menu;       // the submenu that holds it, "" on the menu bar, "Picture1" in the button strip
    const char *tela;       // registered name of the screen it opens; nullptr: opens no screen
    unsigned escreve;       // EscritaAbertura flags
    const char *chamadora;  // text for TELA_CHAMADORA, nullptr: not written
    const char *local;      // error-location code
    const char *rotina;     // routine name recorded on failure
};

// The submenus, each under its parent ("" the menu bar).
struct SubmenuPainel {
    const char *controle;
    const char *legenda;
    const char *pai;
};

// Rows in menu order, then the button strip from top to bottom.
const AberturaPainel *aberturasPainel(int *quantidade);
const SubmenuPainel *submenusPainel(int *quantidade);
const AberturaPainel *aberturaPainel(const QString &controle);

// Writes the row's context and opens its screen through the registry.
// Failures rise to the caller (the panel's handler).
void executarAbertura(const AberturaPainel &a);

// Is the screen of the row registered (an opener with no screen counts as
// available: it has its own fixed behaviour)?
bool aberturaDisponivel(const AberturaPainel &a);

}  // namespace korv
