#include "reports/relatorio_cep.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CEP");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO CEP");
    p.nomeTela = QStringLiteral("RELATORIO CADCEP");
    p.cfs = 716;
    p.nomeSair = QStringLiteral("BTSAIR");
    p.prefixoErro = QStringLiteral("S710");
    p.nomesRecordados.insert(QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CARREGAR_COMBO_OPCAO"));
    p.nomesRecordados.insert(QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
    // The handlers that only refuse keys, the help, the user caption, the
    // timer that nothing starts: their codes as the screen gives them; the
    // exit records the handler's own spelling.
    p.rotinas.insert({{QStringLiteral("MSKDATAINICIO_KeyPress"), 4}, {QStringLiteral("BTAJUDA_Click"), 11},
                      {QStringLiteral("Label1_Click"), 17},          {QStringLiteral("Timer1_Timer"), 48},
                      {QStringLiteral("CMBDATA_KeyPress"), 103},     {QStringLiteral("CMBORDENAR_KeyPress"), 105},
                      {QStringLiteral("CMBOPCAO_KeyPress"), 106}});
    p.nomesRecordados.insert(QStringLiteral("BtSair_Click"), QStringLiteral("BTSAIR_Click"));
    // The load's handler stores neither a code nor a name; the help button
    // has no action; the entity picker's frame and labels stand, but the
    // screen has none of its routines.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.ajuda = false;
    p.seletorAtivo = false;
    // A change of view leaves the search button as it was.
    p.visaoPedePesquisa = false;
    // The analytic view hides the grouping frame; its page stays on the strip.
    p.analiticoEscondeQuadro = true;
    // No handler on the operation combo: the screen never leaves "INICIAR",
    // so no report of the catalogue is offered.
    p.tratarOperacao = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO CEP");
    p.processos = {{7161, QStringLiteral("LCEP-LISTAGEM DO CADASTRO CEP")}};
    // The routines the screen carries: the management screen's detailed
    // list and printed lists, the fill and the grouped list, with the
    // product's sector cSetor (shown by its name SETOR_SERVICO, no input for
    // it) and seven period kinds.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA")) +
                 rotinasImpressao(p.prefixoErro);
    v->periodos = periodosSete();
    v->ordemDetalhada << ordensNomeEEmissao();
    v->nomeSemProduto = true;
    // Its printed lists give the item number the blank of its sign alone.
    for (ImpressaoVariante &i : v->impressoes) i.layout.itemComoNumero = false;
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
