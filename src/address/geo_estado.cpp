/*
 * Describes the state register as data for TelaConsultaGeo, which does the searching and showing.
 * The search lists states by name, optionally within a region, and the code in the first grid
 * column becomes the key, kept in LBLCUF, that selects the record. Here a choice of order repeats
 * the search at once, and a choice of region does so when a text is typed. The record query adds
 * the population and area that the list does not carry.
 */
#include "address/geo_consulta.h"

#include "platform/flexgrid.h"

namespace korv {

// The values are matched to PerfilConsultaGeo by position, so a member added in the middle of the
// struct needs its value at the same place here. The flags switch on the search by region and by
// order, keep the operation combo enabled while searching, so another operation can be picked
// without cancelling, and clear the text on entry. The state filter must stay off: its condition
// names S.cUF, and these statements have no alias S.
const PerfilConsultaGeo &perfilEstado() {
    // WHERE 1 = 1 filters nothing and gives the appended AND conditions a clause to join. With
    // region code 3 and the order CODIGO, the search ends in WHERE 1 = 1 AND F.ESTADO LIKE ? AND
    // F.cREGIAO = ? ORDER BY F.cUF. The first four columns must match the four grid headings in
    // order: code, name, region, country. The left joins keep a state whose country, region or
    // statistics row is missing. In the routine table the key is the name given to rotina, and the
    // pair holds its code and the name recorded for it.
    static const PerfilConsultaGeo p{
        "SIS_SUBFRMCADASTRO_ESTADO",
        364,
        "CADASTRO DE ESTADO",
        "CADASTRO ESTADO",
        "CADASTRO DO ESTADO",
        "O CADASTRO DO ESTADO - E FORNECIDO PELO SISTEMA KORVANDE - SUA ATUALIZAÇÃO -MANUTENÇÃO E FEITA JUNTO A "
        "ATUALIZAÇÃO DO SISTEMA- CAJO HAJA ALGUMA DIVERGENCIA NO CADASTRO COMUNIQUE AO SEU SUPERVISOR DO SISTEMA - "
        "OS DADOS SÃO ATUALIZADOS DE ACORDO COM AS FOMTES DO :IBGE ",
        "O CADASTRO DA ESTADO -FAZ PARTE DO CADASTRO BASICO DO SISTEMA -ATUALIZADO NA ATUALIZAÇÃO DO SISTEMA - ESTE "
        "FORMULARIO APENAS PERMITE CONSULTA AO CADASTRO",
        "DIGITE O NOME DO ESTADO E TECLE ENTER ,LOGO APOS SELECIONE UM ITEM DA GRID",
        1304,
        "NOME DO ESTADO",
        "CMBREGIAOCST",
        "REGIÃO",
        "ZTR_REGIAO",
        "REGIAO",
        "cREGIAO",
        "F.cREGIAO",
        true,
        false,
        true,
        true,
        true,
        {QStringLiteral("CODIGO"), QStringLiteral("ESTADO")},
        "ESTADO",
        {{QStringLiteral("ESTADO"), QStringLiteral("F.ESTADO")}, {QStringLiteral("CODIGO"), QStringLiteral("F.cUF")}},
        // Every state row, whatever its status.
        QStringLiteral("SELECT F.cUF, F.ESTADO, R.REGIAO, P.PAIS, F.UF, F.cREGIAO, P.cPAIS FROM ZTR_UF F "
                       "LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS "
                       "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = F.cREGIAO WHERE 1 = 1"),
        "F.ESTADO",
        QStringLiteral("SELECT F.cUF, F.ESTADO, R.REGIAO, P.PAIS, F.UF, F.cREGIAO, P.cPAIS, IB.POPULACAO, IB.AREA "
                       "FROM ZTR_UF F LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS "
                       "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = F.cREGIAO "
                       "LEFT JOIN ZTR_UF_IBGE IB ON IB.cUF = F.cUF WHERE 1 = 1"),
        "F.cUF",
        "LBLCUF",
        {{"CODIGO", 900, Alinhamento::Centro},
         {"NOME D0 ESTADO", 4000, Alinhamento::Esquerda},
         {"REGIAO", 1000, Alinhamento::Esquerda},
         {"PAIS", 4000, Alinhamento::Esquerda}},
        {{"ESTADO.:", "LBLESTADO", "ESTADO"},
         {"UF.:", "LBLUF", "UF"},
         {"cUF.:", "LBLCUF", "cUF"},
         {"PAIS.:", "LBLPAIS", "PAIS"},
         {"cPAIS", "LBLCPAIS", "cPAIS"},
         {"REGIAO DO PAIS.:", "LBLREGIAOPAIS", "REGIAO"},
         {"POPULAÇÃO.:", "LBLPOPULACAO", "POPULACAO"},
         {"AREA TERRITORIAL", "LBLAREA", "AREA"}},
        {QStringLiteral("LBLESTADO"), QStringLiteral("LBLPAIS"), QStringLiteral("LBLCUF"), QStringLiteral("LBLCPAIS"),
         QStringLiteral("LBLUF")},
        {
            {QStringLiteral("Form_Load"), {"S364000", "Form_Load"}},
            {QStringLiteral("IDENTIFICAR_FORMULARIO"), {"S364001", "IDENTIFICAR_FORMULARIO"}},
            {QStringLiteral("BTCancel_Click"), {"S364002", "BTCANCEL_Click"}},
            {QStringLiteral("BTSAIR_Click"), {"S364004", "BTSAIR_Click"}},
            {QStringLiteral("MOSTRAR_DADOS"), {"S364005", "MOSTRAR_DADOS"}},
            {QStringLiteral("CMBSEL_Click"), {"S364006", "CMBSEL_Click"}},
            {QStringLiteral("INICIAR_TELA"), {"S364007", "INICIAR_TELA"}},
            {QStringLiteral("LIMPAR_CAMPOS"), {"S364008", "LIMPAR_CAMPOS"}},
            {QStringLiteral("CARREGAR_COMBO"), {"S364009", "CARREGAR_COMBO"}},
            {QStringLiteral("GRIDDADOS_Click"), {"S364010", "GRIDDADOS_Click"}},
            {QStringLiteral("AJUSTAR_GRIDDADOS"), {"S364011", "AJUSTAR_GRIDDADOS"}},
            {QStringLiteral("CARREGAR_GRIDDADOS"), {"S364012", "CARREGAR_GRIDDADOS"}},
            {QStringLiteral("IMPRESSAO"), {"S364013", "IMPRESSAO"}},
            {QStringLiteral("GRAVAR_IMPRSIS"), {"S364014", "GRAVAR_IMPRSIS"}},
            {QStringLiteral("MOSTRAR_BOTOES"), {"S364015", "MOSTRAR_BOTOES"}},
            {QStringLiteral("MOSTRAR_OBJETOS"), {"S364016", "MOSTRAR_BOTOES"}},
            {QStringLiteral("CMBREGIAOCST_Click"), {"S364017", "CMBREGIAOCST_Click"}},
            {QStringLiteral("TXTPESQUISA_Change"), {"S364018", "TXTPESQUISA_Change"}},
            {QStringLiteral("TXTPESQUISA_KeyPress"), {"S364019", "TXTPESQUISA_KeyPress"}},
            {QStringLiteral("CMBORDENAR_Click"), {"S364020", "CMBORDENAR_Click"}},
            {QStringLiteral("BTPESQUISAR_Click"), {"S364021", "BTPESQUISAR_Click"}},
            {QStringLiteral("LBLMNOMEPRODUTO_Click"), {"S364022", "LBLMNOMEPRODUTO_Click"}},
            {QStringLiteral("LBLLIMPARPESQUISA_Click"), {"S364026", "LBLLIMPARPESQUISA_Click"}},
        },
        QSize(709, 380),
        true,
    };
    // TelaConsultaGeo stores this reference, so the object has to be static and stay unchanged
    // while screens are open.
    return p;
}

SIS_SUBFRMCADASTRO_ESTADO::SIS_SUBFRMCADASTRO_ESTADO() : TelaConsultaGeo(perfilEstado()) {}

}  // namespace korv
