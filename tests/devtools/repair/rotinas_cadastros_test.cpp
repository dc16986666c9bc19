// Repairs of the registers and of the fiscal book, over minimal fixtures.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

class RotinasCadastros : public RotinasReparo {};

TEST_P(RotinasCadastros, CasosPorRotina) {
    const QString fornecedores = QStringLiteral(
        "SELECT CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, CNPJ, IE, CUS, DT_EM, SPS, SIT_REG FROM SIS_RS_FORNECEDOR "
        "WHERE CRS >= 900 ORDER BY CRS");
    const QString cus = QString::number(this->cus);
    rodarCasos({
        // Every row of an active product takes its name and code, also a
        // deleted SPED row; a product without a name gives an empty name; a
        // deleted product is left alone.
        {"nome e codigo do produto", "ATUALIZAR_SPED_ESTOQUE_VDA",
         {"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (10, 555, 'PECA D''AGUA', 'E'), "
          "(11, 556, 'APAGADO', 'X'), (12, 557, NULL, 'E')",
          "INSERT INTO SPED_ESTOQUE_VDA (ID, CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (1, 10, NULL, 'VELHO', 'E'), "
          "(2, 10, NULL, 'VELHO', 'X'), (3, 11, NULL, 'VELHO', 'E'), (5, 12, NULL, 'VELHO', 'E')"},
         {{"SELECT ID, CODIGO, NOME_PRODUTO FROM SPED_ESTOQUE_VDA ORDER BY ID",
           "1|555|PECA D'AGUA;2|555|PECA D'AGUA;3|-|VELHO;5|557|"}}},
        // Copied: an active supplier whose CNPJ is new (the masked form of a
        // CNPJ stored unmasked is another CNPJ), its trade name cut to 20.
        // Not copied: no CNPJ, a CNPJ found (also in a deleted supplier), a
        // deleted old row.
        {"fornecedores antigos", "IMPORTAR_FORNECEDOR_ANTIGO",
         {"INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (950, 'EXISTE', '22222222000122', "
          "'X')",
          "INSERT INTO SIS_rs_fornecedor_antigo (CRS, RAZAO_SOCIAL, FANTASIA, CNPJ, IE, SIT_REG) VALUES "
          "(900, 'NOVO', 'UM NOME FANTASIA COM MAIS DE VINTE', '11.111.111/0001-11', '1.2', 'E'), "
          "(901, 'SEM CNPJ', NULL, NULL, NULL, 'E'), (902, 'ACHADO', NULL, '22222222000122', NULL, 'E'), "
          "(903, 'COM MASCARA', NULL, '22.222.222/0001-22', NULL, 'E'), "
          "(904, 'APAGADO', NULL, '33333333000133', NULL, 'X')"},
         {{fornecedores, "900|4|1|NOVO|UM NOME FANTASIA COM|11.111.111/0001-11|1.2|" + cus + "|2026-12-18|833|E;"
                         "903|4|1|COM MASCARA|-|22.222.222/0001-22|-|" + cus + "|2026-12-18|833|E;"
                         "950|-|-|EXISTE|-|22222222000122|-|-|-|-|X"}}},
        // Every document of client 4 is counted; only the active ones change.
        {"armazem dos documentos do cliente 4", "ATUALIZAR_FISCAL_ARQLF_CMZ",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, SIT_REG) VALUES (1, 1, 4, 9, 'E'), (2, 1, 4, 9, 'X'), "
          "(3, 1, 5, 9, 'E'), (4, 2, 4, 9, 'E')"},
         {{"SELECT NR_FISCAL, CMZ FROM FISCAL_ARQLF ORDER BY NR_FISCAL", "1|0;2|9;3|9;4|9"}},
         "FORAM ATUALIZADOS - 2"},
        {"nenhum documento do cliente 4", "ATUALIZAR_FISCAL_ARQLF_CMZ", {}, {}, "FORAM ATUALIZADOS - 0"},
        {"codigos de valor fiscal do CFOP 1407", "ATUALIZAR_FISCAL_ARQSF_RELNOTA_CVF",
         {"INSERT INTO fiscal_arqsf_relnota (IDpCtB, CFOP_E, SIT_REG) VALUES (1, '1407', 'E'), (2, '1407', 'X'), "
          "(3, '5102', 'E')"},
         {{"SELECT IDpCtB, cVF_ICMS, cVF_IPI, cVF_PIS, cVF_COFINS FROM fiscal_arqsf_relnota ORDER BY IDpCtB",
           "1|3|3|3|3;2|-|-|-|-;3|-|-|-|-"}},
         "FORAM ATUALIZADOS - 2"},
    });
}

