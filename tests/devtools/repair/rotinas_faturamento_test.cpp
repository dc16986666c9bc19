// The billing records built from the fiscal documents and the repairs of
// the billing and receivable links, over minimal fixtures.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

// Adds nothing to the base fixture but gives these tests a suite of their own. In the expected
// texts of its cases a bar parts the columns, a semicolon parts the rows and a lone hyphen is a
// null, so "79|-|E;80|-|E" is two rows with a null NR_FAT.
class RotinasFaturamento : public RotinasReparo {};

// In the first case document 10 has two dispatch links and yields two records, while 11 has none
// and still yields one; type 99, a null type and an inactive document yield nothing. In the
// second, record 77 reaches 9000 through OS 500, and 78 reaches 9100 through sale 40. OS 501 has
// no billing line, so document 11 gives NR_FAT 0, with a null nFAT because it has no billing
// record. OS 503 has a null line before 9300, and the null is kept. In the last case 100.5 + 20
// gives 120.5, null sales count as zero, and null services leave the total at 7.
TEST_P(RotinasFaturamento, RegistrosDeFaturamento) {
    rodarCasos({
        {"um registro por vinculo de saida, so dos tipos 1, 4, 7 e 20", "GRAVAR_RECEITA_FATURAMENTO",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, DT_EM, HR_EM, CUS, SIT_REG) VALUES "
          "(10, 4, '2024-03-05', NULL, 7, 'E'), (11, 20, '2024-03-06', '10:11:12', NULL, 'E'), "
          "(12, 99, NULL, NULL, NULL, 'E'), (13, NULL, NULL, NULL, NULL, 'E'), (14, 1, NULL, NULL, NULL, 'X')",
          "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG) VALUES (10, 1, 'E'), (10, 2, 'E')"},
         {{"SELECT NR_FISCAL, DT_EM, HR_EM, CUS, SPS, SIT_REG FROM fin_receita_faturamento ORDER BY NR_FISCAL, nFAT",
           "10|2024-03-05|-|7|719|E;10|2024-03-05|-|7|719|E;11|2024-03-06|10:11:12|-|939|E"}}},
        // NR_FAT 0 only when the lookup finds no line; a line found whose
        // NR_FAT is null gives a link without a billing number.
        {"vinculo pela OS, pela venda do tipo 20, ou NR_FAT 0 sem linha; NR_FAT nulo fica nulo; sem OS nem venda nada",
         "GRAVAR_RECEITA_FATURAMENTO_RELFAT",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, SIT_REG) VALUES (10, 4, 'E'), (11, 7, 'E'), (12, 20, 'E'), "
          "(13, 1, 'E'), (15, 99, 'E'), (16, 4, 'E'), (17, 20, 'E')",
          "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG) VALUES (10, 1, 'E'), (11, 2, 'E'), (12, 3, 'E'), "
          "(13, 4, 'E'), (10, 5, 'E'), (15, 6, 'E'), (16, 7, 'E'), (17, 8, 'E')",
          "INSERT INTO derec_rmx_reldados (OS_ADECLI, RMX, SIT_REG) VALUES (500, 1, 'E'), (501, 2, 'E'), "
          "(NULL, 3, 'E'), (NULL, 4, 'E'), (502, 5, 'X'), (500, 6, 'E'), (503, 7, 'E'), (NULL, 8, 'E')",
          "INSERT INTO fin_receita_faturamento (nFAT, NR_FISCAL, SIT_REG) VALUES (77, 10, 'E'), (78, 12, 'E'), "
          "(79, 16, 'E'), (80, 17, 'E')",
          "INSERT INTO fin_receita_relfat_serv (NR_FAT, NR_OS) VALUES (9000, 500), (NULL, 503), (9300, 503)",
          "INSERT INTO DEREC_RMX_COM (RMX, nVDA, SIT_REG) VALUES (3, 40, 'E'), (8, 41, 'E')",
          "INSERT INTO fin_receita_relfat_com (NR_FAT, nVDA) VALUES (9100, 40), (NULL, 41)"},
         {{"SELECT nFAT, NR_FAT, SIT_REG FROM fin_receita_faturamento_relfat ORDER BY NR_FAT, nFAT",
           "79|-|E;80|-|E;-|0|E;77|9000|E;78|9100|E"}}},
        {"NR_OCC da ultima linha; sem pedido mantem o seu", "ATUALIZAR_NR_OCC_FATURAMENTO",
         {"INSERT INTO fin_receita_faturamento (nFAT, NR_FISCAL, NR_OCC, SIT_REG) VALUES (1, 10, 3, 'E'), "
          "(2, 11, 4, 'E'), (3, 12, 5, 'E'), (4, 13, 6, 'X')",
          "INSERT INTO fin_receita_faturamento_relfat (nFAT, NR_FAT) VALUES (1, 100), (2, 200), (4, 100)",
          "INSERT INTO fin_receita_relfat_serv (NR_FAT, NR_OS) VALUES (100, 500), (200, 600)",
          "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, SIT_REG) VALUES (7, 500, 'E'), (NULL, 600, 'E')"},
         {{"SELECT nFAT, NR_OCC FROM fin_receita_faturamento ORDER BY nFAT", "1|7;2|4;3|5;4|6"}}},
        {"um vinculo por faturamento fiscal ativo, o numero nas duas colunas", "GRAVAR_FATLOG_FATURAMENTO_RELFAT",
         {"INSERT INTO fatlog_fatfiscal (NR_FAT, SIT_REG) VALUES (5, 'E'), (6, 'X'), (8, 'E')"},
         {{"SELECT nFat, NR_FAT, SIT_REG FROM fatlog_faturamento_relfat ORDER BY NR_FAT", "5|5|E;8|8|E"}}},
        {"SPS pela posicao da OS; sem posicao ativa nada", "ATUALIZAR_SPS_ARQRELFAT",
         {"INSERT INTO fatlog_arqrelfat (idFat, SPS, SIT_REG) VALUES (1, 1, 'E'), (2, 1, 'E'), (3, 1, 'E'), "
          "(4, 1, 'E'), (5, 1, 'E')",
          "INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (1, 50, 'E'), (2, 51, 'E'), (3, 52, 'E'), "
          "(4, 53, 'E'), (5, 54, 'E')",
          "INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (50, 513, 'E'), (51, 600, 'E'), "
          "(52, 996, 'E'), (53, NULL, 'E'), (54, 360, 'X')"},
         {{"SELECT idFat, SPS FROM fatlog_arqrelfat ORDER BY idFat", "1|719;2|714;3|939;4|714;5|1"}}},
        {"total de vendas e servicos, so servicos, ou nada sem servicos", "ATUALIZAR_TOTAL_FATFISCAL",
         {"INSERT INTO fatlog_fatfiscal (NR_FAT, vTotVda, vTotServ, vTotFat, SIT_REG) VALUES (1, 100.5, 20, 0, 'E'), "
          "(2, NULL, 20, 0, 'E'), (3, 10, NULL, 7, 'E'), (4, 1, 1, 9, 'X')"},
         {{"SELECT NR_FAT, vTotFat FROM fatlog_fatfiscal ORDER BY NR_FAT", "1|120.5;2|20;3|7;4|9"}}},
    });
}

