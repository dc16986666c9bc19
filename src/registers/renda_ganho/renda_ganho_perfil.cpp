// The income source and the everyday supplier as two profiles of one
// screen: the same display name, error-location codes, checks, search and
// layout; their own table, entity type, form, operations, kinds and texts.
#include "core/entidades.h"
#include "registers/common/bloco_fornecimento.h"
#include "registers/renda_ganho/renda_ganho.h"

namespace korv {

namespace {

// The search criteria of the pair, in list order. The income source keeps
// neither a field of activity nor a street of its own.
QVector<CriterioPesquisa> criterios(bool fornecedor) {
    QVector<CriterioPesquisa> r;
    const QStringList nomes{QStringLiteral("ATUAÇÃO"),        QStringLiteral("ATIVIDADE"),   QStringLiteral("CODIGO"),
                            QStringLiteral("ENDEREÇO_RUA"),   QStringLiteral("ENDEREÇO_NR"), QStringLiteral("ENDEREÇO_COMPL"),
                            QStringLiteral("FONE"),           QStringLiteral("INDICAÇÃO"),   QStringLiteral("NOME-RAZAO SOCIAL"),
                            QStringLiteral("NOME-FANTASIA"),  QStringLiteral("NOME-ETIQUETA"), QStringLiteral("PROPAGANDA")};
    for (const QString &n : nomes)
        for (CriterioPesquisa c : criteriosPadrao()) {
            if (c.nome != n) continue;
            if (n == QStringLiteral("INDICAÇÃO") || n == QLatin1String("PROPAGANDA") ||
                (!fornecedor && (n == QStringLiteral("ATUAÇÃO") || n == QLatin1String("ATIVIDADE"))))
                c.alvo.clear();
            if (fornecedor && n == QStringLiteral("ENDEREÇO_RUA")) c.alvo = QStringLiteral("A.ENDERECO");
            r << c;
        }
    return r;
}

}  // namespace

PerfilCadastro perfilDiaDia(const MembroDiaDia &m) {
    PerfilCadastro p;
    const QString nome = QString::fromLatin1(m.nome);
    p.tabela = tabelaDaEntidade(m.idtRS);
    p.tipoRazao = nome;
    p.idtRS = m.idtRS;
    p.cfs = m.cfs;
    p.classeTela = QString::fromLatin1(m.classe);
    p.nomeTela = QStringLiteral("CADASTRO FOR DIA DIA");
    p.tituloDesenho = QString::fromLatin1(m.titulo);
    // Its alter button is BtAlterar.
    p.nomesDosBotoes = {{QStringLiteral("BTALTERAR"), QStringLiteral("BtAlterar")}};
    // The address and information pages hold one frame each: no inner tab bar.
    p.abasInternasSoComVarias = true;
    // The load writes the panel's ready flag unaccented.
    p.prontaNaCarga = QStringLiteral("NAO");
    // Nor the opener's mode; nothing on the screen sets the flag back.
    p.modoOrigemNaCarga = false;
    p.prontaAoSair.clear();
    // The start empties the key, the two dates, the name, trade name, number
    // and complement: no masked box nor the search kind, and the contact,
    // the postal code and the address labels stay as they were.
    p.limposNoInicio = limpezaDiaDia();
    // The help button records its own location code and hands the help hub
    // only the context the load copied from the opener.
    p.ajudaDaTabela = true;
    p.ajudaSoComOrigem = true;
    p.prefixoErro = QStringLiteral("S554");
    // The command buttons' tool tips, those of the service provider's screen.
    p.dicasBotoes = dicasBotoesDeComando();
    p.formatoLocal = FormatoLocal::Compacto;
    p.substantivo = nome;
    // No popup menu: a right click does nothing.
    p.menu.clear();
    p.itensMenu.clear();
    OperacoesCadastro &o = p.operacoes;
    o.incluir = m.incluir;
    o.consultar = m.consultar;
    o.reparar = m.reparar;
    // The operations are told by their process numbers alone: the mode, the
    // search's criteria and the buttons of a record shown (the option texts
    // are the catalogue's).
    // A maintenance save goes through the include's checks.
    o.validar = {m.incluir, m.reparar};
    o.inclusao = {m.incluir};
    o.verificarDuplicado = {};
    o.participante = {};
    p.documentos = ModeloDocumento::Nenhum;
    p.classes = {};
    // The search list shows a phone saved blank as stored, with its mask.
    p.foneVazioComMascara = true;
    // A street's postal code puts the number first in the tab order under the
    // include too: the step knows the include by the public body's option
    // text, which this screen never shows.
    p.numeroNaOrdemAposCep = PerfilCadastro::NumeroNaOrdem::Sempre;
    // Nor does Enter on it move the focus: the number stays to be reached by Tab.
    p.focoAposCep = PerfilCadastro::FocoAposCep::Nenhum;
    // A record shown read-only leaves the address page as it was.
    p.enderecoLivreNaSelecao = true;
    if (!m.fornecedor) {
        // An alteration keeps the stored postal code while none was found,
        // and the stored e-mail when its box is emptied.
        p.mantidosSeVazios = {QStringLiteral("IDcep"), QStringLiteral("EMAIL")};
        // Its read-only view leaves the main contact as it was too.
        p.contatoLivreNaSelecao = true;
    }
    // Neither screen has a label, a birthday or a reference box: the display
    // leaves those columns as stored and no save writes them.
    p.colunasNaoGuardadas = {QStringLiteral("ETIQUETA"), QStringLiteral("DT_NIVER"), QStringLiteral("LOCAL_REFERENCIA")};
    if (m.fornecedor) {
        p.enderecos = ModeloEndereco::TextoLivreComPais;
        // No kind, species, field of activity, activity or kind of supply on
        // the screen: a new record is of the plain kind, with no species or
        // activity and none of the kinds of supply; an alteration leaves
        // what the row holds.
        p.cadastroNaTela = false;
        p.cadastrosFixos = {QStringLiteral("RAZAO")};
        p.valoresDaInclusao = {{QStringLiteral("TF_S"), QStringLiteral("N")},
                               {QStringLiteral("TF_P"), QStringLiteral("N")},
                               {QStringLiteral("TF_C"), QStringLiteral("N")}};
    } else {
        // An income source keeps no phones, channels or contacts.
        p.semListas = true;
        p.cadastrosFixos = {QStringLiteral("RENDA GANHO")};
        p.cadastroNovo = QStringLiteral("RENDA GANHO");
        p.idcRSFixo = 1;
        // Its kind check reads the kind combo: one left empty refuses the save.
        p.cadastroVazioRecusado = true;
        // Its chain never writes the key label: a new record keeps it empty.
        p.chaveZeroNaVerificacao = false;
        p.tabelaEspecie = QStringLiteral("sis_rs_renda_ganho_especie");
        // A species picked takes the code of the first row of its name.
        p.especiePeloNome = true;
        // The species list has no key rule: a typed text selects nothing.
        p.listasDigitaveis << QStringLiteral("CMBESPECIE");
    }
    perfilComumDeFornecedor(p);
    p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
    // Its live-search label is named as the product search's.
    p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
    // The consult and the repair move no focus, nor does the pick of a
    // search kind: the focus stays where the choice left it.
    p.focoAoIniciarPesquisa = false;
    p.focoNaPesquisa = false;
    TextosCadastro &t = p.textos;
    // Neither keeps a label, class or postal code check.
    textosDeFornecedor(t, nome, false);
    t.abaDados = QStringLiteral("DADOS");
    t.abaEndereco = QStringLiteral("ENDEREÇO");
    t.abaInfo = QStringLiteral("INFORMAÇOES");
    t.abaPrincipal = QStringLiteral("PRINCIPAL");
    t.abaRelacionamento = QStringLiteral("OUTROS");
    t.quadroContato = m.fornecedor ? QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO FORNECEDOR")
                                   : QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE");
    t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO");
    if (m.fornecedor) t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA - 40 caracteres")}};
    t.pais = QStringLiteral("É OBRIGATORIO INFORMAR O PAIS DO %1 !").arg(nome);
    // The income source keeps its exit button while a record is altered, and
    // shows its save button while searching too, where a click writes nothing
    // (the save acts only on an include or an alteration). The everyday
    // supplier shows no save button while searching.
    botoesDeFornecedor(p, {QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR")}, !m.fornecedor);
    if (!m.fornecedor)
        for (auto &linha : p.botoes)
            if (linha.modos.contains(QStringLiteral("CONSULTAR"))) linha.botoes << QStringLiteral("BtSalvar");
    // The everyday supplier's city is the one its record keeps as text.
    p.grade = gradePadrao(m.fornecedor ? QStringLiteral("A.CIDADE") : QStringLiteral("S.CIDADE"));
    p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
    // An income source keeps no label: its search by the label lists every record.
    if (!m.fornecedor) p.diretasSemCondicao = {QStringLiteral("ETIQUETA")};
    p.criterios = criterios(m.fornecedor);
    // "FAX", typed over the phone criterion, compares the phone box's number
    // with the record's fax.
    CriterioPesquisa fax;
    fax.nome = QStringLiteral("FAX");
    fax.entrada = EntradaCriterio::Fone;
    fax.alvo = QStringLiteral("A.FAX");
    p.criteriosDigitados = {fax};
    p.chamadorCep = QStringLiteral("CADASTRO FOR DIA DIA");
    // The everyday supplier's channels list ends in an untitled, empty column.
    p.colunaVaziaComunicacao = m.fornecedor;
    const QByteArray gravar = "GRAVAR_SIS_RS_" + QByteArray(m.nome);
    p.rotinas = tabelaRotinas({
        {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"LIMPAR_CAMPOS", 2}, {"BtAlterar_Click", 3},
        {"BTCancel_Click", 4}, {"btexcluir_Click", 8, "BtExcluir_Click"}, {"BTPESQUISAR_Click", 9}, {"BTSAIR_Click", 16},
        {"CONSISTE", 17}, {"BTSALVAR_Click", 18}, {"CMBCOMPLEMENTO_Click", 19}, {"CMBCOMPLEMENTO_KeyPress", 20},
        {"CMBOPCAO_KeyPress", 24}, {"CMBPESQUISA_Click", 25}, {"CMBSEL_Click", 26}, {"CMBSEL_KeyPress", 27},
        {"CMBSELPESQUISA_Click", 28}, {"GRIDDADOS_Click", 29}, {"LBLMNOMECLIENTE_Click", 30, "LBLMNOMEPRODUTO_Click"},
        {"MOSTRAR_OBJETOS", 31}, {"INICIAR_TELA", 32}, {"Form_Unload", 33}, {"CmbOpcao_Click", 34}, {"OPTFIM_Click", 35},
        {"OPTQQPARTE_Click", 36}, {"OPTCOMECA_Click", 37}, {"LBLLIMPARPESQUISA_Click", 38}, {"TXTFANTASIA_KeyPress", 42},
        {"TXTFANTASIA_LostFocus", 43}, {"MOSTRAR_BOTOES", 44}, {"AJUSTAR_GRIDSELRAZAO", 45, "AJUSTAR_GRIDDADOS"},
        {"CARREGAR_GRIDSELRAZAO", 46, "CARREGAR_GRIDDADOS"}, {"MSKCEP_KeyPress", 47}, {"TXTNOMECLIENTE_KeyPress", 47},
        {"TXTPESQUISA_Change", 48}, {"TXTPESQUISA_KeyPress", 49}, {"CARREGAR_COMBO", 50}, {"AJUSTAR_GRIDFONE", 52},
        {"CARREGAR_GRIDFONE", 53}, {"AJUSTAR_GRIDCOM", 54}, {"CARREGAR_GRIDCOM", 55}, {"GRAVAR", 56, gravar.constData()},
        {"AJUSTAR_GRIDCONTATO", 57}, {"CARREGAR_GRIDCONTATO", 58, "CARREGA_GRIDCONTATO"},
        {"MSKFONE_PESQUISA_KeyPress", 59}, {"TXTOPCAO_KeyPress", 60}, {"BTLIMPARPESQUISA_Click", 61},
        {"MOSTRAR_DADOS", 62}, {"MOSTRAR_STATUS_CLIENTE", 64}, {"BTAJUDA_Click", 65}, {"CMBESPECIE_Click", 65}});
    // The postal code's key handler and display record the codes of the
    // screens they were taken from.
    p.locaisProprios.insert(QStringLiteral("MSKCEP_KeyPress"), QStringLiteral("S525047"));
    p.locaisProprios.insert(QStringLiteral("MOSTRAR_CEP"), QStringLiteral("S188036"));
    // Only the name and the trade name have key rules of their own: the
    // trade name drops "," and "." and passes Enter, the other data and
    // address boxes take every key and Enter does nothing in them; no box
    // turns letters back to lower case.
    p.caixas.insert(QStringLiteral("TXTFANTASIA"), {FiltroTexto::SemVirgulaEPonto, QString()});
    for (const char *c : {"TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKFAX", "TXTEMAIL", "TXTSITE", "TXTNUMERO", "TXTCOMPLEMENTO"})
        p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
    p.emailMinusculo = false;
    // The trade name is the only box checked on leaving it: an e-mail typed
    // stays as typed.
    p.emailAoSair = false;
    // A pick of a complement kind keeps the complement typed, only hidden
    // under "S/COMPLEMENTO".
    p.complementoMantidoNaEscolha = true;
    // The include opens the address on its boxes.
    p.enderecoAbertoNaInclusao = true;
    // The "OUTROS" search starts with no criterion chosen.
    p.criterioInicial.clear();
    // The criterion, its value list and the direct search's field take a
    // typed text, which runs none of their pick rules.
    p.campoDiretoDigitavel = true;
    p.listasDigitaveis << QStringLiteral("CMBSELPESQUISA") << QStringLiteral("CMBPESQUISA");
    return p;
}

const PerfilCadastro &perfilRendaGanho() {
    static const PerfilCadastro p = perfilDiaDia({29, 834, "SIS_FRMCADASTRO_RENDA_GANHO", "CADASTRO DE RENDA GANHO  DIA & DIA",
                                                  "RENDA_GANHO", 974, 975, 976, "RENDA GANHO", false});
    return p;
}

}  // namespace korv
