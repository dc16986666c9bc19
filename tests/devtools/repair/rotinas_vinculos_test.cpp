// Links between sales, orders, billing invoices, control documents and
// receivables, and the consumers' postal-code keys, over minimal fixtures.
#include "core/faturamento_atual.h"
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

class RotinasVinculos : public RotinasReparo {};

TEST_P(RotinasVinculos, VendasEFaturamentos) {
    rodarCasos({
        {"numero pelo codigo, codigo pelo numero (vazio para um pedido sem codigo); ambos, nenhum, pedido inativo ou "
         "outro tipo ficam",
         "ATUALIZAR_VENDA_OCC",
         {"INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (50, 'P1', 'E'), (51, 'P51', 'E'), (53, 'PX', 'X'), "
          "(54, NULL, 'E')",
          "INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, NR_OCC, TP_VDA, SIT_REG) VALUES (1, 'P1', NULL, 6, 'E'), "
          "(2, NULL, 51, 6, 'E'), (3, 'P1', 52, 6, 'E'), (4, 'PX', NULL, 6, 'E'), (5, 'P1', NULL, 5, 'E'), "
          "(6, NULL, NULL, 6, 'E'), (7, NULL, 54, 6, 'E')"},
         {{"SELECT nVDA, PEDIDO_CLIENTE, NR_OCC FROM VENDA ORDER BY nVDA",
           "1|P1|50;2|P51|51;3|P1|52;4|PX|-;5|P1|-;6|-|-;7||54"}}},
        {"pedido do vinculo fiscal; vinculo sem pedido fica, tambem depois de um gravado",
         "ATUALIZAR_FATLOG_FATURAMENTO_OCC",
         {"INSERT INTO fatlog_faturamento (nFAT, SIT_REG) VALUES (1, 'E'), (2, 'E'), (3, 'X'), (4, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_OCC, SIT_REG) VALUES (900, 40, 'E'), (901, NULL, 'E')",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900), (2, 901), (3, 900)"},
         {{"SELECT nFAT, NR_OCC FROM fatlog_faturamento ORDER BY nFAT", "1|40;2|-;3|-;4|-"}}},
        {"pedido no faturamento (0 sem pedido), protocolo, documento e tipo no vinculo; NR_ERM nulo fica",
         "ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
         {"INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600), (61, 3, NULL)",
          "INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 60, 'E'), "
          "(2, 11, 61, 'E'), (3, 12, 60, 'E'), (4, 10, 61, 'X')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC, NR_ERM) VALUES (900, 10, 40, NULL), "
          "(901, 11, NULL, 7)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900), (2, 901)",
          "INSERT INTO fatlog_faturamento (nFAT, NR_OCC, SIT_REG) VALUES (1, 99, 'E'), (2, 99, 'E')"},
         {{"SELECT nFAT, NR_OCC FROM fatlog_faturamento ORDER BY nFAT", "1|40;2|0"},
          {"SELECT NR_FAT, NR_ERM, NR_CTRLS, IDtCTRLS FROM fatlog_fatfiscal ORDER BY NR_FAT", "900|600|60|2;901|7|61|3"}}},
        {"receitas dos faturamentos mDFat 2 ativos no centro de custo 19", "ATUALIZAR_FIN_RECEITA_CCSP",
         {"INSERT INTO fatlog_faturamento (nFAT, mDFat, SIT_REG) VALUES (1, 2, 'E'), (2, 1, 'E'), (3, 2, 'X')",
          "INSERT INTO fin_receita (NR_RECEITA, nFAT, CCSP, SIT_REG) VALUES (1, 1, 5, 'X'), (2, 2, 5, 'E'), "
          "(3, 3, NULL, 'E')"},
         {{"SELECT NR_RECEITA, CCSP FROM fin_receita ORDER BY NR_RECEITA", "1|19;2|5;3|-"}}},
    });
}

