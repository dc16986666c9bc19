// Purchase requests and orders moved on when their goods are received,
// customer-order lines of returned service orders marked attended, and
// fiscal-book and service-sale fields corrected.
#include "core/banco.h"
#include "core/pedido_compra.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// The keys the console's labels carried between the lookups of one row.
const char *const LBLNR_OCF = "LBLNR_OCF";
const char *const LBLNR_FISCAL = "LBLNR_FISCAL";

// Both purchasing routines report their failures under one location code.
const char *const LOCAL_COMPRAS = "D157098";

// A request item at 165 whose every receipt for its product on the
// request's purchase order covers the requested quantity moves to 166. An
// item whose request has no live purchase order, or whose order has no
// receipt of the product, stays as it is; an item without its product
// stops the run.
void completarItemPedido(Execucao &ex, const Linha &l) {
    ex.guardar(s(LBLNR_FISCAL), l.inteiro(s("NR_PCFOR")));
    const auto ocf = ex.primeira(s("SELECT NR_OCF FROM compra_pcfor_ocf WHERE SIT_REG = 'E' AND NR_PCFOR = ?"),
                                 {ex.chave(s(LBLNR_FISCAL))});
    if (!ocf) return;
    ex.guardar(s(LBLNR_OCF), ocf->inteiro(s("NR_OCF")));
    const QList<Linha> recebidos =
        ex.ler(s("SELECT QTDE FROM compra_rmerc_arqpedido WHERE SIT_REG = 'E' AND NR_OCF = ? AND CODPROD = ?"),
               {ex.chave(s(LBLNR_OCF)), l.inteiro(s("CODPROD"))});
    if (recebidos.isEmpty()) return;
    // Each receipt on its own, not their sum; an empty quantity on either
    // side decides nothing.
    for (const Linha &r : recebidos)
        if (!r.nulo(s("QTDE")) && !l.nulo(s("QTDE")) &&
            r.valor(s("QTDE")).toDouble() < l.valor(s("QTDE")).toDouble())
            return;
    ex.executar(s("UPDATE compra_pcfor_arqpedido SET SPS = 166 WHERE IDpPCFOR = ? AND SIT_REG = 'E'"),
                {l.valor(s("IDpPCFOR"))});
}

// A live purchase order none of whose request's live items is still at 165
// moves to 778. An order without a live request link stays as it is.
void receberOrdemCompra(Execucao &ex, const Linha &l) {
    ex.guardar(s(LBLNR_OCF), l.inteiro(s("NR_OCF")));
    const auto pcfor = ex.primeira(s("SELECT NR_PCFOR FROM compra_pcfor_ocf WHERE SIT_REG = 'E' AND NR_OCF = ?"),
                                   {ex.chave(s(LBLNR_OCF))});
    if (!pcfor) return;
    ex.guardar(s(LBLNR_FISCAL), pcfor->inteiro(s("NR_PCFOR")));
    for (const Linha &i : ex.ler(s("SELECT SPS FROM compra_pcfor_arqpedido WHERE SIT_REG = 'E' AND NR_PCFOR = ?"),
                                 {ex.chave(s(LBLNR_FISCAL))}))
        if (!i.nulo(s("SPS")) && i.inteiro(s("SPS")) == 165) return;
    ex.executar(s("UPDATE FIN_OCF SET SPS = 778 WHERE NR_OCF = ? AND SIT_REG = 'E'"), {ex.chave(s(LBLNR_OCF))});
}

// The customer-order lines of the service orders returned on a document:
// attended with zero values, and their order recomputed.
void atenderLinhasPedido(Execucao &ex, const Linha &l) {
    ++ex.contador;
    const qint64 fiscal = l.inteiro(s("NR_FISCAL"));
    for (const Linha &p :
         ex.ler(s("SELECT NR_OS, NR_OCC FROM fiscal_lfrelretorno WHERE NR_FISCAL = ?"), {fiscal})) {
        if (p.nulo(s("NR_OCC"))) continue;
        // The service order is a number of the statement: a row without one
        // stops the run.
        ex.guardar(s(LBLNR_OCF), p.inteiro(s("NR_OCC")));
        ex.executar(s("UPDATE fin_occ_arqpedido_detalhe SET vOC = 0, vSERV = 0, SPS = 740 "
                      "WHERE SIT_REG = 'E' AND NR_OS = ? AND NR_OCC = ?"),
                    {p.inteiro(s("NR_OS")), ex.chave(s(LBLNR_OCF))});
        ATUALIZAR_ORDEM_COMPRA(qint32(ex.chave(s(LBLNR_OCF)).toLongLong()));
        ex.retomarCompartilhada();
    }
}

}  // namespace

