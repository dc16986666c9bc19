// Repair orders from the items of incoming document 168181, and the
// possession of partner 3's products.
#include "devtools/repair/casos_reparo.h"
#include "platform/encerrar.h"

#include <QTime>

namespace korv::teste {

class RotinasOrdensReparo : public RotinasReparo {
protected:
    // Document 168181 of receiving record 39779 with a deleted item and two
    // live ones (the last without product or part number, quantity two and
    // a half); an earlier order of the record, a deleted one, and an
    // order of another record.
    void documento() {
        sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 2, 'E')");
        sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, PN_CLIENTE, qCom, SIT_REG) VALUES "
            "(1, 168181, '3', 100, 'PN1', 1, 'X'), (2, 168181, '1', 100, 'PN1', 3, 'E'), "
            "(3, 168181, '2', NULL, NULL, 2.5, 'E')");
        sql("INSERT INTO ind_op (NR_OP, COD_DOC_OP, SIT_REG) VALUES (500, NULL, 'E'), (501, 'VELHO', 'X'), "
            "(502, 'OUTRO', 'E')");
        sql("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, SIT_REG) VALUES (500, 39779, 'E'), (501, 39779, 'E'), "
            "(502, 1, 'E')");
    }
};

// An order and a link per live item; then every live order of the record
// is paired with every item of the record's document, the deleted one too,
// and keeps the code of the last of its pairs as the server returns them
// (the quantity 2.5 rounded to 2).
TEST_P(RotinasOrdensReparo, OrdensDosItensDoDocumento168181) {
    documento();
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    QMap<qint64, QStringList> escritos;  // the codes written for each order, in order
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.startsWith(QStringLiteral("UPDATE ind_op SET COD_DOC_OP")))
            escritos[v.value(1).toLongLong()] << v.value(0).toString();
    });
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    capturarComandos({});
    EXPECT_EQ(dlg->textos().size(), 1);
    EXPECT_EQ(linhas("SELECT O.IDtOP, O.IDeOP, O.CODPROD, O.PN_CLIENTE, O.DT_INI, O.DT_FIN, O.QTDE, O.QTDE_PDTE, "
                     "O.QTDE_ENC, O.QTDE_DESC, O.CUS, O.DT_EM, O.SPS, O.SIT_REG, L.RMR, L.CODPROD, L.PN_CLIENTE "
                     "FROM ind_op AS O INNER JOIN ind_op_arq_reparo AS L ON L.NR_OP = O.NR_OP "
                     "WHERE O.NR_OP > 502 ORDER BY O.QTDE DESC"),
              QStringLiteral("5|3|100|PN1|2026-12-18|-|3|3|0|0|%1|2026-12-18|50|E|39779|100|PN1;"
                             "5|3|-|-|2026-12-18|-|2.5|2.5|0|0|%1|2026-12-18|50|E|39779|-|-")
                  .arg(cus));
    EXPECT_EQ(contar("ind_op", "NR_OP > 502 AND HR_EM IS NOT NULL"), 2);
    QSqlQuery q = sql("SELECT NR_OP, COD_DOC_OP FROM ind_op ORDER BY NR_OP");
    int n = 0;
    while (q.next()) {
        const qint64 op = q.value(0).toLongLong();
        ++n;
        if (op == 501 || op == 502) {
            EXPECT_EQ(q.value(1).toString(), op == 501 ? QStringLiteral("VELHO") : QStringLiteral("OUTRO"));
            EXPECT_FALSE(escritos.contains(op)) << op;
            continue;
        }
        // One code per item of the document, each of its own item.
        const QString base = QString::number(op) + QStringLiteral("A000511033B002");
        QStringList codigos = escritos.value(op);
        ASSERT_EQ(codigos.size(), 3) << op;
        EXPECT_EQ(q.value(1).toString(), codigos.last()) << op;
        codigos.sort();
        EXPECT_EQ(codigos, QStringList({base + "C001D000003E", base + "C002D000002E", base + "C003D000001E"})) << op;
    }
    EXPECT_EQ(n, 5);
}

// Document 168181 without a live item opens no order, and the orders of
// receiving record 39779 left by an earlier run are still coded, from the
// items of the record's document.
TEST_P(RotinasOrdensReparo, SemItemAtivoAindaCodificaAsOrdensDoRecebimento) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 1, 'E'), (7000, 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES "
        "(1, 168181, '1', 100, 1, 'X'), (2, 7000, '4', 100, 1000000, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 7000, 'E')");
    sql("INSERT INTO ind_op (NR_OP, COD_DOC_OP, SIT_REG) VALUES (500, NULL, 'E')");
    sql("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, SIT_REG) VALUES (500, 39779, 'E')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("ind_op"), 1);
    EXPECT_EQ(contar("ind_op_arq_reparo"), 1);
    // A quantity wider than its six digits is written whole.
    EXPECT_EQ(valor("SELECT COD_DOC_OP FROM ind_op WHERE NR_OP = 500").toString(), "500A000511033B001C004D1000000E");
}

