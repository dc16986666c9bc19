// Billing invoices, expenses, the stock rows of one sale, the stock of
// every product and the product register's code column, over minimal
// fixtures.
#include "core/contador_geral.h"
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

// The billing totals walk every active invoice and the client-order link
// every active sale, as their readings say: the question counts them all,
// and only a zero total, or a sale with a client order, is written.
TEST_P(RotinasFinanceiro, LeiturasTrazemTodasAsLinhasAtivas) {
    const struct {
        const char *rotina;
        QStringList antes;
        const char *linhas;
    } casos[] = {
        {"ATUALIZAR_TOTAIS_FATURAMENTO",
         {"INSERT INTO fatlog_faturamento (nFAT, vTotFat, vTotReceita, SIT_REG) VALUES (1, 0, 5, 'E'), "
          "(2, 10, 20, 'E'), (3, NULL, 20, 'E'), (4, 0, 5, 'X')"},
         "LINHAS SELECIONADAS: 3"},
        {"ATUALIZAR_FATFISCAL_OCC",
         {"INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, SIT_REG) VALUES (1, 'P1', 'E'), (2, NULL, 'E'), (3, 'P3', 'X')"},
         "LINHAS SELECIONADAS: 2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        Transacao caso(db());
        for (const QString &q : c.antes) sql(q);
        dlg->limpar();
        EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), devtools::repair::Resultado::Feito);
        EXPECT_TRUE(dlg->textos().value(0).contains(QString::fromLatin1(c.linhas))) << dlg->textos().value(0).toStdString();
    }
}

// An invoice without a due date and without a date of payment keeps no
// date of payment (an empty text is no date), and the run goes on.
TEST_P(RotinasFinanceiro, FaturaSemVencimentoFicaSemPagamentoPrevisto) {
    rodarCasos({
        {"sem vencimento", "ATUALIZAR_FIN_RECEITA_FATURA",
         {"INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vpag, vTroco, vDesc, DT_VCTO, DT_PPGTO, SIT_REG) VALUES "
          "(1, 5, 1, 2, NULL, NULL, 'E'), (2, 5, 1, 2, '2024-05-10', NULL, 'E')"},
         {{"SELECT NR_FATURA, vTroco, vDesc, DT_PPGTO FROM FIN_RECEITA_FATURA ORDER BY NR_FATURA",
           "1|0|0|-;2|0|0|2024-05-10"}}},
    });
}

// Three rows of the sale's stock, sub-items 1 to 3, stamped with the
// session user, date and time; a second run adds three more.
// The stock of every active product counted in the console's form counter,
// which starts from 0 and keeps the count after the run.
TEST_P(RotinasFinanceiro, EstoqueDeCadaProdutoContadoNoContadorDoFormulario) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E'), (9003, 'X')");
    const qint64 ativos = contar(QStringLiteral("SIS_PRODUTO"), QStringLiteral("SIT_REG = 'E'"));
    qint64 qtde = 0;
    qint32 registros = 50;
    dlg->responder(Resposta::Sim);
    ASSERT_EQ(devtools::repair::executarRotina(QStringLiteral("RECALCULAR_ESTOQUE_GERAL_SECOES"),
                                               {QString(), QString(), &qtde, &registros}),
              devtools::repair::Resultado::Feito);
    EXPECT_EQ(registros, ativos);
    EXPECT_EQ(qtde, 0);
}

TEST_P(RotinasFinanceiro, TresLinhasDeEstoqueDaVendaACadaExecucao) {
    for (int vez = 1; vez <= 2; ++vez) {
        dlg->limpar();
        CONTADOR_IMPRESSAO = 77;
        ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_LFRELESTQVDA")), devtools::repair::Resultado::Feito);
        EXPECT_EQ(dlg->textos().size(), 1);
        // The passes run in the shared loop counter, which the run leaves
        // one past the last.
        EXPECT_EQ(CONTADOR_IMPRESSAO, 4);
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT RMR, ITEM, SUBITEM, CODPROD, SERIE_PECA, CTRL_INTERNO, DT_EM, SPS, SIT_REG "
                                    "FROM fiscal_lfrelestqvda WHERE RMR = 40980 AND SUBITEM = 2")),
              QStringLiteral("40980|1|2|12083|S/N|S/N|2026-12-18|105|E;40980|1|2|12083|S/N|S/N|2026-12-18|105|E"));
    EXPECT_EQ(contar(QStringLiteral("fiscal_lfrelestqvda"), QStringLiteral("RMR = 40980 AND CUS = ? AND HR_EM IS NOT NULL"),
                     {cus}),
              6);
}

