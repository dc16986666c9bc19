#pragma once
// What the mail screens read from the main database: a user's purchasing
// and receiving rights (which event subscriptions apply to the user) and
// the name and address of the register entity a mail is written to.
#include <QString>
#include <optional>

namespace korv {

// The live access row's purchasing and receiving flags ("S" or not); null
// when the user has no live access row.
struct DireitosEventos {
    QString pCpra, pDer;
};
std::optional<DireitosEventos> lerDireitosEventos(qint32 usuario);

// The legal name and e-mail (empty when the table has no such column) of
// the entity `crs` of a register table named by the program; null when
// there is no such row.
struct RazaoDoEmail {
    QString razaoSocial, email;
    bool emailNulo = true;  // the register keeps no e-mail (null), not an empty one
    QString tipoRs, especieRs;  // of a client: the names of its type and species
};
std::optional<RazaoDoEmail> lerRazaoDoEmail(const QString &tabela, qint32 crs);

}  // namespace korv
