#include "queries/consulta_contab.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_CONTAB", "CONSULTA CADASTRO CONTABIL",
                                        "CONSULTA DO CADASTRO CONTABIL", "CSTA CADCONTAB", 732, "S710",
                                        "CCONTAB-CONSULTA DO CADASTRO CONTABIL"});
    // The report kind has no caption of its own.
    p.legendas.insert(QStringLiteral("LBLMRELATORIO"), QString());
    // The help button does nothing; its empty handler keeps its code.
    p.ajuda = false;
    // The key filters of the choice lists and of the start date keep codes
    // of their own; the ordering's records the ordering click's name.
    p.rotinas.insert({{QStringLiteral("CMBDATA_KeyPress"), 103}, {QStringLiteral("MSKDATAINICIO_KeyPress"), 4},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105}, {QStringLiteral("CMBOPCAO_KeyPress"), 106},
                      {QStringLiteral("CMBTIPORAZAO_KeyPress"), 110}});
    p.nomesRecordados.insert(QStringLiteral("CMBORDENAR_KeyPress"), QStringLiteral("CMBORDENAR_Click"));
    // The part-of-the-year and year lists stand empty in the period frame
    // until the first choice of a date basis or a period kind.
    p.parteAnoAteEscolha = true;
    // The exit button is BTSAIR; the region caption handles no click.
    p.nomeSair = QStringLiteral("BTSAIR");
    p.limparSetorNoRotulo = false;
    // Tab walks the period frame from the year list, and the end box comes
    // before the start box (Enter in the start box leads to the end).
    p.ordemFoco = {QStringLiteral("CMBANO"),        QStringLiteral("CMBFILTRO"),     QStringLiteral("CMBDATA"),
                   QStringLiteral("CMBPB"),         QStringLiteral("MSKDATAFIM"),    QStringLiteral("MSKDATAINICIO"),
                   QStringLiteral("MSKDATA")};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaContab() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_CONTAB::SIS_FRMCSTA_CADASTRO_CONTAB() : TelaRelatorio(perfilConsultaContab()) {}

}  // namespace korv
