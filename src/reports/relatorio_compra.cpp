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
    // The handlers that only refuse keys, the inert help and label, the
    // timer that nothing starts: their codes and names as the screen gives them.
    p.rotinas.insert({{QStringLiteral("MSKDATAINICIO_KeyPress"), 4}, {QStringLiteral("BTAJUDA_Click"), 11},
                      {QStringLiteral("Label1_Click"), 17},          {QStringLiteral("Timer1_Timer"), 48},
                      {QStringLiteral("CMBDATA_KeyPress"), 103},     {QStringLiteral("CMBORDENAR_KeyPress"), 105},
                      {QStringLiteral("CMBOPCAO_KeyPress"), 106},
                      {QStringLiteral("CMBTIPORAZAO_KeyPress"), 110}});
    p.nomesRecordados.insert(QStringLiteral("CMBORDENAR_KeyPress"), QStringLiteral("CMBORDENAR_Click"));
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
    // The part-of-the-year and year lists and the three date boxes stand in
    // the period frame, empty, until the first date basis hides them.
    p.parteAnoAteEscolha = true;
    p.datasAteEscolha = true;
    // The period and view frames 120 twips lower than on the pending-items screen.
    p.forma.datas.topo = 2640;
    p.forma.relatorio.topo = 3720;
    // The result frame and the label array of the registers reports.
    resultadoEElementosDoCadastro(p);
    // The region caption handles no click: nothing on the screen writes the
    // sector label.
    p.limparSetorNoRotulo = false;
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO COMPRA");
    p.processos = {{7151, QStringLiteral("PDCIA-PENDENCIAS DA COMPRA")}};
    p.relatorios = relatoriosPendencias(7151);
    // The listings and printed lists the screen carries: those of the
    // commerce screen, its fill and grouped list those of the accounting
    // screen with the product's sector cSetor and its name NOME_SETOR. The
    // detailed list reads the three period kinds of the commerce screen,
    // the fill the seven of the accounting screen.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasCopia(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("'CARREGAR_GRIDPENDENCIA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")) +
                 rotinasImpressao(p.prefixoErro);
    v->nomeSetor = QStringLiteral("NOME_SETOR");
    v->periodosCarga = periodosSete();
    v->nomeSemProduto = true;
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioCompra() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_COMPRA::SIS_FRMRELATORIO_CADASTRO_COMPRA() : TelaRelatorio(perfilRelatorioCompra()) {}

}  // namespace korv
