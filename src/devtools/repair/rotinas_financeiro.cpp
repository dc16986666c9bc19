// Repairs of receivable invoices, the stock of every product, the stock
// rows of one sale, billing invoices, expenses, the client-order link of the
// fiscal documents of sales, and a code column of the product register.
#include "core/contador_geral.h"
#include "core/estoque.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// The stock movement rows of a sale written three times over.
constexpr int RMR_VENDA = 40980;
constexpr int PRODUTO_VENDA = 12083;
// The client whose fiscal documents stamp their billing invoices.
constexpr int CLIENTE_NF = 4;

}  // namespace

void registrarRotinasFinanceiro() {
    // Change and discount of each active receivable invoice zeroed, and its
    // due date as the date of payment where it has none. The paid value is
    // kept as stored (it is a number already): writing back the value read
    // before the run was confirmed would undo a payment recorded since, as
    // would a date of payment given since.
    registrar({
        .nome = s("ATUALIZAR_FIN_RECEITA_FATURA"),
        .descricao = s("EM CADA FATURA ATIVA (FIN_RECEITA_FATURA): vTroco = 0, vDesc = 0 E, SEM "
                       "DT_PPGTO, DT_PPGTO = DT_VCTO"),
        .leitura = s("SELECT * FROM FIN_RECEITA_FATURA WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                Atribuicoes a;
                a.fixo(s("vTroco = 0")).fixo(s("vDesc = 0"));
                QVariantList valores;
                if (l.nulo(s("DT_PPGTO"))) {
                    a.fixo(s("DT_PPGTO = COALESCE(DT_PPGTO, ?)"));
                    valores << textoOuNulo(l, s("DT_VCTO"));
                }
                a.fixo(s("SIT_REG = 'E'"))
                    .executar(ex, s("FIN_RECEITA_FATURA"), s("SIT_REG = 'E' AND NR_FATURA = ?"),
                              valores << l.valor(s("NR_FATURA")));
            },
    });

    // Every section of the stock of every active product recomputed. The
    // system names this routine RECALCULAR_ESTOQUE_GERAL too, as it names
    // the recalculation of the stock types marked 'S': the registry knows a
    // routine by its name, so this one is listed apart under its own.
    registrar({
        .nome = s("RECALCULAR_ESTOQUE_GERAL_SECOES"),
        .descricao = s("RECALCULA TODAS AS SECOES DO ESTOQUE (SIS_PRODUTO_ESTOQUE_QTDE) DE CADA PRODUTO ATIVO "
                       "(SIS_PRODUTO)"),
        .leitura = s("SELECT CODPROD FROM SIS_PRODUTO WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                ex.retomarCompartilhada();
                RECALCULAR_ESTOQUE_PRODUTO(qint32(l.inteiro(s("CODPROD"))), s("S"), s("S"), s("S"), s("S"), s("S"));
            },
        .registros = ContadorRegistros::Conta,
    });

    // Three stock movement rows of receiving record 40980, product 12083,
    // sub-items 1 to 3; every run adds three more.
    registrar({
        .nome = s("GRAVAR_FISCAL_LFRELESTQVDA"),
        .descricao = s("GRAVA 3 LINHAS DE ESTOQUE DE VENDA (fiscal_lfrelestqvda) DO RMR 40980, ITEM 1, SUBITENS 1 "
                       "A 3, PRODUTO CODPROD 12083, SPS 105"),
        .lerLinhas =
            [](Execucao &) {
                auto nomes = std::make_shared<const QStringList>(QStringList{s("SUBITEM")});
                return QList<Linha>{Linha(nomes, {1}), Linha(nomes, {2}), Linha(nomes, {3})};
            },
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // The passes run in the shared loop counter.
                CONTADOR_IMPRESSAO = qint32(ex.linhaAtual);
                ex.executar(s("INSERT INTO fiscal_lfrelestqvda (RMR, ITEM, SUBITEM, CODPROD, SERIE_PECA, CTRL_INTERNO, "
                              "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, 1, ?, ?, 'S/N', 'S/N', ?, ?, ?, 105, 'E')"),
                            {RMR_VENDA, l.valor(s("SUBITEM")), PRODUTO_VENDA, ex.cus(),
                             nuloSeVazio(ex.dataSistemaSql()), ex.hora()});
            },
        // The loop ends one past its last pass.
        .aoFim = [](Execucao &) { ++CONTADOR_IMPRESSAO; },
    });

    // The number and date of the own NF-e of each active fiscal document of
    // client 4 written on the billing invoice of its fiscal billing.
    registrar({
        .nome = s("ATUALIZAR_NF_FATURAMENTO"),
        .descricao = s("GRAVA NR_NFFat, mDFat = 1 E DT_NFFat NAS FATURAS (fatlog_faturamento) DOS DOCUMENTOS FISCAIS "
                       "ATIVOS DO CLIENTE IDtRS 1, CRS 4, PELA NF-e PROPRIA (FISCAL_ARQLF_NFe_PROPRIO)"),
        .leitura = s("SELECT * FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND IDtRS = 1 AND CRS = ?"),
        .valoresLeitura = [](Execucao &) { return QVariantList{CLIENTE_NF}; },
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant fiscal = l.valor(s("NR_FISCAL"));
                const auto fat = ex.primeira(s("SELECT NR_FAT FROM fatlog_fatfiscal WHERE NR_FISCAL = ?"),
                                             {fiscal});
                if (!fat || fat->nulo(s("NR_FAT")) || fat->inteiro(s("NR_FAT")) == 0) return;
                const auto rel = ex.primeira(s("SELECT nFat FROM fatlog_faturamento_relfat WHERE NR_FAT = ?"),
                                             {fat->valor(s("NR_FAT"))});
                // A link without its invoice number stops the run.
                if (!rel || rel->inteiro(s("nFat")) == 0) return;
                const auto nfe = ex.primeira(s("SELECT NR_DF, DT_DF FROM FISCAL_ARQLF_NFe_PROPRIO WHERE NR_FISCAL = ?"),
                                             {fiscal});
                if (!nfe) return;
                Atribuicoes a;
                a.por(s("NR_NFFat"), nfe->nulo(s("NR_DF")) ? QVariant(1) : nfe->valor(s("NR_DF"))).fixo(s("mDFat = 1"));
                // A document without a date leaves the invoice's date as it is.
                if (!nfe->nulo(s("DT_DF"))) a.por(s("DT_NFFat"), nfe->texto(s("DT_DF")));
                a.executar(ex, s("fatlog_faturamento"), s("SIT_REG = 'E' AND nFAT = ?"), {rel->valor(s("nFat"))});
            },
    });

    // The billed total of each active billing invoice whose total is zero,
    // from its revenue, and its nine other totals zeroed.
    registrar({
        .nome = s("ATUALIZAR_TOTAIS_FATURAMENTO"),
        .descricao = s("NAS FATURAS ATIVAS DE vTotFat 0 (fatlog_faturamento): vTotFat = vTotReceita E OS OUTROS "
                       "NOVE TOTAIS = 0"),
        .leitura = s("SELECT * FROM fatlog_faturamento WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Only an invoice whose total is 0 (a null total is not).
                if (l.nulo(s("vTotFat")) || l.valor(s("vTotFat")).toDouble() != 0) return;
                Atribuicoes a;
                if (!l.nulo(s("vTotReceita"))) a.por(s("vTotFat"), l.valor(s("vTotReceita")).toDouble());
                for (const char *c : {"vTotFrete", "vTotTransp", "vTotEntrega", "vTotSeguro", "vTotSegurado",
                                      "vTotOutros", "vTotDesc", "vTotIPI", "vTotIST"})
                    a.fixo(QString::fromLatin1(c) + s(" = 0"));
                // Only while its total is still zero: the invoices are read
                // before the run is confirmed.
                a.fixo(s("SIT_REG = 'E'"))
                    .executar(ex, s("fatlog_faturamento"), s("SIT_REG = 'E' AND nFAT = ? AND vTotFat = 0"),
                              {l.valor(s("nFAT"))});
            },
        .registros = ContadorRegistros::Zera,
    });

    // Each deleted expense detail: its expense, when deleted too, takes the
    // detail's number; the expense's active details are marked deleted.
    registrar({
        .nome = s("ATUALIZAR_FIN_DESPESA"),
        .descricao = s("PARA CADA DETALHE EXCLUIDO (FIN_DESPESA_ARQLDESP, SIT_REG X): GRAVA O nLDesp NA DESPESA "
                       "EXCLUIDA (FIN_DESPESA) E EXCLUI OS DETALHES ATIVOS DA MESMA DESPESA"),
        .leitura = s("SELECT * FROM FIN_DESPESA_ARQLDESP WHERE SIT_REG = 'X'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // A detail without its expense stops the run; one without a
                // number has none to give its expense.
                const qint64 despesa = l.inteiro(s("NR_DESPESA"));
                if (!l.nulo(s("nLDesp")))
                    ex.executar(s("UPDATE FIN_DESPESA SET nLDesp = ? WHERE SIT_REG = 'X' AND NR_DESPESA = ?"),
                                {l.valor(s("nLDesp")), despesa});
                ex.executar(s("UPDATE FIN_DESPESA_ARQLDESP SET SIT_REG = 'X' WHERE SIT_REG = 'E' AND NR_DESPESA = ?"),
                            {despesa});
            },
        .registros = ContadorRegistros::Zera,
    });

    // The client order of each active sale written on the fiscal billing and
    // the references of the fiscal document of its dispatch.
    registrar({
        .nome = s("ATUALIZAR_FATFISCAL_OCC"),
        .descricao = s("GRAVA O NR_OCC DO PEDIDO DO CLIENTE (fin_occ) NO FATURAMENTO FISCAL (fatlog_fatfiscal) E O "
                       "PEDIDO_CLIENTE EM ORDEM_COMPRA (FISCAL_ARQLF_REF_PRNF) DO DOCUMENTO FISCAL DA EXPEDICAO DE "
                       "CADA VENDA ATIVA (VENDA)"),
        .leitura = s("SELECT * FROM VENDA WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // A sale without a client order is passed over.
                if (l.nulo(s("PEDIDO_CLIENTE"))) return;
                const QVariant pedido = l.valor(s("PEDIDO_CLIENTE"));
                const auto occ = ex.primeira(s("SELECT NR_OCC FROM fin_occ WHERE SIT_REG = 'E' AND OCC = ?"),
                                             {pedido});
                if (!occ || occ->nulo(s("NR_OCC")) || occ->inteiro(s("NR_OCC")) == 0) return;
                const auto lf = ex.primeira(s("SELECT A.RMX, B.NR_FISCAL FROM DEREC_RMX_COM AS A "
                                              "LEFT JOIN fiscal_arqlf_arqsaida AS B ON B.RMX = A.RMX "
                                              "WHERE A.SIT_REG = 'E' AND A.nVDA = ?"),
                                            {l.valor(s("nVDA"))});
                if (!lf || lf->nulo(s("NR_FISCAL")) || lf->inteiro(s("NR_FISCAL")) == 0) return;
                ex.executar(s("UPDATE fatlog_fatfiscal SET NR_OCC = ? WHERE NR_FISCAL = ?"),
                            {occ->valor(s("NR_OCC")), lf->valor(s("NR_FISCAL"))});
                ex.executar(s("UPDATE FISCAL_ARQLF_REF_PRNF SET ORDEM_COMPRA = ? WHERE NR_FISCAL = ?"),
                            {pedido, lf->valor(s("NR_FISCAL"))});
            },
    });

    // The storage code of each active product of kind E: "E" becomes "1"
    // and "R" becomes "2"; any other code is left as it is.
    registrar({
        .nome = s("ATUALIZAR_SFRP_PRODUTO"),
        .descricao = s("NOS PRODUTOS ATIVOS DE TC E (SIS_PRODUTO): SFRP E -> 1, SFRP R -> 2"),
        .leitura = s("SELECT CODPROD, CODIGO, TC, sFRP FROM SIS_PRODUTO WHERE SIT_REG = 'E' AND TC = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QString sfrp = l.texto(s("sFRP"));
                QString novo;
                if (sfrp == QLatin1String("E")) novo = s("1");
                else if (sfrp == QLatin1String("R")) novo = s("2");
                else return;
                // Only while it holds the code read: the products are read
                // before the run is confirmed.
                ex.executar(s("UPDATE SIS_PRODUTO SET sFRP = ? WHERE SIT_REG = 'E' AND CODPROD = ? AND TC = ? "
                              "AND sFRP = ?"),
                            {novo, l.valor(s("CODPROD")), l.valor(s("TC")), sfrp});
            },
    });
}

}  // namespace korv::devtools::repair
