#include "registers/fornecedor/fornecedor.h"

#include "core/entidades.h"

namespace korv {

const PerfilCadastro &perfilFornecedor() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = tabelaDaEntidade(4);
        p.tipoRazao = QStringLiteral("FORNECEDOR");
        p.idtRS = 4;
        p.cfs = 93;
        // The kind "FILIAL" copies the branch's mode word into LBLNIVELATUAL.
        p.nivelNaFilial = true;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_FORNECEDOR");
        p.nomeTela = QStringLiteral("CADASTRO FORNECEDOR");
        p.tituloDesenho = QStringLiteral("CADASTRO DE FORNECEDORES");
        p.prefixoErro = QStringLiteral("S-0093-");
        p.substantivo = QStringLiteral("FORNECEDOR");
        p.menu = QStringLiteral("MNU_FRMCADFOR");
        // Its load pauses the panel's idle exit with the word its menu item writes.
        p.prontaNaCarga = QStringLiteral("NAO");
        // The load copies the opener's context but not its mode; the exit
        // leaves the panel's ready flag as it is.
        p.modoOrigemNaCarga = false;
        p.prontaAoSair.clear();
        // Its help button shows the help hub writing nothing: the hub reads
        // the context the load left.
        p.ajudaDaTabela = true;
        p.ajudaSoComOrigem = true;
        // Its popup menu holds the three purchasing relations alone (added by
        // the screen): none of the template's postal-code and contact items.
        p.itensMenu.clear();
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 20;
        o.importar = 1318;
        o.consultar = 33;
        o.reparar = 46;
        o.textoIncluir = QStringLiteral("IRS02-CADASTRAR FORNECEDOR");
        o.textoManutencao = QStringLiteral("ERS02-MANUTENÇÃO FORNECEDOR");
        o.textoConsultar = QStringLiteral("CRS02-CONSULTAR FORNECEDOR");
        o.validar = {20, 1318, 46};
        o.inclusao = {20, 1318};
        o.verificarDuplicado = {20, 1318, 46};
        o.participante = {20, 1318, 1319};
        o.participanteComUF = false;
        // The delivery and pickup rows are written before the participant.
        o.participanteAposExtras = true;
        p.classes = {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA"), QStringLiteral("ESTRANGEIRO")};
        // Text typed into the kind, field of activity, activity and species
        // lists runs none of their rules: only a pick does.
        p.listasDigitaveis = {QStringLiteral("CMBCADASTRO"), QStringLiteral("CMBATUACAO"), QStringLiteral("CMBATIVIDADE"),
                              QStringLiteral("CMBESPECIE")};
        // A foreign supplier is stored as a company: the CNPJ box as it stands, the IE typed.
        p.documentosDeEmpresaSalvoPessoa = true;
        p.classeRefeitaNaExibicao = true;
        // The display reads the codes of the field of activity and of the activity from their tables.
        p.atuacaoDaJuncao = p.atividadeDaJuncao = true;
        // A species or a field of activity picked takes the code of the first
        // row of its name; an activity keeps the row of the field chosen.
        p.especieECampoPeloNome = true;
        // The activity frame appears with the first pick of a field of
        // activity and no layout hides it again.
        p.atividadeSoPelaEscolha = true;
        // It shows or hides the complement box of the delivery address only.
        p.complementoNaExibicao = PerfilCadastro::ComplementoNaExibicao::SoNaEntrega;
        // A delivery address with no city shows no city code.
        p.cidadeDaEntregaNulaZero = false;
        // A person with another indicator keeps the exempt text; with none the combo is empty.
        p.indicadorIsentoDaPessoaNaExibicao = true;
        // The delivery's state registration is shown as its text alone.
        p.ieDaEntregaSoTexto = true;
        p.enderecos = ModeloEndereco::PrincipalEntregaRetirada;
        // The delivery and pickup addresses are written whatever the class.
        p.extrasEmTodaClasse = true;
        p.extras = {
            {QStringLiteral("SIS_RS_FORNECEDOR_ENTREGA"), QStringLiteral("CE_E"), QStringLiteral("Entrega"),
             QStringLiteral("CHKEND_ENTREGAIGUAL"), QStringLiteral("ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL"),
             QStringLiteral("CADASTRO FORNECEDOR-ENTREGA"), QStringLiteral("ENTREGA"),
             {QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO FORNECEDOR-ENDEREÇO DE ENTREGA !"),
              QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORNECEDOR -ENDEREÇO DE ENTREGA !"),
              QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO -ENDEREÇO DE ENTREGA!"),
              QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO- ENDEREÇO DE ENTREGA  !"),
              QStringLiteral("ENDEREÇO DE ENTREGA !!!!"), QStringLiteral("POR FAVOR INFORMAR O CNPJ DO ENDEREÇO DE ENTREGA"),
              QStringLiteral("O CNPJ DO ENDEREÇO DE ENTREGA - INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA "
                             "FEDERAL"),
              QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENDEREÇO DE ENTREGA")},
             QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_ENTREGA"), 84, false},
            {QStringLiteral("SIS_RS_FORNECEDOR_RETIRA"), QStringLiteral("CE_R"), QStringLiteral("Retira"),
             QStringLiteral("CHKEND_RETIGUAL"), QStringLiteral("ENDEREÇO DE RETIRADA  IGUAL AO ENDEREÇO PRINCIPAL"),
             QStringLiteral("CADASTRO FORNECEDOR-RETIRA"), QStringLiteral("FATURA"),
             {QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO FORNECEDOR - ENEDEREÇO DE RETIRA!"),
              QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORNECEDOR - ENEDEREÇO DE RETIRA!"),
              QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO - ENEDEREÇO DE RETIRA!"),
              QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO- ENEDEREÇO DE RETIRA !"),
              QStringLiteral("- ENEDEREÇO DE RETIRA!!!!"), QStringLiteral("POR FAVOR INFORMAR O CNPJ - ENEDEREÇO DE RETIRA"),
              QStringLiteral("O CNPJ - ENEDEREÇO DE RETIRA -NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL"),
              QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL - ENEDEREÇO DE RETIRA")},
             QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_RETIRA"), 85, true},
        };
        perfilDeFornecedor(p, QStringLiteral("S.CIDADE"));
        TextosCadastro &t = p.textos;
        textosDeFornecedor(t, QStringLiteral("FORNECEDOR"));
        t.ajudaVisualizar =
            QStringLiteral("SELECIONE O ARQUIVO XML DA NOTA FISCAL ELETRONICA ,QUE VOCE DESEJA IMPORTAR O CLIENTE");
        t.abaDados = QStringLiteral("Dados do Fornecedor");
        t.abaEndereco = QStringLiteral("Endereço");
        t.abaInfo = QStringLiteral("Informaçoes");
        t.abaPrincipal = QStringLiteral("Principal");
        t.abaRelacionamento = QStringLiteral("Relacionamentos");
        t.rotuloClasse = QStringLiteral("CLASSE FORNECEDOR.:");
        t.rotuloFilial = QStringLiteral("INFORME O NOME DA FILIAL");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO DO FORNECEDOR");
        // The reference point typed is saved and shown with the row (else it is lost).
        p.referenciaNaGravacao = true;
        t.ieInvalida = QStringLiteral("Inscrição Estadual Invalida-Verifique a Incrição se Esta Digitada Corretanente - o se "
                                      "O cep esta correto ,por favor verifique");
        botoesDeFornecedor(p, {QStringLiteral("REPARAR"), QStringLiteral("MANUTENCAO"), QStringLiteral("CONSULTAR"),
                               QStringLiteral("VISUALIZAR")});
        p.botoes.append({{QStringLiteral("CADASTRAR")}, {QStringLiteral("BTSAIR"), QStringLiteral("BtSalvar")}, {}});
        // The save and the alter buttons are never shown together: they share
        // one place, so the row fits the window's 800 pixels.
        p.botoesNoMesmoLugar = {{QStringLiteral("BtSalvar"), QStringLiteral("BTALTERAR")}};
        // The import's include with no postal code leaves the address frames as they stand.
        p.quadrosMantidosSemCepNaImportacao = true;
        // The help line keeps its text in sight while the screen searches.
        p.ajudaNaPesquisa = true;
        // Starting a search or picking a search kind moves no focus: only a
        // criterion's own box takes it.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        p.criterios = criteriosPadrao();
        // Its delivery and pickup postal-code criteria compare the main
        // address's code, and "CODIGO" the main address's postal-code row.
        for (CriterioPesquisa &c : p.criterios)
            if (c.nome == QLatin1String("CEP-END.ENTREGA") || c.nome == QLatin1String("CEP-END.FATURA") ||
                c.nome == QLatin1String("CODIGO"))
                c.alvo = QStringLiteral("C.IDcep");
        // The result list shows a phone as stored, blank mask included.
        p.foneVazioComMascara = true;
        // A state chosen in the place search leaves the neighbourhood box's
        // list and text as they are; only the codes are emptied.
        p.bairroMantidoNaEscolhaDoEstado = true;
        // The place panel's city caption and the live switch's label as
        // this screen names them.
        p.rotuloCidadePesquisa = QStringLiteral("CIDADADE.:");
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // Help texts of the status captions (the purchasing caption shares
        // the relationship's).
        const QString relacionamento = QStringLiteral(
            "STATUS DE RELACIONAMENTO -MOSTRA A SITUAÇÃO DO RELACIONAMENTO DO CLIENTE -TIPO DE 1 A 5 ESTRELAS  -ATIVO "
            "ULTIMOS 30 DIAS =5 VERDES,ATIVO ULTIMOS 30 -90 4 ESTRELAS ATIVO NOS ULTIMOS 90-120 TRES ESTRELAS ATIVO 120 "
            "-180 -DUAS ESTRELAS ATIVO -180 A 360 DIAS 1 ESTRELA  ");
        p.status.dicas = {
            QStringLiteral("STATUS DO SERVIÇO -  DEFINE SE O CADASTRO DE INFORMAÇOES DE SERVIÇO -TIPO SUPERVISOR DA EMPRESA "
                           "NA AREA SERVIÇO  ESTA CADASTRADO"),
            QStringLiteral("STATUS DO CADASTRO BASICO -VERDE INFORMA QUE O CADASTRO BASICO JA FOI EFETIVADO"),
            QStringLiteral("STATUS FISCAL -DEFINE O STATUS FISCAL -VERDE NO PRIMEIRO QUADRO DEFINE O CADASTRO COMO "
                           "EFETIVADO E NO SEGUNDO QUADRO VERDE -ATIVO VERMELHO -COM RESTRIÇÃO FISCAL - NESTA SITUAÇÃO O "
                           "SISTEMA NÃO GERA DOCUMENTO FISCAL PARA ESTE CLIENTE"),
            QStringLiteral("STATUS FINANCEIRO - 1QUADRO DEFINE SE O CADASTRO JA FOI EFETIVADO 2 QUADRO  DEFINE SE O "
                           "CADASTRO ESTA EM ANALISE OU NAO -3 QUADRO DEFINE A POSIÇÃO SE E APROVADO OU NAO "),
            relacionamento, relacionamento};
        // The status frame's three rows at their places, in bold.
        p.status.lugares = {{120, 1935}, {2040, 1935}, {3960, 1575}, {5520, 1695}, {7200, 1335}, {8520, 1935}};
        p.status.lugarTexto = {600, 7095};
        p.status.lugarNome = {7680, 2775};
        p.status.linhas = {240, 315, 480, 720, 495};
        p.status.fonteDoQuadro = true;
        p.chamadorCep = QStringLiteral("CADASTRO FORNECEDOR");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"BTCONTATO_Click", 8, "BTCONTATO_Click "}, {"CMBSEL_Click", 9}, {"BTPESQUISAR_Click", 10},
            {"BTTELEFONE_Click", 11}, {"MOSTRAR_DADOS", 12}, {"CHKEND_ENTREGAIGUAL_Click", 12},
            {"CHKEND_FATIGUAL_Click", 13, "CHKEND_RETIGUAL_Click"}, {"CHKPRODUTO_Click", 14}, {"CMBATIVIDADE_Click", 15},
            {"CMBATUACAO_Click", 16}, {"CMBBAIRRO_CST_Click", 17}, {"CMBCADASTRO_Click", 18}, {"CmbClasse_Click", 19},
            {"CMBCOMPLEMENTO_Click", 24}, {"CMBCOMPLEMENTO_EE_Click", 25, "CMBCOMPLEMENTO_EE_Click"},
            {"CMBCOMPLEMENTO_EF_Click", 27, "CMBCOMPLEMENTO_EF_Click"},
            {"CMBESPECIE_Click", 31}, {"CMBESTADO_CST_Click", 32}, {"CMBLOGRADOURO_CST_Click", 33},
            {"CMBINDICADORIE_Click", 34}, {"CMBPESQUISA_Click", 37}, {"CMBSELPESQUISA_Click", 40},
            {"GRIDDADOS_Click", 41}, {"LBLMNOMEPRODUTO_Click", 42}, {"MNU_FRMCADFORRELCATEG_Click", 43},
            {"MSKCEP_ENTREGA_KeyPress", 44}, {"MSKCEP_FATURA_KeyPress", 46}, {"MSKCEP_KeyPress", 47},
            {"CmbOpcao_Click", 51}, {"TXTEMAIL_LostFocus", 57}, {"TXTETIQUETA_LostFocus", 59},
            {"TXTFANTASIA_LostFocus", 61}, {"MSKCPF_LostFocus", 62}, {"MSKCNPJ_LostFocus", 63},
            {"CARREGAR_DADOS", 65, "MOSTRAR_BOTOES"}, {"AJUSTAR_GRIDSELRAZAO", 68, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 69, "CARREGAR_GRIDDADOS"}, {"TXTPESQUISA_KeyPress", 72},
            {"GRAVAR_PARTICIPANTE", 74, "GRAVAR_SIS_RS_FORNECEDOR"}, {"CARREGAR_GRIDFONE", 78},
            {"CARREGAR_GRIDCOM", 80}, {"GRAVAR", 81, "GRAVAR_SIS_RS_FORNECEDOR"}, {"AJUSTAR_GRIDCONTATO", 82},
            {"CARREGAR_GRIDCONTATO", 83, "CARREGA_GRIDCONTATO"}, {"MSKCPF_PESQUISA_KeyPress", 90},
            {"MSKCEP_PESQUISA_KeyPress", 93}, {"BTLIMPARPESQUISA_Click", 92}, {"BTAJUDA_Click", 100},
            {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103}, {"BtAlterar_Click", 104},
            {"btexcluir_Click", 105, "BtExcluir_Click"}, {"BTCOMUNICAÇÃO_Click", 6},
            {"MOSTRAR_STATUS_CLIENTE", 109}, {"ATUALIZAR_STATUS_KORVANDE", 110, "MOSTRAR_STATUS_CLIENTE"},
            {"MNU_FRMFORMARCAFABR_Click", 112, "MNU_FRMFORMARCAFABR_Click "},
            {"MNU_FRMFORMARCADISTR_Click", 112, "MNU_FRMFORMARCADISTR_Click  "},
            // The NF-e import.
            {"BTVER_Click", 95, "BTVER"}, {"DIRARQUIVONFE_Change", 96}, {"File1_Click", 102},
            {"BTCADASTRAR_Click", 108, "GRAVAR_XMLCADASTRO"},
            {"DIRARQUIVONFE_Click", 97}, {"DIRARQUIVONFE_DragDrop", 98}, {"DIRARQUIVONFE_KeyDown", 99},
            {"DIRARQUIVONFE_KeyPress", 100}, {"Drive1_Change", 101}, {"VERIFICAR_RAZAO", 103},
            {"LERARQUIVOXML", 104}, {"DisplayNode", 106}, {"GRAVAR_XMLCADASTRO", 107},
            // The postal-code displays, the lists' layouts, the search's own
            // keys and picks and the boxes whose keys are only picked.
            {"MOSTRAR_CEP", 45}, {"MOSTRAR_CEP_EE", 86}, {"MOSTRAR_CEP_EF", 87}, {"AJUSTAR_GRIDFONE", 77},
            {"AJUSTAR_GRIDCOM", 79}, {"BTCONSULTA_Click", 7, "BTCONSULTA_Click "}, {"CMBOPCAO_KeyPress", 36},
            {"OPTFIM_Click", 52}, {"OPTQQPARTE_Click", 53}, {"OPTCOMECA_Click", 54}, {"LBLLIMPARPESQUISA_Click", 55},
            {"TXTPESQUISA_Change", 71}, {"MSKFONE_PESQUISA_KeyPress", 88},
            {"MSKCNPJ_PESQUISA_KeyPress", 89, "MSKCNPJ_PESQUISA_KeyPress "}, {"TXTOPCAO_KeyPress", 91},
            {"CMBSEL_KeyPress", 11}, {"CMBCLASSE_KeyPress", 23, "CmbClasse_Click"}, {"CMBINDICADORIE_KeyPress", 35},
            {"Form_Unload", 50}, {"ENCERRAR_TELA", 65, "MOSTRAR_BOTOES"}, {"BTCEP_Click", 5},
            {"CMBCOMPLEMENTO_EE_KeyPress", 26}, {"CMBCOMPLEMENTO_EF_KeyPress", 28}, {"CMBCOMPLEMENTO_KeyPress", 29},
            {"TXTEMAIL_KeyPress", 56}, {"TXTETIQUETA_KeyPress", 58}, {"TXTFANTASIA_KeyPress", 60},
            {"TXTNOMECLIENTE_KeyPress", 70}});
        // The city pick of the search records a code of another series.
        p.locaisProprios.insert(QStringLiteral("CMBCIDADE_CST_Click"), QStringLiteral("S19030"));
        // Leaving a box checks the CNPJ and the CPF only: the state
        // registrations and the delivery and pickup documents wait for the save.
        p.ieAoSair = false;
        // The "I.ESTADUAL" and "ISENTO" options only mark the choice, from a
        // click or from the display: the IE box keeps its text and state.
        // While "ISENTO" is chosen an empty IE passes the required-IE check.
        p.opcoesIEComAcao = false;
        p.opcaoIESoMarcadaNaExibicao = true;
        p.ieDispensadaPeloIsento = true;
        // The indicator's pick only stores its code; the focus stays on the list.
        p.indicadorLevaAoCnpj = false;
        p.documentosExtrasAoSair = false;
        // A complement kind chosen keeps what was typed in its box.
        p.complementoMantidoNaEscolha = true;
        // Three of the family's command-button tool tips.
        for (const char *b : {"BtSalvar", "BTALTERAR", "BtExcluir"})
            p.dicasBotoes.insert(QString::fromLatin1(b), dicasBotoesDeComando().value(QString::fromLatin1(b)));
        // The label's leave check only stores a failure of its own.
        p.rotinasSoRegistradas = {QStringLiteral("TXTETIQUETA_LostFocus")};
        // Boxes with no key rule of their own: every key reaches them, Enter
        // does nothing (the pickup address's state registration too, where
        // "ISENTO" is typed).
        for (const char *c : {"MSKCNPJ", "TXTIE", "MSKCPF", "TXTRG", "TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX",
                              "TXTIE_EF", "TXTNUMERO", "TXTCOMPLEMENTO", "TXTNUMERO_EE", "TXTNUMERO_EF", "MSKCNPJ_EE",
                              "MSKCNPJ_EF"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // The class is picked from its list only: every key is dropped, Enter too.
        p.caixas.insert(QStringLiteral("CMBCLASSE"), {FiltroTexto::Nenhuma, std::nullopt});
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A deleted channel or contact stays listed until a record is shown again.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas{true, false, false};
        // On the screen and shown in no mode: the consult button, which leaves
        // the screen, the print button and the record navigation.
        p.botoesNuncaMostrados = {botaoConsulta(), {QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
        p.acaoConsulta = PerfilCadastro::AcaoConsulta::Encerrar;
        p.quadroMovimento = botoesDeMovimento() << QStringLiteral("LBLREGISTRO");
        // The load's entity type.
        p.idtRSNaCarga = QStringLiteral("4");
        // The start empties the key, the name and documents, the number and
        // complement, the country and state labels and the five masked
        // boxes; the e-mail, contact, reference, birthday, last contact, every
        // combo, the other address labels, the extras and the kinds of supply
        // stay as they were.
        p.limposNoInicio = limpezaDeFornecedor();
        // The NF-e frames at their places, the file name on pink, the values in bold.
        p.nfeNosLugares = true;
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        return p;
    }();
    return p;
}

}  // namespace korv
