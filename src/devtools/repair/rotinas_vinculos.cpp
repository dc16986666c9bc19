// Links between sales, customer orders, billing invoices, their fiscal
// links, control documents and receivables, and the postal-code key and
// dates of the delivery consumers.
#include "core/banco.h"
#include "core/faturamento_atual.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

#include <QDate>
#include <limits>

namespace korv::devtools::repair {

namespace {

// The empty postal-code box.
const char *const CEP_VAZIO = "_____-___";

// A date typed as text ("dd/mm/yyyy", with or without the leading zeros
// of day and month, or already "yyyy-mm-dd") as "yyyy-mm-dd"; a text that
// is no date stops the run.
QString dataIso(const Linha &l, const QString &coluna) {
    const QString t = l.texto(coluna).trimmed();
    QDate d = QDate::fromString(t, s("d/M/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, s("yyyy-MM-dd"));
    if (!d.isValid()) throw ErroBanco(s("tipos incompatíveis: ") + coluna);
    return d.toString(s("yyyy-MM-dd"));
}

// A sale of type 6 gets the order number from its order code, or the order
// code from its order number, of the active customer order. The sales are
// read before the run is confirmed: a sale that got the missing value
// meanwhile keeps it.
void completarVenda(Execucao &ex, const Linha &l) {
    const bool temCodigo = !l.nulo(s("PEDIDO_CLIENTE"));
    const bool temNumero = !l.nulo(s("NR_OCC"));
    if (temCodigo == temNumero) return;
    if (temCodigo) {
        const auto occ = ex.primeira(s("SELECT OCC, NR_OCC FROM fin_occ WHERE SIT_REG = 'E' AND OCC = ?"),
                                     {l.texto(s("PEDIDO_CLIENTE"))});
        if (occ)
            ex.executar(s("UPDATE VENDA SET NR_OCC = ? WHERE nVDA = ? AND NR_OCC IS NULL"),
                        {occ->valor(s("NR_OCC")), l.valor(s("nVDA"))});
        return;
    }
    const auto occ = ex.primeira(s("SELECT OCC, NR_OCC FROM fin_occ WHERE SIT_REG = 'E' AND NR_OCC = ?"),
                                 {l.valor(s("NR_OCC"))});
    // An order without a code gives the sale an empty code, not null.
    if (occ)
        ex.executar(s("UPDATE VENDA SET PEDIDO_CLIENTE = ? WHERE nVDA = ? AND PEDIDO_CLIENTE IS NULL"),
                    {s("") + occ->texto(s("OCC")), l.valor(s("nVDA"))});
}

// A billing invoice gets the customer-order number of its fiscal link,
// looked up afresh for each invoice; none (or 0) leaves it as it is.
void ocDoFaturamento(Execucao &ex, const Linha &l) {
    if (l.nulo(s("nFAT"))) return;
    const auto v = ex.primeira(s("SELECT A.NR_OCC FROM fatlog_fatfiscal AS A "
                                 "LEFT JOIN fatlog_faturamento_relfat AS B ON B.NR_FAT = A.NR_FAT "
                                 "WHERE A.SIT_REG = 'E' AND B.nFat = ?"),
                               {l.valor(s("nFAT"))});
    const qint64 occ = (v && !v->nulo(s("NR_OCC"))) ? v->inteiro(s("NR_OCC")) : 0;
    if (occ != 0)
        ex.executar(s("UPDATE fatlog_faturamento SET NR_OCC = ? WHERE nFAT = ?"), {occ, l.valor(s("nFAT"))});
}

// A whole number of the row that a 32-bit variable takes; a null or a
// larger value stops the run.
qint32 inteiro32(const Linha &l, const QString &coluna) {
    const qint64 n = l.inteiro(coluna);
    if (n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min())
        throw ErroBanco(s("estouro: ") + coluna);
    return qint32(n);
}

// A control-document item whose fiscal document has a billing link: the
// link's order number into the billing invoice, and the control
// document's protocol, number and type into the link.
void ctrlsNoFaturamento(Execucao &ex, const Linha &l) {
    const auto link = ex.primeira(s("SELECT NR_OCC, NR_FAT FROM fatlog_fatfiscal WHERE NR_FISCAL = ?"),
                                  {l.inteiro(s("NR_FISCAL"))});
    if (!link) {
        NR_FAT_ATUAL = 0;
        return;
    }
    NR_FAT_ATUAL = inteiro32(*link, s("NR_FAT"));
    const qint64 occ = link->nulo(s("NR_OCC")) ? 0 : inteiro32(*link, s("NR_OCC"));
    const qint64 fat = NR_FAT_ATUAL;
    if (fat == 0) return;
    const auto rel =
        ex.primeira(s("SELECT nFat FROM fatlog_faturamento_relfat WHERE NR_FAT = ?"), {fat});
    const qint64 nfat = rel ? rel->inteiro(s("nFat")) : 0;
    ex.executar(s("UPDATE fatlog_faturamento SET NR_OCC = ? WHERE nFAT = ?"), {occ, nfat});
    Atribuicoes a;
    if (!l.nulo(s("NR_ERM"))) a.por(s("NR_ERM"), l.valor(s("NR_ERM")));
    if (!l.nulo(s("NR_CTRLS"))) a.por(s("NR_CTRLS"), l.valor(s("NR_CTRLS")));
    a.por(s("IDtCTRLS"), l.inteiro(s("IDtCTRLS")));
    a.executar(ex, s("fatlog_fatfiscal"), s("NR_FAT = ?"), {fat});
}

// A consumer with a postal code gets its key (0 when not registered) and
// its two typed dates, each where it is filled in.
void cepDoConsumidor(Execucao &ex, const Linha &l) {
    const QString cep = l.texto(s("Cep"));
    if (l.nulo(s("Cep")) || cep == s(CEP_VAZIO) || cep.isEmpty()) return;
    const auto c = ex.primeira(s("SELECT IDcep FROM ZTR_CEP WHERE CEP = ?"), {cep});
    const qint64 id = c ? c->inteiro(s("IDcep")) : 0;
    Atribuicoes a;
    if (!l.vazio(s("DT_ATUA1"))) a.por(s("DT_ATUA"), dataIso(l, s("DT_ATUA1")));
    if (!l.vazio(s("DT_EM1"))) a.por(s("DT_EM"), dataIso(l, s("DT_EM1")));
    a.por(s("IDcep"), id);
    a.executar(ex, s("sis_rs_consumidor_pizza"), s("CRS = ?"), {l.valor(s("CRS"))});
}

}  // namespace

void registrarRotinasVinculos() {
    registrar({
        .nome = s("ATUALIZAR_VENDA_OCC"),
        .descricao = s("COMPLETA NAS VENDAS ATIVAS DE TP_VDA 6 (VENDA) O NR_OCC PELO PEDIDO_CLIENTE, OU O "
                       "PEDIDO_CLIENTE PELO NR_OCC, DO PEDIDO ATIVO (fin_occ)"),
        .leitura = s("SELECT PEDIDO_CLIENTE, NR_OCC, nVDA FROM VENDA WHERE SIT_REG = 'E' AND TP_VDA = 6"),
        .porLinha = completarVenda,
        .registros = ContadorRegistros::Zera,
    });

    registrar({
        .nome = s("ATUALIZAR_FATLOG_FATURAMENTO_OCC"),
        .descricao = s("GRAVA EM CADA FATURAMENTO ATIVO (fatlog_faturamento) O NR_OCC DO SEU VINCULO FISCAL "
                       "(fatlog_fatfiscal, PELO fatlog_faturamento_relfat)"),
        .leitura = s("SELECT * FROM fatlog_faturamento WHERE SIT_REG = 'E'"),
        .porLinha = ocDoFaturamento,
    });

    registrar({
        .nome = s("ATUALIZAR_FATLOG_FATFISCAL_CTRLS"),
        .descricao = s("PARA CADA ITEM ATIVO DE DOCUMENTO DE CONTROLE (derec_ctrls_arqpedido) CUJO DOCUMENTO "
                       "FISCAL TEM VINCULO DE FATURAMENTO (fatlog_fatfiscal): GRAVA O NR_OCC DO VINCULO NO "
                       "FATURAMENTO E NR_ERM, NR_CTRLS E IDtCTRLS DO DOCUMENTO DE CONTROLE NO VINCULO"),
        .leitura = s("SELECT A.NR_CTRLS, A.NR_FISCAL, B.NR_ERM, B.IDtCTRLS FROM derec_ctrls_arqpedido AS A "
                     "LEFT JOIN derec_ctrls AS B ON B.NR_CTRLS = A.NR_CTRLS WHERE A.SIT_REG = 'E'"),
        .porLinha = ctrlsNoFaturamento,
        .registros = ContadorRegistros::Zera,
    });

    registrar({
        .nome = s("ATUALIZAR_CONSUMIDOR_CEP"),
        .descricao = s("GRAVA EM CADA CONSUMIDOR ATIVO (sis_rs_consumidor_pizza) COM CEP A CHAVE IDCEP DO CEP "
                       "(ZTR_CEP; 0 SE NAO CADASTRADO) E AS DATAS DT_ATUA1 E DT_EM1 EM DT_ATUA E DT_EM"),
        .leitura = s("SELECT * FROM sis_rs_consumidor_pizza WHERE SIT_REG = 'E'"),
        .porLinha = cepDoConsumidor,
        .registros = ContadorRegistros::Zera,
    });

    registrar({
        .nome = s("ATUALIZAR_FISCAL_ARQLF_SPS"),
        .descricao = s("GRAVA SPS 572 NOS DOCUMENTOS FISCAIS (FISCAL_ARQLF) DOS ITENS ATIVOS DO DOCUMENTO DE "
                       "CONTROLE NR_CTRLS 1040 (derec_ctrls_arqpedido)"),
        .leitura = s("SELECT NR_FISCAL FROM derec_ctrls_arqpedido WHERE SIT_REG = 'E' AND NR_CTRLS = 1040"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ex.executar(s("UPDATE FISCAL_ARQLF SET SPS = 572 WHERE NR_FISCAL = ?"), {l.inteiro(s("NR_FISCAL"))});
            },
        .registros = ContadorRegistros::Zera,
    });

    registrar({
        .nome = s("ATUALIZAR_FIN_RECEITA_CCSP"),
        .descricao = s("GRAVA O CENTRO DE CUSTO CCSP 19 NAS RECEITAS (fin_receita) DOS FATURAMENTOS ATIVOS "
                       "(fatlog_faturamento) DE mDFat 2"),
        .leitura = s("SELECT nFAT FROM fatlog_faturamento WHERE SIT_REG = 'E' AND mDFat = 2"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ex.executar(s("UPDATE fin_receita SET CCSP = 19 WHERE nFAT = ?"), {l.inteiro(s("nFAT"))});
            },
        .registros = ContadorRegistros::Zera,
    });
}

}  // namespace korv::devtools::repair
