// Customer orders, products, shipments and the access keys of NF-e
// received from other firms, over minimal fixtures.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

// Adds nothing to RotinasReparo. GoogleTest ties parameterised cases to a fixture class, so a
// class of its own lets these cases be named and instantiated apart from the other repair suites.
class RotinasOrdens : public RotinasReparo {};

// Family: PN-A brings 30 to product 9001 and to both its part numbers, while the null family of
// PN-B neither clears that 30 nor links its own report row. NR_FAT: item 1 goes from document 10
// to 900, and item 2 from NR_OS 70 through document 11 to 901; item 4 keeps 6 because of its SPS
// 736, although document 10 has a number. Orders: in AB8HH201, products 200 and 201 share family 9
// and so end in one row. A detail with SIT_REG 'X' still yields its row (item 2 of order 1),
// whereas an order with 'X' yields none.
TEST_P(RotinasOrdens, PedidosEProdutos) {
    // In the expected text a bar parts columns, a semicolon parts rows and a dash stands for null.
    // Each case inserts what it needs; the second and third both use IDOCC 1 to 6, so neither may
    // lean on the other's rows.
    rodarCasos({
        {"familia no produto e em todos os seus PN; sem PN ativo nada", "ATUALIZAR_FAMILIA_PRODUTO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E')",
          "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES "
          "(9001, 9001, 'PN-A', 'E'), (9002, 9001, 'PN-B', 'E'), (9003, 9002, 'PN-C', 'X')",
          "INSERT INTO dranl_relproduto (ID, PN_CLIENTE, cFamProd, SIT_REG) VALUES (1, 'PN-A', 30, 'E'), "
          "(2, 'PN-C', 31, 'E'), (3, 'PN-Z', 32, 'E'), (4, 'PN-B', NULL, 'E')"},
         {{"SELECT CODPROD, cFamProd FROM SIS_PRODUTO WHERE CODPROD > 9000 ORDER BY CODPROD", "9001|30;9002|-"},
          {"SELECT cPNCLIENTE, cFamProd FROM SIS_PRODUTO_PNCLIENTE WHERE cPNCLIENTE > 9000 ORDER BY cPNCLIENTE",
           "9001|30;9002|30;9003|-"},
          {"SELECT ID, CODPROD FROM dranl_relproduto ORDER BY ID", "1|9001;2|-;3|-;4|-"}}},
        {"NR_FAT pelo documento do item ou da pendencia da sua OS", "ATUALIZAR_NR_FAT_PEDIDO_DETALHE",
         {"INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_FISCAL, NR_OS, SPS, NR_FAT, SIT_REG) VALUES "
          "(1, 10, NULL, 1, NULL, 'E'), (2, NULL, 70, 1, NULL, 'E'), (3, NULL, NULL, 1, 5, 'E'), "
          "(4, 10, NULL, 736, 6, 'E'), (5, 12, NULL, 1, 8, 'E'), (6, NULL, 71, 1, 9, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, SIT_REG) VALUES (900, 10, 'E'), (901, 11, 'E'), "
          "(902, 12, 'X')",
          "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, SIT_REG) VALUES (70, 11, 'E'), (71, NULL, 'E')"},
         {{"SELECT IDOCC, NR_FAT FROM fin_occ_arqpedido_detalhe ORDER BY IDOCC", "1|900;2|901;3|5;4|6;5|8;6|9"}}},
        {"linha nova com uma unidade; a segunda soma no relatorio; pedido AB8HH201 por familia", "CARREGAR_GRIDPEDIDO",
         {"INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (1, 'P1', 'E'), (2, 'AB8HH201', 'E'), (3, 'P3', 'X')",
          "INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, CODPROD, cFamProd, PN_CLIENTE, vVDA, QTDE, SPS, "
          "SIT_REG) VALUES (1, 1, 1, 100, 5, 'PN', 12.5, 1, 1, 'E'), (2, 1, 1, 100, 5, 'PN', 12.5, 1, 736, 'E'), "
          "(3, 2, 1, 200, 9, NULL, NULL, 1, NULL, 'E'), (4, 2, 1, 201, 9, NULL, NULL, NULL, 1, 'E'), "
          "(5, 3, 1, 300, 1, NULL, NULL, 1, 1, 'E'), (6, 1, 2, 101, 5, NULL, NULL, 1, 736, 'X')",
          "INSERT INTO fin_occ_zrelatorio_pedido (NR_OCC, ITEM, CODPROD, cFamProd, QTDE, QTDE_FAT, QTDE_LSTR, "
          "QTDE_DISPO, SIT_REG) VALUES (1, 1, 100, 5, 1, 1, 1, 0, 'E')"},
         {{"SELECT NR_OCC, ITEM, CODPROD, cFamProd, PN_CLIENTE, vVDA, QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO, "
           "QTDE_SURG, QTDE_CANC, SPS, SIT_REG FROM fin_occ_arqpedido ORDER BY NR_OCC, ITEM",
           "1|1|100|5|PN|12.5|1|1|1|0|0|0|932|E;1|2|101|5|-|-|1|1|0|1|0|0|932|E;"
           "2|1|200|9|-|-|1|1|0|0|0|0|932|E"},
          {"SELECT QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO FROM fin_occ_zrelatorio_pedido", "2|1|2|1"}}},
    });
}

