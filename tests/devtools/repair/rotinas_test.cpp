// The repair routines over small fixtures: the rows before, the run through
// the runner, the rows after and the count message.
#include "devtools/repair/reparo_fixture.h"

#include "core/contador_geral.h"

#include "platform/encerrar.h"

#include <QTemporaryFile>

namespace korv::teste {

using namespace devtools::repair;

namespace {

// One row of the table that CadaRotinaSobreSuaFixture walks. The fields follow the order in which
// the test uses them: find the routine, insert the rows, run it, compare the messages, then read
// the results.
struct Caso {
    const char *rotina;
    // Run one by one in the listed order, inside the case's transaction and before the routine
    // starts. A quote inside a value is doubled, as in 'PN''1', which is stored as PN'1.
    QStringList antes;                         // statements of the fixture
    // The first string is a query giving a single value, the second that value as text, so a count
    // is written "2". An expected NULL is written as a COUNT(*) with IS NULL in its condition,
    // which gives a plain number to compare.
    QList<std::pair<QString, QString>> depois;  // a value read after the run, and its text
    // Compared with the dialog's texts from index 1 onwards. An empty list therefore states that
    // no box may follow the question, so a routine that starts to report a count needs its message
    // added here.
    QStringList mensagens;                     // the boxes after the question
};

// The routines whose steps are alike: rows before, rows after, message.
const QList<Caso> &casos() {
    // Built once and kept until the program ends, which lets the function return a reference. To
    // read a case, take ATUALIZAR_FIN_OCC_PENDENTES: NR_OCC 1 has details at 740 and 923 and goes
    // to SPS 922 with QTDE_ATDE 2; NR_OCC 2 has one at 736 and stays at 921 with QTDE_PDTE 1;
    // NR_OCC 3 has another CRS and its QTDE stays NULL. Two rows were updated, hence the 2 in the
    // message.
    static const QList<Caso> c = {
        // Two rows of one service order are both counted and set; the first
        // of two contract rows gives the equipment; an order whose contract
        // row has no equipment is counted but keeps its own; a deleted
        // contract row, an order without product, a deleted order and
        // another client's are neither counted nor changed.
        {"ATUALIZAR_OS_DISPONIVEL_EQP",
         {"INSERT INTO sis_produto_ctrato_dranel (CODPROD, EQP, SIT_REG) VALUES (10, 501, 'E'), (10, 502, 'E'), "
          "(11, 600, 'X'), (12, NULL, 'E')",
          "INSERT INTO os_disponivel (NR_OS, CODPROD, CRS, CMZ, EQP, SIT_REG) VALUES (1, 10, 82, 1, NULL, 'E'), "
          "(1, 10, 82, 1, NULL, 'E'), (2, 11, 82, 1, 9, 'E'), (3, NULL, 82, 1, 9, 'E'), (4, 12, 82, 1, 9, 'E'), "
          "(5, 10, 82, 1, 9, 'X'), (6, 10, 83, 1, 9, 'E')"},
         {{"SELECT COUNT(*) FROM os_disponivel WHERE NR_OS = 1 AND EQP = 501 AND CMZ = 75", "2"},
          {"SELECT COUNT(*) FROM os_disponivel WHERE NR_OS > 1 AND EQP = 9 AND CMZ = 1", "5"}},
         {"FORMA ATUALIZADOS 3"}},
        {"ATUALIZAR_FIN_OCC_PENDENTES",
         {"INSERT INTO fin_occ (NR_OCC, CRS, SPS, SIT_REG) VALUES (1, 4, 921, 'E'), (2, 4, 921, 'E'), (3, 5, 921, 'E')",
          "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, SPS, SIT_REG) VALUES (1, 740, 'E'), (1, 923, 'E'), "
          "(2, 736, 'E'), (3, 740, 'E')"},
         {{"SELECT SPS FROM fin_occ WHERE NR_OCC = 1", "922"},
          {"SELECT QTDE_ATDE FROM fin_occ WHERE NR_OCC = 1", "2"},
          {"SELECT QTDE_PDTE FROM fin_occ WHERE NR_OCC = 2", "1"},
          {"SELECT SPS FROM fin_occ WHERE NR_OCC = 2", "921"},
          {"SELECT COUNT(*) FROM fin_occ WHERE NR_OCC = 3 AND QTDE IS NULL", "1"}},
         {"FORAM ATUALIZADOS - 2"}},
        {"RECALCULAR_ESTOQUE_GERAL",
         {"INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, EA, SIT_REG) VALUES (7, 'S', NULL, 'E'), (8, NULL, NULL, 'E'), "
          "(9, 'S', 'S', 'X'), (10, 's', NULL, 'E')",
          "INSERT INTO fiscal_lfrelestqvda (CODPROD, SPS, SIT_REG) VALUES (7, 105, 'E'), (7, 105, 'E'), (10, 105, 'E')"},
         {{"SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD IN (7, 8, 10) AND SIT_REG = 'E'", "3"},
          {"SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = 9", "0"},
          {"SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = 7 AND QTD_ATUAL = 2", "1"},
          {"SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = 10 AND QTD_ATUAL = 0", "1"}},
         {}},
        {"RECALCULAR_ESTOQUE_RESERVA",
         {"INSERT INTO VENDA_RSVDA_ARQPEDIDO (nRSVDA, CODPROD, QTDE_PDTE, SPS, SIT_REG) VALUES (1, 7, 2, 195, 'E'), "
          "(2, 8, 1, 190, 'E')",
          "INSERT INTO fiscal_lfrelestqvda (CODPROD, SPS, SIT_REG) VALUES (7, 105, 'E')"},
         {{"SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = 7", "1"},
          {"SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = 8", "0"},
          {"SELECT COUNT(*) FROM VENDA_RSVDA_ARQPEDIDO WHERE nRSVDA = 1 AND QTDE_DISP IS NOT NULL", "1"}},
         {}},
        {"GRAVAR_ESTOQUE_PARTN",
         {"INSERT INTO ESTOQUE_PNQVT (C_PECA, PN_QVT, TP, CEI, SIT_REG) VALUES ('A1', 'PN''1', 'T', 'C', 'X'), "
          "('A2', 'PN2', NULL, NULL, 'E')",
          "INSERT INTO ESTOQUE_PARTN (PARTNUMBER, PN_CLIENTE, SIT_REG) VALUES ('PN2', 'PN2', 'E')"},
         {{"SELECT COUNT(*) FROM ESTOQUE_PARTN", "3"},
          {"SELECT C_PECA FROM ESTOQUE_PARTN WHERE PN_CLIENTE = 'PN''1'", "A1"},
          {"SELECT COUNT(*) FROM ESTOQUE_PARTN WHERE PN_CLIENTE = 'PN2' AND PARTNUMBER IS NULL AND SIT_REG = 'E'", "1"}},
         {}},
        {"CORRIGIR_BAIRRO_CEP_SP",
         {"INSERT INTO ztr_bairro_sp (cBairro, BAIRRO, cMun) VALUES (10, 'Centro', 1), (11, 'Jardim D''Abril', 1), "
          "(12, 'Centro', 2)",
          "INSERT INTO ZTR_CEP_SP (idcep, BAIRRO, cMun, cBairro, idtCEP) VALUES (1, 'Centro', 1, NULL, 0), "
          "(2, 'Jardim D''Abril', 1, NULL, 0), (3, 'JARDIM D''ABRIL', 1, NULL, 0), (4, 'Outro', 1, 99, 0), "
          "(5, NULL, 1, NULL, 0)"},
         {{"SELECT cBairro FROM ZTR_CEP_SP WHERE idcep = 1", "10"},
          {"SELECT idtCEP FROM ZTR_CEP_SP WHERE idcep = 1", "1"},
          {"SELECT COUNT(*) FROM ZTR_CEP_SP WHERE idcep = 2 AND cBairro IS NULL AND idtCEP = 0", "1"},
          {"SELECT cBairro FROM ZTR_CEP_SP WHERE idcep = 3", "11"},
          {"SELECT cBairro FROM ZTR_CEP_SP WHERE idcep = 4", "99"}},
         {}},
        {"GRAVAR_FISCAL_ARQLF_TERCEIRO",
         {"INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, SIT_REG) VALUES (501, 1, 'E')",
          "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, CRS, CMZ, tpNf) VALUES (500, 3, NULL, 1), (501, 3, 3, 0), "
          "(NULL, 3, 3, 0)"},
         {{"SELECT COUNT(*) FROM FISCAL_ARQLF", "2"},
          {"SELECT COUNT(*) FROM FISCAL_ARQLF WHERE NR_FISCAL = 500 AND PRNF = 99 AND IDtPRNF = 3 AND CE = 1 AND "
           "IDtRS = 1 AND CRS = 3 AND CMZ IS NULL AND tpNf = 1 AND IDF_EM = 1 AND NF_SF = 'N' AND IDSITDF = 1 AND "
           "CUS IS NOT NULL AND SPS IS NULL AND SIT_REG = 'E'",
           "1"},
          {"SELECT PRNF FROM FISCAL_ARQLF WHERE NR_FISCAL = 501", "1"}},
         {}},
        {"CORRIGIR_CODPROD_LFENTRADA",
         {"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, TC, SIT_REG) VALUES (40, 11, 'E', 'E'), (41, 12, 'S', 'E')",
          "INSERT INTO fiscal_lfentrada_detalhe (CODIGO, TC, CODPROD, SIT_REG) VALUES (11, 'E', NULL, 'X'), "
          "(11, 'S', NULL, 'E'), (12, 'S', NULL, 'E')"},
         {{"SELECT CODPROD FROM fiscal_lfentrada_detalhe WHERE CODIGO = 11 AND TC = 'E'", "40"},
          {"SELECT COUNT(*) FROM fiscal_lfentrada_detalhe WHERE CODPROD IS NULL", "2"}},
         {}},
        {"CORRIGIR_DATA_NFE_PROPRIO",
         {"INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (IDdDFe, NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
          "(1, 1, 77, '2026-01-05', 'E'), (2, 2, 77, '2026-01-09', 'E'), (3, 3, 77, '2025-05-05', 'X'), "
          "(4, 4, 78, NULL, 'E')"},
         {{"SELECT COUNT(*) FROM FISCAL_ARQLF_NFe_PROPRIO WHERE NR_DF = 77 AND DT_DF = '2026-01-09'", "3"},
          {"SELECT COUNT(*) FROM FISCAL_ARQLF_NFe_PROPRIO WHERE NR_DF = 78 AND DT_DF IS NULL", "1"}},
         {}},
        {"CORRIGIR_OCC_RETORNO_RMR",
         {"INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (30, 'AB8HH201', 'E')",
          "INSERT INTO fiscal_lfrelretorno (IDRNF, RMR, OCC, NR_OCC, SIT_REG) VALUES (1, 36013, 'AB8HH201', NULL, 'E'), "
          "(2, 99, 'AB8HH201', NULL, 'E'), (3, 99, 'AB8HH201', NULL, 'X'), (4, 36013, 'SEM PEDIDO', 5, 'E')"},
         {{"SELECT COUNT(*) FROM fiscal_lfrelretorno WHERE NR_OCC = 30", "2"},
          {"SELECT NR_OCC FROM fiscal_lfrelretorno WHERE IDRNF = 4", "5"}},
         {}},
        {"CORRIGIR_OCC_RETORNO_CLIENTE",
         {"INSERT INTO fin_occ (NR_OCC, OCC, CRS, SPS, SIT_REG) VALUES (30, 'AB1', 4, 921, 'E')",
          "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, SPS, SIT_REG) VALUES (30, 740, 'E')",
          "INSERT INTO fiscal_lfrelretorno (IDRNF, CRS, OCC, NR_OS, SIT_REG) VALUES (1, 4, 'AB1', 5, 'E'), "
          "(2, 6, NULL, 5, 'X'), (3, 6, 'AB1', 6, 'E')"},
         {{"SELECT COUNT(*) FROM fiscal_lfrelretorno WHERE NR_OCC = 30", "2"},
          {"SELECT COUNT(*) FROM fiscal_lfrelretorno WHERE IDRNF = 3 AND NR_OCC IS NULL", "1"},
          {"SELECT SPS FROM fin_occ WHERE NR_OCC = 30", "922"}},
         {"FORAM ATUALIZADOS - 1"}},
        {"NUMERAR_REGISTRO_RETORNO",
         {"INSERT INTO RELFISCALRETORNO (NR_OS) VALUES (5), (6), (5)",
          "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, SIT_REG) VALUES (1, 5, 'E'), (2, 7, 'E'), (3, 5, 'X'), "
          "(4, 5, 'E')"},
         {{"SELECT REGISTRO FROM fiscal_lfrelretorno WHERE IDRNF = 1", "1"},
          {"SELECT REGISTRO FROM fiscal_lfrelretorno WHERE IDRNF = 3", "2"},
          {"SELECT REGISTRO FROM fiscal_lfrelretorno WHERE IDRNF = 4", "3"},
          {"SELECT COUNT(*) FROM fiscal_lfrelretorno WHERE IDRNF = 2 AND REGISTRO IS NULL", "1"}},
         {}},
        {"ATUALIZAR_VCTO_RESERVA",
         {"INSERT INTO VENDA_RSVDA (nRSVDA, DTAAA_VCTO, DT_VCTO, SIT_REG) VALUES (1, '2026-04-30', NULL, 'E'), "
          "(2, NULL, '2026-01-01', 'E'), (3, '2026-05-01', NULL, 'X')"},
         {{"SELECT DT_VCTO FROM VENDA_RSVDA WHERE nRSVDA = 1", "2026-04-30"},
          {"SELECT DT_VCTO FROM VENDA_RSVDA WHERE nRSVDA = 2", "2026-01-01"},
          {"SELECT DT_VCTO FROM VENDA_RSVDA WHERE nRSVDA = 3", "2026-05-01"}},
         {}},
        {"ATUALIZAR_SPS_OSVDA",
         {"INSERT INTO OSVDA (OSVDA, SPS, SIT_REG) VALUES (1, 900, 'E'), (2, 120, 'E')",
          "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, SPS, SIT_REG) VALUES (1, 120, 'E'), (1, 120, 'X'), (2, 120, 'E')",
          "INSERT INTO estoque_central (CTRL, NR_CTRL, SPS, SIT_REG) VALUES ('OSVDA', 1, 120, 'E'), "
          "('OSPE', 1, 120, 'E')"},
         {{"SELECT COUNT(*) FROM OSVDA_ARQPEDIDO WHERE SPS = 900", "1"},
          {"SELECT SPS FROM estoque_central WHERE CTRL = 'OSVDA'", "900"},
          {"SELECT SPS FROM estoque_central WHERE CTRL = 'OSPE'", "120"}},
         {}},
    };
    return c;
}

}  // namespace

// Fixture shared by the tests below. It adds to ReparoTeste a fixed session date, so that expected
// dates can be written as constants, and a reader that turns a query's value into text.
class Rotinas : public ReparoTeste {
protected:
    // The base goes first because the decision to skip is taken there, and the remaining steps
    // must not run for a skipped test.
    void SetUp() override {
        ReparoTeste::SetUp();
        // A skip inside the base's SetUp returns from that function alone. Without this test the
        // lines below would still run on a fixture that was not prepared.
        if (IsSkipped()) return;
        entrar(5);
        // The same day in its two spellings, day first and ISO. Both are set again before each
        // test that is not skipped, so a test may move one of them, as the product import does,
        // without disturbing the next.
        DATA_SISTEMA = QStringLiteral("31/12/2023");
        DATA_SISTEMA_SQL = QStringLiteral("2023-12-31");
    }
    // Converts through textoValor so that numbers, dates and strings can all be compared with a
    // literal, whatever type the driver returns for the column.
    QString texto(const QString &consulta) { return textoValor(valor(consulta)); }
};

// The cases share one test body and one database, so what keeps them apart is the transaction
// opened in each turn and the clearing of the dialog before the run.
TEST_P(Rotinas, CadaRotinaSobreSuaFixture) {
    for (const Caso &c : casos()) {
        // Adds the routine's name to any failure in this turn; otherwise a failing line in the
        // loop would not tell which case it was.
        SCOPED_TRACE(c.rotina);
        // Each case's rows go with it.
        Transacao caso(db());
        // An unknown code gives a null here. ASSERT leaves the whole test at that point, while the
        // EXPECTs below let the remaining cases go on.
        ASSERT_NE(rotina(QString::fromLatin1(c.rotina)), nullptr);
        for (const QString &s : c.antes) sql(s);
        // Drops the texts left by the case before, so that index 0 is this run's question and the
        // messages start at index 1.
        dlg->limpar();
        // On a failure the dialog's texts are printed too, since a routine that did not finish may
        // have said why in a box.
        EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), Resultado::Feito) << dlg->textos().join(" | ").toStdString();
        // For the first case the texts are the question and "FORMA ATUALIZADOS 3"; mid(1) leaves
        // the second, which must equal the one-item list. Both the order and the number of boxes
        // count.
        EXPECT_EQ(dlg->textos().mid(1), c.mensagens);
        // Read while the case's transaction is still open, because the rows are gone once it
        // leaves scope.
        for (const auto &[consulta, esperado] : c.depois) EXPECT_EQ(texto(consulta), esperado) << consulta.toStdString();
    }
}

