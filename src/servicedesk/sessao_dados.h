#pragma once
// The session's user as the screens of the desk see him, and the time of
// day they stamp. No widget.
#include <QString>

namespace korv {

// Code of the session's user (the panel's, else the login's) and his name.
qint32 usuarioSessao();
QString nomeUsuario(qint32 cus);
// Time of day as "HH:MM:SS".
QString horaAtual();

}  // namespace korv
