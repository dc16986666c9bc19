// Acquisition values and prices of the products of the SPED stock
// bookkeeping: the acquisition lines, their weighted average and the prices
// taken from it, each step reading what the one before it wrote; and the
// three as one entry.
#include "core/banco.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"


namespace korv::devtools::repair {

namespace {

const char *const LINHAS = "GRAVAR_SIS_PRODUTO_VLAQUISICAO";
const char *const MEDIA = "ATUALIZAR_VALOR_MEDIO_AQUISICAO";
const char *const PRECOS = "GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR";

const char *const PRODUTOS_ESCRITURADOS = "SELECT * FROM spedf_estqescr_1901 WHERE SIT_REG = 'E'";

// The acquisition lines of a product: the items of its fiscal documents,
// else the lines of its incoming-goods records (IDpRNF 999); a product in
// neither goes to the list of products without a line.
void gravarLinhasAquisicao(Execucao &ex, const Linha &l) {
    const qint64 produto = l.inteiro(s("CODPROD"));
    const QString inserir = s("INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, SIT_REG) "
                              "VALUES (?, ?, ?, ?, 'E')");
    const QList<Linha> itens = ex.ler(s("SELECT * FROM FISCAL_ARQLF_RELNOTA WHERE CODPROD = ?"),
                                      {produto});
    for (const Linha &i : itens)
        ex.executar(inserir, {i.valor(s("CODPROD")), i.valor(s("IDpRnf")), numeroOuNulo(i, s("qCom")),
                              numeroOuNulo(i, s("vUnCom"))});
    if (!itens.isEmpty()) return;
    const QList<Linha> entradas =
        ex.ler(s("SELECT * FROM fiscal_lfentrada_detalhe WHERE CODPROD = ?"), {produto});
    for (const Linha &e : entradas)
        ex.executar(inserir,
                    {e.valor(s("CODPROD")), 999, numeroOuNulo(e, s("qCom")), numeroOuNulo(e, s("vUnCom"))});
    if (entradas.isEmpty())
        ex.executar(s("INSERT INTO sis_produto_vervalor (CODPROD, IDpRNF, qCom, vPROD, SIT_REG) "
                      "VALUES (?, 0, NULL, NULL, 'E')"),
                    {produto});
}

// The quantity-weighted average unit value of a product's lines, whatever
// their state, written into all of them. The quantity sum is a whole
// number, rounded after each line; a sum of 0 leaves the lines as they are.
void atualizarValorMedio(Execucao &ex, const Linha &l) {
    const qint64 produto = l.inteiro(s("CODPROD"));
    qint32 q = 0;
    Exato soma;
    bool somaNula = false;
    for (const Linha &a :
         ex.ler(s("SELECT * FROM SIS_PRODUTO_VLAQUISICAO WHERE CODPROD = ?"), {produto})) {
        if (a.nulo(s("qCom"))) throw ErroBanco(s("uso inválido de nulo: qCom"));
        const Exato qtde = exato(a, "qCom");
        const __int128 novo = dividirArredondado(mais(Exato{q, 0}, qtde, "qCom"), 1, 0, "qCom");
        if (novo > 2147483647 || novo < -2147483647 - 1) throw ErroBanco(s("estouro: qCom"));
        q = qint32(novo);
        if (a.nulo(s("vPROD"))) {
            somaNula = true;
        } else if (!somaNula) {
            const Exato valor = exato(a, "vPROD");
            soma = mais(soma, Exato{vezes(qtde.m, valor.m, "vPROD"), qtde.casas + valor.casas}, "vPROD");
        }
    }
    if (q == 0) return;
    if (somaNula) throw ErroBanco(s("uso inválido de nulo: vPROD"));
    const QString media = textoQuatroCasas(dividirArredondado(soma, q, 4, "VALOR"));
    ex.executar(s("UPDATE SIS_PRODUTO_VLAQUISICAO SET VALOR = ? WHERE CODPROD = ?"), {media, produto});
}

// The product's prices from the average of each active line: the price row
// updated, or inserted with vAQCPRA 0 where the product has none.
void gravarPrecos(Execucao &ex, const Linha &l) {
    // A line without its product stops the run (it would price no product).
    const qint64 produto = l.inteiro(s("CODPROD"));
    const bool temPreco = ex.primeira(s("SELECT ID FROM SIS_PRODUTO_ESTOQUE_VALOR WHERE CODPROD = ?"), {produto})
                              .has_value();
    const QVariant valor = numeroOuNulo(l, s("VALOR"));
    if (temPreco) {
        if (valor.isNull()) throw ErroBanco(s("uso inválido de nulo: VALOR"));
        ex.executar(s("UPDATE SIS_PRODUTO_ESTOQUE_VALOR SET vUNIT = ?, vUNIT_IR = ? WHERE CODPROD = ?"),
                    {valor, valor, produto});
    } else {
        ex.executar(s("INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, vUNIT, vUNIT_IR, vAQCPRA, SIT_REG) "
                      "VALUES (?, ?, ?, 0, 'E')"),
                    {produto, valor, valor});
    }
}

Rotina rotinaLinhas() {
    return {
        .nome = s(LINHAS),
        .descricao = s("1/3: COPIA AS LINHAS DE AQUISICAO (QUANTIDADE E VALOR UNITARIO) DOS PRODUTOS DA "
                       "ESCRITURACAO DE ESTOQUE (spedf_estqescr_1901) DOS ITENS FISCAIS (FISCAL_ARQLF_RELNOTA) "
                       "OU, SEM ELES, DAS ENTRADAS (fiscal_lfentrada_detalhe, IDpRNF 999) PARA "
                       "SIS_PRODUTO_VLAQUISICAO; PRODUTO SEM NENHUMA VAI PARA sis_produto_vervalor"),
        .leitura = s(PRODUTOS_ESCRITURADOS),
        .porLinha = gravarLinhasAquisicao,
    };
}

}  // namespace

void registrarRotinasPrecos() {
    registrar(rotinaLinhas());

    registrar({
        .nome = s(MEDIA),
        .descricao = s("2/3: GRAVA EM VALOR DE TODAS AS LINHAS DE AQUISICAO (SIS_PRODUTO_VLAQUISICAO) DE CADA "
                       "PRODUTO DA ESCRITURACAO DE ESTOQUE (spedf_estqescr_1901) O VALOR MEDIO PONDERADO PELA "
                       "QUANTIDADE (4 CASAS); PRODUTO COM QUANTIDADE TOTAL 0 FICA COMO ESTA"),
        .leitura = s(PRODUTOS_ESCRITURADOS),
        .porLinha = atualizarValorMedio,
    });

    registrar({
        .nome = s(PRECOS),
        .descricao = s("3/3: COPIA O VALOR MEDIO DAS LINHAS DE AQUISICAO ATIVAS (SIS_PRODUTO_VLAQUISICAO) PARA "
                       "OS PRECOS vUNIT E vUNIT_IR DO PRODUTO (SIS_PRODUTO_ESTOQUE_VALOR), INCLUINDO A LINHA DE "
                       "PRECO (vAQCPRA 0) ONDE NAO HA"),
        .leitura = s("SELECT * FROM SIS_PRODUTO_VLAQUISICAO WHERE SIT_REG = 'E'"),
        .porLinha = gravarPrecos,
    });

    // The three in one run: the question counts the first step's rows; the
    // other two take their rows when they start.
    Rotina cadeia = rotinaLinhas();
    cadeia.nome = s("ATUALIZAR_VALORES_AQUISICAO_PRECOS");
    cadeia.descricao = s("EXECUTA EM SEQUENCIA, NUMA SO TRANSACAO, GRAVAR_SIS_PRODUTO_VLAQUISICAO, "
                         "ATUALIZAR_VALOR_MEDIO_AQUISICAO E GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR. AS LINHAS "
                         "SELECIONADAS SAO AS DO PRIMEIRO PASSO (PRODUTOS DE spedf_estqescr_1901); OS DOIS "
                         "SEGUINTES LEEM O QUE O ANTERIOR GRAVOU. UMA FALHA EM QUALQUER PASSO DESFAZ TUDO");
    cadeia.passos = {s(MEDIA), s(PRECOS)};
    registrar(std::move(cadeia));

    // Status 880 for the products whose status is empty, among those the
    // three steps above price: the products of the stock bookkeeping's
    // active rows (one listed twice is looked at twice).
    registrar({
        .nome = s("ATUALIZAR_SPS_PRODUTO"),
        .descricao = s("GRAVA sps 880 NOS PRODUTOS (sis_produto) SEM STATUS DA ESCRITURACAO DE ESTOQUE "
                       "(spedf_estqescr_1901 ATIVA)"),
        .leitura = s("SELECT P.SPS, P.CODPROD FROM spedf_estqescr_1901 AS E "
                     "INNER JOIN SIS_PRODUTO AS P ON P.CODPROD = E.CODPROD WHERE E.SIT_REG = 'E' ORDER BY E.ID"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.nulo(s("SPS")))
                    // Only while it is still empty: the products are read
                    // before the run is confirmed.
                    ex.executar(s("UPDATE SIS_PRODUTO SET SPS = 880 WHERE CODPROD = ? AND SPS IS NULL"),
                                {l.valor(s("CODPROD"))});
            },
    });
}

}  // namespace korv::devtools::repair
