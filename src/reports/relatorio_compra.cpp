#include "reports/relatorio_compra.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_COMPRA");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO COMPRA");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO COMPRA");
    p.nomeTela = QStringLiteral("RELATORIO CADCPRA");
    p.cfs = 715;
    p.prefixoErro = QStringLiteral("S715");
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO COMPRA");
    p.processos = {{7151, QStringLiteral("PDCIA-PENDENCIAS DA COMPRA")}};
    p.relatorios = relatoriosPendencias(7151);
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioCompra() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_COMPRA::SIS_FRMRELATORIO_CADASTRO_COMPRA() : TelaRelatorio(perfilRelatorioCompra()) {}

}  // namespace korv
