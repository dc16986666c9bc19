// The public service provider: the legal-entity template in its second
// layout (species beside the locked kind "RAZAO", the state registration by
// its option pair), operations known by their numbers, no date of the last
// change.
#include "registers/pspublico/pspublico.h"

namespace korv {

const PerfilCadastro &perfilPsPublico() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(17, 495, "SIS_FRMCADASTRO_PSPUBLICO", "CADASTRO PS PUBLICO", 70, 72, 71);
        // The display shows the species in the locked kind combo too, and
        // keeps the member's own entity type, whatever the row holds.
        p.especieTambemNoCadastro = true;
        p.tipoDoMembroNaExibicao = true;
        // The address shows the city's and the country's codes.
        p.codigosDoEnderecoVisiveis = true;
        // The dates close the data frame; the reference point is the
        // address frame's.
        p.outrosNosDados = true;
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        segundoLayout(p, QStringLiteral("ESPECIE DE PS PUBLICO"));
        // Its kind check reads the kind combo: one left empty refuses the save.
        p.cadastroVazioRecusado = true;
        // Its chain never writes the key label: a new record keeps it empty.
        p.chaveZeroNaVerificacao = false;
        // The species takes typed text; only a pick sets its code. So do the
        // complement kind and, in the search, the search kind, the direct
        // search's field and the sort.
        p.listasDigitaveis = {QStringLiteral("CMBESPECIE")};
        combosTomamTexto(p);
        p.tituloDesenho = QStringLiteral("CADASTRO DE ORGÃO PRESTADOR DE SERVIÇO PUBLICO");
        // The template's name of the live-search label.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The result grid keeps the record's key as its fixed first column.
        p.colunaFixaNaGrade = true;
        p.prefixoErro = QStringLiteral("S-0495-");
        p.ajudaDaTabela = true;
        // Its popup menu "MENU CLIENTE" holds the postal-code item alone.
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.itensMenu = {QStringLiteral("CEP")};
        semRgNemIndicacao(p);
        p.status.gravado = false;  // it keeps no status
        // The search grid shows a phone saved blank as stored, with its mask;
        // the channel list carries a fifth column, captionless and never filled.
        p.foneVazioComMascara = true;
        p.colunaVaziaComunicacao = true;
        // The IE box has no key rule of its own: every key reaches it and Enter does nothing.
        p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
        // The data frame shows the last-contact date: a new record shows the
        // session's date there; the display reads no last contact.
        p.ultimoContatoVisivel = true;
        p.textos.dataUltimoContatoNova = true;
        p.colunasNaoExibidas = {QStringLiteral("DT_UCTO")};
        // The include stamps the computer's date, not the session's, and no last contact.
        p.datasDoRelogio = true;
        p.textos.dataUltimoContatoNaInclusao = false;
        // Its records are never branches: an update leaves the branch name as stored.
        p.nomeFilialNaAlteracao = false;
        // Never a head office nor a branch: the insert writes no head-office key.
        p.textos.cmzNuloNaInclusao = true;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO PS PUBLICO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO PS PUBLICO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.abaDados = QStringLiteral("Dados do Prestador de Serviço Publico");
        t.abaEndereco = QStringLiteral("Endereço");
        t.abaInfo = QStringLiteral("Informaçoes");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        // No class switch: the documents' labels keep their design captions.
        t.rotulosDocumento = {QStringLiteral("CNPJ"), QStringLiteral("IE")};
        t.dicaDocumento = QStringLiteral("CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA");
        // No save stamps the date of the last change.
        t.dataAtualizadaNaInclusao = false;
        t.dataAtualizadaNaAlteracao = false;
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PS PUBLICO DO CADASTRO ?");
        t.cepNaoLocalizado = QStringLiteral(
            "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIFIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO "
            "-PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO PS PUBLICO");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7}, {"CMBSEL_Click", 9},
            {"MOSTRAR_DADOS", 12}, {"BTCEP_Click", 13}, {"BTCONTATO_Click", 16, "BTCONTATO_Click "},
            {"CMBCOMPLEMENTO_Click", 23}, {"CmbOpcao_Click", 24}, {"CMBCADASTRO_Click", 26},
            {"CMBESPECIE_Click", 28, "CMBESPECIE_Click "}, {"TXTOPCAO_KeyPress", 30}, {"FRACLIENTE_DragDrop", 31},
            {"GRIDDADOS_Click", 32}, {"MNU_CEP_Click", 33, "GRIDDADOS_Click"}, {"MSKCEP_KeyPress", 34},
            {"MOSTRAR_CEP", 35}, {"MSKFAX_LostFocus", 38}, {"MSKTELEFONE_LostFocus", 40},
            {"LBLMNOMEPRODUTO_Click", 41}, {"OPTFIM_Click", 42}, {"OPTQQPARTE_Click", 43}, {"OPTCOMECA_Click", 44},
            {"LBLLIMPARPESQUISA_Click", 45}, {"OPTIE_Click", 46}, {"OPTISENTO_Click", 47}, {"TXTEMAIL_LostFocus", 50},
            {"TXTNUMERO_LostFocus", 52}, {"MSKCNPJ_LostFocus", 55}, {"AJUSTAR_GRIDCONTATO", 56},
            {"CARREGAR_GRIDCONTATO", 57, "CARREGA_GRIDCONTATO"}, {"TXTPESQUISA_Change", 60},
            {"TXTPESQUISA_KeyPress", 61}, {"AJUSTAR_GRIDSELRAZAO", 62, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 63, "CARREGAR_GRIDDADOS"}, {"BTPESQUISAR_Click", 2},
            {"AJUSTAR_GRIDFONE", 65}, {"CARREGAR_GRIDFONE", 66}, {"AJUSTAR_GRIDCOM", 67}, {"CARREGAR_GRIDCOM", 68},
            {"BTCOMUNICAÇÃO_Click", 69}, {"BTTELEFONE_Click", 70}, {"CMBPESQUISA_Click", 71},
            {"CMBSELPESQUISA_Click", 72}, {"GRAVAR", 73, "GRAVAR_SIS_RS_PSPUBLICO"}, {"MSKFONE_PESQUISA_KeyPress", 75},
            {"MSKCNPJ_PESQUISA_KeyPress", 76, "MSKCNPJ_PESQUISA_KeyPress "}, {"MSKCEP_PESQUISA_KeyPress", 77},
            {"BTAJUDA_Click", 100}, {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103},
            {"BtAlterar_Click", 104}, {"btexcluir_Click", 105, "BtExcluir_Click"}});
        // Key rules and leave checks of its own.
        p.teclasIE = FiltroTexto::Livre;
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.ieAoSair = false;
        // Showing a record runs the IE option's click: the box goes first in the tab order.
        p.opcaoIEPeloCliqueNaExibicao = true;
        // A control dropped onto the data frame under the include process.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComProcesso = 70;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its entity type and register kind hold from the load on.
        p.identidadeDaCarga = true;
        // The start guidance stays on the help line while it searches.
        p.ajudaNaPesquisa = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // Only the contact register's save reloads a list, the contacts'.
        p.listasAposGravar = PerfilCadastro::ListasRecarregadas{false, false, true};
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

MembroJuridico membroPsPublico() {
    MembroJuridico m{perfilPsPublico,
                     {QStringLiteral("AUTARQUIA"), QStringLiteral("CONCESSIONARIA"), QStringLiteral("EMPRESA PUBLICA"),
                      QStringLiteral("SOCIEDADE DE ECONOMIA MISTA")},
                     {{70, QStringLiteral("IRS17-CADASTRAR PS PUBLICO")},
                      {71, QStringLiteral("ERS17-MANUTENÇÃO PS PUBLICO")},
                      {72, QStringLiteral("CRS17-CONSULTAR PS PUBLICO")}},
                     QStringLiteral("ESTE PS PUBLICO")};
    m.tipos = {QStringLiteral("ÁGUA E ESGOTO"), QStringLiteral("ENERGIA ELÉTRICA"), QStringLiteral("GÁS CANALIZADO"),
               QStringLiteral("TELECOMUNICAÇÕES"), QStringLiteral("TRANSPORTE PÚBLICO")};
    return m;
}

}  // namespace korv
