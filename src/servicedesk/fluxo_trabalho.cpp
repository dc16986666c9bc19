/*
 * Lays out and fills the workflow grid. The loader lays the grid out first, runs one query that
 * left-joins the user, process and status tables, and gathers rows of eight text cells in the
 * order of the headings. The recordset and the connection are closed before the rows reach the
 * grid, and a load that finds nothing leaves just the layout.
 */
#include "servicedesk/fluxo_trabalho.h"

#include "core/banco.h"
#include "servicedesk/grade.h"

#include <QDate>
#include <QTime>

namespace korv {

void AJUSTAR_GRIDFLUXO_TRABALHO(FlexGrid *g) {
    const auto E = Alinhamento::Esquerda;
    montarGrade(g, {{"NR FLUXO", 1000, E},
                    {"CTRL", 1000, E},
                    {"NR_CTRL", 1200, E},
                    {"COMENTARIO", 5000, E},
                    {"STATUS", 4000, Alinhamento::Centro},
                    {"PSE-PROCESSO KORVANDE A EXECUTAR", 5000, E},
                    {"DADOS DA EMISSÃO ", 4000, E},
                    {"STATUS DO PROCESSO KORVANDE", 10000, E}});
}

int CARREGAR_GRIDFLUXO_TRABALHO(FlexGrid *g, int de, int ate) {
    AJUSTAR_GRIDFLUXO_TRABALHO(g);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT F.NR_FLUXO, F.CTRL, F.NR_CTRL, F.COMENTARIO, F.STATUS_FLX, F.PSE, F.CUS, F.DT_EM, F.HR_EM, F.SPS, "
        "U.NOME AS USUARIO, P.SEL, S.STATUS FROM FLUXO_TRABALHO F "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = F.CUS "
        "LEFT JOIN korvande_doc_pse_processo P ON P.PSE = F.PSE "
        "LEFT JOIN ZTR_STATUS S ON S.SPS = F.SPS "
        "WHERE F.SIT_REG = 'E' AND F.PSE >= ? AND F.PSE <= ?");
    // Binds `de` and `ate` in the order of the two markers, both ends included: 100 and 110 take
    // in both processes. An entry with a null PSE fails the comparisons and is left out.
    Recordset rs(&c, TEXTO_SQL, {de, ate});
    QVector<QVector<QString>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        QVector<QString> l(8);
        l[0] = rs.texto(QStringLiteral("NR_FLUXO"));
        l[1] = rs.texto(QStringLiteral("CTRL"));
        l[2] = rs.texto(QStringLiteral("NR_CTRL"));
        l[3] = rs.texto(QStringLiteral("COMENTARIO"));
        l[4] = rs.texto(QStringLiteral("STATUS_FLX"));
        // SEL is null when the join finds no process, and the cell then stays empty; PSE 105 with
        // SEL ABC gives "105-ABC".
        if (!rs.nulo(QStringLiteral("SEL")))
            l[5] = rs.texto(QStringLiteral("PSE")) + QLatin1Char('-') + rs.texto(QStringLiteral("SEL"));
        // The issuer cell needs user code, date and time together; the seconds are dropped, so
        // 14:05:30 ends it as 14:05.
        if (!rs.nulo(QStringLiteral("CUS")) && !rs.nulo(QStringLiteral("DT_EM")) && !rs.nulo(QStringLiteral("HR_EM"))) {
            const QDate d = QDate::fromString(rs.texto(QStringLiteral("DT_EM")), QStringLiteral("yyyy-MM-dd"));
            const QTime h = QTime::fromString(rs.texto(QStringLiteral("HR_EM")), QStringLiteral("HH:mm:ss"));
            l[6] = rs.texto(QStringLiteral("USUARIO")) + QLatin1Char('-') + d.toString(QStringLiteral("dd/MM/yyyy")) +
                   QLatin1Char('-') + h.toString(QStringLiteral("HH:mm"));
        }
        l[7] = rs.texto(QStringLiteral("STATUS"));
        linhas.append(l);
    }
    rs.Close();
    FECHAR_CONEXAO();
    // Counted before the move below, after which the vector's content can't be relied on.
    const int n = linhas.size();
    if (n > 0) {
        preencherGrade(g, std::move(linhas));
        g->show();
    }
    return n;
}

}  // namespace korv