// A second run opens a second set of orders and links for the same items,
// and the coding then reaches both sets; a document with one item gives
// every order of the record that item's code.
TEST_P(RotinasOrdensReparo, SegundaExecucaoAbreOutroJogoECodificaOsDois) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, PN_CLIENTE, qCom, SIT_REG) VALUES "
        "(2, 168181, '1', 100, 'PN1', 3, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dlg->limpar();
        ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
        EXPECT_EQ(contar("ind_op"), vez);
        EXPECT_EQ(contar("ind_op_arq_reparo", "RMR = 39779"), vez);
        QSqlQuery q = sql("SELECT NR_OP, COD_DOC_OP FROM ind_op");
        while (q.next())
            EXPECT_EQ(q.value(1).toString(), q.value(0).toString() + QStringLiteral("A000511033B001C001D000003E"));
    }
}

// A receiving record with two documents: every order is paired with the
// items of both, each pair's code carrying its own document's item count,
// item and quantity; the order keeps the code of its last pair.
TEST_P(RotinasOrdensReparo, RecebimentoComDoisDocumentos) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 2, 'E'), (7000, 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, PN_CLIENTE, qCom, SIT_REG) VALUES "
        "(2, 168181, '1', 100, 'PN1', 3, 'E'), (3, 168181, '2', 101, 'PN2', 1, 'E'), (4, 7000, '9', 102, 'PN9', 7, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E'), (39779, 7000, 'E')");
    QMap<qint64, QStringList> escritos;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.startsWith(QStringLiteral("UPDATE ind_op SET COD_DOC_OP")))
            escritos[v.value(1).toLongLong()] << v.value(0).toString();
    });
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    capturarComandos({});
    // Two orders, only for document 168181's items.
    EXPECT_EQ(contar("ind_op"), 2);
    EXPECT_EQ(contar("ind_op", "PN_CLIENTE IN ('PN1', 'PN2')"), 2);
    QSqlQuery q = sql("SELECT NR_OP, COD_DOC_OP FROM ind_op");
    while (q.next()) {
        const QString op = q.value(0).toString();
        QStringList c = escritos.value(q.value(0).toLongLong());
        ASSERT_EQ(c.size(), 3) << op.toStdString();
        EXPECT_EQ(q.value(1).toString(), c.last());
        c.sort();
        EXPECT_EQ(c, QStringList({op + "A000511033B001C009D000007E", op + "A000511033B002C001D000003E",
                                  op + "A000511033B002C002D000001E"}));
    }
}

// The quantity part rounds a half to the even number (3.5 gives 4, 2.5
// gives 2); an item number that is no number stops the run under the
// routine's code, and nothing of it stays.
TEST_P(RotinasOrdensReparo, MetadeAoParENumeroDeItemInvalido) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 2, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES "
        "(2, 168181, '1', 100, 3.5, 'E'), (3, 168181, '2', 100, 2.5, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    QStringList codigos;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.startsWith(QStringLiteral("UPDATE ind_op SET COD_DOC_OP"))) codigos << v.value(0).toString().section('C', 1);
    });
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    capturarComandos({});
    codigos.removeDuplicates();
    codigos.sort();
    EXPECT_EQ(codigos, QStringList({"001D000004E", "002D000002E"}));

    sql("UPDATE FISCAL_ARQLF_RELNOTA SET ITEM = 'A1' WHERE IDpRnf = 3");
    const qint64 ordens = contar("ind_op");
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    EXPECT_THROW(devtools::repair::executarRotina(QStringLiteral("GRAVAR_IND_OP_REPARO")), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, QStringLiteral("D157099"));
    EXPECT_EQ(contar("ind_op"), ordens);
}

// A receiving record without a fiscal document cannot be coded: the run
// stops under the routine's code and its orders go with it.
TEST_P(RotinasOrdensReparo, RecebimentoSemDocumentoDesfazAExecucao) {
    documento();
    dlg->responder(Resposta::Sim);
    EXPECT_THROW(devtools::repair::executarRotina(QStringLiteral("GRAVAR_IND_OP_REPARO")), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, QStringLiteral("D157099"));
    EXPECT_EQ(ROTINA_ERRO, QStringLiteral("GRAVAR_IND_OP_REPARO"));
    EXPECT_EQ(contar("ind_op"), 3);
    EXPECT_EQ(contar("ind_op_arq_reparo"), 3);
}

// Each part number of partner 3 is counted, also one whose product is
// deleted (which stays as it is).
TEST_P(RotinasOrdensReparo, PosseDosProdutosDoParceiro3) {
    rodarCasos({
        {"parceiro 3", "ATUALIZAR_POSSE_PRODUTO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, CPOSSE, IdTITEN, SIT_REG) VALUES (200, NULL, NULL, 'E'), "
          "(201, 1, 0, 'X'), (202, 1, 0, 'E')",
          "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (200, 'A', 3, 'E'), "
          "(200, 'B', 3, 'X'), (201, 'C', 3, 'E'), (202, 'D', 2, 'E')"},
         {{"SELECT CODPROD, CPOSSE, IdTITEN FROM SIS_PRODUTO WHERE CODPROD >= 200 ORDER BY CODPROD",
           "200|3|1;201|1|0;202|1|0"}},
         "FORAM ATUALIZADOS - 3"},
        {"sem parceiro 3", "ATUALIZAR_POSSE_PRODUTO", {}, {}, "FORAM ATUALIZADOS - 0"},
    });
}

