#include "reports/relatorio_ger.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_GER");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO GERENCIAL");
    p.nomeTela = QStringLiteral("RELATORIO CADGER");
    p.cfs = 721;
    p.prefixoErro = QStringLiteral("S721");
    p.nomesRecordados.insert(QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CARREGAR_COMBO_OPCAO"));
    p.chaveSetor = true;
    // No lost-focus guard on the entity grouping box.
    p.avisoAgrupamentoRazao = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO GERENCIAL");
    p.processos = {{7211, QStringLiteral("PDCIA-PENDENCIAS GERENCIAIS")}};
    p.relatorios = relatoriosPendencias(7211);
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioGer() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_GER::SIS_FRMRELATORIO_CADASTRO_GER() : TelaRelatorio(perfilRelatorioGer()) {}

}  // namespace korv