// The rows are read before the run is confirmed: what changed in a row
// since (another station, while the question was open) is not written over
// with what the reading held. The change is made just before the routine's
// first write to the table.
TEST_P(RotinasFinanceiro, LinhaMudadaDepoisDaLeituraGuardaAMudanca) {
    const struct {
        const char *rotina;
        const char *antes;
        const char *escrita;
        const char *mudanca;
        const char *consulta;
        const char *esperado;
    } casos[] = {
        {"ATUALIZAR_FIN_RECEITA_FATURA",
         "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vpag, DT_PPGTO, DT_VCTO, SIT_REG) "
         "VALUES (1, 10, NULL, '2026-01-10', 'E')",
         "UPDATE FIN_RECEITA_FATURA", "UPDATE FIN_RECEITA_FATURA SET vpag = 20, DT_PPGTO = '2026-02-01'",
         "SELECT vpag, DT_PPGTO, vTroco FROM FIN_RECEITA_FATURA", "20|2026-02-01|0"},
        {"ATUALIZAR_VNF_FISCAL_ARQLF_RELNOTA",
         "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, vNF, vPROD, SIT_REG) VALUES (1, NULL, 5, 'F'), (2, NULL, 6, 'F')",
         "UPDATE FISCAL_ARQLF_RELNOTA", "UPDATE FISCAL_ARQLF_RELNOTA SET vNF = 9 WHERE IDpRnf = 1",
         "SELECT IDpRnf, vNF FROM FISCAL_ARQLF_RELNOTA ORDER BY IDpRnf", "1|9;2|6"},
        {"ATUALIZAR_TOTAIS_FATURAMENTO",
         "INSERT INTO fatlog_faturamento (nFAT, vTotFat, vTotReceita, vTotFrete, SIT_REG) VALUES (1, 0, 50, 3, 'E')",
         "UPDATE fatlog_faturamento", "UPDATE fatlog_faturamento SET vTotFat = 70, vTotFrete = 4",
         "SELECT vTotFat, vTotFrete FROM fatlog_faturamento", "70|4"},
        {"ATUALIZAR_SFRP_PRODUTO",
         "INSERT INTO SIS_PRODUTO (CODPROD, TC, sFRP, SIT_REG) VALUES (9101, 'E', 'E', 'E'), (9102, 'E', 'E', 'E')",
         "UPDATE SIS_PRODUTO", "UPDATE SIS_PRODUTO SET sFRP = 'R' WHERE CODPROD = 9101",
         "SELECT CODPROD, sFRP FROM SIS_PRODUTO WHERE CODPROD > 9100 ORDER BY CODPROD", "9101|R;9102|1"},
        {"ATUALIZAR_VORIG_FATURA",
         "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vFATURA, vOrig, SIT_REG) VALUES (2, 10, NULL, 'E')",
         "UPDATE FIN_RECEITA_FATURA", "UPDATE FIN_RECEITA_FATURA SET vFATURA = 15 WHERE NR_FATURA = 2",
         "SELECT vFATURA, vOrig FROM FIN_RECEITA_FATURA WHERE NR_FATURA = 2", "15|15"},
        {"ATUALIZAR_TOTAL_FATFISCAL",
         "INSERT INTO fatlog_fatfiscal (NR_FAT, vTotServ, vTotVda, vTotFat, SIT_REG) VALUES (1, 20, 100.5, NULL, 'E'), "
         "(2, 20, NULL, NULL, 'E')",
         "UPDATE fatlog_fatfiscal", "UPDATE fatlog_fatfiscal SET vTotServ = 30 WHERE NR_FAT = 1",
         "SELECT NR_FAT, vTotFat FROM fatlog_fatfiscal ORDER BY NR_FAT", "1|130.5;2|20"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        sql(QString::fromUtf8(c.antes));
        bool feito = false;
        definirGanchoComando([&](Conexao &cx, const QString &texto) {
            if (feito || !texto.startsWith(QLatin1String(c.escrita))) return;
            feito = true;
            cx.executar(QString::fromUtf8(c.mudanca));
        });
        dlg->limpar();
        EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), devtools::repair::Resultado::Feito);
        definirGanchoComando(nullptr);
        EXPECT_TRUE(feito);
        EXPECT_EQ(linhas(QString::fromUtf8(c.consulta)), QString::fromUtf8(c.esperado));
    }
}

// The look-ups ask the server for no order: each takes the first row the
// server returns.
TEST_P(RotinasFinanceiro, ConsultasNaoPedemOrdem) {
    conferirOrdens({
        {"ATUALIZAR_NF_FATURAMENTO",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (10, 1, 4, 'E')",
          "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL) VALUES (900, 10)",
          "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT) VALUES (50, 900)",
          "INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_DF) VALUES (10, 1234, '2024-01-02')",
          "INSERT INTO fatlog_faturamento (nFAT, SIT_REG) VALUES (50, 'E')"},
         {},
         4},
        {"ATUALIZAR_FATFISCAL_OCC",
         {"INSERT INTO VENDA (nVDA, PEDIDO_CLIENTE, SIT_REG) VALUES (1, 'PED1', 'E')",
          "INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (50, 'PED1', 'E')",
          "INSERT INTO DEREC_RMX_COM (RMX, nVDA, SIT_REG) VALUES (600, 1, 'E')",
          "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG) VALUES (10, 600, 'E')"},
         {},
         3},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasFinanceiro);

}  // namespace korv::teste
