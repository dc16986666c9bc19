/*
 * Holds the two sets of parameters that turn one screen class into two registers, and the
 * constructors that choose between them. Each subclass passes its profile to TelaBairro, which
 * keeps a reference and not a copy, so a profile has to outlive the screens built on it. The
 * routine tables are keyed by routine name, and each entry pairs a code with a name as text.
 */
#include "address/geo_bairro.h"

namespace korv {

// The profile is built on the first call and the same object is returned from then on. Returning a
// local or temporary object instead would leave the reference kept by TelaBairro dangling.
const PerfilBairro &perfilBairro() {
    // The values follow the order in which PerfilBairro declares its fields. Several neighbours
    // are plain text of the same type, so two swapped captions would still compile. In the table
    // the key and the name beside it may differ, as with BTCancel_Click and "BTCANCEL_Click", and
    // keys are case sensitive, so look an entry up by its key exactly as written. A key may stand
    // only once, since the hash holds one value for each.
    static const PerfilBairro p{
        "SIS_SUBFRMCADASTRO_BAIRRO",
        73,
        "CADASTRO BAIRRO",
        "CADASTRO DE BAIRRO",
        "NOME DO BAIRRO",
        false,
        {
            {QStringLiteral("Form_Load"), {"S-0073-00000", "Form_Load"}},
            {QStringLiteral("IDENTIFICAR_FORMULARIO"), {"S-0073-00001", "IDENTIFICAR_FORMULARIO"}},
            {QStringLiteral("INICIAR_TELA"), {"S-0073-00002", "INICIAR_TELA"}},
            {QStringLiteral("LIMPAR_CAMPOS"), {"S-0073-00003", "LIMPAR_CAMPOS"}},
            {QStringLiteral("CARREGAR_COMBO"), {"S-0073-00004", "CARREGAR_COMBO"}},
            {QStringLiteral("MOSTRAR_BOTOES"), {"S-0073-00005", "MOSTRAR_BOTOES"}},
            {QStringLiteral("MOSTRAR_OBJETOS"), {"S-0073-00006", "MOSTRAR_BOTOES"}},
            {QStringLiteral("CONSISTE"), {"S-0073-00007", "CONSISTE"}},
            {QStringLiteral("CMBSEL_Click"), {"S-0073-00009", "CMBSEL_Click"}},
            {QStringLiteral("MOSTRAR_DADOS"), {"S-0073-00012", "MOSTRAR_DADOS"}},
            {QStringLiteral("GRAVAR_ZTR_BAIRRO"), {"S-0073-00016", "GRAVAR_ZTR_BAIRRO"}},
            {QStringLiteral("TXTBAIRRO_KeyPress"), {"S-0073-00018", "TXTBAIRRO_KeyPress"}},
            {QStringLiteral("BTCancel_Click"), {"S-0073-00101", "BTCANCEL_Click"}},
            {QStringLiteral("BTALTERAR_Click"), {"S-0073-00102", "BTALTERAR_Click"}},
            {QStringLiteral("BtExcluir_Click"), {"S-0073-00105", "BtExcluir_Click"}},
            {QStringLiteral("CMBREGIAO_Click"), {"S-0073-00002", "CMBREGIAO_Click"}},
            {QStringLiteral("BtSalvar_Click"), {"S-0073-00007", "BTSALVAR_Click"}},
            {QStringLiteral("CMBCIDADE_Click"), {"S-0073-00009", "CMBCIDADE_Click"}},
            {QStringLiteral("CMBESTADO_Click"), {"S-0073-00010", "CMBESTADO_Click"}},
            {QStringLiteral("BTSAIR_Click"), {"S-0073-00031", "BTSAIR_Click"}},
            {QStringLiteral("GRIDDADOS_Click"), {"S-0073-00017", "GRIDDADOS_Click"}},
            {QStringLiteral("AJUSTAR_GRIDDADOS"), {"S-0073-00019", "AJUSTAR_GRIDDADOS"}},
            {QStringLiteral("CARREGAR_GRIDDADOS"), {"S-0073-00020", "CARREGAR_GRIDDADOS"}},
            {QStringLiteral("IMPRESSAO"), {"S-0073-00021", "IMPRESSAO"}},
            {QStringLiteral("GRAVAR_IMPRSIS"), {"S-0073-00022", "GRAVAR_IMPRSIS"}},
            {QStringLiteral("CMBREGIAOCST_Click"), {"S-0073-00025", "CMBREGIAO_Click"}},
            {QStringLiteral("TXTPESQUISA_Change"), {"S-0073-00026", "TXTPESQUISA_Change"}},
            {QStringLiteral("TXTPESQUISA_KeyPress"), {"S-0073-00027", "TXTPESQUISA_KeyPress"}},
            {QStringLiteral("LBLLIMPARPESQUISA_Click"), {"S-0073-00028", "LBLLIMPARPESQUISA_Click"}},
            {QStringLiteral("CMBORDENAR_Click"), {"S-0073-00029", "CMBORDENAR_Click"}},
            {QStringLiteral("CMBESTADO_CST_Click"), {"S-0073-00030", "CMBESTADO_CST_Click"}},
            {QStringLiteral("CMBCIDADE_CST_Click"), {"S-0073-00031", "CMBCIDADE_CST_Click"}},
            {QStringLiteral("BTPESQUISAR_Click"), {"S-0073-00032", "BTPESQUISAR_Click"}},
            {QStringLiteral("LBLMNOMEPRODUTO_Click"), {"S-0073-00032", "LBLMNOMEPRODUTO_Click"}},
        },
        QSize(709, 511),
    };
    return p;
}

// This table has the keys of the other profile plus three of its own: BtImp_Click, CMBOPCAO_Click
// and CMBREGIAO_CST_Click. Neither table falls back on the other, so a code for a routine that
// both registers run has to be entered in both.
const PerfilBairro &perfilGerencial() {
    // Codes here are written without dashes: Form_Load is "S447000", against "S-0073-00000" in the
    // other profile, so nothing should rely on one common format. The title has accented letters
    // in a plain char literal, so its bytes depend on the encoding the file is compiled with, and
    // it must be decoded accordingly when turned into a QString. The width equals that of the
    // other profile; only the height differs, 448 against 511.
    static const PerfilBairro p{
        "SIS_SUBFRMCADASTRO_GERENCIAL",
        447,
        "CADASTRO GERENCIAL",
        "CADASTRO DE FUNÇÃO GERENCIAL",
        "NOME ",
        true,
        {
            {QStringLiteral("Form_Load"), {"S447000", "Form_Load"}},
            {QStringLiteral("IDENTIFICAR_FORMULARIO"), {"S447001", "IDENTIFICAR_FORMULARIO"}},
            {QStringLiteral("CMBREGIAO_Click"), {"S447002", "CMBREGIAO_Click"}},
            {QStringLiteral("BTALTERAR_Click"), {"S447003", "BTALTERAR_Click"}},
            {QStringLiteral("BTCancel_Click"), {"S447004", "BTCANCEL_Click"}},
            {QStringLiteral("BtExcluir_Click"), {"S447005", "BtExcluir_Click"}},
            {QStringLiteral("BtImp_Click"), {"S447006", "BtImp_Click"}},
            {QStringLiteral("BTSAIR_Click"), {"S447007", "BTSAIR_Click"}},
            {QStringLiteral("BtSalvar_Click"), {"S447008", "BTSALVAR_Click"}},
            {QStringLiteral("MOSTRAR_DADOS"), {"S447009", "MOSTRAR_DADOS"}},
            {QStringLiteral("CMBCIDADE_Click"), {"S447010", "CMBCIDADE_Click"}},
            {QStringLiteral("CMBESTADO_Click"), {"S447011", "CMBESTADO_Click"}},
            {QStringLiteral("CMBSEL_Click"), {"S447012", "CMBSEL_Click"}},
            {QStringLiteral("INICIAR_TELA"), {"S447013", "INICIAR_TELA"}},
            {QStringLiteral("LIMPAR_CAMPOS"), {"S447014", "LIMPAR_CAMPOS"}},
            {QStringLiteral("CARREGAR_COMBO"), {"S447015", "CARREGAR_COMBO"}},
            {QStringLiteral("CONSISTE"), {"S447016", "CONSISTE"}},
            {QStringLiteral("GRAVAR_ZTR_BAIRRO"), {"S447017", "GRAVAR_ZTR_BAIRRO"}},
            {QStringLiteral("GRIDDADOS_Click"), {"S447018", "GRIDDADOS_Click"}},
            {QStringLiteral("TXTBAIRRO_KeyPress"), {"S447019", "TXTBAIRRO_KeyPress"}},
            {QStringLiteral("AJUSTAR_GRIDDADOS"), {"S447020", "AJUSTAR_GRIDDADOS"}},
            {QStringLiteral("CARREGAR_GRIDDADOS"), {"S447021", "CARREGAR_GRIDDADOS"}},
            {QStringLiteral("IMPRESSAO"), {"S447022", "IMPRESSAO"}},
            {QStringLiteral("GRAVAR_IMPRSIS"), {"S447023", "GRAVAR_IMPRSIS"}},
            {QStringLiteral("MOSTRAR_BOTOES"), {"S447024", "MOSTRAR_BOTOES"}},
            {QStringLiteral("MOSTRAR_OBJETOS"), {"S447025", "MOSTRAR_BOTOES"}},
            {QStringLiteral("CMBREGIAOCST_Click"), {"S447026", "CMBREGIAO_Click"}},
            {QStringLiteral("TXTPESQUISA_Change"), {"S447027", "TXTPESQUISA_Change"}},
            {QStringLiteral("TXTPESQUISA_KeyPress"), {"S447028", "TXTPESQUISA_KeyPress"}},
            {QStringLiteral("CMBOPCAO_Click"), {"S447029", "CMBCONSULTA_Click"}},
            {QStringLiteral("CMBORDENAR_Click"), {"S447030", "CMBORDENAR_Click"}},
            {QStringLiteral("CMBESTADO_CST_Click"), {"S447031", "CMBESTADO_CST_Click"}},
            {QStringLiteral("CMBCIDADE_CST_Click"), {"S447032", "CMBCIDADE_CST_Click"}},
            {QStringLiteral("BTPESQUISAR_Click"), {"S447033", "BTPESQUISAR_Click"}},
            {QStringLiteral("CMBREGIAO_CST_Click"), {"S447034", "CMBREGIAO_CST_Click"}},
            {QStringLiteral("LBLMNOMEPRODUTO_Click"), {"S447035", "LBLMNOMEPRODUTO_Click"}},
            {QStringLiteral("LBLLIMPARPESQUISA_Click"), {"S447039", "LBLLIMPARPESQUISA_Click"}},
        },
        QSize(709, 448),
    };
    return p;
}

// While the TelaBairro constructor runs, the object is not yet a SIS_SUBFRMCADASTRO_BAIRRO, so a
// virtual call made there would not reach an override in this subclass. What differs between the
// registers is therefore given as a profile argument, ready before the base is built.
SIS_SUBFRMCADASTRO_BAIRRO::SIS_SUBFRMCADASTRO_BAIRRO() : TelaBairro(perfilBairro()) {}
// This profile sets gerencial to true. The widgets marked in the class as belonging to the
// managerial register start as null pointers, so code shared by both screens must check the
// profile or the pointer before using them.
SIS_SUBFRMCADASTRO_GERENCIAL::SIS_SUBFRMCADASTRO_GERENCIAL() : TelaBairro(perfilGerencial()) {}

}  // namespace korv
