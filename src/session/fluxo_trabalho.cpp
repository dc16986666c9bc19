/*
 * Lays out the workflow grid and fills it with the active items whose PSE lies in a given range.
 * The loader gathers the rows in memory and closes the database before it touches the grid. Cells
 * are matched to columns by position, so the column list and the row built in the loader must keep
 * the same order.
 */
#include "session/fluxo_trabalho.h"

#include "core/banco.h"
#include "platform/flexgrid.h"

#include <QDate>

namespace korv {

void AJUSTAR_GRIDFLUXO_TRABALHO(FlexGrid *g) {
    g->definirColunas({
        {u"NR FLUXO", 1000, Alinhamento::Esquerda},
        {u"CTRL", 1000, Alinhamento::Esquerda},
        {u"NR_CTRL", 1200, Alinhamento::Esquerda},
        {u"COMENTARIO", 5000, Alinhamento::Esquerda},
        {u"STATUS", 4000, Alinhamento::Centro},
        {u"PSE-PROCESSO KORVANDE A EXECUTAR", 5000, Alinhamento::Esquerda},
        {u"DADOS DA EMISSÃO ", 4000, Alinhamento::Esquerda},
        {u"STATUS DO PROCESSO KORVANDE", 10000, Alinhamento::Esquerda}});
}

void CARREGAR_GRIDFLUXO_TRABALHO(FlexGrid *g, int de, int ate) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // The left joins keep an item whose process, user or status row is missing. BETWEEN includes
    // both ends, so 2030 and 2033 are listed too.
    TEXTO_SQL = QStringLiteral(
        "SELECT A.NR_FLUXO, A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PSE, A.CUS, A.DT_EM, A.HR_EM, A.SPS, "
        "A.SIT_REG, B.SEL, U.NOME AS USUARIO, Z.STATUS FROM FLUXO_TRABALHO A "
        "LEFT JOIN korvande_doc_pse_processo B ON B.PSE = A.PSE "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.PSE BETWEEN ? AND ?");
    Recordset rs(&c, TEXTO_SQL, {de, ate});
    QVector<QVector<QString>> linhas;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString sel = rs.texto(QStringLiteral("SEL"));
        QString emissao;
        // One null among user code, date and time leaves the whole cell blank. User ANA with
        // 2020-01-31 and 14:30:59 gives "ANA-31/01/2020-14:30".
        if (!rs.nulo(QStringLiteral("CUS")) && !rs.nulo(QStringLiteral("DT_EM")) && !rs.nulo(QStringLiteral("HR_EM")))
            emissao = rs.texto(QStringLiteral("USUARIO")) + QStringLiteral("-") +
                      QDate::fromString(rs.texto(QStringLiteral("DT_EM")), QStringLiteral("yyyy-MM-dd"))
                          .toString(QStringLiteral("dd/MM/yyyy")) +
                      QStringLiteral("-") + rs.texto(QStringLiteral("HR_EM")).left(5);
        // A null SEL, as when no process row matches the PSE, gives an empty process cell instead
        // of a bare "2031-".
        linhas.push_back({rs.texto(QStringLiteral("NR_FLUXO")), rs.texto(QStringLiteral("CTRL")),
                          rs.texto(QStringLiteral("NR_CTRL")), rs.texto(QStringLiteral("COMENTARIO")),
                          rs.texto(QStringLiteral("STATUS_FLX")),
                          rs.nulo(QStringLiteral("SEL")) ? QString()
                                                         : rs.texto(QStringLiteral("PSE")) + QStringLiteral("-") + sel,
                          emissao, rs.texto(QStringLiteral("STATUS"))});
    }
    rs.Close();
    FECHAR_CONEXAO();
    // An empty result never reaches setLinhas: the grid stays as the caller laid it out and is
    // still shown.
    if (!linhas.isEmpty()) g->setLinhas(linhas);
    g->show();
}

}  // namespace korv
