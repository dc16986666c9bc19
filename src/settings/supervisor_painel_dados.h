#pragma once
// What the supervisor panel reads and writes outside its lists: the kinds of
// log, a user's code by name, the closing of open sessions and the purge of
// the error list.
#include <QStringList>
#include <QVariant>

namespace korv {

// The kinds of log, in name order.
QStringList tiposDeLog();
// The code of the active user of that name; invalid when there is none.
QVariant usuarioPorNome(const QString &nome);
// Closes every open session row at the system date and the time of day, in
// one transaction.
void fecharSessoesAbertas();
// Deletes every row of the error list.
void apagarErros();

}  // namespace korv