// The billing number of each control item's link goes through the
// program-wide NR_FAT_ATUAL: a run leaves the last item's (0 for an item
// whose fiscal document has no link).
TEST_P(RotinasVinculos, NumeroDoFaturamentoDoUltimoItemFicaEmNrFatAtual) {
    sql("INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600)");
    sql("INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 60, 'E'), (2, 11, 60, 'E')");
    sql("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (900, 10, 40), (901, 11, 41)");
    NR_FAT_ATUAL = 77;
    ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_FATLOG_FATFISCAL_CTRLS")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(NR_FAT_ATUAL, 901);
    sql("INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (3, 12, 60, 'E')");
    ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_FATLOG_FATFISCAL_CTRLS")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(NR_FAT_ATUAL, 0);
}

TEST_P(RotinasVinculos, DocumentosEConsumidores) {
    rodarCasos({
        {"SPS 572 nos documentos do controle 1040 ativo", "ATUALIZAR_FISCAL_ARQLF_SPS",
         {"INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 1040, 'E'), (2, 1040, 'X'), "
          "(3, 1041, 'E'), (9, 1040, 'E')",
          "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (1, NULL, 'E'), (2, NULL, 'E'), (3, NULL, 'E')"},
         {{"SELECT NR_FISCAL, SPS FROM FISCAL_ARQLF WHERE NR_FISCAL < 10 ORDER BY NR_FISCAL", "1|572;2|-;3|-"}}},
        {"chave do CEP (0 sem cadastro) e datas digitadas; CEP vazio ou mascara intocado", "ATUALIZAR_CONSUMIDOR_CEP",
         {"INSERT INTO ZTR_CEP (IDcep, CEP, SIT_REG) VALUES (5000, '01001-000', 'E')",
          "INSERT INTO sis_rs_consumidor_pizza (CRS, Cep, DT_ATUA1, DT_EM1, SIT_REG) VALUES "
          "(1, '01001-000', '05/03/2020', '', 'E'), (2, '99999-999', NULL, '01/02/2021', 'E'), "
          "(3, '_____-___', '05/03/2020', NULL, 'E'), (4, NULL, '05/03/2020', NULL, 'E'), "
          "(5, '01001-000', NULL, NULL, 'X'), (6, '01001-000', '5/3/2020', '1/12/2021', 'E')"},
         {{"SELECT CRS, IDcep, DT_ATUA, DT_EM FROM sis_rs_consumidor_pizza ORDER BY CRS",
           "1|5000|2020-03-05|-;2|0|-|2021-02-01;3|-|-|-;4|-|-|-;5|-|-|-;6|5000|2020-03-05|2021-12-01"}}},
    });
}

// An order code with an apostrophe is compared and written as it is, both
// ways; an inactive order found by its number gives the sale nothing, and
// a deleted sale is not read.
TEST_P(RotinasVinculos, CodigoDoPedidoComApostrofo) {
    rodarCasos({
        {"apostrofo", "ATUALIZAR_VENDA_OCC",
         {"INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (60, 'D''ÁGUA', 'E'), (61, 'O''NEIL', 'E'), (62, 'Z', 'X')",
          "INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, NR_OCC, TP_VDA, SIT_REG) VALUES (1, 'D''ÁGUA', NULL, 6, 'E'), "
          "(2, NULL, 61, 6, 'E'), (3, NULL, 62, 6, 'E'), (4, NULL, 61, 6, 'X')"},
         {{"SELECT nVDA, PEDIDO_CLIENTE, NR_OCC FROM VENDA ORDER BY nVDA",
           "1|D'ÁGUA|60;2|O'NEIL|61;3|-|62;4|-|61"}}},
    });
}

// The status and cost-centre writes have no state condition of their own:
// a deleted fiscal document of control 1040 gets status 572, and every
// receivable of the invoice, whatever its state, cost centre 19.
TEST_P(RotinasVinculos, StatusECentroDeCustoSemCondicaoDeSituacao) {
    rodarCasos({
        {"documento excluido", "ATUALIZAR_FISCAL_ARQLF_SPS",
         {"INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (7, 1040, 'E')",
          "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (7, 1, 'X')"},
         {{"SELECT SPS, SIT_REG FROM FISCAL_ARQLF WHERE NR_FISCAL = 7", "572|X"}}},
        {"receitas da fatura", "ATUALIZAR_FIN_RECEITA_CCSP",
         {"INSERT INTO fatlog_faturamento (nFAT, mDFat, SIT_REG) VALUES (8, 2, 'E')",
          "INSERT INTO fin_receita (NR_RECEITA, nFAT, CCSP, SIT_REG) VALUES (1, 8, 3, 'E'), (2, 8, NULL, 'X'), "
          "(3, 8, 19, 'F')"},
         {{"SELECT NR_RECEITA, CCSP FROM fin_receita ORDER BY NR_RECEITA", "1|19;2|19;3|19"}}},
    });
}

