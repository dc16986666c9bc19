/*
 * Finds an active purchase order by its text and refreshes the totals kept on its row. Both
 * functions use the KORVANDE connection, leave their statement in the shared TEXTO_SQL, and close
 * the recordset before calling FECHAR_CONEXAO.
 */
#include "core/pedido_compra.h"

#include "core/banco.h"
#include "core/consulta.h"
#include "platform/dialogs.h"

namespace korv {

qint32 BUSCAR_ORDEM_COMPRA(const QString &occ) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT NR_OCC FROM fin_occ WHERE SIT_REG = 'E' AND OCC = ?");
    Recordset rs(&c, TEXTO_SQL, {occ});
    qint32 r = 0;
    const bool achou = !rs.EOF_();
    if (achou) r = inteiro32(rs, QStringLiteral("NR_OCC"));
    rs.Close();
    FECHAR_CONEXAO();
    // Shown last, so the recordset is not held open while the message waits for the user.
    if (!achou) MsgBox(QStringLiteral("Ordem de Compra-Não Existe no Cadastro do Sistema"));
    return r;
}

void ATUALIZAR_ORDEM_COMPRA(qint32 nrOcc) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT SPS FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?");
    Recordset rs(&c, TEXTO_SQL, {nrOcc});
    int total = 0, pendentes = 0, atendidas = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        ++total;
        if (rs.nulo(QStringLiteral("SPS"))) continue;
        const qint32 sps = inteiro32(rs, QStringLiteral("SPS"));
        if (sps >= 736 && sps <= 739) ++pendentes;
        else if (sps == 740 || sps == 923) ++atendidas;
    }
    rs.Close();
    if (total != 0) {
        // An order that is no longer active keeps its row as it is.
        TEXTO_SQL = QStringLiteral(
            "UPDATE fin_occ SET QTDE = ?, QTDE_ATDE = ?, QTDE_PDTE = ?, SPS = ? WHERE NR_OCC = ? AND SIT_REG = 'E'");
        c.executar(TEXTO_SQL, {total, atendidas, pendentes, pendentes > 0 ? 921 : 922, nrOcc});
    }
    FECHAR_CONEXAO();
}

}  // namespace korv
