#include "registers/forestrangeiro/forestrangeiro.h"

namespace korv {

namespace {

// The criteria of its "OUTROS" search: the shared ones that a foreign
// supplier's row can answer, the street compared with its own typed line.
QVector<CriterioPesquisa> criterios() {
    const QStringList nomes{QStringLiteral("ATUAÇÃO"),        QStringLiteral("ATIVIDADE"),
                            QStringLiteral("CODIGO"),         QStringLiteral("ENDEREÇO_RUA"),
                            QStringLiteral("ENDEREÇO_NR"),    QStringLiteral("ENDEREÇO_COMPL"),
                            QStringLiteral("FONE"),           QStringLiteral("INDICAÇÃO"),
                            QStringLiteral("NOME-RAZAO SOCIAL"), QStringLiteral("NOME-FANTASIA"),
                            QStringLiteral("NOME-ETIQUETA"),  QStringLiteral("PROPAGANDA")};
    QVector<CriterioPesquisa> lista;
    for (const CriterioPesquisa &c : criteriosPadrao())
        if (nomes.contains(c.nome)) lista << c;
    for (CriterioPesquisa &c : lista)
        if (c.nome == QStringLiteral("ENDEREÇO_RUA")) c.alvo = QStringLiteral("A.ENDERECO");
    return lista;
}

}  // namespace

const PerfilCadastro &perfilFornecedorEstrangeiro() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = QStringLiteral("SIS_RS_FORESTRANGEIRO");
        p.tipoRazao = QStringLiteral("FORESTRANGEIRO");
        p.idtRS = 28;
        p.cfs = 553;
        // Its list shows a phone saved blank as the blank mask it holds.
        p.foneVazioComMascara = true;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_FORESTRANGEIRO");
        p.nomeTela = QStringLiteral("CADASTRO FORESTRANGEIRO");
        p.tituloDesenho = QStringLiteral("CADASTRO DE FORESTRANGEIRO");
        p.prefixoErro = QStringLiteral("S-0553-");
        p.substantivo = QStringLiteral("FORESTRANGEIRO");
        p.menu = QStringLiteral("MNU_FRMCADFORESTRANGEIRO");
        // No popup menu: a right click on the screen does nothing.
        p.itensMenu.clear();
        p.prontaNaCarga = QStringLiteral("NAO");
        // Its help button names the register in AJUDA_CADASTRO before the help screen opens.
        p.ajudaDaTabela = true;
        p.ajudaCadastro = QStringLiteral("CADASTRO FORESTRANGEIRO");
        // The load's entity type, the supplier's, until a kind is chosen.
        p.idtRSNaCarga = QStringLiteral("4");
        // The start empties the key, the two dates, the name, trade name,
        // label, number, complement, phone and fax; the typed address, the
        // e-mail, contact, reference, birthday, the combos, the check boxes,
        // the last contact and the hidden labels stay as they were.
        p.limposNoInicio = {QStringLiteral("LBLCRS"),         QStringLiteral("LblDtCadastro"),
                            QStringLiteral("LblDtAtualizacao"), QStringLiteral("TXTCOMPLEMENTO"),
                            QStringLiteral("TXTNOMECLIENTE"), QStringLiteral("TXTNUMERO"),
                            QStringLiteral("TXTETIQUETA"),    QStringLiteral("TXTFANTASIA"),
                            QStringLiteral("MSKTELEFONE"),    QStringLiteral("MSKFAX"),
                            QStringLiteral("CMBOPCAO"),       QStringLiteral("CMBSEL")};
        // No opener's mode is copied, and nothing puts "SIM" back.
        p.modoOrigemNaCarga = false;
        p.prontaAoSair.clear();
        // A branch's head office is not chosen on this screen: the kind
        // "FILIAL" opens no selector and the head-office frame shows what it holds.
        p.seletorFilial = false;
        p.nivelNaFilial = true;
        // Its chain never writes the key label: a new record keeps it empty.
        p.chaveZeroNaVerificacao = false;
        // Enter in the label has no action of its own.
        p.enterEtiqueta.clear();
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 971;
        o.consultar = 972;
        o.reparar = 973;
        // The consult and the maintenance are told by their process numbers
        // (the search's criterion, the buttons of a record shown), whatever
        // the catalogue calls them.
        o.textoIncluir = QStringLiteral("IRS28-CADASTRAR FORESTRANGEIRO");
        o.validar = {971, 973};
        o.inclusao = {971};
        o.verificarDuplicado = {};
        o.participante = {971};
        p.documentos = ModeloDocumento::Nenhum;
        p.classes = {};
        p.classeNova.clear();
        p.enderecos = ModeloEndereco::TextoLivreComPais;
        p.enderecoDigitado = true;
        // No place of the postal-code chain to search by.
        p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
        // Starting a search and picking a search kind move no focus: it stays
        // on the operation list or the kind list the user picked from.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The direct search's field combo takes a typed text, which picks no field.
        p.campoDiretoDigitavel = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // Every include and every alteration writes the supplier's fiscal status 833.
        perfilDeFornecedor(p, QStringLiteral("A.CIDADE"));
        // A species picked takes the code of the first row of its name.
        p.especiePeloNome = true;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO FORESTRANGEIRO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO "
            "FORESTRANGEIRO ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO FORESTRANGEIRO OU EXCLUIR OS MESMOS,    << "
            "CADASTRO >> PERMITE INCLUIR UM NOVO FORESTRANGEIRO NO CADASTRO ");
        t.abaDados = QStringLiteral("&Dados do Fornecedor");
        t.abaEndereco = QStringLiteral("Endereço For Estrangeiro");
        t.abaInfo = QStringLiteral("Informaçoes");
        t.abaPrincipal = QStringLiteral("Endereço For Estrangeiro");
        t.abaRelacionamento = QStringLiteral("Relacionamentos");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DO FORNECEDOR 60 caracteres");
        t.rotuloFilial = QStringLiteral("INFORME O NOME DA FILIAL");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO DO FORNECEDOR");
        // The reference point typed is saved and shown with the row (else it is lost).
        p.referenciaNaGravacao = true;
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE FORESTRANGEIRO DO CADASTRO ?");
        t.excluirReinicia = true;
        t.fechaAposSalvarChamado = false;
        t.dataUltimoContatoNova = true;
        t.dataAtualizadaNaAlteracao = false;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome do FORESTRANGEIRO !");
        t.etiqueta = QStringLiteral("É Obrigatório Informar A ETIQUETA DO FORESTRANGEIRO !");
        t.pais = QStringLiteral("É OBRIGATORIO INFORMAR O PAIS DO FORESTRANGEIRO !");
        t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO FORESTRANGEIRO !");
        const QString sair = QStringLiteral("BTSAIR"), cancelar = QStringLiteral("BTCancel"), salvar = QStringLiteral("BtSalvar");
        p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                           salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
        // An alteration is left by saving or cancelling: it offers no exit.
        p.botoes = {{{QStringLiteral("INICIAR")}, {sair}, {}},
                    {{QStringLiteral("INCLUIR")}, {cancelar, sair, salvar}, {}},
                    {{QStringLiteral("ALTERAR")}, {salvar, cancelar}, {}},
                    {{QStringLiteral("REPARAR"), QStringLiteral("CONSULTAR")}, {sair, cancelar}, {}},
                    {{QStringLiteral("SEL")}, {cancelar, sair}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}}};
        p.criterios = criterios();
        // Its criteria have no "CEP": the "OUTROS" search starts with none chosen.
        p.criterioInicial.clear();
        // Its look-up lists and the search's lists take typed text, which picks
        // nothing: the label keeps the code of the name last picked.
        p.listasDigitaveis = {QStringLiteral("CMBCADASTRO"),    QStringLiteral("CMBESPECIE"),
                              QStringLiteral("CMBATUACAO"),     QStringLiteral("CMBATIVIDADE"),
                              QStringLiteral("CMBPAIS"),        QStringLiteral("CMBSELPESQUISA"),
                              QStringLiteral("CMBPESQUISA"),    QStringLiteral("CMBORDENAR")};
        // Every letter typed on this screen, the e-mail's too, is upper case.
        p.emailMinusculo = false;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"DEFINIR_STATUS_NOVO", 8, "MOSTRAR_STATUS_CLIENTE"},
            {"CMBSEL_Click", 9}, {"BTPESQUISAR_Click", 9}, {"CMBSEL_KeyPress", 11}, {"MOSTRAR_DADOS", 12},
            {"BTCOMUNICAÇÃO_Click", 5}, {"BTCONTATO_Click", 7, "BTCONTATO_Click "}, {"BTTELEFONE_Click", 10},
            {"CHKPRODUTO_Click", 11}, {"CMBATIVIDADE_Click", 12}, {"CMBATUACAO_Click", 13}, {"CMBCADASTRO_Click", 15},
            {"CMBCOMPLEMENTO_Click", 19}, {"CMBCOMPLEMENTO_KeyPress", 20}, {"CMBESPECIE_Click", 22},
            {"CMBOPCAO_KeyPress", 24}, {"CMBPESQUISA_Click", 25}, {"CMBSELPESQUISA_Click", 28}, {"GRIDDADOS_Click", 29},
            {"LBLMNOMEPRODUTO_Click", 30}, {"Form_Unload", 33}, {"CmbOpcao_Click", 34}, {"OPTFIM_Click", 35},
            {"OPTQQPARTE_Click", 36}, {"OPTCOMECA_Click", 37}, {"LBLLIMPARPESQUISA_Click", 38},
            {"TXTEMAIL_KeyPress", 39}, {"TXTEMAIL_LostFocus", 40}, {"TXTETIQUETA_KeyPress", 41},
            {"TXTFANTASIA_KeyPress", 42}, {"TXTFANTASIA_LostFocus", 43},
            {"AJUSTAR_GRIDSELRAZAO", 45, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 46, "CARREGAR_GRIDDADOS"},
            {"TXTNOMECLIENTE_KeyPress", 47}, {"TXTPESQUISA_Change", 48}, {"TXTPESQUISA_KeyPress", 49},
            {"AJUSTAR_GRIDFONE", 52}, {"CARREGAR_GRIDFONE", 53}, {"AJUSTAR_GRIDCOM", 54}, {"CARREGAR_GRIDCOM", 55},
            {"GRAVAR", 56, "GRAVAR_SIS_RS_FORESTRANGEIRO"}, {"AJUSTAR_GRIDCONTATO", 57},
            {"CARREGAR_GRIDCONTATO", 58, "CARREGA_GRIDCONTATO"}, {"MSKFONE_PESQUISA_KeyPress", 59},
            {"TXTOPCAO_KeyPress", 60}, {"MOSTRAR_STATUS_CLIENTE", 63}, {"CMBPAIS_Click", 66, "CMBPAIS_Click "},
            {"TXTETIQUETA_LostFocus", 67}, {"GRAVAR_PARTICIPANTE", 68, "GRAVAR_SIS_RS_PARTICIPANTE"},
            {"BTAJUDA_Click", 100}, {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103},
            {"BtAlterar_Click", 104}, {"btexcluir_Click", 105, "BtExcluir_Click"}});
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX", "TXTNUMERO", "TXTCOMPLEMENTO"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // The display takes the type and the kind from the row itself.
        p.idtRSDaLinha = true;
        p.idcRSNaExibicao = PerfilCadastro::KindNaExibicao::DaLinha;
        // A kind its list does not offer still shows its name.
        p.cadastroForaDaListaNoTexto = true;
        // The activity's code is read from the activity table, the field of activity's from the row.
        p.atividadeDaJuncao = true;
        // A record shown read-only leaves the address frame as it was: no routine locks it.
        p.enderecoLivreNaSelecao = true;
        // The lists are read again only when a record is shown.
        p.listasAposGravar = p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        return p;
    }();
    return p;
}

}  // namespace korv
