#include "reports/common/layouts_produto.h"

namespace korv {

QStringList abasEstoque() {
    return {QStringLiteral("Pesquisa Relestq"), QStringLiteral("Busca e Pesquisa"), QStringLiteral("Fiscal"),
            QStringLiteral("Informacoes"),      QString::fromUtf8("Relatorio Sintético"),
            QStringLiteral("Resultado Pesquisa")};
}

QStringList abasServico() {
    return {QStringLiteral("Pesquisar"),   QStringLiteral("Filtrar Detalhes"),        QStringLiteral("Fiscal"),
            QStringLiteral("Informacoes"), QString::fromUtf8("Relatorio Sintético"), QStringLiteral("Resultado")};
}

QVector<PaginaRelatorio> paginasEstoque() {
    return {
        {QStringLiteral("Busca e Pesquisa"), QStringLiteral("FRACADASTRO"), QString(), {}, QString()},
        {QStringLiteral("Fiscal"),
         QString(),
         QStringLiteral("TABFISCAL"),
         {{QStringLiteral("DADOS DO PRODUTO"), QStringLiteral("FRAFISCAL")},
          {QStringLiteral("STATUS DO PRODUTO"), QStringLiteral("FRAFISCAL_STATUS")},
          {QStringLiteral("SPED"), QStringLiteral("FRASPED")}},
         QString()},
        {QStringLiteral("Informacoes"),
         QString(),
         QStringLiteral("TABPRODUTO"),
         {{QStringLiteral("CONTROLE DO PRODUTO"), QStringLiteral("FRACTRLPROD")},
          {QStringLiteral("DADOS DO PRODUTO"), QStringLiteral("FRADADOSPROD")}},
         QString()},
    };
}

QVector<PaginaRelatorio> paginasServico(const QString &pseListagem) {
    return {
        {QStringLiteral("Filtrar Detalhes"), QStringLiteral("FRAFILTRAR_DETALHES"), QString(), {}, QString()},
        {QStringLiteral("Fiscal"), QStringLiteral("FRAFISCAL"), QString(), {}, pseListagem},
        {QStringLiteral("Informacoes"), QStringLiteral("FRADETALHE"), QString(), {}, pseListagem},
    };
}

}  // namespace korv
