#pragma once
// The roles of the role sub-register: each role code (the number of the
// role's procedure in the process catalogue) names one table and its key
// column. Role tables are named only from this map, never from input.
#include <QString>
#include <QStringList>

namespace korv::subrazao {

struct Papel {
    int codigo;          // role code, 2201 to 2216
    const char *tabela;  // role table
    const char *chave;   // its key column
    // Rows of this table gate access levels in the password register:
    // only a supervisor-level operator writes them.
    bool restrito;
};

// The role of a code given as text (the screen's LBLPRC); nullptr when the
// text names none of the sixteen roles.
const Papel *papelDoCodigo(const QString &prc);

// The tables of the roles kept in the role sub-register alone (the partner
// role's table is shared with the partner register and declared with it):
// alike but for the name of their key column.
QStringList tabelasDosPapeis();

// The mode word of a process number by the three fixed sets ("INCLUIR",
// "ALTERAR", "CONSULTAR"); empty when the number is in none of them.
QString modoDoProcesso(int pse);

}  // namespace korv::subrazao
