// The card administrator: its profile on the legal-entity template and its own block.
#include "registers/administradora/administradora.h"

#include "core/banco.h"
#include "core/globais.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>

namespace korv {

const PerfilCadastro &perfilAdministradora() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p =
            modeloJuridico(9, 209, "SIS_FRMCADASTRO_ADMINISTRADORA", "CADASTRO ADMINISTRADORA", 30, 43, 56);
        p.tituloDesenho = QStringLiteral("CADASTRO DE ADMINISTRADORA");
        // The mode follows the process number; an administrator shown is
        // offered its alteration and delete under the maintenance's text
        // alone, the search's criterion applies under the consult's and the
        // maintenance's texts, and the save inserts under the include's text alone.
        p.operacoes.textoIncluir = QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
        p.operacoes.textoConsultar = QStringLiteral("CRS12-CONSULTAR ADMINISTRADORA");
        p.operacoes.textoManutencao = QStringLiteral("ERS12-MANUTENÇÃO ADMINISTRADORA");
        p.operacoes.gravacaoPeloTexto = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The caption of the record's key has a blank after it; the address
        // shows the city's and the country's codes, as the carrier's does.
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        // Its alter and exit buttons are BtAlterar and BtSair, and the
        // search's order frame stands in their row, before the help button.
        p.nomesDosBotoes = {{QStringLiteral("BTALTERAR"), QStringLiteral("BtAlterar")},
                            {QStringLiteral("BTSAIR"), QStringLiteral("BtSair")}};
        p.ordemNaBarra = true;
        p.codigosDoEnderecoVisiveis = true;
        // The start empties what the carrier's does, and the IE and the phone.
        p.limposNoInicio << QStringLiteral("TXTIE") << QStringLiteral("MSKTELEFONE");
        // The save button makes the screen the current one.
        p.atualAoSalvar = true;
        // Its postal-code and list buttons have no tool tips.
        p.dicasCepEListas = false;
        p.prefixoErro = QStringLiteral("S209");
        p.formatoLocal = FormatoLocal::Compacto;
        p.ajudaDaTabela = true;
        // Its help is the client register's.
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The channels list keeps its fifth column, untitled and never filled.
        p.colunaVaziaComunicacao = true;
        // The register combo lists the administrator types; every record is of kind 1 and type 9.
        p.tabelaEspecie.clear();
        p.especieNoCadastro = false;
        p.idcRSFixo = 1;
        // The type combo left empty refuses the save, as the entity type
        // would, both with the administrator's message.
        p.cadastroVazioRecusado = true;
        p.textos.tipoRazao = QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !");
        // The load writes its type and kind 1; the type combo, not the
        // labels, is what refuses an include with no type picked.
        p.identidadeDaCarga = true;
        // Its chain looks no CNPJ up among the other administrators and never
        // writes the key label; the state's rule of the IE still runs.
        p.documentoProcurado = false;
        p.chaveZeroNaVerificacao = false;
        // Always a company: no class, CPF, RG nor IE indicator; the IE typed or exempt.
        p.documentos = ModeloDocumento::Empresa;
        p.classes = {QStringLiteral("PESSOA JURIDICA")};
        p.inscricao = PoliticaInscricao::ParDeOpcoes;
        p.indicadorIE = false;
        // An empty IE is not asked for: the state's rule, after the address, decides.
        p.ieObrigatoria = false;
        // Showing a record runs the IE option's click, as the carrier's does.
        p.opcaoIEPeloCliqueNaExibicao = true;
        // Its row has no class column: the save writes none.
        p.classeGravada = false;
        // The administrator keeps no status and no date of its last change.
        p.status.gravado = false;
        TextosCadastro &t = p.textos;
        // The CNPJ label's tool tip names the CNPJ alone.
        t.dicaDocumento = QStringLiteral("CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA");
        t.dataAtualizadaNaAlteracao = false;
        t.dataAtualizadaNaInclusao = false;
        // The include stamps its time and user only: no date of entry nor of the last contact.
        t.dataCadastroNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        // Nor a head-office key: the insert leaves CMZ as the database does.
        t.cmzNuloNaInclusao = true;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DE ADMINISTRADORA - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA "
            "ADMINISTRADORA ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS  OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE "
            "INCLUIR UM NOVO CADASTRO ");
        // No class switch: the documents keep their design captions.
        t.rotulosDocumento = {QStringLiteral("CNPJ"), QStringLiteral("IE")};
        t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA -40 caracteres")}};
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.abaOutros = QStringLiteral("OUTROS");
        // Enter in the site shows the "OUTROS" page; the focus stays.
        p.caixas.insert(QStringLiteral("TXTSITE"), {FiltroTexto::SemVirgula, QString(), 3});
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.quadroOutros = QStringLiteral("OUTROS");
        t.rotuloCadastro = QStringLiteral("TIPO DE ADMINISTRADORA");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DA ADMINISTRADORA 60 caracteres");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        t.tipoCadastro = QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?");
        // The save leaves the screen as it stands, the new key shown after an include.
        t.mantemAposSalvar = true;
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ADMINISTRADORA");
        // The caption by the opener's context.
        p.titulos = {{QString(), QStringLiteral("CADASTRO DE ADMINISTRADORA")},
                     {QStringLiteral("SUPERVISOR"), QStringLiteral("CADASTRO DE ADMINISTRADORA SUPERVISOR")},
                     {QStringLiteral("DEREC"), QStringLiteral("CADASTRO DE ADMINISTRADORA DEREC")}};
        // The six criteria of the "OUTROS" search, in list order. The state
        // registration keeps the box's length, which only "CODIGO" (20) sets.
        criteriosDoModelo(p, {"CEP", "CNPJ", "CPF", "CODIGO", "FONE", "INSCR.ESTADUAL"});
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"MOSTRAR_OBJETOS", 2}, {"DEFINIR_FORMULARIO", 3},
            {"INICIAR_TELA", 4}, {"CARREGAR_COMBO", 5}, {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 7},
            {"BTCancel_Click", 9}, {"BTCEP_Click", 10}, {"BtAlterar_Click", 12}, {"BTCONSULTA_Click", 13},
            {"BTCONTATO_Click", 14, "BTCONTATO_Click "}, {"btexcluir_Click", 15, "BtExcluir_Click"},
            {"BTSAIR_Click", 17}, {"CONSISTE", 18}, {"BTSALVAR_Click", 19}, {"CMBCOMPLEMENTO_Click", 21},
            {"CmbOpcao_Click", 22}, {"CMBSEL_Click", 23}, {"CMBCADASTRO_Click", 24}, {"MOSTRAR_DADOS", 25},
            {"GRIDDADOS_Click", 27},
            {"MNU_CEP_Click", 28, "MNU_FRMCACCLI_CEP_Click"}, {"MNU_CONTATO_Click", 29, "MNU_FRMCACCLI_CONTATO_Click"},
            {"MSKCEP_KeyPress", 30}, {"MOSTRAR_CEP", 31}, {"MSKFAX_LostFocus", 35}, {"MSKTELEFONE_LostFocus", 39},
            {"TXTEMAIL_LostFocus", 50}, {"TXTIE_LostFocus", 52}, {"MSKCNPJ_LostFocus", 58},
            {"AJUSTAR_GRIDCONTATO", 59}, {"CARREGAR_GRIDCONTATO", 60, "CARREGA_GRIDCONTATO"},
            {"MOSTRAR_BOTOES", 61}, {"TXTPESQUISA_Change", 63}, {"TXTPESQUISA_KeyPress", 64},
            {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"},
            {"AJUSTAR_GRIDFONE", 67}, {"CARREGAR_GRIDFONE", 68}, {"AJUSTAR_GRIDCOM", 69}, {"CARREGAR_GRIDCOM", 70},
            {"GRAVAR", 71, "GRAVAR_SIS_RS_ADMINISTRADORA"}, {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73},
            {"CMBSELPESQUISA_Click", 75}, {"MSKCEP_PESQUISA_KeyPress", 83}, {"MSKCPF_PESQUISA_KeyPress", 11},
            {"MSKFONE_PESQUISA_KeyPress", 36}, {"OPTIE_Click", 40}, {"OPTISENTO_Click", 41},
            // A code of its own series for the search button, which the screen leaves unnumbered.
            {"BTPESQUISAR_Click", 84}});
        p.blocosTela = {[](TelaEntidade &tela) -> BlocoCadastro * { return new BlocoAdministradora(tela); }};
        // Key rules and leave checks of its own.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        // The direct search's field takes typed text; the sort is picked from its list only.
        p.campoDiretoDigitavel = true;
        p.ordemSoDaLista = true;
        // No routine reads the sort: the list keeps the order the search gives it.
        p.ordemDaPesquisaLida = false;
        // The direct search's two labels that act as buttons are bordered and centred.
        p.rotulosDaPesquisaComBorda = true;
        // The lists' count labels stand hidden until a load finds rows.
        p.contagensOcultasAteCarregar = true;
        // No place search: the screen has no place frame.
        p.quadroLugar = false;
        // A search kind picked leaves the focus on the kinds list; a
        // criterion's own box still takes it.
        p.focoNaPesquisa = false;
        // Its print button stands hidden in every mode and prints nothing.
        p.botoesNuncaMostrados = {{QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // The administrator type takes typed text; only a pick sets its code.
        p.listasDigitaveis = {QStringLiteral("CMBCADASTRO")};
        // A street's postal code found with Enter leads to the number under the
        // include only, whatever the box holds.
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        // That step is the address display's: a code handed back by the
        // postal-code screen leads on as one found with Enter.
        p.focoAposCepNaDevolucao = true;
        // A control dropped onto the data frame while an administrator is being included.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
        p.rotinas.insert(QStringLiteral("FRACLIENTE_DragDrop"), {26, QString()});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // LBLIDtRS is the type pick's, not the display's.
        p.tipoDoMembroNaExibicao = true;
        // The display does not read the date of the last contact.
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        // A deletion in the sub-screens reloads none of the lists.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // A postal code with no complement kind of its own shows "S/COMPLEMENTO"
        // with that kind's code.
        p.codigoComplementoMantidoNoCep = false;
        return p;
    }();
    return p;
}

}  // namespace korv