// A key that a statement takes as a number and finds empty stops the run
// at that row, and the run is undone whole; a routine with a handler of its
// own reports it under its code.
// The system update run twice updates and counts the same orders again,
// with the same values.
TEST_P(Rotinas, AtualizacaoDuasVezesContaDeNovo) {
    sql("INSERT INTO sis_produto_ctrato_dranel (CODPROD, EQP, SIT_REG) VALUES (10, 501, 'E')");
    sql("INSERT INTO os_disponivel (NR_OS, CODPROD, CRS, CMZ, EQP, SIT_REG) VALUES (1, 10, 82, 1, NULL, 'E'), "
        "(2, 10, 82, 1, NULL, 'E')");
    // The second turn starts from rows that already hold EQP 501 and CMZ 75. It must still report
    // 2, which shows that the count is of rows matched by the routine and not of rows whose values
    // changed.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dlg->limpar();
        ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_OS_DISPONIVEL_EQP")), devtools::repair::Resultado::Feito);
        // value(1) gives an empty string if there was no second box, so a missing message fails
        // the comparison instead of reading past the end of the list.
        EXPECT_EQ(dlg->textos().value(1), QStringLiteral("FORMA ATUALIZADOS 2"));
        EXPECT_EQ(contar("os_disponivel", "EQP = 501 AND CMZ = 75"), 2);
    }
}

