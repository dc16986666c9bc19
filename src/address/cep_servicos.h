#pragma once
// The process numbers of the postal-code screen and the import of a missing
// code that it calls; its checks are the shared ones of core/validar_cep.h.
#include <QString>
#include <functional>

namespace korv::cep {

// Process numbers of the postal-code screen.
inline constexpr qint32 PSE_INCLUIR = 16;
inline constexpr qint32 PSE_CONSULTAR = 17;
inline constexpr qint32 PSE_MANUTENCAO = 18;

// Imports a code missing from the reference tables from the national
// postal-code database: true when it was imported (as a kind-1 'E' row).
// Every import of the postal-code screens goes through this one function.
bool importarCep(const QString &cep);
// Replaces the import (tests); nullptr restores the default.
void definirImportadorCep(std::function<bool(const QString &)> f);

}  // namespace korv::cep
