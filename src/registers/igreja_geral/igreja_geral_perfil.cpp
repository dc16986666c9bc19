// The church: the legal-entity template, operations known by their numbers.
#include "registers/igreja_geral/igreja_geral.h"

namespace korv {

const PerfilCadastro &perfilIgreja() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(19, 497, "SIS_FRMCADASTRO_IGREJA_GERAL", "CADASTRO IGREJA", 170, 172, 171);
        // The address shows the city's and the country's codes.
        p.codigosDoEnderecoVisiveis = true;
        // The reference point and the dates close the data frame, among the
        // identity fields: the information page holds the contacts alone.
        p.outrosNosDados = true;
        // A pick of the IE indicator puts the CNPJ box first in the tab order
        // and leaves the focus where it is.
        p.indicadorCnpjPrimeiro = true;
        p.indicadorLevaAoCnpj = false;
        // The template's live-search label, the caption of the record's key, and
        // the member's own entity type kept by the display.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        p.tipoDoMembroNaExibicao = true;
        // The display does not read the date of the last contact.
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        // Its saves stamp the computer's date, not the session's; the insert
        // stamps no last contact.
        p.datasDoRelogio = true;
        p.textos.dataUltimoContatoNaInclusao = false;
        // A new record shows the session's date as its last contact too.
        p.textos.dataUltimoContatoNova = true;
        // Never a head office nor a branch: the insert writes no head-office key.
        p.textos.cmzNuloNaInclusao = true;
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // So does the complement kind's list.
        p.listasDigitaveis << QStringLiteral("CMBCOMPLEMENTO");
        // The label takes every key; the main contact refuses only the comma.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        p.tituloDesenho = QStringLiteral("CADASTRO DE IGREJA");
        // No mouse handler: a right click pops up no menu, and its postal-code
        // screen is reached through the button alone.
        p.itensMenu.clear();
        p.prefixoErro = QStringLiteral("S497");
        // Its channels list keeps a fifth column, captionless and empty.
        p.colunaVaziaComunicacao = true;
        // An update leaves the stored IE indicator as it is.
        p.indicadorSoNaInclusao = true;
        // The display reads neither the class nor the indicator (the screen's
        // class shows), and an update leaves the stored class too.
        p.classeEIndicadorSoNaInclusao = true;
        // So a shown record keeps the class switch's caption of the IE box.
        p.textos.rotuloIEExibido = QStringLiteral("I.E:");
        // The search grid shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // The IE box has no key rule of its own: every key reaches it and Enter does nothing.
        p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
        documentosSemRegraPropria(p);
        // The species comes only from a pick: every typed key is refused.
        p.caixas.insert(QStringLiteral("CMBCADASTRO"), {FiltroTexto::Nenhuma, std::nullopt});
        cepPelaLinhaDoCep(p.criterios);
        p.formatoLocal = FormatoLocal::Compacto;
        // Its catalogue routine records the location code of another form.
        p.locaisProprios.insert(QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S093001"));
        // Its help button opens the client register's help.
        p.ajudaDaTabela = true;
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The help line keeps its text while the screen searches.
        p.ajudaNaPesquisa = true;
        p.menu.clear();  // no popup menu
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DA IGREJA - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA IGREJA ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.quadroDados = QStringLiteral("DADOS DA IGREJA");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA IGREJA DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA IGREJA");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"BTPESQUISAR_Click", 2}, {"MOSTRAR_OBJETOS", 6},
            {"INICIAR_TELA", 8}, {"CARREGAR_COMBO", 9}, {"LIMPAR_CAMPOS", 10}, {"BTAJUDA_Click", 11},
            {"BTCancel_Click", 12}, {"BTCEP_Click", 13}, {"BtAlterar_Click", 14}, {"BTCONTATO_Click", 16, "BTCONTATO_Click "},
            {"btexcluir_Click", 17, "BtExcluir_Click"}, {"BTSAIR_Click", 19}, {"CONSISTE", 20}, {"BTSALVAR_Click", 21},
            {"CMBCOMPLEMENTO_Click", 23}, {"CmbOpcao_Click", 24}, {"CMBSEL_Click", 25}, {"CMBCADASTRO_Click", 26},
            {"MOSTRAR_DADOS", 28}, {"GRIDDADOS_Click", 32}, {"MSKCEP_KeyPress", 35}, {"MOSTRAR_CEP", 36},
            {"MSKFAX_LostFocus", 39}, {"MSKTELEFONE_LostFocus", 41}, {"TXTEMAIL_LostFocus", 52},
            {"MSKCNPJ_LostFocus", 57}, {"AJUSTAR_GRIDCONTATO", 58}, {"CARREGAR_GRIDCONTATO", 59, "CARREGA_GRIDCONTATO"},
            {"MOSTRAR_BOTOES", 60}, {"TXTPESQUISA_KeyPress", 64}, {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"}, {"CARREGAR_GRIDFONE", 69}, {"CARREGAR_GRIDCOM", 71},
            {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73}, {"CMBPESQUISA_Click", 74},
            {"CMBSELPESQUISA_Click", 75}, {"GRAVAR", 76, "GRAVAR_SIS_RS_IGREJA"}, {"MSKCEP_PESQUISA_KeyPress", 80},
            {"CmbClasse_Click", 81}, {"CMBINDICADORIE_Click", 83},
            // The lists, the search panel's and the fields' own handlers.
            {"CMBCADASTRO_KeyPress", 3}, {"CMBPESQUISA_KeyPress", 4}, {"CMBSELPESQUISA_KeyPress", 5},
            {"BTCONSULTA_Click", 15}, {"CARREGAR_DADOS", 22}, {"TXTOPCAO_KeyPress", 30}, {"FRACLIENTE_DragDrop", 31},
            {"MNU_CEP_Click", 33, "MNU_FRMCACCLI_CEP_Click"}, {"MSKCNPJ_KeyPress", 37}, {"MSKFAX_KeyPress", 38},
            {"MSKTELEFONE_KeyPress", 40}, {"LBLMNOMEPRODUTO_Click", 42}, {"OPTFIM_Click", 43}, {"OPTQQPARTE_Click", 44},
            {"OPTCOMECA_Click", 45}, {"LBLLIMPARPESQUISA_Click", 46}, {"TXTCOMPLEMENTO_KeyPress", 49},
            {"TXTCONTATOPRINCIPAL_KeyPress", 50}, {"TXTEMAIL_KeyPress", 51}, {"TXTNUMERO_KeyPress", 53},
            {"TXTNUMERO_LostFocus", 54}, {"TXTFANTASIA_KeyPress", 55}, {"TXTNOMECLIENTE_KeyPress", 56},
            {"TXTPESQUISA_Change", 63}, {"AJUSTAR_GRIDFONE", 68}, {"AJUSTAR_GRIDCOM", 70}, {"TXTSITE_KeyPress", 77},
            {"MSKFONE_PESQUISA_KeyPress", 78}, {"MSKCNPJ_PESQUISA_KeyPress", 79}, {"CmbClasse_KeyPress", 82}});
        // A control dropped onto the data frame under the include process.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComProcesso = 170;
        // A postal code whose large user names no complement kind shows
        // "S/COMPLEMENTO" with that kind's code: with the kind picked before
        // kept, every save asked for the complement of "S/COMPLEMENTO".
        p.codigoComplementoMantidoNoCep = false;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // On the screen and shown in no mode: the consult button, whose
        // routine loads nothing, and the record navigation.
        p.botoesNuncaMostrados = {botaoConsulta()};
        p.quadroMovimento = botoesDeMovimento();
        // The focus stays where the user's choice left it when a search starts
        // and when a search kind is picked.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The load's entity type and register kind.
        p.idtRSNaCarga = QStringLiteral("19");
        p.idcRSNaCarga = QStringLiteral("1");
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // Neither the phone and channel sub-screens nor the contact register's
        // save call it back: its lists change when a record is shown again.
        // (A deleted contact is read again.)
        p.listasAposGravar = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas{false, false, true};
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

MembroJuridico membroIgreja() {
    return {perfilIgreja,
            {QStringLiteral("CATOLICA"), QStringLiteral("EVANGELICA"), QStringLiteral("OUTRAS")},
            {{170, QStringLiteral("IRS19-CADASTRAR IGREJA")},
             {172, QStringLiteral("CRS19-CONSULTAR IGREJA")},
             {171, QStringLiteral("ERS19-MANUTENÇÃO IGREJA")}},
            QStringLiteral("ESTA IGREJA")};
}

}  // namespace korv
