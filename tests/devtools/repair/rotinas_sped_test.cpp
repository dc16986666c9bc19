// The SPED bookkeeping over one fixture of fiscal documents: the stock
// movements of period 109 with their K200 stock rows and links, and the
// SPED document rows of period 111 from own and third-party NF-e.
#include "devtools/repair/casos_reparo.h"
#include "devtools/repair/rotinas_sped.h"
#include "platform/encerrar.h"

#include <QTime>

namespace korv::teste {

class RotinasSped : public RotinasReparo {
protected:
    // Entry type 1 and document kind 1 move stock, 2 and 2 do not.
    // Period 109: document 1 of a third party (participant 7), 2 own, 3 of
    // an entry type and 4 of a document kind that move no stock, 5 deleted,
    // 6 without issuer kind and items. Period 111: 11 own with its key, 12
    // of a third party, 13 own without NF-e (status F), 14 deleted, 15 of
    // another issuer kind, 16 own whose key has no check digit.
    void periodo() {
        sql("INSERT INTO fiscalztr_tlf_idtipo (IDtTLF, TIPO_TLF, Estq_E) VALUES (1, 'ENTRADA', 'S'), (2, 'SERVICO', 'N')");
        sql("INSERT INTO fiscalztr_tldf (TLDF, LDF, Estq_E) VALUES (1, 'NF-e', 'S'), (2, 'NFS-e', 'N')");
        sql("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, cPart, SIT_REG) VALUES (4, 50, 'FORNECEDOR A', 7, 'E')");
        sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, SIT_REG) VALUES (100, 5000, 'E'), (101, NULL, 'E')");
        sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDtTLF, TLDF, IDF_EM, DT_LDF, cPART, SIT_REG) VALUES "
            "(1, 109, 1, 1, 1, '2026-01-15', 7, 'E'), (2, 109, 1, 1, 0, '2026-01-16', NULL, 'E'), "
            "(3, 109, 2, 1, 0, '2026-01-17', NULL, 'E'), (4, 109, 1, 2, 0, '2026-01-17', NULL, 'E'), "
            "(5, 109, 1, 1, 0, '2026-01-17', NULL, 'X'), (6, 109, 1, 1, NULL, '2026-01-18', NULL, 'E'), "
            "(11, 111, 1, 1, 0, NULL, NULL, 'E'), (12, 111, NULL, 1, 1, NULL, NULL, 'E'), "
            "(13, 111, NULL, 1, 0, NULL, NULL, 'F'), (14, 111, 1, 1, 0, NULL, NULL, 'X'), "
            "(15, 111, 1, 1, 2, NULL, NULL, 'E'), (16, 111, 1, 1, 0, NULL, NULL, 'E')");
        sql("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (IDdDFe, NR_FISCAL, NR_DF, DT_DF) VALUES (1, 1, 321, '2026-01-14'), "
            "(2, 12, 322, '2026-02-14'), (3, 15, 323, '2026-02-15')");
        sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (IDdDFe, NR_FISCAL, NR_DF, DT_DF) VALUES (1, 2, 55, '2026-01-16'), "
            "(2, 3, 56, '2026-01-17'), (3, 11, 57, '2026-02-13'), (4, 15, 58, '2026-02-15'), "
            "(5, 16, 59, '2026-02-16')");
        sql("INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV) VALUES (57, '3526021111', 7), "
            "(59, '3526021112', NULL)");
        sql("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO_CHAVE (IDdDFe, CHAVE, cDV) VALUES (2, '3526022222', 9)");
        sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qTrib, SIT_REG) VALUES "
            "(1, 1, '1', 100, 2.5, 'E'), (2, 1, '2', 101, 1, 'E'), (3, 1, '3', 100, 7, 'X'), "
            "(4, 2, '1', 100, 4, 'E'), (5, 3, '1', 100, 9, 'E')");
    }
};

