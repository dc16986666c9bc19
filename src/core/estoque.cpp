#include "core/estoque.h"

#include "core/banco.h"
#include "core/leitura_confirmada.h"
#include "core/numeros.h"
#include "core/transacao_repetida.h"

#include <algorithm>

namespace korv {

namespace {

// A stored quantity, read through its text form.
qint64 quantidade(const QVariant &v) { return arredondarPar(lerNumero(textoValor(v))); }

// First column of a one-row count or sum over the product's active rows;
// no row or null counts as 0. A plain read, locking none of the rows it
// counts: what another station books meanwhile changes the next count.
qint64 total(Conexao &c, const QString &sql, qint32 codprod) {
    TEXTO_SQL = sql;
    return quantidade(c.escalar(TEXTO_SQL, {codprod}));
}

qint64 saldoLivre(Conexao &c, const QVariant &codprod, bool *achou) {
    TEXTO_SQL = QStringLiteral(
        "SELECT QTD_ATUAL, QTD_PEDIDO FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {codprod});
    *achou = !rs.EOF_();
    qint64 livre = 0;
    if (*achou) {
        livre = arredondarPar(lerNumero(rs.texto(QStringLiteral("QTD_ATUAL"))) -
                              lerNumero(rs.texto(QStringLiteral("QTD_PEDIDO"))));
    }
    rs.Close();
    return livre;
}

qint64 conceder(qint64 livre, qint64 pedido) {
    if (livre >= pedido) return pedido;
    return std::max<qint64>(livre, 0);
}

bool sim(const QString &flag) { return flag == QLatin1String("S"); }

}  // namespace

qint64 BUSCAR_SALDO_ESTOQUE(const QString &codprod, qint64 qtde) {
    bool achou = false;
    const qint64 livre = saldoLivre(conexao(), codprod, &achou);
    return achou ? conceder(livre, qtde) : 0;
}

namespace {
// The recalculation's work, inside its transaction.
void recalcular(Conexao &c, qint32 codprod, const QString &ea, const QString &ec, const QString &ep, const QString &ev,
                const QString &er) {

    // Take the product's row first, so that a recalculation of the same
    // product elsewhere waits for this one and reads what it wrote.
    TEXTO_SQL = QStringLiteral(
        "UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET SIT_REG = 'E' WHERE CODPROD = ? AND SIT_REG = 'E'");
    c.executar(TEXTO_SQL, {codprod});

    qint64 qtdEv = 0, pedidoEv = 0, rsva = 0, saldoEv = 0;
    qint64 qtdEr = 0, stp = 0, pedidoEr = 0, saldoEr = 0;
    qint64 qtdEc = 0, qpec = 0;
    qint64 qtdEa = 0, saldoEa = 0;
    qint64 qtdEp = 0, qpep = 0;
    const qint64 pedidoEa = 0, pedidoEc = 0, qpea = 0, mtge = 0;

    if (sim(ev)) {
        qtdEv = total(c, QStringLiteral("SELECT COUNT(*) FROM fiscal_lfrelestqvda WHERE CODPROD = ? AND SPS = 105 AND SIT_REG = 'E'"), codprod);
        pedidoEv = total(c, QStringLiteral("SELECT SUM(QTDE) FROM VENDA_ARQPEDIDO WHERE CODPROD = ? AND SPS = 115 AND SIT_REG = 'E'"), codprod);
        rsva = total(c, QStringLiteral("SELECT SUM(QTDE_PDTE) FROM VENDA_RSVDA_ARQPEDIDO WHERE CODPROD = ? AND SPS = 195 AND SIT_REG = 'E'"), codprod);
        saldoEv = qtdEv - (pedidoEv + rsva);
    }
    if (sim(er)) {
        qtdEr = total(c, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELESTQSERV WHERE CODPROD = ? AND SPS = 105 AND SIT_REG = 'E'"), codprod);
        stp = total(c, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELESTQSERV WHERE CODPROD = ? AND SPS = 112 AND SIT_REG = 'E'"), codprod);
        pedidoEr = total(c, QStringLiteral("SELECT SUM(QTDE) FROM OSVDA_ARQPEDIDO WHERE CODPROD = ? AND SPS = 120 AND SIT_REG = 'E'"), codprod) +
                   total(c, QStringLiteral("SELECT SUM(QTDE) FROM ESTOQUE_OSPE_PEDIDO WHERE CODPROD = ? AND SPS = 120 AND SIT_REG = 'E'"), codprod);
        saldoEr = qtdEr - pedidoEr;
    }
    if (sim(ec)) {
        qtdEc = total(c, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELESTQCONSUMO WHERE CODPROD = ? AND SPS IS NOT NULL AND SIT_REG = 'E'"), codprod);
        qpec = total(c, QStringLiteral("SELECT SUM(QTDE) FROM ESTOQUE_CSMO_ARQPEDIDO WHERE CODPROD = ? AND SPS = 119 AND SIT_REG = 'E'"), codprod);
    }
    if (sim(ea)) {
        qtdEa = total(c, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELESTQATIVO WHERE CODPROD = ? AND SPS IS NOT NULL AND SIT_REG = 'E'"), codprod);
        saldoEa = qtdEa - (pedidoEa + qpea);
    }
    if (sim(ep)) {
        qtdEp = total(c, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELESTQMPRIMA WHERE CODPROD = ? AND SPS IS NOT NULL AND SIT_REG = 'E'"), codprod);
        qpep = total(c, QStringLiteral("SELECT SUM(QTDE) FROM ind_vda_arqpedido WHERE CODPROD = ? AND SIT_REG = 'E'"), codprod);
    }

    const qint64 qpev = rsva, qper = pedidoEr;
    const qint64 qpe = qpea + qpec + qpev + qper + qpep;
    const qint64 pedido = pedidoEa + pedidoEc + pedidoEv + pedidoEr;
    const qint64 atual = qtdEa + qtdEc + qtdEv + qtdEr + qtdEp;
    const qint64 saldo = atual - (pedido + mtge + rsva);

    TEXTO_SQL = QStringLiteral("SELECT COUNT(*) FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? AND SIT_REG = 'E'");
    const bool existe = c.escalar(TEXTO_SQL, {codprod}).toLongLong() > 0;
    if (existe) {
        TEXTO_SQL = QStringLiteral(
            "UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET QTD_ATUAL = ?, QTD_PEDIDO = ?, QTD_PEDIDO_EV = ?, "
            "QTD_PEDIDO_ER = ?, QTD_DEV = 0, QPE = ?, QPEA = ?, QPEC = ?, QPEV = ?, QPER = ?, QPEP = ?, "
            "QTD_RSVA = ?, QTD_MTGE = ?, QTD_STP = ?, QTD_BKP = 0, QTD_BKPD = 0, QTD_BKPR = 0, QTD_SALDO = ?, "
            "QTD_SALDO_EA = ?, QTD_SALDO_EC = 0, QTD_SALDO_EV = ?, QTD_SALDO_ER = ?, QTD_SALDO_EP = 0, "
            "QTD_EA = ?, QTD_EC = ?, QTD_EV = ?, QTD_ER = ?, QTD_EP = ?, SIT_REG = 'E' "
            "WHERE SIT_REG = 'E' AND CODPROD = ?");
        c.executar(TEXTO_SQL, {atual, pedido, pedidoEv, pedidoEr, qpe, qpea, qpec, qpev, qper, qpep, rsva, mtge,
                               stp, saldo, saldoEa, saldoEv, saldoEr, qtdEa, qtdEc, qtdEv, qtdEr, qtdEp, codprod});
    } else {
        // A new row carries no area balances yet; the next recalculation
        // writes them. Code 0 is no product: its row is stored without one.
        TEXTO_SQL = QStringLiteral(
            "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_PEDIDO, QTD_PEDIDO_EA, QTD_PEDIDO_EC, "
            "QTD_PEDIDO_EV, QTD_PEDIDO_ER, QTD_PEDIDO_EP, QTD_DEV, QTD_DEV_EA, QTD_DEV_EC, QTD_DEV_ER, QTD_DEV_EV, "
            "QTD_DEV_EP, QPE, QPEA, QPEC, QPEV, QPER, QPEP, QTD_RSVA, QTD_MTGE, QTD_STP, QTD_BKP, QTD_BKPD, "
            "QTD_BKPR, QTD_SALDO, QTD_SALDO_EA, QTD_SALDO_EC, QTD_SALDO_EV, QTD_SALDO_ER, QTD_SALDO_EP, QTD_EA, "
            "QTD_EC, QTD_EV, QTD_ER, QTD_EP, SIT_REG) VALUES (?, ?, ?, 0, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, 0, 0, 0, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, 'E')");
        const QVariant codigo = codprod == 0 ? QVariant(QMetaType::fromType<qint32>()) : QVariant(codprod);
        c.executar(TEXTO_SQL, {codigo, atual, pedido, pedidoEv, pedidoEr, qpe, qpea, qpec, qpev, qper, qpep, rsva,
                               mtge, stp, saldo, qtdEa, qtdEc, qtdEv, qtdEr, qtdEp});
    }

    if (sim(ev)) {
        // The open reservation lines share the free balance in order
        // (reservation, then line): each line is granted its own pending
        // quantity out of what the earlier lines left, and is written by its
        // own key, so two lines of one reservation never take each other's
        // figure.
        bool achou = false;
        qint64 resta = std::max<qint64>(saldoLivre(c, codprod, &achou), 0);
        TEXTO_SQL = QStringLiteral(
            "SELECT ID, nRSVDA, CODPROD, QTDE_PDTE FROM VENDA_RSVDA_ARQPEDIDO "
            "WHERE CODPROD = ? AND SPS = 195 AND SIT_REG = 'E' ORDER BY nRSVDA, ID");
        QList<QPair<QVariant, qint64>> linhas;
        for (Recordset rs(&c, TEXTO_SQL, {codprod}); !rs.EOF_(); rs.MoveNext())
            linhas.append({rs.Fields(QStringLiteral("ID")), quantidade(rs.Fields(QStringLiteral("QTDE_PDTE")))});
        for (const auto &[id, pendente] : linhas) {
            const qint64 dado = conceder(resta, pendente);
            resta -= std::max<qint64>(dado, 0);
            TEXTO_SQL = QStringLiteral(
                "UPDATE VENDA_RSVDA_ARQPEDIDO SET QTDE_DISP = ?, QTDE_FAT = ?, SIT_REG = 'E' "
                "WHERE SIT_REG = 'E' AND SPS = 195 AND CODPROD = ? AND ID = ?");
            c.executar(TEXTO_SQL, {dado, dado, codprod, id});
        }
    }
}
}  // namespace

void RECALCULAR_ESTOQUE_PRODUTO(qint32 codprod, const QString &ea, const QString &ec, const QString &ep,
                                const QString &ev, const QString &er) {
    Conexao &c = conexao();
    // Its reads see what other stations committed up to each of them, as
    // statements run one by one would, also inside a longer transaction
    // (the repair run over every product takes the same level for its own).
    const LeituraConfirmada nivel(c);
    emTransacao(c, [&] { recalcular(c, codprod, ea, ec, ep, ev, er); });
}

}  // namespace korv
