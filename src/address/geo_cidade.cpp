/*
 * Describes the city register as data: a profile with texts, SQL, grid columns and record fields,
 * which the screen class hands to TelaConsultaGeo, where the behaviour lives. A search extends the
 * first statement with a name pattern and, when chosen, a state and a region. A click on a grid
 * row puts that row's code into LBLCMUN, and the second statement reads the record by it. LBLCUF
 * has two uses: the state filter reads it, and the record writes the city's state code there.
 */
#include "address/geo_consulta.h"

#include "platform/flexgrid.h"

namespace korv {

// The values are positional and must follow the member order of PerfilConsultaGeo; two of the five
// flags in a row could be swapped without a compile error. Here a region choice does not search by
// itself, the state filter exists, an order choice waits for the next search, and the operation
// combo is disabled while searching. Entering the search does not itself clear the text;
// TXTPESQUISA is instead among the fields that LIMPAR_CAMPOS empties.
const PerfilConsultaGeo &perfilCidade() {
    // Both statements end inside a WHERE clause because conditions are appended with AND; hence
    // WHERE 1 = 1 in the record query. With a state, a region and the order CIDADE, the search
    // ends in S.SIT_REG = 'E' AND S.CIDADE LIKE ? AND S.cUF = ? AND S.cREGIAO = ? ORDER BY
    // S.CIDADE. CARREGAR_GRIDDADOS has the alias S written into its state condition, so ZTR_CIDADE
    // must keep it. The city code must stay the first column, where the key of a clicked row is
    // read.
    static const PerfilConsultaGeo p{
        "SIS_SUBFRMCADASTRO_CIDADE",
        363,
        "CADASTRO DE CIDADE",
        "CADASTRO CIDADE",
        "CADASTRO DE CIDADE",
        "O CADASTRO DA CIDADE - E FORNECIDO PELO SISTEMA KORVANDE - SUA ATUALIZAÇÃO -MANUTENÇÃO E FEITA JUNTO A "
        "ATUALIZAÇÃO DO SISTEMA- CAJO HAJA ALGUMA DIVERGENCIA NO CADASTRO COMUNIQUE AO SEU SUPERVISOR DO SISTEMA - "
        "OS DADOS SÃO ATUALIZADOS DE ACORDO COM AS FOMTES DO :IBGE ",
        "O CADASTRO DA CIDADE -FAZ PARTE DO CADASTRO BASICO DO SISTEMA -ATUALIZADO NA ATUALIZAÇÃO DO SISTEMA - ESTE "
        "FORMULARIO APENAS PERMITE CONSULTA AO CADASTRO",
        nullptr,  // the help line stays as it is
        1303,
        "NOME DA CIDADE",
        "CMBREGIAO_CST",
        "REGIÃO.:",
        "ZTR_REGIAO",
        "REGIAO",
        "cREGIAO",
        "S.cREGIAO",
        false,
        true,
        false,
        false,
        false,
        {QStringLiteral("CODIGO"), QStringLiteral("CIDADE")},
        "CIDADE",
        {{QStringLiteral("CIDADE"), QStringLiteral("S.CIDADE")}, {QStringLiteral("CODIGO"), QStringLiteral("S.cMun")}},
        QStringLiteral("SELECT S.cMun, S.CIDADE, R.REGIAO, F.ESTADO FROM ZTR_CIDADE S "
                       "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
                       "LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS "
                       "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = S.cREGIAO WHERE S.SIT_REG = 'E'"),
        "S.CIDADE",
        // Whatever the city's status; a state, country, region, statistics
        // or dialling-code row that is missing leaves its fields empty.
        QStringLiteral("SELECT S.cMun, S.CIDADE, S.cRegUF, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS, R.REGIAO, "
                       "IB.POPULACAO, IB.AREA, D.DDD FROM ZTR_CIDADE S "
                       "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
                       "LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS "
                       "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = S.cREGIAO "
                       "LEFT JOIN ZTR_CIDADE_IBGE IB ON IB.cMUN = S.cMun "
                       "LEFT JOIN ZTR_CIDADE_DDD D ON D.cMun = S.cMun WHERE 1 = 1"),
        "S.cMun",
        "LBLCMUN",
        {{"CODIGO", 900, Alinhamento::Centro},
         {"NOME DA CIDADE", 4000, Alinhamento::Esquerda},
         {"REGIAO", 1000, Alinhamento::Esquerda},
         {"ESTADO", 4000, Alinhamento::Esquerda}},
        {{"CIDADE.:", "LBLCIDADE", "CIDADE"},
         {"ESTADO.:", "LBLESTADO", "ESTADO"},
         {"PAIS.:", "LBLPAIS", "PAIS"},
         {"cMUN", "LBLCMUN", "cMun"},
         {"cUF", "LBLCUF", "cUF"},
         {"UF", "LBLUF", "UF"},
         {"cPAIS", "LBLCPAIS", "cPAIS"},
         {"DDD", "LBLDDD", "DDD"},
         {"POPULAÇÃO", "LBLPOPULACAO", "POPULACAO"},
         {"AREA TERRITORIAL", "LBLAREA", "AREA"},
         {"REGIAO DO PAIS", "LBLREGIAOPAIS", "REGIAO"},
         {"REGIAO UF", "LBLREGIAOUF", "cRegUF"}},
        {QStringLiteral("LBLCIDADE"), QStringLiteral("LBLESTADO"), QStringLiteral("LBLPAIS"), QStringLiteral("LBLCMUN"),
         QStringLiteral("LBLCPAIS"), QStringLiteral("LBLCUF"), QStringLiteral("LBLUF"), QStringLiteral("TXTPESQUISA")},
        {
            {QStringLiteral("Form_Load"), {"S363000", "Form_Load"}},
            {QStringLiteral("IDENTIFICAR_FORMULARIO"), {"S363001", "IDENTIFICAR_FORMULARIO"}},
            {QStringLiteral("BTCancel_Click"), {"S363002", "BTCANCEL_Click"}},
            {QStringLiteral("BtImp_Click"), {"S363003", "BtImp_Click"}},
            {QStringLiteral("BTSAIR_Click"), {"S363004", "BTSAIR_Click"}},
            {QStringLiteral("MOSTRAR_DADOS"), {"S363005", "MOSTRAR_DADOS"}},
            {QStringLiteral("CMBSEL_Click"), {"S363006", "CMBSEL_Click"}},
            {QStringLiteral("INICIAR_TELA"), {"S363007", "INICIAR_TELA"}},
            {QStringLiteral("LIMPAR_CAMPOS"), {"S363008", "LIMPAR_CAMPOS"}},
            {QStringLiteral("CARREGAR_COMBO"), {"S363009", "CARREGAR_COMBO"}},
            {QStringLiteral("GRIDDADOS_Click"), {"S363010", "GRIDDADOS_Click"}},
            {QStringLiteral("AJUSTAR_GRIDDADOS"), {"S363011", "AJUSTAR_GRIDDADOS"}},
            {QStringLiteral("CARREGAR_GRIDDADOS"), {"S363012", "CARREGAR_GRIDDADOS"}},
            {QStringLiteral("GRAVAR_IMPRSIS"), {"S363013", "GRAVAR_IMPRSIS"}},
            {QStringLiteral("MOSTRAR_BOTOES"), {"S363014", "MOSTRAR_BOTOES"}},
            {QStringLiteral("MOSTRAR_OBJETOS"), {"S363015", "MOSTRAR_BOTOES"}},
            {QStringLiteral("TXTPESQUISA_Change"), {"S363016", "TXTPESQUISA_Change"}},
            {QStringLiteral("TXTPESQUISA_KeyPress"), {"S363017", "TXTPESQUISA_KeyPress"}},
            {QStringLiteral("CMBORDENAR_Click"), {"S363018", "CMBORDENAR_Click"}},
            {QStringLiteral("CMBESTADO_CST_Click"), {"S363019", "CMBESTADO_CST_Click"}},
            {QStringLiteral("BTPESQUISAR_Click"), {"S363020", "BTPESQUISAR_Click"}},
            {QStringLiteral("CMBREGIAOCST_Click"), {"S363021", "CMBREGIAO_CST_Click"}},
            {QStringLiteral("LBLMNOMEPRODUTO_Click"), {"S363022", "LBLMNOMEPRODUTO_Click"}},
            {QStringLiteral("LBLLIMPARPESQUISA_Click"), {"S363026", "LBLLIMPARPESQUISA_Click"}},
            {QStringLiteral("IMPRESSAO"), {"S363027", "IMPRESSAO"}},
        },
        QSize(709, 489),
        false,  // the search text is left where it stands in the tab order
    };
    return p;
}

// The base constructor already runs Form_Load. A virtual method overridden in this class would not
// be reached from that first pass, as the object is still a TelaConsultaGeo then.
SIS_SUBFRMCADASTRO_CIDADE::SIS_SUBFRMCADASTRO_CIDADE() : TelaConsultaGeo(perfilCidade()) {}

}  // namespace korv