// The participant of each active client of entity type 4, with the street
// type and street, the city, neighbourhood and state of its postal code;
// a natural person has no CNPJ or IE; a client without postal code gets a
// single blank as street and empty neighbourhood and state; a client that
// has its participant row keeps it.
TEST_P(RotinasCadastros, ParticipantesDosClientes) {
    const QStringList antes = {
        "INSERT INTO ZTR_PAIS (cPAIS, PAIS) VALUES (9901, 'PAIS')",
        "INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS) VALUES (99, 'ZZ', 'ESTADO', 9901)",
        "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (9999901, 'CIDADE', 99)",
        "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (99001, 'CENTRO', 9999901)",
        "INSERT INTO ZTR_LOGRADOURO (CLG, LOGRADOURO) VALUES (9901, 'RUA')",
        "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, CLG, cBAIRRO) VALUES (99001, '99999-000', 'DIREITA', 9901, 99001)",
        "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, CLASSE, RAZAO_SOCIAL, CNPJ, IE, IDcep, NUMERO, COMPLEMENTO, SIT_REG) "
        "VALUES (801, 4, 'J', 'EMPRESA', '11.111.111/0001-11', '111.222-3', 99001, '10', NULL, 'E'), "
        "(802, 4, 'F', 'PESSOA', '11.111.111/0001-11', '9', NULL, NULL, 'AP 1', 'E'), "
        "(803, 4, NULL, 'SEM CLASSE', NULL, NULL, NULL, '5', NULL, 'E'), "
        "(804, 1, 'J', 'OUTRO TIPO', NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(805, 4, 'J', 'APAGADO', NULL, NULL, NULL, NULL, NULL, 'X'), "
        "(806, 4, 'J', 'JA TEM', NULL, NULL, NULL, NULL, NULL, 'E')",
        "INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, SIT_REG) VALUES (1, 806, 'PARTICIPANTE', 'E')"};
    rodarCasos({
        {"participantes", "GRAVAR_PARTICIPANTE_CLIENTE", antes,
         {{"SELECT IDtRS, CRS, NOME, COD_PAIS, CNPJ, CPF, IE, COD_MUN, SUFRAMA, `END`, NUM, COMPL, BAIRRO, UF, SIT_REG "
           "FROM SIS_RS_PARTICIPANTE WHERE CRS >= 801 ORDER BY CRS",
           "1|801|EMPRESA|1058|11111111000111|-|1112223|9999901|-|RUA DIREITA|10|-|CENTRO|ZZ|E;"
           "1|802|PESSOA|1058|-|-|-|-|-| ||AP 1|||E;"
           "1|803|SEM CLASSE|1058|-|-|-|-|-| |5|-|||E;"
           "1|806|PARTICIPANTE|-|-|-|-|-|-|-|-|-|-|-|E"}}},
    });
}

// An old supplier whose key another supplier holds stops the run at that
// row: the whole run is undone and reported.
TEST_P(RotinasCadastros, FornecedorComChaveOcupadaDesfazAExecucao) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (951, 'OUTRO', '44', 'E')");
    sql("INSERT INTO SIS_rs_fornecedor_antigo (CRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (900, 'NOVO', '55', 'E'), "
        "(951, 'CHAVE OCUPADA', '66', 'E')");
    EXPECT_EQ(rodar(QStringLiteral("IMPORTAR_FORNECEDOR_ANTIGO")), devtools::repair::Resultado::Falhou);
    EXPECT_EQ(contar("SIS_RS_FORNECEDOR"), 1);
    EXPECT_TRUE(dlg->textos().last().startsWith("A ROTINA IMPORTAR_FORNECEDOR_ANTIGO FALHOU NA LINHA 2 DE 2"));
}

// The readings and look-ups ask the server for no order: rows come as the
// server returns them, a look-up takes the first row it returns.
TEST_P(RotinasCadastros, LeiturasEConsultasNaoPedemOrdem) {
    conferirOrdens({
        {"ATUALIZAR_SPED_ESTOQUE_VDA",
         {"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (10, 555, 'PECA', 'E')",
          "INSERT INTO SPED_ESTOQUE_VDA (ID, CODPROD, SIT_REG) VALUES (1, 10, 'E')"},
         {},
         2},
        {"IMPORTAR_FORNECEDOR_ANTIGO",
         {"INSERT INTO SIS_rs_fornecedor_antigo (CRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (900, 'NOVO', '55', 'E')"},
         {},
         2},
        {"ATUALIZAR_FISCAL_ARQLF_CMZ", {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (1, 1, 4, 'E')"}, {}, 1},
        {"ATUALIZAR_FISCAL_ARQSF_RELNOTA_CVF",
         {"INSERT INTO fiscal_arqsf_relnota (IDpCtB, CFOP_E, SIT_REG) VALUES (1, '1407', 'E')"},
         {},
         1},
        {"GRAVAR_PARTICIPANTE_CLIENTE",
         {"INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, CLASSE, RAZAO_SOCIAL, SIT_REG) VALUES (801, 4, 'J', 'EMPRESA', 'E')"},
         {},
         2},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasCadastros);

}  // namespace korv::teste
