#include "core/banco.h"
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

// A column that a newer schema declares wider is widened on the server,
// never narrowed; the embedded engine keeps any length and needs nothing.
TEST(Esquema, ColunaMaisLargaAlargadaNoServidor) {
    struct Caso {
        Motor motor;
        const char *def, *tipoAtual, *esperado;
    };
    const Caso casos[] = {
        {Motor::MySQL, "TELEFONE VARCHAR(10)", "varchar(9)", "ALTER TABLE T MODIFY COLUMN TELEFONE VARCHAR(10)"},
        {Motor::MySQL, "FONE VARCHAR( 10 ) NOT NULL DEFAULT ''", "VARCHAR(9)",
         "ALTER TABLE T MODIFY COLUMN FONE VARCHAR( 10 ) NOT NULL DEFAULT ''"},
        {Motor::MySQL, "TELEFONE VARCHAR(10)", "varchar(10)", ""},
        {Motor::MySQL, "TELEFONE VARCHAR(9)", "varchar(20)", ""},
        {Motor::MySQL, "QTDE INT", "int(11)", ""},
        {Motor::MySQL, "TELEFONE VARCHAR(10)", "text", ""},
        {Motor::SQLite, "TELEFONE VARCHAR(10) COLLATE KCI", "VARCHAR(9)", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.def);
        EXPECT_EQ(alargarColuna(c.motor, "T", c.def, c.tipoAtual), c.esperado);
    }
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

// A column an older version named otherwise is renamed, its rows kept: the
// order lines' key is the one the finance module shares the table by.
TEST_P(EsquemaEmbutido, BancoAntigoTemAColunaRenomeada) {
    struct Caso {
        const char *tabela, *antiga, *outra, *nova;  // `outra` a column of the table
        bool numeroDoMotor;                           // the key is numbered by the engine
    } casos[] = {{"fin_occ_arqpedido_detalhe", "ID", "NR_OCC", "IDOCC", true},
                 {"fiscal_arqsf_relnota", "ID", "IDpRnf", "IDpCtB", true},
                 {"sis_produto_estoqueztr_producao", "IDPRODUCAO", "NOME_PRODUCAO", "CPE", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString t = QLatin1String(c.tabela), antiga = QLatin1String(c.antiga), outra = QLatin1String(c.outra),
                      nova = QLatin1String(c.nova);
        sql("DROP TABLE " + t);
        sql(QStringLiteral("CREATE TABLE %1 (%2 %3, %4 INT, SIT_REG CHAR(1))")
                .arg(t, antiga,
                     QLatin1String(c.numeroDoMotor ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INT NOT NULL PRIMARY KEY"),
                     outra));
        sql(QStringLiteral("INSERT INTO %1 (%2, %3, SIT_REG) VALUES (7, 70, 'E')").arg(t, antiga, outra));
        RelatorioEsquema rel;
        aplicarEsquema(db(), Base::Principal, &rel);
        EXPECT_TRUE(rel.alterados.contains(QStringLiteral("COLUNA %1.%2 RENOMEADA PARA %3").arg(t, antiga, nova)))
            << rel.alterados.join(u'|').toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 7").arg(outra, t, nova)).toInt(), 70);
        if (c.numeroDoMotor) {
            sql(QStringLiteral("INSERT INTO %1 (%2, SIT_REG) VALUES (71, 'E')").arg(t, outra));
            EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 71").arg(nova, t, outra)).toInt(), 8);
        }
        const qint64 linhas = contar(c.tabela);  // the table's seed rows among them
        aplicarEsquema(db(), Base::Principal);    // a second pass changes nothing
        EXPECT_EQ(contar(c.tabela), linhas);
        EXPECT_EQ(contar(c.tabela, nova + QStringLiteral(" = 7")), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, EsquemaEmbutido, ::testing::Values(Motor::SQLite), korv::teste::nomeMotor);

}  // namespace
