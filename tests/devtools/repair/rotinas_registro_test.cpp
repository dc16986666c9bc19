// The routines of the billing, order, fiscal-book and finance repairs are
// in the registry by name, and the question before a run shows the fixed
// keys each one works on.
#include "devtools/repair/casos_reparo.h"

#include "devtools/repair/executor.h"

namespace korv::teste {

using namespace devtools::repair;

class RotinasRegistro : public RotinasReparo {};

TEST_P(RotinasRegistro, CadaRotinaPeloNomeComAsSuasChavesFixas) {
    const QList<QPair<const char *, QStringList>> rotinasChaves = {
        {"GRAVAR_RECEITA_FATURAMENTO", {"PRNF 1, 4, 7 OU 20", "939", "719"}},
        {"GRAVAR_RECEITA_FATURAMENTO_RELFAT", {"PRNF 1, 4, 7 OU 20"}},
        {"ATUALIZAR_NR_OCC_FATURAMENTO", {}},
        {"ATUALIZAR_NFAT_RECEITA", {}},
        {"GRAVAR_FATLOG_FATURAMENTO_RELFAT", {}},
        {"ATUALIZAR_SPS_ARQRELFAT", {"714", "719", "721", "939"}},
        {"ATUALIZAR_TOTAL_FATFISCAL", {}},
        {"ATUALIZAR_VORIG_FATURA", {}},
        {"ATUALIZAR_FAMILIA_PRODUTO", {}},
        {"ATUALIZAR_NR_FAT_PEDIDO_DETALHE", {"736"}},
        {"CARREGAR_GRIDPEDIDO", {"AB8HH201", "932"}},
        {"ATUALIZAR_NR_RMT_CTRLEPF", {}},
        {"GRAVAR_NFE_TERCEIRO_CHAVE", {"15371"}},
        {"GRAVAR_FISCAL_ARQLF_RELNOTA", {"RMR 34657"}},
        {"GRAVAR_FISCAL_ARQLF_LFENTRADA", {"PRNF 99", "PSE 9999"}},
        {"ATUALIZAR_FIN_RECEITA_FATURA", {}},
        {"RECALCULAR_ESTOQUE_GERAL_SECOES", {}},
        {"GRAVAR_FISCAL_LFRELESTQVDA", {"RMR 40980", "CODPROD 12083", "SPS 105"}},
        {"ATUALIZAR_NF_FATURAMENTO", {"IDtRS 1, CRS 4"}},
        {"ATUALIZAR_TOTAIS_FATURAMENTO", {}},
        {"ATUALIZAR_FIN_DESPESA", {}},
        {"ATUALIZAR_FATFISCAL_OCC", {}},
        {"ATUALIZAR_SFRP_PRODUTO", {"TC E"}},
        {"GRAVAR_RELATORIO_ESTOQUE", {}},
        {"GRAVAR_VARIASTABELAS", {}},
        {"GRAVAR_FOTO_PECA", {}},
    };
    for (const auto &[nome, chaves] : rotinasChaves) {
        SCOPED_TRACE(nome);
        const Rotina *r = rotina(QString::fromLatin1(nome));
        ASSERT_NE(r, nullptr);
        for (const QString &c : chaves) EXPECT_TRUE(r->descricao.contains(c)) << c.toStdString();
    }
    // A routine given twice under one name is two entries, the second with a suffix of its own.
    EXPECT_NE(rotina(QStringLiteral("RECALCULAR_ESTOQUE_GERAL")), rotina(QStringLiteral("RECALCULAR_ESTOQUE_GERAL_SECOES")));
}

// The question names the routine, its description with the fixed keys and
// the rows its reading took; "Não" writes nothing.
TEST_P(RotinasRegistro, PerguntaMostraAsChavesENaoNaoEscreve) {
    sql("INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100), (34657, 2, 101), (1, 1, 5)");
    EXPECT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA"), Resposta::Nao), Resultado::Cancelado);
    ASSERT_EQ(dlg->textos().size(), 1);
    const QString pergunta = dlg->textos().first();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("RMR 34657")));
    EXPECT_EQ(pergunta, textoPergunta(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA"),
                                      rotina(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA"))->descricao, 2));
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA"), 0);
}

KORV_NOS_DOIS_MOTORES(RotinasRegistro);

}  // namespace korv::teste
