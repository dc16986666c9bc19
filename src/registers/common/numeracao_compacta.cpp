/*
 * Fills in the part of a profile that says how its routines are numbered and its tabs captioned.
 * It reads the form number and the table name from the profile, so both must be set before the
 * call, and a member's own differences must be made after it.
 */
#include "registers/common/numeracao_compacta.h"

namespace korv {

void numeracaoCompacta(PerfilCadastro &p) {
    // With form number 12 the prefix is "S12", and CONSISTE, number 20 in the table below, has the
    // location S12020.
    p.prefixoErro = QStringLiteral("S") + QString::number(p.cfs);
    p.formatoLocal = FormatoLocal::Compacto;
    p.textos.abaDados = QStringLiteral("DADOS");
    p.textos.abaEndereco = QStringLiteral("ENDEREÇO");
    p.textos.abaInfo = QStringLiteral("INFORMAÇOES");
    // This assignment replaces the whole table, so entries put in earlier are lost. The gaps in
    // the numbers are deliberate places in the sequence: closing them would change the location
    // codes of the routines that follow.
    p.rotinas = tabelaRotinas({
        {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"BTPESQUISAR_Click", 2}, {"MOSTRAR_OBJETOS", 6},
        {"INICIAR_TELA", 8}, {"CARREGAR_COMBO", 9}, {"LIMPAR_CAMPOS", 10}, {"BTAJUDA_Click", 11}, {"BTCancel_Click", 12},
        {"BTCEP_Click", 13}, {"BtAlterar_Click", 14}, {"BTCONTATO_Click", 16}, {"btexcluir_Click", 17, "BtExcluir_Click"},
        {"BTSAIR_Click", 19}, {"CONSISTE", 20}, {"BTSALVAR_Click", 21}, {"CARREGAR_DADOS", 22},
        {"CMBCOMPLEMENTO_Click", 23}, {"CmbOpcao_Click", 24}, {"CMBSEL_Click", 25}, {"CMBCADASTRO_Click", 26},
        {"MOSTRAR_DADOS", 28}, {"FRACLIENTE_DragDrop", 31}, {"GRIDDADOS_Click", 32},
        {"MNU_CEP_Click", 33, "MNU_FRMCACCLI_CEP_Click"}, {"MSKCEP_KeyPress", 35}, {"MOSTRAR_CEP", 36},
        {"MSKFAX_LostFocus", 39}, {"MSKTELEFONE_LostFocus", 41}, {"LBLMNOMEPRODUTO_Click", 42}, {"OPTFIM_Click", 43},
        {"OPTQQPARTE_Click", 44}, {"OPTCOMECA_Click", 45}, {"LBLLIMPARPESQUISA_Click", 46}, {"TXTEMAIL_LostFocus", 52},
        {"TXTNUMERO_LostFocus", 54}, {"MSKCNPJ_LostFocus", 57}, {"AJUSTAR_GRIDCONTATO", 58},
        {"CARREGAR_GRIDCONTATO", 59}, {"MOSTRAR_BOTOES", 60}, {"TXTPESQUISA_Change", 63}, {"TXTPESQUISA_KeyPress", 64},
        {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"},
        {"AJUSTAR_GRIDFONE", 68}, {"CARREGAR_GRIDFONE", 69}, {"AJUSTAR_GRIDCOM", 70}, {"CARREGAR_GRIDCOM", 71},
        {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73}, {"CMBPESQUISA_Click", 74}, {"CMBSELPESQUISA_Click", 75},
        {"MSKCEP_PESQUISA_KeyPress", 80}, {"CmbClasse_Click", 81}, {"CMBINDICADORIE_Click", 83}});
    // The save routine is entered apart because its name depends on the member's table, while its
    // key stays GRAVAR for all of them.
    p.rotinas.insert(QStringLiteral("GRAVAR"), {76, QStringLiteral("GRAVAR_") + p.tabela});
}

}  // namespace korv
