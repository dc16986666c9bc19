/*
 * Looks up one stored protocol in KORVANDE_RCFI by its number, either just to confirm that it
 * exists or to fetch its contents. Both functions open the connection, read the first row at most
 * and close everything before returning; an empty optional means that no row matched.
 */
#include "servicedesk/rcfi_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/texto.h"

namespace korv {

std::optional<QString> lerNumeroRcfi(const QString &numero) {
    std::optional<QString> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT RCFI FROM KORVANDE_RCFI WHERE RCFI = ?");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(numero)});
    if (!rs.EOF_()) r = rs.texto(QStringLiteral("RCFI"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

std::optional<PedidoRcfiLido> lerPedidoRcfi(const QString &numero) {
    std::optional<PedidoRcfiLido> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // Unlike lerNumeroRcfi, this query also asks for SIT_REG = 'E', so a number found there can
    // still come back empty here.
    TEXTO_SQL = QStringLiteral(
        "SELECT ASSUNTO, DETALHE_ASSUNTO, CFS, SPS FROM KORVANDE_RCFI WHERE SIT_REG = 'E' AND RCFI = ?");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(numero)});
    if (!rs.EOF_()) {
        PedidoRcfiLido p;
        p.assunto = rs.texto(QStringLiteral("ASSUNTO"));
        if (!rs.nulo(QStringLiteral("CFS"))) p.cfs = rs.texto(QStringLiteral("CFS"));
        p.detalhe = rs.texto(QStringLiteral("DETALHE_ASSUNTO"));
        p.sps = rs.texto(QStringLiteral("SPS"));
        r = p;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
