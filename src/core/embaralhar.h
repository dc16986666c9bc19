#pragma once
#include <QString>

namespace korv {

// The system's reversible scramble of a password (its own inverse). Used for
// the password line of the connection settings files. The argument is left
// trimmed, as the callers expect.
QString EMBARALHAR_SENHA(QString &texto);
QString EMBARALHAR_SENHA(const QString &texto);
// The same scramble of the whole text, blanks at its ends included (the
// password of a settings file is kept as typed).
QString embaralharInteira(const QString &texto);

}  // namespace korv
