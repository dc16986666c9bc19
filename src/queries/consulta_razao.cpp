#include "queries/consulta_razao.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_RAZAO", "CONSULTA CADASTRO RAZÃO",
                                        "CONSULTA DO CADASTRO RAZAO SOCIAL", "CSTA CADRAZAO", 722, "S722",
                                        "CRAZAO-CONSULTA DO CADASTRO RAZAO SOCIAL"});
    p.rotinas.insert(QStringLiteral("LBLMSELFILTRO_Click"), 11);
    p.rotinas.insert(QStringLiteral("Label1_Click"), 17);
    p.nomesRecordados.insert(QStringLiteral("LBLMSELFILTRO_Click"), QStringLiteral("LBLMSELFILTRO_Click "));
    // Two pages: the report mode shows the search page and the (empty)
    // result page; no grouping, no views, no report-options frame.
    p.abas = {QStringLiteral("PESQUISA"), QStringLiteral("RESULTADO PESQUISA")};
    p.duasPaginas = true;
    p.opcoesRelatorio = false;
    p.paginaAgrupamento = 1;
    p.paginaResultado = 2;
    p.gruposContados.clear();
    // Every entry into the report mode offers these kinds, clients first.
    p.tiposRazao = {QStringLiteral("CLIENTE"), QStringLiteral("EMPRESA")};
    // A click on "OPÇÃO DE FILTRO" clears the kind of period.
    p.limparPeriodoNoRotulo = true;
    // The report kind has no caption of its own; the help button does nothing.
    p.legendas.insert(QStringLiteral("LBLMRELATORIO"), QString());
    p.ajuda = false;
    // The key filters of the choice lists and of the start date keep codes
    // of their own (there is no ordering list).
    p.rotinas.insert({{QStringLiteral("CMBDATA_KeyPress"), 103}, {QStringLiteral("MSKDATAINICIO_KeyPress"), 4},
                      {QStringLiteral("CMBOPCAO_KeyPress"), 106}, {QStringLiteral("CMBTIPORAZAO_KeyPress"), 110}});
    // The part-of-the-year and year lists stand empty in the period frame
    // until the first choice of a date basis or a period kind.
    p.parteAnoAteEscolha = true;
    // The exit button is BTSAIR.
    p.nomeSair = QStringLiteral("BTSAIR");
    // The load's handler stores neither a code nor a name.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    // Neither the caption beside the period frame nor the entity grouping
    // box handles an event.
    p.limparSetorNoRotulo = false;
    p.avisoAgrupamentoRazao = false;
    // The report options, without views, are lower.
    p.forma.relatorio.altura = 1095;
    // The result grid 480 twips down its frame (no routine shows it).
    // The result frame where the search frame stands on its page.
    p.forma.resultado = {120, 360, 11415, 5295};
    p.forma.grade = {120, 480, 11175, 4815};
    // Its two count labels above it, at the frame's top (no routine shows them).
    p.forma.contagem = {120, 120, 3135, 255};
    p.forma.total = {8040, 120, 3135, 255};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaRazao() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_RAZAO::SIS_FRMCSTA_CADASTRO_RAZAO() : TelaRelatorio(perfilConsultaRazao()) {}

}  // namespace korv
