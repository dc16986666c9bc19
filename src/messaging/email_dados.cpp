/*
 * Two lookups on the main database for the mail screens: the two event rights of a user's live
 * access row, and the name, address, type and species of one register row. Both put their
 * statements in the shared TEXTO_SQL, bind the values as parameters and close the record set and
 * the connection before they return.
 */
#include "messaging/email_dados.h"

#include "core/banco.h"
#include "core/globais.h"

namespace korv {

std::optional<DireitosEventos> lerDireitosEventos(qint32 usuario) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT P_CPRA, P_DER FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {usuario});
    std::optional<DireitosEventos> r;
    if (!rs.EOF_()) r = DireitosEventos{rs.texto(QStringLiteral("P_CPRA")), rs.texto(QStringLiteral("P_DER"))};
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

std::optional<RazaoDoEmail> lerRazaoDoEmail(const QString &tabela, qint32 crs) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT * FROM %1 WHERE CRS = ?").arg(tabela);
    Recordset rs(&c, TEXTO_SQL, {crs});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        return std::nullopt;
    }
    RazaoDoEmail r;
    r.razaoSocial = rs.texto(QStringLiteral("RAZAO_SOCIAL"));
    // When this read throws, for a table without the column, email stays empty and emailNulo keeps
    // its initial true, just as for a null address.
    try {
        r.email = rs.texto(QStringLiteral("EMAIL"));
        r.emailNulo = rs.nulo(QStringLiteral("EMAIL"));
    } catch (...) {
    }
    // The register keeps the codes of the type and the species; their names
    // come from the reference tables.
    QVariant idt, ide;
    // A code that cannot be read stays invalid, and its name lookup below is skipped.
    try {
        idt = rs.Fields(QStringLiteral("IDtRS"));
        ide = rs.Fields(QStringLiteral("IDeRS"));
    } catch (...) {
    }
    rs.Close();
    if (idt.isValid() && !idt.isNull()) {
        TEXTO_SQL = QStringLiteral("SELECT TIPO_RS FROM SIS_RS_IDTIPO WHERE IDtRS = ?");
        r.tipoRs = c.escalar(TEXTO_SQL, {idt}).toString();
    }
    if (ide.isValid() && !ide.isNull()) {
        TEXTO_SQL = QStringLiteral("SELECT ESPECIE_RS FROM sis_rs_cliente_ESPECIE WHERE IDeRS = ?");
        r.especieRs = c.escalar(TEXTO_SQL, {ide}).toString();
    }
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
