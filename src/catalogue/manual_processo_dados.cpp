#include "catalogue/manual_processo_dados.h"

#include "core/banco.h"

namespace korv::catalogo {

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
    Recordset rs(CONEXAO_BANCO,
                 QStringLiteral("SELECT dRS FROM korvande_doc_relatorio_rps WHERE SIT_REG = 'E' AND PRINT = ? ORDER BY ID"),
                 {print});
    std::optional<QString> d;
    if (!rs.EOF_()) d = rs.texto(QStringLiteral("dRS"));
    rs.Close();
    FECHAR_CONEXAO();
    return d;
}

ContagemFormularios contarFormularios() {
    ContagemFormularios n;
    CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral("SELECT  CMS, REV19 from korvande18_formulario WHERE SIT_REG='E'");
    Recordset rs(CONEXAO_BANCO, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs.nulo(QStringLiteral("CMS"))) continue;
        const QString cms = rs.texto(QStringLiteral("CMS"));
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

}  // namespace korv::catalogo