// In five of the six fixtures a usable row is inserted ahead of the one with the NULL key. A zero
// read afterwards then speaks for the undoing of earlier writes, and not just for a statement that
// failed. The stock value case has the NULL row alone and shows that nothing is written for it.
TEST_P(Rotinas, ChaveVaziaNumComandoParaAExecucao) {
    struct CasoNulo {
        const char *rotina;
        QStringList antes;
        // Has to pick out the routine's writes and not the fixture's rows, since those are still
        // in the tables when it is read. That is why it tests a changed column, such as CMZ = 75
        // where the fixture put 1.
        QString conferir;  // what the rows before the empty key would have written
        // Chooses the ending to expect: false for a run that returns Falhou, true for one whose
        // own handler ends the program. The last case sets it.
        bool tratador = false;
    };
    // In the ATUALIZAR_POSSE_PRODUTO case, product 9001 would receive CPOSSE 3 from its cPARTN,
    // but the second part number has no CODPROD. The query for CPOSSE = 3 must therefore find 0
    // rows, although 9001 could be updated by itself.
    const QList<CasoNulo> casos = {
        {"ATUALIZAR_OS_DISPONIVEL_EQP",
         {"INSERT INTO sis_produto_ctrato_dranel (CODPROD, EQP, SIT_REG) VALUES (10, 501, 'E')",
          "INSERT INTO os_disponivel (NR_OS, CODPROD, CRS, CMZ, SIT_REG) VALUES (1, 10, 82, 1, 'E'), "
          "(NULL, 10, 82, 1, 'E')"},
         "SELECT COUNT(*) FROM os_disponivel WHERE CMZ = 75"},
        {"ATUALIZAR_SPED_ESTOQUE_VDA",
         {"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (5, 7, 'A', 'E')",
          "INSERT INTO SPED_ESTOQUE_VDA (CODPROD, SIT_REG) VALUES (5, 'E'), (NULL, 'E')"},
         "SELECT COUNT(*) FROM SPED_ESTOQUE_VDA WHERE NOME_PRODUTO IS NOT NULL"},
        {"ATUALIZAR_FIN_DESPESA",
         {"INSERT INTO FIN_DESPESA (NR_DESPESA, nLDesp, SIT_REG) VALUES (1, NULL, 'X')",
          "INSERT INTO FIN_DESPESA_ARQLDESP (ID, NR_DESPESA, nLDesp, SIT_REG) VALUES (1, 1, 11, 'X'), "
          "(2, NULL, 12, 'X')"},
         "SELECT COUNT(*) FROM FIN_DESPESA WHERE nLDesp IS NOT NULL"},
        {"ATUALIZAR_POSSE_PRODUTO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (9001, 'E')",
          "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN) VALUES (9001, 'A', 3), (NULL, 'B', 3)"},
         "SELECT COUNT(*) FROM SIS_PRODUTO WHERE CPOSSE = 3"},
        {"GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR",
         {"INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, VALOR, SIT_REG) VALUES (NULL, 1, 5, 'E')"},
         "SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_VALOR"},
        {"ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO",
         {"INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF, SIT_REG) VALUES (10, 100, 'E')",
          "INSERT INTO compra_rmerc_arqpedido (NR_OCF, CODPROD, QTDE, SIT_REG) VALUES (100, 7, 10, 'E')",
          "INSERT INTO compra_pcfor_arqpedido (IDpPCFOR, NR_PCFOR, CODPROD, QTDE, SPS, SIT_REG) VALUES "
          "(1, 10, 7, 10, 165, 'E'), (2, 10, NULL, 1, 165, 'E')"},
         "SELECT COUNT(*) FROM compra_pcfor_arqpedido WHERE SPS = 166", true},
    };
    for (const CasoNulo &c : casos) {
        SCOPED_TRACE(c.rotina);
        // Keeps one case's rows from the next. The check below is read inside this same
        // transaction, so the run's undo must take back its own writes and leave the outer one
        // usable.
        Transacao caso(db());
        for (const QString &s : c.antes) sql(s);
        dlg->limpar();
        // Ending the program shows up in the tests as a ProgramaEncerrado exception, so this
        // branch has no result to compare.
        if (c.tratador) EXPECT_THROW(rodar(QString::fromLatin1(c.rotina)), ProgramaEncerrado);
        else EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), Resultado::Falhou);
        // One expectation serves both endings: whichever way the failure is reported, no write may
        // remain.
        EXPECT_EQ(texto(c.conferir), "0");
    }
}

