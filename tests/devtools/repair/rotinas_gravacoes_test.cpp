// The writers over the older stock, purchase and sales tables, with the
// values they need typed at the runner's input boxes.
#include "core/contador_geral.h"
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

class RotinasGravacoes : public RotinasReparo {};

namespace {

const QString COMPRAS[] = {
    QStringLiteral("INSERT INTO ESTOQUE_CPRA (NR_CPRA, SIT_EPCE, TIPO_RS, CRS, TE, DT_CPRA, NR_NFE, DT_NFE, DT_EPCE) "
                   "VALUES (1, 'ABERTA', 'FORNECEDOR', 7, 2, '2024-01-01', 55, NULL, '2024-01-03'), "
                   "(2, 'FECHADA', 'FORNECEDOR', 8, 1, NULL, NULL, NULL, NULL)"),
    QStringLiteral("INSERT INTO ESTOQUE_CPRA_PEDIDO (NR_CPRA, C_PECA, MOEDA_ORIGINAL, QTD_CAT, vCPRAMO, NCM) VALUES "
                   "(1, 'P''1', 'REAL', 2, 10.5, '8471'), (1, 'P2', 'DOLAR', 1, 3, '9999'), "
                   "(2, 'P''1', 'REAL', 5, 1, '8471')"),
};

const QString RELATORIO = QStringLiteral(
    "SELECT ITEM, TIPO_RS, CRS, C_PECA, NOME_PECA, QTD_PEDIDO, PRECO_CPRA, MOEDA_CPRA, CTRLE, NR_CTRLE, TE, DT_CPRA, "
    "NR_NFE, DT_NFE, DT_EPCE FROM RELATORIO_ESTOQUE ORDER BY ITEM");
const QString LINHA_P1 = QStringLiteral("FORNECEDOR|7|P'1|P'1|2|10.5|REAL|NR CPRA|1|2|2024-01-01|55|-|2024-01-03");
const QString LINHA_P2 = QStringLiteral("FORNECEDOR|7|P2|P2|1|3|DOLAR|NR CPRA|1|2|2024-01-01|55|-|2024-01-03");

}  // namespace

// The inputs are asked in order and bound: a part code with an apostrophe
// is compared as typed; only the criterion "NCM" with a code filters.
TEST_P(RotinasGravacoes, RelatorioDeEstoqueComAsEntradasDigitadas) {
    const QStringList antes(std::begin(COMPRAS), std::end(COMPRAS));
    rodarCasos({
        {"situacao so", "GRAVAR_RELATORIO_ESTOQUE", antes,
         {{RELATORIO, "1|" + LINHA_P1 + ";2|" + LINHA_P2}}, QString(), {"ABERTA", "", "", ""}},
        {"situacao e peca com apostrofo", "GRAVAR_RELATORIO_ESTOQUE", antes,
         {{RELATORIO, "1|" + LINHA_P1}}, QString(), {"ABERTA", "P'1", "", ""}},
        {"criterio NCM com codigo", "GRAVAR_RELATORIO_ESTOQUE", antes,
         {{RELATORIO, "1|" + LINHA_P1}}, QString(), {"ABERTA", "", "NCM", "8471"}},
        {"criterio GARANTIA nao filtra", "GRAVAR_RELATORIO_ESTOQUE", antes,
         {{RELATORIO, "1|" + LINHA_P1 + ";2|" + LINHA_P2}}, QString(), {"ABERTA", "", "GARANTIA", "8471"}},
        {"criterio NCM sem codigo nao filtra", "GRAVAR_RELATORIO_ESTOQUE", antes,
         {{RELATORIO, "1|" + LINHA_P1 + ";2|" + LINHA_P2}}, QString(), {"ABERTA", "", "NCM", ""}},
    });
}

