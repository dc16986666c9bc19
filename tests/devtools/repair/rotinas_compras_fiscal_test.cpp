// Purchase requests and orders, customer-order lines of returned service
// orders, and fiscal-book and service-sale fields, over minimal fixtures.
#include "devtools/repair/casos_reparo.h"

#include "platform/encerrar.h"

namespace korv::teste {

using devtools::repair::Resultado;

class RotinasComprasFiscal : public RotinasReparo {};

TEST_P(RotinasComprasFiscal, LivroFiscalEVendasDeServico) {
    rodarCasos({
        {"cnop 17 / PRNF 71 ativos passam a 3", "ATUALIZAR_CNOP_FISCAL_ARQLF",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, CNOP, PRNF, SIT_REG) VALUES (1, 17, 71, 'E'), (2, 17, 71, 'E'), "
          "(3, 17, 71, 'X'), (4, 17, 70, 'E')"},
         {{"SELECT NR_FISCAL, CNOP FROM FISCAL_ARQLF WHERE NR_FISCAL < 5 ORDER BY NR_FISCAL", "1|3;2|3;3|17;4|17"}},
         "forma atualizados 2registro(s)"},
        {"vNF vazio recebe vPROD; conta todo item fechado lido", "ATUALIZAR_VNF_FISCAL_ARQLF_RELNOTA",
         {"INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, vNF, vPROD, SIT_REG) VALUES (601, NULL, 12.5, 'F'), "
          "(602, 3, 9, 'F'), (603, NULL, NULL, 'F'), (604, NULL, 5, 'E')"},
         {{"SELECT IDpRnf, vNF, SIT_REG FROM FISCAL_ARQLF_RELNOTA ORDER BY IDpRnf",
           "601|12.5|F;602|3|F;603|-|F;604|-|E"}},
         "FORAM ATUALIZADOS - 3"},
        {"linhas das OS devolvidas atendidas e pedido recalculado; documento sem pendencia so conta",
         "ATUALIZAR_FIN_OCC_ARQPEDIDO_DETALHE",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, CNOP, PRNF, IDtRS, CRS, SIT_REG) VALUES (20, 18, 3, 1, 4, 'E'), "
          "(21, 18, 3, 1, 4, 'E'), (22, 18, 3, 1, 5, 'E')",
          "INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, NR_OCC) VALUES (20, 70, 5), (20, 71, NULL), "
          "(22, 72, 5)",
          "INSERT INTO fin_occ (NR_OCC, SPS, SIT_REG) VALUES (5, 921, 'E')",
          "INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OS, NR_OCC, vOC, vSERV, SPS, SIT_REG) VALUES "
          "(1, 70, 5, 9, 9, 736, 'E'), (2, 71, 5, 9, 9, 736, 'E'), (3, 72, 5, 9, 9, 736, 'E')"},
         {{"SELECT IDOCC, vOC, vSERV, SPS FROM fin_occ_arqpedido_detalhe ORDER BY IDOCC", "1|0|0|740;2|9|9|736;3|9|9|736"},
          {"SELECT QTDE, QTDE_ATDE, QTDE_PDTE, SPS FROM fin_occ WHERE NR_OCC = 5", "3|1|2|921"}},
         "forma atualizados 2registro(s)"},
        {"data da venda de servico como saida dos seus movimentos", "ATUALIZAR_FISCAL_LFRELESTQSERV",
         {"INSERT INTO OSVDA (OSVDA, DT_EM, SIT_REG) VALUES (30, '2020-03-05', 'E'), (31, '2020-04-01', 'E'), "
          "(32, '2020-05-01', 'X')",
          "INSERT INTO FISCAL_LFRELESTQSERV (ID, CTRLS, NR_CTRLS) VALUES (1, 'OSVDA', 30), (2, 'OS', 30), "
          "(3, 'OSVDA', 32)"},
         {{"SELECT ID, DT_SAIDA FROM FISCAL_LFRELESTQSERV ORDER BY ID", "1|2020-03-05;2|-;3|-"}},
         "forma atualizados 2registro(s)"},
    });
}

// Request items complete when each receipt covers the quantity; then the
// orders none of whose items is still at 165. A row whose link is missing
// writes nothing: the order or request found for the row before it is not
// used again (item 4 and order 102 would otherwise be complete).
TEST_P(RotinasComprasFiscal, ItensEOrdensDeCompra) {
    rodarCasos({
        {"itens a 166, ordens a 778; sem vinculo nada", "ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO",
         {"INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF, SIT_REG) VALUES (10, 100, 'E'), (11, 101, 'E'), "
          "(13, 103, 'E'), (12, 104, 'X')",
          "INSERT INTO compra_pcfor_arqpedido (IDpPCFOR, NR_PCFOR, CODPROD, QTDE, SPS, SIT_REG) VALUES "
          "(1, 10, 7, 10, 165, 'E'), (2, 10, 8, 10, 165, 'E'), (3, 11, 7, 10, 165, 'E'), (4, 12, 7, 1, 165, 'E'), "
          "(5, 11, 9, 1, 165, 'X')",
          "INSERT INTO compra_rmerc_arqpedido (NR_OCF, CODPROD, QTDE, SIT_REG) VALUES (100, 7, 4, 'E'), "
          "(100, 7, 6, 'E'), (100, 8, 12, 'E'), (101, 7, 10, 'E')",
          "INSERT INTO FIN_OCF (NR_OCF, SPS, SIT_REG) VALUES (100, 1, 'E'), (101, 1, 'E'), (102, 1, 'E'), "
          "(103, 1, 'E')"},
         {{"SELECT IDpPCFOR, SPS FROM compra_pcfor_arqpedido ORDER BY IDpPCFOR", "1|165;2|166;3|166;4|165;5|165"},
          {"SELECT NR_OCF, SPS FROM FIN_OCF ORDER BY NR_OCF", "100|1;101|778;102|1;103|778"}}},
    });
}

