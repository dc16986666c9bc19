/*
 * Looks up a user's name by code on the shared connection, reading it before the recordset is
 * closed and the connection released.
 */
#include "core/usuario.h"

#include "core/banco.h"

namespace korv {

QString BUSCAR_NOME_USUARIO(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    QString r = rs.EOF_() ? QStringLiteral("NÃO IDENTIFICADO") : rs.texto(QStringLiteral("NOME"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
