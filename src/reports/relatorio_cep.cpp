#include "reports/relatorio_cep.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CEP");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO CEP");
    p.nomeTela = QStringLiteral("RELATORIO CADCEP");
    p.cfs = 716;
    p.prefixoErro = QStringLiteral("S710");
    p.nomesRecordados.insert(QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CARREGAR_COMBO_OPCAO"));
    p.nomesRecordados.insert(QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
    // No handler on the operation combo: the screen never leaves "INICIAR",
    // so no report of the catalogue is offered.
    p.tratarOperacao = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO CEP");
    p.processos = {{7161, QStringLiteral("LCEP-LISTAGEM DO CADASTRO CEP")}};
    // The synthetic count the screen carries: the fill and the grouped
    // list, the product's sector cSetor by its name SETOR_SERVICO, seven
    // period kinds.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    for (const RotinaVariante &r : rotinasListas(p.prefixoErro, QString(), QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA")))
        if (r.acao != AcaoVariante::ListaDetalhada && r.acao != AcaoVariante::GradeDetalhada) v->rotinas << r;
    v->periodos = periodosSete();
    v->nomeSemProduto = true;
    v->impressoes.clear();
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioCep() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_CEP::SIS_FRMRELATORIO_CADASTRO_CEP() : TelaRelatorio(perfilRelatorioCep()) {}

}  // namespace korv
