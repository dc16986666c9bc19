#include "core/esquema.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

TEST(Esquema, SeparaComandosEIgnoraComentarios) {
    const QStringList c = separarComandos("-- nota\nCREATE TABLE A (X INT);\n\nINSERT IGNORE INTO A (X)\n VALUES (1);\n");
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0], "CREATE TABLE A (X INT)");
    EXPECT_TRUE(c[1].startsWith("INSERT IGNORE INTO A (X)"));
}

// Changing a table's structure is done on the embedded engine only: on the
// shared test server it would end the test's transaction.
class EsquemaEmbutido : public BancoTeste {};

TEST_P(EsquemaEmbutido, BancoAntigoGanhaAsColunasQueFaltam) {
    sql("DROP TABLE korvande18_modulo");
    sql("CREATE TABLE korvande18_modulo (CMS INT NOT NULL PRIMARY KEY)");
    aplicarEsquema(db(), Base::Principal);
    sql("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (990, 'AÇÃO', 'E')");
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO = 'acao'"), 1);  // added with its collation
    aplicarEsquema(db(), Base::Principal);                             // a second pass changes nothing
    EXPECT_EQ(contar("korvande18_modulo", "CMS = 990"), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, EsquemaEmbutido, ::testing::Values(Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
