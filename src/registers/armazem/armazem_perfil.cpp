// The warehouse register: the shared legal-entity screen with the supplier
// family's profile and status flags and nothing of the supplier's own.
#include "registers/armazem/armazem.h"

#include "core/globais.h"
#include "registers/common/bloco_fornecimento.h"

namespace korv {

namespace {

// The supplier's search choices. Those of the delivery and billing
// addresses, the field of activity, the activity, the referral and the
// advertising compare nothing: a warehouse keeps none of them.
QVector<CriterioPesquisa> criteriosArmazem() {
    QVector<CriterioPesquisa> r;
    for (CriterioPesquisa c : criteriosPadrao()) {
        if (c.entrada == EntradaCriterio::Lista || c.alvo.startsWith(QLatin1String("K.")) ||
            c.alvo.startsWith(QLatin1String("L.")))
            c.alvo.clear();
        // "CODIGO" compares the id of the main address's postal code, not the key.
        if (c.nome == QLatin1String("CODIGO")) c.alvo = QStringLiteral("C.IDcep");
        r << c;
    }
    return r;
}

}  // namespace

const PerfilCadastro &perfilArmazem() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = QStringLiteral("SIS_RS_ARMAZEM");
        // A branch shows its branch name in the name box.
        p.nomeFilialNaExibicao = true;
        p.tipoRazao = QStringLiteral("ARMAZEM");
        p.idtRS = 16;
        p.cfs = 478;
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_ARMAZEM");
        p.nomeTela = QStringLiteral("CADASTRO ARMAZEM");
        p.tituloDesenho = QStringLiteral("CADASTRO DE ARMAZEM");
        // Its address and information pages hold one frame each: no inner tab bar.
        p.abasInternasSoComVarias = true;
        p.prefixoErro = QStringLiteral("S478");
        p.formatoLocal = FormatoLocal::Compacto;
        p.ajudaDaTabela = true;
        p.ajudaSoComOrigem = true;
        p.itensMenu.clear();  // no popup menu
        p.substantivo = QStringLiteral("ARMAZEM");
        OperacoesCadastro &o = p.operacoes;
        o.incluir = 896;
        o.consultar = 898;
        o.reparar = 897;
        o.textoIncluir = QStringLiteral("IRS02-CADASTRAR ARMAZEM");
        o.textoConsultar = QStringLiteral("CRS02-CONSULTAR ARMAZEM");
        o.textoManutencao = QStringLiteral("ERS02-MANUTENÇÃO ARMAZEM");
        // The search compares the texts; the alter and delete buttons the number.
        o.manutencaoPeloNumero = true;
        // A maintenance save goes through the include's checks; no fiscal participant row.
        o.validar = {896, 897};
        o.inclusao = {896};
        o.verificarDuplicado = {896, 897};
        // Its name check always answers "SIM": a repair compares the documents, a branch's too.
        p.nomeConferidoEmTodoCadastro = true;
        o.participante = {};
        p.classes = {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA"), QStringLiteral("ESTRANGEIRO")};
        // An include presets no kind: the user picks one before the save.
        // The class list is filled all the same, so the company class the
        // include starts with shows its CNPJ, IE and indicator items.
        p.cadastroNovo.clear();
        p.classesSemCadastroNovo = true;
        // A foreign warehouse is stored in the company's columns (CNPJ and IE).
        p.documentosDeEmpresaSalvoPessoa = true;
        // The two IE options have no click handling: the IE is typed.
        p.opcoesIEComAcao = false;
        perfilDaFamiliaFornecedor(p);
        statusDeFornecedor(p);
        // A new warehouse shows 833; every include and repair writes 844.
        p.status.aoGravar = 844;
        // The branch's head office is not chosen on this screen.
        p.seletorFilial = false;
        p.nivelNaFilial = true;
        p.prontaNaCarga = QStringLiteral("NAO");
        // Nothing puts "SIM" back: the exit only unloads the screen.
        p.prontaAoSair.clear();
        // The load writes its entity type, which the start leaves in place.
        p.idtRSNaCarga = QStringLiteral("16");
        // The display writes over what the screen holds, clearing nothing
        // first, and lays the screen out for the class it shows (a person's
        // indicator stays fixed at exempt, its text kept for a code the list
        // lacks) before it writes the stored indicator and documents.
        p.limparAntesDeExibir = false;
        p.classeRefeitaNaExibicao = true;
        p.indicadorIsentoDaPessoaNaExibicao = true;
        // The display writes "ISENTO" and marks its option, running none of its action.
        p.opcaoIESoMarcadaNaExibicao = true;
        // A postal code that leads to no street shows no street line.
        p.ruaSemNomeLimpaSempre = true;
        // A stored register kind its list lacks still shows its name.
        p.cadastroForaDaListaNoTexto = true;
        // A search started or a search kind picked leaves the focus where the
        // choice left it; a criterion of "OUTROS" still focuses its own box.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // Nothing of its layout hides the help line while it searches.
        p.ajudaNaPesquisa = true;
        // Its load keeps the caller's mode as the caller left it.
        p.modoOrigemNaCarga = false;
        p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The e-mail box has no case rule of its own: typed letters turn to capitals as everywhere.
        p.emailMinusculo = false;
        TextosCadastro &t = p.textos;
        textosDeFornecedor(t, QStringLiteral("ARMAZEM"));
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DO ARMAZEM 60 caracteres");
        t.rotuloFilial = QStringLiteral("INFORME O NOME DA FILIAL");
        t.rotuloClasse = QStringLiteral("CLASSE .:");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO");
        t.quadroStatus = QStringLiteral("STATUS DO ARMAZEM");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.abaPrincipal = QStringLiteral("PRINCIPAL");
        // The address frame's captions are its seven: none over the complement.
        t.legendas = {{QStringLiteral("CMBCOMPLEMENTO"), QString()}};
        t.abaContatos = QStringLiteral("CONTATOS");
        t.abaRelacionamento = QStringLiteral("RELACIONAMENTOS");
        // No to the delete question leaves the record shown under "EXCLUIR".
        t.recusaExcluirVolta = false;
        // The display ends in the class switch, whose caption a company keeps.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        botoesDeFornecedor(p, {QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR")});
        p.grade = gradePadrao();
        p.criterios = criteriosArmazem();
        p.chamadorCep = QStringLiteral("CADASTRO ARMAZEM");
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"LIMPAR_CAMPOS", 2}, {"BtAlterar_Click", 3},
            {"BTCancel_Click", 4}, {"BTCEP_Click", 5}, {"BTCOMUNICAÇÃO_Click", 6}, {"BTCONTATO_Click", 8, "BTCONTATO_Click "},
            {"btexcluir_Click", 9, "BtExcluir_Click"}, {"BTPESQUISAR_Click", 10}, {"BTTELEFONE_Click", 11},
            {"CMBCADASTRO_Click", 12}, {"CmbClasse_Click", 14}, {"BTSAIR_Click", 15}, {"CONSISTE", 16},
            {"BTSALVAR_Click", 17}, {"CMBCLASSE_KeyPress", 18}, {"CMBCOMPLEMENTO_Click", 19},
            {"CMBCOMPLEMENTO_KeyPress", 20}, {"CMBINDICADORIE_Click", 24}, {"CMBINDICADORIE_KeyPress", 25},
            {"CMBOPCAO_KeyPress", 26}, {"CMBPESQUISA_Click", 27}, {"CMBSEL_Click", 28}, {"CMBSEL_KeyPress", 29},
            {"CMBSELPESQUISA_Click", 30}, {"GRIDDADOS_Click", 31}, {"LBLMNOMEPRODUTO_Click", 32}, {"MOSTRAR_CEP", 33},
            {"MSKCEP_KeyPress", 34}, {"MOSTRAR_OBJETOS", 35}, {"INICIAR_TELA", 36}, {"CmbOpcao_Click", 37},
            {"OPTFIM_Click", 38}, {"OPTQQPARTE_Click", 39}, {"OPTCOMECA_Click", 40}, {"LBLLIMPARPESQUISA_Click", 41},
            {"TXTEMAIL_KeyPress", 42}, {"TXTEMAIL_LostFocus", 43}, {"TXTETIQUETA_KeyPress", 44},
            {"TXTETIQUETA_LostFocus", 45}, {"TXTFANTASIA_KeyPress", 46}, {"TXTFANTASIA_LostFocus", 47},
            {"MSKCPF_LostFocus", 48}, {"MSKCNPJ_LostFocus", 49}, {"MOSTRAR_BOTOES", 50},
            {"AJUSTAR_GRIDSELRAZAO", 52, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 53, "CARREGAR_GRIDDADOS"},
            {"TXTNOMECLIENTE_KeyPress", 54}, {"TXTPESQUISA_Change", 55}, {"TXTPESQUISA_KeyPress", 56},
            {"CARREGAR_COMBO", 57}, {"AJUSTAR_GRIDFONE", 59}, {"CARREGAR_GRIDFONE", 60}, {"AJUSTAR_GRIDCOM", 61},
            {"CARREGAR_GRIDCOM", 62}, {"GRAVAR", 63, "GRAVAR_SIS_RS_ARMAZEM"}, {"AJUSTAR_GRIDCONTATO", 64},
            {"CARREGAR_GRIDCONTATO", 65, "CARREGA_GRIDCONTATO"}, {"MSKFONE_PESQUISA_KeyPress", 66},
            {"MSKCNPJ_PESQUISA_KeyPress", 67, "MSKCNPJ_PESQUISA_KeyPress "}, {"MSKCPF_PESQUISA_KeyPress", 68},
            {"TXTOPCAO_KeyPress", 69}, {"MOSTRAR_DADOS", 71}, {"MOSTRAR_STATUS_CLIENTE", 73, "MOSTRAR_STATUS_ARMAZEM"},
            {"BTAJUDA_Click", 75}});
        // Key rules and leave checks of its own.
        p.teclasRG = FiltroTexto::Livre;
        p.teclasIE = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::Livre;
        p.ieAoSair = false;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"MSKCNPJ", "TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX", "MSKCPF", "TXTRG", "TXTIE",
                              "TXTNUMERO", "TXTCOMPLEMENTO"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // The place reference typed is saved and shown with the row.
        p.referenciaNaGravacao = true;
        // The start empties the key, the name and documents, the number and
        // complement and the five masked boxes; the e-mail, the main contact,
        // the kind, class and indicator, the address labels, the place
        // reference and the head-office key of the record shown before (for a
        // branch included next) stay as they were.
        p.limposNoInicio = limpezaDeFornecedor();
        // A branch's head office is the key the record shown last left.
        p.matrizFicaNaInclusao = true;
        // The search lists a phone saved blank as stored.
        p.foneVazioComMascara = true;
        // A pick of a complement kind keeps what was typed as complement.
        p.complementoMantidoNaEscolha = true;
        // A postal code with no complement kind shows "S/COMPLEMENTO" with its
        // code: the kind picked before would make every save ask for a
        // complement of "S/COMPLEMENTO".
        p.codigoComplementoMantidoNoCep = false;
        // A pick of the IE indicator stores its code only.
        p.indicadorLevaAoCnpj = false;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // No screen calls it back: its lists change when a record is shown
        // again, and its address is taken by typing the postal code.
        p.listasAposGravar = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // Its lists are the rows of its own entity type only.
        p.listasComparamTipoVazio = true;
        return p;
    }();
    return p;
}

}  // namespace korv
