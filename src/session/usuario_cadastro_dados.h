#pragma once
// The user register's statements (SIS_SRS_USUARIO): the entity a user is
// linked to, the user list's statement, the user as shown and his save.
// No widget.
#include "core/alteracao.h"
#include "session/usuario_lista.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace korv {

class Conexao;

// The live entity of that name in the table of the entity type `idtRS`,
// branches refused (IDcRS 4); its head office when `matriz` (the table
// keeps one) and not null. With `crs` (the item picked in the list) that
// entity itself, for a name several entities share.
struct EntidadeUsuario {
    QString crs, idtRS, idcRS, razaoSocial;
    std::optional<QString> cmz;
};
std::optional<EntidadeUsuario> lerEntidadeUsuario(int idtRS, bool matriz, const QString &razaoSocial,
                                                  const QVariant &crs = QVariant());

// The user list's statement for an operation (89, 105, 106): the user
// view, narrowed by the name pattern or the code when given and by the
// operation's statuses, in the order "NOME" or "CODIGO".
ConsultaUsuarios consultaUsuariosCadastro(int pse, const std::optional<QString> &padraoNome,
                                          const std::optional<int> &codigo, const QString &ordenar);

// The live user of that code as the user view shows him; `lida` becomes
// the row as loaded (only its key when there is none).
struct UsuarioCadastro : VinculoUsuario {
    QString cus, nome;
    std::optional<QString> sps, status;
};
std::optional<UsuarioCadastro> lerUsuarioCadastro(qint32 cus, LinhaCarregada &lida);

// What the screen holds of a user (empty texts are no value).
struct DadosUsuario {
    QString nome, crs, idtRS, spsNovo;
};
// A new user, registered by the session's user.
void incluirUsuarioCadastro(Conexao &c, const DadosUsuario &d);
// A change of status (operations 105 and 106) or an alteration, in its own
// transaction, over the row as loaded (AlteracaoRecusada when another
// station changed it meanwhile).
void alterarUsuarioCadastro(Conexao &c, const LinhaCarregada &lida, int pse, const DadosUsuario &d);
// The user marked deleted.
void excluirUsuarioCadastro(qint32 cus);

}  // namespace korv