// Row 3 of os_ctrlepf shares shipment 10 with row 1 but is inactive, so it keeps 6 while row 1
// takes 77. The key ids sit around the bound: 15371 itself is left out, 15372 is copied, and 15373
// is above it but inactive.
TEST_P(RotinasOrdens, EnviosEChavesDeTerceiros) {
    rodarCasos({
        {"NR_RMT do envio; envio sem linha ativa mantem", "ATUALIZAR_NR_RMT_CTRLEPF",
         {"INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_ENVIO, NR_RMT, SIT_REG) VALUES (1, 10, NULL, 'E'), (2, 11, 5, 'E'), "
          "(3, 10, 6, 'X')",
          "INSERT INTO os_ctrlepf_rmt_envio (NR_ENVIO, NR_RMT, SIT_REG) VALUES (10, 77, 'E'), (11, 88, 'X')"},
         {{"SELECT NR_CTRLEPF, NR_RMT FROM os_ctrlepf ORDER BY NR_CTRLEPF", "1|77;2|5;3|6"}}},
        {"chaves acima de 15371, nulos mantidos, data e hora formatadas", "GRAVAR_NFE_TERCEIRO_CHAVE",
         {"INSERT INTO fiscal_arqlf_nfe_terceiro_chave_ok (IDdDFe, CHAVE, cDV, cNF, DT_DFe, HR_DFe, CUS, SIT_REG) "
          "VALUES (15371, 'K1', 1, '1', NULL, NULL, NULL, 'E'), (15372, 'K2', 3, NULL, '2020-03-05', '07:04:09', 9, 'E'), "
          "(15373, 'K3', 4, '5', NULL, NULL, NULL, 'X')"},
         {{"SELECT IDdDFe, CHAVE, cDV, cNF, DT_DFe, HR_DFe, CUS, SIT_REG FROM FISCAL_ARQLF_NFe_TERCEIRO_CHAVE",
           "15372|K2|3|-|2020-03-05|07:04:09|9|E"}}},
    });
}

// A key already copied fails the insert: the run is undone whole, so the
// keys copied before it in the same run are not kept either.
TEST_P(RotinasOrdens, ChaveJaGravadaDesfazAExecucao) {
    // Both ids are above 15371, so both are due to be copied and only the row inserted next makes
    // one of them fail.
    sql("INSERT INTO fiscal_arqlf_nfe_terceiro_chave_ok (IDdDFe, CHAVE, SIT_REG) VALUES (15380, 'A', 'E'), "
        "(15381, 'B', 'E')");
    sql("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO_CHAVE (IDdDFe, CHAVE, SIT_REG) VALUES (15381, 'B', 'E')");
    EXPECT_EQ(rodar(QStringLiteral("GRAVAR_NFE_TERCEIRO_CHAVE")), devtools::repair::Resultado::Falhou);
    // The one row left is the 15381 put there beforehand. This holds whichever key is read first:
    // 15380 is either undone or never reached.
    EXPECT_EQ(contar("FISCAL_ARQLF_NFe_TERCEIRO_CHAVE"), 1);
    EXPECT_EQ(contar("FISCAL_ARQLF_NFe_TERCEIRO_CHAVE", "IDdDFe = 15380"), 0);
}

