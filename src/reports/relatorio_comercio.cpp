/*
 * Builds the commerce report's profile once, from the shared pending-items settings plus its own
 * titles, codes and catalogue, and passes it to the template through a constructor that adds
 * nothing else.
 */
#include "reports/relatorio_comercio.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    // Goes first, so that the assignments below replace the shared settings and not the reverse.
    copiaPendencias(p);
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_COMERCIO");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO COMERCIO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO COMERCIO");
    p.nomeTela = QStringLiteral("RELATORIO CADCOM");
    p.cfs = 714;
    p.prefixoErro = QStringLiteral("S714");
    p.nomesRecordados.insert(QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO COMERCIO");
    p.processos = {{7141, QStringLiteral("PDCIA-PENDENCIAS DO COMERCIO")}};
    // Takes the code of the process above; change both together.
    p.relatorios = relatoriosPendencias(7141);
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioComercio() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_COMERCIO::SIS_FRMRELATORIO_CADASTRO_COMERCIO() : TelaRelatorio(perfilRelatorioComercio()) {}

}  // namespace korv
