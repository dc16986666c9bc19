/*
 * Gives the desk's screens the session's user code, a user's name by code and the current time as
 * text.
 */
#include "servicedesk/sessao_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "session/acesso_supervisor.h"

#include <QTime>

namespace korv {

qint32 usuarioSessao() { return usuarioDaSessao(); }

QString nomeUsuario(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {cus});
    // The name is taken while the recordset is open; without an active row it is simply empty.
    const QString r = rs.EOF_() ? QString() : rs.texto(QStringLiteral("NOME"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString horaAtual() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace korv
