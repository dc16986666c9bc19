// The error-location code and the recorded name of every routine of the
// management, postal-code, fiscal, integrated-management and
// commercial-area report screens, those of the routines they
// carry with no control included, as one table over their profiles.
#include "reports/common/pendencias.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"
#include "reports/relatorio_sgi.h"

#include <gtest/gtest.h>

using namespace korv;

namespace {

// Checks, row by row, which error code and which routine name a report profile gives for a
// routine, against literal tables of expected values. One row type serves both tests, but the
// lookups differ: the first asks the profile itself, the second takes the profile's variant for
// PDCIA_FISCAL and reads the routine entry found there. Nothing is shared between the tests and no
// screen is opened, so they can run in any order. A changed code or name in a profile has to be
// matched by its row here.
struct Caso {
    // A pointer to the function that returns the profile, not the profile itself, so building the
    // table calls none of them. Each row calls it inside the loop and gets a reference, which
    // avoids a copy in the table.
    const PerfilRelatorio &(*perfil)();
    // The routine is the lookup key, while the name is the text expected back, and the two may
    // differ: looking up BtSair_Click in perfilRelatorioGer must give BTSAIR_Click, yet in
    // perfilRelatorioFiscal it gives BtSair_Click. The strings are literals, so the pointers stay
    // valid for the whole run.
    const char *rotina, *codigo, *nome;
};

// Takes each row through three questions to the profile: whether it knows the routine, which code
// it holds and which name it records. Only listed routines are checked, so a routine that a
// profile has beyond these rows goes unnoticed, and a new one needs a row of its own to be
// covered.
TEST(CodigosCopiasPendencias, EachRoutineRecordsTheCodeAndNameOfItsScreen) {
    // Codes are not unique keys. Within perfilRelatorioGer, PREPARAR_RELATORIO and
    // MSKDATAINICIO_KeyPress both carry S721004, and perfilRelatorioSgi and perfilRelatorioCmer
    // use the same S719 codes for the routines they share. The form also varies: INICIAR_TELA is
    // S721002 in one profile and S-0718-00002 in another. So a code cannot be worked out from
    // another profile's by swapping a prefix of fixed length, nor can it be traced back to one
    // routine; each row states its value in full.
    const Caso casos[] = {
        {perfilRelatorioGer, "Form_Load", "", ""},
        {perfilRelatorioGer, "IDENTIFICAR_FORMULARIO", "S721001", "IDENTIFICAR_FORMULARIO"},
        {perfilRelatorioGer, "INICIAR_TELA", "S721002", "INICIAR_TELA"},
        {perfilRelatorioGer, "LIMPAR_CAMPOS", "S721003", "LIMPAR_CAMPOS"},
        {perfilRelatorioGer, "PREPARAR_RELATORIO", "S721004", "CARREGAR_COMBO_OPCAO"},
        {perfilRelatorioGer, "MSKDATAINICIO_KeyPress", "S721004", "MSKDATAINICIO_KeyPress"},
        {perfilRelatorioGer, "MOSTRAR_BOTOES", "S721005", "MOSTRAR_BOTOES"},
        {perfilRelatorioGer, "MOSTRAR_OBJETOS", "S721006", "MOSTRAR_OBJETOS"},
        {perfilRelatorioGer, "CONSISTE", "S721007", "CONSISTE"},
        {perfilRelatorioGer, "BTPESQUISAR_Click", "S721008", "BTPESQUISAR_Click"},
        {perfilRelatorioGer, "BTAJUDA_Click", "S721011", "BTAJUDA_Click"},
        {perfilRelatorioGer, "CMBFILTRO_Click", "S721014", "CMBFILTRO_Click"},
        {perfilRelatorioGer, "CMBORDENAR_Click", "S721034", "CMBORDENAR_Click"},
        {perfilRelatorioGer, "BTCANCELAR_Click", "S721039", "BTCANCELAR_Click"},
        {perfilRelatorioGer, "BtImp_Click", "S721040", "BtImp_Click"},
        {perfilRelatorioGer, "IMPRESSAO", "S721041", "IMPRESSAO"},
        {perfilRelatorioGer, "BtSair_Click", "S721042", "BTSAIR_Click"},
        {perfilRelatorioGer, "CMBOPCAO_Click", "S721044", "CMBOPCAO_Click"},
        {perfilRelatorioGer, "Timer1_Timer", "S721048", "Timer1_Timer"},
        {perfilRelatorioGer, "CMBDATA_KeyPress", "S721103", "CMBDATA_KeyPress"},
        {perfilRelatorioGer, "CMBDATA_Click", "S721104", "CMBDATA_Click"},
        {perfilRelatorioGer, "CMBORDENAR_KeyPress", "S721105", "CMBORDENAR_KeyPress"},
        {perfilRelatorioGer, "CMBOPCAO_KeyPress", "S721106", "CMBOPCAO_KeyPress"},
        {perfilRelatorioGer, "CMBTIPORAZAO_KeyPress", "S721110", "CMBTIPORAZAO_KeyPress"},
        {perfilRelatorioGer, "LBLTIPORS_Click", "S721111", "LBLTIPORS_Click"},
        {perfilRelatorioGer, "CMBRAZAOSOCIAL_Click", "S721112", "CMBRAZAOSOCIAL_Click"},
        {perfilRelatorioGer, "LBLRAZAOSOCIAL_Click", "S721113", "LBLRAZAOSOCIAL_Click"},
        {perfilRelatorioGer, "CMBSEL_Click", "S721124", "CMBSEL_Click"},
        {perfilRelatorioGer, "CONSISTE_TEMPO", "S721125", "CONSISTE_TEMPO"},
        {perfilRelatorioGer, "IDENTIFICAR_RELATORIO", "S721146", "IDENTIFICAR_RELATORIO"},
        {perfilRelatorioGer, "OPTANALITICO_Click", "S721147", "OPTANALITICO_Click"},
        {perfilRelatorioGer, "OPTSINTETICO_Click", "S721148", "OPTSINTETICO_Click"},
        {perfilRelatorioGer, "ATUALIZAR_PESQUISA", "S721152", "ATUALIZAR_PESQUISA"},
        {perfilRelatorioGer, "CMBSTATUS_Click", "S721178", "CMBSTATUS_Click"},
        {perfilRelatorioCep, "Form_Load", "", ""},
        {perfilRelatorioCep, "IDENTIFICAR_FORMULARIO", "S710001", "IDENTIFICAR_FORMULARIO"},
        {perfilRelatorioCep, "INICIAR_TELA", "S710002", "INICIAR_TELA"},
        {perfilRelatorioCep, "LIMPAR_CAMPOS", "S710003", "LIMPAR_CAMPOS"},
        {perfilRelatorioCep, "PREPARAR_RELATORIO", "S710004", "CARREGAR_COMBO_OPCAO"},
        {perfilRelatorioCep, "MSKDATAINICIO_KeyPress", "S710004", "MSKDATAINICIO_KeyPress"},
        {perfilRelatorioCep, "MOSTRAR_BOTOES", "S710005", "MOSTRAR_BOTOES"},
        {perfilRelatorioCep, "MOSTRAR_OBJETOS", "S710006", "MOSTRAR_OBJETOS"},
        {perfilRelatorioCep, "CONSISTE", "S710007", "CONSISTE"},
        {perfilRelatorioCep, "BTPESQUISAR_Click", "S710008", "BTPESQUISAR_Click"},
        {perfilRelatorioCep, "BTAJUDA_Click", "S710011", "BTAJUDA_Click"},
        {perfilRelatorioCep, "CMBFILTRO_Click", "S710014", "CMBFILTRO_Click"},
        {perfilRelatorioCep, "Label1_Click", "S710017", "Label1_Click"},
        {perfilRelatorioCep, "CMBORDENAR_Click", "S710034", "CMBORDENAR_Click"},
        {perfilRelatorioCep, "BTCANCELAR_Click", "S710039", "BTCANCELAR_Click"},
        {perfilRelatorioCep, "BtImp_Click", "S710040", "BtImp_Click"},
        {perfilRelatorioCep, "IMPRESSAO", "S710041", "IMPRESSAO"},
        {perfilRelatorioCep, "BtSair_Click", "S710042", "BTSAIR_Click"},
        {perfilRelatorioCep, "CMBOPCAO_Click", "S710044", "CMBOPCAO_Click"},
        {perfilRelatorioCep, "Timer1_Timer", "S710048", "Timer1_Timer"},
        {perfilRelatorioCep, "CMBDATA_KeyPress", "S710103", "CMBDATA_KeyPress"},
        {perfilRelatorioCep, "CMBDATA_Click", "S710104", "CMBDATA_Click"},
        {perfilRelatorioCep, "CMBORDENAR_KeyPress", "S710105", "CMBORDENAR_KeyPress"},
        {perfilRelatorioCep, "CMBOPCAO_KeyPress", "S710106", "CMBOPCAO_KeyPress"},
        {perfilRelatorioCep, "CONSISTE_TEMPO", "S710125", "CONSISTE_TEMPO"},
        {perfilRelatorioCep, "CHKAGRP_RAZAO_LostFocus", "S710143", "RELATORIO_PDCIAFISCAL_RS"},
        {perfilRelatorioCep, "IDENTIFICAR_RELATORIO", "S710146", "IDENTIFICAR_RELATORIO"},
        {perfilRelatorioCep, "OPTANALITICO_Click", "S710147", "OPTANALITICO_Click"},
        {perfilRelatorioCep, "OPTSINTETICO_Click", "S710148", "OPTSINTETICO_Click"},
        {perfilRelatorioCep, "ATUALIZAR_PESQUISA", "S710152", "ATUALIZAR_PESQUISA"},
        {perfilRelatorioFiscal, "Form_Load", "", ""},
        {perfilRelatorioFiscal, "IDENTIFICAR_FORMULARIO", "S-0718-00001", "IDENTIFICAR_FORMULARIO"},
        {perfilRelatorioFiscal, "INICIAR_TELA", "S-0718-00002", "INICIAR_TELA"},
        {perfilRelatorioFiscal, "LIMPAR_CAMPOS", "S-0718-00003", "LIMPAR_CAMPOS"},
        {perfilRelatorioFiscal, "PREPARAR_RELATORIO", "S-0718-00004", "CMBOPCAO_Click"},
        {perfilRelatorioFiscal, "MSKDATAINICIO_KeyPress", "S-0718-00004", "MSKDATAINICIO_KeyPress"},
        {perfilRelatorioFiscal, "MOSTRAR_BOTOES", "S-0718-00005", "MOSTRAR_BOTOES"},
        {perfilRelatorioFiscal, "MOSTRAR_OBJETOS", "S-0718-00006", "MOSTRAR_OBJETOS"},
        {perfilRelatorioFiscal, "CONSISTE", "S-0718-00007", "CONSISTE"},
        {perfilRelatorioFiscal, "BTPESQUISAR_Click", "S-0718-00008", "BTPESQUISAR_Click"},
        {perfilRelatorioFiscal, "BTAJUDA_Click", "S-0718-00011", "BTAJUDA_Click"},
        {perfilRelatorioFiscal, "CMBFILTRO_Click", "S-0718-00014", "CMBFILTRO_Click"},
        {perfilRelatorioFiscal, "CMBORDENAR_Click", "S-0718-00034", "CMBORDENAR_Click"},
        {perfilRelatorioFiscal, "BTCANCELAR_Click", "S-0718-00039", "BTCANCELAR_Click"},
        {perfilRelatorioFiscal, "BtImp_Click", "S-0718-00040", "BtImp_Click"},
        {perfilRelatorioFiscal, "IMPRESSAO", "S-0718-00041", "IMPRESSAO"},
        {perfilRelatorioFiscal, "BtSair_Click", "S-0718-00042", "BtSair_Click"},
        {perfilRelatorioFiscal, "CMBOPCAO_Click", "S-0718-00044", "CMBOPCAO_Click"},
        {perfilRelatorioFiscal, "Timer1_Timer", "S-0718-00048", "Timer1_Timer"},
        {perfilRelatorioFiscal, "CMBDATA_KeyPress", "S-0718-00103", "CMBDATA_KeyPress"},
        {perfilRelatorioFiscal, "CMBDATA_Click", "S-0718-00104", "CMBDATA_Click"},
        {perfilRelatorioFiscal, "CMBORDENAR_KeyPress", "S-0718-00105", "CMBORDENAR_Click"},
        {perfilRelatorioFiscal, "CMBOPCAO_KeyPress", "S-0718-00106", "CMBOPCAO_KeyPress"},
        {perfilRelatorioFiscal, "CMBSEL_Click", "S-0718-00124", "CMBSEL_Click"},
        {perfilRelatorioFiscal, "CONSISTE_TEMPO", "S-0718-00125", "CONSISTE_TEMPO"},
        {perfilRelatorioFiscal, "IDENTIFICAR_RELATORIO", "S-0718-00146", "IDENTIFICAR_RELATORIO"},
        {perfilRelatorioFiscal, "OPTANALITICO_Click", "S-0718-00147", "OPTANALITICO_Click"},
        {perfilRelatorioFiscal, "OPTSINTETICO_Click", "S-0718-00148", "OPTSINTETICO_Click"},
        {perfilRelatorioFiscal, "ATUALIZAR_PESQUISA", "S-0718-00152", "ATUALIZAR_PESQUISA"},
        {perfilRelatorioSgi, "Form_Load", "", ""},
        {perfilRelatorioSgi, "IDENTIFICAR_FORMULARIO", "S719001", "IDENTIFICAR_FORMULARIO"},
        {perfilRelatorioSgi, "INICIAR_TELA", "S719002", "INICIAR_TELA"},
        {perfilRelatorioSgi, "LIMPAR_CAMPOS", "S719003", "LIMPAR_CAMPOS"},
        {perfilRelatorioSgi, "PREPARAR_RELATORIO", "S719004", "CMBOPCAO_Click"},
        {perfilRelatorioSgi, "MSKDATAINICIO_KeyPress", "S719004", "MSKDATAINICIO_KeyPress"},
        {perfilRelatorioSgi, "MOSTRAR_BOTOES", "S719005", "MOSTRAR_BOTOES"},
        {perfilRelatorioSgi, "MOSTRAR_OBJETOS", "S719006", "MOSTRAR_OBJETOS"},
        {perfilRelatorioSgi, "CONSISTE", "S719007", "CONSISTE"},
        {perfilRelatorioSgi, "BTPESQUISAR_Click", "S719008", "BTPESQUISAR_Click"},
        {perfilRelatorioSgi, "CMBFILTRO_Click", "S719014", "CMBFILTRO_Click"},
        {perfilRelatorioSgi, "CMBORDENAR_Click", "S719034", "CMBORDENAR_Click"},
        {perfilRelatorioSgi, "BTCANCELAR_Click", "S719039", "BTCANCELAR_Click"},
        {perfilRelatorioSgi, "BtImp_Click", "S719040", "BtImp_Click"},
        {perfilRelatorioSgi, "IMPRESSAO", "S719041", "IMPRESSAO"},
        {perfilRelatorioSgi, "BtSair_Click", "S719042", "BtSair_Click"},
        {perfilRelatorioSgi, "CMBOPCAO_Click", "S719044", "CMBOPCAO_Click"},
        {perfilRelatorioSgi, "CMBDATA_KeyPress", "S719103", "CMBDATA_KeyPress"},
        {perfilRelatorioSgi, "CMBDATA_Click", "S719104", "CMBDATA_Click"},
        {perfilRelatorioSgi, "CMBORDENAR_KeyPress", "S719105", "CMBORDENAR_KeyPress"},
        {perfilRelatorioSgi, "CMBOPCAO_KeyPress", "S719106", "CMBOPCAO_KeyPress"},
        {perfilRelatorioSgi, "CMBSEL_Click", "S719124", "CMBSEL_Click"},
        {perfilRelatorioSgi, "CONSISTE_TEMPO", "S719125", "CONSISTE_TEMPO"},
        {perfilRelatorioSgi, "IDENTIFICAR_RELATORIO", "S719146", "IDENTIFICAR_RELATORIO"},
        {perfilRelatorioSgi, "OPTANALITICO_Click", "S719147", "OPTANALITICO_Click"},
        {perfilRelatorioSgi, "OPTSINTETICO_Click", "S719148", "OPTSINTETICO_Click"},
        {perfilRelatorioSgi, "ATUALIZAR_PESQUISA", "S719152", "ATUALIZAR_PESQUISA"},
        {perfilRelatorioCmer, "Form_Load", "", ""},
        {perfilRelatorioCmer, "IDENTIFICAR_FORMULARIO", "S719001", "IDENTIFICAR_FORMULARIO"},
        {perfilRelatorioCmer, "INICIAR_TELA", "S719002", "INICIAR_TELA"},
        {perfilRelatorioCmer, "LIMPAR_CAMPOS", "S719003", "LIMPAR_CAMPOS"},
        {perfilRelatorioCmer, "PREPARAR_RELATORIO", "S719004", "CMBOPCAO_Click"},
        {perfilRelatorioCmer, "MSKDATAINICIO_KeyPress", "S719004", "MSKDATAINICIO_KeyPress"},
        {perfilRelatorioCmer, "MOSTRAR_BOTOES", "S719005", "MOSTRAR_BOTOES"},
        {perfilRelatorioCmer, "MOSTRAR_OBJETOS", "S719006", "MOSTRAR_OBJETOS"},
        {perfilRelatorioCmer, "CONSISTE", "S719007", "CONSISTE"},
        {perfilRelatorioCmer, "BTPESQUISAR_Click", "S719008", "BTPESQUISAR_Click"},
        {perfilRelatorioCmer, "CMBFILTRO_Click", "S719014", "CMBFILTRO_Click"},
        {perfilRelatorioCmer, "CMBORDENAR_Click", "S719034", "CMBORDENAR_Click"},
        {perfilRelatorioCmer, "BTCANCELAR_Click", "S719039", "BTCANCELAR_Click"},
        {perfilRelatorioCmer, "BtImp_Click", "S719040", "BtImp_Click"},
        {perfilRelatorioCmer, "IMPRESSAO", "S719041", "IMPRESSAO"},
        {perfilRelatorioCmer, "BtSair_Click", "S719042", "BtSair_Click"},
        {perfilRelatorioCmer, "CMBOPCAO_Click", "S719044", "CMBOPCAO_Click"},
        {perfilRelatorioCmer, "CMBDATA_KeyPress", "S719103", "CMBDATA_KeyPress"},
        {perfilRelatorioCmer, "CMBDATA_Click", "S719104", "CMBDATA_Click"},
        {perfilRelatorioCmer, "CMBORDENAR_KeyPress", "S719105", "CMBORDENAR_KeyPress"},
        {perfilRelatorioCmer, "CMBOPCAO_KeyPress", "S719106", "CMBOPCAO_KeyPress"},
        {perfilRelatorioCmer, "CMBSEL_Click", "S719124", "CMBSEL_Click"},
        {perfilRelatorioCmer, "CONSISTE_TEMPO", "S719125", "CONSISTE_TEMPO"},
        {perfilRelatorioCmer, "IDENTIFICAR_RELATORIO", "S719146", "IDENTIFICAR_RELATORIO"},
        {perfilRelatorioCmer, "OPTANALITICO_Click", "S719147", "OPTANALITICO_Click"},
        {perfilRelatorioCmer, "OPTSINTETICO_Click", "S719148", "OPTSINTETICO_Click"},
        {perfilRelatorioCmer, "ATUALIZAR_PESQUISA", "S719152", "ATUALIZAR_PESQUISA"},
        {perfilRelatorioCmer, "BTCSTA_CMER_Click", "S719062", "BTCSTA_CMER_Click"},
    };
    // The checks in this loop are all EXPECT, so a wrong row is reported and the remaining rows
    // still run. One run therefore lists every mismatch in the table.
    for (const auto &c : casos) {
        const PerfilRelatorio &p = c.perfil();
        // The profile is asked with a QString, whereas the table holds plain characters. The
        // routine names are ASCII, so the Latin-1 conversion keeps them exactly, including the
        // mixed case of names such as BtImp_Click.
        const QString r = QString::fromLatin1(c.rotina);
        // The class comes from the profile and is part of the trace because routine names repeat
        // across profiles: INICIAR_TELA has a row in all five. For perfilRelatorioSgi and
        // perfilRelatorioCmer even the expected code is the same, S719002, so the routine and code
        // alone would not tell which row failed.
        SCOPED_TRACE(p.classe.toStdString() + " " + c.rotina);
        // Needed besides the two comparisons below because Form_Load expects an empty code and an
        // empty name. Empty answers alone do not show that the profile has the routine, so its
        // presence is asked for separately.
        EXPECT_TRUE(p.conhece(r));
        // Converting to std::string makes the comparison with the table's character pointer go by
        // content, and lets a failure print both texts readably. An empty expected code matches
        // only an empty string.
        EXPECT_EQ(p.local(r).toStdString(), c.codigo);
        // The comparison is case-sensitive and takes the recorded text as it stands. For
        // perfilRelatorioCep, CHKAGRP_RAZAO_LostFocus must give S710143 above and
        // RELATORIO_PDCIAFISCAL_RS here, so answering with the routine that was asked for would
        // fail. Rows like this one keep the recorded name separate from the lookup key.
        EXPECT_EQ(p.nomeRecordado(r).toStdString(), c.nome);
    }
}

// Covers routines that are reached through a profile's variant instead of through the profile's
// own lookup. Each row needs two steps, first the variant and then the routine inside it, and
// either can come back as a null pointer, so both are asserted before anything is read from them.
TEST(CodigosCopiasPendencias, EachCarriedRoutineRecordsTheCodeAndNameOfItsScreen) {
    // The same seven routines appear for three profiles, though not in the same order. Two pairs
    // share a code within each profile: both AJUSTAR routines end in 062, and
    // CARREGAR_GRIDPDCIA_FISCAL and its SINTETICA form end in 168. The names do not follow one
    // pattern: AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA records its own name in perfilRelatorioGer but
    // the DETALHADA name in the other two. Leading apostrophes and trailing spaces inside the
    // quotes are part of the expected text, so tidying these strings changes what is tested.
    const Caso casos[] = {
        {perfilRelatorioGer, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S721061", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioGer, "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", "S721062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioGer, "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", "S721062", "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"},
        {perfilRelatorioGer, "CARREGAR_GRIDPDCIA_FISCAL", "S721168", "CARREGAR_GRIDPDCIA_FISCAL"},
        {perfilRelatorioGer, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", "S721168", "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"},
        {perfilRelatorioGer, "RELATORIO_PDCIAREPARO", "S721142", "RELATORIO_PDCIAREPARO"},
        {perfilRelatorioGer, "RELATORIO_PDCIAFISCALSAIDA_RSNF", "S721173", "RELATORIO_PDCIAFISCALSAIDA_RSNF"},
        {perfilRelatorioCep, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710061", "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioCep, "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", "S710062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioCep, "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", "S710062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioCep, "RELATORIO_PDCIAREPARO", "S710142", "RELATORIO_PDCIAREPARO"},
        {perfilRelatorioCep, "RELATORIO_PDCIAFISCALSAIDA_RSNF", "S710173", "RELATORIO_PDCIAFISCALSAIDA_RSNF"},
        {perfilRelatorioCep, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", "S710168", "'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA "},
        {perfilRelatorioCep, "CARREGAR_GRIDPDCIA_FISCAL", "S710168", "'CARREGAR_GRIDPDCIA_FISCAL"},
        {perfilRelatorioFiscal, "CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S-0718-00061", "'CARREGAR_GRIDPENDENCIA"},
        {perfilRelatorioFiscal, "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", "S-0718-00062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioFiscal, "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", "S-0718-00168", "'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA "},
        {perfilRelatorioFiscal, "CARREGAR_GRIDPDCIA_FISCAL", "S-0718-00168", "'CARREGAR_GRIDPDCIA_FISCAL"},
        {perfilRelatorioFiscal, "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", "S-0718-00062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"},
        {perfilRelatorioFiscal, "RELATORIO_PDCIAREPARO", "S-0718-00142", "RELATORIO_PDCIAREPARO"},
        {perfilRelatorioFiscal, "RELATORIO_PDCIAFISCALSAIDA_RSNF", "S-0718-00173", "RELATORIO_PDCIAFISCALSAIDA_RSNF"},
    };
    for (const auto &c : casos) {
        // Routine and code are enough to identify a row here, because the three profiles in this
        // table have different code prefixes: RELATORIO_PDCIAREPARO with S710142 can only be the
        // perfilRelatorioCep row. Adding a profile that shares a prefix with one of them would
        // need the class in the trace as well.
        SCOPED_TRACE(std::string(c.rotina) + " " + c.codigo);
        // The variant key is the same for every row; only the profile changes. The lookup is
        // repeated per row, so rows may stand in any order and need no grouping by profile.
        const VariantePendencias *v = variantePendencias(c.perfil(), QStringLiteral("PDCIA_FISCAL"));
        // An ASSERT returns from the whole test, so a profile without this variant stops the run
        // at its first row and later rows are not checked. Going on would dereference a null
        // pointer.
        ASSERT_TRUE(v);
        // The variant takes the routine name as plain characters, so no QString is built as in the
        // first test. The result is only read through a const pointer and is not released here.
        const RotinaVariante *r = v->rotina(c.rotina);
        // A missing routine also ends the test at this row. This check does the work that the
        // question to the profile does in the first test: it keeps an absent routine apart from
        // one whose values are wrong.
        ASSERT_TRUE(r);
        // Code and name are plain fields of the entry, so once the entry is found a mismatch in
        // one does not hide the other; both are EXPECT checks and both get reported.
        EXPECT_EQ(r->local.toStdString(), c.codigo);
        // Compared character for character. In perfilRelatorioCep,
        // CARREGAR_GRIDPDCIA_FISCAL_SINTETICA must come back with an apostrophe in front and a
        // space at the end, so trimming the stored name would make this row fail.
        EXPECT_EQ(r->nome.toStdString(), c.nome);
    }
}

}  // namespace