// A billing invoice's order comes from a live fiscal link only: a deleted
// link leaves the invoice as it is; an inactive invoice is not read.
TEST_P(RotinasVinculos, PedidoDoFaturamentoSoDeVinculoAtivo) {
    rodarCasos({
        {"vinculo excluido", "ATUALIZAR_FATLOG_FATURAMENTO_OCC",
         {"INSERT INTO fatlog_faturamento (nFAT, NR_OCC, SIT_REG) VALUES (1, 5, 'E'), (2, 5, 'X')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_OCC, SIT_REG) VALUES (900, 40, 'X'), (901, 41, 'E')",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900), (2, 901)"},
         {{"SELECT nFAT, NR_OCC FROM fatlog_faturamento ORDER BY nFAT", "1|5;2|5"}}},
    });
}

// Two control items of one fiscal document write the same two rows again:
// two updates of the billing invoice and two of the link, with the same
// values.
TEST_P(RotinasVinculos, DoisItensDoMesmoDocumentoGravamDeNovo) {
    sql("INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600)");
    sql("INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 60, 'E'), (2, 10, 60, 'E')");
    sql("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (900, 10, 40)");
    sql("INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900)");
    sql("INSERT INTO fatlog_faturamento (nFAT, NR_OCC, SIT_REG) VALUES (1, NULL, 'E')");
    QStringList escritas;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.startsWith(QStringLiteral("UPDATE")))
            escritas << texto.section(QLatin1Char(' '), 1, 1) + QLatin1Char(':') + textoValor(v.value(0));
    });
    ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_FATLOG_FATFISCAL_CTRLS")), devtools::repair::Resultado::Feito);
    capturarComandos({});
    EXPECT_EQ(escritas, QStringList({"fatlog_faturamento:40", "fatlog_fatfiscal:600", "fatlog_faturamento:40",
                                     "fatlog_fatfiscal:600"}));
    EXPECT_EQ(linhas("SELECT NR_ERM, NR_CTRLS, IDtCTRLS FROM fatlog_fatfiscal"), "600|60|2");
}

// A link without a billing invoice still takes the control document's
// data (its billing update is addressed to invoice 0, which no row has); an
// empty postal code leaves the consumer as it is.
TEST_P(RotinasVinculos, VinculoSemFaturaECepVazio) {
    rodarCasos({
        {"vinculo sem fatura", "ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
         {"INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600)",
          "INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 11, 60, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (901, 11, 41)",
          "INSERT INTO fatlog_faturamento (nFAT, NR_OCC, SIT_REG) VALUES (5, 99, 'E')"},
         {{"SELECT NR_FAT, NR_ERM, NR_CTRLS, IDtCTRLS FROM fatlog_fatfiscal", "901|600|60|2"},
          {"SELECT nFAT, NR_OCC FROM fatlog_faturamento", "5|99"}}},
        {"cep vazio", "ATUALIZAR_CONSUMIDOR_CEP",
         {"INSERT INTO sis_rs_consumidor_pizza (CRS, Cep, DT_ATUA1, SIT_REG) VALUES (1, '', '05/03/2020', 'E')"},
         {{"SELECT CRS, IDcep, DT_ATUA FROM sis_rs_consumidor_pizza", "1|-|-"}}},
        // A date typed with blanks around it is read as the date.
        {"data com brancos", "ATUALIZAR_CONSUMIDOR_CEP",
         {"INSERT INTO sis_rs_consumidor_pizza (CRS, Cep, DT_ATUA1, DT_EM1, SIT_REG) VALUES "
          "(2, '09999-999', ' 7/8/2021', '9/8/2021 ', 'E')"},
         {{"SELECT CRS, IDcep, DT_ATUA, DT_EM FROM sis_rs_consumidor_pizza", "2|0|2021-08-07|2021-08-09"}}},
    });
}

