#pragma once
// Printing helpers over the current printer: ruled lines, page headers and
// title lines; and the printer of this computer for a kind of output.
#include <QString>

namespace korv {

// Prints the text repeated across the line from the left edge, as many
// whole times as fit, without ending the line.
void IMPRIMIR_LINHA(const QString &texto);
// Ruled line, empty line, then the title, "Versão.:" and the version at
// column 30, "REIMPRESSÃO" at column 65 when the flag is "REIMPRIMIR", and
// "Pág .:" with the page number at column 195; ends the line. Returns 0.
qint16 IMPRIMIR_CABECALHO(const QString &titulo, const QString &versao, const QString &reimprimir, qint16 pagina);
// The same for a narrow page: the page number at column 130, line left open.
qint16 IMPRIMIR_CABECALHO_B(const QString &titulo, const QString &versao, const QString &reimprimir, qint16 pagina);
// At the top of the page: the title, "KORVANDE18" at column 135 and the
// date and time of printing at column 150; the line is left open.
void IMPRIMIR_TITULO_DATAHORA(const QString &titulo);
// The same for a narrow page: columns 80 and 98.
void IMPRIMIR_TITULO_DATAHORA_B(const QString &titulo);

// The device name of the printer that this computer's printer row assigns
// to a kind of output ("ETIQUETA", "RELATORIO", "CUPOM", "DANFE");
// "INDISPONIVEL" when there is none.
QString BUSCAR_IMPRESSORA(const QString &tipo, qint16 cCUDRU);
// Makes the installed printer whose device name matches (letter case
// ignored) the current printer; no match leaves the current one.
void SELECIONAR_IMPRESSORA(QString dispositivo);

}  // namespace korv
