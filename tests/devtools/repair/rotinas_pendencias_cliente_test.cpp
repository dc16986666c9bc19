// A client's list of pending items reconciled with the pending-items
// records: one row per fiscal document and part number, its quantity
// counting the records, and a 'SEM REGISTRO' row for a line with none.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

class RotinasPendenciasCliente : public RotinasReparo {};

TEST_P(RotinasPendenciasCliente, ConciliaPorNotaDoCliente) {
    const QString depois =
        "SELECT ITEM, CODPROD, RAZAO_SOCIAL, cRS, PN_CLIENTE, NOME_PRODUTO, NR_NFE, DT_NFE, QTDE, CCSP, SIT_ITEM, "
        "cSetor, UF, NR_FISCAL, NR_DF, DT_DF, NR_ERM, DT_ERM, SPS, OBS, SIT_REG FROM rrc_pdcia_fiscal ORDER BY IDprpc";
    const QStringList cadastro = {
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL) VALUES (4, 'CLIENTE 4')",
        "INSERT INTO SIS_PRODUTO (CODPROD, NOME_PRODUTO, cSetor) VALUES (100, 'PLACA', 3)",
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (100, 'PN-1')",
        "INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_EM) VALUES (20, 7000, '2020-01-10')",
        "INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (70, 33)",
        "INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS, SIT_REG) VALUES (20, 60, 'E')",
        "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM) VALUES (60, 600)",
        "INSERT INTO derec_ctrls_protocolo (NR_ERM, DT_FIN) VALUES (600, '2020-02-01')",
        "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, CRS, NR_NFE, DT_NFE, CCSP, CODPROD, SIT_ITEM, NR_FISCAL, "
        "PN_CLIENTE, SIT_REG) VALUES (1, 70, 4, 500, '2020-01-05', 8, 100, 'OK', 20, 'PN-1', 'E'), "
        "(2, 71, 4, 500, '2020-01-05', 8, 100, 'OK', 20, 'PN-1', 'E'), "
        "(3, 72, 4, 500, '2020-01-05', 8, 100, 'OK', 20, 'PN-1', 'E'), "
        "(4, 73, 4, 500, '2020-01-05', 8, 100, 'OK', 21, 'PN-1', 'E'), "
        "(5, 74, 4, 500, '2020-01-05', 8, 100, 'OK', 20, 'PN-1', 'X'), "
        "(6, 75, 4, 500, '2020-01-05', 8, 100, 'OK', 20, 'PN-9', 'E')"};
    const QString primeira = "1|100|CLIENTE 4|4|PN-1|PLACA|500|2020-01-05|3|8|OK|3|-|20|7000|2020-01-10|600|"
                             "2020-02-01|33|-|E";
    const QString segunda = "2|100|CLIENTE 4|4|PN-1|PLACA|500|2020-01-05|1|8|OK|3|-|21|-|-|-|-|-|-|E";
    rodarCasos({
        {"tres registros de um documento somam; outro documento, nova linha; linha sem registro repete o item",
         "GRAVAR_RRC_PDCIA_FISCAL",
         cadastro + QStringList{"INSERT INTO rrc_pdcia_cliente (NR_NFE, crs, PN_CLIENTE, QTDE, SIT_REG) VALUES "
                                "(500, 4, 'PN-1', 3, 'E'), (501, 4, 'PN-2', 2, 'E'), (500, 4, 'PN-1', 9, 'X')"},
         {{depois, primeira + ";" + segunda + ";2|-|-|4|PN-2|-|501|-|2|-|-|-|-|-|-|-|-|-|-|SEM REGISTRO|E"}}},
        {"sem linha anterior o item da linha sem registro e 0; a primeira pendencia sempre inclui",
         "GRAVAR_RRC_PDCIA_FISCAL",
         cadastro + QStringList{"INSERT INTO rrc_pdcia_cliente (NR_NFE, crs, PN_CLIENTE, QTDE, SIT_REG) VALUES "
                                "(501, 4, 'PN-2', 2, 'E'), (500, 4, 'PN-9', 1, 'E'), (500, 4, 'PN-9', 1, 'E')"},
         {{"SELECT ITEM, cRS, PN_CLIENTE, NR_NFE, QTDE, NR_FISCAL, OBS FROM rrc_pdcia_fiscal ORDER BY IDprpc",
           "0|4|PN-2|501|2|-|SEM REGISTRO;1|4|PN-1|500|1|20|-;2|4|PN-1|500|1|20|-"}}},
    });
}

