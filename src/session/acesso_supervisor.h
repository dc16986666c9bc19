#pragma once
// Screens that change users, passwords or rights open only for supervisor
// level and above, and check again before they write.
#include <QString>

namespace korv {

// Code of the user of this session: the panel's user, else the one the
// login accepted.
qint32 usuarioDaSessao();
// True when the session's user is supervisor level (2) or above and neither
// blocked nor deleted; otherwise tells him and gives false.
bool exigirSupervisor();

}  // namespace korv
