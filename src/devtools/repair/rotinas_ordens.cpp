// Repairs of the customer orders and products, of the service module's
// shipments and of the access keys of NF-e received from other firms.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// The order whose lines are matched by product family instead of product.
const char *const OCC_POR_FAMILIA = "AB8HH201";

// The conditions that pick an item's order line and report row: item
// number (when it has one), order, and product (its family for the order
// above, its product otherwise, when it has one).
struct Condicoes {
    QString sql;
    QVariantList valores;
};

Condicoes condicoesDoItem(const Linha &l) {
    Condicoes c;
    if (!l.nulo(s("ITEM"))) {
        c.sql += s(" AND ITEM = ?");
        c.valores << l.valor(s("ITEM"));
    }
    c.sql += s(" AND NR_OCC = ?");
    c.valores << l.valor(s("NR_OCC"));
    if (l.texto(s("OCC")) == QLatin1String(OCC_POR_FAMILIA)) {
        c.sql += s(" AND cFamProd = ?");
        c.valores << l.valor(s("cFamProd"));
    } else if (!l.nulo(s("CODPROD"))) {
        c.sql += s(" AND CODPROD = ?");
        c.valores << l.valor(s("CODPROD"));
    }
    return c;
}

}  // namespace

void registrarRotinasOrdens() {
    // The readings and look-ups of these repairs ask for no order: a
    // look-up takes the first row the server returns.
    // The family of a customer firm's product relation given to the product
    // of its client part number, to every client part number of that
    // product, and the product to the relation row.
    registrar({
        .nome = s("ATUALIZAR_FAMILIA_PRODUTO"),
        .descricao = s("COPIA O cFamProd DE CADA RELACAO ATIVA (dranl_relproduto) PARA O PRODUTO DO SEU PN_CLIENTE "
                       "(SIS_PRODUTO, SIS_PRODUTO_PNCLIENTE) E O CODPROD PARA A RELACAO"),
        .leitura = s("SELECT * FROM dranl_relproduto WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("cFamProd"))) return;
                const auto pn = ex.primeira(s("SELECT CODPROD FROM SIS_PRODUTO_PNCLIENTE WHERE SIT_REG = 'E' AND "
                                              "PN_CLIENTE = ?"),
                                            {l.valor(s("PN_CLIENTE"))});
                if (!pn || pn->nulo(s("CODPROD"))) return;
                const QVariant prod = pn->valor(s("CODPROD"));
                const QVariant fam = l.valor(s("cFamProd"));
                ex.executar(s("UPDATE SIS_PRODUTO SET cFamProd = ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND CODPROD = ?"),
                            {fam, prod});
                ex.executar(s("UPDATE SIS_PRODUTO_PNCLIENTE SET cFamProd = ?, SIT_REG = 'E' "
                              "WHERE SIT_REG = 'E' AND CODPROD = ?"),
                            {fam, prod});
                ex.executar(s("UPDATE dranl_relproduto SET CODPROD = ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND ID = ?"),
                            {prod, l.valor(s("ID"))});
            },
    });

    // The fiscal billing number of each active order item not at status
    // 736, from its fiscal document or, without one, from the fiscal
    // document of its service order's pending item.
    registrar({
        .nome = s("ATUALIZAR_NR_FAT_PEDIDO_DETALHE"),
        .descricao = s("GRAVA NOS ITENS DE PEDIDO ATIVOS DE SPS DIFERENTE DE 736 (fin_occ_arqpedido_detalhe) O "
                       "NR_FAT DO FATURAMENTO FISCAL (fatlog_fatfiscal) DO SEU NR_FISCAL OU DO DA SUA OS "
                       "(fiscal_lfrelretorno)"),
        .leitura = s("SELECT * FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND SPS <> 736"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                QVariant fiscal = l.valor(s("NR_FISCAL"));
                if (fiscal.isNull()) {
                    if (l.nulo(s("NR_OS"))) return;
                    const auto ret = ex.primeira(s("SELECT NR_FISCAL FROM fiscal_lfrelretorno WHERE SIT_REG = 'E' AND "
                                                   "NR_OS = ?"),
                                                 {l.valor(s("NR_OS"))});
                    if (!ret || ret->nulo(s("NR_FISCAL"))) return;
                    fiscal = ret->valor(s("NR_FISCAL"));
                }
                const auto fat = ex.primeira(s("SELECT NR_FAT FROM fatlog_fatfiscal WHERE SIT_REG = 'E' AND "
                                               "NR_FISCAL = ?"),
                                             {fiscal});
                if (!fat || fat->nulo(s("NR_FAT"))) return;
                ex.executar(s("UPDATE fin_occ_arqpedido_detalhe SET NR_FAT = ?, SIT_REG = 'E' "
                              "WHERE SIT_REG = 'E' AND IDOCC = ?"),
                            {fat->valor(s("NR_FAT")), l.valor(s("IDOCC"))});
            },
    });

    // The order lines of the active customer orders built from their items:
    // an item whose line is missing adds it with one unit; an item whose
    // line exists raises the order's report row by one unit.
    registrar({
        .nome = s("CARREGAR_GRIDPEDIDO"),
        .descricao = s("CRIA AS LINHAS DOS PEDIDOS ATIVOS (fin_occ_arqpedido, SPS 932) A PARTIR DOS SEUS ITENS "
                       "(fin_occ_arqpedido_detalhe) OU SOMA 1 NO RELATORIO DO PEDIDO (fin_occ_zrelatorio_pedido); "
                       "NO PEDIDO OCC AB8HH201 AS LINHAS SAO POR FAMILIA"),
        .leitura = s("SELECT T.ITEM, T.CODPROD, T.cFamProd, T.PN_CLIENTE, T.vVDA, T.vSERV, T.vOC, T.QTDE, T.SPS, "
                     "A.NR_OCC, A.OCC FROM fin_occ_arqpedido_detalhe AS T "
                     "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = T.CODPROD "
                     "LEFT JOIN sis_produto_partn_familia AS P1 ON P1.cFamProd = T.cFamProd "
                     "LEFT JOIN fin_occ AS A ON A.NR_OCC = T.NR_OCC "
                     "LEFT JOIN SIS_RS_CLIENTE AS A1 ON A1.CRS = A.CRS "
                     "LEFT JOIN SIS_SRS_USUARIO AS A2 ON A2.CUS = A.CUS "
                     "LEFT JOIN ADM_CONTRATO_FINANCEIRO AS B ON B.NR_CTRATO = A.NR_CTRATO "
                     "LEFT JOIN FINZTR_OPFI AS B1 ON B1.OPFI = A.OPFI "
                     "LEFT JOIN sis_transporte_modfrete AS D1 ON D1.ModFrete = A.ModFrete "
                     "LEFT JOIN sis_transporte_frete AS D2 ON D2.cFRETE = A.cFrete "
                     "LEFT JOIN SIS_RS_TRANSPORTADORA AS D3 ON D3.CRS = A.CTP "
                     "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
                     "WHERE A.SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // An item of the family order without a family matches no line.
                if (l.texto(s("OCC")) == QLatin1String(OCC_POR_FAMILIA) && l.nulo(s("cFamProd"))) return;
                const Condicoes cond = condicoesDoItem(l);
                const QVariant sps = l.valor(s("SPS"));
                const bool reservado = !sps.isNull() && sps.toInt() == 736;
                const bool outro = !sps.isNull() && sps.toInt() != 736;
                if (!ex.primeira(s("SELECT CODPROD, cFamProd FROM fin_occ_arqpedido AS A WHERE SIT_REG = 'E'") +
                                     cond.sql,
                                 cond.valores)) {
                    ex.executar(s("INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, cFamProd, PN_CLIENTE, vVDA, "
                                  "vSERV, vOC, QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO, QTDE_SURG, QTDE_CANC, SPS, "
                                  "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, 0, 0, 932, 'E')"),
                                {l.valor(s("NR_OCC")), l.valor(s("ITEM")), l.valor(s("CODPROD")),
                                 l.valor(s("cFamProd")), l.valor(s("PN_CLIENTE")), numeroOuNulo(l, s("vVDA")),
                                 numeroOuNulo(l, s("vSERV")), numeroOuNulo(l, s("vOC")), outro ? 1 : 0,
                                 reservado ? 1 : 0});
                    return;
                }
                const auto rel = ex.primeira(
                    s("SELECT QTDE, QTDE_FAT, QTDE_DISPO FROM fin_occ_zrelatorio_pedido AS A WHERE SIT_REG = 'E'") +
                        cond.sql,
                    cond.valores);
                if (!rel) return;
                // The quantities are raised where they stand, so that what
                // another station raised meanwhile is kept. QTDE_LSTR takes
                // the raised QTDE: it is written first, from the QTDE before
                // the raise (the server assigns left to right).
                Atribuicoes a;
                // A quantity the report row lacks cannot be raised: the row
                // is left as it is.
                if (!l.nulo(s("QTDE"))) {
                    if (rel->nulo(s("QTDE"))) return;
                    a.fixo(s("QTDE_LSTR = QTDE + 1")).fixo(s("QTDE = QTDE + 1"));
                }
                if (outro) {
                    if (rel->nulo(s("QTDE_FAT"))) return;
                    a.fixo(s("QTDE_FAT = QTDE_FAT + 1"));
                }
                if (reservado) {
                    if (rel->nulo(s("QTDE_DISPO"))) return;
                    a.fixo(s("QTDE_DISPO = QTDE_DISPO + 1"));
                }
                a.fixo(s("SIT_REG = 'E'"))
                    .executar(ex, s("fin_occ_zrelatorio_pedido"), s("SIT_REG = 'E'") + cond.sql, cond.valores);
            },
        .tratador = Tratador{s("F237021"), s("CARREGAR_GRIDPEDIDO"), QString()},
    });

    // The remittance number of each active control row from its shipment.
    registrar({
        .nome = s("ATUALIZAR_NR_RMT_CTRLEPF"),
        .descricao = s("COPIA O NR_RMT DO ENVIO (os_ctrlepf_rmt_envio) PARA AS LINHAS DE CONTROLE ATIVAS DO MESMO "
                       "NR_ENVIO (os_ctrlepf)"),
        .leitura = s("SELECT * FROM os_ctrlepf WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("NR_ENVIO"))) return;
                const auto envio = ex.primeira(s("SELECT NR_RMT FROM os_ctrlepf_rmt_envio WHERE SIT_REG = 'E' AND "
                                                 "NR_ENVIO = ?"),
                                               {l.valor(s("NR_ENVIO"))});
                if (!envio || envio->nulo(s("NR_RMT"))) return;
                ex.executar(s("UPDATE os_ctrlepf SET NR_RMT = ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_CTRLEPF = ?"),
                            {envio->valor(s("NR_RMT")), l.valor(s("NR_CTRLEPF"))});
            },
    });

    // The access keys of the NF-e received from other firms copied from the
    // table of the same columns, from document 15372 on. A key already
    // there fails the run, which is then undone whole.
    registrar({
        .nome = s("GRAVAR_NFE_TERCEIRO_CHAVE"),
        .descricao = s("COPIA AS CHAVES ATIVAS DE IDdDFe ACIMA DE 15371 (fiscal_arqlf_nfe_terceiro_chave_ok) PARA "
                       "FISCAL_ARQLF_NFe_TERCEIRO_CHAVE"),
        .leitura = s("SELECT * FROM fiscal_arqlf_nfe_terceiro_chave_ok WHERE SIT_REG = 'E' AND IDdDFe > 15371"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ex.executar(s("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO_CHAVE (IDdDFe, CHAVE, cDV, cNF, DT_DFe, HR_DFe, "
                              "CUS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                            {l.valor(s("IDdDFe")), l.valor(s("CHAVE")), l.valor(s("cDV")), l.valor(s("cNF")),
                             textoOuNulo(l, s("DT_DFe")), textoOuNulo(l, s("HR_DFe")), l.valor(s("CUS"))});
            },
    });
}

}  // namespace korv::devtools::repair
