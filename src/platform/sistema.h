#pragma once
// Facts of the machine the program runs on.
#include <QString>

namespace korv {

// The computer's name as the system knows it: the host name, at most 15
// characters (the NetBIOS limit of the original buffer).
QString NOME_COMPUTADOR();
// Overrides the computer name (tests); an empty text restores the host name.
void setNomeComputador(const QString &nome);

}  // namespace korv
