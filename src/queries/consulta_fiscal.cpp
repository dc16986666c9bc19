#include "queries/consulta_fiscal.h"

#include "queries/consulta_perfil.h"
#include "reports/common/pendencias.h"

namespace korv {

namespace {

// The one profile; only the identity differs between the two.
PerfilRelatorio criarPerfil(const IdentidadeConsulta &id) {
    PerfilRelatorio p = perfilConsulta(id);
    // The key handlers of the period-kind, start-date, ordering and report
    // boxes and the timer step keep codes of their own; the help button has
    // no action attached.
    p.rotinas.insert({{QStringLiteral("CMBDATA_KeyPress"), 103}, {QStringLiteral("MSKDATAINICIO_KeyPress"), 4},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105}, {QStringLiteral("CMBOPCAO_KeyPress"), 106},
                      {QStringLiteral("Timer1_Timer"), 48}});
    p.ajuda = false;
    // The load's handler stores no code and no name before the report.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.parteAnoAteEscolha = true;
    // The result grid 360 twips down its frame.
    p.forma.grade = {120, 360, 11175, 4815};
    // The entity picker's frame shows, but the screen has none of its
    // routines: nothing on it acts, and the kind box takes typed text.
    p.seletorAtivo = false;
    // The entity grouping box has no routine on losing the focus.
    p.avisoAgrupamentoRazao = false;
    // The caption "REGIAO PAIS" handles no click.
    p.limparSetorNoRotulo = false;
    // The grouping key of the synthetic view is kept, as the screen has one.
    p.chaveAgrupamento = true;
    // The analytic view takes the grouping page off the tab strip; the
    // synthetic one brings it back and, for the pending-items process, to
    // the front. A part of the year without its year focuses the year.
    p.analiticoEscondeAgrupamento = true;
    p.sinteticoMudaPagina = true;
    p.anoVazioFocaAno = true;
    // The listings and printed lists the screen carries: the sector by
    // SETOR_SERVICO, seven period kinds, the fill keyed by the entity and
    // status boxes, the group's name alone in the grouped grid, the fiscal
    // list's invoice line ending in "-".
    auto v = std::make_shared<VariantePendencias>(variantePendenciasConsulta(QStringLiteral("PDCIA_FISCAL")));
    v->rotinas = rotinasListas(p.prefixoErro, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"),
                               QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")) +
                 rotinasImpressao(p.prefixoErro);
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"));
    nomearRotina(*v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"),
                 QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"));
    const VariantePendencias copia = variantePendenciasCopia(QString());
    v->ordemCarga = copia.ordemCarga;
    v->ordemLeitura = copia.ordemLeitura;
    v->ordemDetalhada << ordensNomeEEmissao();
    v->periodos = periodosSete();
    v->impressoes[1].notaComTraco = true;
    // The grouped layout titles "ITEM" and "QTDE" alone and keeps the grid's
    // column count; the grouped list widens the grid to the name's column.
    v->layoutSoItemQtde = true;
    p.variantes = {v};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaFiscal() {
    static const PerfilRelatorio p = [] {
        PerfilRelatorio f = criarPerfil({"SIS_FRMCSTA_CADASTRO_FISCAL", "CONSULTA CADASTRO FISCAL",
                                         "CONSULTA DO CADASTRO FISCAL", "CSTA CADFISCAL", 729, "S710",
                                         "CFISCAL-CONSULTA DO CADASTRO FISCAL"});
        // The load's handler stores neither a code nor a name of its own.
        f.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
        f.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
        return f;
    }();
    return p;
}

const PerfilRelatorio &perfilConsultaFin() {
    static const PerfilRelatorio p = [] {
        PerfilRelatorio f = criarPerfil({"SIS_FRMCSTA_CADASTRO_FIN", "CONSULTA DO CADASTRO-FINANCEIRO",
                                         "CONSULTA DO CADASTRO FINANCEIRO", "CSTA CADFIN", 730, "S720",
                                         "CFIN-CONSULTA DO CADASTRO FINANCEIRO"});
        // Here the report list's filler records its own name.
        f.nomesRecordados.insert(QStringLiteral("PREPARAR_RELATORIO"), QStringLiteral("CARREGAR_COMBO_RELATORIO"));
        return f;
    }();
    return p;
}

SIS_FRMCSTA_CADASTRO_FISCAL::SIS_FRMCSTA_CADASTRO_FISCAL() : TelaRelatorio(perfilConsultaFiscal()) {}
SIS_FRMCSTA_CADASTRO_FIN::SIS_FRMCSTA_CADASTRO_FIN() : TelaRelatorio(perfilConsultaFin()) {}

}  // namespace korv
