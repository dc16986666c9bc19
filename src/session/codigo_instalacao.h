#pragma once
// The installation's company code, read by the login, the panel and the
// settings screens.
#include <QString>

namespace korv {

// The installation's company code ("0" without a registered firm).
QString codigoInstalacao();

// The installation's company code that keys the stock, sales, service and
// receiving settings rows (their column CRS): the settings record's
// CODIGO_E, the registered firm's CE as the panel loaded it. Before the
// panel has loaded it (the installation run), the CE of the installation's
// firm; where that is not a number, the firm's own code.
QString codigoEmpresaInstalacao();

// The code that keys a settings row by its key column: the company code in
// CRS, the firm's own code in any other (cRSS).
QString codigoDaColunaChave(const char *coluna);

}  // namespace korv
