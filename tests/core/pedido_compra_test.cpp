/*
 * Runs the purchase order lookup and recount against rows inserted through the database fixture,
 * once per engine. Each test creates orders, adds detail lines where needed, calls the function
 * and compares the returned number or the stored row.
 */
#include "core/pedido_compra.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class PedidoCompra : public BancoTeste {
protected:
    // The starting values 9, 9, 9 and 100 match no recounted result below, so an untouched row can
    // be told from a rewritten one.
    qint32 ordem(const QString &occ, const char *sit = "E") {
        sql("INSERT INTO fin_occ (OCC, QTDE, QTDE_ATDE, QTDE_PDTE, SPS, SIT_REG) VALUES (?, 9, 9, 9, 100, ?)",
            {occ, QString::fromLatin1(sit)});
        return qint32(db().ultimoId());
    }
    void linhas(qint32 nr, const QVariantList &sps) {
        for (const auto &s : sps)
            sql("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, SPS, SIT_REG) VALUES (?, ?, 'E')", {nr, s});
    }
    QVariantList contagens(qint32 nr) {
        auto q = sql("SELECT QTDE, QTDE_ATDE, QTDE_PDTE, SPS, SIT_REG FROM fin_occ WHERE NR_OCC = ?", {nr});
        q.next();
        return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toString()};
    }
};

TEST_P(PedidoCompra, FindsAnActiveOrderByItsText) {
    const qint32 nr = ordem("OC-2026/001");
    const qint32 apos = ordem("OC D'AVILA");
    ordem("OC-VELHA", "X");
    EXPECT_EQ(BUSCAR_ORDEM_COMPRA("OC-2026/001"), nr);
    EXPECT_EQ(BUSCAR_ORDEM_COMPRA("OC D'AVILA"), apos);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(BUSCAR_ORDEM_COMPRA("OC-VELHA"), 0);
    EXPECT_EQ(BUSCAR_ORDEM_COMPRA("NADA"), 0);
    // One message for each of the two failed lookups; the inactive order is reported just like one
    // that doesn't exist.
    EXPECT_EQ(dlg->textos(), QStringList(2, u"Ordem de Compra-Não Existe no Cadastro do Sistema"_s));
}

TEST_P(PedidoCompra, RecountsLinesAndStatus) {
    const QVariant nulo(QMetaType::fromType<int>());
    struct Caso {
        QVariantList sps;
        QVariantList esperado;
    };
    // In the first case 740 and 923 count as attended, the two 737 lines as pending, and 999 only
    // in the total: 5, 2, 2. The order gets 921 while a line is pending and 922 when none is, even
    // if its single line has a null SPS.
    const Caso casos[] = {
        {{737, 737, 740, 923, 999}, {5, 2, 2, 921, "E"}},
        {{740, 923}, {2, 2, 0, 922, "E"}},
        {{nulo}, {1, 0, 0, 922, "E"}},
        {{}, {9, 9, 9, 100, "E"}},  // no lines: left as it was
    };
    for (const auto &c : casos) {
        const qint32 nr = ordem("OC");
        linhas(nr, c.sps);
        ATUALIZAR_ORDEM_COMPRA(nr);
        EXPECT_EQ(contagens(nr), c.esperado);
    }
    // An order that is not active is left as it is.
    const qint32 inativa = ordem("OC-X", "X");
    // With this line present, a recount would change QTDE from 9 to 1, so the unchanged row shows
    // that the status was respected.
    linhas(inativa, {736});
    ATUALIZAR_ORDEM_COMPRA(inativa);
    EXPECT_EQ(contagens(inativa), (QVariantList{9, 9, 9, 100, "X"}));
}

KORV_NOS_DOIS_MOTORES(PedidoCompra);

}  // namespace