// The readings and look-ups of the customer-order, product, shipment and
// NF-e key repairs ask the server for no order: the first row used is the
// first it returns. Each routine runs over rows that reach all its look-ups.
TEST_P(RotinasOrdens, ConsultasNaoPedemOrdem) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (9001, 'E')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES "
        "(9001, 9001, 'PN-A', 'E')");
    sql("INSERT INTO dranl_relproduto (ID, PN_CLIENTE, cFamProd, SIT_REG) VALUES (1, 'PN-A', 30, 'E')");
    sql("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (1, 'P1', 'E')");
    // NR_FISCAL is null so that the document has to be found through NR_OS 70. Two equal details
    // are needed: the first creates the order's row, and the second finds it and goes on to raise
    // the report.
    sql("INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, CODPROD, NR_FISCAL, NR_OS, QTDE, SPS, SIT_REG) "
        "VALUES (1, 1, 1, 100, NULL, 70, 1, 1, 'E'), (2, 1, 1, 100, NULL, 70, 1, 1, 'E')");
    sql("INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, SIT_REG) VALUES (70, 11, 'E')");
    sql("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, SIT_REG) VALUES (901, 11, 'E')");
    sql("INSERT INTO fin_occ_zrelatorio_pedido (NR_OCC, ITEM, CODPROD, QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO, SIT_REG) "
        "VALUES (1, 1, 100, 1, 1, 1, 0, 'E')");
    sql("INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_ENVIO, SIT_REG) VALUES (1, 10, 'E')");
    sql("INSERT INTO os_ctrlepf_rmt_envio (NR_ENVIO, NR_RMT, SIT_REG) VALUES (10, 77, 'E')");
    sql("INSERT INTO fiscal_arqlf_nfe_terceiro_chave_ok (IDdDFe, CHAVE, SIT_REG) VALUES (15372, 'K', 'E')");
    // The routines run one after another over the same rows, with nothing undone between them, so
    // the counts after the loop see the work of all five.
    for (const char *r : {"ATUALIZAR_FAMILIA_PRODUTO", "ATUALIZAR_NR_FAT_PEDIDO_DETALHE", "CARREGAR_GRIDPEDIDO",
                          "ATUALIZAR_NR_RMT_CTRLEPF", "GRAVAR_NFE_TERCEIRO_CHAVE"}) {
        SCOPED_TRACE(r);
        QStringList ordenados;
        int consultas = 0;
        // The lambda holds references to the two locals of this pass, so it must be removed before
        // they go out of scope.
        capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
            if (texto.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive)) ++consultas;
            if (texto.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) ordenados << texto;
        });
        EXPECT_EQ(rodar(QString::fromLatin1(r)), devtools::repair::Resultado::Feito);
        capturarComandos({});
        // Without this floor, a routine that read nothing would pass the check for ORDER BY.
        EXPECT_GE(consultas, 2);
        EXPECT_TRUE(ordenados.isEmpty()) << ordenados.join(QLatin1Char('\n')).toStdString();
    }
    // The look-ups found their rows.
    EXPECT_EQ(contar("dranl_relproduto", "CODPROD = 9001"), 1);
    // Both details reach 901 by way of NR_OS 70 and document 11.
    EXPECT_EQ(contar("fin_occ_arqpedido_detalhe", "NR_FAT = 901"), 2);
    // The report row started at 1 and was raised once, by the second detail.
    EXPECT_EQ(contar("fin_occ_zrelatorio_pedido", "QTDE = 2"), 1);
    EXPECT_EQ(contar("os_ctrlepf", "NR_RMT = 77"), 1);
    EXPECT_EQ(contar("FISCAL_ARQLF_NFe_TERCEIRO_CHAVE", "IDdDFe = 15372"), 1);
}

KORV_NOS_DOIS_MOTORES(RotinasOrdens);

// The order report's quantities are raised where they stand: a raise that
// another station commits while the run is going is kept, not written over
// with what the run read before it. The case commits, so on the server it
// runs on a database of its own.
class RotinasOrdensOutraEstacao : public ReparoTeste {
protected:
    void SetUp() override {
        ReparoTeste::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this test
        // the lines below would still run for a skipped case.
        if (IsSkipped()) return;
        usarBancoProprio(QStringLiteral("korv_relpedido"));
        entrar(5);
    }
};

TEST_P(RotinasOrdensOutraEstacao, RelatorioDoPedidoGuardaOQueOutraEstacaoSomou) {
    sql("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (1, 'P1', 'E')");
    // With the order's row already in place, the single detail below takes the path that raises
    // the report rather than the one that inserts.
    sql("INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (1, 1, 100, 1, 932, 'E')");
    sql("INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, CODPROD, QTDE, SPS, SIT_REG) "
        "VALUES (1, 1, 1, 100, 1, 1, 'E')");
    // Starting from 3, a run that wrote back its earlier reading plus one would leave 4 and lose
    // the other station's 5; raising in place gives 3 + 5 + 1 = 9.
    sql("INSERT INTO fin_occ_zrelatorio_pedido (NR_OCC, ITEM, CODPROD, QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO, SIT_REG) "
        "VALUES (1, 1, 100, 3, 3, 3, 0, 'E')");
    // Just before the run writes the report row, another station raises it
    // by 5 (on the embedded engine the run's write lock refuses it).
    ASSERT_NO_FATAL_FAILURE(mudarAntesDe(
        QStringLiteral("UPDATE fin_occ_zrelatorio_pedido"),
        QStringLiteral(
            "UPDATE fin_occ_zrelatorio_pedido SET QTDE = QTDE + 5, QTDE_FAT = QTDE_FAT + 5, QTDE_LSTR = QTDE_LSTR + 5")));
    EXPECT_EQ(rodar("CARREGAR_GRIDPEDIDO"), devtools::repair::Resultado::Feito);
    conferirOutraEstacao();
    // When the other station's update was refused, only the run's own unit counts and the expected
    // figure is 4.
    const int mais = somou ? 5 : 0;
    EXPECT_EQ(valor("SELECT QTDE FROM fin_occ_zrelatorio_pedido").toInt(), 4 + mais);
    EXPECT_EQ(valor("SELECT QTDE_LSTR FROM fin_occ_zrelatorio_pedido").toInt(), 4 + mais);
    EXPECT_EQ(valor("SELECT QTDE_FAT FROM fin_occ_zrelatorio_pedido").toInt(), 4 + mais);
    // Neither the detail with SPS 1 nor the other station raises this quantity, so it stays 0 on
    // both engines.
    EXPECT_EQ(valor("SELECT QTDE_DISPO FROM fin_occ_zrelatorio_pedido").toInt(), 0);
}

// This suite does not derive from RotinasOrdens, so it needs an instantiation of its own.
KORV_NOS_DOIS_MOTORES(RotinasOrdensOutraEstacao);

}  // namespace korv::teste
