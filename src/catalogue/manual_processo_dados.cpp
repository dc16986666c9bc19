/*
 * Each function here runs one read: it opens the shared connection with CONECTAR_BANCO, queries
 * through a Recordset, copies what it needs into plain Qt values, then closes the Recordset and
 * after it the connection. Nothing returned refers back to the database, so callers may keep the
 * results. The connection is reached through the global CONEXAO_BANCO, and most queries pass
 * through the global TEXTO_SQL, so a call replaces the text a caller had left there.
 */
#include "catalogue/manual_processo_dados.h"

#include "core/banco.h"
#include "core/data_br.h"

namespace korv::catalogo {

// An absent result and an empty list differ: without link rows the answer is nullopt, while link
// rows whose joined name is null give an empty list. The LEFT JOIN yields such a null name when no
// report has the linked cREL.
std::optional<QList<RelatorioAnexado>> relatoriosDoProcesso(qint64 pse) {
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral(
        "Select A.PSE,A.cREL,B.RELATORIO from korvande_doc_relatorio_pse AS A "
        " LEFT JOIN korvande_doc_relatorio AS B ON B.cREL =A.cREL where A.SIT_REG ='E' AND A.PSE =?");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL, {pse});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        return std::nullopt;
    }
    QList<RelatorioAnexado> nomes;
    for (; !rs.EOF_(); rs.MoveNext())
        if (!rs.nulo(QStringLiteral("RELATORIO")))
            nomes.append({rs.texto(QStringLiteral("RELATORIO")), rs.numero(QStringLiteral("cREL"))});
    rs.Close();
    FECHAR_CONEXAO();
    return nomes;
}

// When crel is given it decides alone and relatorio is ignored; the name is matched only without
// it. Both queries share one connection, and the first Recordset is closed before the second
// opens.
RelatorioDoManual lerRelatorioDoManual(const QString &relatorio, std::optional<qint64> crel) {
    RelatorioDoManual r;
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    Conexao *c = CONEXAO_BANCO;
    Recordset rs(c,
                 crel ? QStringLiteral("SELECT cREL FROM korvande_doc_relatorio WHERE SIT_REG = 'E' AND cREL = ?")
                      : QStringLiteral("SELECT cREL FROM korvande_doc_relatorio WHERE SIT_REG = 'E' AND RELATORIO = ?"),
                 {crel ? QVariant(*crel) : QVariant(relatorio)});
    if (!rs.EOF_()) r.cREL = rs.texto(QStringLiteral("cREL"));
    rs.Close();
    // Zero stands for three cases: no report found, a code that does not read as a number, and a
    // code of 0. In these leuImpressoes stays false, which lets the caller tell "layouts not
    // looked up" from "looked up, none found".
    const qint64 codigo = r.cREL ? r.cREL->toLongLong() : 0;
    if (codigo != 0) {
        r.leuImpressoes = true;
        Recordset l(c, QStringLiteral("SELECT NOME_REL, PRINT FROM korvande_doc_relatorio_rps WHERE SIT_REG = 'E' AND cREL = ?"),
                    {codigo});
        for (; !l.EOF_(); l.MoveNext()) r.impressoes << l.texto(QStringLiteral("PRINT"));
        l.Close();
    }
    FECHAR_CONEXAO();
    return r;
}

std::optional<QString> dRSDaImpressao(const QString &print) {
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    // The first row the server returns.
    TEXTO_SQL = QStringLiteral("SELECT dRS FROM korvande_doc_relatorio_rps WHERE SIT_REG = 'E' AND PRINT = ?");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL, {print});
    std::optional<QString> d;
    // A row that is found always fills the optional, even with an empty dRS text; nullopt means
    // that no row matched.
    if (!rs.EOF_()) d = rs.texto(QStringLiteral("dRS"));
    rs.Close();
    FECHAR_CONEXAO();
    return d;
}

ContagemFormularios contarFormularios() {
    ContagemFormularios n;
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT  * from korvande18_formulario WHERE SIT_REG='E'");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs.nulo(QStringLiteral("CMS"))) continue;
        const QString cms = rs.texto(QStringLiteral("CMS"));
        // CMS is compared as text, so only the exact forms "1" to "18" count: "07" or "19" adds to
        // no module. A form with CMS "7" and REV19 "OK" raises formularios[6] and marcados[6], so
        // marcados can't exceed formularios for a module.
        for (int m = 1; m <= 18; ++m) {
            if (cms != QString::number(m)) continue;
            ++n.formularios[m - 1];
            if (!rs.nulo(QStringLiteral("REV19")) && rs.texto(QStringLiteral("REV19")) == QLatin1String("OK"))
                ++n.marcados[m - 1];
            break;
        }
    }
    rs.Close();
    FECHAR_CONEXAO();
    return n;
}

QVector<QVector<QString>> fluxoDasOrdens(const QVariant &cus, const QVariant &pse) {
    CONECTAR_BANCO(QStringLiteral("KORVANDE"));
    // The LEFT JOINs keep a workflow row even when its order, product or invoice is absent. The
    // CTRL = 'OS' condition goes with the join of NR_CTRL to NR_OS. A join that finds several
    // matches, such as two invoices with one RMR, repeats the workflow row once for each.
    TEXTO_SQL = QStringLiteral(
        "SELECT A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PSE, A.DT_EM, A.HR_EM, A.CUS, A.SIT_REG, "
        "C.NR_OS, C.CTRL_INTERNO, C.SERIE_PECA, C.CODPROD, C.RMR, C.CCSP, P.CODIGO, P.NOME_PRODUTO, PN.PN_CLIENTE, "
        "L.NR_DF, L.DT_DF, R.RAZAO_SOCIAL, U.NOME AS TECNICO, Z.STATUS "
        "FROM FLUXO_TRABALHO AS A "
        "LEFT JOIN OS AS C ON C.NR_OS = A.NR_CTRL "
        "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = C.CODPROD "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS PN ON PN.CODPROD = C.CODPROD "
        "LEFT JOIN FISCAL_ARQLF AS L ON L.RMR = C.RMR "
        "LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = L.CRS "
        "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS "
        "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
        "WHERE A.CUS = ? AND A.PSE = ? AND A.CTRL = 'OS'");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL, {cus, pse});
    QVector<QVector<QString>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QString nota;
        // The invoice cell needs both number and date; with either one null it stays empty. The
        // number is padded with zeros to nine digits, so 1234 becomes 000001234, and a longer
        // number is not cut.
        if (!rs.nulo(QStringLiteral("NR_DF")) && !rs.nulo(QStringLiteral("DT_DF")))
            nota = QStringLiteral("%1").arg(rs.numero(QStringLiteral("NR_DF")), 9, 10, QLatin1Char('0')) +
                   QLatin1Char('-') + dataIsoParaBr(rs.texto(QStringLiteral("DT_DF")), QString());
        // The cells are positional: changing their order here shifts values under other headings
        // of the grid.
        linhas.push_back({rs.texto(QStringLiteral("NR_CTRL")), rs.texto(QStringLiteral("PN_CLIENTE")),
                          rs.texto(QStringLiteral("NOME_PRODUTO")), rs.texto(QStringLiteral("CTRL_INTERNO")),
                          rs.texto(QStringLiteral("SERIE_PECA")), rs.texto(QStringLiteral("TECNICO")),
                          rs.texto(QStringLiteral("COMENTARIO")), rs.texto(QStringLiteral("RAZAO_SOCIAL")), nota,
                          rs.texto(QStringLiteral("STATUS"))});
    }
    rs.Close();
    FECHAR_CONEXAO();
    return linhas;
}

}  // namespace korv::catalogo