// The order's start date and its entry stamp are the session date, not the
// clock's; the time of entry is the clock's, as hh:mm:ss.
TEST_P(RotinasOrdensReparo, DatasDaOrdemPelaSessao) {
    DATA_SISTEMA_SQL = QStringLiteral("2024-02-29");
    documento();
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("ind_op", "NR_OP > 502 AND DT_INI = '2024-02-29' AND DT_EM = '2024-02-29' AND DT_FIN IS NULL"), 2);
    QSqlQuery q = sql("SELECT HR_EM FROM ind_op WHERE NR_OP > 502");
    while (q.next()) EXPECT_TRUE(QTime::fromString(textoValor(q.value(0)), QStringLiteral("HH:mm:ss")).isValid());
}

// Only the order is filtered on its state: an order whose link row is
// deleted, of a document that is deleted, is still coded.
TEST_P(RotinasOrdensReparo, SoAOrdemFiltradaPelaSituacao) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (7000, 1, 'X')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES (5, 7000, '3', 100, 2, 'X')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 7000, 'X')");
    sql("INSERT INTO ind_op (NR_OP, COD_DOC_OP, SIT_REG) VALUES (600, NULL, 'E')");
    sql("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, SIT_REG) VALUES (600, 39779, 'X')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(valor("SELECT COD_DOC_OP FROM ind_op WHERE NR_OP = 600").toString(), "600A000511033B001C003D000002E");
}

// A quantity of four decimals goes whole into both quantity columns and
// rounds to its whole number in the code (1.2345 gives 000001).
TEST_P(RotinasOrdensReparo, QuantidadeDeQuatroCasas) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES "
        "(2, 168181, '1', 100, 1.2345, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT QTDE, QTDE_PDTE FROM ind_op"), "1.2345|1.2345");
    EXPECT_TRUE(valor("SELECT COD_DOC_OP FROM ind_op").toString().endsWith("B001C001D000001E"));
}

// A client part number with an apostrophe goes into the order and its link
// as it is.
TEST_P(RotinasOrdensReparo, PartNumberComApostrofo) {
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, PN_CLIENTE, qCom, SIT_REG) VALUES "
        "(2, 168181, '1', 100, 'PN''7', 1, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_IND_OP_REPARO")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT O.PN_CLIENTE, L.PN_CLIENTE FROM ind_op AS O INNER JOIN ind_op_arq_reparo AS L "
                     "ON L.NR_OP = O.NR_OP"),
              "PN'7|PN'7");
}

// The possession count is the console's form counter: set to 0, then one
// per part number of partner 3, and kept after the run; the orders' routine
// leaves it as it stood.
TEST_P(RotinasOrdensReparo, PosseContaNoContadorDoFormulario) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, SIT_REG) VALUES (200, 'E')");
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (200, 'A', 3, 'E'), "
        "(200, 'B', 3, 'E'), (200, 'C', 3, 'X')");
    qint64 qtde = 0;
    qint32 registros = 50;
    dlg->responder(Resposta::Sim);
    ASSERT_EQ(devtools::repair::executarRotina(QStringLiteral("ATUALIZAR_POSSE_PRODUTO"),
                                               {QString(), QString(), &qtde, &registros}),
              devtools::repair::Resultado::Feito);
    EXPECT_EQ(registros, 3);
    EXPECT_EQ(dlg->textos().last(), QStringLiteral("FORAM ATUALIZADOS - 3"));
    documento();
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')");
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    ASSERT_EQ(devtools::repair::executarRotina(QStringLiteral("GRAVAR_IND_OP_REPARO"),
                                               {QString(), QString(), &qtde, &registros}),
              devtools::repair::Resultado::Feito);
    EXPECT_EQ(registros, 3);
}

// The items, the pairs of orders and items, and the part numbers are read
// as the server returns them: no reading asks for an order.
TEST_P(RotinasOrdensReparo, LeiturasSemOrdemPedida) {
    const QStringList antes = {
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, QTD_IPRNF, SIT_REG) VALUES (168181, 1, 'E')",
        "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, NR_FISCAL, ITEM, CODPROD, PN_CLIENTE, qCom, SIT_REG) VALUES "
        "(2, 168181, '1', 100, 'PN1', 3, 'E')",
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (39779, 168181, 'E')",
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES (200, 'A', 3, 'E')"};
    conferirOrdens({
        {"GRAVAR_IND_OP_REPARO", antes, {}, 2},
        {"ATUALIZAR_POSSE_PRODUTO", antes, {}, 1},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasOrdensReparo);

}  // namespace korv::teste