// Product keys are given by the insert, so the checks find the new products by CODIGO and reach
// their attributes through a join on CODPROD.
TEST_P(Rotinas, ImportaProdutoComSeusAtributosPelaChaveDoInsert) {
    // Longer than the three name columns checked below, which must hold its first 160, 120 and 50
    // characters. A shorter text would leave some of the cuts untested.
    const QString longo = QString(200, QLatin1Char('X'));
    // A product already there with a higher key: the attributes still go
    // to the product just inserted.
    sql("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, SIT_REG) VALUES (9000, 1, 'E')");
    // The two session dates apart, as a station whose time server's date
    // is not its clock's has them: the validity counts from DATA_SISTEMA,
    // the stamps are DATA_SISTEMA_SQL.
    DATA_SISTEMA_SQL = QStringLiteral("2024-01-05");
    // Three sources: 21 is filled in, 22 has nothing but its code, and 23 is marked 'X'. The long
    // name goes in as a bound value.
    sql("INSERT INTO produto_estoque (CODIGO, NOME_PECA, cMAR, EV, PARTNUMBER, SIT_REG) VALUES (21, ?, 3, 'S', 'P-1', "
        "'E'), (22, NULL, NULL, NULL, NULL, 'E'), (23, 'INATIVO', NULL, NULL, NULL, 'X')",
        {longo});
    EXPECT_EQ(rodar("IMPORTAR_PRODUTO_ESTOQUE"), Resultado::Feito);
    // Codes 21 and 22 are imported; 23 is left out because of its 'X'.
    EXPECT_EQ(contar("SIS_PRODUTO", "CODIGO IN (21, 22, 23)"), 2);
    EXPECT_EQ(texto("SELECT LENGTH(DESCRICAO_PRODUTO) FROM SIS_PRODUTO WHERE CODIGO = 21"), "160");
    EXPECT_EQ(texto("SELECT LENGTH(NOME_PRODUTO) FROM SIS_PRODUTO WHERE CODIGO = 21"), "120");
    EXPECT_EQ(texto("SELECT LENGTH(NOME_PROD) FROM SIS_PRODUTO WHERE CODIGO = 21"), "50");
    // A missing name must stay NULL through the cutting and not become an empty string.
    EXPECT_EQ(contar("SIS_PRODUTO", "CODIGO = 22 AND DESCRICAO_PRODUTO IS NULL AND NOME_PROD IS NULL"), 1);
    // 2023-12-31 plus 365 days is 2024-12-30, as 2024 is a leap year. Counted from the other
    // session date, 2024-01-05, it would be 2025-01-04, so this value tells which of the two was
    // used.
    EXPECT_EQ(texto("SELECT DT_VAL FROM SIS_PRODUTO WHERE CODIGO = 21"), "2024-12-30");
    EXPECT_EQ(contar("SIS_PRODUTO", "CODIGO = 21 AND DT_ATUA = '2024-01-05' AND DT_EM = '2024-01-05'"), 1);
    EXPECT_EQ(contar("SIS_PRODUTO", "CODIGO = 21 AND SPS = 137 AND sFRP = 'E' AND ROHS = 'N' AND IDtprod = 1 AND "
                                    "cMAR = 3 AND CUS IS NOT NULL"),
              1);
    EXPECT_EQ(texto("SELECT E.PARTNUMBER FROM SIS_PRODUTO_ESTOQUE E INNER JOIN SIS_PRODUTO P ON P.CODPROD = "
                    "E.CODPROD WHERE P.CODIGO = 21 AND E.EV = 'S' AND E.CEM = 'N'"),
              "P-1");
    // 9000 is higher than the keys just given, so a routine that took the highest CODPROD as the
    // new product would attach the attributes here.
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE", "CODPROD = 9000"), 0);
    // One row for each imported product, including 22, whose attributes are all NULL in the
    // source.
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE"), 2);
}

