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
    // The handlers that only refuse keys, the inert help, the timer that
    // nothing starts: their codes as the screen gives them.
    p.rotinas.insert({{QStringLiteral("MSKDATAINICIO_KeyPress"), 4}, {QStringLiteral("BTAJUDA_Click"), 11},
                      {QStringLiteral("Timer1_Timer"), 48},          {QStringLiteral("CMBDATA_KeyPress"), 103},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105},  {QStringLiteral("CMBOPCAO_KeyPress"), 106},
                      {QStringLiteral("CMBTIPORAZAO_KeyPress"), 110}});
    p.chaveSetor = true;
    // The ruled line belongs to the information frame.
    p.linhaNosDados = true;
    // The load's handler stores neither a code nor a name; the help button
    // has no action.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.ajuda = false;
    // A change of view leaves the search button as it was.
    p.visaoPedePesquisa = false;
    // The analytic option hides the grouping frame that the synthetic one shows.
    p.analiticoEscondeQuadro = true;
    // The branch selector does not know this screen: it hands nothing back.
    p.recebeFilial = false;
    // The region caption handles no click: nothing on the screen writes the
    // sector label.
    p.limparSetorNoRotulo = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO CONTABIL");
    p.processos = {{7171, QStringLiteral("PDCIA-PENDENCIAS DA CONTABILIDADE")}};
    p.relatorios = relatoriosPendencias(7171);
    // The listings and printed lists the screen carries: the product's
    // service sector SETSERV with its name SETOR_SERVICO and the sector
    // label's filter, the seven period kinds, the entity and emission words
    // of the detailed list, and the fiscal list without its invoice line.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")) +
                 rotinasImpressao(p.prefixoErro);
    v->setorProduto = QStringLiteral("SETSERV");
    v->filtroSetor = true;
    v->periodos = periodosSete();
    v->ordemDetalhada << ordensNomeEEmissao();
    v->nomeSemProduto = true;
    v->impressoes[1].linhaNota = false;
    p.variantes = {v};
    // The exit button is BTSAIR.
    p.nomeSair = QStringLiteral("BTSAIR");
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioContab() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_CONTAB::SIS_FRMRELATORIO_CADASTRO_CONTAB() : TelaRelatorio(perfilRelatorioContab()) {}

}  // namespace korv
