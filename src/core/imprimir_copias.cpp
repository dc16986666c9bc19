#include "core/imprimir_copias.h"

#include "core/impressao.h"
#include "platform/dialogs.h"
#include "platform/impressora.h"

namespace korv {

bool imprimirCopias(const std::function<bool()> &imprimir) {
    int copias = 1;
    const QString escolhida = dialogs().escolherImpressora(dispositivoEscolhido(), &copias);
    // Cancelling the printer dialog cancels the print.
    if (escolhida.isEmpty()) return false;
    SELECIONAR_IMPRESSORA(escolhida);
    bool impresso = false;
    for (int i = 1; i <= copias; ++i) impresso = imprimir() || impresso;
    if (impresso) MsgBox(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    return impresso;
}

}  // namespace korv
