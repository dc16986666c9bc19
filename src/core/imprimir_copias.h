#pragma once
// The print road of the list screens: the printer dialog, then each copy.
#include <QString>
#include <functional>

namespace korv {

// Asks for the printer and the number of copies; a cancelled dialog prints
// nothing. Otherwise `imprimir` runs once per copy on the chosen printer,
// and "Relatorios Impressos Com Sucesso !!!!" shows only when a copy
// printed. True when one did; *aceita, when given, tells whether the
// dialog was accepted (also when it answered no copy).
bool imprimirCopias(const std::function<bool()> &imprimir, bool *aceita = nullptr);

// `texto` followed by the PDF files written since the last
// esquecerArquivosPdf(): a print that went into a PDF says where it is.
// Unchanged when nothing went into a PDF.
QString comArquivosPdf(const QString &texto);

}  // namespace korv