// One sale followed through the six repairs in turn, each reading what
// the one before wrote: the sale's order number from its code, the billing
// invoice's order from its fiscal link, the control document's data on the
// link, the document's status, the receivable's cost centre and the
// consumer's postal-code key.
TEST_P(RotinasVinculos, UmaVendaPelasSeisRotinas) {
    sql("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (77, 'PED-77', 'E')");
    sql("INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, NR_OCC, TP_VDA, SIT_REG) VALUES (1, 'PED-77', NULL, 6, 'E')");
    sql("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC, SIT_REG) VALUES (910, 1040, 77, 'E')");
    sql("INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (30, 910)");
    sql("INSERT INTO fatlog_faturamento (nFAT, NR_OCC, mDFat, SIT_REG) VALUES (30, NULL, 2, 'E')");
    sql("INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (1040, 4, 4000)");
    sql("INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 1040, 1040, 'E')");
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (1040, 1, 'E')");
    sql("INSERT INTO fin_receita (NR_RECEITA, nFAT, CCSP, SIT_REG) VALUES (5, 30, 1, 'E')");
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, SIT_REG) VALUES (6000, '04001-000', 'E')");
    sql("INSERT INTO sis_rs_consumidor_pizza (CRS, Cep, DT_ATUA1, DT_EM1, SIT_REG) VALUES (8, '04001-000', '31/12/2025', "
        "'2025-01-02', 'E')");
    for (const char *r : {"ATUALIZAR_VENDA_OCC", "ATUALIZAR_FATLOG_FATURAMENTO_OCC", "ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
                          "ATUALIZAR_FISCAL_ARQLF_SPS", "ATUALIZAR_FIN_RECEITA_CCSP", "ATUALIZAR_CONSUMIDOR_CEP"}) {
        SCOPED_TRACE(r);
        dlg->limpar();
        ASSERT_EQ(rodar(QString::fromLatin1(r)), devtools::repair::Resultado::Feito);
        EXPECT_EQ(dlg->textos().size(), 1);  // the question only: none of them shows a message
    }
    EXPECT_EQ(linhas("SELECT PEDIDO_CLIENTE, NR_OCC FROM VENDA"), "PED-77|77");
    EXPECT_EQ(linhas("SELECT NR_OCC FROM fatlog_faturamento"), "77");
    EXPECT_EQ(linhas("SELECT NR_ERM, NR_CTRLS, IDtCTRLS FROM fatlog_fatfiscal"), "4000|1040|4");
    EXPECT_EQ(linhas("SELECT SPS FROM FISCAL_ARQLF"), "572");
    EXPECT_EQ(linhas("SELECT CCSP FROM fin_receita"), "19");
    EXPECT_EQ(linhas("SELECT IDcep, DT_ATUA, DT_EM FROM sis_rs_consumidor_pizza"), "6000|2025-12-31|2025-01-02");
}

// A null where a statement takes a bare number stops the run, and nothing
// of it stays: a control item without its fiscal document, a link whose
// control document has no type, a link row without its invoice number, a
// billing invoice of mDFat 2 read without its key.
TEST_P(RotinasVinculos, NuloOndeOComandoPedeUmNumeroParaAExecucao) {
    const struct {
        const char *rotina;
        QStringList antes;
        const char *conferir;  // a count that stays 0
    } casos[] = {
        {"ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
         {"INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600)",
          "INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 60, 'E'), (2, NULL, 60, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (900, 10, 40)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900)",
          "INSERT INTO fatlog_faturamento (nFAT, NR_OCC, SIT_REG) VALUES (1, NULL, 'E')"},
         "SELECT COUNT(*) FROM fatlog_faturamento WHERE NR_OCC IS NOT NULL"},
        {"ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
         {"INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 61, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (900, 10, 40)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900)",
          "INSERT INTO fatlog_faturamento (nFAT, NR_OCC, SIT_REG) VALUES (1, NULL, 'E')"},
         "SELECT COUNT(*) FROM fatlog_faturamento WHERE NR_OCC IS NOT NULL"},
        {"ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
         {"INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600)",
          "INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 60, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (900, 10, 40)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (NULL, 900)"},
         "SELECT COUNT(*) FROM fatlog_fatfiscal WHERE IDtCTRLS IS NOT NULL"},
        {"ATUALIZAR_FISCAL_ARQLF_SPS",
         {"INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 1040, 'E'), (NULL, 1040, 'E')",
          "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (1, NULL, 'E')"},
         "SELECT COUNT(*) FROM FISCAL_ARQLF WHERE SPS = 572"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        Transacao caso(db());
        for (const QString &q : c.antes) sql(q);
        dlg->limpar();
        EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), devtools::repair::Resultado::Falhou);
        EXPECT_EQ(valor(QString::fromLatin1(c.conferir)).toInt(), 0);
    }
}

