/*
 * Gives the text of a status code from a dictionary table of the database, and the place of a code
 * in a work flow held in a constant table. The first lookup picks its table and code column by
 * kind, runs one query on the shared connection and releases it before returning. The second scans
 * its ranges in memory and builds a fixed-width map of letters with an action text behind it.
 * Neither calls the other.
 */
#include "core/textos_status.h"

#include "core/banco.h"

namespace korv {

namespace {

// Table and column names cannot be bound as statement values, so they are put into the SQL text.
// They come from this constant list alone; what the caller passes as kind is only compared.
struct Dicionario {
    const char *tipo;
    const char *tabela;
    const char *coluna;
};

const Dicionario DICIONARIOS[] = {
    {"SAIDA", "SIS_SITSAIDA", "SSP"},
    {"KORVANDE", "ZTR_STATUS", "SPS"},
    {"STATUS DE ENTRADA", "SIS_SITENTRADA", "SEP"},
    {"CTRLEPF", "OSZTR_STCTRLS", "STCTRLS"},
    {"RME", "ZTR_STRME", "STRME"},
};

// Both ends of a range belong to it, and a single code has equal ends. The position has to be
// stored because stages do not rise with the codes: 230 is at stage 6, 300 at stage 4.
struct Etapa {
    int de, ate;
    int posicao;  // 1..18 the current stage; 0 every stage passed
    const char *texto;
};

// Codes in ascending order; a code outside every range has every stage ahead.
const Etapa ETAPAS[] = {
    {15, 15, 1, "AGUARDA LASTRO"},
    {47, 49, 1, "ENVIAR RMR AO CTRLP"},
    {200, 200, 5, ""},
    {201, 201, 5, "TECNICO"},
    {202, 205, 5, ""},
    {209, 209, 5, "TEC FINALIZANDO ORCA REPROVADO"},
    {210, 210, 5, "TEC REPARANDO ORCA APROVADO"},
    {211, 211, 5, "TEC REPARANDO OS"},
    {212, 212, 5, "TEC REPARANDO OIP"},
    {213, 213, 5, "OS AG.REINICIO TECNICO"},
    {214, 214, 5, "OIP AG.REINICIO TECNICO"},
    {216, 216, 5, "GAR NEGADA RETRABALHO TEC"},
    {217, 217, 5, "GLAUDO TEC NEGADO RETRABALHO TEC"},
    {218, 218, 5, "REPROVADA CQ AG.RETR TECNICO"},
    {219, 219, 5, "RTRABALHO TECNICO"},
    {220, 223, 5, "AG.REINICIO TRABALHO"},
    {225, 225, 5, "OS COM OIP REPARANDO"},
    {230, 230, 6, "AGUARDA S.TEC EMITIR ORÇAMENTO"},
    {231, 231, 6, "S.TEC SOLICITAR CPRA"},
    {232, 232, 6, "S.TEC POSICAO GARANTIA"},
    {235, 235, 6, "S.TEC SOLUÇÃO TEC"},
    {236, 236, 6, "S.TEC GARANTIA VENDA"},
    {237, 237, 6, "S.TEC POSIÇÃO DO SERVIÇO"},
    {247, 250, 6, "S.TEC DIAGNOSTICO"},
    {270, 280, 14, "PRENOTA"},
    {300, 300, 4, "ENVIAR RELATORIO CLIENTE"},
    {301, 301, 4, "POSIÇÃO DO CLIENTE"},
    {302, 302, 4, "ENVIAR RELATORIO CLIENTE"},
    {303, 303, 4, "POSIÇÃO DO CLIENTE"},
    {304, 304, 4, "ENVIAR RELATORIO CLIENTE"},
    {305, 305, 4, ""},
    {308, 308, 4, "INFORMAR LAUDO TECNICO"},
    {309, 309, 4, "POSIÇÃO DO CLIENTE"},
    {310, 310, 4, "R.IMPACTO AG.EMISSÃO"},
    {311, 311, 4, "R.IMPACTO AG.TX"},
    {312, 312, 4, "R.IMPACTO AG.APROVAÇÃO"},
    {313, 313, 4, "AG SOLUÇÃO CTRLP"},
    {315, 318, 4, "SOLICITAR VEM"},
    {319, 322, 4, "INFORMAR VEM"},
    {330, 334, 4, "LIBERAR RME P/EMBALAR"},
    {340, 340, 4, "ENCAMINHAR CTRLSAIDA RMA"},
    {345, 345, 4, "GSA NEGADA-INFORMAR LD TEC"},
    {346, 346, 4, "GSA NEGADA-POSICAO CLIENTE"},
    {350, 350, 3, "RECEBER RMR RECOM"},
    {351, 351, 3, "RECEBER RMR GARANTIA"},
    {352, 352, 3, "RECEBER RMR ENTRADA"},
    {355, 355, 3, "RME REMESSA REJEITADA"},
    {358, 358, 3, "RME PROTOCOLO RECUSADO"},
    {359, 359, 3, "RME RECEBER PEDIDO VENDA"},
    {360, 360, 9, "CTRLP EMITIR RME"},
    {361, 361, 3, ""},
    {365, 365, 8, "SCRAP SOLICITAR VEM"},
    {366, 366, 8, "DIV SOLICITAR VEM"},
    {367, 367, 8, "DEV SOLICITAR VEM"},
    {368, 368, 8, "BAD SOLICITAR VEM"},
    {369, 369, 8, "SCRAP AGUARDA VEM"},
    {370, 370, 8, "DIV AGUARDA VEM"},
    {371, 371, 8, "BAD AGUARDA VEM"},
    {372, 372, 8, "DEV AGUARDA VEM"},
    {373, 373, 4, "INFORMAR ORÇAMENTO AO CLIENTE"},
    {374, 374, 4, "ENVIAR RELATORIO CLIENTE"},
    {375, 375, 4, "AGUARDA POSICAO CLIENTE"},
    {376, 376, 4, "ORCA APROVADO LIBERAR P/REPARO"},
    {377, 377, 4, "RELATORIO REPROVADO"},
    {378, 378, 4, "REPROVADO LIBERAR P/TECNICO"},
    {379, 379, 3, ""},
    {380, 381, 4, "CTRLP ENVIAR LABO EXTERNO"},
    {385, 385, 4, "CTRLS LABO EXTERNO"},
    {396, 396, 4, "AGUARDA RETORNO GTERZ"},
    {400, 411, 7, "CTRLE DE QUALIDADE"},
    {415, 415, 4, "AUDITAR VENDA"},
    {430, 430, 4, "INSPEÇÃO VISUAL"},
    {451, 451, 10, "EMBALAGEM RECEBER RME "},
    {454, 454, 11, "EMBALAGEM EMBALANDO"},
    {499, 499, 12, "ENVIAR EXPEDIÇÃO"},
    {500, 500, 13, "EXPEDIÇÃO RECEBER RME"},
    {510, 510, 13, "SEPARAR PRENOTA"},
    {515, 518, 16, "LIBERAR NFe"},
    {520, 520, 18, "CTRL SAIDA-COLETAR "},
    {521, 521, 18, "CTRL SAIDA-ENTREGAR "},
    {522, 522, 18, "CTRL SAIDA-RETIRAR "},
    {523, 523, 18, "PROCESSO DE ENTREGA"},
    {524, 524, 18, "COLETANDO MATERIAL"},
    {525, 525, 18, "ENTREGANDO MATERIAL"},
    {526, 526, 18, "RETIRANDO MATERIAL"},
    {590, 595, 15, "REGISTRAR NFe"},
    {596, 596, 17, "EMITIR COLETA"},
    {597, 597, 17, "EMITIR ENTREGA"},
    {598, 598, 17, "COLETA EM ANDAMENTO"},
    {599, 599, 17, ""},
    {615, 615, 14, "EMITIR NFe RETORNO"},
    {985, 999, 0, "ENECERRADO"},
};

// Width of the map. No `posicao` may exceed it, as the letters after the current stage number this
// minus `posicao`.
constexpr int ETAPAS_NO_MAPA = 18;

}  // namespace

QString BUSCAR_STATUS(const QString &tipo, qint16 sps) {
    const Dicionario *d = nullptr;
    for (const auto &x : DICIONARIOS)
        if (tipo == QLatin1String(x.tipo)) {
            d = &x;
            break;
        }
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // A kind without a dictionary has no statement to run: it fails as a
    // statement does, and the caller's handler reports it.
    if (!d) throw ErroBanco(QStringLiteral("tipo de status sem dicionário: ") + tipo);
    // The text column is named STATUS in each dictionary, so only the table and the code column
    // vary.
    TEXTO_SQL = QStringLiteral("SELECT STATUS FROM %1 WHERE %2 = ?")
                    .arg(QLatin1String(d->tabela), QLatin1String(d->coluna));
    Recordset rs(&c, TEXTO_SQL, {sps});
    // The empty result is tested first because there is no field to read then, and the text is
    // taken while the recordset is still open.
    const QString r = rs.EOF_() ? QString() : rs.texto(QStringLiteral("STATUS"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Scans the ranges for the one that holds the code. 211 is at position 5, so it gives four "A",
// one "L" and thirteen "E", eighteen in all, then "TEC REPARANDO OS".
QString BUSCAR_ACAO_STATUS_PROCESSO(qint16 sps) {
    for (const auto &e : ETAPAS) {
        // This stop relies on the ascending order of the table: once a range starts above the
        // code, no later one can hold it. 215 passes the range of 214, stops at 216 and gets
        // eighteen "E". A range added out of order could be missed.
        if (sps < e.de) break;
        if (sps > e.ate) continue;
        // Position 0 has no current stage, so it is handled before the count `posicao - 1`, which
        // would be negative. 990 gives eighteen "A" and the text.
        if (e.posicao == 0) return QString(ETAPAS_NO_MAPA, QLatin1Char('A')) + QString::fromUtf8(e.texto);
        // At the ends one of the runs is empty: stage 1 has no "A" before its "L", and stage 18 no
        // "E" after it.
        return QString(e.posicao - 1, QLatin1Char('A')) + QLatin1Char('L') +
               QString(ETAPAS_NO_MAPA - e.posicao, QLatin1Char('E')) + QString::fromUtf8(e.texto);
    }
    // Codes in a gap, below 15 or above 999 end here, with no action text.
    return QString(ETAPAS_NO_MAPA, QLatin1Char('E'));
}

}  // namespace korv
