#pragma once
// Search texts without control characters. A text pasted into a search
// box can bring a NUL, a tab, a line break or another control character
// (C0, DEL, C1) that no name holds and that the engines' full-text parsers
// stop at; such a character is dropped, as if it had never been typed, so
// "SILVA" followed by a NUL searches "SILVA". The data layer does it for
// every value bound to a LIKE, so no search path lets one through.
#include <QString>
#include <QVariantList>

namespace korv {

// Whether a text holds a control character.
bool temControle(const QString &texto);
// The text without its control characters.
QString textoSemControles(const QString &texto);
// The values of a statement with each one bound to a "LIKE ?" freed of its
// control characters; the list itself when none holds one. CHAR(1), the
// escape character the data layer gives a LIKE that states none, is one of
// them: a pattern of the program that escapes its wildcards states an
// escape character of its own.
QVariantList valoresSemControles(const QString &sql, const QVariantList &valores);

}  // namespace korv
