#pragma once
// Shared access routines of the login, the password screens and the user
// register: password hashes, the access check and level, the computer
// permission check and the password rules.
#include <QString>

namespace korv {

// A salted slow hash (Argon2id) of a password, and its check. The hash
// holds its own salt and cost; nothing turns it back into the password.
QString GERAR_HASH_SENHA(const QString &senha);
bool CONFERIR_HASH_SENHA(const QString &senha, const QString &hash);

// Message shown when the main database cannot be opened.
QString msgConexaoNaoAberta();
// The access-denied message of the login (also for blocked or deleted users).
void mostrarAcessoNegado();

// The user code when the login name and password open the module, else 0
// after telling the user why. The password comes back trimmed. The code is
// the whole user code: codes run past 16 bits.
qint32 VALIDAR_ACESSO(const QString &usuario, QString &senha, qint16 modulo);
// The name of the user the last access check let in (read with its check).
QString &nomeUsuarioValidado();
// The access level NA_SHA: 0 when empty, NIVEL_SEM_ACESSO when the user has
// no active row. That value is no level at all: a caller that asks for a
// level or above must refuse it.
constexpr qint16 NIVEL_SEM_ACESSO = 99;
qint16 BUSCAR_NIVEL_SENHA(qint32 cus);
// True when the user's level is supervisor (2) or above.
bool ehSupervisor(qint32 cus);
// True when the user's row is blocked or deleted: the login refuses him, and
// so does every check of a running session (his access row keeps its level).
bool usuarioBloqueadoOuExcluido(qint32 cus);

// May the user work on this computer (checked when the security settings
// ask for it)? Refusals are told to the user.
bool VERIFICAR_PERMISSAO_COMPUTADOR(qint32 cus, qint32 cCUDRU, qint32 setor, qint32 depto);

// Rules a login name, password or level must meet before the password
// screens save them (processes 2030 to 2033). Shows its refusal.
bool VALIDAR_SENHA_USUARIO(qint16 pse, QString &senha, const QString &usuario, qint32 cus, qint16 nivel);
// Passwords too weak to be accepted whatever the operation.
bool senhaTrivial(const QString &senha);

}  // namespace korv
