#include "session/codigo_instalacao.h"

#include "core/banco.h"
#include "core/globais.h"

namespace korv {

// The installation's company code: the first active registered firm, "0"
// when there is none.
QString codigoInstalacao() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT cRSS FROM KORVANDE_REGCLI WHERE SIT_REG = 'E' ORDER BY cRSS");
    Recordset rs(&c, TEXTO_SQL);
    const QString r = rs.EOF_() ? QStringLiteral("0") : rs.texto(QStringLiteral("cRSS"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
