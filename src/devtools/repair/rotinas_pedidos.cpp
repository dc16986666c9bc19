// Customer orders.
#include "core/pedido_compra.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

// Each selected order passes through the run's stored key LBLNR_OCF, is counted, and is then
// handed on by number alone.
void registrarRotinasPedidos() {
    // Every order of client 4 with pending lines (921) recomputed from its
    // lines.
    registrar({
        .nome = QStringLiteral("ATUALIZAR_FIN_OCC_PENDENTES"),
        .descricao = QStringLiteral("RECALCULA AS QUANTIDADES E O STATUS DOS PEDIDOS (fin_occ) DO CLIENTE CRS 4 "
                                    "COM STATUS SPS 921"),
        .leitura = QStringLiteral("SELECT NR_OCC FROM fin_occ WHERE CRS = 4 AND SPS = 921"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Stored before the recomputation, which takes its number from this key and not
                // from the row.
                ex.guardar(QStringLiteral("LBLNR_OCF"), l.inteiro(QStringLiteral("NR_OCC")));
                ++ex.contador;
                // For NR_OCC 5012 the key reads back as 5012 and goes on as a qint32.
                ATUALIZAR_ORDEM_COMPRA(qint32(ex.chave(QStringLiteral("LBLNR_OCF")).toLongLong()));
            },
        .contagem = Contagem::ForamTraco,
    });
}

}  // namespace korv::devtools::repair
