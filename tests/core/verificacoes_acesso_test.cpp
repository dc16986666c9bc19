/*
 * Seeds access and mail rows with raw SQL, then checks what the lookups return for a given user
 * code. The date lookup also reads the global DATA_SISTEMA, so the order of its assignments and
 * the expectations matters.
 */
#include "core/globais.h"
#include "core/verificacoes.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class VerificacoesAcesso : public BancoTeste {};

TEST_P(VerificacoesAcesso, PasswordDateAndAccessLevel) {
    sql("INSERT INTO SISINI_ACESSO (CUS, DT_ATUA, NA_SHA, SIT_REG) VALUES (31, '2026-03-05', 4, 'E')");
    sql("INSERT INTO SISINI_ACESSO (CUS, DT_ATUA, NA_SHA, SIT_REG) VALUES (32, NULL, NULL, 'E')");
    sql("INSERT INTO SISINI_ACESSO (CUS, DT_ATUA, NA_SHA, SIT_REG) VALUES (33, '2026-01-01', 5, 'X')");
    DATA_SISTEMA.clear();
    EXPECT_EQ(BUSCAR_DATA_SENHA(31), "05/03/2026");
    EXPECT_EQ(BUSCAR_DATA_SENHA(32), "");  // the panel has not set the session date yet
    DATA_SISTEMA = "17/12/2026";
    EXPECT_EQ(BUSCAR_DATA_SENHA(32), "17/12/2026");
    // User 33 has only a row marked 'X', so the result stays empty even with DATA_SISTEMA set: the
    // fallback serves a live row whose date is null.
    EXPECT_EQ(BUSCAR_DATA_SENHA(33), "");
    EXPECT_EQ(BUSCAR_NIVEL_SENHA_B(31), 4);
    EXPECT_EQ(BUSCAR_NIVEL_SENHA_B(32), 0);
    EXPECT_EQ(BUSCAR_NIVEL_SENHA_B(33), 0);
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// A user code past 16 bits is read whole: user 131073 is not user 1.
TEST_P(VerificacoesAcesso, UserCodeBeyondSixteenBits) {
    // 131073 is 2 * 65536 + 1, so cut to 16 bits it would become 1 and pick up this row's date and
    // the mail below.
    sql("INSERT INTO SISINI_ACESSO (CUS, DT_ATUA, NA_SHA, SIT_REG) VALUES (1, '2026-01-01', 5, 'E')");
    sql("INSERT INTO SISINI_ACESSO (CUS, DT_ATUA, NA_SHA, SIT_REG) VALUES (131073, '2026-03-05', 1, 'E')");
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (1, 925, 'E')");
    EXPECT_EQ(BUSCAR_DATA_SENHA(131073), "05/03/2026");
    EXPECT_FALSE(VERIFICAR_CORREIO_NOVO(131073));
    sql("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (131073, 925, 'E')");
    EXPECT_TRUE(VERIFICAR_CORREIO_NOVO(131073));
}

KORV_NOS_DOIS_MOTORES(VerificacoesAcesso);

}  // namespace
