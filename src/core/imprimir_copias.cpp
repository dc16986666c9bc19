#include "core/imprimir_copias.h"

#include "core/impressao.h"
#include "platform/dialogs.h"
#include "platform/impressora.h"

#include <QDir>

namespace korv {

bool imprimirCopias(const std::function<bool()> &imprimir, bool *aceita) {
    if (aceita) *aceita = false;
    int copias = 1;
    const QString escolhida = dialogs().escolherImpressora(dispositivoEscolhido(), &copias);
    // Cancelling the printer dialog cancels the print.
    if (escolhida.isEmpty()) {
        usarArquivoPdf(QString());
        return false;
    }
    if (aceita) *aceita = true;
    // A print into a file goes to a PDF whatever printers the computer has.
    if (escolhida == QLatin1String("PDF"))
        usarDispositivo(escolhida);
    else
        SELECIONAR_IMPRESSORA(escolhida);
    esquecerArquivosPdf();
    bool impresso = false;
    for (int i = 1; i <= copias; ++i) impresso = imprimir() || impresso;
    // The file chosen in the dialog serves this print only.
    usarArquivoPdf(QString());
    if (impresso) MsgBox(comArquivosPdf(QStringLiteral("Relatorios Impressos Com Sucesso !!!!")));
    return impresso;
}

QString comArquivosPdf(const QString &texto) {
    const QStringList pdfs = arquivosPdfGravados();
    if (pdfs.isEmpty()) return texto;
    QStringList caminhos;
    for (const QString &f : pdfs) caminhos << QDir::toNativeSeparators(f);
    return texto + QStringLiteral("\n\nARQUIVO GRAVADO EM:\n") + caminhos.join(QLatin1Char('\n'));
}

}  // namespace korv
