/*
 * Runs the database layer against real tables on both engines: text comparison, generated keys,
 * bound values, nested transactions and reading rows through Recordset. Database cases insert rows
 * under key values of their own and read them back by those values, so they don't depend on what
 * the tables already hold, except where a seeded table is counted. The last case calls the folding
 * functions directly and needs no connection.
 */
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
    // The underscore stands for exactly one character, here the Ç, while the plain AO after it has
    // to match ÃO.
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO LIKE ?", {"CONSTRU_AO%"}), 1);
    EXPECT_EQ(contar("korvande18_modulo", "NOME_MODULO LIKE ?", {"%PINTURA%"}), 0);
    // The same statement must run on both engines, although SQLite has no LEFT or RIGHT function
    // of its own.
    EXPECT_EQ(valor("SELECT CONCAT(LEFT(NOME_MODULO, 3), '-', RIGHT(NOME_MODULO, 5)) FROM korvande18_modulo "
                    "WHERE CMS = 901").toString(),
              "CON-CIVIL");
}

TEST_P(Banco, ChaveNovaVemDaPropriaInsercao) {
    Conexao &c = db();
    c.executar("INSERT INTO KORVANDE_LOG (CUS, TIPO_LOG, SIT_REG) VALUES (?, ?, 'E')", {7, "KORVANDE"});
    const qint64 primeiro = c.ultimoId();
    c.executar("INSERT INTO KORVANDE_LOG (CUS, TIPO_LOG, SIT_REG) VALUES (?, ?, 'E')", {8, "KORVANDE"});
    // Holds only while nothing else inserts into this table between the two statements and keys
    // advance by one.
    EXPECT_EQ(c.ultimoId(), primeiro + 1);
    EXPECT_EQ(valor("SELECT CUS FROM KORVANDE_LOG WHERE NR_LOG = ?", {c.ultimoId()}).toInt(), 8);
}

TEST_P(Banco, ValoresLigadosNaoMudamOComando) {
    const QString maldoso = "X'); DELETE FROM KORVANDE_LOG_TIPOS; --";
    sql("INSERT INTO korvande18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (902, ?, 'E')", {maldoso});
    EXPECT_EQ(valor("SELECT NOME_MODULO FROM korvande18_modulo WHERE CMS = 902").toString(), maldoso);
    // The case adds no rows here, so the table must already be filled; a count of zero would mean
    // the DELETE inside the bound text had run.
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
    // Row 903 stays and 904 is gone. A count of 0 would mean the inner undo took the outer work
    // with it, and 2 that the inner insert survived.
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
    // A null reads as empty text, so only nulo() tells it from a stored empty string.
    EXPECT_EQ(rs.texto("dt_fecha"), "");
    EXPECT_THROW(rs.Fields("NAO_EXISTE"), ErroBanco);
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF_());
}

// A value read by name is the value at that name's position, row after row,
// whatever the case of the name; a recordset opened again on another
// statement finds the new statement's columns.
TEST_P(Banco, RecordsetPorNomeEPorPosicaoConcordam) {
    sql(u"INSERT INTO KORVANDE_LOG (CUS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES "
        u"(11, 'ESTAÇÃO 1', 'OS', '2026-12-17', '08:05:09', 'E'), (12, NULL, 'KORVANDE', NULL, NULL, 'F'), "
        u"(13, 'caixa', 'OS', '2026-01-02', '23:59:59', 'E')"_s);
    // Must keep the order of the SELECT list below, since the index i serves as both name and
    // position.
    const QStringList nomes = {"NR_LOG", "cus", "Computador", "TIPO_LOG", "DT_ABRE", "HR_ABRE", "SIT_REG"};
    Recordset rs(&db(), "SELECT NR_LOG, CUS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG FROM KORVANDE_LOG "
                        "WHERE CUS BETWEEN 11 AND 13 ORDER BY CUS");
    int linhas = 0;
    for (; !rs.EOF_(); rs.MoveNext(), ++linhas)
        for (int i = 0; i < nomes.size(); ++i) {
            SCOPED_TRACE(nomes[i].toStdString());
            EXPECT_EQ(rs.Fields(nomes[i]), rs.query().value(i));
            EXPECT_EQ(rs.nulo(nomes[i]), rs.query().value(i).isNull());
            EXPECT_EQ(rs.texto(nomes[i]), textoValor(rs.query().value(i)));
        }
    // Without this count, an empty result would skip the loop and pass.
    EXPECT_EQ(linhas, 3);
    // SIT_REG moves from position 6 to 0 here, so positions remembered from the first statement
    // would read the wrong column.
    rs.Open(&db(), "SELECT SIT_REG, CUS AS CODIGO FROM KORVANDE_LOG WHERE CUS = ?", {12});
    EXPECT_EQ(rs.texto("SIT_REG"), "F");
    EXPECT_EQ(rs.numero("codigo"), 12);
    EXPECT_THROW(rs.Fields("NR_LOG"), ErroBanco);
}

KORV_NOS_DOIS_MOTORES(Banco);

TEST(Dobrar, LikeEDobra) {
    EXPECT_EQ(dobrar(u"Construção Ñandú"_s), "CONSTRUCAO NANDU");
    EXPECT_TRUE(likeDobrado(u"São Paulo"_s, "SAO%"));
    EXPECT_TRUE(likeDobrado("100%", "100!%", '!'));
    // The escaped percent is a literal character, so the final 0 of "1000" fails; unescaped, it
    // would have matched.
    EXPECT_FALSE(likeDobrado("1000", "100!%", '!'));
    // The pattern has to cover the whole text: the c is left over.
    EXPECT_FALSE(likeDobrado("abc", "ab"));
}

}  // namespace