void registrarRotinasComprasFiscal() {
    registrar({
        .nome = s("ATUALIZAR_CNOP_FISCAL_ARQLF"),
        .descricao = s("PASSA PARA cnop 3 OS DOCUMENTOS FISCAIS ATIVOS (FISCAL_ARQLF) DE cnop 17 E PRNF 71"),
        .leitura = s("SELECT * FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND CNOP = 17 AND PRNF = 71"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const qint64 fiscal = l.inteiro(s("NR_FISCAL"));
                if (fiscal == 0) return;
                ++ex.contador;
                ex.executar(s("UPDATE FISCAL_ARQLF SET CNOP = 3 WHERE SIT_REG = 'E' AND NR_FISCAL = ?"), {fiscal});
            },
        .contagem = Contagem::FormaRegistros,
    });

    registrar({
        .nome = s("ATUALIZAR_VNF_FISCAL_ARQLF_RELNOTA"),
        .descricao = s("GRAVA EM vNF O vPROD DOS ITENS FISCAIS FECHADOS (FISCAL_ARQLF_RELNOTA, SIT_REG 'F') SEM vNF; "
                       "CONTA OS ITENS LIDOS"),
        .leitura = s("SELECT * FROM FISCAL_ARQLF_RELNOTA WHERE SIT_REG = 'F'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                if (!l.nulo(s("vNF")) || l.nulo(s("vPROD"))) return;
                // Only while it is still empty: the items are read before the
                // run is confirmed.
                ex.executar(s("UPDATE FISCAL_ARQLF_RELNOTA SET vNF = ?, SIT_REG = 'F' "
                              "WHERE SIT_REG = 'F' AND IDpRnf = ? AND vNF IS NULL"),
                            {numeroOuNulo(l, s("vPROD")), l.valor(s("IDpRnf"))});
            },
        .contagem = Contagem::ForamTraco,
    });

    registrar({
        .nome = s("ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO"),
        .descricao = s("PASSA PARA SPS 166 OS ITENS DE SOLICITACAO DE COMPRA (compra_pcfor_arqpedido) EM SPS 165 "
                       "CUJOS RECEBIMENTOS (compra_rmerc_arqpedido) COBREM A QUANTIDADE; DEPOIS EXECUTA "
                       "GRAVAR_FIN_OCF"),
        .leitura = s("SELECT * FROM compra_pcfor_arqpedido WHERE SIT_REG = 'E' AND SPS = 165"),
        .porLinha = completarItemPedido,
        .tratador = Tratador{s(LOCAL_COMPRAS), s("ATUALIZAR_COMPRA_PCFOR_ARQPEDIDO"), QString()},
        .seguinte = s("GRAVAR_FIN_OCF"),
    });

    registrar({
        .nome = s("GRAVAR_FIN_OCF"),
        .descricao = s("PASSA PARA SPS 778 AS ORDENS DE COMPRA ATIVAS (FIN_OCF) SEM NENHUM ITEM DA SOLICITACAO "
                       "(compra_pcfor_arqpedido) AINDA EM SPS 165"),
        .leitura = s("SELECT * FROM FIN_OCF WHERE SIT_REG = 'E'"),
        .porLinha = receberOrdemCompra,
        .tratador = Tratador{s(LOCAL_COMPRAS), s("GRAVAR_FIN_OCF"), QString()},
    });

    registrar({
        .nome = s("ATUALIZAR_FIN_OCC_ARQPEDIDO_DETALHE"),
        .descricao = s("MARCA COMO ATENDIDAS (SPS 740, vOC E vSERV 0) AS LINHAS DE PEDIDO (fin_occ_arqpedido_detalhe) "
                       "DAS OS DEVOLVIDAS NOS DOCUMENTOS FISCAIS ATIVOS DE cnop 18, PRNF 3, IDtRS 1 E cRS 4 E "
                       "RECALCULA CADA PEDIDO (fin_occ)"),
        .leitura = s("SELECT * FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND CNOP = 18 AND PRNF = 3 AND IDtRS = 1 "
                     "AND CRS = 4"),
        .porLinha = atenderLinhasPedido,
        .contagem = Contagem::FormaRegistros,
    });

    registrar({
        .nome = s("ATUALIZAR_FISCAL_LFRELESTQSERV"),
        .descricao = s("GRAVA A DATA DE CADA VENDA DE SERVICO ATIVA (OSVDA.DT_EM) COMO DATA DE SAIDA (DT_SAIDA) DOS "
                       "SEUS MOVIMENTOS DE ESTOQUE DE SERVICO (FISCAL_LFRELESTQSERV, CTRLS 'OSVDA')"),
        .leitura = s("SELECT * FROM OSVDA WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                const qint64 venda = l.inteiro(s("OSVDA"));
                if (l.nulo(s("DT_EM"))) throw ErroBanco(s("uso inválido de nulo: DT_EM"));
                ex.executar(s("UPDATE FISCAL_LFRELESTQSERV SET DT_SAIDA = ? WHERE CTRLS = 'OSVDA' AND NR_CTRLS = ?"),
                            {l.texto(s("DT_EM")), venda});
            },
        .contagem = Contagem::FormaRegistros,
    });
}

}  // namespace korv::devtools::repair
