#pragma once
// Import of a postal code from the national postal-code database (logical
// key "KORVANDE18_CEP", read only) into the reference tables of the main
// database.
#include <QString>

namespace korv {

// Looks the code (five digits, a hyphen, three digits) up in its state's
// table of the national database and registers it locally, with its
// neighbourhood when that is new, in one transaction. True when the code is
// now registered; false when it was not found (a city-wide code shows its
// message), or the code is not complete. Callers call it only for a code
// without a local row and look the code up again after a true result.
bool BUSCAR_CEP(const QString &cep);

// Table of a state in the national database by the index's lower-case
// state code; empty for a code that is none of the 27.
QString tabelaEstadoCep(const QString &uf);

}  // namespace korv
