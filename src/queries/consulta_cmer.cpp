#include "queries/consulta_cmer.h"

#include "queries/consulta_perfil.h"

namespace korv {

PerfilRelatorio perfilConsultaCmerDe(const MEMBRO_CONSULTA &membro) {
    PerfilRelatorio p = perfilConsulta(membro);
    // The key handlers of the period-kind, start-date, ordering and report
    // boxes keep codes of their own; the help button has no action attached
    // and so no code.
    p.rotinas.insert({{QStringLiteral("CMBDATA_KeyPress"), 103}, {QStringLiteral("MSKDATAINICIO_KeyPress"), 4},
                      {QStringLiteral("CMBORDENAR_KeyPress"), 105}, {QStringLiteral("CMBOPCAO_KeyPress"), 106}});
    p.rotinas.remove(QStringLiteral("BTAJUDA_Click"));
    p.ajuda = false;
    p.parteAnoAteEscolha = true;
    // The entity picker's frame shows, but the screen has none of its
    // routines: nothing on it acts, and the kind box takes typed text.
    p.seletorAtivo = false;
    // The entity grouping box has no routine on losing the focus.
    p.avisoAgrupamentoRazao = false;
    // The exit button is BTSAIR; the region caption handles no click.
    p.nomeSair = QStringLiteral("BTSAIR");
    p.limparSetorNoRotulo = false;
    // The result grid at its place in the result frame.
    p.forma.grade = {120, 360, 11175, 4815};
    return p;
}

const PerfilRelatorio &perfilConsultaCmer() {
    static const PerfilRelatorio p = perfilConsultaCmerDe({"SIS_FRMCSTA_CADASTRO_CMER", "CONSULTA DO CADASTRO RAZÃO",
                                                           "CONSULTA DO CADASTRO CMER", "CSTA CADCMER", 741, "S719",
                                                           "CCMER-CONSULTA DO CADASTRO CMER"});
    return p;
}

SIS_FRMCSTA_CADASTRO_CMER::SIS_FRMCSTA_CADASTRO_CMER() : TelaRelatorio(perfilConsultaCmer()) {}

}  // namespace korv
