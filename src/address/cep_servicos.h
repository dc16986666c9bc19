#pragma once
// The postal-code checks and the import of a missing code that the
// postal-code screen calls. Each opens the main database itself and shows
// its own message when it refuses (OK button, the application's title),
// returning false and leaving the caller's mode and fields as they are.
#include <QString>
#include <functional>

namespace korv::cep {

// Process numbers of the postal-code screen.
inline constexpr qint32 PSE_INCLUIR = 16;
inline constexpr qint32 PSE_CONSULTAR = 17;
inline constexpr qint32 PSE_MANUTENCAO = 18;

// Save check of an include: a live code with the same text (and, for kinds
// 4 and 5, the same neighbourhood, street kind and street name) is a
// duplicate for process 16; then the suffix of the code must fit its kind
// (kind 1: 900 or less, kind 5: 900 or more).
bool validarCepCadastro(qint32 pse, qint32 idtCep, qint64 cMun, qint64 cBairro, qint32 clg, const QString &cep,
                        const QString &endereco);

// Whether a typed code may go on: the empty mask always may; for process
// 16 a live kind-1 row with the code refuses it; for processes 17 and 18 a
// code without a live row is refused.
bool verificarCepExistente(const QString &cep, qint32 pse);

// Whether the code of that IDcep may be deleted: refused while any
// register's address refers to it (naming the first register found) and
// for a code homologated by the system ('H').
bool verificarExclusaoCep(qint64 idCep);

// Imports a code missing from the reference tables from the national
// postal-code database: true when it was imported (as a kind-1 'E' row).
// Every import of the postal-code screens goes through this one function.
bool importarCep(const QString &cep);
// Replaces the import (tests); nullptr restores the default.
void definirImportadorCep(std::function<bool(const QString &)> f);

}  // namespace korv::cep
