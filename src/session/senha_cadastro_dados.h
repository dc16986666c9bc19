#pragma once
// The password register's statements: the user picked, his access row
// (SISINI_ACESSO) with its level, computer rule and rights, and the user's
// status. No widget.
#include "core/alteracao.h"
#include "session/usuario_lista.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// The live user of that code as the user view shows him.
struct UsuarioSenha : VinculoUsuario {
    QString nome;
    LinhaCarregada lida;  // his status and state as loaded, read before what is shown
};
std::optional<UsuarioSenha> lerUsuarioSenha(qint32 cus);

// The user's active access row: its level (when not null), computer rule,
// the texts of the right columns asked for and the specific module.
struct AcessoSenha {
    std::optional<qint64> nivel;
    QString pc;
    QHash<QString, QString> direitos;
    QString especifico;
};
// `lida` becomes the row as loaded (only its key when there is none).
std::optional<AcessoSenha> lerAcessoSenha(qint32 cus, const QStringList &colunasDireitos, LinhaCarregada &lida);
// The password and login of the user's active access row as the screen
// shows him (empty when he has none), what a new password's save compares
// with.
LinhaCarregada lerSenhaAcesso(qint32 cus);

// The user list's statement for an operation (2030 to 2036): the user
// view, narrowed by the name pattern when given and by the operation's
// statuses, in the order "NOME" or "CODIGO".
ConsultaUsuarios consultaUsuariosSenha(int pse, const std::optional<QString> &padraoNome, const QString &ordenar);

// Inside the caller's transaction on `c`:
// true when the user has no active access row;
bool semAcessoAtivo(Conexao &c, qint32 cus);
// his new access row (an inactive row under the same code gives way to it);
void incluirAcessoSenha(Conexao &c, const QString &cus, const QVariant &hash, const QVariant &login);
// AlteracaoRecusada when another station deleted the user since he was
// shown (his row is read under its lock; a code with no user row passes);
void conferirUsuarioVivo(Conexao &c, qint32 cus);
// his rights, or his new password and login (the date its validity counts
// from left as it is), written over the row as loaded (AlteracaoRecusada
// when another station changed it);
void alterarDireitosSenha(Conexao &c, const LinhaCarregada &lida, const QMap<QString, QVariant> &direitos);
void trocarSenhaAcesso(Conexao &c, const LinhaCarregada &lida, const QVariant &hash, const QVariant &login);
// the live user kept live, moved to the status `spsNovo` when given (with
// `lida`, the user as the screen loaded him: only while another station
// changed neither his status nor his state since, else AlteracaoRecusada,
// also when his status stays as it is);
void gravarSituacaoUsuarioSenha(Conexao &c, qint32 cus, const QString &spsNovo, const LinhaCarregada *lida = nullptr);
// the password's validity restarted today.
void renovarValidadeSenha(Conexao &c, qint32 cus);

}  // namespace korv
