// Writers over the older stock, purchase and sales tables, run with the
// values the console has no control for asked by the runner.
#include "core/contador_geral.h"
#include "core/globais.h"
#include "core/numeros.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

#include <QDate>

namespace korv::devtools::repair {

namespace {

// The comparison criteria of the stock report; only "NCM" selects.
const char *const CRITERIO_NCM = "NCM";

// The reading of the purchase lines copied into the stock report.
struct LeituraCompras {
    QString sql;
    QVariantList valores;
};

LeituraCompras leituraCompras(Execucao &ex) {
    LeituraCompras r{s("SELECT P.C_PECA, P.NR_CPRA, P.MOEDA_ORIGINAL, P.QTD_CAT, P.vCPRAMO, C.TIPO_RS, C.CRS "
                       "FROM ESTOQUE_CPRA C INNER JOIN ESTOQUE_CPRA_PEDIDO P ON C.NR_CPRA = P.NR_CPRA "
                       "WHERE C.SIT_EPCE = ?"),
                     {ex.entrada(s("SIT_EPCE"))}};
    if (!ex.entrada(s("C_PECA")).isNull()) {
        r.sql += s(" AND P.C_PECA = ?");
        r.valores << ex.entrada(s("C_PECA"));
    }
    if (ex.entrada(s("CRITERIO")).toString().trimmed() == QLatin1String(CRITERIO_NCM) &&
        !ex.entrada(s("NCM")).isNull()) {
        r.sql += s(" AND P.NCM = ?");
        r.valores << ex.entrada(s("NCM"));
    }
    return r;
}

// The sales tables stamped with the invoice, in this order.
const char *const TABELAS_VENDA[] = {"VENDA", "RELVENDA", "RELESTOQUE", "RELCOMPRA"};

}  // namespace

void registrarRotinasGravacoes() {
    // The purchase lines of the purchases in one stock state (and of one
    // part, and of one NCM code, when given) added to the stock report,
    // numbered on from the console's row counter (0 when it loads).
    registrar({
        .nome = s("GRAVAR_RELATORIO_ESTOQUE"),
        .descricao = s("COPIA AS LINHAS DE COMPRA (ESTOQUE_CPRA_PEDIDO) DAS COMPRAS NA SITUACAO INFORMADA "
                       "(ESTOQUE_CPRA.SIT_EPCE) PARA O RELATORIO DE ESTOQUE (RELATORIO_ESTOQUE, CTRLE \"NR CPRA\")"),
        .lerLinhas =
            [](Execucao &ex) {
                const LeituraCompras r = leituraCompras(ex);
                return ex.ler(r.sql, r.valores);
            },
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ++ex.contador;
                const auto cab = ex.primeira(s("SELECT * FROM ESTOQUE_CPRA WHERE NR_CPRA = ?"), {l.valor(s("NR_CPRA"))});
                auto doCabecalho = [&](const char *coluna, const QVariant &senao) {
                    const QString c = QString::fromLatin1(coluna);
                    return (cab && !cab->nulo(c)) ? textoOuNulo(*cab, c) : senao;
                };
                ex.executar(s("INSERT INTO RELATORIO_ESTOQUE (ITEM, TIPO_RS, CRS, C_PECA, NOME_PECA, QTD_PEDIDO, "
                              "PRECO_CPRA, MOEDA_CPRA, CTRLE, NR_CTRLE, TE, DT_CPRA, NR_NFE, DT_NFE, DT_EPCE) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'NR CPRA', ?, ?, ?, ?, ?, ?)"),
                            {ex.contador, cab ? cab->valor(s("TIPO_RS")) : l.valor(s("TIPO_RS")),
                             cab ? cab->valor(s("CRS")) : l.valor(s("CRS")), l.valor(s("C_PECA")),
                             l.valor(s("C_PECA")), numeroOuNulo(l, s("QTD_CAT")), numeroOuNulo(l, s("vCPRAMO")),
                             l.valor(s("MOEDA_ORIGINAL")), l.valor(s("NR_CPRA")),
                             cab ? cab->valor(s("TE")) : QVariant(), doCabecalho("DT_CPRA", QVariant()),
                             doCabecalho("NR_NFE", QVariant()), doCabecalho("DT_NFE", QVariant()),
                             doCabecalho("DT_EPCE", QVariant())});
            },
        .entradas = {{s("SIT_EPCE"), s("SITUAÇÃO DE ESTOQUE DA COMPRA (SIT_EPCE)"), TipoEntrada::Texto, true},
                     {s("C_PECA"), s("CÓDIGO DA PEÇA (VAZIO: TODAS)"), TipoEntrada::Texto, false},
                     {s("CRITERIO"),
                      s("CRITÉRIO (VL COMPRA IGUAL, VL COMPRA >Q, VL COMPRA <Q, GARANTIA, NCM, GENERO, UNIDADE, "
                        "ORIGEM; VAZIO: NENHUM)"),
                      TipoEntrada::Texto, false},
                     {s("NCM"), s("CÓDIGO NCM (SÓ COM O CRITÉRIO NCM; VAZIO: TODOS)"), TipoEntrada::Texto, false}},
        .contadorDaTela = true,
    });

