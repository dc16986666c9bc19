#include "queries/consulta_ger.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_GER", "CONSULTA DO CADASTRO GERENCIAL",
                                        "RELATORIOS CADASTRO GERENCIAL", "RELATORIO CADGER", 733, "S721",
                                        "CGER-CONSULTA DO CADASTRO GERENCIAL"});
    p.abas[1] = QStringLiteral("&Relatorio Sintético");
    // The management report's procedure bears the same title, and a form's
    // operations are found by its procedure's name: the query's own
    // procedure is named after the query.
    p.procedimento = QStringLiteral("CONSULTA DO CADASTRO GERENCIAL");
    p.gruposContados = {QStringLiteral("CHKAGRP_RAZAO"), QStringLiteral("CHKAGRP_UF"),
                        QStringLiteral("CHKAGRP_CIDADE"), QStringLiteral("CHKAGRP_BAIRRO"),
                        QStringLiteral("CHKAGRP_REGIAO"), QStringLiteral("CHKAGRP_STATUS")};
    // Beside the period the status pair, which nothing fills; the report
    // kind has no caption of its own; the help button does nothing.
    p.comboStatus = true;
    p.forma.rotuloRegiao = {6360, 2880, 4455, 255};
    p.forma.regiao = {6360, 3120, 4575, 315};
    p.legendas.insert(QStringLiteral("LBLMRELATORIO"), QString());
    p.ajuda = false;
    // The result grid 360 twips down its frame (no routine shows it).
    // The result frame where the search frame stands on its page.
    p.forma.resultado = {120, 360, 11415, 5295};
    p.forma.grade = {120, 360, 11175, 4815};
    // The key filters of the choice lists and of the start date keep codes
    // of their own.
    p.rotinas.insert({{QStringLiteral("CMBDATA_KeyPress"), 103}, {QStringLiteral("MSKDATAINICIO_KeyPress"), 4},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105}, {QStringLiteral("CMBOPCAO_KeyPress"), 106},
                      {QStringLiteral("CMBTIPORAZAO_KeyPress"), 110}});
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
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaGer() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_GER::SIS_FRMCSTA_CADASTRO_GER() : TelaRelatorio(perfilConsultaGer()) {}

}  // namespace korv
