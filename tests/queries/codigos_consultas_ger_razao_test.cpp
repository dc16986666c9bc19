// The error-location code and the recorded name of every live routine of
// the management and registers queries, as one table over their profiles:
// the load stores neither, the report-list filler records the report
// choice's name under the code of the first day's key filter, and the exit
// and the period caption record their names as the screens spell them.
#include "queries/consulta_ger.h"
#include "queries/consulta_razao.h"

#include "reports/codigos_rotinas.h"

#include <gtest/gtest.h>

using namespace korv;
using namespace korv::teste;

namespace {

// A plain TEST, with no fixture and no engine parameter: the table names profiles and routines
// only, so the body opens no screen and runs no statement of its own, and the case runs once
// instead of once per database engine. Both queries sit in one case because their codes run in
// parallel: the management query's start with S721 and the registers query's with S722, and a
// routine that both have ends in the same three digits, as CMBSEL_Click does with S721124 and
// S722124.
TEST(CodigosConsultasGerRazao, EachLiveRoutineRecordsTheCodeAndNameOfItsScreen) {
    // Each row gives the profile, the routine looked up, its expected code and its expected
    // recorded name. The profile is named without being called, so building the table asks nothing
    // of it. The routine is what tells rows apart, since a code can repeat within one profile:
    // S722011 stands for both LBLMSELFILTRO_Click and BTAJUDA_Click, and S721004 for both
    // PREPARAR_RELATORIO and MSKDATAINICIO_KeyPress. The blank that ends the recorded
    // "LBLMSELFILTRO_Click " is part of the expected text, while the routine's own name has none;
    // trimming it changes what is checked. The two halves are not mirror images: the CMBORDENAR,
    // OPTANALITICO and OPTSINTETICO rows belong to the management query alone, LBLMSELFILTRO_Click
    // and Label1_Click to the registers query alone, so a row copied across needs its routine
    // checked as well as its prefix.
    const CodigoDeRotina casos[] = {
        {perfilConsultaGer, "Form_Load", "", ""},
        {perfilConsultaGer, "IDENTIFICAR_FORMULARIO", "S721001", "IDENTIFICAR_FORMULARIO"},
        {perfilConsultaGer, "INICIAR_TELA", "S721002", "INICIAR_TELA"},
        {perfilConsultaGer, "LIMPAR_CAMPOS", "S721003", "LIMPAR_CAMPOS"},
        {perfilConsultaGer, "PREPARAR_RELATORIO", "S721004", "CMBOPCAO_Click"},
        {perfilConsultaGer, "MOSTRAR_BOTOES", "S721005", "MOSTRAR_BOTOES"},
        {perfilConsultaGer, "MOSTRAR_OBJETOS", "S721006", "MOSTRAR_OBJETOS"},
        {perfilConsultaGer, "CONSISTE", "S721007", "CONSISTE"},
        {perfilConsultaGer, "BTPESQUISAR_Click", "S721008", "BTPESQUISAR_Click"},
        {perfilConsultaGer, "BTAJUDA_Click", "S721011", "BTAJUDA_Click"},
        {perfilConsultaGer, "CMBFILTRO_Click", "S721014", "CMBFILTRO_Click"},
        {perfilConsultaGer, "CMBORDENAR_Click", "S721034", "CMBORDENAR_Click"},
        {perfilConsultaGer, "BTCANCELAR_Click", "S721039", "BTCANCELAR_Click"},
        {perfilConsultaGer, "BtSair_Click", "S721042", "BtSair_Click"},
        {perfilConsultaGer, "CMBOPCAO_Click", "S721044", "CMBOPCAO_Click"},
        {perfilConsultaGer, "CMBDATA_KeyPress", "S721103", "CMBDATA_KeyPress"},
        {perfilConsultaGer, "MSKDATAINICIO_KeyPress", "S721004", "MSKDATAINICIO_KeyPress"},
        {perfilConsultaGer, "CMBDATA_Click", "S721104", "CMBDATA_Click"},
        {perfilConsultaGer, "CMBORDENAR_KeyPress", "S721105", "CMBORDENAR_KeyPress"},
        {perfilConsultaGer, "CMBOPCAO_KeyPress", "S721106", "CMBOPCAO_KeyPress"},
        {perfilConsultaGer, "CMBTIPORAZAO_KeyPress", "S721110", "CMBTIPORAZAO_KeyPress"},
        {perfilConsultaGer, "LBLTIPORS_Click", "S721111", "LBLTIPORS_Click"},
        {perfilConsultaGer, "CMBRAZAOSOCIAL_Click", "S721112", "CMBRAZAOSOCIAL_Click"},
        {perfilConsultaGer, "LBLRAZAOSOCIAL_Click", "S721113", "LBLRAZAOSOCIAL_Click"},
        {perfilConsultaGer, "CMBSEL_Click", "S721124", "CMBSEL_Click"},
        {perfilConsultaGer, "CONSISTE_TEMPO", "S721125", "CONSISTE_TEMPO"},
        {perfilConsultaGer, "OPTANALITICO_Click", "S721147", "OPTANALITICO_Click"},
        {perfilConsultaGer, "OPTSINTETICO_Click", "S721148", "OPTSINTETICO_Click"},
        {perfilConsultaGer, "ATUALIZAR_PESQUISA", "S721152", "ATUALIZAR_PESQUISA"},
        {perfilConsultaRazao, "Form_Load", "", ""},
        {perfilConsultaRazao, "IDENTIFICAR_FORMULARIO", "S722001", "IDENTIFICAR_FORMULARIO"},
        {perfilConsultaRazao, "INICIAR_TELA", "S722002", "INICIAR_TELA"},
        {perfilConsultaRazao, "LIMPAR_CAMPOS", "S722003", "LIMPAR_CAMPOS"},
        {perfilConsultaRazao, "PREPARAR_RELATORIO", "S722004", "CMBOPCAO_Click"},
        {perfilConsultaRazao, "MOSTRAR_BOTOES", "S722005", "MOSTRAR_BOTOES"},
        {perfilConsultaRazao, "MOSTRAR_OBJETOS", "S722006", "MOSTRAR_OBJETOS"},
        {perfilConsultaRazao, "CONSISTE", "S722007", "CONSISTE"},
        {perfilConsultaRazao, "BTPESQUISAR_Click", "S722008", "BTPESQUISAR_Click"},
        {perfilConsultaRazao, "LBLMSELFILTRO_Click", "S722011", "LBLMSELFILTRO_Click "},
        {perfilConsultaRazao, "BTAJUDA_Click", "S722011", "BTAJUDA_Click"},
        {perfilConsultaRazao, "CMBFILTRO_Click", "S722014", "CMBFILTRO_Click"},
        {perfilConsultaRazao, "Label1_Click", "S722017", "Label1_Click"},
        {perfilConsultaRazao, "BTCANCELAR_Click", "S722039", "BTCANCELAR_Click"},
        {perfilConsultaRazao, "BtSair_Click", "S722042", "BtSair_Click"},
        {perfilConsultaRazao, "CMBOPCAO_Click", "S722044", "CMBOPCAO_Click"},
        {perfilConsultaRazao, "CMBDATA_KeyPress", "S722103", "CMBDATA_KeyPress"},
        {perfilConsultaRazao, "MSKDATAINICIO_KeyPress", "S722004", "MSKDATAINICIO_KeyPress"},
        {perfilConsultaRazao, "CMBDATA_Click", "S722104", "CMBDATA_Click"},
        {perfilConsultaRazao, "CMBOPCAO_KeyPress", "S722106", "CMBOPCAO_KeyPress"},
        {perfilConsultaRazao, "CMBTIPORAZAO_KeyPress", "S722110", "CMBTIPORAZAO_KeyPress"},
        {perfilConsultaRazao, "LBLTIPORS_Click", "S722111", "LBLTIPORS_Click"},
        {perfilConsultaRazao, "CMBRAZAOSOCIAL_Click", "S722112", "CMBRAZAOSOCIAL_Click"},
        {perfilConsultaRazao, "LBLRAZAOSOCIAL_Click", "S722113", "LBLRAZAOSOCIAL_Click"},
        {perfilConsultaRazao, "CMBSEL_Click", "S722124", "CMBSEL_Click"},
        {perfilConsultaRazao, "CONSISTE_TEMPO", "S722125", "CONSISTE_TEMPO"},
        {perfilConsultaRazao, "ATUALIZAR_PESQUISA", "S722152", "ATUALIZAR_PESQUISA"},
    };
    // The whole array goes in with no count and no end marker beside it. Its length comes from the
    // initializer, so a row added above joins the check with nothing else to update, whereas
    // handing over a bare pointer would lose that length.
    conferirCodigos(casos);
}

}  // namespace
