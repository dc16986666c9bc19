#include "core/banco.h"
#include "core/sqlite_funcoes.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class Banco : public BancoTeste {};

TEST_P(Banco, TextoComparadoSemCaixaESemAcento) {
    sql(u"INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (901, 'CONSTRUÇÃO CIVIL', 'E')"_s);
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO = ?", {"construcao civil"}), 1);
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO LIKE ?", {u"%construção%"_s}), 1);
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO LIKE ?", {"CONSTRU_AO%"}), 1);
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO LIKE ?", {"%PINTURA%"}), 0);
    EXPECT_EQ(valor("SELECT CONCAT(LEFT(NOME_MODULO, 3), '-', RIGHT(NOME_MODULO, 5)) FROM korvande18_modulo "
                    "WHERE CMS = 901").toString(),
              "CON-CIVIL");
}

TEST_P(Banco, ChaveNovaVemDaPropriaInsercao) {
    Conexao &c = db();
    c.executar("INSERT INTO KORVANDE_LOG (CUS, TIPO_LOG, SIT_REG) VALUES (?, ?, 'E')", {7, "KORVANDE"});
    const qint64 primeiro = c.ultimoId();
    c.executar("INSERT INTO KORVANDE_LOG (CUS, TIPO_LOG, SIT_REG) VALUES (?, ?, 'E')", {8, "KORVANDE"});
    EXPECT_EQ(c.ultimoId(), primeiro + 1);
    EXPECT_EQ(valor("SELECT CUS FROM KORVANDE_LOG WHERE NR_LOG = ?", {c.ultimoId()}).toInt(), 8);
}

TEST_P(Banco, ValoresLigadosNaoMudamOComando) {
    const QString maldoso = "X'); DELETE FROM KORVANDE_LOG_TIPOS; --";
    sql("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (902, ?, 'E')", {maldoso});
    EXPECT_EQ(valor("SELECT NOME_MODULO FROM korvande18_modulo WHERE CMS = 902").toString(), maldoso);
    EXPECT_GT(contar("KORVANDE_LOG_TIPOS"), 0);
}

TEST_P(Banco, TransacaoInternaDesfeitaPreservaAExterna) {
    Conexao &c = db();
    {
        Transacao externa(c);
        c.executar("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (903, 'A', 'E')");
        {
            Transacao interna(c);
            c.executar("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (904, 'B', 'E')");
        }  // not confirmed: undone
        externa.confirmar();
    }
    EXPECT_EQ(contar("korvande18_modulo", "CMS IN (903, 904)"), 1);
    EXPECT_THROW(c.executar("SELECT * FROM TABELA_QUE_NAO_EXISTE"), ErroBanco);
}

TEST_P(Banco, RecordsetLeNuloDatasEFimDeDados) {
    sql("INSERT INTO KORVANDE_LOG (CUS, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES (5, 'OS', '2026-12-17', "
        "'08:05:09', 'E')");
    Recordset rs(&db(), "SELECT * FROM KORVANDE_LOG WHERE CUS = ?", {5});
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs.texto("DT_ABRE"), "2026-12-17");
    EXPECT_EQ(rs.texto("HR_ABRE"), "08:05:09");
    EXPECT_TRUE(rs.nulo("DT_FECHA"));
    EXPECT_EQ(rs.texto("dt_fecha"), "");
    EXPECT_THROW(rs.Fields("NAO_EXISTE"), ErroBanco);
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF_());
}

KORV_NOS_DOIS_MOTORES(Banco);

TEST(Dobrar, LikeEDobra) {
    EXPECT_EQ(dobrar(u"Construção Ñandú"_s), "CONSTRUCAO NANDU");
    EXPECT_TRUE(likeDobrado(u"São Paulo"_s, "SAO%"));
    EXPECT_TRUE(likeDobrado("100%", "100!%", '!'));
    EXPECT_FALSE(likeDobrado("1000", "100!%", '!'));
    EXPECT_FALSE(likeDobrado("abc", "ab"));
}

}  // namespace