// The sales are read before the question: a sale that got its order
// number or code meanwhile (another station, while the question was open)
// keeps what it got.
TEST_P(RotinasVinculos, VendaCompletadaDepoisDaLeituraFicaComoEsta) {
    sql("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (10, 'PED-A', 'E'), (11, 'PED-B', 'E')");
    sql("INSERT INTO VENDA (nVDA, TP_VDA, PEDIDO_CLIENTE, NR_OCC, SIT_REG) VALUES (1, 6, 'PED-A', NULL, 'E'), "
        "(2, 6, NULL, 11, 'E')");
    bool feito = false;
    definirGanchoComando([&](Conexao &c, const QString &texto) {
        if (feito || !texto.startsWith(QLatin1String("SELECT OCC, NR_OCC FROM fin_occ"))) return;
        feito = true;
        c.executar(QStringLiteral("UPDATE VENDA SET NR_OCC = 77 WHERE nVDA = 1"));
        c.executar(QStringLiteral("UPDATE VENDA SET PEDIDO_CLIENTE = 'OUTRO' WHERE nVDA = 2"));
    });
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_VENDA_OCC")), devtools::repair::Resultado::Feito);
    definirGanchoComando(nullptr);
    EXPECT_TRUE(feito);
    EXPECT_EQ(linhas("SELECT nVDA, PEDIDO_CLIENTE, NR_OCC FROM VENDA ORDER BY nVDA"), "1|PED-A|77;2|OUTRO|11");
}

// The readings and look-ups ask the server for no order: rows come as the
// server returns them, a look-up takes the first row it returns.
TEST_P(RotinasVinculos, LeiturasEConsultasNaoPedemOrdem) {
    conferirOrdens({
        {"ATUALIZAR_VENDA_OCC",
         {"INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (50, 'P1', 'E')",
          "INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, NR_OCC, TP_VDA, SIT_REG) VALUES (1, 'P1', NULL, 6, 'E')"},
         {},
         2},
        {"ATUALIZAR_FATLOG_FATURAMENTO_OCC",
         {"INSERT INTO fatlog_faturamento (nFAT, SIT_REG) VALUES (1, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_OCC, SIT_REG) VALUES (900, 40, 'E')",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900)"},
         {},
         2},
        {"ATUALIZAR_FATLOG_FATFISCAL_CTRLS",
         {"INSERT INTO derec_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (60, 2, 600)",
          "INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 60, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, NR_OCC) VALUES (900, 10, 40)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (1, 900)"},
         {},
         3},
        {"ATUALIZAR_CONSUMIDOR_CEP",
         {"INSERT INTO sis_rs_consumidor_pizza (CRS, Cep, SIT_REG) VALUES (1, '01001-000', 'E')"},
         {},
         2},
        {"ATUALIZAR_FISCAL_ARQLF_SPS",
         {"INSERT INTO derec_ctrls_arqpedido (ID, NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (1, 10, 1040, 'E')"},
         {},
         1},
        {"ATUALIZAR_FIN_RECEITA_CCSP", {"INSERT INTO fatlog_faturamento (nFAT, mDFat, SIT_REG) VALUES (1, 2, 'E')"}, {}, 1},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasVinculos);

}  // namespace korv::teste
