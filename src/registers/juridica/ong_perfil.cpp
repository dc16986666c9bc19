// The non-governmental organisation: the legal-entity template with its own
// values. Its operations are recognised by their process numbers; its search
// offers no referrer and no RG, which its rows do not keep; its help is its
// own.
#include "registers/juridica/membros.h"

namespace korv {

// Starts from the template's values and overrides some of them, so a setting not named here
// follows modeloJuridico.
const PerfilCadastro &perfilOng() {
    // The lambda runs once, on the first call, and its inner p becomes the constant outer p; later
    // calls return that same object.
    static const PerfilCadastro p = [] {
        // The last three numbers go in as include, consult, maintenance, so 923 comes before 922.
        // They must agree with the process rows in membroOng.
        PerfilCadastro p = modeloJuridico(22, 496, "SIS_FRMCADASTRO_ONG", "CADASTRO ONG", 921, 923, 922);
        p.tituloDesenho = QStringLiteral("CADASTRO DE ONG - ORGANIZAÇÃO PRIVADA NÃO GOVERNAMENTAL");
        p.prefixoErro = QStringLiteral("S496");
        p.formatoLocal = FormatoLocal::Compacto;
        // Criteria are matched by their exact names, accents included: one renamed in the template
        // would stay in this search.
        p.criterios.removeIf([](const CriterioPesquisa &c) {
            return c.nome == QStringLiteral("RG") || c.nome == QStringLiteral("INDICAÇÃO");
        });
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DA ONG - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA ORGANIZAÇÃO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.quadroDados = QStringLiteral("DADOS DA ORGANIZAÇÃO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA ORGANIZAÇÃO DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ORGANIZAÇÃO");
        // This assignment replaces the whole table the template supplied, so a routine left out
        // has no entry. Each row gives a key, its number and, where the recorded name differs from
        // the key, that name: GRAVAR is 76 under the name GRAVAR_SIS_RS_ONG. With prefix S496 and
        // three digits, 76 reads S496076.
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"BTPESQUISAR_Click", 2}, {"MOSTRAR_OBJETOS", 6}, {"INICIAR_TELA", 8},
            {"CARREGAR_COMBO", 9}, {"LIMPAR_CAMPOS", 10}, {"BTAJUDA_Click", 11}, {"BTCancel_Click", 12},
            {"BTCEP_Click", 13}, {"BtAlterar_Click", 14}, {"BTCONTATO_Click", 16, "BTCONTATO_Click "},
            {"btexcluir_Click", 17, "BtExcluir_Click"}, {"BTSAIR_Click", 19}, {"CONSISTE", 20}, {"BTSALVAR_Click", 21},
            {"CMBCOMPLEMENTO_Click", 23}, {"CmbOpcao_Click", 24}, {"CMBSEL_Click", 25}, {"CMBCADASTRO_Click", 26},
            {"MOSTRAR_DADOS", 28}, {"FRACLIENTE_DragDrop", 31}, {"GRIDDADOS_Click", 32},
            {"MNU_CEP_Click", 33, "GRIDDADOS_Click"}, {"MSKCEP_KeyPress", 35}, {"MOSTRAR_CEP", 36},
            {"MSKFAX_LostFocus", 39}, {"MSKTELEFONE_LostFocus", 41}, {"LBLMNOMEPRODUTO_Click", 42},
            {"OPTFIM_Click", 43}, {"OPTQQPARTE_Click", 44}, {"OPTCOMECA_Click", 45}, {"LBLLIMPARPESQUISA_Click", 46},
            {"TXTEMAIL_LostFocus", 52}, {"TXTNUMERO_LostFocus", 54}, {"MSKCNPJ_LostFocus", 57},
            {"AJUSTAR_GRIDCONTATO", 58}, {"CARREGAR_GRIDCONTATO", 59, "CARREGA_GRIDCONTATO"}, {"MOSTRAR_BOTOES", 60},
            {"TXTPESQUISA_Change", 63}, {"TXTPESQUISA_KeyPress", 64}, {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"}, {"AJUSTAR_GRIDFONE", 68}, {"CARREGAR_GRIDFONE", 69},
            {"AJUSTAR_GRIDCOM", 70}, {"CARREGAR_GRIDCOM", 71}, {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73},
            {"CMBSELPESQUISA_Click", 75}, {"GRAVAR", 76, "GRAVAR_SIS_RS_ONG"}, {"MSKCEP_PESQUISA_KeyPress", 80},
            {"CmbClasse_Click", 81}, {"CMBINDICADORIE_Click", 83}});
        // The catalogue routine records the location code of another form.
        p.locaisProprios.insert(QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S093001"));
        return p;
    }();
    return p;
}

// Carries the profile function itself, not its result, with the species, processes and noun. In
// ligarMembro a species is looked up by its text and inserted when missing, so rewording one adds
// a row and leaves the old one. The noun opens the duplicate message: "ESTA ONG JA POSSUI
// CADASTRO".
MembroJuridico membroOng() {
    return {perfilOng,
            {QStringLiteral("ASSOCIAÇÃO"), QStringLiteral("OSCIP"), QStringLiteral("INSTITUTO")},
            {{921, QStringLiteral("IRS08-CADASTRAR ONG")},
             {922, QStringLiteral("ERS08-MANUTENÇÃO ONG")},
             {923, QStringLiteral("CRS08-CONSULTAR ONG")}},
            QStringLiteral("ESTA ONG")};
}

}  // namespace korv
