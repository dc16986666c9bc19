#pragma once
// What the supervisor panel reads and writes outside its lists: the kinds of
// log, a user's code by name, the closing of open sessions and the purge of
// the error list; and the statements its lists are read from.
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv {

class Conexao;
class Recordset;

// The filters of the session list (empty: not filtered). `situacao` "E"
// open, "F" closed, anything else every row not deleted; `tipoLog` none for
// every kind.
struct FiltroSessoesPainel {
    QString situacao, computador, cus, dia;
    std::optional<QString> tipoLog;
};
// Every user's name by code, from the main database.
QHash<qint64, QString> nomesDosUsuarios(Conexao &c);
// Opens, as a stream, the session rows under the filters, in the order the
// server gives them.
Recordset abrirSessoesPainel(Conexao &c, const FiltroSessoesPainel &f);

// The filters of the error list (empty: not filtered), its order ("DATA
// EMISSAO", "ERRO", "USUARIO", "FORMULARIO") and whether it lists every
// occurrence (detailed) or each error once.
struct FiltroErrosPainel {
    bool detalhado = false;
    QString cus, dia, codigoErro, cms, cfs, ordenar;
};
// Opens, as a stream, the errors still open under the filters. The
// statement is recorded before the error database's connection is taken, so
// a connection that fails to open is reported with it.
Recordset abrirErrosPainel(const FiltroErrosPainel &f);

// The kinds of log, in name order.
QStringList tiposDeLog();
// The code of the active user of that name; invalid when there is none.
QVariant usuarioPorNome(const QString &nome);
// Closes every open session row, one by one, at the session date and the
// time each is written.
void fecharSessoesAbertas();
// Deletes every row of the error list.
void apagarErros();

}  // namespace korv