// Documents 1, 2 and 6 get a movement of the type the code gives; item 1
// of document 1 makes the stock row of code 5000 and the item of document
// 2 raises it; the item without a code makes a row of its own. Every
// item has its two links.
TEST_P(RotinasSped, EstoqueEscrituradoDoPeriodo109) {
    const QString c = QString::number(cus);
    const Depois movimentos{
        "SELECT IDtMvEstq, nAEF, NR_FISCAL, DT_LDF, NR_DF, DT_DF, PARTICIPANTE, CUS, DT_EM, SIT_REG "
        "FROM fiscal_arqsf_mvestq ORDER BY NR_FISCAL",
        "2|109|1|2026-01-15|321|2026-01-14|FORNECEDOR A|" + c + "|2026-12-18|E;2|109|2|2026-01-16|55|2026-01-16|-|" + c +
            "|2026-12-18|E;2|109|6|2026-01-18|-|-|-|" + c + "|2026-12-18|E"};
    const Depois itens{"SELECT M.NR_FISCAL, L.IDpRNF, L.CODPROD, L.QTDE, E.COD_ITEM, L.QTD_ENTROU, L.QTD_SAIU, L.SIT_REG "
                       "FROM fiscal_arqsf_mvestq_arqpedido AS L "
                       "INNER JOIN fiscal_arqsf_mvestq AS M ON M.nMvEstq = L.nMvEstq "
                       "INNER JOIN fiscal_arqsf_estoque_escriturado AS E ON E.idpEstq = L.IDpEstq ORDER BY L.ID",
                       "1|1|100|2.5|5000|2.5|0|E;1|2|101|1|-|1|0|E;2|4|100|4|5000|4|0|E"};
    const Depois ligacoes{"SELECT M.NR_FISCAL, E.COD_ITEM, K.QTD_ENTROU, K.QTD_SAIU, K.SIT_REG "
                          "FROM fiscal_arqsf_estoque_escriturado_mvestq AS K "
                          "INNER JOIN fiscal_arqsf_mvestq AS M ON M.nMvEstq = K.nMvEstq "
                          "INNER JOIN fiscal_arqsf_estoque_escriturado AS E ON E.idpEstq = K.IDpEstq ORDER BY K.ID",
                          "1|5000|2.5|0|E;1|-|1|0|E;2|5000|4|0|E"};
    const QString estoque = QStringLiteral(
        "SELECT REG, COD_ITEM, QTD, IND_EST, COD_PART, CODPROD, QTD_ENTROU, QTD_SAIU, QTD_ATUAL, SIT_REG "
        "FROM fiscal_arqsf_estoque_escriturado ORDER BY idpEstq");
    periodo();
    rodarCasos({
        {"linha K200 criada e somada", "GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ", {},
         {movimentos, itens, ligacoes, {estoque, "K200|5000|0|1|7|100|6.5|0|6.5|E;K200|-|0|1|7|101|1|0|1|E"}}, QString(),
         {"5"}},
        // A live row of the code made earlier: its empty quantity entered
        // stays empty while the current one grows; a deleted one is not
        // used.
        {"linha K200 existente", "GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ",
         {"INSERT INTO fiscal_arqsf_estoque_escriturado (idpEstq, REG, COD_ITEM, CODPROD, QTD_ENTROU, QTD_ATUAL, SIT_REG) "
          "VALUES (90, 'K200', '5000', 100, 1, 1, 'X'), (91, 'K200', '5000', 100, NULL, 10, 'E')"},
         {{estoque, "K200|5000|-|-|-|100|1|-|1|X;K200|5000|-|-|-|100|-|-|16.5|E;K200|-|0|1|7|101|1|0|1|E"}}, QString(),
         {"5"}},
    });
}

// The quantities of a K200 stock row are raised where they stand: what
// another station raised while the run was going is kept. The case commits,
// so on the server it runs on a database of its own.
class RotinasSpedOutraEstacao : public RotinasSped {
protected:
    void SetUp() override {
        RotinasSped::SetUp();
        if (IsSkipped() || motor() != Motor::MySQL) return;
        usarBancoProprio(QStringLiteral("korv_sped"));
        cus = entrar(5);
    }
};

