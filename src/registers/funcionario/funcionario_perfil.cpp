#include "registers/funcionario/funcionario.h"

#include "core/entidades.h"

namespace korv {

const PerfilCadastro &perfilFuncionario() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = tabelaDaEntidade(3);
        p.tipoRazao = QStringLiteral("FUNCIONARIO");
        p.idtRS = 3;
        p.cfs = 94;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_FUNCIONARIO");
        p.nomeTela = QStringLiteral("CADASTRO FUNCIONARIO");
        p.tituloDesenho = QStringLiteral("RH - CADASTRO DE FUNCIONARIO");
        p.prefixoErro = QStringLiteral("S-0094-");
        p.substantivo = QStringLiteral("FUNCIONARIO");
        // Its load writes neither the current screen nor the ready flag, and
        // copies no opener's context but into its own LBLOUTROFORM; its exit
        // only unloads it.
        p.atualNaCarga = false;
        p.prontaNaCarga.clear();
        p.origemNaCarga = false;
        p.modoOrigemNaCarga = false;
        p.prontaAoSair.clear();
        p.menu = QStringLiteral("MNU_CADFUNC");
        // Its popup menu holds the postal-code register alone.
        p.tituloMenu = QStringLiteral("CADASTRO FUNCIONARIO");
        p.itensMenu = {QStringLiteral("CEP")};
        p.nomeItemCep = QStringLiteral("MNU_CAD");
        // Its item shows the postal-code screen with no context: it serves the last opener's request.
        p.cepDoMenuSemContexto = true;
        // Enter in the label goes on to the CPF.
        p.enterEtiqueta = QStringLiteral("MSKCPF");
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 22;
        o.consultar = 35;
        o.reparar = 48;
        o.desligar = 80;
        DesligamentoCadastro &d = p.desligamento;
        d.aba = QStringLiteral("Desligamento");
        d.quadro = QStringLiteral("DESLIGAMENTO");
        d.rotuloData = QStringLiteral("DATA DE DESLIGAMENTO");
        d.mensagemSemData = QStringLiteral("POR FAVOR INFORMAR A DATA DE DESLIGAMENTO DO FUNCIONARIO");
        d.colunaFim = QStringLiteral("DT_FIM");
        d.status = 861;
        o.textoIncluir = QStringLiteral("IRS04-CADASTRAR FUNCIONARIO");
        o.textoManutencao = QStringLiteral("ERS04-MANUTENÇÃO FUNCIONARIO");
        o.textoConsultar = QStringLiteral("CRS04-CONSULTAR FUNCIONARIO");
        o.validar = {22, 48};
        o.inclusao = {22};
        o.verificarDuplicado = {22, 48};
        o.participante = {};
        // A record picked offers the alteration and the delete under the
        // maintenance's process number, whatever the option is called.
        o.manutencaoPeloNumero = true;
        // Persons only, with one address.
        p.documentos = ModeloDocumento::Pessoa;
        // A street's postal code puts the number first in the tab order under
        // the include too.
        p.numeroNaOrdemAposCep = PerfilCadastro::NumeroNaOrdem::Sempre;
        // Enter on a postal code only opens the number, the focus staying in the code box.
        p.focoAposCep = PerfilCadastro::FocoAposCep::Nenhum;
        // It has no class combo: the person's layout leaves the tab order
        // as the screen has it, the CPF after the label.
        p.cpfPrimeiroNaClasse = false;
        p.indicadorCpfPrimeiro = false;
        p.classes = {QStringLiteral("PESSOA FISICA")};
        p.classeNova = QStringLiteral("PESSOA FISICA");
        // Its rows keep no class: the register writes none.
        p.classeGravada = false;
        // The species box, with no list of its own, reads "USUARIO" once the
        // combos of a record or an include are filled; nothing stores it.
        p.especiePadrao = QStringLiteral("USUARIO");
        p.cadastrosFixos = {QStringLiteral("RAZAO")};
        p.enderecos = ModeloEndereco::Principal;
        // The employee keeps no IE indicator: neither asked for nor written.
        p.indicadorIE = false;
        // The start and the searches end with the record's pages first in the tab order.
        p.abasPrimeirasNaOrdem = true;
        p.status.palavra = [](qint16) { return QString(); };
        p.status.novo = 860;
        // An alteration leaves the stored status as it is (a dismissed employee stays dismissed).
        p.status.reparoMantem = true;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DE FUNCIONARIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO FUNCIONARIO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ");
        t.abaDados = QStringLiteral("Dados -Documentos");
        t.abaEndereco = QStringLiteral("Endereço");
        t.abaInfo = QStringLiteral("Informaçoes");
        t.abaPrincipal = QStringLiteral("Principal");
        t.quadroDados = QStringLiteral("DADOS DO FUNCIONARIO");
        t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO DO FUNCIONARIO");
        t.quadroStatus = QStringLiteral("STATUS DO FUNCIONARIO");
        t.quadroOutros = QStringLiteral("OUTROS");
        t.rotuloClasse = QStringLiteral("CLASSE.:");
        t.rotuloNome = QStringLiteral("NOME DO FUNCIONARIO 60 caracteres");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO DO FUNCIONARIO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE FUNCIONARIO DO CADASTRO ?");
        t.mensagemContatos = QStringLiteral("APOS FAZER O CADASTRO INICIAL DO FUNCIONARIO ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                            ",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E "
                                            "MEIOS DE COMUNICAÇÃO.");
        t.excluirReinicia = true;
        t.fechaAposSalvarChamado = false;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome do Cliente !");
        t.etiqueta = QStringLiteral("É Obrigatório Informar A ETIQUETA DO FUNCIONÁRIO !");
        t.classe = QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !");
        t.cep = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO FUNCIONÁRIO !");
        t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO FUNCIONÁRIO !");
        // The second phone is the employee's mobile.
        t.legendas = {{QStringLiteral("MSKFAX"), QStringLiteral("CELULAR:")}};
        // The row keeps no date of change or of last contact: the register
        // stamps neither; the update date's place shows the admission.
        t.dataAtualizadaNaInclusao = false;
        t.dataAtualizadaNaAlteracao = false;
        t.dataUltimoContatoNaInclusao = false;
        // Nor a head-office key: the column stays empty in the rows it includes.
        t.cmzNuloNaInclusao = true;
        // Nor a branch name: an alteration leaves the stored one.
        p.nomeFilialNaAlteracao = false;
        const QString sair = QStringLiteral("BTSAIR"), cancelar = QStringLiteral("BTCancel"), salvar = QStringLiteral("BtSalvar");
        p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                           salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR"), QStringLiteral("BTDESLIGAR")};
        p.botoes = {{{QStringLiteral("INCLUIR"), QStringLiteral("ENCERRAR_DESLIGAR")}, {sair, cancelar, salvar}, {}},
                    {{QStringLiteral("ALTERAR")}, {sair, salvar, cancelar}, {}},
                    {{QStringLiteral("SEL")}, {sair, cancelar}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}},
                    {{QStringLiteral("INICIAR"), QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR"),
                      QStringLiteral("DESLIGAR"), QStringLiteral("EXCLUIR")},
                     {sair, cancelar}, {}}};
        // Its cancel button is named as the screen names it.
        cancelarComo(p, QStringLiteral("BTCANCELAR"));
        p.grade = {{QStringLiteral("CODIGO"), 900, Alinhamento::Centro, QStringLiteral("A.CRS")},
                   {QStringLiteral("RAZÃO SOCIAL"), 5000, Alinhamento::Esquerda, QStringLiteral("A.RAZAO_SOCIAL")},
                   {QStringLiteral("TIPO RAZÃO"), 2000, Alinhamento::Centro, QStringLiteral("G.TIPO_RS")},
                   {QStringLiteral("TELEFONE"), 1100, Alinhamento::Centro, QStringLiteral("A.TELEFONE")},
                   {QStringLiteral("CONTATO PRINCIPAL"), 2500, Alinhamento::Centro, QStringLiteral("A.FANTASIA")},
                   {QStringLiteral("CIDADE"), 2500, Alinhamento::Centro, QStringLiteral("S.CIDADE")}};
        p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
        p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
        p.campoDiretoDigitavel = true;
        // The search-way and order boxes take typed text too: a way typed by
        // hand only counts when the search runs ("CIDADE/BAIRRO" by the
        // screen's address codes); an order typed orders nothing.
        p.listasDigitaveis << QStringLiteral("CMBOPCAO") << QStringLiteral("CMBORDENAR");
        // A phone saved blank is listed as stored, its blank mask.
        p.foneVazioComMascara = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The search's criterion does not depend on the operation chosen.
        p.operacoes.criteriosForaDaInclusao = true;
        // The criteria of a person with one address; advertising compares nothing.
        const QStringList nomes{QStringLiteral("CEP"),           QStringLiteral("CPF"),
                                QStringLiteral("CODIGO"),        QStringLiteral("ENDEREÇO_RUA"),
                                QStringLiteral("ENDEREÇO_NR"),   QStringLiteral("ENDEREÇO_COMPL"),
                                QStringLiteral("FONE"),          QStringLiteral("NOME-RAZAO SOCIAL"),
                                QStringLiteral("NOME-FANTASIA"), QStringLiteral("NOME-ETIQUETA"),
                                QStringLiteral("PROPAGANDA"),    QStringLiteral("RG")};
        for (CriterioPesquisa c : criteriosPadrao()) {
            if (!nomes.contains(c.nome)) continue;
            if (c.nome == QLatin1String("PROPAGANDA")) c = {c.nome, EntradaCriterio::Nenhuma, {}, 0, {}, {}, {}, false};
            p.criterios << c;
        }
        p.chamadorCep = QStringLiteral("CADASTRO FUNCIONARIO");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"CMBSEL_Click", 9}, {"CMBSEL_KeyPress", 9}, {"MSKCPF_KeyPress", 41}, {"MSKCPF_LostFocus", 42},
            {"BTDESLIGAR_Click", 55}, {"GRAVAR", 58, "GRAVAR_SIS_RS_FUNCIONARIO"}, {"MNU_CEP_Click", 70, "MNU_CAD_Click"},
            {"GRAVAR_SIS_SRS_USUARIO", 71}, {"BTAJUDA_Click", 100, "BTAJUDA_Click "},
            {"BTCancel_Click", 101, "BTCANCELAR_Click"}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103},
            {"BtAlterar_Click", 104}, {"btexcluir_Click", 105, "BtExcluir_Click"},
            {"CMBSELPESQUISA_Click", 11}, {"MOSTRAR_DADOS", 12}, {"CMBCOMPLEMENTO_Click", 21}, {"CmbOpcao_Click", 22},
            {"MOSTRAR_CEP", 24}, {"AJUSTAR_GRIDSELRAZAO", 25, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 26, "CARREGAR_GRIDDADOS"}, {"BTPESQUISAR_Click", 35}, {"GRIDDADOS_Click", 57},
            // The search's own keys and picks.
            {"CMBPESQUISA_KeyPress", 7}, {"CMBSELPESQUISA_KeyPress", 10}, {"LBLMNOMEPRODUTO_Click", 43},
            {"OPTFIM_Click", 48}, {"OPTQQPARTE_Click", 49}, {"OPTCOMECA_Click", 50}, {"LBLLIMPARPESQUISA_Click", 51},
            {"TXTPESQUISA_Change", 62}, {"TXTPESQUISA_KeyPress", 63}, {"MSKFONE_PESQUISA_KeyPress", 64},
            {"MSKCPF_PESQUISA_KeyPress", 65}, {"TXTOPCAO_KeyPress", 66}, {"MSKCEP_PESQUISA_KeyPress", 67},
            // The address, the bank and the profession.
            {"BTCEP_Click", 29}, {"CMBBANCO_KeyPress", 5}, {"CMBCOMPLEMENTO_KeyPress", 6}, {"CMBBANCO_Click", 20},
            {"CMBPROFISSAO_Click", 23}, {"MSKCEP_KeyPress", 40},
            // The boxes' key rules.
            {"MSKDTADM_KeyPress", 44}, {"MSKFAX_KeyPress", 45}, {"MSKNSCIMENTO_KeyPress", 46},
            {"MSKTELEFONE_KeyPress", 47}, {"TXTAGENCIA_KeyPress", 52}, {"TXTCPROF_KeyPress", 53, "TXTCPROF_KeyPress "},
            {"TXTEMAIL_KeyPress", 54}, {"TXTETIQUETA_KeyPress", 59}, {"TXTFANTASIA_KeyPress", 60},
            {"TXTNOMECLIENTE_KeyPress", 61}, {"TXTPIS_KeyPress", 68}, {"TXTRG_KeyPress", 69},
            // The phones, channels and contacts.
            {"BTCOMUNICAÇÃO_Click", 2}, {"BTCONTATO_Click", 3, "BTCONTATO_Click "}, {"BTTELEFONE_Click", 4},
            {"AJUSTAR_GRIDCONTATO", 12}, {"CARREGAR_GRIDCONTATO", 13, "CARREGA_GRIDCONTATO"}, {"AJUSTAR_GRIDFONE", 14},
            {"CARREGAR_GRIDFONE", 15}, {"AJUSTAR_GRIDCOM", 16}, {"CARREGAR_GRIDCOM", 17}});
        // The e-mail only turns to lower case: every key passes, Enter does nothing.
        for (const char *c : {"TXTEMAIL"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // Leaving the e-mail box checks nothing: the address stays as typed.
        p.emailAoSair = false;
        // The CPF and the RG lead on to the work card; the RG drops only the
        // full stop; the birth date leads on to the profession.
        p.caixas.insert(QStringLiteral("MSKCPF"), {FiltroTexto::Padrao, QStringLiteral("TXTCPROF")});
        p.caixas.insert(QStringLiteral("TXTRG"), {FiltroTexto::SemPonto, QStringLiteral("TXTCPROF")});
        p.caixas.insert(QStringLiteral("MSKNIVER"), {FiltroTexto::Padrao, QStringLiteral("CMBPROFISSAO")});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // A postal code with no complement of its own takes the code of the "S/COMPLEMENTO" it shows.
        p.codigoComplementoMantidoNoCep = false;
        // The entry and admission dates' labels show the stored values unformatted.
        p.textos.datasDosRotulosSemFormato = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // The display leaves LBLIDtRS at the employee type.
        p.tipoDoMembroNaExibicao = true;
        // A deletion in the sub-screens reloads none of the lists.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // On the screen and shown in no mode: the record navigation.
        p.quadroMovimento = botoesDeMovimento();
        // The load's entity type and register kind.
        p.idtRSNaCarga = QStringLiteral("3");
        p.idcRSNaCarga = QStringLiteral("1");
        // The start empties the key, the bank account, the documents, the
        // professional card and PIS, the e-mail, the three dates (MSKNIVER is
        // the birth date MSKNSCIMENTO), the number, the complement and the
        // state; the names, phones, the postal code with its key, the other
        // address labels, the status, the date labels and the combos stay.
        p.limposNoInicio = {QStringLiteral("LBLCRS"),   QStringLiteral("TXTAGENCIA"), QStringLiteral("TXTCOMPLEMENTO"),
                            QStringLiteral("TXTCONTA"), QStringLiteral("MSKCPF"),     QStringLiteral("TXTCPROF"),
                            QStringLiteral("TXTEMAIL"), QStringLiteral("MSKDESLIG"),  QStringLiteral("MSKDTADM"),
                            QStringLiteral("MSKNIVER"), QStringLiteral("TXTNUMERO"),  QStringLiteral("TXTPIS"),
                            QStringLiteral("TXTRG"),    QStringLiteral("LBLUF")};
        // Every employee is a person of kind 1: the check sets it again for a row stored without it.
        p.idcRSNaVerificacao = QStringLiteral("1");
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // Its row keeps no reference point: no save writes it, the display leaves the box.
        p.colunasNaoGuardadas = {QStringLiteral("LOCAL_REFERENCIA")};
        // Neither starting a search nor picking its kind moves the focus.
        p.focoAoIniciarPesquisa = p.focoNaPesquisa = false;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

}  // namespace korv
