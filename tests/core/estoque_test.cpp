#include "core/banco.h"
#include "core/estoque.h"
#include "core/leitura_confirmada.h"
#include "support/banco_teste.h"
#include "support/outra_estacao.h"
#include "core/transacao_repetida.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

constexpr qint32 PROD = 501;

class Estoque : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        CONECTAR_BANCO("KORVANDE");
    }
    void unidades(const char *tabela, int n, const QVariant &sps, qint32 prod = PROD, const char *sit = "E") {
        for (int i = 0; i < n; ++i)
            sql(QStringLiteral("INSERT INTO %1 (CODPROD, SPS, SIT_REG) VALUES (?, ?, ?)").arg(QLatin1String(tabela)),
                {prod, sps, QString::fromLatin1(sit)});
    }
    void itens(const char *tabela, double qtde, const QVariant &sps, qint32 prod = PROD, const char *sit = "E") {
        sql(QStringLiteral("INSERT INTO %1 (CODPROD, QTDE, SPS, SIT_REG) VALUES (?, ?, ?, ?)").arg(QLatin1String(tabela)),
            {prod, qtde, sps, QString::fromLatin1(sit)});
    }
    // A reservation line; its key.
    qint64 reserva(int nrsvda, const QVariant &pendente, int sps = 195, qint32 prod = PROD) {
        sql("INSERT INTO VENDA_RSVDA_ARQPEDIDO (nRSVDA, CODPROD, QTDE_PDTE, QTDE_DISP, QTDE_FAT, SPS, SIT_REG) "
            "VALUES (?, ?, ?, 7, 7, ?, 'E')",
            {nrsvda, prod, pendente, sps});
        return valor("SELECT MAX(ID) FROM VENDA_RSVDA_ARQPEDIDO").toLongLong();
    }
    // What a line stores as available and to invoice.
    std::pair<double, double> daLinha(qint64 id) {
        return {valor("SELECT QTDE_DISP FROM VENDA_RSVDA_ARQPEDIDO WHERE ID = ?", {id}).toDouble(),
                valor("SELECT QTDE_FAT FROM VENDA_RSVDA_ARQPEDIDO WHERE ID = ?", {id}).toDouble()};
    }
    void linhaProduto(const QVariant &atual, const QVariant &pedido, qint32 prod = PROD) {
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_PEDIDO, SIT_REG) VALUES (?, ?, ?, 'E')",
            {prod, atual, pedido});
    }
    double q(const char *coluna, qint32 prod = PROD) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? AND SIT_REG = 'E'")
                         .arg(QLatin1String(coluna)),
                     {prod})
            .toDouble();
    }
    double disp(int nrsvda, int sps = 195) {
        return valor("SELECT QTDE_DISP FROM VENDA_RSVDA_ARQPEDIDO WHERE nRSVDA = ? AND SPS = ?", {nrsvda, sps})
            .toDouble();
    }
    // Units and orders of every area for the product, with rows that must
    // not count around them.
    void movimento() {
        unidades("fiscal_lfrelestqvda", 9, 105);
        unidades("fiscal_lfrelestqvda", 2, 106);
        unidades("fiscal_lfrelestqvda", 3, 105, PROD, "X");
        unidades("fiscal_lfrelestqvda", 4, 105, PROD + 1);
        itens("VENDA_ARQPEDIDO", 2, 115);
        itens("VENDA_ARQPEDIDO", 1, 115);
        itens("VENDA_ARQPEDIDO", 50, 116);
        reserva(1, 2);
        reserva(2, 1);
        reserva(3, 40, 196);
        unidades("FISCAL_LFRELESTQSERV", 6, 105);
        unidades("FISCAL_LFRELESTQSERV", 2, 112);
        itens("OSVDA_ARQPEDIDO", 2.5, 120);  // rounds half to even: 2
        itens("ESTOQUE_OSPE_PEDIDO", 1, 120);
        itens("ESTOQUE_OSPE_PEDIDO", 9, 121);
        unidades("FISCAL_LFRELESTQCONSUMO", 4, 1);
        unidades("FISCAL_LFRELESTQCONSUMO", 3, QVariant());
        itens("ESTOQUE_CSMO_ARQPEDIDO", 3, 119);
        unidades("FISCAL_LFRELESTQATIVO", 5, 7);
        unidades("FISCAL_LFRELESTQMPRIMA", 8, 2);
        itens("ind_vda_arqpedido", 4, 1);
        itens("ind_vda_arqpedido", 6, 900);
    }
};