TEST_P(RotinasSpedOutraEstacao, LinhaK200GuardaOQueOutraEstacaoSomou) {
    periodo();
    sql("INSERT INTO fiscal_arqsf_estoque_escriturado (idpEstq, REG, COD_ITEM, CODPROD, QTD_ENTROU, QTD_ATUAL, SIT_REG) "
        "VALUES (91, 'K200', '5000', 100, 3, 10, 'E')");
    ASSERT_NO_FATAL_FAILURE(mudarAntesDe(
        QStringLiteral("UPDATE fiscal_arqsf_estoque_escriturado"),
        QStringLiteral("UPDATE fiscal_arqsf_estoque_escriturado SET QTD_ENTROU = QTD_ENTROU + 100, QTD_ATUAL = "
                       "QTD_ATUAL + 100 WHERE idpEstq = 91")));
    dlg->digitar(QStringLiteral("7"));
    EXPECT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ")), devtools::repair::Resultado::Feito);
    conferirOutraEstacao();
    const double mais = somou ? 100 : 0;
    EXPECT_DOUBLE_EQ(valor("SELECT QTD_ENTROU FROM fiscal_arqsf_estoque_escriturado WHERE idpEstq = 91").toDouble(),
                     3 + 2.5 + 4 + mais);
    EXPECT_DOUBLE_EQ(valor("SELECT QTD_ATUAL FROM fiscal_arqsf_estoque_escriturado WHERE idpEstq = 91").toDouble(),
                     10 + 2.5 + 4 + mais);
}

KORV_NOS_DOIS_MOTORES(RotinasSpedOutraEstacao);

// A second run books the period again: a second movement for every
// document, and every item's quantity added again to its one stock row; two
// items of one code in one document raise the row the first made. An own
// NF-e without a date gives the movement no date.
TEST_P(RotinasSped, SegundaExecucaoSomaDeNovoNaMesmaLinha) {
    periodo();
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qTrib, SIT_REG) VALUES (6, 2, '2', 100, 0.5, 'E')");
    sql("UPDATE FISCAL_ARQLF_NFe_PROPRIO SET DT_DF = NULL WHERE NR_FISCAL = 2");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dlg->limpar();
        dlg->digitar(QStringLiteral("5"));
        ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ")), devtools::repair::Resultado::Feito);
        EXPECT_EQ(contar("fiscal_arqsf_mvestq"), 3 * vez);
        EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "COD_ITEM = '5000'"), 1);
        EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "COD_ITEM IS NULL"), vez);
        EXPECT_DOUBLE_EQ(valor("SELECT QTD_ATUAL FROM fiscal_arqsf_estoque_escriturado WHERE COD_ITEM = '5000'").toDouble(),
                         7 * vez);
        EXPECT_EQ(contar("fiscal_arqsf_mvestq_arqpedido"), 4 * vez);
    }
    EXPECT_EQ(contar("fiscal_arqsf_mvestq", "NR_FISCAL = 2 AND NR_DF = 55 AND DT_DF IS NULL"), 2);
}

// Two live stock rows of one code made outside the routine: the items
// raise one of them (the first the server returns) and no third is made.
TEST_P(RotinasSped, DuasLinhasK200DoMesmoCodigoNenhumaTerceira) {
    periodo();
    sql("INSERT INTO fiscal_arqsf_estoque_escriturado (idpEstq, REG, COD_ITEM, CODPROD, QTD_ENTROU, QTD_ATUAL, SIT_REG) "
        "VALUES (91, 'K200', '5000', 100, 1, 1, 'E'), (92, 'K200', '5000', 100, 1, 1, 'E')");
    dlg->digitar(QStringLiteral("5"));
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "COD_ITEM = '5000'"), 2);
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(QTD_ATUAL) FROM fiscal_arqsf_estoque_escriturado WHERE COD_ITEM = '5000'").toDouble(),
                     2 + 2.5 + 4);
    EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "COD_ITEM = '5000' AND QTD_ATUAL = 1"), 1);
}

// A stock row takes the participant of the document that makes it: null for
// a document without one.
TEST_P(RotinasSped, LinhaK200ComOParticipanteDoDocumento) {
    periodo();
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qTrib, SIT_REG) VALUES (7, 2, '2', 101, 3, 'E')");
    dlg->digitar(QStringLiteral("5"));
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "COD_ITEM IS NULL AND COD_PART = '7' AND QTD_ATUAL = 1"), 1);
    EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "COD_ITEM IS NULL AND COD_PART IS NULL AND QTD_ATUAL = 3"), 1);
}

// The movement type from the code typed for the run: the first matching
// row of the table decides, any other code gives 1.
TEST(TipoMovimentoEstoque, CodigosDoTipoDeLancamento) {
    const struct {
        const char *codigo;
        int tipo;
    } casos[] = {{"7", 1}, {"8", 1}, {"5", 2}, {"14", 3}, {"10", 4}, {"12", 7}, {"6", 1}, {"21", 1}, {"", 1}};
    for (const auto &c : casos)
        EXPECT_EQ(devtools::repair::tipoMovimentoEstoque(QString::fromLatin1(c.codigo)), c.tipo) << c.codigo;
}

