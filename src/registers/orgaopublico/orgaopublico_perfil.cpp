// The public body: the legal-entity template with its own values.
#include "registers/common/tipo_proprio.h"
#include "registers/orgaopublico/orgaopublico.h"

namespace korv {

const PerfilCadastro &perfilOrgaoPublico() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(5, 188, "SIS_FRMCADASTRO_ORGAOPUBLICO", "CADASTRO ORGAO PUBLICO", 26, 39, 52);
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
        // Its popup menu "MENU CLIENTE" holds the postal-code item alone.
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.itensMenu = {QStringLiteral("CEP")};
        // Its postal-code caller text, without the blank of its display name.
        p.chamadorCep = QStringLiteral("CADASTRO ORGAOPUBLICO");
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
        p.tituloDesenho = QStringLiteral("CADASTRO DE ORGÃO PUBLICO");
        p.prefixoErro = QStringLiteral("S-0188-");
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
        // Its help button opens the client register's help.
        p.ajudaDaTabela = true;
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The help line keeps its text while the screen searches.
        p.ajudaNaPesquisa = true;
        // The IE box has no key rule of its own: every key reaches it and Enter does nothing.
        p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
        documentosSemRegraPropria(p);
        // The species comes only from a pick: every typed key is refused.
        p.caixas.insert(QStringLiteral("CMBCADASTRO"), {FiltroTexto::Nenhuma, std::nullopt});
        cepPelaLinhaDoCep(p.criterios);
        operacoesPorTexto(p, membroOrgaoPublico().processos);
        // The texts are what the buttons, the search and the drop warning compare;
        // the mode follows the process number of the option chosen.
        p.operacoes.porTexto = false;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO ORGAOPUBLICO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO "
            "ORGAOPUBLICO ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE "
            "INCLUIR UM NOVO CADASTRO ");
        t.abaDados = QStringLiteral("&Dados Orgão Publico");
        t.quadroDados = QStringLiteral("DADOS DO ORGÃO PUBLICO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE ORGAO PUBLICO DO CADASTRO ?");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"CMBSEL_Click", 9}, {"MOSTRAR_DADOS", 12}, {"BTCEP_Click", 13}, {"CMBCOMPLEMENTO_Click", 23},
            {"CmbOpcao_Click", 24}, {"CMBCADASTRO_Click", 26}, {"GRIDDADOS_Click", 32}, {"MNU_CEP_Click", 33, "MNU_FRMCACCLI_CEP_Click"},
            {"MSKCEP_KeyPress", 35}, {"MOSTRAR_CEP", 36}, {"MSKFAX_LostFocus", 39}, {"MSKTELEFONE_LostFocus", 41},
            {"TXTEMAIL_LostFocus", 52}, {"MSKCNPJ_LostFocus", 57}, {"TXTPESQUISA_KeyPress", 64},
            {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"},
            {"CARREGAR_GRIDFONE", 69}, {"CARREGAR_GRIDCOM", 71}, {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73},
            {"CMBPESQUISA_Click", 74}, {"CMBSELPESQUISA_Click", 75}, {"GRAVAR", 76, "GRAVAR_SIS_RS_ORGAOPUBLICO"},
            {"MSKCEP_PESQUISA_KeyPress", 80}, {"CmbClasse_Click", 81}, {"CMBINDICADORIE_Click", 83},
            {"BTAJUDA_Click", 100}, {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103},
            {"BtAlterar_Click", 104}, {"btexcluir_Click", 105, "BtExcluir_Click"}, {"BTPESQUISAR_Click", 2},
            // The lists, the search panel's and the fields' own handlers.
            {"CMBCADASTRO_KeyPress", 3}, {"CMBPESQUISA_KeyPress", 4}, {"CMBSELPESQUISA_KeyPress", 5},
            {"BTCONSULTA_Click", 15}, {"BTCONTATO_Click", 16, "BTCONTATO_Click "}, {"CARREGAR_DADOS", 22},
            {"TXTOPCAO_KeyPress", 30}, {"FRACLIENTE_DragDrop", 31}, {"MSKCNPJ_KeyPress", 37}, {"MSKFAX_KeyPress", 38},
            {"MSKTELEFONE_KeyPress", 40}, {"LBLMNOMEPRODUTO_Click", 42}, {"OPTFIM_Click", 43}, {"OPTQQPARTE_Click", 44},
            {"OPTCOMECA_Click", 45}, {"LBLLIMPARPESQUISA_Click", 46}, {"TXTCOMPLEMENTO_KeyPress", 49},
            {"TXTCONTATOPRINCIPAL_KeyPress", 50}, {"TXTEMAIL_KeyPress", 51}, {"TXTNUMERO_KeyPress", 53},
            {"TXTNUMERO_LostFocus", 54}, {"TXTFANTASIA_KeyPress", 55}, {"TXTNOMECLIENTE_KeyPress", 56},
            {"AJUSTAR_GRIDCONTATO", 58}, {"CARREGAR_GRIDCONTATO", 59, "CARREGA_GRIDCONTATO"}, {"TXTPESQUISA_Change", 63},
            {"AJUSTAR_GRIDFONE", 68}, {"AJUSTAR_GRIDCOM", 70}, {"TXTSITE_KeyPress", 77}, {"MSKFONE_PESQUISA_KeyPress", 78},
            {"MSKCNPJ_PESQUISA_KeyPress", 79}, {"CmbClasse_KeyPress", 82}});
        // A control dropped onto the data frame while a body is being included.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS08-CADASTRAR ORGÃO PUBLICO");
        // A postal code whose large user names no complement kind shows
        // "S/COMPLEMENTO" with that kind's code: with the kind picked before
        // kept, every save asked for the complement of "S/COMPLEMENTO".
        p.codigoComplementoMantidoNoCep = false;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A deleted channel or contact stays listed until a record is shown again.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas{true, false, false};
        // On the screen and shown in no mode: the consult button, whose
        // routine loads nothing, and the record navigation.
        p.botoesNuncaMostrados = {botaoConsulta()};
        p.quadroMovimento = botoesDeMovimento();
        // The focus stays where the user's choice left it when a search starts
        // and when a search kind is picked.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The load's entity type and register kind.
        p.idtRSNaCarga = QStringLiteral("5");
        p.idcRSNaCarga = QStringLiteral("1");
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

MembroJuridico membroOrgaoPublico() {
    return {perfilOrgaoPublico,
            {QStringLiteral("FEDERAL"), QStringLiteral("ESTADUAL"), QStringLiteral("MUNICIPAL")},
            {{26, QStringLiteral("IRS08-CADASTRAR ORGÃO PUBLICO")},
             {39, QStringLiteral("CRS08-CONSULTAR ORGÃO PUBLICO")},
             {52, QStringLiteral("ERS08-MANUTENÇÃO ORGÃO PUBLICO")}},
            QStringLiteral("ESTE ORGÃO PUBLICO")};
}

}  // namespace korv