// The three runs build on each other with no undo between them: the first creates the invoices and
// the reference, the second fills in their dates, and the third completes those same rows. Moving
// or removing a run changes what the later checks find.
TEST_P(Rotinas, FaturaDaReceitaCriadaUmaVezEDepoisAcertada) {
    sql("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (30, 'AB8HH201', 'E')");
    sql("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_FISCAL, CODPROD, SPS, SIT_REG) VALUES (30, 300, 7, 736, 'E')");
    // Two return rows for document 300. They must yield a single reference, which carries the
    // number and date of the first, 4455 and 2025-12-20.
    sql("INSERT INTO fiscal_lfrelretorno (IDRNF, NR_FISCAL, NR_NFE, DT_NFE, NR_OCC, SIT_REG) VALUES "
        "(1, 300, 4455, '2025-12-20', 30, 'E'), (2, 300, 4456, '2025-12-21', 30, 'E')");
    // Client 4: one receivable with its document's return rows and order,
    // one whose document has none, one without an issue date (read last: it
    // gets no due date, not the one before it); another client's is left
    // alone.
    sql("INSERT INTO fin_receita (NR_RECEITA, cRS, NR_FISCAL, DT_EM, vRECEITA, fOpfi, Opfi, SIT_REG) VALUES "
        "(1, 4, 300, '2026-01-01', 150.5, 2, 3, 'E'), (2, 4, 301, '2026-02-01', 10, NULL, NULL, 'E'), "
        "(3, 5, 300, '2026-01-01', 1, NULL, NULL, 'E'), (4, 4, 302, NULL, 5, NULL, NULL, 'E')");
    EXPECT_EQ(rodar("ATUALIZAR_FATURA_RECEITA"), Resultado::Feito);
    EXPECT_EQ(contar("FISCAL_ARQLF_REF_PRNF"), 1);
    EXPECT_EQ(contar("FISCAL_ARQLF_REF_PRNF", "NR_FISCAL = 300 AND CTRL = 'NR NFE' AND NR_CTRL = 4455 AND DT_CTRL = "
                                              "'2025-12-20' AND ORDEM_COMPRA = 'AB8HH201' AND SIT_REG = 'E'"),
              1);
    // Receivables 1, 2 and 4; number 3 has cRS 5.
    EXPECT_EQ(contar("FIN_RECEITA_FATURA"), 3);
    // The due date is 75 days after the issue: 30 days reach 31 January, 28 more reach 28 February
    // and the last 17 reach 17 March. The amount and the operation fields are copied from the
    // receivable.
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 1 AND NR_PAR = '001/001' AND DT_VCTO = '2026-03-17' AND "
                                           "vFATURA = 150.5 AND fOPFI = 2 AND OPFI = 3 AND PR_BOL = 'F' AND "
                                           "OBS_FATURA = 'AB8HH201' AND DT_PPGTO IS NULL AND SPS = 730"),
              1);
    // Document 301 has no return rows, so the remark stays NULL, but the invoice is still created.
    // 75 days from 2026-02-01 give 2026-04-17.
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 2 AND OBS_FATURA IS NULL AND DT_VCTO = '2026-04-17'"), 1);
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 4 AND DT_VCTO IS NULL AND vFATURA = 5"), 1);
    // The first run leaves the receivables' own due dates alone; they are filled when a run finds
    // the invoice already there.
    EXPECT_EQ(contar("fin_receita", "DT_VCTO IS NOT NULL"), 0);

    // Again: no second invoice nor reference; the dates are set.
    EXPECT_EQ(rodar("ATUALIZAR_FATURA_RECEITA"), Resultado::Feito);
    EXPECT_EQ(contar("FIN_RECEITA_FATURA"), 3);
    EXPECT_EQ(contar("FISCAL_ARQLF_REF_PRNF"), 1);
    // The second run copies the invoice's due date into DT_PPGTO, which the first had left NULL.
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 1 AND DT_PPGTO = '2026-03-17'"), 1);
    EXPECT_EQ(texto("SELECT DT_VCTO FROM fin_receita WHERE NR_RECEITA = 1"), "2026-03-17");
    // Number 3 is outside the client and number 4 has no issue date, so neither has a due date to
    // receive.
    EXPECT_EQ(contar("fin_receita", "NR_RECEITA IN (3, 4) AND DT_VCTO IS NULL"), 2);
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 4 AND DT_VCTO IS NULL AND DT_PPGTO IS NULL"), 1);

    // The client's part number and the own NF-e into every invoice.
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (7, 'PN-CLI', 'E')");
    // Document 300 has a number to copy and 301 has a NULL one, which must pass into the invoice
    // as NULL.
    sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (300, 9911, '2026-01-02', "
        "'E'), (301, NULL, '2026-02-02', 'E')");
    // A second instalment of receivable 1, added to show that the number goes to each of its
    // invoices and not just to the first found.
    sql("INSERT INTO FIN_RECEITA_FATURA (NR_RECEITA, NR_PAR, SIT_REG) VALUES (1, '002/002', 'E')");
    EXPECT_EQ(rodar("ATUALIZAR_PNCLIENTE_NFFATURA"), Resultado::Feito);
    // The part number is reached through product 7, which the order detail ties to document 300.
    EXPECT_EQ(texto("SELECT PN_CLIENTE FROM FISCAL_ARQLF_REF_PRNF WHERE NR_FISCAL = 300"), "PN-CLI");
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 1 AND NR_NFFATURA = 9911 AND DT_NFFATURA = '2026-01-02'"), 2);
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 2 AND NR_NFFATURA IS NULL"), 1);
}