// A document that names its own NF-e without one stops the run under the
// routine's code: the movements written before it go with the run.
TEST_P(RotinasSped, DocumentoSemNumeroDaNFeDesfazAExecucao) {
    periodo();
    sql("DELETE FROM FISCAL_ARQLF_NFe_PROPRIO WHERE NR_FISCAL = 2");
    dlg->digitar(QStringLiteral("7"));
    dlg->responder(Resposta::Sim);
    EXPECT_THROW(devtools::repair::executarRotina(QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ")),
                 ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, QStringLiteral("T039138"));
    EXPECT_EQ(contar("fiscal_arqsf_mvestq"), 0);
    EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado"), 0);
}

// The values the routine takes as present stop the run under its code when
// missing, and nothing of it stays: a third party's NF-e number, the date
// in the book, and the quantity of an item whose code has a stock row (no
// movement and no raise stay).
TEST_P(RotinasSped, ValoresExigidosParamAExecucao) {
    const struct {
        const char *caso;
        const char *mudanca;
    } casos[] = {
        {"NF-e de terceiro sem numero", "UPDATE FISCAL_ARQLF_NFe_TERCEIRO SET NR_DF = NULL WHERE NR_FISCAL = 1"},
        {"sem data no livro", "UPDATE FISCAL_ARQLF SET DT_LDF = NULL WHERE NR_FISCAL = 6"},
        {"item sem quantidade numa linha existente",
         "UPDATE FISCAL_ARQLF_RELNOTA SET qTrib = NULL WHERE IDpRnf IN (1, 4)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Transacao caso(db());
        periodo();
        // A live stock row of code 5000 made before the run.
        sql("INSERT INTO fiscal_arqsf_estoque_escriturado (idpEstq, REG, COD_ITEM, CODPROD, QTD_ENTROU, QTD_ATUAL, "
            "SIT_REG) VALUES (95, 'K200', '5000', 100, 1, 1, 'E')");
        sql(QString::fromLatin1(c.mudanca));
        dlg->limpar();
        dlg->digitar(QStringLiteral("7"));
        dlg->responder(Resposta::Sim);
        LOCAL_ERRO.clear();
        EXPECT_THROW(devtools::repair::executarRotina(QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ")),
                     ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QStringLiteral("T039138"));
        EXPECT_EQ(ROTINA_ERRO, QStringLiteral("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ"));
        EXPECT_EQ(contar("fiscal_arqsf_mvestq"), 0);
        EXPECT_EQ(contar("fiscal_arqsf_estoque_escriturado", "QTD_ATUAL > 1"), 0);
    }
}

// One SPED row per document of period 111 not deleted: the own NF-e's
// number, key with its check digit and date as ddmmyyyy, the third party's
// key as stored; nothing from an NF-e for another issuer kind or a
// document without one.
TEST_P(RotinasSped, DocumentosSpedDoPeriodo111) {
    periodo();
    const QString c = QString::number(cus);
    rodarCasos({
        {"documentos", "CARREGAR_GRIDFISCAL_ARQLF", {},
         {{"SELECT IDtTLF, NR_FISCAL, NUM_DOC, DT_DOC, DT_E_S, CUS, DT_EM, SIT_REG FROM fiscal_arqsf ORDER BY NR_FISCAL",
           "1|11|57|13022026|-|" + c + "|2026-12-18|E;-|12|322|14022026|-|" + c + "|2026-12-18|E;-|13|-|-|-|" + c +
               "|2026-12-18|E;1|15|-|-|-|" + c + "|2026-12-18|E;1|16|59|16022026|-|" + c + "|2026-12-18|E"},
          {"SELECT COUNT(*) FROM fiscal_arqsf WHERE HR_EM IS NULL", "0"}},
         "FORAM ATUALIZADOS 5"},
    });
    // The keys are texts of digits: read apart, not as numbers.
    dlg->limpar();
    ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
    QStringList chaves;
    QSqlQuery q = sql("SELECT CHV_NFE FROM fiscal_arqsf ORDER BY NR_FISCAL");
    while (q.next()) chaves << (q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString());
    EXPECT_EQ(chaves.join(QLatin1Char(';')), QStringLiteral("35260211117;3526022222;-;-;3526021112"));
}

// A document in status 'U' is taken like an 'E' one; one without an issuer
// kind gets no number, key or date; a second run writes every document
// again.
TEST_P(RotinasSped, DocumentosSpedStatusUEDuasExecucoes) {
    // 24 has no state at all: the statement's "<> 'X'" does not take it.
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDtTLF, TLDF, IDF_EM, SIT_REG) VALUES (21, 111, 1, 1, 0, 'U'), "
        "(22, 111, 1, 1, NULL, 'E'), (23, 112, 1, 1, 0, 'E'), (24, 111, 1, 1, 0, NULL)");
    sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (IDdDFe, NR_FISCAL, NR_DF, DT_DF) VALUES (1, 21, 71, '2026-03-01'), "
        "(2, 22, 72, '2026-03-02'), (3, 23, 73, '2026-03-03')");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dlg->limpar();
        ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
        EXPECT_EQ(dlg->textos().value(1), QStringLiteral("FORAM ATUALIZADOS 2"));
        EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL = 21 AND NUM_DOC = 71 AND DT_DOC = '01032026' AND DT_E_S IS NULL"), vez);
        EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL = 22 AND NUM_DOC IS NULL AND CHV_NFE IS NULL AND DT_DOC IS NULL"), vez);
        EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL IN (23, 24)"), 0);
    }
    // Stamped with the user, the session date and the time of day.
    EXPECT_EQ(contar("fiscal_arqsf", "CUS = ? AND DT_EM = '2026-12-18'", {cus}), 4);
    QSqlQuery q = sql("SELECT HR_EM FROM fiscal_arqsf");
    while (q.next()) EXPECT_TRUE(QTime::fromString(textoValor(q.value(0)), QStringLiteral("HH:mm:ss")).isValid());
}

