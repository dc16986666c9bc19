// The notary office: the legal-entity template, operations known by their
// numbers, a cancel button of its own name and no live search.
#include "registers/cartorio/cartorio.h"

namespace korv {

const PerfilCadastro &perfilCartorio() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(18, 499, "SIS_FRMCADASTRO_CARTORIO", "CADASTRO CARTORIO", 167, 169, 168);
        // A pick of the IE indicator puts the CNPJ box first in the tab order
        // and leaves the focus where it is.
        p.indicadorCnpjPrimeiro = true;
        p.indicadorLevaAoCnpj = false;
        // The template's live-search label, the caption of the record's key, and
        // the member's own entity type kept by the display.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        // The address shows every code beside its name: the city's, the
        // country's, the state's and the street kind's.
        p.codigosDoEnderecoVisiveis = true;
        p.codigosUfELogradouroVisiveis = true;
        p.tipoDoMembroNaExibicao = true;
        // The consult and the repair move no focus, nor does the pick of a
        // search kind: the focus stays where the choice left it.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // So do the complement kind and, in the search, the search kind, the
        // direct search's field and the sort.
        combosTomamTexto(p);
        // The label takes every key; the main contact refuses only the comma.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        // Never a head office nor a branch: the insert writes no head-office
        // key, and an update leaves the branch name as stored.
        p.textos.cmzNuloNaInclusao = true;
        p.nomeFilialNaAlteracao = false;
        p.tituloDesenho = QStringLiteral("CADASTRO DE CARTORIO");
        // The client register's help, menu, dates and boxes (shared with its twin).
        regrasDoModeloCliente(p);
        p.prefixoErro = QStringLiteral("S499");
        p.formatoLocal = FormatoLocal::Compacto;
        p.pesquisaViva = false;
        cancelarComo(p, QStringLiteral("BTCANCELAR"));
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO CARTORIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CARTORIO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.quadroDados = QStringLiteral("DADOS DO CARTORIO");
        t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA - 40 caracteres")},
                      {QStringLiteral("TXTETIQUETA"), QStringLiteral("ETIQUETA 10 caracteres")}};
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        // The display leaves the IE label as the class switch captioned it.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DO CARTORIO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CARTORIO DO CADASTRO ?");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"BTAJUDA_Click", 8}, {"BTCancel_Click", 9, "BTCANCELAR_Click"}, {"BTSAIR_Click", 10},
            {"MOSTRAR_DADOS", 11}, {"CMBSEL_Click", 12}, {"CmbOpcao_Click", 13},
            {"BTPESQUISAR_Click", 14}, {"BTCEP_Click", 19}, {"BtAlterar_Click", 20}, {"BTCONTATO_Click", 22},
            {"btexcluir_Click", 23, "BtExcluir_Click"}, {"BTSALVAR_Click", 25}, {"CMBCOMPLEMENTO_Click", 27},
            {"CMBCADASTRO_Click", 28}, {"GRIDDADOS_Click", 32}, {"MSKCEP_KeyPress", 34}, {"MOSTRAR_CEP", 35},
            {"MSKFAX_LostFocus", 38}, {"MSKTELEFONE_LostFocus", 40}, {"CMBINDICADORIE_Click", 42},
            {"TXTEMAIL_LostFocus", 50}, {"MSKCNPJ_LostFocus", 55}, {"AJUSTAR_GRIDCONTATO", 56},
            {"CARREGAR_GRIDCONTATO", 56}, {"TXTPESQUISA_KeyPress", 57}, {"AJUSTAR_GRIDSELRAZAO", 58, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 59, "CARREGAR_GRIDDADOS"}, {"CARREGAR_GRIDFONE", 62}, {"CARREGAR_GRIDCOM", 64},
            {"BTCOMUNICAÇÃO_Click", 65}, {"BTTELEFONE_Click", 66}, {"CMBPESQUISA_Click", 67},
            {"CMBSELPESQUISA_Click", 68}, {"GRAVAR", 69, "GRAVAR_SIS_RS_CARTORIO"}, {"MSKCEP_PESQUISA_KeyPress", 73},
            {"CmbClasse_Click", 74}, {"BTCONSULTA_Click", 21}, {"CARREGAR_DADOS", 26}, {"FRACLIENTE_DragDrop", 31},
            {"MNU_CEP_Click", 33, "MNU_FRMCACCLI_CEP_Click"}, {"LBLMNOMEPRODUTO_Click", 41}, {"OPTFIM_Click", 43},
            {"OPTQQPARTE_Click", 44}, {"OPTCOMECA_Click", 45}, {"LBLLIMPARPESQUISA_Click", 46},
            {"TXTNUMERO_LostFocus", 52}, {"AJUSTAR_GRIDFONE", 61}, {"AJUSTAR_GRIDCOM", 63},
            {"CMBCADASTRO_KeyPress", 15}, {"CMBPESQUISA_KeyPress", 16}, {"CMBSELPESQUISA_KeyPress", 17},
            {"TXTOPCAO_KeyPress", 30}, {"MSKCNPJ_KeyPress", 36}, {"MSKFAX_KeyPress", 37}, {"MSKTELEFONE_KeyPress", 39},
            {"TXTCOMPLEMENTO_KeyPress", 47}, {"TXTCONTATOPRINCIPAL_KeyPress", 48}, {"TXTEMAIL_KeyPress", 49},
            {"TXTNUMERO_KeyPress", 51}, {"TXTFANTASIA_KeyPress", 53}, {"TXTNOMECLIENTE_KeyPress", 54},
            {"TXTSITE_KeyPress", 70}, {"MSKFONE_PESQUISA_KeyPress", 71}, {"MSKCNPJ_PESQUISA_KeyPress", 72},
            {"CMBCLASSE_KeyPress", 75, "CmbClasse_KeyPress"}});
        // A control dropped onto the data frame: the reminder answers only to
        // the public body's include text, which this screen's list does not hold.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS13-CADASTRAR ORGAOPUBLICO");
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // No sub-screen calls it back, the contact register never: its lists
        // change when a record is shown again.
        p.listasAposGravar = p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The start guidance stays on the help line while it searches.
        p.ajudaNaPesquisa = true;
        // The reference point and the dates close the data frame.
        p.outrosNosDados = true;
        // The display reads no last contact: its label keeps what it showed.
        p.colunasNaoExibidas = {QStringLiteral("DT_UCTO")};
        // On the screen and shown in no mode: the consult button, whose
        // routine loads nothing.
        p.botoesNuncaMostrados = {botaoConsulta()};
        // The load's entity type and register kind.
        p.idtRSNaCarga = QStringLiteral("18");
        p.idcRSNaCarga = QStringLiteral("1");
        // A postal code with no complement kind of its own shows "S/COMPLEMENTO"
        // with that kind's code.
        p.codigoComplementoMantidoNoCep = false;
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

MembroJuridico membroCartorio() {
    return {perfilCartorio,
            {QStringLiteral("TABELIONATO DE NOTAS"), QStringLiteral("REGISTRO CIVIL"), QStringLiteral("REGISTRO DE IMOVEIS"),
             QStringLiteral("PROTESTO DE TITULOS")},
            {{167, QStringLiteral("IRS18-CADASTRAR CARTORIO")},
             {169, QStringLiteral("CRS18-CONSULTAR CARTORIO")},
             {168, QStringLiteral("ERS18-MANUTENÇÃO CARTORIO")}},
            QStringLiteral("ESTE CARTORIO")};
}

}  // namespace korv
