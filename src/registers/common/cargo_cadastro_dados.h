#pragma once
// The job titles (ZTR_CARGO) that the contact register offers.
#include <QString>

namespace korv {

class Conexao;

// A job title of that name is stored (live or not).
bool cargoExiste(Conexao &c, const QString &nome);
// Stores a live job title; returns the code the database gave it.
qint64 incluirCargo(Conexao &c, const QString &nome);

}  // namespace korv
