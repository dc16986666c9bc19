// Billing records built from the fiscal documents, and the repairs of the
// billing and receivable links of the finance and logistics-billing
// modules.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// The status a billing entry takes from the position of its service order.
int statusDaPosicao(const QVariant &sps) {
    if (sps.isNull()) return 714;
    switch (sps.toInt()) {
    case 360: case 385: return 714;
    case 470: case 473: case 474: case 500: case 511: case 513: case 518: return 719;
    case 570: case 571: case 572: case 590: case 591: return 721;
    case 990: case 993: case 996: return 939;
    default: return 714;
    }
}

}  // namespace

void registrarRotinasFaturamento() {
    // One billing record per active fiscal document of kind 1, 4, 7 or 20,
    // once per outgoing-goods link (once when it has none).
    registrar({
        .nome = s("GRAVAR_RECEITA_FATURAMENTO"),
        .descricao = s("CRIA UM REGISTRO DE FATURAMENTO (fin_receita_faturamento) PARA CADA DOCUMENTO FISCAL ATIVO "
                       "DE PRNF 1, 4, 7 OU 20, UM POR VINCULO DE SAIDA; SPS 939 PARA PRNF 7 E 20, 719 PARA 1 E 4"),
        .leitura = s("SELECT A.PRNF, A.NR_FISCAL, A.DT_EM, A.HR_EM, A.CUS, B.RMX FROM FISCAL_ARQLF AS A "
                     "LEFT JOIN fiscal_arqlf_arqsaida AS B ON B.NR_FISCAL = A.NR_FISCAL "
                     "WHERE A.SIT_REG = 'E' AND A.PRNF IN (1, 4, 7, 20)"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const int prnf = int(l.inteiro(s("PRNF")));
                ex.executar(s("INSERT INTO fin_receita_faturamento (NR_FISCAL, DT_EM, HR_EM, CUS, SPS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, 'E')"),
                            {l.valor(s("NR_FISCAL")), textoOuNulo(l, s("DT_EM")), textoOuNulo(l, s("HR_EM")),
                             l.valor(s("CUS")), (prnf == 7 || prnf == 20) ? 939 : 719});
            },
    });

    // Each active dispatch of a fiscal document of kind 1, 4, 7 or 20 linked
    // to the fiscal billing of its service order (or, for kind 20 without a
    // service order, of its sale); NR_FAT 0 when that billing is not found,
    // null when the billing line found has none.
    // A dispatch with neither a service order nor, for kind 20, a sale has
    // nothing to look the billing up by and is passed over.
    registrar({
        .nome = s("GRAVAR_RECEITA_FATURAMENTO_RELFAT"),
        .descricao = s("LIGA OS REGISTROS DE FATURAMENTO DAS EXPEDICOES ATIVAS (derec_rmx_reldados) DE DOCUMENTOS "
                       "DE PRNF 1, 4, 7 OU 20 AO NR_FAT DA OS (fin_receita_relfat_serv) OU DA VENDA "
                       "(fin_receita_relfat_com), GRAVANDO fin_receita_faturamento_relfat"),
        .leitura = s("SELECT A.OS_ADECLI, A.RMX, F.NR_FISCAL, F1.PRNF, B.nFAT, C.nVDA FROM derec_rmx_reldados AS A "
                     "LEFT JOIN fiscal_arqlf_arqsaida AS F ON F.RMX = A.RMX "
                     "LEFT JOIN FISCAL_ARQLF AS F1 ON F1.NR_FISCAL = F.NR_FISCAL "
                     "LEFT JOIN fin_receita_faturamento AS B ON B.NR_FISCAL = F.NR_FISCAL "
                     "LEFT JOIN DEREC_RMX_COM AS C ON C.RMX = A.RMX "
                     "WHERE A.SIT_REG = 'E' AND F1.PRNF IN (1, 4, 7, 20)"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                std::optional<Linha> fat;
                if (!l.nulo(s("OS_ADECLI")))
                    fat = ex.primeira(s("SELECT NR_FAT FROM fin_receita_relfat_serv WHERE NR_OS = ?"),
                                      {l.valor(s("OS_ADECLI"))});
                else if (l.inteiro(s("PRNF")) == 20 && !l.nulo(s("nVDA")))
                    fat = ex.primeira(s("SELECT NR_FAT FROM fin_receita_relfat_com WHERE nVDA = ?"),
                                      {l.valor(s("nVDA"))});
                else
                    return;
                // 0 when no line was found; a line without its number gives
                // a link without one (a null is carried as null).
                const QVariant nrFat = !fat                   ? QVariant(0)
                                       : fat->nulo(s("NR_FAT")) ? QVariant()
                                                              : QVariant(fat->inteiro(s("NR_FAT")));
                ex.executar(s("INSERT INTO fin_receita_faturamento_relfat (nFAT, NR_FAT, SIT_REG) VALUES (?, ?, 'E')"),
                            {l.valor(s("nFAT")), nrFat});
            },
    });

    // The customer order of each active billing record, from the last line
    // of its service lines' order items; a record whose last line carries
    // no order keeps its own.
    registrar({
        .nome = s("ATUALIZAR_NR_OCC_FATURAMENTO"),
        .descricao = s("GRAVA EM CADA REGISTRO DE FATURAMENTO ATIVO (fin_receita_faturamento) O NR_OCC DOS ITENS DE "
                       "PEDIDO (fin_occ_arqpedido_detalhe) DAS OS DO SEU FATURAMENTO FISCAL"),
        .leitura = s("SELECT nFAT FROM fin_receita_faturamento WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const auto linhas = ex.ler(
                    s("SELECT A.nFAT, F.NR_FAT, F1.vVDA, F1.vServ, F1.vFat, F1.vFrete, F1.vSeguro, F1.vOutros, "
                      "F1.vDesc, F1.vReceita, F1.CCSP, F2.NR_NFE, F2.DT_NFE, F3.NR_OCC "
                      "FROM fin_receita_faturamento AS A "
                      "LEFT JOIN fin_receita_faturamento_relfat AS F ON F.nFAT = A.nFAT "
                      "LEFT JOIN fin_receita_relfat AS F1 ON F1.NR_FAT = F.NR_FAT "
                      "LEFT JOIN fin_receita_relfat_serv AS F2 ON F2.NR_FAT = F.NR_FAT "
                      "LEFT JOIN fin_occ_arqpedido_detalhe AS F3 ON F3.NR_OS = F2.NR_OS "
                      "WHERE A.SIT_REG = 'E' AND A.nFAT = ?"),
                    {l.valor(s("nFAT"))});
                qint64 occ = 0;
                for (const Linha &f : linhas) occ = f.nulo(s("NR_OCC")) ? 0 : f.inteiro(s("NR_OCC"));
                Atribuicoes a;
                if (occ != 0) a.por(s("NR_OCC"), occ);
                a.fixo(s("SIT_REG = 'E'"))
                    .executar(ex, s("fin_receita_faturamento"), s("SIT_REG = 'E' AND nFAT = ?"), {l.valor(s("nFAT"))});
            },
    });

    // Every active receivable of a billing record's fiscal document takes
    // the record's number (the record read last wins).
    registrar({
        .nome = s("ATUALIZAR_NFAT_RECEITA"),
        .descricao = s("GRAVA EM CADA RECEITA ATIVA (fin_receita) O nFAT DO REGISTRO DE FATURAMENTO ATIVO "
                       "(fin_receita_faturamento) DO MESMO NR_FISCAL"),
        .leitura = s("SELECT nFAT, NR_FISCAL FROM fin_receita_faturamento WHERE SIT_REG = 'E' AND NR_FISCAL IS NOT NULL"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ex.executar(s("UPDATE fin_receita SET nFAT = ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
                            {l.valor(s("nFAT")), l.valor(s("NR_FISCAL"))});
            },
    });

    // One link per active fiscal billing record, its number in both columns;
    // no existing link is looked for.
    registrar({
        .nome = s("GRAVAR_FATLOG_FATURAMENTO_RELFAT"),
        .descricao = s("GRAVA UM VINCULO (fatlog_faturamento_relfat, nFat = NR_FAT) PARA CADA FATURAMENTO FISCAL "
                       "ATIVO (fatlog_fatfiscal); UMA SEGUNDA EXECUCAO GRAVA TODOS DE NOVO"),
        .leitura = s("SELECT NR_FAT FROM fatlog_fatfiscal WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ex.executar(s("INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (?, ?, 'E')"),
                            {l.valor(s("NR_FAT")), l.valor(s("NR_FAT"))});
            },
    });

    // The status of each billing entry from the position of its service
    // orders (the line read last decides), the first position row the
    // server returns (no order is asked for); a line whose order has no
    // active position leaves its entry alone.
    registrar({
        .nome = s("ATUALIZAR_SPS_ARQRELFAT"),
        .descricao = s("GRAVA O SPS DAS ENTRADAS DE FATURAMENTO (fatlog_arqrelfat) PELA POSICAO DAS SUAS OS "
                       "(os_arquivo_posicao): 360/385 -> 714; 470..518 -> 719; 570..591 -> 721; 990/993/996 -> 939; "
                       "OUTRAS -> 714"),
        .leitura = s("SELECT * FROM fatlog_arqrelfat_serv WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("NR_OS")) || l.nulo(s("IDFat"))) return;
                const auto pos = ex.primeira(s("SELECT SPS FROM os_arquivo_posicao WHERE SIT_REG = 'E' AND NR_OS = ?"),
                                             {l.valor(s("NR_OS"))});
                if (!pos) return;
                ex.executar(s("UPDATE fatlog_arqrelfat SET SPS = ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND idFat = ?"),
                            {statusDaPosicao(pos->valor(s("SPS"))), l.valor(s("IDFat"))});
            },
    });

    // The billed total of each active fiscal billing: sales plus services,
    // or the services alone without a sales total. A record without a
    // services total has no total to write and is passed over.
    registrar({
        .nome = s("ATUALIZAR_TOTAL_FATFISCAL"),
        .descricao = s("GRAVA vTotFat = vTotVda + vTotServ (OU SO vTotServ) EM CADA FATURAMENTO FISCAL ATIVO "
                       "(fatlog_fatfiscal)"),
        .leitura = s("SELECT NR_FAT, vTotServ, vTotVda, vTotFat FROM fatlog_fatfiscal WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("vTotServ"))) return;
                // Summed from the totals as they stand: the records are read
                // before the run is confirmed.
                ex.executar(s("UPDATE fatlog_fatfiscal SET vTotFat = vTotServ + COALESCE(vTotVda, 0), SIT_REG = 'E' "
                              "WHERE SIT_REG = 'E' AND NR_FAT = ? AND vTotServ IS NOT NULL"),
                            {l.valor(s("NR_FAT"))});
            },
    });

    // The original value of each active invoice from its value; an invoice
    // without a value keeps its original one.
    registrar({
        .nome = s("ATUALIZAR_VORIG_FATURA"),
        .descricao = s("GRAVA vOrig = vFATURA EM CADA FATURA ATIVA (FIN_RECEITA_FATURA) QUE TEM VALOR"),
        .leitura = s("SELECT * FROM FIN_RECEITA_FATURA WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("vFATURA"))) return;
                // The value as it stands: the invoices are read before the run
                // is confirmed.
                ex.executar(s("UPDATE FIN_RECEITA_FATURA SET vOrig = vFATURA, SIT_REG = 'E' "
                              "WHERE SIT_REG = 'E' AND NR_FATURA = ? AND vFATURA IS NOT NULL"),
                            {l.valor(s("NR_FATURA"))});
            },
    });
}

}  // namespace korv::devtools::repair
