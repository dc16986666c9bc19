/*
 * Describes the country register as data for TelaConsultaGeo, with the region filter put to use
 * for continents. The continent chosen becomes a code that narrows the name search, and a row
 * clicked in the grid gives the country code, kept in LBLCPAIS, by which the record is read. Both
 * queries ask for the same status, so a row that the search lists also meets the record's status
 * condition.
 */
#include "address/geo_consulta.h"

#include "platform/flexgrid.h"

namespace korv {

// The region members name ZTR_CONTINENTE with its name and code columns; the combo's list and the
// lookup of the chosen code both use them, so they must change together. A continent choice
// searches when a text is typed, while an order choice waits for the next search. The operation
// combo is disabled during the search, so the user cancels first to pick another operation. The
// text is emptied each time the search is entered.
const PerfilConsultaGeo &perfilPais() {
    // The status condition already opens the WHERE clause, so no 1 = 1 is needed before the
    // appended ones. With continent code 2 and the order PAIS, the search ends in P.SIT_REG = 'E'
    // AND P.PAIS LIKE ? AND P.cCTNTE = ? ORDER BY P.PAIS. Area comes before population in the
    // search as in the grid headings; changing one order alone would show figures under the wrong
    // heading. The left join keeps countries that have no statistics row.
    static const PerfilConsultaGeo p{
        "SIS_SUBFRMCADASTRO_PAIS",
        365,
        "CADASTRO DE PAIS",
        "CADASTRO PAIS",
        "CADASTRO DE PAIS",
        "O CADASTRO DE PAIS - E FORNECIDO PELO SISTEMA KORVANDE - SUA ATUALIZAÇÃO -MANUTENÇÃO E FEITA JUNTO A "
        "ATUALIZAÇÃO DO SISTEMA- CAJO HAJA ALGUMA DIVERGENCIA NO CADASTRO COMUNIQUE AO SEU SUPERVISOR DO SISTEMA - "
        "OS DADOS SÃO ATUALIZADOS DE ACORDO COM AS FOMTES DO :IBGE ",
        "O CADASTRO DA PAIS -FAZ PARTE DO CADASTRO BASICO DO SISTEMA -ATUALIZADO NA ATUALIZAÇÃO DO SISTEMA - ESTE "
        "FORMULARIO APENAS PERMITE CONSULTA AO CADASTRO",
        "DIGITE O NOME DO PAIS E TECLE ENTER ,LOGO APOS SELECIONE UM ITEM DA GRID",
        1305,
        "NOME DO PAIS",
        "CMBREGIAOCST",
        "CONTINENTE",
        "ZTR_CONTINENTE",
        "CONTINENTE",
        "cCTNTE",
        "P.cCTNTE",  // a continent chosen limits the countries to it
        true,
        false,
        false,
        false,
        true,
        {QStringLiteral("CODIGO"), QStringLiteral("PAIS")},
        "PAIS",
        {{QStringLiteral("PAIS"), QStringLiteral("P.PAIS")}, {QStringLiteral("CODIGO"), QStringLiteral("P.cPAIS")}},
        QStringLiteral("SELECT P.cPAIS, P.PAIS, I.AREA, I.POPULACAO, I.LINGUA, P.cCTNTE FROM ZTR_PAIS P "
                       "LEFT JOIN ZTR_PAIS_IBGE I ON I.cPAIS = P.cPAIS WHERE P.SIT_REG = 'E'"),
        "P.PAIS",
        QStringLiteral("SELECT P.cPAIS, P.PAIS, I.AREA, I.POPULACAO, I.LINGUA FROM ZTR_PAIS P "
                       "LEFT JOIN ZTR_PAIS_IBGE I ON I.cPAIS = P.cPAIS WHERE P.SIT_REG = 'E'"),
        "P.cPAIS",
        "LBLCPAIS",
        {{"CODIGO", 900, Alinhamento::Centro},
         {"NOME D0 PAIS", 4000, Alinhamento::Esquerda},
         {"AREA", 2000, Alinhamento::Esquerda},
         {"POPULAÇÃO", 2000, Alinhamento::Esquerda}},
        {{"PAIS.:", "LBLPAIS", "PAIS"},
         {"cPAIS", "LBLCPAIS", "cPAIS"},
         {"POPULAÇÃO", "LBLPOPULACAO", "POPULACAO"},
         {"AREA TERRITORIAL", "LBLAREA", "AREA"},
         {"LINGUA", "LBLLINGUA", "LINGUA"}},
        {QStringLiteral("LBLPAIS"), QStringLiteral("LBLCPAIS")},
        {
            {QStringLiteral("Form_Load"), {"S365000", "Form_Load"}},
            {QStringLiteral("IDENTIFICAR_FORMULARIO"), {"S365001", "IDENTIFICAR_FORMULARIO"}},
            {QStringLiteral("BTSAIR_Click"), {"S365003", "BTSAIR_Click"}},
            {QStringLiteral("MOSTRAR_DADOS"), {"S365004", "MOSTRAR_DADOS"}},
            {QStringLiteral("CMBSEL_Click"), {"S365005", "CMBSEL_Click"}},
            {QStringLiteral("INICIAR_TELA"), {"S365006", "INICIAR_TELA"}},
            {QStringLiteral("LIMPAR_CAMPOS"), {"S365007", "LIMPAR_CAMPOS"}},
            {QStringLiteral("CARREGAR_COMBO"), {"S365008", "CARREGAR_COMBO"}},
            {QStringLiteral("GRIDDADOS_Click"), {"S365009", "GRIDDADOS_Click"}},
            {QStringLiteral("AJUSTAR_GRIDDADOS"), {"S365010", "AJUSTAR_GRIDDADOS"}},
            {QStringLiteral("CARREGAR_GRIDDADOS"), {"S365011", "CARREGAR_GRIDDADOS"}},
            {QStringLiteral("IMPRESSAO"), {"S365012", "IMPRESSAO"}},
            {QStringLiteral("GRAVAR_IMPRSIS"), {"S365013", "GRAVAR_IMPRSIS"}},
            {QStringLiteral("MOSTRAR_BOTOES"), {"S365014", "MOSTRAR_BOTOES"}},
            {QStringLiteral("MOSTRAR_OBJETOS"), {"S365015", "MOSTRAR_BOTOES"}},
            {QStringLiteral("CMBREGIAOCST_Click"), {"S365016", "CMBREGIAOCST_Click"}},
            {QStringLiteral("TXTPESQUISA_Change"), {"S365017", "TXTPESQUISA_Change"}},
            {QStringLiteral("TXTPESQUISA_KeyPress"), {"S365018", "TXTPESQUISA_KeyPress"}},
            {QStringLiteral("CMBORDENAR_Click"), {"S365020", "CMBORDENAR_Click"}},
            {QStringLiteral("BTPESQUISAR_Click"), {"S365021", "BTPESQUISAR_Click"}},
            {QStringLiteral("LBLMNOMEPRODUTO_Click"), {"S365022", "LBLMNOMEPRODUTO_Click"}},
            {QStringLiteral("LBLLIMPARPESQUISA_Click"), {"S365026", "LBLLIMPARPESQUISA_Click"}},
            {QStringLiteral("BTCancel_Click"), {"S365027", "BTCANCEL_Click"}},
        },
        QSize(709, 380),
        true,
    };
    // Built on the first call and shared by later ones, so opening the screen again does not build
    // the texts anew.
    return p;
}

SIS_SUBFRMCADASTRO_PAIS::SIS_SUBFRMCADASTRO_PAIS() : TelaConsultaGeo(perfilPais()) {}

}  // namespace korv
