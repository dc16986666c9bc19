#include "reports/relatorio_contab.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CONTAB");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO CONTABIL");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO CONTABIL");
    p.nomeTela = QStringLiteral("RELATORIO CADCONTAB");
    p.cfs = 717;
    p.prefixoErro = QStringLiteral("S710");
    p.chaveSetor = true;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO CONTABIL");
    p.processos = {{7171, QStringLiteral("PDCIA-PENDENCIAS DA CONTABILIDADE")}};
    p.relatorios = relatoriosPendencias(7171);
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioContab() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_CONTAB::SIS_FRMRELATORIO_CADASTRO_CONTAB() : TelaRelatorio(perfilRelatorioContab()) {}

}  // namespace korv