// Receipt 2 matches billing records 2 and 3 of document 11 and ends with 3, so the result depends
// on the order in which the records are read. Receipt 3 keeps 8 because the only record of
// document 12 is inactive, and receipt 5 keeps 7 because document 13 has none. In the last case
// the due date fills only a missing payment date: invoice 1 takes 2024-05-10, invoice 2 keeps
// 2024-06-01. A null vpag stays null, and the inactive invoice 3 is left as it was.
TEST_P(RotinasFaturamento, ReceitasEFaturas) {
    rodarCasos({
        {"nFAT nas receitas ativas do mesmo documento; o ultimo lido vale", "ATUALIZAR_NFAT_RECEITA",
         {"INSERT INTO fin_receita_faturamento (nFAT, NR_FISCAL, SIT_REG) VALUES (1, 10, 'E'), (2, 11, 'E'), "
          "(3, 11, 'E'), (4, 12, 'X')",
          "INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, nFAT, SIT_REG) VALUES (1, 10, NULL, 'E'), "
          "(2, 11, NULL, 'E'), (3, 12, 8, 'E'), (4, 10, 9, 'X'), (5, 13, 7, 'E')"},
         {{"SELECT NR_RECEITA, nFAT FROM fin_receita ORDER BY NR_RECEITA", "1|1;2|3;3|8;4|9;5|7"}}},
        {"vOrig do valor da fatura; sem valor mantem", "ATUALIZAR_VORIG_FATURA",
         {"INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vFATURA, vOrig, SIT_REG) VALUES (1, 12.5, NULL, 'E'), "
          "(2, NULL, 3, 'E'), (3, 7, 1, 'X')"},
         {{"SELECT NR_FATURA, vOrig FROM FIN_RECEITA_FATURA ORDER BY NR_FATURA", "1|12.5;2|3;3|1"}}},
        {"vpag regravado, troco e desconto zerados, pagamento previsto pelo vencimento", "ATUALIZAR_FIN_RECEITA_FATURA",
         {"INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vpag, vTroco, vDesc, DT_VCTO, DT_PPGTO, SIT_REG) VALUES "
          "(1, 12.5, 1, 2, '2024-05-10', NULL, 'E'), (2, NULL, 1, 2, '2024-06-10', '2024-06-01', 'E'), "
          "(3, 4, 1, 2, '2024-07-10', NULL, 'X')"},
         {{"SELECT NR_FATURA, vpag, vTroco, vDesc, DT_PPGTO FROM FIN_RECEITA_FATURA ORDER BY NR_FATURA",
           "1|12.5|0|0|2024-05-10;2|-|0|0|2024-06-01;3|4|1|2|-"}}},
    });
}