// No document in the period: the warning, then the count 0.
TEST_P(RotinasSped, PeriodoSemDocumentos) {
    ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
    const QStringList textos = dlg->textos();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[1], QStringLiteral("Não ocorreu Seleção de Dados !"));
    EXPECT_EQ(textos[2], QStringLiteral("FORAM ATUALIZADOS 0"));
    EXPECT_EQ(contar("fiscal_arqsf"), 0);
}

// A check digit 0 is written after the key like any other; an own NF-e
// without a number gives no number and, its key row joined by that number,
// no key, but its date.
TEST_P(RotinasSped, DigitoZeroENFeSemNumero) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDtTLF, TLDF, IDF_EM, SIT_REG) VALUES (41, 111, 1, 1, 0, 'E'), "
        "(42, 111, 1, 1, 0, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (IDdDFe, NR_FISCAL, NR_DF, DT_DF) VALUES (1, 41, 81, '2026-04-01'), "
        "(2, 42, NULL, '2026-04-02')");
    sql("INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV) VALUES (81, '3526041111', 0)");
    ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
    // The date as its eight digits, its leading zero kept (compared as text).
    EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL = 41 AND NUM_DOC = 81 AND CHV_NFE = '35260411110' AND DT_DOC = '01042026'"),
              1);
    EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL = 42 AND NUM_DOC IS NULL AND CHV_NFE IS NULL AND DT_DOC = '02042026'"),
              1);
}

// The reading's left joins are walked as they come: an own NF-e number
// with two key rows gives its document two rows, both counted.
TEST_P(RotinasSped, DuasChavesDaMesmaNFeDaoDuasLinhas) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDtTLF, TLDF, IDF_EM, SIT_REG) VALUES (51, 111, 1, 1, 0, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (IDdDFe, NR_FISCAL, NR_DF, DT_DF) VALUES (1, 51, 91, '2026-05-01')");
    sql("INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV) VALUES (91, '35260511111', 1), "
        "(91, '35260522222', 2)");
    ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(dlg->textos().last(), QStringLiteral("FORAM ATUALIZADOS 2"));
    EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL = 51 AND CHV_NFE IN ('352605111111', '352605222222')"), 2);
}

// A third party's NF-e without a date and without a key row: its number,
// no key and no date; its entry type null where the header has none.
TEST_P(RotinasSped, NFeDeTerceiroSemDataESemChave) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDtTLF, TLDF, IDF_EM, SIT_REG) VALUES (61, 111, NULL, 1, 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (IDdDFe, NR_FISCAL, NR_DF, DT_DF) VALUES (9, 61, 444, NULL)");
    ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("fiscal_arqsf", "NR_FISCAL = 61 AND NUM_DOC = 444 AND CHV_NFE IS NULL AND DT_DOC IS NULL AND "
                                     "IDtTLF IS NULL AND DT_E_S IS NULL AND SIT_REG = 'E'"),
              1);
}

