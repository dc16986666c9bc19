/*
 * Finds the codes that key the installation's settings rows, from the settings record in memory or
 * from the first active row of KORVANDE_REGCLI by cRSS. Each database read overwrites the global
 * TEXTO_SQL and closes its recordset before FECHAR_CONEXAO.
 */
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

QString codigoEmpresaInstalacao() {
    bool numero = false;
    // The conversion serves only to set numero: an empty or non-numeric CODIGO_E falls through to
    // the database, while " 12 " is returned as "12".
    CONFIGURACAO_SISTEMA.CODIGO_E.trimmed().toInt(&numero);
    if (numero) return CONFIGURACAO_SISTEMA.CODIGO_E.trimmed();
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT cRSS, CE FROM KORVANDE_REGCLI WHERE SIT_REG = 'E' ORDER BY cRSS");
    Recordset rs(&c, TEXTO_SQL);
    QString r = QStringLiteral("0");
    if (!rs.EOF_()) {
        const QString ce = rs.texto(QStringLiteral("CE")).trimmed();
        ce.toInt(&numero);
        // A firm with cRSS 3 and CE 12 gives "12"; with an empty CE it gives "3".
        r = numero ? ce : rs.texto(QStringLiteral("cRSS"));
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString codigoDaColunaChave(const char *coluna) {
    return qstrcmp(coluna, "CRS") == 0 ? codigoEmpresaInstalacao() : codigoInstalacao();
}

}  // namespace korv
