#pragma once
// The installation's company code, read by the login, the panel and the
// settings screens.
#include <QString>

namespace korv {

// The installation's company code ("0" without a registered firm).
QString codigoInstalacao();

}  // namespace korv
