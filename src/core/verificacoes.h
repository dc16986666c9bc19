#pragma once
// Checks and lookups of users, partners, computers, neighbourhoods and
// internal messages, each one statement (two for the sector) on the main
// database, live rows only. A check that refuses has shown its message.
#include <QString>

namespace korv {

// Process 81 (user include): false when the person already has a live user.
bool VERIFICAR_USUARIO_CADASTRADO(qint16 pse, qint32 idTipo, qint32 crs);
// Process 4000 (partner include): false when the person is already a partner.
bool VERIFICAR_PARCEIRO_CADASTRADO(qint16 pse, qint32 idTipo, qint32 crs);
// Process 2025 (computer include): false when the computer is registered.
bool VERIFICAR_COMPUTADOR_CADASTRADO(qint16 pse, const QString &computador);
// Code of the computer register row of that name (BUSCAR_CODIGO: a live row
// first, a row no longer live when it is the only one); 0 when none.
qint32 BUSCAR_CODIGO_COMPUTADOR(const QString &computador);
// False when a live postal code uses the neighbourhood.
bool VERIFICAR_EXCLUSAO_BAIRRO(qint32 cBairro);
// True when the user has a new (925) internal message.
bool VERIFICAR_CORREIO_NOVO(qint32 cus);

// Date of the user's last password change as text, dd/mm/yyyy like the
// session date DATA_SISTEMA, which it gives when the date is null; empty when the user has no access row or
// the database cannot be opened.
QString BUSCAR_DATA_SENHA(qint32 cus);
// Sector of the employee behind the user; 0 when none.
qint16 BUSCAR_SETOR_USUARIO(qint32 cus);
// Department of a sector; 0 when none.
qint16 BUSCAR_DEPTO_SETOR(qint32 setor);
// Access level of the user; 0 when none.
qint16 BUSCAR_NIVEL_SENHA_B(qint16 cus);

}  // namespace korv