TEST_P(Rotinas, ItensDoRomaneioPerguntadosEGravados) {
    // The name is completed when the file is opened, and the file stays on disk after close, so
    // the routine can read it by name and the test can reopen it for the second half.
    QTemporaryFile grade(pasta.filePath("grade_XXXXXX.txt"));
    ASSERT_TRUE(grade.open());
    // Headings, a full line, an empty line (a row of nulls), a line whose
    // text cells keep their blanks.
    grade.write("ITEM\tA\tB\tC\tQTDE\tuCOM\tQTDE_TRIB\tuTRIB\tNCM\tvUN\tvUNT\tvProd\tinf\tCODPROD\tFRETE\tSEG\tDESC\tOUT\n");
    // Cells are split by tabs, and the three after ITEM are not stored. Numbers use a decimal
    // comma and a dot for thousands, so 1.000,25 becomes 1000.25. The empty SEG cell becomes NULL
    // while the 0 in DESC stays 0.
    grade.write("1\t\t\t\t2,5\tUN\t1.000,25\tKG\t84713012\t10,00\t0,5\t25,00\tPEÇA D'ÁGUA\t77\t1,5\t\t0\t3\n");
    grade.write("\n");
    // This line stops at the inf column; the cells missing after it are allowed. The lone blank
    // falls in uCOM.
    grade.write("3\t\t\t\t\t \t\t\t\t\t\t\t  OBS  \n");
    // Closing writes out the buffered text; before that the routine might read an incomplete file.
    grade.close();
    dlg->digitar("4321");
    dlg->arquivo(grade.fileName());
    // The counter is a global that other code may have left at any value, so it is reset to tie
    // the check after the run to this run.
    CONTADOR_IMPRESSAO = 0;
    EXPECT_EQ(rodar("GRAVAR_DEREC_RMX_PEDIDO"), Resultado::Feito);
    // The grid's lines ran in the shared loop counter, which ends at the
    // grid's row count (line 0 and the three lines).
    EXPECT_EQ(CONTADOR_IMPRESSAO, 4);
    // The heading is not counted but the empty line is, which makes 3.
    EXPECT_TRUE(dlg->textos().value(0).contains("LINHAS SELECIONADAS: 3"));
    EXPECT_EQ(contar("DEREC_RMX_PEDIDO", "RMX = 4321"), 3);
    EXPECT_EQ(contar("DEREC_RMX_PEDIDO", "ITEM = '1' AND QTDE = 2.5 AND QTDE_TRIB = 1000.25 AND uCOM = 'UN' AND uTRIB "
                                         "= 'KG' AND NCM = '84713012' AND vUNITARIO = 10 AND vUNITRIB = 0.5 AND vProd = "
                                         "25 AND infAdProd = 'PEÇA D''ÁGUA' AND CODPROD = 77 AND vFRETE = 1.5 AND "
                                         "vSEGURO IS NULL AND vDESC = 0 AND vOUTROS = 3 AND vFATURA IS NULL AND "
                                         "INDTOT = 1 AND XPED IS NULL AND SIT_REG = 'E'"),
              1);
    EXPECT_EQ(contar("DEREC_RMX_PEDIDO", "ITEM IS NULL AND QTDE IS NULL AND INDTOT = 1"), 1);
    // Read as the raw string, since the blanks around the text are what is being checked.
    EXPECT_EQ(valor("SELECT infAdProd FROM DEREC_RMX_PEDIDO WHERE ITEM = '3'").toString(), "  OBS  ");
    EXPECT_EQ(valor("SELECT uCOM FROM DEREC_RMX_PEDIDO WHERE ITEM = '3'").toString(), " ");
    EXPECT_EQ(contar("DEREC_RMX_PEDIDO", "ITEM = '3' AND NCM IS NULL"), 1);

    // A number cell that is not a number: the routine's own handler, after
    // the whole run is undone.
    ASSERT_TRUE(grade.open());
    // Reopening keeps the old content, and the new text is shorter; without the cut, the tail of
    // the first grid would follow it.
    grade.resize(0);
    // The line for item 2 is valid and comes before the bad quantity DOIS in item 3, so there is
    // something to undo when the run fails.
    grade.write("CAB\n2\t\t\t\t1\n3\t\t\t\tDOIS\n");
    grade.close();
    dlg->digitar("4322");
    dlg->arquivo(grade.fileName());
    // This half calls executarRotina directly, so the answer to the question is queued here by
    // hand.
    dlg->responder(Resposta::Sim);
    EXPECT_THROW(executarRotina("GRAVAR_DEREC_RMX_PEDIDO"), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "Q243068");
    // Item 2 must be gone as well, although its own cells were good.
    EXPECT_EQ(contar("DEREC_RMX_PEDIDO", "RMX = 4322"), 0);
}