// The client lines, their pending records and the reconciled row found for
// a later record are read as the server returns them: no statement asks
// for an order.
TEST_P(RotinasPendenciasCliente, LeiturasEConsultasNaoPedemOrdem) {
    conferirOrdens({
        {"GRAVAR_RRC_PDCIA_FISCAL",
         {"INSERT INTO fiscal_lfrelretorno (IDRNF, CRS, NR_NFE, NR_FISCAL, PN_CLIENTE, SIT_REG) VALUES "
          "(1, 4, 500, 20, 'PN-1', 'E'), (2, 4, 500, 20, 'PN-1', 'E')",
          "INSERT INTO rrc_pdcia_cliente (NR_NFE, crs, PN_CLIENTE, QTDE, SIT_REG) VALUES (500, 4, 'PN-1', 2, 'E')"},
         {},
         3},
    });
}

// A part number that is null stands as the empty one: a client line without
// it takes the pending records of an empty part number, and a later record
// whose product has no client part number looks for a reconciled row of an
// empty one (which a row stored with a null one is not).
TEST_P(RotinasPendenciasCliente, PnNuloValeComoVazio) {
    const QStringList base = {
        "INSERT INTO SIS_PRODUTO (CODPROD, NOME_PRODUTO) VALUES (100, 'PLACA'), (101, 'FONTE')",
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (100, 'PN-1')"};
    const QString depois =
        "SELECT ITEM, cRS, PN_CLIENTE, NR_NFE, QTDE, NR_FISCAL, CODPROD, OBS FROM rrc_pdcia_fiscal ORDER BY IDprpc";
    rodarCasos({
        {"linha sem PN: as pendencias de PN vazio", "GRAVAR_RRC_PDCIA_FISCAL",
         base + QStringList{"INSERT INTO fiscal_lfrelretorno (IDRNF, CRS, NR_NFE, CODPROD, NR_FISCAL, PN_CLIENTE, "
                            "SIT_REG) VALUES (1, 4, 500, 101, 20, '', 'E'), (2, 4, 500, 101, 20, '', 'E'), "
                            "(3, 4, 500, 101, 20, NULL, 'E')",
                            "INSERT INTO rrc_pdcia_cliente (NR_NFE, crs, PN_CLIENTE, QTDE, SIT_REG) VALUES "
                            "(500, 4, NULL, 2, 'E')"},
         {{depois, "1|4|-|500|2|20|101|-"}}},
        {"pendencia posterior sem PN do produto: a linha de PN vazio, nao a de PN nulo", "GRAVAR_RRC_PDCIA_FISCAL",
         base + QStringList{"INSERT INTO rrc_pdcia_fiscal (ITEM, cRS, PN_CLIENTE, NR_NFE, QTDE, NR_FISCAL, SIT_REG) "
                            "VALUES (70, 4, NULL, 500, 5, 20, 'E'), (71, 4, '', 500, 5, 20, 'E')",
                            "INSERT INTO fiscal_lfrelretorno (IDRNF, CRS, NR_NFE, CODPROD, NR_FISCAL, PN_CLIENTE, "
                            "SIT_REG) VALUES (1, 4, 500, 100, 20, 'PN-1', 'E'), (2, 4, 500, 101, 20, 'PN-1', 'E')",
                            "INSERT INTO rrc_pdcia_cliente (NR_NFE, crs, PN_CLIENTE, QTDE, SIT_REG) VALUES "
                            "(500, 4, 'PN-1', 2, 'E')"},
         {{depois, "70|4|-|500|5|20|-|-;71|4||500|6|20|-|-;1|4|PN-1|500|1|20|100|-"}}},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasPendenciasCliente);

}  // namespace korv::teste