// The values that stop a run undo it whole: the rows written before stay
// unwritten, and a routine with a handler of its own reports under its code.
TEST_P(RotinasComprasFiscal, ValoresQueParamDesfazemAExecucao) {
    sql("INSERT INTO OSVDA (OSVDA, DT_EM, SIT_REG) VALUES (30, '2020-03-05', 'E'), (31, NULL, 'E')");
    sql("INSERT INTO FISCAL_LFRELESTQSERV (ID, CTRLS, NR_CTRLS) VALUES (1, 'OSVDA', 30)");
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_FISCAL_LFRELESTQSERV")), Resultado::Falhou);
    EXPECT_EQ(linhas("SELECT DT_SAIDA FROM FISCAL_LFRELESTQSERV"), "-");
    EXPECT_EQ(dlg->textos().size(), 2);

    sql("INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF, SIT_REG) VALUES (10, 100, 'E')");
    sql("INSERT INTO compra_rmerc_arqpedido (NR_OCF, CODPROD, QTDE, SIT_REG) VALUES (100, 7, 10, 'E')");
    sql("INSERT INTO compra_pcfor_arqpedido (IDpPCFOR, NR_PCFOR, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(1, 10, 7, 10, 165, 'E'), (2, NULL, 7, 1, 165, 'E')");
    dlg->responder(Resposta::Sim);
    EXPECT_THROW(devtools::repair::executarRotina(QStringLiteral("ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO")), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, QStringLiteral("D157098"));
    EXPECT_EQ(ROTINA_ERRO, QStringLiteral("ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO"));
    EXPECT_EQ(linhas("SELECT SPS FROM compra_pcfor_arqpedido ORDER BY IDpPCFOR"), "165;165");

    // A key the statements take as a number and find empty stops the run:
    // a returned service order's pending row without its order number, and
    // an invoice link without its invoice.
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, CNOP, PRNF, IDtRS, CRS, SIT_REG) VALUES (20, 18, 3, 1, 4, 'E')");
    sql("INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, NR_OCC) VALUES (20, 70, 5), (20, NULL, 5)");
    sql("INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OS, NR_OCC, vOC, vSERV, SPS, SIT_REG) VALUES "
        "(1, 70, 5, 9, 9, 736, 'E')");
    dlg->limpar();
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_FIN_OCC_ARQPEDIDO_DETALHE")), Resultado::Falhou);
    EXPECT_EQ(linhas("SELECT SPS FROM fin_occ_arqpedido_detalhe"), "736");

    sql("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL) VALUES (900, 20)");
    sql("INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (NULL, 900)");
    sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_DF) VALUES (20, 1234, '2024-01-02')");
    dlg->limpar();
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_NF_FATURAMENTO")), Resultado::Falhou);
}

// The readings and look-ups ask the server for no order: rows come as the
// server returns them, a look-up takes the first row it returns.
TEST_P(RotinasComprasFiscal, LeiturasEConsultasNaoPedemOrdem) {
    const QStringList compras = {
        "INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF, SIT_REG) VALUES (10, 100, 'E')",
        "INSERT INTO compra_pcfor_arqpedido (IDpPCFOR, NR_PCFOR, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(1, 10, 7, 10, 165, 'E')",
        "INSERT INTO compra_rmerc_arqpedido (NR_OCF, CODPROD, QTDE, SIT_REG) VALUES (100, 7, 10, 'E')",
        "INSERT INTO FIN_OCF (NR_OCF, SPS, SIT_REG) VALUES (100, 1, 'E')"};
    conferirOrdens({
        {"ATUALIZAR_CNOP_FISCAL_ARQLF",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, CNOP, PRNF, SIT_REG) VALUES (1, 17, 71, 'E')"},
         {},
         1},
        {"ATUALIZAR_VNF_FISCAL_ARQLF_RELNOTA",
         {"INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, vNF, vPROD, SIT_REG) VALUES (601, NULL, 12.5, 'F')"},
         {},
         1},
        {"ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO", compras, {}, 6},
        {"GRAVAR_FIN_OCF", compras, {}, 3},
        {"ATUALIZAR_FIN_OCC_PENDENTES", {"INSERT INTO fin_occ (NR_OCC, CRS, SPS, SIT_REG) VALUES (5, 4, 921, 'E')"}, {}, 1},
        {"ATUALIZAR_FIN_OCC_ARQPEDIDO_DETALHE",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, CNOP, PRNF, IDtRS, CRS, SIT_REG) VALUES (20, 18, 3, 1, 4, 'E')",
          "INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, NR_OCC) VALUES (20, 70, 5)",
          "INSERT INTO fin_occ (NR_OCC, SPS, SIT_REG) VALUES (5, 921, 'E')"},
         {},
         2},
        {"ATUALIZAR_FISCAL_LFRELESTQSERV",
         {"INSERT INTO OSVDA (OSVDA, DT_EM, SIT_REG) VALUES (30, '2020-03-05', 'E')"},
         {},
         1},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasComprasFiscal);

}  // namespace korv::teste