// The readings and look-ups of the stock, product, postal-code, fiscal,
// return-item, dispatch, reservation, receivable and billing-record repairs
// and of the system update ask the server for the order their own statements give, and no other: a
// walk goes in the order the server returns the rows, a look-up takes the
// first row it returns. Each routine runs over rows that reach all its
// look-ups; a row lists the orders that its statements carry.
TEST_P(Rotinas, LeiturasEConsultasComAOrdemDasSuasInstrucoes) {
    sql("INSERT INTO ZTR_CEP_SP (idcep, BAIRRO, cMun, cBairro, idtCEP) VALUES (1, 'Centro', 1, NULL, 0)");
    sql("INSERT INTO ztr_bairro_sp (cBairro, BAIRRO, cMun) VALUES (10, 'Centro', 1)");
    sql("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, CRS, CMZ, tpNf) VALUES (500, 3, 3, 1)");
    sql("INSERT INTO fin_occ (NR_OCC, OCC, CRS, SPS, SIT_REG) VALUES (30, 'AB1', 4, 921, 'E')");
    sql("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_FISCAL, CODPROD, SPS, SIT_REG) VALUES "
        "(30, 300, 7, 740, 'E')");
    // A single return row serves several routines: it carries an RMR, a client with an order text,
    // and NR_OS 5, which the numbering looks for.
    sql("INSERT INTO fiscal_lfrelretorno (IDRNF, RMR, CRS, OCC, NR_OS, NR_FISCAL, NR_NFE, SIT_REG) VALUES "
        "(1, 36013, 4, 'AB1', 5, 300, 4455, 'E')");
    sql("INSERT INTO RELFISCALRETORNO (NR_OS) VALUES (5)");
    sql("INSERT INTO fin_receita (NR_RECEITA, cRS, NR_FISCAL, DT_EM, vRECEITA, SIT_REG) VALUES "
        "(1, 4, 300, '2026-01-01', 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
        "(300, 9911, '2026-01-02', 'E')");
    // Two billing paths: document 10 leads by RMX 1 to a row with OS_ADECLI 500, while document 12
    // leads by RMX 3 to one without it and to nVDA 40 instead. Together they make the two rows
    // counted at the end.
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, SIT_REG) VALUES (10, 4, 'E'), (12, 20, 'E')");
    sql("INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG) VALUES (10, 1, 'E'), (12, 3, 'E')");
    sql("INSERT INTO derec_rmx_reldados (OS_ADECLI, RMX, SIT_REG) VALUES (500, 1, 'E'), (NULL, 3, 'E')");
    sql("INSERT INTO DEREC_RMX_COM (RMX, nVDA, SIT_REG) VALUES (3, 40, 'E')");
    sql("INSERT INTO os_disponivel (NR_OS, CODPROD, CRS, SIT_REG) VALUES (60, 7, 82, 'E')");
    sql("INSERT INTO sis_produto_ctrato_dranel (CODPROD, EQP, SIT_REG) VALUES (7, 501, 'E')");
    struct Membro {
        const char *rotina;
        // Full statement texts, in the order they are run. An empty list means that no captured
        // statement may contain ORDER BY.
        QStringList ordens;  // the orders its statements ask for
    };
    // The sequence matters: ATUALIZAR_FATURA_RECEITA has to come before
    // ATUALIZAR_PNCLIENTE_NFFATURA, because the fixture inserts no invoice and the second fills in
    // the one that the first creates.
    const QList<Membro> membros = {
        {"RECALCULAR_ESTOQUE_GERAL", {}},
        {"IMPORTAR_PRODUTO_ESTOQUE", {}},
        {"GRAVAR_ESTOQUE_PARTN", {}},
        {"CORRIGIR_BAIRRO_CEP_SP", {}},
        {"GRAVAR_FISCAL_ARQLF_TERCEIRO", {}},
        {"CORRIGIR_CODPROD_LFENTRADA", {}},
        {"CORRIGIR_DATA_NFE_PROPRIO", {}},
        {"CORRIGIR_OCC_RETORNO_RMR", {}},
        {"CORRIGIR_OCC_RETORNO_CLIENTE", {}},
        {"NUMERAR_REGISTRO_RETORNO", {"SELECT NR_OS FROM RELFISCALRETORNO ORDER BY NR_OS"}},
        {"ATUALIZAR_OS_DISPONIVEL_EQP", {}},
        {"ATUALIZAR_VCTO_RESERVA", {}},
        {"ATUALIZAR_SPS_OSVDA", {}},
        {"ATUALIZAR_FATURA_RECEITA", {}},
        {"ATUALIZAR_PNCLIENTE_NFFATURA", {}},
        {"GRAVAR_RECEITA_FATURAMENTO", {}},
        {"GRAVAR_RECEITA_FATURAMENTO_RELFAT", {}},
    };
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.rotina);
        QStringList ordenados;
        int consultas = 0;
        // The callback holds references to the two locals of this turn, so it must be removed
        // before they go out of scope.
        capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
            if (texto.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive)) ++consultas;
            // Looks at any statement, not just a SELECT, so an order inside an INSERT that selects
            // its rows is caught as well.
            if (texto.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) ordenados << texto;
        });
        EXPECT_EQ(rodar(QString::fromLatin1(m.rotina)), Resultado::Feito);
        // Removed before the checks, so the queries after the loop are not captured into variables
        // that no longer exist.
        capturarComandos({});
        // Guards against an empty pass: if nothing were captured, the list of orders would be
        // empty and match most members.
        EXPECT_GE(consultas, 1);
        // Compares text, number and sequence, so the same ordered statement run twice would appear
        // twice and fail.
        EXPECT_EQ(ordenados, m.ordens);
    }
    // The look-ups found their rows.
    EXPECT_EQ(texto("SELECT cBairro FROM ZTR_CEP_SP WHERE idcep = 1"), "10");
    EXPECT_EQ(texto("SELECT REGISTRO FROM fiscal_lfrelretorno WHERE IDRNF = 1"), "1");
    EXPECT_EQ(contar("FIN_RECEITA_FATURA", "NR_RECEITA = 1 AND NR_NFFATURA = 9911"), 1);
    // One row for each of documents 10 and 12, which shows that both paths were followed.
    EXPECT_EQ(contar("fin_receita_faturamento_relfat"), 2);
    EXPECT_EQ(texto("SELECT EQP FROM os_disponivel WHERE NR_OS = 60"), "501");
}

// Supplies the parameter values for the TEST_P bodies above; without an instantiation they would
// be defined but not run.
KORV_NOS_DOIS_MOTORES(Rotinas);

}  // namespace korv::teste
