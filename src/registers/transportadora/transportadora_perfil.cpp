// The carrier: its profile on the legal-entity template and its own block.
#include "registers/transportadora/transportadora.h"

#include "core/banco.h"
#include "core/combos.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"

#include <QGridLayout>

namespace korv {

const PerfilCadastro &perfilTransportadora() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p =
            modeloJuridico(6, 95, "SIS_FRMCADASTRO_TRANSPORTADORA", "CADASTRO TRANSPORTADORA", 21, 34, 47);
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // The mode follows the process number; the buttons of a carrier shown,
        // the search's criteria and the save go by the option texts: the
        // alteration and the delete are offered under the maintenance's text
        // alone, and the save inserts under the include's text alone.
        p.operacoes.textoIncluir = QStringLiteral("IRS03-CADASTRAR TRANSPORTADORA");
        p.operacoes.textoConsultar = QStringLiteral("CRS03-CONSULTAR TRANSPORTADORA");
        p.operacoes.textoManutencao = QStringLiteral("ERS03-MANUTENÇÃO TRANSPORTADORA");
        p.operacoes.gravacaoPeloTexto = true;
        p.tituloDesenho = QStringLiteral("CADASTRO DE TRANSPORTADORA");
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The caption of the record's key has a blank after it.
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        // Its alter and exit buttons are BtAlterar and BtSair, and the
        // search's order frame stands in their row, before the help button.
        p.nomesDosBotoes = {{QStringLiteral("BTALTERAR"), QStringLiteral("BtAlterar")},
                            {QStringLiteral("BTSAIR"), QStringLiteral("BtSair")}};
        p.ordemNaBarra = true;
        // Its row of buttons: delete, cancel, alter, save, search.
        p.ordemBotoes = {QStringLiteral("BtExcluir"), p.nomeCancelar, QStringLiteral("BTALTERAR"), QStringLiteral("BtSalvar"),
                         QStringLiteral("BTPESQUISAR")};
        p.prefixoErro = QStringLiteral("S-0095-");
        p.ajudaDaTabela = true;
        // Its help is the client register's.
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The channels list keeps its fifth column, untitled and never filled.
        p.colunaVaziaComunicacao = true;
        // No popup menu.
        p.menu.clear();
        p.itensMenu.clear();
        p.textos.abasListas = {QStringLiteral("Contatos"), QStringLiteral("Telefone"),
                               QStringLiteral("Outros Meios de Comunicação")};
        // The register combo lists the carrier types; every record is of kind 1.
        p.tabelaEspecie.clear();
        p.especieNoCadastro = false;
        p.idcRSFixo = 1;
        // Its kind check reads the kind combo: one left empty refuses the save.
        p.cadastroVazioRecusado = true;
        // The load writes its type and kind 1.
        p.identidadeDaCarga = true;
        // A person or a company: the class chooses the documents, a company
        // types its state registration or marks itself exempt.
        p.inscricao = PoliticaInscricao::OpcaoIsento;
        // The IE indicator is not asked for: a company saved without one stores none.
        p.indicadorObrigatorio = false;
        // A pick of the IE indicator puts the CNPJ box first in the tab order
        // and leaves the focus where it is.
        p.indicadorCnpjPrimeiro = true;
        p.indicadorLevaAoCnpj = false;
        // A person shown without a stored indicator shows none, though its
        // class wrote the exempt one.
        p.indicadorIsentoDaPessoaNaExibicao = true;
        // The carrier keeps no status and no date of its last change.
        p.status.gravado = false;
        p.textos.dataAtualizadaNaAlteracao = false;
        p.textos.dataAtualizadaNaInclusao = false;
        // The include stamps its time and user only: no date of entry nor of the last contact.
        p.textos.dataCadastroNaInclusao = false;
        p.textos.dataUltimoContatoNaInclusao = false;
        // Nor a head-office key: the insert leaves CMZ as the database does.
        p.textos.cmzNuloNaInclusao = true;
        // A field left empty in maintenance keeps what the row holds.
        p.alteracaoSoPreenchidos = true;
        p.sempreNaAlteracao = {QStringLiteral("CLASSE"), QStringLiteral("TELEFONE"), QStringLiteral("FAX"),
                               QStringLiteral("ECM")};
        // The site is the include's: one changed in maintenance is not stored.
        p.colunasSoNaInclusao = {QStringLiteral("SITE")};
        // The display reads no last contact: its label keeps what it showed.
        p.colunasNaoExibidas = {QStringLiteral("DT_UCTO")};
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO TRANSPORTADORA - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO "
            "TRANSPORTADORA ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE "
            "INCLUIR UM NOVO CADASTRO ");
        t.abaDados = QStringLiteral("Dados Transportadora");
        t.abaEndereco = QStringLiteral("Endereço");
        t.abaInfo = QStringLiteral("Informaçoes Razao Social");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.rotuloCadastro = QStringLiteral("TIPO TRANSPORTADORA");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL-NOME DA TRANSPORTADORA - 60 caracteres");
        t.rotuloClasse = QStringLiteral("CLASSE CLIENTE ");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        t.dataUltimoContatoNova = true;
        // The display runs the class switch: a company's registration reads as
        // on include, and the indicator is open for a company, locked for a person.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        p.classeRefeitaNaExibicao = true;
        // The display writes no LBLIDtRS.
        p.tipoDoMembroNaExibicao = true;
        // Its own captions of the contact, the dates and the address.
        auto legenda = [](const char *campo, const char *texto) {
            return QPair<QString, QString>{QString::fromLatin1(campo), QString::fromUtf8(texto)};
        };
        t.legendas = {legenda("TXTCONTATOPRINCIPAL", "CONTATO.:"), legenda("MSKTELEFONE", "FONE.:"),
                      legenda("MSKFAX", "FAX.:"), legenda("TXTEMAIL", "EMAIL.:"), legenda("TXTSITE", "SITE.:"),
                      legenda("LblDtCadastro", "Data de Cadastro"), legenda("LblDtAtualizacao", "Data de Atualização"),
                      legenda("LBLDTULTIMOCONTATO", "Ultimo Contato"), legenda("LBLPAIS", "PAIS.:"),
                      legenda("LBLESTADO", "ESTADO.:"), legenda("LBLCIDADE", "CIDADE.:"), legenda("LBLBAIRRO", "BAIRRO.:"),
                      legenda("LBLREGIAOCIDADE", "REGIAO.:"), legenda("LBLENDERECO", "ENDREÇO.:")};
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA TRANSPORTADORA DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO TRANSPORTADORA");
        // The ten criteria of the "OUTROS" search, in list order.
        // The state registration's box keeps the length and width the
        // criterion before it left.
        criteriosDoModelo(p, {"CEP", "CNPJ", "CPF", "CODIGO", "ENDEREÇO_RUA", "ENDEREÇO_NR", "ENDEREÇO_COMPL",
                              "FONE", "INSCR.ESTADUAL", "RG"});
        // The list keeps the order the search gives it: "ORDENAR POR" is
        // offered and read by no routine.
        p.ordemDaPesquisaLida = false;
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"CMBSEL_Click", 9}, {"CmbOpcao_Click", 10}, {"MOSTRAR_DADOS", 12}, {"BTCEP_Click", 15},
            {"BTCONSULTA_Click", 17}, {"BTCONTATO_Click", 18, "BTCONTATO_Click "}, {"CMBCOMPLEMENTO_Click", 22},
            {"CMBCADASTRO_Click", 23}, {"BTPESQUISAR_Click", 24}, {"MSKCEP_KeyPress", 27}, {"MOSTRAR_CEP", 28},
            {"CMBMODAL_TRANSPORTE_Click", 30}, {"MSKFAX_LostFocus", 32}, {"MSKTELEFONE_LostFocus", 34},
            {"OPTIE_Click", 40}, {"OPTISENTO_Click", 41}, {"TXTEMAIL_LostFocus", 45}, {"MSKCNPJ_LostFocus", 50},
            {"AJUSTAR_GRIDCONTATO", 51}, {"CARREGAR_GRIDCONTATO", 52, "CARREGA_GRIDCONTATO"},
            {"AJUSTAR_GRIDFONE", 58}, {"CARREGAR_GRIDFONE", 59}, {"AJUSTAR_GRIDCOM", 60}, {"CARREGAR_GRIDCOM", 61},
            {"BTCOMUNICAÇÃO_Click", 62}, {"BTTELEFONE_Click", 63}, {"CMBSELPESQUISA_Click", 65},
            {"GRAVAR", 66, "GRAVAR_SIS_RS_TRANSPORTADORA"}, {"CmbClasse_Click", 69}, {"CMBINDICADORIE_Click", 74},
            {"MSKCEP_PESQUISA_KeyPress", 77}, {"CMBNOME_FRETE_Click", 78}, {"BTAJUDA_Click", 100},
            {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103}, {"BtAlterar_Click", 104},
            {"btexcluir_Click", 105, "BtExcluir_Click"}, {"GRIDDADOS_Click", 26}, {"TXTPESQUISA_Change", 53},
            {"TXTPESQUISA_KeyPress", 54}, {"AJUSTAR_GRIDSELRAZAO", 55, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 56, "CARREGAR_GRIDDADOS"},
            // Codes of its own series for the search's key handlers the screen leaves unnumbered.
            {"MSKCPF_PESQUISA_KeyPress", 106}, {"MSKFONE_PESQUISA_KeyPress", 107}});
        p.blocosTela = {[](TelaEntidade &tela) -> BlocoCadastro * { return new BlocoTransportadora(tela); }};
        // Key rules and leave checks of its own.
        p.teclasRG = FiltroTexto::Livre;
        p.teclasIE = FiltroTexto::Livre;
        // The IE and RG boxes have no key rule of their own: every key reaches
        // them and Enter does nothing. The CPF takes digits; Enter leaves the
        // focus on it.
        for (const char *c : {"TXTIE", "TXTRG"}) p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        p.caixas.insert(QStringLiteral("MSKCPF"), {FiltroTexto::Padrao, QString()});
        // The class replaces every typed key by none, Enter too.
        p.caixas.insert(QStringLiteral("CMBCLASSE"), {FiltroTexto::Nenhuma, std::nullopt});
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        p.ieAoSair = false;
        p.cpfAoSair = false;
        // Showing a record runs the IE option's click: the box goes first in the tab order.
        p.opcaoIEPeloCliqueNaExibicao = true;
        // A postal code the table lacks is only reported: the user registers it
        // on the postal-code screen; a city-wide code opens no pick list.
        p.cepDaBaseNacional = false;
        // Enter keeps a copy of the mode word and takes the saved mode from
        // it; it records no address word nor typed code.
        p.enterCopiaONivel = true;
        // A street's postal code found with Enter leads to the number under the
        // include only, whatever the box holds.
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        // That step is the address display's: a code handed back by the
        // postal-code screen leads on as one found with Enter.
        p.focoAposCepNaDevolucao = true;
        // The address shows the city's and the country's codes.
        p.codigosDoEnderecoVisiveis = true;
        // The direct search's field takes typed text, as its combos do: the
        // search kind, the criterion, the value list and the sort take it as
        // a text, and only a pick runs their click rule.
        p.campoDiretoDigitavel = true;
        // The direct search's two labels that act as buttons are bordered and centred.
        p.rotulosDaPesquisaComBorda = true;
        // The lists' count labels stand hidden until a load finds rows.
        p.contagensOcultasAteCarregar = true;
        // A search started or its kind picked leaves the focus where the
        // choice left it: the operation combo, the kinds list.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The consult and print buttons stand hidden in every mode; the
        // consult button's click does nothing.
        p.botoesNuncaMostrados = {botaoConsulta(), {QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
        p.dicasBotoes.insert(QStringLiteral("BTCONSULTA"), QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS"));
        // The record-navigation frame in the order frame's place, never shown.
        p.quadroMovimentoVazio = true;
        p.listasDigitaveis = {QStringLiteral("CMBOPCAO"), QStringLiteral("CMBSELPESQUISA"), QStringLiteral("CMBPESQUISA"),
                              QStringLiteral("CMBORDENAR")};
        // So do the carrier type, the freight kind and the transport mode.
        p.listasDigitaveis << QStringLiteral("CMBCADASTRO") << QStringLiteral("CMBNOME_FRETE")
                           << QStringLiteral("CMBMODAL_TRANSPORTE");
        // A control dropped onto the data frame while a carrier is being included.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS03-CADASTRAR TRANSPORTADORA");
        p.rotinas.insert(QStringLiteral("FRACLIENTE_DragDrop"), {25, QString()});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A deletion in the sub-screens reloads none of the lists.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // A postal code with no complement kind of its own shows "S/COMPLEMENTO"
        // with that kind's code.
        p.codigoComplementoMantidoNoCep = false;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

}  // namespace korv
