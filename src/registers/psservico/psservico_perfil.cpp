// The service provider register as a profile of the legal-entity register.
#include "registers/psservico/psservico.h"

#include "core/entidades.h"
#include "registers/common/bloco_fornecimento.h"

namespace korv {

namespace {

// The supplier's search criteria. Those of the delivery and billing
// addresses, which a service provider has not, compare nothing. The field
// of activity, the referral and the advertising pick a code but compare
// none: a provider's row keeps no referral or advertising, and its field of
// activity is searched by the activity.
QVector<CriterioPesquisa> criteriosPrestador() {
    QVector<CriterioPesquisa> r;
    for (CriterioPesquisa c : criteriosPadrao()) {
        if (c.nome == QStringLiteral("ATUAÇÃO") || c.nome == QStringLiteral("INDICAÇÃO") ||
            c.nome == QLatin1String("PROPAGANDA"))
            c.alvo.clear();
        r << c;
    }
    return r;
}

}  // namespace

const PerfilCadastro &perfilPrestador() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = tabelaDaEntidade(26);
        p.tipoRazao = QStringLiteral("PSSERVICO");
        // The load's entity type, the supplier's, until the include's kind sets the provider's.
        p.idtRSNaCarga = QStringLiteral("4");
        // The start empties what the supplier's does.
        p.limposNoInicio = limpezaDeFornecedor();
        p.idtRS = 26;
        p.cfs = 525;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_PSSERVICO");
        // Its alter button is BtAlterar.
        p.nomesDosBotoes = {{QStringLiteral("BTALTERAR"), QStringLiteral("BtAlterar")}};
        p.nomeTela = QStringLiteral("CADASTRO PSSERVIÇO");
        p.tituloDesenho = QStringLiteral("CADASTRO DE PRESTADOR DE SERVIÇO");
        // Its address and information pages hold one frame each: no inner tab bar.
        p.abasInternasSoComVarias = true;
        // The search list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // The load writes the panel's ready flag unaccented.
        p.prontaNaCarga = QStringLiteral("NAO");
        // The load copies no opener's mode; the exit leaves the flag "NAO".
        p.modoOrigemNaCarga = false;
        p.prontaAoSair.clear();
        // The help button records its own location code and hands the help
        // hub only the context the load copied from the opener.
        p.ajudaDaTabela = true;
        p.ajudaSoComOrigem = true;
        p.prefixoErro = QStringLiteral("S525");
        // The command buttons' tool tips (the search button has none).
        p.dicasBotoes = dicasBotoesDeComando();
        p.formatoLocal = FormatoLocal::Compacto;
        p.substantivo = QStringLiteral("PSSERVICO");
        p.menu = QStringLiteral("MNU_FRMCADFOR");
        // Its popup "CADASTRO" holds the postal-code register alone.
        p.tituloMenu = QStringLiteral("CADASTRO");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCAD");
        p.itensMenu = {QStringLiteral("CEP")};
        // It opens the postal-code register with no context of its own.
        p.cepDoMenuSemContexto = true;
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 951;
        o.consultar = 952;
        o.reparar = 953;
        o.informarDemais = true;
        o.textoIncluir = QStringLiteral("IRS02-CADASTRAR PSSERVICO");
        o.textoConsultar = QStringLiteral("CRS02-CONSULTAR PSSERVICO");
        o.textoManutencao = QStringLiteral("ERS02-MANUTENÇÃO PSSERVICO");
        // The texts are what the search compares; a record shown is altered
        // and deleted under the maintenance's number.
        o.manutencaoPeloNumero = true;
        // A maintenance save goes through the include's checks.
        o.validar = {951, 953};
        o.inclusao = {951};
        o.verificarDuplicado = {951, 953};
        o.participante = {951};
        // Its participant row holds the entity type and key alone.
        o.participanteSoChave = true;
        p.classes = {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA"), QStringLiteral("ESTRANGEIRO")};
        // A foreign provider is stored in the company's columns (CNPJ and IE).
        p.documentosDeEmpresaSalvoPessoa = true;
        perfilDaFamiliaFornecedor(p);
        // No status: every save leaves the row without one.
        p.status.gravado = false;
        p.status.nuloNaAlteracao = true;
        p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The result grid keeps the record's key as its fixed first column.
        p.colunaFixaNaGrade = true;
        // The consult and the repair move no focus, nor does the pick of a
        // search kind: the focus stays where the choice left it.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        TextosCadastro &t = p.textos;
        textosDeFornecedor(t, QStringLiteral("PSSERVICO"));
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.abaPrincipal = QStringLiteral("PRINCIPAL");
        t.abaContatos = QStringLiteral("CONTATOS");
        t.abaRelacionamento = QStringLiteral("RELACIONAMENTOS");
        t.cmzNuloNaInclusao = true;
        // The display ends in the class switch: a company keeps its caption.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        t.rotuloClasse = QStringLiteral("CLASSE .:");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO");
        t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA - 40 caracteres")},
                      {QStringLiteral("TXTETIQUETA"), QStringLiteral("ETIQUETA 10 caracteres")}};
        botoesDeFornecedor(p, {QStringLiteral("INFORMAR")});
        p.grade = gradePadrao();
        p.criterios = criteriosPrestador();
        p.chamadorCep = QStringLiteral("CADASTRO PSSERVICO");
        p.colunaVaziaComunicacao = true;
        // The place reference typed is saved and shown with the row; a branch
        // keeps no branch name of its own.
        p.referenciaNaGravacao = true;
        p.colunasNaoGuardadas = {QStringLiteral("NOME_FILIAL")};
        // An alteration leaves the head-office key as the include wrote it.
        p.colunasSoNaInclusao = {QStringLiteral("CMZ")};
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"LIMPAR_CAMPOS", 2}, {"BtAlterar_Click", 3},
            {"BTCancel_Click", 4}, {"BTCEP_Click", 5}, {"CMBCLASSE_KeyPress", 23, "CmbClasse_Click"},
            {"CMBCOMPLEMENTO_KeyPress", 29}, {"CMBINDICADORIE_KeyPress", 35}, {"CMBOPCAO_KeyPress", 36},
            {"CMBSEL_KeyPress", 39}, {"BTCOMUNICAÇÃO_Click", 6}, {"BTCONTATO_Click", 8, "BTCONTATO_Click "},
            {"btexcluir_Click", 9, "BtExcluir_Click"}, {"BTPESQUISAR_Click", 10}, {"BTTELEFONE_Click", 11},
            {"CMBATIVIDADE_Click", 15}, {"CMBATUACAO_Click", 16}, {"CMBCADASTRO_Click", 18}, {"CmbClasse_Click", 19},
            {"BTSAIR_Click", 20}, {"CONSISTE", 21}, {"BTSALVAR_Click", 22}, {"CMBCOMPLEMENTO_Click", 24},
            {"CMBINDICADORIE_Click", 34}, {"CMBPESQUISA_Click", 37}, {"CMBSEL_Click", 38}, {"CMBSELPESQUISA_Click", 40},
            {"GRIDDADOS_Click", 41}, {"LBLMNOMECLIENTE_Click", 42, "LBLMNOMEPRODUTO_Click"}, {"MOSTRAR_CEP", 45},
            {"MSKCEP_KeyPress", 47}, {"MOSTRAR_OBJETOS", 48}, {"INICIAR_TELA", 49}, {"Form_Unload", 50},
            {"CmbOpcao_Click", 51}, {"OPTFIM_Click", 52}, {"OPTQQPARTE_Click", 53}, {"OPTCOMECA_Click", 54},
            {"LBLLIMPARPESQUISA_Click", 55}, {"TXTEMAIL_KeyPress", 56}, {"TXTEMAIL_LostFocus", 57},
            {"TXTETIQUETA_KeyPress", 58}, {"TXTETIQUETA_LostFocus", 59}, {"TXTFANTASIA_KeyPress", 60},
            {"TXTFANTASIA_LostFocus", 61}, {"MSKCPF_LostFocus", 62}, {"MSKCNPJ_LostFocus", 63}, {"MOSTRAR_BOTOES", 64},
            {"AJUSTAR_GRIDSELRAZAO", 68, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 69, "CARREGAR_GRIDDADOS"},
            {"TXTNOMECLIENTE_KeyPress", 70}, {"TXTPESQUISA_Change", 71}, {"TXTPESQUISA_KeyPress", 72},
            {"GRAVAR_PARTICIPANTE", 74, "GRAVAR_SIS_RS_PSSERVICO"}, {"CARREGAR_COMBO", 75}, {"AJUSTAR_GRIDFONE", 77},
            {"CARREGAR_GRIDFONE", 78}, {"AJUSTAR_GRIDCOM", 79}, {"CARREGAR_GRIDCOM", 80},
            {"GRAVAR", 81, "GRAVAR_SIS_RS_PSSERVICO"}, {"AJUSTAR_GRIDCONTATO", 82},
            {"CARREGAR_GRIDCONTATO", 83, "CARREGA_GRIDCONTATO"}, {"MSKFONE_PESQUISA_KeyPress", 88},
            {"MSKCNPJ_PESQUISA_KeyPress", 89, "MSKCNPJ_PESQUISA_KeyPress "}, {"MSKCPF_PESQUISA_KeyPress", 90},
            {"TXTOPCAO_KeyPress", 91}, {"MOSTRAR_DADOS", 94}, {"BTAJUDA_Click", 111},
            {"MNU_CEP_Click", 112, "MNU_FRMFORMARCADISTR_Click  "}});
        // The label's leave check only stores a failure of its own.
        p.rotinasSoRegistradas = {QStringLiteral("TXTETIQUETA_LostFocus")};
        // A company's IE follows its indicator alone: no option pair beside the box.
        p.opcoesIEDaEmpresa = false;
        // A pick of the indicator opens and empties the box and stores its
        // code; the focus stays on the list.
        p.indicadorEsvaziaIE = true;
        p.indicadorLevaAoCnpj = false;
        // The RG and IE boxes have no key rule of their own: every key reaches them.
        p.teclasRG = FiltroTexto::Livre;
        p.teclasIE = FiltroTexto::Livre;
        // Leaving the IE box checks nothing: the state's rule runs at the save.
        p.ieAoSair = false;
        // No box turns letters back to lower case: the e-mail arrives in capitals too.
        p.emailMinusculo = false;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"MSKCNPJ", "TXTIE", "MSKCPF", "TXTRG", "TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX",
                              "TXTNUMERO", "TXTCOMPLEMENTO"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // The class takes no key, Enter included: the focus stays on it.
        p.caixas.insert(QStringLiteral("CMBCLASSE"), {FiltroTexto::Padrao, QString()});
        // A street's postal code found under the include leads on to the
        // number; elsewhere the focus stays in the postal-code box.
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        // Every kind but "RAZAO", the branch one too, only makes a company.
        p.filialSoEmpresa = true;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // A postal code with no complement kind shows "S/COMPLEMENTO" with its
        // code: the kind picked before would make every save ask for a
        // complement of "S/COMPLEMENTO".
        p.codigoComplementoMantidoNoCep = false;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // No screen calls it back: its phones and channels show once the
        // record is shown again, its contacts as the contact register
        // closes; the postal-code screen hands it no code.
        p.listasAposGravar = p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.contatosAoFecharOCadastro = true;
        // A record shown read-only leaves its address page as it was.
        p.enderecoLivreNaSelecao = true;
        // The display lays the class out again (its class switch), keeps the
        // exempt text of a person's other indicator, and writes the IE with no
        // option handling.
        p.classeRefeitaNaExibicao = true;
        p.indicadorIsentoDaPessoaNaExibicao = true;
        p.opcaoIESoMarcadaNaExibicao = true;
        // The contact list's load puts the provider's own type in the type
        // label: the phones listed after it and every list button use it.
        p.tipoNaCargaDosContatos = QStringLiteral("26");
        return p;
    }();
    return p;
}

}  // namespace korv
