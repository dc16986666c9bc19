#include "registers/cliente/cliente.h"

#include "core/entidades.h"
#include "registers/common/cadastro_servicos.h"

namespace korv {

namespace {

// The delivery and billing addresses beside the main one, each with its
// table, its check-box and its messages.
void enderecosExtras(PerfilCadastro &p) {
    p.extras = {
        {QStringLiteral("sis_rs_cliente_ENTREGA"), QStringLiteral("CE_E"), QStringLiteral("ENTREGA E RETIRA"),
         QStringLiteral("CHKEND_ENTREGAIGUAL"), QStringLiteral("ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL"),
         QStringLiteral("CADASTRO CLIENTE-ENTREGA"), QStringLiteral("ENTREGA"),
         {QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE - ENDEREÇO DE ENTREGA!"),
          QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE - ENDEREÇO DE ENTREGA!"),
          QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO -- ENDEREÇO DE ENTREGA!"),
          QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO - ENDEREÇO DE ENTREGA!"),
          QStringLiteral(" DO ENDEREÇO DE ENTREGA !!!!"), QStringLiteral("POR FAVOR INFORMAR O CNPJ - ENDEREÇO DE ENTREGA"),
          QString(), QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE ENTREGA ")},
         QStringLiteral("GRAVAR_SIS_RS_CLIENTE_ENTREGA"), 14, false},
        {QStringLiteral("sis_rs_cliente_FATURA"), QStringLiteral("CE_F"), QStringLiteral("FATURAMENTO E COBRANÇA"),
         QStringLiteral("CHKEND_FATIGUAL"), QStringLiteral("ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL"),
         QStringLiteral("CADASTRO CLIENTE-FATURA"), QStringLiteral("FATURA"),
         {QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE - ENDEREÇO DE FATURAMENTO!"),
          QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE - ENDEREÇO DE FATURAMENTO !"),
          QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO -- ENDEREÇO DE FATURAMENTO !"),
          QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO - ENDEREÇO DE FATURAMENTO !"),
          QStringLiteral("DO ENDEREÇO DE FATURAMENTO!!!!"), QStringLiteral("POR FAVOR INFORMAR O CNPJ - ENDEREÇO DE FATURAMENTO"),
          QString(), QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE FATURAMENTO")},
         QStringLiteral("GRAVAR_SIS_RS_CLIENTE_FATURA"), 88, true},
    };
}

// The status areas of the panel and the status words of a record.
void statusCliente(PerfilCadastro &p) {
    p.status.areas = {{QStringLiteral("LBLMS_RESTRICAO"), QStringLiteral("RESTRIÇÃO")},
                      {QStringLiteral("LBLMS_BASICO"), QStringLiteral("CADASTRO BASICO")},
                      {QStringLiteral("LBLMS_FISCAL"), QStringLiteral(" FISCAL")},
                      {QStringLiteral("LBLMS_FIN"), QStringLiteral(" FINANCEIRO")},
                      {QStringLiteral("LBLMS_SERVICO"), QStringLiteral("SERVICO")},
                      {QStringLiteral("LBLMS_COMERCIO"), QStringLiteral("COMERCIO")},
                      {QStringLiteral("LBLMS_MARKETING"), QStringLiteral(" MARKETING")},
                      {QStringLiteral("LBLMS_RELACIONAMENTO"), QStringLiteral("RELACIONAMENTO")}};
    p.status.lugares = {{120, 1215}, {1320, 1935}, {3240, 855}, {4080, 1335},
                        {5400, 855}, {6240, 1095}, {7320, 1335}, {8640, 1815}};
    p.status.lugarTexto = {600, 7095};
    p.status.lugarNome = {7680, 2775};
    const QString basico =
        QStringLiteral("STATUS DO CADASTRO BASICO -VERDE INFORMA QUE O CADASTRO BASICO JA FOI EFETIVADO");
    p.status.dicas = {
        basico, basico,
        QStringLiteral("STATUS FISCAL -DEFINE O STATUS FISCAL -VERDE NO PRIMEIRO QUADRO DEFINE O CADASTRO COMO EFETIVADO E "
                       "NO SEGUNDO QUADRO VERDE -ATIVO VERMELHO -COM RESTRIÇÃO FISCAL - NESTA SITUAÇÃO O SISTEMA NÃO GERA "
                       "DOCUMENTO FISCAL PARA ESTE CLIENTE"),
        QStringLiteral("STATUS FINANCEIRO - 1QUADRO DEFINE SE O CADASTRO JA FOI EFETIVADO 2 QUADRO  DEFINE SE O CADASTRO "
                       "ESTA EM ANALISE OU NAO -3 QUADRO DEFINE A POSIÇÃO SE E APROVADO OU NAO "),
        QStringLiteral("STATUS DO SERVIÇO -  DEFINE SE O CADASTRO DE INFORMAÇOES DE SERVIÇO -TIPO SUPERVISOR DA EMPRESA NA "
                       "AREA SERVIÇO  ESTA CADASTRADO"),
        QStringLiteral("STATUS DO COMERCIO -  DEFINE SE O CADASTRO DE INFORMAÇOES COMERCIAIS -TIPO VENDEDOR ,GERENTE DA "
                       "EMPRESA NA AREA COMERCIAL ESTA CADASTRADO"),
        QStringLiteral("STATUS DE MARKETING "),
        QStringLiteral("STATUS DE RELACIONAMENTO -MOSTRA A SITUAÇÃO DO RELACIONAMENTO DO CLIENTE -TIPO DE 1 A 5 ESTRELAS  "
                       "-ATIVO ULTIMOS 30 DIAS =5 VERDES,ATIVO ULTIMOS 30 -90 4 ESTRELAS ATIVO NOS ULTIMOS 90-120 TRES "
                       "ESTRELAS ATIVO 120 -180 -DUAS ESTRELAS ATIVO -180 A 360 DIAS 1 ESTRELA  ")};
    p.status.palavra = [](qint16 s) { return servicos::BUSCAR_STATUS_CADASTRO_CLIENTE(s); };
    p.status.caixaPreservada = 6;
    p.status.novo = 820;
    p.status.mantidos = {831, 832};
}

// Captions, help lines and the checks' messages.
void textosCliente(TextosCadastro &t) {
    t.ajudaIniciar = QStringLiteral(
        "CADASTRO DO CLIENTE - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CLIENTE ,<< "
        "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO CLIENTE OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM "
        "NOVO CLIENTE NO CADASTRO ");
    t.ajudaVisualizar =
        QStringLiteral("SELECIONE O ARQUIVO XML DA NOTA FISCAL ELETRONICA ,QUE VOCE DESEJA IMPORTAR O CLIENTE");
    t.abaDados = QStringLiteral("Dados do Cliente");
    t.abaEndereco = QStringLiteral("Endereço");
    t.abaInfo = QStringLiteral("Outras Informaçoes");
    t.abaPrincipal = QStringLiteral("PRINCIPAL");
    t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
    t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE");
    t.quadroStatus = QStringLiteral("STATUS DO CLIENTE");
    t.quadroOutros = QStringLiteral("OUTROS");
    t.rotuloClasse = QStringLiteral("CLASSE CLIENTE .:");
    t.rotuloNome = QStringLiteral("RAZAO SOCIAL-NOME DO CLIENTE - 60 caracteres");
    t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO DO CLIENTE");
    t.perguntaExcluir = QStringLiteral("Deseja Realmente Excluir esse cliente ?");
    t.aposIncluir = QStringLiteral(
        "POR PADRAO O SISTEMA GRAVA O ENDEREÇO DE FATURAMENTO E ENTREGA IGUAL AO ENDEREÇO DO CLIENTE ,CASO "
        "OS ENDEREÇOS NÃO SEJAM OS MESMO FAVOR ENTRAR EM MANUTENÇÃO E ALTERAR OS DADOS  NA FICHA DE CADASTRO");
    t.statusNovo = QStringLiteral("CADASTRO DE CLIENTE NOVO");
    t.dicaDataCadastro = QStringLiteral("DATA DE CADASTRO -DATA DA EFETIVAÇÃO DO CADASTRO DO CLIENTE");
    t.dicaDataAtualizacao = QStringLiteral("DATA DE ATUALIZAÇÃO - DATA DE ATUALIZAÇÃO DO CADASTRO");
    t.dicaUltimoContato = QStringLiteral("DATA DO ULTIMO CONTATO DA RAZAO SOCIAL");
    t.nome = QStringLiteral("É Obrigatório Informar o Nome do Cliente !");
    t.etiqueta = QStringLiteral("É Obrigatório Informar A ETIQUETA DO CLIENTE !");
    t.classe = QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !");
    t.cep = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");
    t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !");
    t.dupNome = QStringLiteral("O NOME DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupFantasia = QStringLiteral("O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupEtiqueta = QStringLiteral("A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupTelefone = QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupEmail = QStringLiteral("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
}

// The buttons of each mode and the columns of the result grid.
void botoesEGrade(PerfilCadastro &p) {
    p.botoesOcultos = {QStringLiteral("BTALTERAR"), QStringLiteral("BTCancel"), QStringLiteral("BtExcluir"),
                       QStringLiteral("BTPESQUISAR"), QStringLiteral("BtSalvar"), QStringLiteral("BTSAIR"),
                       QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
    // "Salvar" and "Pesquisar", never shown together, stand at one place of the row.
    p.botoesNoMesmoLugar = {{QStringLiteral("BtSalvar"), QStringLiteral("BTPESQUISAR")}};
    p.botoes = {{{QStringLiteral("INICIAR")}, {QStringLiteral("BTSAIR")}, {}},
                {{QStringLiteral("INCLUIR")}, {QStringLiteral("BTCancel"), QStringLiteral("BTSAIR"), QStringLiteral("BtSalvar")}, {}},
                {{QStringLiteral("ALTERAR")}, {QStringLiteral("BtSalvar"), QStringLiteral("BTCancel"), QStringLiteral("BTSAIR")}, {}},
                {{QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR"), QStringLiteral("VISUALIZAR")},
                 {QStringLiteral("BTSAIR"), QStringLiteral("BTCancel")}, {}},
                {{QStringLiteral("SEL")}, {QStringLiteral("BTCancel"), QStringLiteral("BTSAIR")},
                 {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}},
                {{QStringLiteral("CADASTRAR")}, {QStringLiteral("BTSAIR"), QStringLiteral("BtSalvar")}, {}}};
    p.grade = {
        {QStringLiteral("CODIGO"), 900, Alinhamento::Centro, QStringLiteral("A.CRS")},
        {QStringLiteral("RAZÃO SOCIAL"), 6000, Alinhamento::Esquerda,
         QStringLiteral("CASE WHEN A.RAZAO_SOCIAL IS NULL THEN '' WHEN E.CADASTRO = 'FILIAL' THEN "
                        "COALESCE(A.NOME_FILIAL, '') ELSE A.RAZAO_SOCIAL END")},
        {QStringLiteral("TIPO RAZÃO"), 1600, Alinhamento::Centro, QStringLiteral("G.TIPO_RS")},
        {QStringLiteral("TELEFONE"), 1100, Alinhamento::Centro,
         QStringLiteral("CASE WHEN A.TELEFONE IS NULL THEN '' WHEN S1.DDD IS NOT NULL AND S1.DDD <> '' THEN "
                        "CONCAT(S1.DDD, '-', A.TELEFONE) ELSE A.TELEFONE END")},
        {QStringLiteral("CONTATO PRINCIPAL"), 2500, Alinhamento::Esquerda, QStringLiteral("A.CONTATO_PRINCIPAL")},
        {QStringLiteral("CIDADE-BAIRRO"), 4000, Alinhamento::Esquerda,
         QStringLiteral("CASE WHEN S.CIDADE IS NULL THEN '' ELSE CONCAT(S.CIDADE, ' - ', COALESCE(B.BAIRRO, '')) END")},
        {QStringLiteral("ESTADO/UF"), 2100, Alinhamento::Esquerda,
         QStringLiteral("CASE WHEN F.ESTADO IS NULL THEN '' ELSE CONCAT(F.ESTADO, '-', COALESCE(F.UF, '')) END")},
        {QStringLiteral("DOCUMENTO"), 4000, Alinhamento::Esquerda,
         QStringLiteral("CASE WHEN A.CLASSE = 'J' THEN (CASE WHEN A.CNPJ IS NULL THEN '' ELSE CONCAT('CNPJ -> ', "
                        "A.CNPJ, '-', 'IE -> ', COALESCE(A.IE, '')) END) ELSE (CASE WHEN A.CPF IS NULL THEN '' ELSE "
                        "CONCAT('CPF -> ', A.CPF, '-', 'RG -> ', COALESCE(A.RG, '')) END) END")}};
}

// Each routine's location code, and the NF-e import's own.
void rotinasCliente(PerfilCadastro &p) {
    p.rotinas = tabelaRotinas({
        {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"DEFINIR_FORMULARIO", 3},
        {"LIMPAR_CAMPOS", 3}, {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
        {"CMBSEL_Click", 9}, {"CmbOpcao_Click", 10}, {"MOSTRAR_DADOS", 12}, {"BTCONTATO_Click", 12},
        {"BTPESQUISAR_Click", 15}, {"CARREGAR_DADOS", 20}, {"CMBTIPORAZAO_Click", 21}, {"CMBCOMPLEMENTO_Click", 22},
        {"CmbClasse_Click", 23}, {"CMBINDICADOR_Click", 26}, {"CMBATIVIDADE_Click", 27}, {"CMBCADASTRO_Click", 30}, {"FRACLIENTE_DragDrop", 32},
        {"GRIDDADOS_Click", 33}, {"MNU_CEP_Click", 34, "MNU_FRMCACCLI_CEP_Click"},
        {"MNU_CONTATO_Click", 35, "MNU_FRMCACCLI_CONTATO_Click"}, {"MSKCEP_ENTREGA_KeyPress", 36},
        {"MSKCEP_FATURA_KeyPress", 37}, {"MSKCEP_KeyPress", 38}, {"MOSTRAR_CEP", 39}, {"MOSTRAR_CEP_EE", 40},
        {"MOSTRAR_CEP_EF", 41}, {"MSKCNPJ_EE_LostFocus", 43}, {"MSKCNPJ_EF_LostFocus", 45}, {"MSKCPF_LostFocus", 48},
        {"MSKFAX_LostFocus", 50}, {"MSKCPF_PESQUISA_KeyPress", 51}, {"MSKFONE_PESQUISA_KeyPress", 52}, {"MSKTELEFONE_LostFocus", 54},
        {"OPTIE_Click", 55}, {"OPTISENTO_Click", 58}, {"TXTEMAIL_LostFocus", 69}, {"TXTFANTASIA_LostFocus", 71},
        {"TXTETIQUETA_LostFocus", 71}, {"TXTIE_EE_LostFocus", 72}, {"TXTIE_EF_LostFocus", 74},
        {"TXTIE_LostFocus", 76}, {"MSKCNPJ_LostFocus", 78}, {"TXTPESQUISA_KeyPress", 84},
        {"OPTFIM_Click", 59}, {"OPTQQPARTE_Click", 62}, {"OPTCOMECA_Click", 63}, {"TXTPESQUISA_Change", 83},
        {"LBLMNOMECLIENTE_Click", 62}, {"LBLLIMPARPESQUISA_Click", 64}, {"CMBPESQUISARPOR_Click", 125},
        {"BTCEP_Click", 9}, {"BTCEP_ENTREGA_Click", 101}, {"BTCEP_FATURA_Click", 102}, {"OPTIE_EE_Click", 56},
        {"OPTISENTO_EE_Click", 60}, {"OPTIE_EF_Click", 57}, {"OPTISENTO_EF_Click", 61},
        {"AJUSTAR_GRIDSELRAZAO", 85}, {"CARREGAR_GRIDSELRAZAO", 86}, {"CHKEND_ENTREGAIGUAL_Click", 90},
        {"CHKEND_FATIGUAL_Click", 91}, {"CMBINDICADORIE_Click", 93}, {"AJUSTAR_GRIDCONTATO", 94},
        {"CARREGAR_GRIDCONTATO", 95}, {"CARREGAR_GRIDFONE", 97}, {"CARREGAR_GRIDCOM", 99}, {"BTAJUDA_Click", 100},
        {"GRAVAR", 100, "GRAVAR_SIS_RS_CLIENTE"}, {"BTCancel_Click", 101}, {"BTSAIR_Click", 102},
        {"BTSALVAR_Click", 103}, {"BTCOMUNICAÇÃO_Click", 103}, {"BtAlterar_Click", 104}, {"BTTELEFONE_Click", 104},
        {"btexcluir_Click", 105}, {"CMBCOMPLEMENTO_EE_Click", 105, "CMBCOMPLEMENTO_EE_Click"},
        {"CMBCOMPLEMENTO_EF_Click", 106, "CMBCOMPLEMENTO_EF_Click"}, {"CMBESPECIE_Click", 107},
        {"CMBPESQUISA_Click", 108}, {"CMBSELPESQUISA_Click", 109}, {"CMBATUACAO_Click", 111},
        {"GRAVAR_PARTICIPANTE", 112, "GRAVAR_SIS_RS_PARTICIPANTE"}, {"BTCANCELAR_RS_Click", 113},
        {"BTCONFIRMAR_RS_Click", 114}, {"CMBBAIRRO_CST_Click", 115}, {"CMBCIDADE_CST_Click", 119},
        {"CMBESTADO_CST_Click", 120}, {"CMBLOGRADOURO_CST_Click", 121}, {"CMBINFOCONHECER_Click", 122},
        {"CMBRAZAOSOCIAL_Click", 127}, {"MSKCEP_PESQUISA_KeyPress", 131}, {"TXTNOMECLIENTE_LostFocus", 132},
        {"BTLIMPARPESQUISA_Click", 137}, {"ATUALIZAR_STATUS_KORVANDE", 138}});
    // The NF-e import and the status display store neither a code nor a
    // name of their own: their failures go under "999999", with no name.
    for (const char *r :
         {"BTVER_Click", "DIRARQUIVONFE_Change", "File1_Click", "BTCADASTRAR_Click", "MOSTRAR_STATUS_CLIENTE"}) {
        p.locaisProprios.insert(QString::fromLatin1(r), QStringLiteral("999999"));
        p.rotinasSemNome << QString::fromLatin1(r);
    }
}

}  // namespace

const PerfilCadastro &perfilCliente() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = tabelaDaEntidade(1);
        // A branch shows its branch name in the name box.
        p.nomeFilialNaExibicao = true;
        // The NF-e import finds an issuer with a CPF by it too.
        p.emitentePeloCpf = true;
        p.tipoRazao = QStringLiteral("CLIENTE");
        p.idtRS = 1;
        // The display reads the field of activity's code from its table.
        p.atuacaoDaJuncao = true;
        // It shows or hides the complement box of the delivery address only.
        p.complementoNaExibicao = PerfilCadastro::ComplementoNaExibicao::SoNaEntrega;
        // A person shown with an indicator other than 1, 2 or 9 keeps the exempt text.
        p.indicadorIsentoDaPessoaNaExibicao = true;
        p.cfs = 92;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_CLIENTE");
        p.nomeTela = QStringLiteral("CADASTRO CLIENTE");
        p.tituloDesenho = QStringLiteral("CADASTRO DE CLIENTES");
        p.prefixoErro = QStringLiteral("S-0092-");
        p.substantivo = QStringLiteral("CLIENTE");
        // Picking a search kind leaves the focus on the kind's list.
        p.focoNaPesquisa = false;
        p.foneEsvaziaGrade = true;  // Enter in the phone search empties the list, as in the CPF box
        // A save that finds the number empty puts it first in the tab order; the focus stays.
        p.numeroVazioSoNaOrdem = true;
        // The IE indicator has no key rule of its own: a key picks the item it begins.
        p.caixas.insert(QStringLiteral("CMBINDICADORIE"), semRegraPropria());
        p.menu = QStringLiteral("MNU_FRMCADCLIENTE");
        // A head office picked as the principal opens the selector on the client on screen.
        p.seletorDoPrincipalNoRegistro = true;
        // ...and hands it the screen's mode word, as the kind "FILIAL" does.
        p.modoAoSeletorDoPrincipal = true;
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.itensMenu = {QStringLiteral("CEP"), QStringLiteral("CONTATO"), QStringLiteral("CONDOMINIO")};
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 19;
        o.importar = 1314;
        o.consultar = 32;
        o.reparar = 45;
        o.textoIncluir = QStringLiteral("IRS01-CADASTRAR CLIENTE");
        o.textoManutencao = QStringLiteral("ERS01-MANUTENÇÃO CLIENTE");
        o.textoConsultar = QStringLiteral("CRS01-CONSULTAR CLIENTE");
        o.validar = {19, 1314, 45};
        o.inclusao = {19, 1314};
        o.verificarDuplicado = {19, 1314, 45};
        o.participante = {19, 1314};
        p.enderecos = ModeloEndereco::PrincipalEntregaFatura;
        enderecosExtras(p);
        p.complementosSemTexto = {1, 6};
        // A postal code whose large user names no kind shows "S/COMPLEMENTO"
        // with that kind's code: the kind picked before, kept, would have the
        // save ask for its text in a box the display hid, or store a kind the
        // screen no longer shows.
        p.codigoComplementoMantidoNoCep = false;
        p.tabelaEspecie = QStringLiteral("sis_rs_cliente_ESPECIE");
        p.especiePadrao = QStringLiteral("USUARIO");
        // A species picked takes the code of the first row of its name.
        p.especiePeloNome = true;
        // The activity codes are kept in the marketing record.
        p.aliasAtividade = QStringLiteral("J");
        p.juncaoAtividade = QStringLiteral(" LEFT JOIN sis_rs_cliente_MARKETING J ON J.CRS = A.CRS");
        p.juncaoMarketing = p.juncaoAtividade;
        p.blocosRegistro = {&registroMarketingCliente()};
        statusCliente(p);
        textosCliente(p.textos);
        botoesEGrade(p);
        p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("FILIAL"),
                            QStringLiteral("ETIQUETA")};
        p.criterios = criteriosPadrao();
        // A state chosen in the place search empties only the codes below it.
        p.bairroMantidoNaEscolhaDoEstado = true;
        // The postal-code criteria compare the code Enter in their box found.
        p.cepDaPesquisaPeloEnter = true;
        // A click on the result grid holding no client opens its title "CODIGO".
        p.tituloDaGradeSeleciona = true;
        // The load leaves TELA_ATUAL as the opener set it; the save button
        // makes the screen the current one.
        p.atualNaCarga = false;
        p.atualAoSalvar = true;
        // Picking a name column shows the search button.
        p.colunaDiretaMostraPesquisar = true;
        p.chamadorCep = QStringLiteral("CADASTRO CLIENTE-PRINCIPAL");
        p.titulos = {{QString(), QStringLiteral("CADASTRO DE CLIENTE")},
                     {QStringLiteral("SUPERVISOR"), QStringLiteral("CADASTRO DE CLIENTE SUPERVISOR")},
                     {QStringLiteral("CORREIO"), QStringLiteral("CADASTRO DE CLIENTE CORREIO")},
                     {QStringLiteral("VENDEDOR"), QStringLiteral("CADASTRO DE CLIENTE VENDEDOR")}};
        rotinasCliente(p);
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        return p;
    }();
    return p;
}

}  // namespace korv