    // The sales of one invoice stamped with the session date and an NF
    // number in the sales tables, and their commissions recomputed from a
    // rate and an amount.
    registrar({
        .nome = s("GRAVAR_VARIASTABELAS"),
        .descricao = s("GRAVA A DATA DO SISTEMA EM DATA_NF E O NUMERO DA NF EM NF_SAIDA (VENDA, RELVENDA, "
                       "RELESTOQUE, RELCOMPRA) DAS VENDAS DA FATURA INFORMADA (FIN_RECEITA_RELDADOS) E RECALCULA "
                       "A SUA COMISSAO (FIN_COMISSAO)"),
        .leitura = s("SELECT * FROM FIN_RECEITA_RELDADOS WHERE NR_FATURA = ?"),
        .valoresLeitura = [](Execucao &ex) { return QVariantList{ex.entrada(s("NR_FATURA"))}; },
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant venda = l.valor(s("nVDA"));
                // The invoice date is the session date DATA_SISTEMA.
                const QDate data = QDate::fromString(ex.dataSistema(), QStringLiteral("dd/MM/yyyy"));
                const QVariant dataNf = data.isValid() ? QVariant(data.toString(Qt::ISODate)) : QVariant();
                // The four tables run in the shared loop counter, 1 to 4. Every
                // row of the sale takes the invoice: stamping only the first
                // row each reading returns would leave the sale's other lines
                // without the invoice they are on.
                for (CONTADOR_IMPRESSAO = 1; CONTADOR_IMPRESSAO <= 4; ++CONTADOR_IMPRESSAO)
                    ex.executar(s("UPDATE ") + QString::fromLatin1(TABELAS_VENDA[CONTADOR_IMPRESSAO - 1]) +
                                    s(" SET DATA_NF = ?, NF_SAIDA = ? WHERE nVDA = ?"),
                                {dataNf, ex.entrada(s("NF_SAIDA")), venda});
                const double comissao =
                    ex.entrada(s("TAXA")).toDouble() / 100.0 * CONVERTER_VALOR(ex.entrada(s("VALOR")).toString());
                // The commission: the first row of the sale its reading returns.
                if (const auto c = ex.primeira(s("SELECT ID FROM FIN_COMISSAO WHERE nVDA = ?"), {venda}))
                    ex.executar(s("UPDATE FIN_COMISSAO SET VALOR_Simples = ?, VALOR_Imposto = ?, "
                                  "VALOR_TotalComissao = VALOR_TotalComissao - ? WHERE ID = ?"),
                                {comissao, comissao, comissao, c->valor(s("ID"))});
            },
        .entradas = {{s("NR_FATURA"), s("NÚMERO DA FATURA"), TipoEntrada::Inteiro, true},
                     {s("NF_SAIDA"), s("NÚMERO DA NOTA FISCAL"), TipoEntrada::Inteiro, true},
                     {s("TAXA"), s("TAXA DA COMISSÃO (%)"), TipoEntrada::Decimal, true},
                     {s("VALOR"), s("VALOR"), TipoEntrada::Texto, true}},
        .tratador = Tratador{QString(), s("GRAVAR_VARIASTABELAS"), QString()},
    });

    // Every part's picture named after its code.
    registrar({
        .nome = s("GRAVAR_FOTO_PECA"),
        .descricao = s("GRAVA EM CADA PECA DO ESTOQUE ANTIGO (ESTOQUE) FOTO_PECA = C_PECA + \".JPG\""),
        .leitura = s("SELECT * FROM ESTOQUE"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                ex.executar(s("UPDATE ESTOQUE SET FOTO_PECA = ? WHERE ID = ?"),
                            {l.texto(s("C_PECA")) + s(".JPG"), l.valor(s("ID"))});
            },
    });
}

}  // namespace korv::devtools::repair