TEST_P(RotinasGravacoes, VendasDaFaturaEComissaoEFotoDasPecas) {
    DATA_SISTEMA = QStringLiteral("18/12/2026");
    rodarCasos({
        {"data do sistema e NF nas tabelas da venda; comissao de 10% sobre 500,00", "GRAVAR_VARIASTABELAS",
         {"INSERT INTO FIN_RECEITA_RELDADOS (NR_FATURA, nVDA) VALUES (7, 1), (7, 2), (8, 3)",
          "INSERT INTO VENDA (nVDA, SIT_REG) VALUES (1, 'E'), (2, 'E'), (3, 'E')",
          "INSERT INTO RELVENDA (nVDA) VALUES (2)",
          "INSERT INTO FIN_COMISSAO (nVDA, VALOR_Simples, VALOR_Imposto, VALOR_TotalComissao) VALUES (1, 0, 0, 80)"},
         {{"SELECT nVDA, DATA_NF, NF_SAIDA FROM VENDA ORDER BY nVDA", "1|2026-12-18|123;2|2026-12-18|123;3|-|-"},
          {"SELECT nVDA, DATA_NF, NF_SAIDA FROM RELVENDA", "2|2026-12-18|123"},
          {"SELECT COUNT(*) FROM RELESTOQUE", "0"},
          {"SELECT nVDA, VALOR_Simples, VALOR_Imposto, VALOR_TotalComissao FROM FIN_COMISSAO", "1|50|50|30"}},
         QString(), {"7", "123", "10", "500,00"}},
        {"foto com o codigo da peca e .JPG; sem codigo so .JPG", "GRAVAR_FOTO_PECA",
         {"INSERT INTO ESTOQUE (ID, C_PECA, FOTO_PECA) VALUES (1, 'A123', NULL), (2, NULL, 'X.JPG')"},
         {{"SELECT ID, FOTO_PECA FROM ESTOQUE ORDER BY ID", "1|A123.JPG;2|.JPG"}}},
    });
    DATA_SISTEMA.clear();
}

// The invoice date is the session date DATA_SISTEMA, which on a station that
// reads the time server's date differs from DATA_SISTEMA_SQL. Every row of
// the sale in the sales tables takes the invoice; the commission is that of
// the first row of the sale the reading returns, the other left as it was.
TEST_P(RotinasGravacoes, VendaCarimbadaComADataDaSessaoEComissaoDaPrimeiraLinha) {
    DATA_SISTEMA = QStringLiteral("31/12/2023");
    DATA_SISTEMA_SQL = QStringLiteral("2024-01-05");
    rodarCasos({
        {"data da sessao; comissao da primeira linha", "GRAVAR_VARIASTABELAS",
         {"INSERT INTO FIN_RECEITA_RELDADOS (NR_FATURA, nVDA) VALUES (7, 1)",
          "INSERT INTO VENDA (nVDA, SIT_REG) VALUES (1, 'E')",
          "INSERT INTO RELVENDA (ID, nVDA) VALUES (1, 1), (2, 1)",
          "INSERT INTO FIN_COMISSAO (ID, nVDA, VALOR_Simples, VALOR_Imposto, VALOR_TotalComissao) VALUES "
          "(1, 1, 0, 0, 80), (2, 1, 0, 0, 90)"},
         {{"SELECT nVDA, DATA_NF, NF_SAIDA FROM VENDA", "1|2023-12-31|123"},
          {"SELECT ID, DATA_NF, NF_SAIDA FROM RELVENDA ORDER BY ID", "1|2023-12-31|123;2|2023-12-31|123"},
          {"SELECT COUNT(*) FROM FIN_COMISSAO WHERE VALOR_Simples = 50 AND VALOR_Imposto = 50 AND "
           "VALOR_TotalComissao IN (30, 40)", "1"},
          {"SELECT COUNT(*) FROM FIN_COMISSAO WHERE VALOR_Simples = 0 AND VALOR_TotalComissao IN (80, 90)", "1"}},
         QString(), {"7", "123", "10", "500,00"}},
    });
    DATA_SISTEMA.clear();
}

// The four sales tables are walked in the shared counter of the printing
// loops, from 1 to 4: a run leaves it at 5.
TEST_P(RotinasGravacoes, AsTabelasDaVendaCorremNoContadorCompartilhado) {
    CONTADOR_IMPRESSAO = 0;
    rodarCasos({
        {"uma venda da fatura", "GRAVAR_VARIASTABELAS",
         {"INSERT INTO FIN_RECEITA_RELDADOS (NR_FATURA, nVDA) VALUES (7, 1)",
          "INSERT INTO VENDA (nVDA, SIT_REG) VALUES (1, 'E')"},
         {{"SELECT nVDA, NF_SAIDA FROM VENDA", "1|123"}},
         QString(), {"7", "123", "10", "500,00"}},
    });
    EXPECT_EQ(CONTADOR_IMPRESSAO, 5);
}

// The purchase lines are read as the server returns them: the reading asks
// for no order.
TEST_P(RotinasGravacoes, LinhasDeCompraSemOrdemPedida) {
    conferirOrdens({
        {"GRAVAR_RELATORIO_ESTOQUE", QStringList(std::begin(COMPRAS), std::end(COMPRAS)), {}, 2,
         {"ABERTA", "", "NCM", "8471"}},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasGravacoes);

}  // namespace korv::teste