TEST_P(Estoque, BalanceCapsTheRequest) {
    linhaProduto(40, 12);
    linhaProduto(10, QVariant(), 502);
    linhaProduto(5, 7, 503);
    linhaProduto(40.5, 0, 504);
    linhaProduto(41.5, 0, 505);
    struct Caso {
        const char *prod;
        qint64 pedido, esperado;
    };
    const Caso casos[] = {
        {"501", 6, 6},  {"501", 45, 28}, {"501", -3, -3}, {"502", 45, 10}, {"503", 3, 0},
        {"503", -1, 0}, {"503", -2, -2}, {"504", 99, 40}, {"505", 99, 42}, {"599", 5, 0},
    };
    for (const auto &c : casos) EXPECT_EQ(BUSCAR_SALDO_ESTOQUE(c.prod, c.pedido), c.esperado) << c.prod << " " << c.pedido;
    EXPECT_NE(CONEXAO_BANCO, nullptr);  // the caller's connection stays open
}

TEST_P(Estoque, NewRowFromEveryArea) {
    movimento();
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "S", "S", "S", "S", "S");
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE_QTDE", "CODPROD = ?", {PROD}), 1);
    struct Caso {
        const char *coluna;
        double esperado;
    };
    const Caso casos[] = {
        {"QTD_EV", 9},        {"QTD_ER", 6},        {"QTD_EC", 4},       {"QTD_EA", 5},        {"QTD_EP", 8},
        {"QTD_ATUAL", 32},    {"QTD_PEDIDO_EV", 3}, {"QTD_PEDIDO_ER", 3}, {"QTD_PEDIDO", 6},    {"QTD_RSVA", 3},
        {"QPEV", 3},          {"QPER", 3},          {"QPEC", 3},         {"QPEP", 10},         {"QPEA", 0},
        {"QPE", 19},          {"QTD_STP", 2},       {"QTD_SALDO", 23},   {"QTD_SALDO_EA", 0},  {"QTD_SALDO_EV", 0},
        {"QTD_SALDO_ER", 0},  {"QTD_PEDIDO_EA", 0}, {"QTD_DEV_EP", 0},   {"QTD_MTGE", 0},      {"QTD_BKPR", 0},
    };
    for (const auto &c : casos) EXPECT_DOUBLE_EQ(q(c.coluna), c.esperado) << c.coluna;
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ?", {PROD}).toString(), "E");
    EXPECT_NE(CONEXAO_BANCO, nullptr);
}

TEST_P(Estoque, UpdateWritesTheAreaBalancesAndKeepsWhatItDoesNotCompute) {
    movimento();
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_PEDIDO_EA, QTD_DEV_EV, QTD_DEV, SIT_REG) "
        "VALUES (?, 999, 4, 6, 8, 'E')",
        {PROD});
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "S", "S", "S", "S", "S");
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE_QTDE", "CODPROD = ?", {PROD}), 1);
    EXPECT_DOUBLE_EQ(q("QTD_ATUAL"), 32);
    EXPECT_DOUBLE_EQ(q("QTD_SALDO_EA"), 5);
    EXPECT_DOUBLE_EQ(q("QTD_SALDO_EV"), 9 - (3 + 3));
    EXPECT_DOUBLE_EQ(q("QTD_SALDO_ER"), 6 - 3);
    EXPECT_DOUBLE_EQ(q("QTD_SALDO"), 23);
    EXPECT_DOUBLE_EQ(q("QPE"), 19);
    EXPECT_DOUBLE_EQ(q("QTD_DEV"), 0);
    EXPECT_DOUBLE_EQ(q("QTD_PEDIDO_EA"), 4);  // not the recalculation's to write
    EXPECT_DOUBLE_EQ(q("QTD_DEV_EV"), 6);
}

TEST_P(Estoque, OnlyAreasFlaggedExactlySAreCounted) {
    movimento();
    linhaProduto(50, 0);
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "s", "N", "", "SIM", "x");
    for (const char *c : {"QTD_ATUAL", "QTD_PEDIDO", "QPE", "QTD_RSVA", "QTD_SALDO", "QTD_EV", "QTD_STP"})
        EXPECT_DOUBLE_EQ(q(c), 0) << c;
    EXPECT_DOUBLE_EQ(disp(1), 7);  // without the sales area no reservation is touched

    sql("DELETE FROM SIS_PRODUTO_ESTOQUE_QTDE");
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "S", "N", "N", "N", "N");
    EXPECT_DOUBLE_EQ(q("QTD_ATUAL"), 5);
    EXPECT_DOUBLE_EQ(q("QPEC"), 0);
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "S", "N", "N", "N", "N");
    EXPECT_DOUBLE_EQ(q("QTD_SALDO_EA"), 5);
    EXPECT_DOUBLE_EQ(q("QTD_SALDO"), 5);
}

