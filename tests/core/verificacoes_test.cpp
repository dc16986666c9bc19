/*
 * Checks the registration, mail, sector and deletion lookups against rows each test inserts
 * itself. A row takes part only while SIT_REG is 'E', so several tests pair a live row with an 'X'
 * one. Refusals are checked twice, by the returned false and by the text recorded in dlg. That
 * record grows until limpar() empties it, so the place of each limpar() decides which messages an
 * expectation sees.
 */
#include "core/globais.h"
#include "core/verificacoes.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class Verificacoes : public BancoTeste {};

TEST_P(Verificacoes, UserAndPartnerRegisteredOnlyForTheirIncludeProcess) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SIT_REG) VALUES ('ANA', 3, 40, 'E')");
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SIT_REG) VALUES ('BIA', 3, 41, 'X')");
    sql("INSERT INTO SIS_SRS_PARCEIRO (IDtRS, cRS, SIT_REG) VALUES (1, 50, 'E')");
    // Process 81 looks for a live user with the same IDtRS and cRS and refuses; 82 accepts the
    // very same pair below.
    EXPECT_FALSE(VERIFICAR_USUARIO_CADASTRADO(81, 3, 40));
    EXPECT_EQ(dlg->textos(), QStringList{"JA EXISTE CADASTRO DESTE USUARIO"});
    dlg->limpar();
    EXPECT_TRUE(VERIFICAR_USUARIO_CADASTRADO(82, 3, 40));
    EXPECT_TRUE(VERIFICAR_USUARIO_CADASTRADO(81, 3, 41));  // soft-deleted user
    EXPECT_TRUE(VERIFICAR_USUARIO_CADASTRADO(81, 1, 40));
    EXPECT_TRUE(dlg->textos().isEmpty());

    // The partner check refuses under process 4000, while 81, the code that refuses users, lets
    // the same partner through.
    EXPECT_FALSE(VERIFICAR_PARCEIRO_CADASTRADO(4000, 1, 50));
    EXPECT_EQ(dlg->textos(), QStringList{"JA EXISTE CADASTRO DESTE PARCEIRO"});
    dlg->limpar();
    EXPECT_TRUE(VERIFICAR_PARCEIRO_CADASTRADO(81, 1, 50));
    EXPECT_TRUE(VERIFICAR_PARCEIRO_CADASTRADO(4000, 1, 51));
    EXPECT_TRUE(dlg->textos().isEmpty());
}

TEST_P(Verificacoes, ComputerRegisteredByStatus) {
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SPS, SIT_REG) VALUES ('ESTACAO1', 862, 'E')");
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SPS, SIT_REG) VALUES ('ESTACAO2', 863, 'E')");
    EXPECT_TRUE(VERIFICAR_COMPUTADOR_CADASTRADO(2025, "NOVA"));
    EXPECT_TRUE(VERIFICAR_COMPUTADOR_CADASTRADO(2026, "ESTACAO1"));
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(VERIFICAR_COMPUTADOR_CADASTRADO(2025, "ESTACAO1"));
    EXPECT_FALSE(VERIFICAR_COMPUTADOR_CADASTRADO(2025, "ESTACAO2"));
    // No limpar() between the two refusals, so both texts stand here in call order: SPS 862 gives
    // the first, 863 the second.
    EXPECT_EQ(dlg->textos(),
              (QStringList{u"ESTE COMPUTADOR JA ESTA CADASTRO ,DESEJANDO FAZER ALTERAÇOES UTILIZE O PROCESSO DE "
                           "MANUTENÇÃO"_s,
                           "ESTE COMPUTADOR JA ESTA CADASTRO ,ENCONTRA SE BLOQUEADO ,DESEJANDO UTILIZAR O MESMO "
                           ",LIBERE O ACESSO"}));
}

TEST_P(Verificacoes, NewMailOnlyForUnreadLiveMessages) {
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (7, 926, 'E')");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (7, 928, 'E')");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (7, 925, 'X')");
    // Three rows exist for user 7, yet none counts: 926 and 928 are live but not 925, and the 925
    // row is marked 'X'.
    EXPECT_FALSE(VERIFICAR_CORREIO_NOVO(7));
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (7, 925, 'E')");
    EXPECT_TRUE(VERIFICAR_CORREIO_NOVO(7));
    EXPECT_FALSE(VERIFICAR_CORREIO_NOVO(8));
}

TEST_P(Verificacoes, SectorAndDepartmentOfAUser) {
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SIT_REG) VALUES ('FUNC', 3, 70, 'E')");
    // Read the id before the next insert, which would replace it as the last one.
    const qint32 func = qint32(db().ultimoId());
    // Shares cRS 70 with the employee above, so sector 12 would come back if IDtRS were ignored;
    // the 0 expected below proves it is not.
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SIT_REG) VALUES ('CLIENTE', 1, 70, 'E')");
    const qint32 cliente = qint32(db().ultimoId());
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SIT_REG) VALUES ('SEM SETOR', 3, 71, 'E')");
    const qint32 semSetor = qint32(db().ultimoId());
    sql("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (70, 12, 'E')");
    sql("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (71, NULL, 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, DOE, SIT_REG) VALUES (12, 3, 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, DOE, SIT_REG) VALUES (13, NULL, 'E')");
    EXPECT_EQ(BUSCAR_SETOR_USUARIO(func), 12);
    EXPECT_EQ(BUSCAR_SETOR_USUARIO(cliente), 0);  // not an employee
    // A null sector and an unknown user both read as 0, so callers cannot tell them apart by the
    // result.
    EXPECT_EQ(BUSCAR_SETOR_USUARIO(semSetor), 0);
    EXPECT_EQ(BUSCAR_SETOR_USUARIO(999999), 0);
    EXPECT_EQ(BUSCAR_DEPTO_SETOR(12), 3);
    EXPECT_EQ(BUSCAR_DEPTO_SETOR(13), 0);
    EXPECT_EQ(BUSCAR_DEPTO_SETOR(14), 0);
}

TEST_P(Verificacoes, NeighbourhoodInUseByALivePostalCode) {
    sql("INSERT INTO ZTR_CEP (CEP, cBAIRRO, SIT_REG) VALUES ('01001-000', 500, 'X')");
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_BAIRRO(500));
    sql("INSERT INTO ZTR_CEP (CEP, cBAIRRO, SIT_REG) VALUES ('01001-001', 500, 'E')");
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_BAIRRO(500));
    // A neighbourhood key past 16 bits is its own: 70036 is not 500.
    sql("INSERT INTO ZTR_CEP (CEP, cBAIRRO, SIT_REG) VALUES ('01001-002', 70036, 'E')");
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_BAIRRO(70036));
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_BAIRRO(70037));
    // The refusals above have already recorded their texts; without this the list would hold more
    // than the one message expected below.
    dlg->limpar();
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_BAIRRO(500));
    EXPECT_EQ(dlg->textos(), QStringList{"EXISTE NO SISTEMA CEP CADASTRADO COM ESTE BAIRRO ,POR FAVOR ALTERE "
                                         "PRIMEIRO O CEP PARA DEPOIS EXCLUIR O BAIRRO"});
}

KORV_NOS_DOIS_MOTORES(Verificacoes);

}  // namespace
