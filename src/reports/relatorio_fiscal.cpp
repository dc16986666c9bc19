#include "reports/relatorio_fiscal.h"

#include "reports/common/pendencias.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    copiaPendencias(p);
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FISCAL");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO FISCAL");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO FISCAL");
    p.nomeTela = QStringLiteral("RELATORIO CADFISCAL");
    p.cfs = 718;
    p.prefixoErro = QStringLiteral("S-0718-");
    p.digitosErro = 5;
    // The handlers that only refuse keys, the help, the timer that nothing
    // starts: their codes and names as the screen gives them.
    p.rotinas.insert({{QStringLiteral("MSKDATAINICIO_KeyPress"), 4}, {QStringLiteral("BTAJUDA_Click"), 11},
                      {QStringLiteral("Timer1_Timer"), 48},          {QStringLiteral("CMBDATA_KeyPress"), 103},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105},  {QStringLiteral("CMBOPCAO_KeyPress"), 106}});
    p.nomesRecordados.insert(QStringLiteral("CMBORDENAR_KeyPress"), QStringLiteral("CMBORDENAR_Click"));
    // The load's handler stores neither a code nor a name.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    // The analytic view hides the grouping page; the entity box has no
    // grouping check of its own.
    p.analiticoEscondeAgrupamento = true;
    p.avisoAgrupamentoRazao = false;
    // The entity picker's frame shows, but the screen has none of its
    // routines; a change of view leaves the search button as it was.
    p.seletorAtivo = false;
    p.visaoPedePesquisa = false;
    // No user, address or region frames on the search page; the help button
    // has no action; the start mode empties only the entity choice.
    p.quadrosUsuarioEndereco = false;
    p.ajuda = false;
    // A part of the year given without its year puts the focus in the year.
    p.anoVazioFocaAno = true;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO FISCAL");
    p.processos = {{7181, QStringLiteral("PDCIA-PENDENCIAS FISCAIS")}};
    p.relatorios = relatoriosPendencias(7181);
    // The listings and printed lists the screen carries: the product's
    // sector cSetor by its name NOME_SETOR, seven period kinds, the entity
    // and emission words of the detailed list.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(QStringLiteral("S-0718-00"), QStringLiteral("'CARREGAR_GRIDPENDENCIA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA")) +
                 rotinasImpressao(QStringLiteral("S-0718-00"));
    v->nomeSetor = QStringLiteral("NOME_SETOR");
    v->periodos = periodosSete();
    v->ordemDetalhada << ordensNomeEEmissao();
    v->nomeSemProduto = true;
    p.variantes = {v};
    // The exit button is BTSAIR.
    p.nomeSair = QStringLiteral("BTSAIR");
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioFiscal() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_FISCAL::SIS_FRMRELATORIO_CADASTRO_FISCAL() : TelaRelatorio(perfilRelatorioFiscal()) {}

}  // namespace korv
