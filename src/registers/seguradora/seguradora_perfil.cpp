// The insurer: the legal-entity template with its own values, a company
// whose state registration follows the NF-e indicator.
#include "registers/seguradora/seguradora.h"

namespace korv {

const PerfilCadastro &perfilSeguradora() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(23, 505, "SIS_FRMCADASTRO_SEGURADORA", "CADASTRO SEGURADORA", 927, 928, 929);
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // So do the species and the complement kind lists, and the search
        // kind; the IE indicator has no key rule of its own (a key picks the
        // item it begins).
        p.listasDigitaveis << QStringLiteral("CMBESPECIE") << QStringLiteral("CMBCOMPLEMENTO") << QStringLiteral("CMBOPCAO");
        p.caixas.insert(QStringLiteral("CMBINDICADORIE"), semRegraPropria());
        p.tituloDesenho = QStringLiteral("CADASTRO DA SEGURADORA");
        // The caption of the record's key has a blank after it; the address
        // shows the city's and the country's codes.
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        p.codigosDoEnderecoVisiveis = true;
        p.prefixoErro = QStringLiteral("S505");
        p.formatoLocal = FormatoLocal::Compacto;
        p.ajudaDaTabela = true;
        // Its help is the client register's.
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // Its popup menu "MENU CLIENTE" holds the postal-code item alone.
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.itensMenu = {QStringLiteral("CEP")};
        p.datasDoRelogio = true;
        // No last contact stamped and no status kept; a new insurer shows the
        // session's date as its last contact, on the information page.
        p.textos.dataUltimoContatoNaInclusao = false;
        p.textos.dataUltimoContatoNova = true;
        p.ultimoContatoVisivel = true;
        p.status.gravado = false;
        // Never a head office nor a branch: the insert writes no head-office key.
        p.textos.cmzNuloNaInclusao = true;
        // Every operation but the include lists the records in "INFORMAR", its
        // criteria applying under each; the maintenance validates as the include does.
        listaInformar(p);
        // The list of the maintenance operation offers the contact button too.
        p.contatoNaListaDaManutencao = true;
        // The second layout (species apart, kind "RAZAO" locked), with the
        // class shown locked and the state registration by the NF-e indicator.
        segundoLayout(p, QStringLiteral("ESPECIE DE SEGURADORA"));
        p.documentos = ModeloDocumento::PorClasse;
        p.inscricao = PoliticaInscricao::PorIndicador;
        // A pick of the indicator empties the registration first; only a pick
        // opens or locks the box: the display writes the stored text alone.
        p.indicadorEsvaziaIE = true;
        p.opcaoIESoMarcadaNaExibicao = true;
        // Its kind check reads the kind combo: one left empty refuses the save.
        p.cadastroVazioRecusado = true;
        // Its chain asks for no IE indicator: a record saved without one stores none.
        p.indicadorObrigatorio = false;
        p.indicadorIE = true;
        p.contatoPrincipal = true;
        // The dates close the data frame, after the documents: the information
        // page keeps the main contact and the lists, so a record shown leaves
        // the window at the size its load gives it.
        p.outrosNosDados = true;
        // The display writes over what the screen holds, clearing nothing first.
        p.limparAntesDeExibir = false;
        // A stored complement shows with its box.
        p.complementoNaExibicao = PerfilCadastro::ComplementoNaExibicao::PorCodigoOuTexto;
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        TextosCadastro &t = p.textos;
        // The documents' labels read a company's at rest, until the class switches them.
        t.rotulosDesenho = {QStringLiteral("CNPJ"), QStringLiteral("IE")};
        // The CNPJ's caption names the company's document alone.
        t.dicaDocumento = QStringLiteral("CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA");
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DA SEGURADORA - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA SEGURADORA ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UMA NOVA "
            "SEGURADORA ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DA SEGURADORA");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL-NOME DA SEGURADORA 60 caracteres");
        t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA - 40 caracteres")},
                      {QStringLiteral("TXTETIQUETA"), QStringLiteral("ETIQUETA 10 caracteres")},
                      {QStringLiteral("TXTCONTATOPRINCIPAL"), QStringLiteral("CONTATO PRINCIPAL :")}};
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA SEGURADORA DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA SEGURADORA");
        // The channels list keeps its fifth column, untitled and never filled.
        p.colunaVaziaComunicacao = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"BTPESQUISAR_Click", 2}, {"MOSTRAR_OBJETOS", 6},
            {"INICIAR_TELA", 8}, {"CARREGAR_COMBO", 9}, {"LIMPAR_CAMPOS", 10}, {"BTAJUDA_Click", 11},
            {"BTCancel_Click", 12}, {"BTCEP_Click", 13}, {"BtAlterar_Click", 14}, {"BTCONTATO_Click", 16, "BTCONTATO_Click "},
            {"btexcluir_Click", 17, "BtExcluir_Click"}, {"BTSAIR_Click", 19}, {"CONSISTE", 20}, {"BTSALVAR_Click", 21},
            {"CARREGAR_DADOS", 22}, {"CMBCOMPLEMENTO_Click", 23}, {"CmbOpcao_Click", 24}, {"CMBSEL_Click", 25}, {"MOSTRAR_DADOS", 28},
            {"MSKCPF_PESQUISA_KeyPress", 29}, {"GRIDDADOS_Click", 32}, {"MNU_CEP_Click", 33, "MNU_FRMCACCLI_CEP_Click"}, {"MSKCEP_KeyPress", 35},
            {"MOSTRAR_CEP", 36}, {"MSKFAX_LostFocus", 39}, {"MSKTELEFONE_LostFocus", 41}, {"LBLMNOMEPRODUTO_Click", 42},
            {"TXTEMAIL_LostFocus", 52}, {"MSKCNPJ_LostFocus", 57}, {"AJUSTAR_GRIDCONTATO", 58},
            {"CARREGAR_GRIDCONTATO", 59, "CARREGA_GRIDCONTATO"}, {"MOSTRAR_BOTOES", 60}, {"TXTPESQUISA_KeyPress", 64},
            {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"},
            {"AJUSTAR_GRIDFONE", 68}, {"CARREGAR_GRIDFONE", 69}, {"AJUSTAR_GRIDCOM", 70}, {"CARREGAR_GRIDCOM", 71},
            {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73}, {"CMBPESQUISA_Click", 74},
            {"CMBSELPESQUISA_Click", 75}, {"GRAVAR", 76, "GRAVAR_SIS_RS_SEGURADORA"}, {"MSKFONE_PESQUISA_KeyPress", 78},
            {"MSKCEP_PESQUISA_KeyPress", 80},
            {"CMBESPECIE_Click", 81}, {"CmbClasse_Click", 82},
            {"CMBINDICADORIE_Click", 84},
            // A code of its own series for the kind's handler the framework runs, which the screen has not.
            {"CMBCADASTRO_Click", 86},
            // The direct search's triggers and the search boxes' key handlers.
            {"TXTOPCAO_KeyPress", 30}, {"OPTFIM_Click", 43}, {"OPTQQPARTE_Click", 44}, {"OPTCOMECA_Click", 45},
            {"LBLLIMPARPESQUISA_Click", 46}, {"TXTPESQUISA_Change", 63},
            {"MSKCNPJ_PESQUISA_KeyPress", 79, "MSKCNPJ_PESQUISA_KeyPress "}});
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // Key rules and leave checks of its own.
        p.teclasRG = FiltroTexto::Livre;
        p.teclasIE = FiltroTexto::Livre;
        // The document boxes have no key rule of their own: every key reaches
        // them (the CPF's mask takes only digits) and Enter does nothing.
        for (const char *c : {"TXTIE", "TXTRG", "MSKCPF"}) p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        p.teclasEtiqueta = FiltroTexto::SemVirgula;
        p.teclasContato = FiltroTexto::SemVirgula;
        p.ieAoSair = false;
        p.cpfAoSair = false;
        // A control dropped onto the data frame: the reminder answers only to
        // the public body's include text, which this screen's list does not hold.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS13-CADASTRAR ORGAOPUBLICO");
        p.rotinas.insert(QStringLiteral("FRACLIENTE_DragDrop"), {31, QString()});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // No screen calls it back: its lists change when a record is shown
        // again, and its address is taken by typing the postal code.
        p.listasAposGravar = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // The display leaves LBLIDtRS at the insurer type: the row's is not shown.
        p.tipoDoMembroNaExibicao = true;
        // The display does not read the date of the last contact.
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        // A stored person reads "PESSOA FISICA" in the locked class box, with
        // the exempt indicator its class writes; a row without a class keeps
        // the company's class the list fill wrote.
        p.classeEscritaNaExibicao = true;
        p.indicadorIsentoDaPessoaNaExibicao = true;
        // The key in bold; the name, trade name and label boxes bold at 12 points.
        p.fontesDosCampos = {{QStringLiteral("LBLCRS"), 0},
                             {QStringLiteral("TXTNOMECLIENTE"), 12},
                             {QStringLiteral("TXTFANTASIA"), 12},
                             {QStringLiteral("TXTETIQUETA"), 12}};
        return p;
    }();
    return p;
}

MembroJuridico membroSeguradora() {
    return {perfilSeguradora,
            {QStringLiteral("SEGURADORA"), QStringLiteral("RESSEGURADORA"), QStringLiteral("CORRETORA DE SEGUROS"),
             QStringLiteral("PREVIDENCIA PRIVADA")},
            {{927, QStringLiteral("IRS08-CADASTRAR SEGURADORA")},
             {928, QStringLiteral("CRS08-CONSULTAR SEGURADORA")},
             {929, QStringLiteral("ERS08-MANUTENÇÃO SEGURADORA")}},
            QStringLiteral("ESTA SEGURADORA"),
            {QStringLiteral("SEGUROS GERAIS"), QStringLiteral("SEGUROS DE VIDA"), QStringLiteral("SAUDE"),
             QStringLiteral("CAPITALIZAÇÃO")}};
}

}  // namespace korv