TEST_P(Estoque, ReservationsNeverShareTheSameUnits) {
    unidades("fiscal_lfrelestqvda", 35, 105);
    itens("VENDA_ARQPEDIDO", 5, 115);
    reserva(10, 20);
    reserva(11, 20);
    reserva(12, 4);
    reserva(11, 3, 197);  // an invoiced line of the same reservation keeps its figures
    reserva(13, 6, 195, PROD + 1);
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "N", "N", "N", "S", "N");
    // Free balance 35 - 5 = 30: the first reservation takes 20, the second
    // what is left, the third nothing.
    EXPECT_DOUBLE_EQ(disp(10), 20);
    EXPECT_DOUBLE_EQ(disp(11), 10);
    EXPECT_DOUBLE_EQ(disp(12), 0);
    EXPECT_DOUBLE_EQ(valor("SELECT QTDE_FAT FROM VENDA_RSVDA_ARQPEDIDO WHERE nRSVDA = 11 AND SPS = 195").toDouble(), 10);
    EXPECT_DOUBLE_EQ(disp(11, 197), 7);
    EXPECT_DOUBLE_EQ(disp(13), 7);
    const double concedido = valor("SELECT SUM(QTDE_DISP) FROM VENDA_RSVDA_ARQPEDIDO WHERE CODPROD = ? AND SPS = 195",
                                   {PROD})
                                 .toDouble();
    EXPECT_LE(concedido, 30);
}

// Each open line of a reservation is granted its own pending quantity
// within the free balance, never the reservation's sum nor the figure of
// another line: lines pending 5 and 8 of one reservation with units to
// spare store 5 and 8; when the balance runs short, the lines in order
// take what is left.
TEST_P(Estoque, EachLineOfAReservationGetsItsOwnPendingQuantity) {
    const struct {
        int unidades;
        double primeira, segunda, outra;
    } casos[] = {{100, 5, 8, 4}, {10, 5, 5, 0}, {15, 5, 8, 2}, {3, 3, 0, 0}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.unidades);
        sql("DELETE FROM fiscal_lfrelestqvda");
        sql("DELETE FROM VENDA_RSVDA_ARQPEDIDO");
        sql("DELETE FROM SIS_PRODUTO_ESTOQUE_QTDE");
        unidades("fiscal_lfrelestqvda", k.unidades, 105);
        const qint64 a = reserva(30, 5), b = reserva(30, 8), c = reserva(31, 4);
        const qint64 fechada = reserva(30, 9, 197);
        RECALCULAR_ESTOQUE_PRODUTO(PROD, "N", "N", "N", "S", "N");
        EXPECT_EQ(daLinha(a), std::make_pair(k.primeira, k.primeira));
        EXPECT_EQ(daLinha(b), std::make_pair(k.segunda, k.segunda));
        EXPECT_EQ(daLinha(c), std::make_pair(k.outra, k.outra));
        EXPECT_EQ(daLinha(fechada), std::make_pair(7.0, 7.0));
    }
}

TEST_P(Estoque, ReservationsWithoutFreeBalanceOrPendingGetNothing) {
    unidades("fiscal_lfrelestqvda", 2, 105);
    itens("VENDA_ARQPEDIDO", 5, 115);
    reserva(20, 4);
    reserva(21, QVariant());
    RECALCULAR_ESTOQUE_PRODUTO(PROD, "N", "N", "N", "S", "N");
    EXPECT_DOUBLE_EQ(q("QTD_SALDO"), 2 - (5 + 4));
    EXPECT_DOUBLE_EQ(disp(20), 0);
    EXPECT_DOUBLE_EQ(disp(21), 0);
}

// Product code 0 is no product: a row inserted for it has no product code,
// while the update looks for a row of code 0.
TEST_P(Estoque, ProductZeroInsertsARowWithoutCodeAndUpdatesARowOfCodeZero) {
    unidades("fiscal_lfrelestqvda", 1, 105, 0);
    RECALCULAR_ESTOQUE_PRODUTO(0, "N", "N", "N", "S", "N");
    RECALCULAR_ESTOQUE_PRODUTO(0, "N", "N", "N", "S", "N");
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE_QTDE", "CODPROD IS NULL AND SIT_REG = 'E' AND QTD_EV = 1"), 2);
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE_QTDE", "CODPROD = 0"), 0);
    linhaProduto(9, 0, 0);
    RECALCULAR_ESTOQUE_PRODUTO(0, "N", "N", "N", "S", "N");
    EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE_QTDE"), 3);
    EXPECT_DOUBLE_EQ(q("QTD_ATUAL", 0), 1);
}

