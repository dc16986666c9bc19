#include "reports/relatorio_ger.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_GER");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO GERENCIAL");
    p.nomeTela = QStringLiteral("RELATORIO CADGER");
    p.cfs = 721;
    p.nomeSair = QStringLiteral("BTSAIR");
    p.prefixoErro = QStringLiteral("S721");
    p.nomesRecordados.insert(QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CARREGAR_COMBO_OPCAO"));
    // The handlers that only refuse keys, the help, the timer that nothing
    // starts: their codes as the screen gives them; the exit records the
    // handler's own spelling.
    p.rotinas.insert({{QStringLiteral("MSKDATAINICIO_KeyPress"), 4}, {QStringLiteral("BTAJUDA_Click"), 11},
                      {QStringLiteral("Timer1_Timer"), 48},          {QStringLiteral("CMBDATA_KeyPress"), 103},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105},  {QStringLiteral("CMBOPCAO_KeyPress"), 106},
                      {QStringLiteral("CMBTIPORAZAO_KeyPress"), 110}});
    p.nomesRecordados.insert(QStringLiteral("BtSair_Click"), QStringLiteral("BTSAIR_Click"));
    // The load's handler stores neither a code nor a name; the help button
    // has no action.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.ajuda = false;
    // A change of view leaves the search button as it was.
    p.visaoPedePesquisa = false;
    // The analytic view takes off the strip the grouping page that the
    // synthetic view shows and brings forward, with its frame; the report
    // mode puts the page back after it.
    p.analiticoEscondeAgrupamento = true;
    // The result page's count and total stand with their design captions;
    // the layouts hide the count, and an analytic load leaves the total.
    p.contadoresVisiveis = true;
    p.chaveSetor = true;
    p.comboStatus = true;
    p.rotinas.insert(QStringLiteral("CMBSTATUS_Click"), 178);
    // No lost-focus guard on the entity grouping box.
    p.avisoAgrupamentoRazao = false;
    // The branch selector knows this screen by no name of its callers: it
    // opens for a head office and hands nothing back.
    p.recebeFilial = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO GERENCIAL");
    p.processos = {{7211, QStringLiteral("PDCIA-PENDENCIAS GERENCIAIS")}};
    p.relatorios = relatoriosPendencias(7211);
    // The listings and printed lists the screen carries: those of the
    // accounting screen (SETSERV, the sector label, seven period kinds)
    // with the fiscal list's invoice line and names recorded as they stand.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")) +
                 rotinasImpressao(p.prefixoErro);
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"),
                 QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"));
    v->setorProduto = QStringLiteral("SETSERV");
    v->filtroSetor = true;
    v->periodos = periodosSete();
    v->ordemDetalhada << ordensNomeEEmissao();
    v->nomeSemProduto = true;
    // Its printed lists give the item number the blank of its sign alone.
    for (ImpressaoVariante &i : v->impressoes) i.layout.itemComoNumero = false;
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioGer() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_GER::SIS_FRMRELATORIO_CADASTRO_GER() : TelaRelatorio(perfilRelatorioGer()) {}

}  // namespace korv
