#pragma once
// The remembered file transfer login: four lines in the user's settings
// folder, readable by its owner only (address, user, the password sealed,
// never in the clear, and the remember flag " 1 ").
#include <QString>

namespace korv::devtools {

struct LoginFtp {
    QString dominio, usuario, senha;
    bool lembrar = false;
};

// The file's path (the settings folder's "log.txt").
QString arquivoLoginFtp();
// Writes the file whole; false when it could not be written.
bool gravarLoginFtp(const LoginFtp &l);
// Reads the file; false when it is missing or empty (nothing is filled).
bool lerLoginFtp(LoginFtp *l);

}  // namespace korv::devtools