KORV_NOS_DOIS_MOTORES(Estoque);

// Another station books stock while a longer transaction (a repair run over
// every product) is already reading: the recalculation must count what that
// station committed, never an older view of the movements. The cases commit,
// so on the server they run on a database of their own.
class EstoqueOutraEstacao : public Estoque {
protected:
    int esperaTravas() const override { return 1; }
    void SetUp() override {
        Estoque::SetUp();
        if (IsSkipped() || motor() != Motor::MySQL) return;
        reiniciarConexoes();
        nome = teste::nomeBancoProprio(QStringLiteral("korv_estoque"));
        teste::criarBancoMysqlProprio(nome);
        teste::escreverConfiguracao(pasta.path(), Motor::MySQL, nome, {}, esperaTravas());
        CONECTAR_BANCO("KORVANDE");
    }
    void TearDown() override {
        Estoque::TearDown();
        QSqlDatabase::removeDatabase(QStringLiteral("korv_outra_estoque"));
        if (!nome.isEmpty()) teste::apagarBancoMysqlProprio(nome);
    }
    QString nome;
};

TEST_P(EstoqueOutraEstacao, RecalculationCountsWhatAnotherStationCommittedMeanwhile) {
    unidades("fiscal_lfrelestqvda", 3, 105);
    linhaProduto(3, 0);
    Conexao &c = db();
    int booked = 0;
    {
        // The run's transaction, at the level the repair run takes for it.
        const LeituraConfirmada nivel(c);
        Transacao t(c);
        // The run has read already (an earlier product), which on the server
        // fixes what its plain reads see.
        c.escalar(QStringLiteral("SELECT COUNT(*) FROM fiscal_lfrelestqvda"));
        {
            QSqlDatabase outra = QSqlDatabase::cloneDatabase(c.db(), QStringLiteral("korv_outra_estoque"));
            if (motor() == Motor::SQLite) outra.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
            ASSERT_TRUE(outra.open());
            QSqlQuery q(outra);
            // On the embedded engine the run holds the write lock: the other
            // station waits and its booking is refused.
            for (int i = 0; i < 2; ++i)
                if (q.exec(QStringLiteral("INSERT INTO fiscal_lfrelestqvda (CODPROD, SPS, SIT_REG) VALUES (%1, 105, 'E')")
                               .arg(PROD)))
                    ++booked;
            outra.close();
        }
        if (motor() == Motor::MySQL) EXPECT_EQ(booked, 2);
        RECALCULAR_ESTOQUE_PRODUTO(PROD, "N", "N", "N", "S", "N");
        t.confirmar();
    }
    EXPECT_DOUBLE_EQ(q("QTD_EV"), 3 + booked);
    EXPECT_DOUBLE_EQ(q("QTD_ATUAL"), 3 + booked);
}

// The counts take no lock: a row of the product's movements that another
// station holds in a transaction of its own does not hold up the
// recalculation, which counts what is committed. (The embedded engine has
// one write lock for the whole database: there the other station's open
// write holds every recalculation.)
TEST_P(EstoqueOutraEstacao, CountsWaitForNoRowAnotherStationHolds) {
    if (motor() != Motor::MySQL) GTEST_SKIP() << "one write lock for the whole embedded database";
    unidades("fiscal_lfrelestqvda", 4, 105);
    itens("VENDA_ARQPEDIDO", 1, 115);
    reserva(40, 2);
    teste::OutraEstacao outra(motor(), pasta.path(), nome);
    outra.segurar(QStringLiteral("SELECT * FROM fiscal_lfrelestqvda WHERE CODPROD = %1 FOR UPDATE").arg(PROD));
    EXPECT_NO_THROW(RECALCULAR_ESTOQUE_PRODUTO(PROD, "N", "N", "N", "S", "N"));
    outra.soltar();
    EXPECT_DOUBLE_EQ(q("QTD_EV"), 4);
    EXPECT_DOUBLE_EQ(q("QTD_SALDO"), 4 - (1 + 2));
}

KORV_NOS_DOIS_MOTORES(EstoqueOutraEstacao);

}  // namespace
