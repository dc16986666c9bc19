#include "registers/empresa/empresa.h"

#include "core/entidades.h"

namespace korv {

namespace {

// The delivery and billing addresses check with the main address's texts.
TextosEndereco textosExtra() {
    const QString tipo = QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !");
    return {QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"),
            QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"),
            tipo,
            tipo,
            QStringLiteral("!!!!"),
            QStringLiteral("POR FAVOR INFORMAR O CNPJ"),
            QString(),  // an invalid CNPJ is refused without a message
            QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL")};
}

}  // namespace

const PerfilCadastro &perfilEmpresa() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = tabelaDaEntidade(10);
        // A branch shows its branch name in the name box.
        p.nomeFilialNaExibicao = true;
        p.tipoRazao = QStringLiteral("EMPRESA");
        p.idtRS = 10;
        p.cfs = 110;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_EMPRESA");
        p.nomeTela = QStringLiteral("CADASTRO EMPRESA");
        p.tituloDesenho = QStringLiteral("CADASTRO DA EMPRESA");
        p.prefixoErro = QStringLiteral("S-0110-");
        p.substantivo = QStringLiteral("EMPRESA");
        // No popup menu: a right click does nothing.
        p.menu.clear();
        p.itensMenu.clear();
        // Its load pauses the panel's idle exit with the word its menu item writes.
        p.prontaNaCarga = QStringLiteral("NAO");
        // It reads no opener's context at its load, and its exit leaves the
        // panel's ready flag as the load set it.
        p.origemNaCarga = false;
        p.modoOrigemNaCarga = false;
        p.prontaAoSair.clear();
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 25;
        o.consultar = 38;
        o.reparar = 51;
        o.textoIncluir = QStringLiteral("IRS07-CADASTRAR EMPRESA");
        o.textoManutencao = QStringLiteral("ERS07-MANUTENÇÃO EMPRESA");
        o.textoConsultar = QStringLiteral("CRS07-CONSULTAR EMPRESA");
        o.validar = {25, 51};
        o.inclusao = {25};
        o.verificarDuplicado = {25, 51};
        o.participante = {};
        p.enderecos = ModeloEndereco::PrincipalEntregaFatura;
        p.extras = {{QStringLiteral("SIS_RS_EMPRESA_ENTREGA"), QStringLiteral("CE_E"), QStringLiteral("Entrega e Retira"),
                     QStringLiteral("CHKEND_ENTREGAIGUAL"), QStringLiteral("ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL"),
                     QStringLiteral("CADASTRO EMPRESA-ENTREGA"), QStringLiteral("ENTREGA"), textosExtra(),
                     QStringLiteral("GRAVAR_SIS_RS_EMPRESA_ENTREGA"), 66, false},
                    {QStringLiteral("SIS_RS_EMPRESA_FATURA"), QStringLiteral("CE_F"), QStringLiteral("Faturamento e Cobrança"),
                     QStringLiteral("CHKEND_FATIGUAL"), QStringLiteral("ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL"),
                     QStringLiteral("CADASTRO EMPRESA-FATURA"), QStringLiteral("FATURA"), textosExtra(),
                     QStringLiteral("GRAVAR_SIS_RS_EMPRESA_FATURA"), 67, true}};
        // Every company entered here is a branch of the head office, key 1.
        p.cadastrosFixos = {QStringLiteral("FILIAL")};
        p.cadastroNovo = QStringLiteral("FILIAL");
        p.matrizFixa = 1;
        p.nivelNaFilial = true;
        // Shown as a legal person always: the installation records the firm with no class.
        p.classeNovaNaExibicao = true;
        // The branch kind leaves the class combo open.
        p.classeTravadaPeloCadastro = false;
        // The screen has no CPF box: a company of any class keeps its CNPJ
        // and IE, and the person class asks for no document and looks none up.
        p.documentosDaEmpresaEmTodaClasse = true;
        // The delivery and billing addresses are written whatever the class.
        p.extrasEmTodaClasse = true;
        // An alteration leaves the class and the municipal and SUFRAMA
        // registrations as the include wrote them; the company's screen
        // keeps no birthday.
        p.colunasSoNaInclusao = {QStringLiteral("CLASSE"), QStringLiteral("CCM"), QStringLiteral("SUFRAMA")};
        p.colunasNaoGuardadas = {QStringLiteral("DT_NIVER")};
        p.status.palavra = [](qint16) { return QString(); };
        p.status.novo = 820;
        // An alteration leaves the stored status and the row's dates as they are.
        p.status.reparoMantem = true;
        TextosCadastro &t = p.textos;
        t.dataAtualizadaNaAlteracao = false;
        // An include stamps only the time and user of entry: the entry date
        // goes in empty, and no date of change or of last contact is written.
        t.dataCadastroNaInclusao = false;
        t.dataAtualizadaNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO CLIENTE - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CLIENTE ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO CLIENTE OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM "
            "NOVO CLIENTE NO CADASTRO ");
        t.abaDados = QStringLiteral("Dados da Empresa");
        t.abaEndereco = QStringLiteral("Endereço");
        t.abaInfo = QStringLiteral("Informaçoes");
        t.abaPrincipal = QStringLiteral("Principal");
        t.abaRelacionamento = QStringLiteral("Outros");
        t.quadroDados = QStringLiteral("DADOS DA EMPRESA");
        t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DA EMPRESA");
        t.quadroStatus = QStringLiteral("STATUS DA EMPRESA");
        t.quadroOutros = QStringLiteral("OUTROS");
        t.rotuloClasse = QStringLiteral("CLASSE EMPRESA.:");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DA EMPRESA");
        t.rotuloFilial = QStringLiteral("INFORME O NOME DA FILIAL");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO DA EMPRESA");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA EMPRESA DO CADASTRO ?");
        t.excluirReinicia = true;
        t.fechaAposSalvarChamado = false;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome da EMPRESA !");
        t.etiqueta = QStringLiteral("É Obrigatório Informar A ETIQUETA DA EMPRESA !");
        t.classe = QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !");
        t.cep = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");
        t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !");
        // The toolbar's captions.
        t.legendas = {{QStringLiteral("BTSAIR"), QStringLiteral("Sair")},       {QStringLiteral("BTCANCELAR"), QStringLiteral("Cancelar")},
                      {QStringLiteral("BtSalvar"), QStringLiteral("Salvar")},   {QStringLiteral("BTALTERAR"), QStringLiteral("Alterar")},
                      {QStringLiteral("BtExcluir"), QStringLiteral("Excluir")}, {QStringLiteral("BTAJUDA"), QStringLiteral("A&JUDA")}};
        t.cnpjInvalido = QStringLiteral("CNPJ NÃO E VALIDO - NÃO PASSOU NO TESTE DE VALIDAÇÃO DA RECEITA FEDERAL");
        const QString sair = QStringLiteral("BTSAIR"), cancelar = QStringLiteral("BTCancel"), salvar = QStringLiteral("BtSalvar");
        p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                           salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
        p.botoes = {{{QStringLiteral("INICIAR")}, {sair}, {}},
                    {{QStringLiteral("INCLUIR"), QStringLiteral("INCLUIR_FILIAL")}, {cancelar, sair, salvar}, {}},
                    {{QStringLiteral("ALTERAR")}, {sair, salvar, cancelar}, {}},
                    {{QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR")}, {cancelar, sair}, {}},
                    {{QStringLiteral("SEL")}, {cancelar, sair}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}}};
        // Its cancel button is named as the screen names it.
        cancelarComo(p, QStringLiteral("BTCANCELAR"));
        p.grade = gradePadrao();
        p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
        p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
        // Starting a search or picking a search way moves no focus: only a
        // criterion's own box takes it.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The help line stays in sight while the screen searches.
        p.ajudaNaPesquisa = true;
        // A phone saved blank is listed as stored, its blank mask.
        p.foneVazioComMascara = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // A click on the list always takes column 0 of its current row: on an
        // empty list its title "CODIGO", whose display finds no company.
        p.tituloDaGradeSeleciona = true;
        // A company keeps no activity, referrer or advertising: those criteria compare nothing.
        p.criterios = criteriosPadrao();
        // Its three postal-code criteria compare the main address, and the
        // code is that of the main address's postal-code row.
        for (CriterioPesquisa &c : p.criterios) {
            if (c.entrada == EntradaCriterio::Lista) c.alvo.clear();
            if (c.nome == QLatin1String("CEP-END.ENTREGA") || c.nome == QLatin1String("CEP-END.FATURA"))
                c.alvo = QStringLiteral("A.IDcep");
            if (c.nome == QLatin1String("CODIGO")) c.alvo = QStringLiteral("C.IDcep");
        }
        p.chamadorCep = QStringLiteral("CADASTRO EMPRESA");
        p.cepNacionalSoNoPrincipal = true;
        // Enter on the delivery or billing code records only the code typed.
        p.extrasSoComCepInformado = true;
        // A delivery or billing id with no row shows the group's help alone.
        p.extraSemCepAbreTela = false;
        // A street's code under the include opens its number and leads on
        // to it, also when the postal-code screen hands the code back (the
        // step is the address display's).
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        p.focoAposCepNaDevolucao = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"CMBSEL_Click", 9}, {"CMBSEL_KeyPress", 11}, {"CMBCADASTRO_Click", 22}, {"CMBINDICADORIE_Click", 28},
            {"CMBINDICADORIE_KeyPress", 29}, {"OPTIE_Click", 43}, {"OPTISENTO_Click", 44},
            {"TXTETIQUETA_KeyPress", 45}, {"TXTFANTASIA_KeyPress", 46}, {"TXTNOMECLIENTE_KeyPress", 47},
            {"AJUSTAR_GRIDSELRAZAO", 3, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 4, "CARREGAR_GRIDDADOS"},
            {"GRAVAR", 65, "GRAVAR_SIS_RS_EMPRESA"}, {"MSKCNPJ_KeyPress", 72}, {"MSKCNPJ_LostFocus", 73},
            {"TXTIE_KeyPress", 74}, {"TXTIE_LostFocus", 74}, {"BTAJUDA_Click", 100},
            {"BTCancel_Click", 101, "BtCancelar_Click"}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103},
            {"BtAlterar_Click", 104}, {"btexcluir_Click", 105, "BtExcluir_Click"},
            {"CMBCOMPLEMENTO_Click", 23}, {"CMBCOMPLEMENTO_EE_Click", 25}, {"CMBCOMPLEMENTO_EF_Click", 26},
            {"CmbOpcao_Click", 29}, {"MOSTRAR_CEP", 2}, {"MOSTRAR_CEP_EE", 63}, {"MOSTRAR_CEP_EF", 64},
            {"MOSTRAR_DADOS", 12}, {"BTCEP_Click", 7}, {"BTCEP_ENTREGA_Click", 8}, {"BTCEP_FATURA_Click", 9},
            {"CHKEND_ENTREGAIGUAL_Click", 18}, {"CHKEND_FATIGUAL_Click", 19}, {"CMBCOMPLEMENTO_EE_Change", 24},
            {"CMBCOMPLEMENTO_EF_KeyPress", 27}, {"MSKCEP_ENTREGA_KeyPress", 40}, {"MSKCEP_FATURA_KeyPress", 41},
            {"MSKCEP_KeyPress", 42},
            // The search.
            {"BTPESQUISAR_Click", 13}, {"GRIDDADOS_Click", 39}, {"CMBOPCAO_KeyPress", 30}, {"CMBPESQUISA_Click", 31},
            {"CMBSELPESQUISA_Click", 34}, {"TXTPESQUISA_Change", 48}, {"TXTPESQUISA_KeyPress", 49},
            {"LBLMNOMEPRODUTO_Click", 50}, {"OPTFIM_Click", 51}, {"OPTQQPARTE_Click", 52}, {"OPTCOMECA_Click", 53},
            {"LBLLIMPARPESQUISA_Click", 54}, {"MSKFONE_PESQUISA_KeyPress", 68},
            {"MSKCNPJ_PESQUISA_KeyPress", 69, "MSKCNPJ_PESQUISA_KeyPress "}, {"MSKCPF_PESQUISA_KeyPress", 70},
            {"TXTOPCAO_KeyPress", 71}, {"MSKCEP_PESQUISA_KeyPress", 75},
            // The phones, channels and contacts.
            {"BTCOMUNICAÇÃO_Click", 10}, {"BTCONTATO_Click", 11, "BTCONTATO_Click "}, {"BTTELEFONE_Click", 17},
            {"AJUSTAR_GRIDCOM", 57}, {"CARREGAR_GRIDCOM", 58}, {"AJUSTAR_GRIDCONTATO", 59},
            {"CARREGAR_GRIDCONTATO", 60, "CARREGA_GRIDCONTATO"}, {"AJUSTAR_GRIDFONE", 61}, {"CARREGAR_GRIDFONE", 62}});
        // No box turns letters back to lower case: the e-mail arrives in capitals too.
        p.emailMinusculo = false;
        // The state registration takes digits only ("ISENTO" comes from its option).
        p.teclasIE = FiltroTexto::SoDigitos;
        // A refused IE is emptied under the rule's own message; the delivery
        // and billing documents are checked by the save alone.
        p.ieRecusadaAoSairEsvazia = true;
        // Showing a record with an IE number, or none, runs the IE option's click.
        p.opcaoIEPeloCliqueNaExibicao = true;
        p.documentosExtrasAoSair = false;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX", "TXTEMAIL", "TXTSITE"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // Leaving the e-mail box checks nothing: the address stays as typed.
        p.emailAoSair = false;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // A postal code with no complement of its own takes the code of the
        // "S/COMPLEMENTO" it shows: with the kind picked before kept, the
        // complement box stayed hidden while every save asked for it.
        p.codigoComplementoMantidoNoCep = false;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // The display leaves LBLIDtRS at the company type.
        p.tipoDoMembroNaExibicao = true;
        // The display shows the date of entry alone.
        p.textos.dataAtualizadaExibida = false;
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        // A deleted contact stays listed until a record is shown again.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas{true, true, false};
        // On the screen and shown in no mode: the print button and the record navigation.
        p.botoesNuncaMostrados = {{QStringLiteral("BTIMPRIMIR"), QStringLiteral("Imprimir")}};
        p.quadroMovimento = botoesDeMovimento();
        // The load's entity type.
        p.idtRSNaCarga = QStringLiteral("10");
        // The start empties the text boxes but the billing number and the
        // extras' IE, and the labels of the neighbourhoods and cities with
        // the address codes but the postal codes' keys; the masked boxes
        // (the postal codes among them), the street, state and country
        // labels, the kind, the dates, the combos and the check boxes stay as
        // they were. LBLCMZ is its head-office key LBLCODMATRIZ, LBLCLG_EE and
        // _EF the extras' street codes LBLCODLGRA_EE and _EF.
        p.limposNoInicio = {
            QStringLiteral("TXTCCM"), QStringLiteral("TXTCOMPLEMENTO"), QStringLiteral("TXTCOMPLEMENTO_EE"),
            QStringLiteral("TXTCOMPLEMENTO_EF"), QStringLiteral("TXTCONTATOPRINCIPAL"), QStringLiteral("TXTEMAIL"),
            QStringLiteral("TXTETIQUETA"), QStringLiteral("TXTFANTASIA"), QStringLiteral("TXTIE"),
            QStringLiteral("TXTNOMECLIENTE"), QStringLiteral("TXTNUMERO"), QStringLiteral("TXTNUMERO_EE"),
            QStringLiteral("TXTOPCAO"), QStringLiteral("TXTPESQUISA"), QStringLiteral("TXTSITE"),
            QStringLiteral("TXTSUFRAMA"), QStringLiteral("LBLBAIRRO"), QStringLiteral("LBLBAIRRO_EE"),
            QStringLiteral("LBLBAIRRO_EF"), QStringLiteral("LBLCADASTROENTREGA"), QStringLiteral("LBLCADASTROFATURA"),
            QStringLiteral("LBLcATUA"), QStringLiteral("LBLcBAIRRO"), QStringLiteral("LBLCCE"), QStringLiteral("LBLCCE_EE"),
            QStringLiteral("LBLCCE_EF"), QStringLiteral("LBLCIDADE"), QStringLiteral("LBLCIDADE_EE"),
            QStringLiteral("LBLCIDADE_EF"), QStringLiteral("LBLCMUN"), QStringLiteral("LBLcMUN_EE"),
            QStringLiteral("LBLcMUN_EF"), QStringLiteral("LBLCODCONDOMINIO"), QStringLiteral("LBLCODIDIE"),
            QStringLiteral("LBLCLG"), QStringLiteral("LBLCLG_EE"), QStringLiteral("LBLCLG_EF"), QStringLiteral("LBLCMZ"),
            QStringLiteral("LBLCODPESQUISA"), QStringLiteral("LBLCRS"), QStringLiteral("LBLCPAIS"),
            QStringLiteral("LBLCUF"), QStringLiteral("LBLCUF_EE"), QStringLiteral("LBLCUF_EF")};
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        return p;
    }();
    return p;
}

}  // namespace korv
