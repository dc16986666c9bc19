/*
 * Lists the active service products as rows of text, with the column table driving both the grid
 * and the SELECT. Each column carries its SQL expression, so field i of the result is column i of
 * the grid. The filter's period and codes add conditions to the shared TEXTO_SQL, with their
 * values gathered in the same order. The rows are read whole into memory, which lets the screen
 * close the connection before it shows them.
 */
#include "reports/relatorio_servico_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/texto.h"

namespace korv {

const QVector<ColunaGrade> &colunasServico() {
    constexpr auto C = Alinhamento::Centro;
    constexpr auto E = Alinhamento::Esquerda;
    // Codes are text in a workbook.
    constexpr auto T = TipoColuna::Texto;
    // Titles are decoded as UTF-8 for their accents, while the expressions are plain column names.
    auto k = [](const char *titulo, int largura, Alinhamento a, const char *expressao,
                TipoColuna tipo = TipoColuna::Automatico) {
        return ColunaGrade(QString::fromUtf8(titulo), largura, a, QString::fromLatin1(expressao), tipo);
    };
    // A new column needs its expression here and, if its table is not yet joined, a join in
    // carregarServico; the aliases must match that statement.
    static const QVector<ColunaGrade> c = {
        k("CODPROD", 1000, C, "A.CODPROD"),
        k("CODIGO", 1000, C, "A.CODIGO", T),
        k("DESCRIÇÃO DO PRODUTO", 6000, E, "A.NOME_PRODUTO"),
        k("PN CLIENTE", 2000, E, "P.PN_CLIENTE", T),
        k("EQUIPAMENTO", 3000, E, "K.NOME_EQP"),
        k("CLASSE DO PRODUT0", 3000, E, "K1.CLASSE_PRODUTO"),
        k("FABRICANTE", 6000, E, "F.FABRICANTE"),
        k("MARCA", 4000, E, "M.MARCA"),
        k("DM", 800, C, "S.DM", T),
        k("Departamento", 3000, E, "DP.NOME_DEPTO"),
        k("Setor", 2000, E, "N.NOME_SETOR"),
        k("NCM", 1000, C, "A.NCM", T),
    };
    return c;
}

// Pairs the label under which the filter holds a code with the condition it adds. Each condition
// has exactly one question mark, because the loop that uses it binds one value.
const QVector<CondicaoServico> &condicoesServico() {
    static const QVector<CondicaoServico> c = {
        {"LBLcFABR", " AND A.cFABR = ?"},    {"LBLcMAR", " AND A.cMAR = ?"},    {"LBLEQP", " AND S.EQP = ?"},
        {"LBLCLPROD", " AND S.CLPROD = ?"},  {"LBLcMODE", " AND S.cMODE = ?"},  {"LBLcPARTN", " AND P.cPARTN = ?"},
        {"LBLcDepto", " AND A.cDepto = ?"},  {"LBLcSetor", " AND A.cSetor = ?"},
    };
    return c;
}

QVector<QVector<QString>> carregarServico(Conexao &c, const FiltroServico &f) {
    QStringList campos;
    for (const ColunaGrade &g : colunasServico()) campos << g.expressao;
    // Left joins keep a product that has no service record, maker or department. A product with
    // two rows in SIS_PRODUTO_PNCLIENTE is listed twice, once for each client number.
    TEXTO_SQL = QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) +
                QStringLiteral(
                    " FROM SIS_PRODUTO A"
                    " LEFT JOIN sis_produto_servico S ON S.CODPROD = A.CODPROD"
                    " LEFT JOIN SIS_PRODUTO_FABR F ON F.cFABR = A.cFABR"
                    " LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = A.cMAR"
                    " LEFT JOIN sis_produto_servico_eqp K ON K.EQP = S.EQP"
                    " LEFT JOIN sis_produto_servico_eqp_classeprod K1 ON K1.CLPROD = S.CLPROD"
                    " LEFT JOIN sis_produto_partn_familia L ON L.cFamProd = A.cFamProd"
                    " LEFT JOIN SIS_PRODUTO_PNCLIENTE P ON P.CODPROD = A.CODPROD"
                    " LEFT JOIN SIS_PRODUTO_PARTN J ON J.cPARTN = P.cPARTN"
                    " LEFT JOIN sis_rs_empresa_diretoria_depto DP ON DP.cDepto = A.cDepto"
                    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor N ON N.cSetor = A.cSetor"
                    " LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS"
                    " WHERE A.SIT_REG = 'E' AND A.TC = 'S'");
    QVariantList v;
    // The column name is inserted as text, so it must be a real column of SIS_PRODUTO; the screen
    // passes DT_EM or DT_ATUA. Both end dates are included.
    if (!f.colunaPeriodo.isEmpty() && !f.inicio.isEmpty()) {
        TEXTO_SQL += QStringLiteral(" AND A.%1 BETWEEN ? AND ?").arg(f.colunaPeriodo);
        v << f.inicio << f.fim;
    }
    for (const CondicaoServico &cond : condicoesServico()) {
        const QString codigo = f.codigos.value(QString::fromLatin1(cond.rotulo));
        // A label without a code adds neither condition nor value, which keeps the question marks
        // and the list in step.
        if (codigo.isEmpty()) continue;
        TEXTO_SQL += QLatin1String(cond.condicao);
        v << numeroOuNulo(codigo);
    }
    static const struct {
        const char *texto, *coluna;
    } ordens[] = {{"Produto", "A.NOME_PRODUTO"},
                  {"Codigo", "A.CODPROD"},
                  {"PN Cliente", "P.PN_CLIENTE"},
                  {"Data de Atualização", "A.DT_ATUA"},
                  {"Data de Cadastro", "A.DT_EM"}};
    // Used when no word matches. "Produto" gives "A.NOME_PRODUTO, A.CODPROD, P.cPNCLIENTE", so
    // products of the same name stay apart and their client numbers keep a fixed order.
    QString ordem = QStringLiteral("A.CODPROD, P.cPNCLIENTE");
    for (const auto &o : ordens)
        if (f.ordem == QString::fromUtf8(o.texto))
            ordem = QLatin1String(o.coluna) + QStringLiteral(", A.CODPROD, P.cPNCLIENTE");
    TEXTO_SQL += QStringLiteral(" ORDER BY ") + ordem;
    QSqlQuery q = c.executar(TEXTO_SQL, v);
    QVector<QVector<QString>> linhas;
    const int n = int(colunasServico().size());
    while (q.next()) {
        // Sized from the column table, so a row has one cell for each selected field.
        QVector<QString> l(n);
        for (int i = 0; i < n; ++i) l[i] = textoValor(q.value(i));
        linhas << l;
    }
    q.finish();
    // An empty list means nothing was found; the screen then shows its message and leaves only the
    // header row.
    return linhas;
}

}  // namespace korv
