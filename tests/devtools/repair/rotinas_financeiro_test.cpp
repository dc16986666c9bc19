// Billing invoices, expenses, the stock rows of one sale, the stock of
// every product and the product register's code column, over minimal
// fixtures.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

class RotinasFinanceiro : public RotinasReparo {};

TEST_P(RotinasFinanceiro, FaturasDespesasEProdutos) {
    rodarCasos({
        {"NF-e propria do cliente 4 na fatura; sem vinculo ou sem NF-e nada", "ATUALIZAR_NF_FATURAMENTO",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (10, 1, 4, 'E'), (11, 1, 4, 'E'), "
          "(12, 1, 5, 'E'), (13, 1, 4, 'E'), (14, 1, 4, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL) VALUES (900, 10), (901, 11), (902, 12), (903, 13)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (50, 900), (51, 901), (52, 902), (53, 903)",
          "INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_DF) VALUES (10, 1234, '2024-01-02'), "
          "(11, NULL, NULL), (12, 99, '2024-01-01'), (14, 98, '2024-01-01')",
          "INSERT INTO fatlog_faturamento (nFAT, NR_NFFat, mDFat, DT_NFFat, SIT_REG) VALUES "
          "(50, NULL, 0, NULL, 'E'), (51, NULL, 0, '2023-05-05', 'E'), (52, NULL, 0, NULL, 'E'), "
          "(53, NULL, 0, NULL, 'E')"},
         {{"SELECT nFAT, NR_NFFat, mDFat, DT_NFFat FROM fatlog_faturamento ORDER BY nFAT",
           "50|1234|1|2024-01-02;51|1|1|2023-05-05;52|-|0|-;53|-|0|-"}}},
        {"so as faturas de total zero; sem receita o total fica zero", "ATUALIZAR_TOTAIS_FATURAMENTO",
         {"INSERT INTO fatlog_faturamento (nFAT, vTotFat, vTotReceita, vTotFrete, vTotIST, SIT_REG) VALUES "
          "(1, 0, 150.25, 3, 4, 'E'), (2, 0, NULL, 3, 4, 'E'), (3, 10, 20, 3, 4, 'E'), (4, NULL, 20, 3, 4, 'E')"},
         {{"SELECT nFAT, vTotFat, vTotFrete, vTotIST FROM fatlog_faturamento ORDER BY nFAT",
           "1|150.25|0|0;2|0|0|0;3|10|3|4;4|-|3|4"}}},
        {"despesa excluida recebe o nLDesp; detalhes ativos excluidos", "ATUALIZAR_FIN_DESPESA",
         {"INSERT INTO FIN_DESPESA (NR_DESPESA, nLDesp, SIT_REG) VALUES (1, NULL, 'X'), (2, NULL, 'E'), (3, 9, 'X')",
          "INSERT INTO FIN_DESPESA_ARQLDESP (ID, NR_DESPESA, nLDesp, SIT_REG) VALUES (1, 1, 11, 'X'), "
          "(2, 1, 12, 'E'), (3, 2, 21, 'X'), (4, 2, 22, 'E'), (5, 3, NULL, 'X'), (6, 3, 31, 'E'), (7, 4, 41, 'E')"},
         {{"SELECT NR_DESPESA, nLDesp FROM FIN_DESPESA ORDER BY NR_DESPESA", "1|11;2|-;3|9"},
          {"SELECT ID, SIT_REG FROM FIN_DESPESA_ARQLDESP ORDER BY ID", "1|X;2|X;3|X;4|X;5|X;6|X;7|E"}}},
        {"SFRP E vira 1 e R vira 2; outros ficam", "ATUALIZAR_SFRP_PRODUTO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, TC, sFRP, SIT_REG) VALUES (9001, 'E', 'E', 'E'), (9002, 'E', 'R', 'E'), "
          "(9003, 'E', '1', 'E'), (9004, 'S', 'E', 'E'), (9005, 'E', NULL, 'E'), (9006, 'E', 'E', 'X')"},
         {{"SELECT CODPROD, sFRP FROM SIS_PRODUTO WHERE CODPROD > 9000 ORDER BY CODPROD",
           "9001|1;9002|2;9003|1;9004|E;9005|-;9006|E"}}},
        {"estoque de cada produto ativo recalculado", "RECALCULAR_ESTOQUE_GERAL_SECOES",
         {"INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'X')"},
         {{"SELECT CODPROD, SIT_REG FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD > 9000", "9001|E"}}},
    });
}

// Three rows of the sale's stock, sub-items 1 to 3, stamped with the
// session user, date and time; a second run adds three more.
TEST_P(RotinasFinanceiro, TresLinhasDeEstoqueDaVendaACadaExecucao) {
    for (int vez = 1; vez <= 2; ++vez) {
        dlg->limpar();
        ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_LFRELESTQVDA")), devtools::repair::Resultado::Feito);
        EXPECT_EQ(dlg->textos().size(), 1);
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT RMR, ITEM, SUBITEM, CODPROD, SERIE_PECA, CTRL_INTERNO, DT_EM, SPS, SIT_REG "
                                    "FROM fiscal_lfrelestqvda WHERE RMR = 40980 AND SUBITEM = 2")),
              QStringLiteral("40980|1|2|12083|S/N|S/N|2026-12-18|105|E;40980|1|2|12083|S/N|S/N|2026-12-18|105|E"));
    EXPECT_EQ(contar(QStringLiteral("fiscal_lfrelestqvda"), QStringLiteral("RMR = 40980 AND CUS = ? AND HR_EM IS NOT NULL"),
                     {cus}),
              6);
}

KORV_NOS_DOIS_MOTORES(RotinasFinanceiro);

}  // namespace korv::teste