// A period whose documents are all deleted reads as an empty one: the
// warning, then the count 0, and nothing written.
TEST_P(RotinasSped, PeriodoSoComDocumentosExcluidos) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, nAEF, IDtTLF, TLDF, IDF_EM, SIT_REG) VALUES (31, 111, 1, 1, 0, 'X'), "
        "(32, 111, 1, 1, 1, 'X')");
    ASSERT_EQ(rodar(QStringLiteral("CARREGAR_GRIDFISCAL_ARQLF")), devtools::repair::Resultado::Feito);
    const QStringList textos = dlg->textos();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("LINHAS SELECIONADAS: 0")));
    EXPECT_EQ(textos[1], QStringLiteral("Não ocorreu Seleção de Dados !"));
    EXPECT_EQ(dlg->registros[1].mensagem.titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(dlg->registros[1].mensagem.icone, Icone::Exclamacao);
    EXPECT_EQ(textos[2], QStringLiteral("FORAM ATUALIZADOS 0"));
    EXPECT_TRUE(dlg->registros[2].mensagem.titulo.isEmpty());
    EXPECT_EQ(dlg->registros[2].mensagem.icone, Icone::Nenhum);
    EXPECT_EQ(contar("fiscal_arqsf"), 0);
}

// The SPED item code of the active service products with a code: the
// client part number, a deleted one too; with several, the one read last.
TEST_P(RotinasSped, CodigoDeItemDosServicos) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, TC, CODIGO, COD_ITEM, SIT_REG) VALUES (300, 'S', 1, NULL, 'E'), "
        "(301, 'S', NULL, 'ANTES', 'E'), (302, 'C', 2, NULL, 'E'), (303, 'S', 3, 'ANTES', 'E'), "
        "(304, 'S', 4, NULL, 'E'), (305, 'S', 5, NULL, 'X')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 300, 'PA', 'E'), "
        "(2, 300, 'PB', 'E'), (3, 301, 'PC', 'E'), (4, 302, 'PD', 'E'), (5, 304, 'PE', 'X'), (6, 305, 'PF', 'E')");
    QStringList escritos;  // the part numbers written for product 300, in order
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.startsWith(QStringLiteral("UPDATE SIS_PRODUTO SET COD_ITEM")) && v.value(1).toLongLong() == 300)
            escritos << v.value(0).toString();
    });
    ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_COD_ITEM_SERVICO")), devtools::repair::Resultado::Feito);
    capturarComandos({});
    ASSERT_EQ(escritos.size(), 2);
    EXPECT_EQ(linhas("SELECT CODPROD, COD_ITEM FROM SIS_PRODUTO WHERE CODPROD >= 300 ORDER BY CODPROD"),
              "300|" + escritos.last() + ";301|ANTES;302|-;303|ANTES;304|PE;305|-");
    escritos.sort();
    EXPECT_EQ(escritos, QStringList({"PA", "PB"}));
}

// A part number with an apostrophe becomes the service's item code as it
// is; a deleted service product is not read.
TEST_P(RotinasSped, CodigoDeItemComApostrofo) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, TC, CODIGO, COD_ITEM, SIT_REG) VALUES (310, 'S', 1, NULL, 'E'), "
        "(311, 'S', 2, 'ANTES', 'X')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 310, 'D''OR', 'E'), "
        "(2, 311, 'NOVO', 'E')");
    ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_COD_ITEM_SERVICO")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT CODPROD, COD_ITEM FROM SIS_PRODUTO WHERE CODPROD IN (310, 311) ORDER BY CODPROD"),
              "310|D'OR;311|ANTES");
}

// The documents, their items, the stock row of an item's code and the
// service products are read as the server returns them: no statement asks
// for an order.
TEST_P(RotinasSped, LeiturasEConsultasNaoPedemOrdem) {
    periodo();
    conferirOrdens({
        {"GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ", {}, {}, 3, {"5"}},
        {"CARREGAR_GRIDFISCAL_ARQLF", {}, {}, 1},
        {"ATUALIZAR_COD_ITEM_SERVICO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, TC, CODIGO, SIT_REG) VALUES (300, 'S', 1, 'E')",
          "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 300, 'PA', 'E')"},
         {},
         1},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasSped);

}  // namespace korv::teste
