#pragma once
// The job titles (ZTR_CARGO) that the contact register offers.
#include <QString>

namespace korv {

class Conexao;

// A job title of that name is stored (live or not).
bool cargoExiste(Conexao &c, const QString &nome);
// Stores a live job title unless one of that name is stored by then (one
// statement: another station's save between the check and this write is
// seen); returns the code the database gave it, 0 when nothing was stored.
qint64 incluirCargo(Conexao &c, const QString &nome);

}  // namespace korv
