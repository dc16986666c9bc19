#pragma once
// The user list shared by the password register and the user register:
// the joined view of a user (entity type, entity name, status text) and
// the grid that shows it.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace korv {

class FlexGrid;
class Conexao;
class Recordset;

// SELECT of the user view from SIS_SRS_USUARIO T with its status Z, type TR
// and the name of the linked entity as RAZAO_SOCIAL; live users only.
// `condicao` (may be empty) is appended with AND; `ordem` after ORDER BY.
QString sqlVisaoUsuario(const QString &condicao = QString(), const QString &ordem = QString());

// The entity a user of the view belongs to.
struct VinculoUsuario {
    std::optional<QString> idtRS, tipoRS;     // set when the user has an entity type
    std::optional<QString> crs, razaoSocial;  // set when he is linked to an entity
};
// Reads it from the current row of the view.
void lerVinculoUsuario(Recordset &rs, VinculoUsuario &e);

// The user view narrowed by every condition, in the order the list's order
// option names ("NOME" or "CODIGO"; another leaves it unordered).
QString sqlListaUsuarios(const QStringList &condicoes, const QString &ordenar);

// A statement of the user view with its values.
struct ConsultaUsuarios {
    QString sql;
    QVariantList valores;
};

// Six columns: code, name, entity type, entity name, date/time, status.
void AJUSTAR_GRIDUSUARIO(FlexGrid *g);
// Fills the grid from the view; returns the number of users listed.
int preencherGridUsuario(FlexGrid *g, Conexao &c, const QString &sql, const QVariantList &valores);

// The LIKE pattern of a search text by the match option: anywhere, start, end.
enum class Casamento { QualquerParte, Comeco, Fim };
QString padraoBusca(const QString &texto, Casamento m);

}  // namespace korv