// The client order of a sale written on the fiscal billing and the
// fiscal document's references of its dispatch; a client order text with
// an apostrophe is compared and stored as it is.
TEST_P(RotinasFaturamento, PedidoDoClienteDasVendas) {
    // Sale 1 is the only one whose chain is complete: its order text finds NR_OCC 50, dispatch 600
    // leads to document 10, and that document owns invoice 900 and a reference row. Sale 2 has no
    // registered order, sale 3 stops at dispatch 601, which has no fiscal document, and sale 4 has
    // a null order. Document 11 belongs to no sale here, so its 2 and X must survive. The doubled
    // quote in the SQL stands for a single one in the stored text.
    rodarCasos({
        {"pedido do cliente no faturamento e na referencia", "ATUALIZAR_FATFISCAL_OCC",
         {"INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, SIT_REG) VALUES (1, 'PED''1', 'E'), (2, 'SEMPEDIDO', 'E'), "
          "(3, 'PED3', 'E'), (4, NULL, 'E')",
          "INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (50, 'PED''1', 'E'), (51, 'PED3', 'E')",
          "INSERT INTO DEREC_RMX_COM (RMX, nVDA, SIT_REG) VALUES (600, 1, 'E'), (601, 3, 'E')",
          "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG) VALUES (10, 600, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC, SIT_REG) VALUES (900, 10, NULL, 'E'), "
          "(901, 11, 2, 'E')",
          "INSERT INTO FISCAL_ARQLF_REF_PRNF (NR_FISCAL, ORDEM_COMPRA, SIT_REG) VALUES (10, NULL, 'E'), "
          "(11, 'X', 'E')"},
         {{"SELECT NR_FAT, NR_OCC FROM fatlog_fatfiscal ORDER BY NR_FAT", "900|50;901|2"},
          {"SELECT NR_FISCAL, ORDEM_COMPRA FROM FISCAL_ARQLF_REF_PRNF ORDER BY NR_FISCAL", "10|PED'1;11|X"}}},
    });
}

// The lookups of the billing repairs ask the server for no order: the
// first and the last row are those the server returns. Each routine runs
// over rows that reach its lookups, and no statement it runs orders.
TEST_P(RotinasFaturamento, ConsultasNaoPedemOrdem) {
    // This row serves two routines: nFAT 1 starts the chain through billing 100 and OS 500 to
    // order 7, and document 10 ties it to the receipt inserted below.
    sql("INSERT INTO fin_receita_faturamento (nFAT, NR_FISCAL, SIT_REG) VALUES (1, 10, 'E')");
    sql("INSERT INTO fin_receita_faturamento_relfat (nFAT, NR_FAT) VALUES (1, 100)");
    sql("INSERT INTO fin_receita_relfat_serv (NR_FAT, NR_OS) VALUES (100, 500)");
    sql("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, SIT_REG) VALUES (7, 500, 'E')");
    sql("INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, SIT_REG) VALUES (1, 10, 'E')");
    // Read both by the routine that writes the billing links and by the one that adds up the
    // totals.
    sql("INSERT INTO fatlog_fatfiscal (NR_FAT, vTotVda, vTotServ, SIT_REG) VALUES (5, 1, 2, 'E')");
    sql("INSERT INTO fatlog_arqrelfat (idFat, SPS, SIT_REG) VALUES (1, 1, 'E')");
    sql("INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (1, 50, 'E')");
    // Two active positions for the same OS give the look-up a real choice of row. Which one is
    // taken is up to the server, so the resulting SPS is not checked here.
    sql("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (50, 513, 'E'), (50, 996, 'E')");
    sql("INSERT INTO FIN_RECEITA_FATURA (NR_RECEITA, vFATURA, SIT_REG) VALUES (1, 3, 'E')");
    // The loop opens no transaction of its own around each routine, so the routines share the rows
    // above and must not depend on starting from untouched tables.
    for (const char *r : {"ATUALIZAR_NR_OCC_FATURAMENTO", "ATUALIZAR_NFAT_RECEITA", "GRAVAR_FATLOG_FATURAMENTO_RELFAT",
                          "ATUALIZAR_SPS_ARQRELFAT", "ATUALIZAR_TOTAL_FATFISCAL", "ATUALIZAR_VORIG_FATURA"}) {
        SCOPED_TRACE(r);
        QStringList ordenados;
        int comandos = 0;
        // The callback holds references to the two locals of this pass, so it must be replaced
        // before they go out of scope.
        capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
            ++comandos;
            if (texto.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) ordenados << texto;
        });
        // A failed EXPECT does not leave the test, unlike an ASSERT, so the line that drops the
        // callback is still reached.
        EXPECT_EQ(rodar(QString::fromLatin1(r)), devtools::repair::Resultado::Feito);
        capturarComandos({});
        // A single command could be just the opening reading. Asking for more than one keeps the
        // check below from passing merely because the routine found no rows and never reached its
        // look-ups.
        EXPECT_GT(comandos, 1);
        // On failure the message lists the full text of each ordered statement, one per line.
        EXPECT_TRUE(ordenados.isEmpty()) << ordenados.join(QLatin1Char('\n')).toStdString();
    }
}

// GoogleTest runs the bodies of a TEST_P suite only once it is instantiated with parameters, so a
// new fixture class in this style needs such a line of its own.
KORV_NOS_DOIS_MOTORES(RotinasFaturamento);

}  // namespace korv::teste
