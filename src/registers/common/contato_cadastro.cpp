/*
 * Runs a contact register window whose screen is decided by one mode text, LBLPROCESSO. Button and
 * list handlers set that text and call INICIAR_TELA, and the clearing, list-loading and layout
 * routines branch on it. The contact's owner comes from the opening register through
 * definirChamador or, in general mode, from two lists and a branch selector. A contact is loaded
 * into the boxes together with a snapshot, checked by CONSISTE, read back by valoresDaTela and
 * written by GRAVAR_SIS_RAZAO_CONTATO. Other windows are reached through the Receptores registry
 * and the shared TELA_CHAMADORA text, so the moment at which that text is changed matters.
 */
#include "registers/common/contato_cadastro.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/razao.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "registers/common/apoio.h"
#include "registers/common/contato_cadastro_dados.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"

#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
// Serves both as this window's own name (LBLFORMULARIO) and as its key in the Receptores registry.
// The phone and channel screens are opened with it, so the registration, the removal and those
// calls must use the same text.
const QString CONTATO = QStringLiteral("CADASTRO CONTATO");
const QString FUNCIONARIO = QStringLiteral("CADASTRO FUNCIONARIO");
const QString CONSULTAR = QStringLiteral("CRS98-CONSULTAR CONTATO");
const QString CONSULTAR_GERAL = QStringLiteral("CCT01-CONSULTAR CONTATO - GERAL");
// What a masked box returns when nothing is typed: each # of the mask shows as an underscore, so
// "####.####" reads "____.____". LIMPAR_CAMPOS writes these texts and CONSISTE compares with them,
// so a changed mask needs its constant changed too.
const QString FONE_VAZIO = QStringLiteral("____.____");
const QString CEL9_VAZIO = QStringLiteral("_.____.____");
const QString DATA_VAZIA = QStringLiteral("__/__/____");
// These two captions also act as a flag: BTSAIR_Click compares the window title with them to
// decide whether to reload the client's contact list.
const QString CAPTION_CLIENTE_CADASTRO = QStringLiteral("CONTATOS-CLIENTE CADASTRO");
const QString CAPTION_CLIENTE_MANUTENCAO = QStringLiteral("CONTATOS-CLIENTE MANUTENÇÃO");

// Window caption of the contact register by the opener's display name; the
// openers it does not name leave the caption as loaded.
QString captionDoChamador(const QString &nome) {
    static const QHash<QString, QString> t{
        {QStringLiteral("CADASTRO FUNCIONARIO"), QStringLiteral("CONTATOS-FUNCIONARIO")},
        {QStringLiteral("CADASTRO FORNECEDOR"), QStringLiteral("CONTATOS-FORNECEDOR")},
        {QStringLiteral("CADASTRO ORGAO PUBLICO"), QStringLiteral("CONTATOS-ORGÃO PUBLICO")},
        {QStringLiteral("CADASTRO TRANSPORTADORA"), QStringLiteral("CONTATOS-TRANSPORTADORA")},
        {QStringLiteral("CADASTRO SOCIO"), QStringLiteral("CONTATOS-SOCIO")},
        {QStringLiteral("CADASTRO BANCO"), QStringLiteral("CONTATOS-BANCO")},
        {QStringLiteral("CADASTRO ADMINISTRADORA"), QStringLiteral("CONTATOS-ADMINISTRADORA")},
        {QStringLiteral("CADASTRO EMPRESA"), QStringLiteral("CONTATOS-EMPRESA")},
        {QStringLiteral("CADASTRO CONTADOR"), QStringLiteral("CONTATOS-CONTADOR")},
        {QStringLiteral("RAZAO AUTORIZADA"), QStringLiteral("CONTATOS-RAZAOAUTO")},
        {QStringLiteral("CADASTRO CONDOMINIO"), QStringLiteral("CONTATOS-CONDOMINIO")},
        {QStringLiteral("CADASTRO PS PUBLICO"), QStringLiteral("CONTATOS-PS PUBLICO")},
        {QStringLiteral("CADASTRO PSSERVIÇO"), QStringLiteral("CONTATOS-PS SERVIÇO")},
        {QStringLiteral("CADASTRO CONVIDADO"), QStringLiteral("CONTATOS-CONVIDADO")},
    };
    // An opener missing from the table gives a null string, which IDENTIFICAR_OUTRO_FORMULARIO
    // reads as "keep the present caption".
    return t.value(nome);
}


// Hands back the pointer it was given with its own type, so a widget can be created, named and
// stored in its member in one expression.
template <class W>
W *nomear(W *w, const char *nome) {
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}



// Session date for the stamps, today when the session has none.
QString dataSessaoSql() {
    // Year first, the form passed to the database when a contact is included; dataSessao gives the
    // same day in the form shown on screen.
    return DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
}
QString dataSessao() {
    return DATA_SISTEMA.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) : DATA_SISTEMA;
}
}  // namespace

// An empty result means there is no table to search for that type; CMBRAZAOSOCIAL_Click then skips
// the owner look-up.
QString tabelaDoTipo(int t) { return tabelaDaEntidade(t); }

// The order counts: montar creates the widgets that Form_Load goes on to fill, show and hide
// through INICIAR_TELA, so loading has to come last.
SIS_FRMCADASTRO_CONTATO::SIS_FRMCADASTRO_CONTATO() {
    setObjectName(QStringLiteral("SIS_FRMCADASTRO_CONTATO"));
    setWindowTitle(QStringLiteral("CADASTRO DE CONTATOS "));
    guardaDoCiclo(Guarda::Ciclo);
    montar();
    Receptores<ListaFones>::registrar(CONTATO, this);
    Receptores<ListaComunicacoes>::registrar(CONTATO, this);
    Receptores<ReceptorFilial>::registrar(CONTATO, this);
    Form_Load();
}

// Takes back the same three registrations the constructor made, so that the registry does not go
// on handing out a pointer to a destroyed window.
SIS_FRMCADASTRO_CONTATO::~SIS_FRMCADASTRO_CONTATO() {
    Receptores<ListaFones>::remover(CONTATO, this);
    Receptores<ListaComunicacoes>::remover(CONTATO, this);
    Receptores<ReceptorFilial>::remover(CONTATO, this);
}

// Builds the panels from top to bottom in the order they appear. ligar comes last because it
// connects widgets that the earlier steps create; before them its pointers would not be set.
void SIS_FRMCADASTRO_CONTATO::montar() {
    auto *raiz = new QVBoxLayout(this);

    // CMBSEL is not created here: adding it to this box's layout moves the existing list into the
    // box.
    FRAOPCAO = nomear(new QGroupBox(QStringLiteral("INFORME A OPÇÃO"), this), "FRAOPCAO");
    (new QHBoxLayout(FRAOPCAO))->addWidget(CMBSEL);
    // An operation is picked from the list only: typed keys are dropped.
    digitacaoDaOperacao(DigitacaoOperacao::Recusada);
    raiz->addWidget(FRAOPCAO);

    montarDono(raiz);
    montarRegistro(raiz);
    montarPesquisa(raiz);
    montarBotoes(raiz);
    ligar();
}

// The owner: shown, or chosen in general mode.
void SIS_FRMCADASTRO_CONTATO::montarDono(QVBoxLayout *raiz) {
    // Two boxes for the same place: this one shows a known owner, FRARAZAO below lets the user
    // choose one. MOSTRAR_OBJETOS shows one of them, and a choice in FRARAZAO swaps them.
    FRAMOSTRARRS = nomear(new QGroupBox(QStringLiteral("CONTATO DO CLIENTE"), this), "FRAMOSTRARRS");
    auto *hm = new QHBoxLayout(FRAMOSTRARRS);
    LBLNOMERAZAO = nomear(new QLabel(FRAMOSTRARRS), "LBLRAZAOSOCIAL");
    LBLCRSV = nomear(new QLabel(FRAMOSTRARRS), "LBLCRS");
    hm->addWidget(LBLNOMERAZAO, 1);
    hm->addWidget(LBLCRSV);
    raiz->addWidget(FRAMOSTRARRS);

    FRARAZAO = nomear(new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), this), "FRARAZAO");
    auto *hr = new QHBoxLayout(FRARAZAO);
    // The entity type comes from its list only: a typed letter picks nothing.
    CMBTIPORAZAO = kit::combo(FRARAZAO, "CMBTIPORAZAO", {.somenteEscolha = true});
    // Has no entries until a type is picked in CMBTIPORAZAO, whose handler fills it with the names
    // of that type.
    CMBRAZAOSOCIAL = nomear(new QComboBox(FRARAZAO), "CMBRAZAOSOCIAL");
    hr->addWidget(new QLabel(QStringLiteral("TIPO RS :"), FRARAZAO));
    hr->addWidget(CMBTIPORAZAO);
    hr->addWidget(CMBRAZAOSOCIAL, 1);
    raiz->addWidget(FRARAZAO);
}

// The record: the contact's page and its phone and channel lists.
void SIS_FRMCADASTRO_CONTATO::montarRegistro(QVBoxLayout *raiz) {
    FRADADOS = nomear(new QGroupBox(this), "FRADADOS");
    auto *vd = new QVBoxLayout(FRADADOS);
    TABCONTATO = nomear(new TabStrip(FRADADOS), "TABCONTATO");
    FRACONTATOS = nomear(new QWidget, "FRACONTATOS");
    auto *gc = new QGridLayout(FRACONTATOS);
    // Row counter of the page. The label uses l and the last widget of the row uses l++, so both
    // land on the same row: the name on 0, the contact type on 1, the job title on 2, the phone on
    // 3, down to the two dates on 7.
    int l = 0;
    TXTCONTATO = nomear(new QLineEdit(FRACONTATOS), "TXTCONTATO");
    TXTCONTATO->setMaxLength(60);
    gc->addWidget(new QLabel(QStringLiteral("NOME .:"), FRACONTATOS), l, 0);
    gc->addWidget(TXTCONTATO, l++, 1, 1, 3);
    CMBCONTATO = kit::combo(FRACONTATOS, "CMBCONTATO", {.somenteEscolha = true});
    gc->addWidget(new QLabel(QStringLiteral("TIPO DE CONTATO .:"), FRACONTATOS), l, 0);
    gc->addWidget(CMBCONTATO, l++, 1);
    // Label and list share one container so that a single setVisible takes the whole job title row
    // away when the opener is the employee register.
    FRACARGO = nomear(new QWidget(FRACONTATOS), "FRACARGO");
    auto *hc = new QHBoxLayout(FRACARGO);
    hc->setContentsMargins(0, 0, 0, 0);
    CMBCARGO = kit::combo(FRACARGO, "CMBCARGO", {.somenteEscolha = true});
    hc->addWidget(new QLabel(QStringLiteral("CARGO .:"), FRACARGO));
    hc->addWidget(CMBCARGO, 1);
    gc->addWidget(FRACARGO, l++, 0, 1, 2);
    MSKTELEFONE = kit::fone(FRACONTATOS, "MSKTELEFONE", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    gc->addWidget(new QLabel(QStringLiteral("TELEFONE .:"), FRACONTATOS), l, 0);
    gc->addWidget(MSKTELEFONE, l++, 1);
    auto *digitos = new QWidget(FRACONTATOS);
    auto *hd = new QHBoxLayout(digitos);
    hd->setContentsMargins(0, 0, 0, 0);
    // Qt makes radio buttons with the same parent exclude each other. Inside their own widget,
    // OPT8 and OPT9 form one pair, apart from the radio buttons of the search.
    OPT8 = nomear(new QRadioButton(QStringLiteral("8 DIGITOS"), digitos), "OPT8");
    OPT9 = nomear(new QRadioButton(QStringLiteral("9 DIGITOS"), digitos), "OPT9");
    MSKCELULAR8 = kit::mascara(digitos, "MSKCELULAR8", {.mascara = QStringLiteral("####.####")});
    MSKCELULAR9 = kit::mascara(digitos, "MSKCELULAR9", {.mascara = QStringLiteral("#.####.####")});
    // A ninth digit typed into the 8-digit box chooses "9 DIGITOS".
    parFone(MSKCELULAR8, OPT9, MSKCELULAR9);
    for (QWidget *w : std::initializer_list<QWidget *>{OPT8, OPT9, MSKCELULAR8, MSKCELULAR9}) hd->addWidget(w);
    gc->addWidget(new QLabel(QStringLiteral("CELULAR .:"), FRACONTATOS), l, 0);
    gc->addWidget(digitos, l++, 1, 1, 3);
    TXTEMAIL = nomear(new QLineEdit(FRACONTATOS), "TXTEMAIL");
    TXTEMAIL->setMaxLength(60);
    manterMinusculas(TXTEMAIL);
    gc->addWidget(new QLabel(QStringLiteral("EMAIL .:"), FRACONTATOS), l, 0);
    gc->addWidget(TXTEMAIL, l++, 1, 1, 3);
    FRADATANASC = nomear(new QGroupBox(QStringLiteral("DT NASCIMENTO"), FRACONTATOS), "FRADATANASC");
    MSKNASCIMENTO = kit::mascara(FRADATANASC, "MSKNASCIMENTO", {.mascara = QStringLiteral("##/##/####")});
    (new QHBoxLayout(FRADATANASC))->addWidget(MSKNASCIMENTO);
    gc->addWidget(FRADATANASC, l++, 0, 1, 2);
    LblDtCadastro = nomear(new QLabel(FRACONTATOS), "LblDtCadastro");
    LBLDTATUALIZA = nomear(new QLabel(FRACONTATOS), "LBLDTATUALIZA");
    gc->addWidget(LblDtCadastro, l, 0);
    gc->addWidget(LBLDTATUALIZA, l++, 1);
    // The order in which pages are added fixes their numbers: 0 is the contact, 1 the phones, 2
    // the channels. MOSTRAR_OBJETOS enables and disables them by these numbers.
    TABCONTATO->addTab(FRACONTATOS, QStringLiteral("Contato"));

    auto *abaFone = new QWidget;
    auto *vf = new QVBoxLayout(abaFone);
    GRIDFONE = nomear(new FlexGrid(abaFone), "GRIDFONE");
    BTTELEFONE = kit::botao(abaFone, "BTTELEFONE", QStringLiteral("TELEFONE"));
    vf->addWidget(GRIDFONE);
    vf->addWidget(BTTELEFONE);
    TABCONTATO->addTab(abaFone, QStringLiteral("Outros Telefone"));
    auto *abaCom = new QWidget;
    auto *vcm = new QVBoxLayout(abaCom);
    GRIDCOM = nomear(new FlexGrid(abaCom), "GRIDCOM");
    BTCOMUNICACAO = kit::botao(abaCom, "BTCOMUNICACAO", QStringLiteral("MEIOS CONUNICAÇÃO"));
    vcm->addWidget(GRIDCOM);
    vcm->addWidget(BTCOMUNICACAO);
    TABCONTATO->addTab(abaCom, QStringLiteral("Outros Meios de Comunicação"));
    vd->addWidget(TABCONTATO);
    LBLITG = nomear(new QLabel(QStringLiteral("QTDE DE ITENS SELECIONADOS"), FRADADOS), "LBLITG");
    vd->addWidget(LBLITG);
    raiz->addWidget(FRADADOS);
}

// The search, its result grid and the help line.
void SIS_FRMCADASTRO_CONTATO::montarPesquisa(QVBoxLayout *raiz) {
    FRACONSULTAR = nomear(new QGroupBox(this), "FRACONSULTAR");
    auto *vcs = new QVBoxLayout(FRACONSULTAR);
    FRAGRID = nomear(new QGroupBox(QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"), FRACONSULTAR), "FRAGRID");
    auto *gg = new QGridLayout(FRAGRID);
    LBLMNOMEPRODUTO = kit::botao(FRAGRID, "LBLMNOMEPRODUTO", QStringLiteral("NOME DO CONTATO"));
    LBLMNOMEPRODUTO->setFlat(true);
    TXTPESQUISA = nomear(new QLineEdit(FRAGRID), "TXTPESQUISA");
    LBLLIMPARPESQUISA = kit::botao(FRAGRID, "LBLLIMPARPESQUISA", QStringLiteral("LIMPAR PESQUISA"));
    LBLLIMPARPESQUISA->setFlat(true);
    gg->addWidget(LBLMNOMEPRODUTO, 0, 0);
    gg->addWidget(TXTPESQUISA, 0, 1, 1, 3);
    gg->addWidget(LBLLIMPARPESQUISA, 0, 4);
    // A parent of their own makes the three match options one exclusive group; placed straight in
    // FRAGRID they would still work, but a radio button added there later would join them.
    auto *casamento = new QWidget(FRAGRID);
    auto *hcs = new QHBoxLayout(casamento);
    hcs->setContentsMargins(0, 0, 0, 0);
    OPTCOMECA = nomear(new QRadioButton(QStringLiteral("COMEÇO"), casamento), "OPTCOMECA");
    OPTQQPARTE = nomear(new QRadioButton(QStringLiteral("Q.Q PARTE"), casamento), "OPTQQPARTE");
    OPTFIM = nomear(new QRadioButton(QStringLiteral("FIM"), casamento), "OPTFIM");
    OPTQQPARTE->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{OPTCOMECA, OPTQQPARTE, OPTFIM}) hcs->addWidget(w);
    gg->addWidget(casamento, 1, 1, 1, 3);
    CMBOPCST = nomear(new QComboBox(FRAGRID), "CMBOPCST");
    CMBOPCST->setEditable(true);
    // With NoInsert, text typed into an editable list does not become an entry of it. The same
    // holds for the other search lists below.
    CMBOPCST->setInsertPolicy(QComboBox::NoInsert);
    MSKTEL8 = kit::mascara(FRAGRID, "MSKTEL8", {.mascara = QStringLiteral("####.####")});
    MSKTEL9 = kit::mascara(FRAGRID, "MSKTEL9", {.mascara = QStringLiteral("#.####.####")});
    FRACST = nomear(new QGroupBox(FRAGRID), "FRACST");
    auto *hcst = new QHBoxLayout(FRACST);
    OPT8CST = nomear(new QRadioButton(QStringLiteral("8 Digitos"), FRACST), "OPT8CST");
    OPT9CST = nomear(new QRadioButton(QStringLiteral("9 Digitos"), FRACST), "OPT9CST");
    OPT9CST->setChecked(true);
    // The same in the search; searching a phone, the 8-digit box stands
    // alone and takes the ninth digit itself.
    parFone(MSKTEL8, OPT9CST, MSKTEL9);
    hcst->addWidget(OPT8CST);
    hcst->addWidget(OPT9CST);
    gg->addWidget(new QLabel(QStringLiteral("OPÇÃO "), FRAGRID), 2, 0);
    gg->addWidget(CMBOPCST, 2, 1);
    gg->addWidget(MSKTEL8, 2, 2);
    gg->addWidget(MSKTEL9, 2, 3);
    gg->addWidget(FRACST, 2, 4);
    CMBCONTATOCST = nomear(new QComboBox(FRAGRID), "CMBCONTATOCST");
    CMBCONTATOCST->setEditable(true);
    CMBCONTATOCST->setInsertPolicy(QComboBox::NoInsert);
    CMBCARGOCST = nomear(new QComboBox(FRAGRID), "CMBCARGOCST");
    CMBCARGOCST->setEditable(true);
    CMBCARGOCST->setInsertPolicy(QComboBox::NoInsert);
    LBLMCARGO = nomear(new QLabel(QStringLiteral(" CARGO"), FRAGRID), "LBLMCARGO");
    gg->addWidget(new QLabel(QStringLiteral("TIPO DE CONTATO"), FRAGRID), 3, 0);
    gg->addWidget(CMBCONTATOCST, 3, 1);
    gg->addWidget(LBLMCARGO, 3, 2);
    gg->addWidget(CMBCARGOCST, 3, 3);
    CMBORDENAR = nomear(new QComboBox(FRAGRID), "CMBORDENAR");
    CMBORDENAR->setEditable(true);
    CMBORDENAR->setInsertPolicy(QComboBox::NoInsert);
    gg->addWidget(new QLabel(QStringLiteral("ORDENAR POR:"), FRAGRID), 4, 0);
    gg->addWidget(CMBORDENAR, 4, 1);
    vcs->addWidget(FRAGRID);
    GRIDCONTATO = nomear(new FlexGrid(FRACONSULTAR), "GRIDCONTATO");
    // Room for a dozen contacts below the title row: the window's first size
    // left the list two rows.
    GRIDCONTATO->setMinimumHeight(2 * GRIDCONTATO->frameWidth() + GRIDCONTATO->horizontalHeader()->sizeHint().height() +
                                  12 * GRIDCONTATO->verticalHeader()->defaultSectionSize() +
                                  GRIDCONTATO->horizontalScrollBar()->sizeHint().height());
    vcs->addWidget(GRIDCONTATO);
    raiz->addWidget(FRACONSULTAR);

    // Fills the lower part of the window in the starting mode; MOSTRAR_OBJETOS hides it in the
    // other modes to make room for the search or the record.
    GRIDDADOS = nomear(new FlexGrid(this), "GRIDDADOS");
    raiz->addWidget(GRIDDADOS);
    LBLAJUDA = nomear(new QLabel(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"), this), "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    raiz->addWidget(LBLAJUDA);
}

void SIS_FRMCADASTRO_CONTATO::montarBotoes(QVBoxLayout *raiz) {
    // Which of these buttons can be seen is settled by MOSTRAR_BOTOES for each mode, so a new
    // button must be added to its list as well.
    auto *hb = new QHBoxLayout;
    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"));
    BTALTERAR = kit::botao(this, "BTALTERAR", QStringLiteral("&Alterar"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("Excluir"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"));
    for (auto *b : {BtSalvar, BTALTERAR, BtExcluir, BTCANCELAR, BTPESQUISAR, BTSAIR, BTAJUDA}) hb->addWidget(b);
    raiz->addLayout(hb);
}

void SIS_FRMCADASTRO_CONTATO::ligar() {
    // Number boxes take digits only.
    apoio::soDigitos(MSKTELEFONE, [this] {
        tratar("S-0183-00056", "MSKTELEFONE_KeyPress",
               [this] { (OPT8->isChecked() ? MSKCELULAR8 : MSKCELULAR9)->setFocus(); });
    });
    apoio::soDigitos(MSKCELULAR8, [] {});
    apoio::soDigitos(MSKCELULAR9, [] {});
    // MOSTRAR_BOTOES hides the search button in each mode, so the phone search boxes have to bring
    // it back themselves.
    apoio::soDigitos(MSKTEL8, [this] { tratar("S-0183-00052", "MSKTEL8_KeyPress", [this] { BTPESQUISAR->show(); }); });
    apoio::soDigitos(MSKTEL9, [this] { tratar("S-0183-00053", "MSKTEL9_KeyPress", [this] { BTPESQUISAR->show(); }); });

    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BtAlterar_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTTELEFONE, &QPushButton::clicked, this, [this] { BTTELEFONE_Click(); });
    connect(BTCOMUNICACAO, &QPushButton::clicked, this, [this] { BTCOMUNICACAO_Click(); });
    // activated reports a pick by the user and stays silent when code changes the index. Loading a
    // list therefore triggers no code look-up, and code that wants a handler's effect has to call
    // it, as MOSTRAR_OBJETOS does with CMBOPCST_Click.
    connect(CMBCARGO, &QComboBox::activated, this, [this](int) { CMBCARGO_Click(); });
    connect(CMBCONTATO, &QComboBox::activated, this, [this](int) { CMBCONTATO_Click(); });
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this](int) { CMBTIPORAZAO_Click(); });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this](int) { CMBRAZAOSOCIAL_Click(); });
    // clicked is not sent by setChecked, so code that checks one of these two must also swap the
    // boxes, through OPT8_Click, OPT9_Click or mostrarCelular.
    connect(OPT8, &QRadioButton::clicked, this, [this] { OPT8_Click(); });
    connect(OPT9, &QRadioButton::clicked, this, [this] { OPT9_Click(); });
    // textChanged is also sent when code changes the text, which is why LIMPAR_CAMPOS blocks the
    // signals of this box while clearing it.
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this] { TXTPESQUISA_Change(); });
    connect(LBLMNOMEPRODUTO, &QPushButton::clicked, this, [this] { LBLMNOMEPRODUTO_Click(); });
    connect(LBLLIMPARPESQUISA, &QPushButton::clicked, this, [this] { LBLLIMPARPESQUISA_Click(); });
    connect(OPTCOMECA, &QRadioButton::clicked, this, [this] { OPTCOMECA_Click(); });
    connect(OPTQQPARTE, &QRadioButton::clicked, this, [this] { OPTQQPARTE_Click(); });
    connect(OPTFIM, &QRadioButton::clicked, this, [this] { OPTFIM_Click(); });
    // The search's lists act on a pick only: a name typed by hand, confirmed
    // with Enter or left behind, picks nothing.
    for (QComboBox *c : {CMBOPCST, CMBCONTATOCST, CMBCARGOCST, CMBORDENAR}) escolhaSoPelaLista(c);
    connect(CMBOPCST, &QComboBox::activated, this, [this](int) { CMBOPCST_Click(); });
    connect(OPT8CST, &QRadioButton::clicked, this, [this] { OPT8CST_Click(); });
    connect(OPT9CST, &QRadioButton::clicked, this, [this] { OPT9CST_Click(); });
    connect(CMBCONTATOCST, &QComboBox::activated, this, [this](int) { CMBCONTATOCST_Click(); });
    connect(CMBCARGOCST, &QComboBox::activated, this, [this](int) { CMBCARGOCST_Click(); });
    connect(CMBORDENAR, &QComboBox::activated, this, [this](int) { CMBORDENAR_Click(); });
    connect(GRIDCONTATO, &FlexGrid::Click, this, [this] { GRIDCONTATO_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
}

// Handles two boxes: keys typed in the search text and the moment the e-mail box is left. Whatever
// is not swallowed here goes on to the base class, the e-mail box's focus event included.
bool SIS_FRMCADASTRO_CONTATO::eventFilter(QObject *o, QEvent *e) {
    if (o == TXTPESQUISA && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // The work runs inside a lambda, which cannot return from the filter itself, so it leaves
        // its verdict here for the test after it.
        bool consumido = false;
        tratar("S-0183-00036", "TXTPESQUISA_KeyPress", [&] {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter on an empty box starts no search, but the key is swallowed all the same.
                if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
                consumido = true;
            } else if (k->text() == QLatin1String(",") || k->text() == QLatin1String(".")) {
                // Comma and full stop are dropped before they reach the search text.
                consumido = true;
            }
        });
        if (consumido) return true;
    }
    if (o == TXTEMAIL && e->type() == QEvent::FocusOut) {
        const auto r = static_cast<QFocusEvent *>(e)->reason();
        // Switching to another window or opening a popup such as the context menu does not count
        // as leaving the box. Without these tests the address would be checked, and perhaps
        // cleared, while the user is still typing it.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible()) TXTEMAIL_LostFocus();
    }
    return Tela::eventFilter(o, e);
}

// Only keeps the three values. The constructor has already run Form_Load by the time this can be
// called, so they reach the labels when IDENTIFICAR_OUTRO_FORMULARIO next runs.
void SIS_FRMCADASTRO_CONTATO::definirChamador(const QString &idtrs, const QString &crs, const QString &nome) {
    m_chamador = {idtrs, crs, nome};
}

void SIS_FRMCADASTRO_CONTATO::Form_Load() {
    tratar("S-0183-00000", "Form_Load", [&] {
        LBLFORMULARIO = CONTATO;
        // The opener's name and mode are copied because the globals are overwritten later:
        // BTTELEFONE_Click and BTCOMUNICACAO_Click put this window's name in TELA_CHAMADORA, while
        // LBLOUTROFORM goes on naming the original opener.
        LBLOUTROFORM = TELA_CHAMADORA;
        MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        LBLCODCTATO = QStringLiteral("NOVO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Each routine carries its own handler; the start as a whole has its code.
QString SIS_FRMCADASTRO_CONTATO::localDe(const QString &rotina) const {
    if (rotina == QLatin1String("INICIAR_TELA")) return QStringLiteral("S-0183-00002");
    // The operation's look-up runs under the generic handler of the combo.
    if (rotina == QLatin1String("CMBSEL_Click")) return QStringLiteral("S-0183-00009");
    return QString();
}

void SIS_FRMCADASTRO_CONTATO::iniciarModo() {
    // An include has no stored record to read, so it just empties the fields. LIMPAR_CAMPOS keeps
    // the owner in this mode, and the new contact needs that owner.
    if (modo("INCLUIR")) LIMPAR_CAMPOS();
    else TelaCiclo::iniciarModo();
}

void SIS_FRMCADASTRO_CONTATO::IDENTIFICAR_FORMULARIO() {
    tratar("S-0183-00001", "IDENTIFICAR_FORMULARIO", [&] {
        Tela::IDENTIFICAR_FORMULARIO(numeroFormulario());
        IDENTIFICAR_OUTRO_FORMULARIO();
    });
}

// The opener's entity: every register that opens the screen for its current
// entity is identified by the entity it handed over.
void SIS_FRMCADASTRO_CONTATO::IDENTIFICAR_OUTRO_FORMULARIO() {
    tratar("S-0183-00061", "IDENTIFICAR_OUTRO_FORMULARIO", [&] {
        // In general mode the owner is the user's choice, so nothing is taken over from the
        // opener.
        if (LBLOUTROFORM.isEmpty() || modoGeral()) return;
        if (LBLOUTROFORM == QLatin1String("CADASTRO CLIENTE")) {
            // The client register has a caption for each of two opener modes; in another mode the
            // title stays as it is, and BTSAIR_Click then reloads no list unless the title was
            // already one of the two.
            if (MODO_TELA_ORIGEM == QLatin1String("INCLUIR")) setWindowTitle(CAPTION_CLIENTE_CADASTRO);
            else if (MODO_TELA_ORIGEM == QLatin1String("ALTERAR")) setWindowTitle(CAPTION_CLIENTE_MANUTENCAO);
        } else {
            const QString c = captionDoChamador(LBLOUTROFORM);
            if (!c.isEmpty()) setWindowTitle(c);
        }
        LBLRAZAOSOCIAL = m_chamador.nome;
        LBLCRS = m_chamador.crs;
        // The employee register gets type 3 whatever it handed over. That value selects the "P"
        // contact types in CARREGAR_COMBO and hides the job title filter in the search.
        LBLIDtRS = LBLOUTROFORM == FUNCIONARIO ? QStringLiteral("3") : m_chamador.idtrs;
        LBLNOMERAZAO->setText(LBLRAZAOSOCIAL);
        LBLCRSV->setText(LBLCRS);
    });
}

void SIS_FRMCADASTRO_CONTATO::LIMPAR_CAMPOS() {
    tratar("S-0183-00003", "LIMPAR_CAMPOS", [&] {
        // The owner is wiped only on a return to the start. In an include the same routine empties
        // the record's boxes and leaves the owner in place.
        if (modo("INICIAR")) {
            CMBSEL->setCurrentIndex(-1);
            LBLCRS.clear();
            LBLRAZAOSOCIAL.clear();
            // With an opener the type code survives the restart, since list loading and layout
            // both test it for "3".
            if (modoGeral()) {
                // In general mode the owner is chosen again.
                LBLIDtRS.clear();
                LBLIDcRS.clear();
                LBLCMZ.clear();
                LBLMATRIZ.clear();
            }
            LBLNOMERAZAO->clear();
            LBLCRSV->clear();
            LBLDTATUALIZA->clear();
            LblDtCadastro->clear();
        }
        // Without the block, clearing the text would run TXTPESQUISA_Change as if the user had
        // typed.
        TXTPESQUISA->blockSignals(true);
        TXTPESQUISA->clear();
        TXTPESQUISA->blockSignals(false);
        CMBCARGO->setEditText(QString());
        TXTCONTATO->clear();
        TXTEMAIL->clear();
        // The codes are emptied together with the texts they belong to. A code left behind would
        // pass CONSISTE and be saved with the next contact although nothing was picked for it.
        LBLCODCARGO.clear();
        LBLCODCONTATO.clear();
        MSKTELEFONE->setMaskText(FONE_VAZIO);
        MSKCELULAR8->setMaskText(FONE_VAZIO);
        MSKCELULAR9->setMaskText(CEL9_VAZIO);
        MSKNASCIMENTO->setMaskText(DATA_VAZIA);
    });
}

// Loads only the lists the present mode uses: the operations at the start, the record's lists for
// an include or a selected contact, the filters for the search.
void SIS_FRMCADASTRO_CONTATO::CARREGAR_COMBO() {
    tratar("S-0183-00004", "CARREGAR_COMBO", [&] {
        // Contact types are split by owner: type 3 gets the rows marked "P", any other owner, an
        // empty type included, the rows marked "E".
        const QString ectato = LBLIDtRS == QLatin1String("3") ? QStringLiteral("P") : QStringLiteral("E");
        if (modo("INICIAR")) {
            CMBSEL->clear();
            CMBSEL->addItems({QStringLiteral("IRS98-CADASTRAR CONTATO"), QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"),
                              modoGeral() ? CONSULTAR_GERAL : CONSULTAR});
            CMBSEL->setCurrentIndex(-1);
        } else if ((modo("SEL") || modo("INCLUIR")) && (pse("76") || pse("77"))) {
            // The korv:: prefix is required: the member function of the same name hides the free
            // one that fills a list from a table.
            korv::CARREGAR_COMBO(CMBCARGO, QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"));
            // An empty choice is forced after loading because the code is stored only on a pick. A
            // name shown by default would look chosen while LBLCODCARGO was still empty.
            CMBCARGO->setCurrentIndex(-1);
            CMBCARGO->setEditText(QString());
            CARREGAR_COMBO_FILTRO_TEXTO(CMBCONTATO, QStringLiteral("SIS_RS_CONTATO_TIPO"), QStringLiteral("TIPO_CONTATO"),
                                        QStringLiteral("Ectato"), ectato);
            CMBCONTATO->setCurrentIndex(-1);
            CMBCONTATO->setEditText(QString());
            if (modoGeral()) {
                korv::CARREGAR_COMBO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"));
                CMBTIPORAZAO->setCurrentIndex(-1);
            }
        } else if (modo("INFORMAR")) {
            CARREGAR_COMBO_FILTRO_TEXTO(CMBCONTATOCST, QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                        QStringLiteral("TIPO_CONTATO"), QStringLiteral("Ectato"), ectato);
            CMBCONTATOCST->setCurrentIndex(-1);
            CMBCONTATOCST->setEditText(QString());
            // For type 3 the job title filter is hidden by MOSTRAR_OBJETOS, so its list is not
            // loaded either.
            if (LBLIDtRS != QLatin1String("3")) {
                korv::CARREGAR_COMBO(CMBCARGOCST, QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"));
                CMBCARGOCST->setCurrentIndex(-1);
                CMBCARGOCST->setEditText(QString());
            }
            CMBOPCST->clear();
            CMBOPCST->addItems({QStringLiteral("FONE"), QStringLiteral("CELULAR")});
            CMBOPCST->setCurrentIndex(0);
            CMBORDENAR->clear();
            CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
            CMBORDENAR->setCurrentIndex(0);
        }
    });
}

// Turns the operation number into a mode: 76 goes straight to the empty record, while 77, 78 and
// 79 go to the search, where a contact is found first. Any other number leaves the mode alone and
// just refreshes the window.
void SIS_FRMCADASTRO_CONTATO::aoEscolherOperacao(qint32 p) {
    tratar("S-0183-00009", "CMBSEL_Click", [&] {
        if (p == 76) LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (p == 77 || p == 78 || p == 79) LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_BOTOES() {
    tratar("S-0183-00005", "MOSTRAR_BOTOES", [&] {
        // All the action buttons are hidden first, so each branch lists just what it offers and
        // nothing remains from the previous mode.
        for (auto *b : {BTALTERAR, BtExcluir, BtSalvar, BTCANCELAR, BTSAIR, BTPESQUISAR}) b->hide();
        BTAJUDA->show();
        if (modo("INICIAR")) {
            BTSAIR->show();
        } else if (modo("INCLUIR") || modo("ALTERAR")) {
            BtSalvar->show();
            BTCANCELAR->show();
            BTSAIR->show();
        } else if (modo("SEL")) {
            BTCANCELAR->show();
            BTSAIR->show();
            // Changing and deleting are offered for operation 77; with another operation a
            // selected contact can only be looked at, cancelled or left.
            if (pse("77")) {
                BtExcluir->show();
                BTALTERAR->show();
            }
        } else if (modo("INFORMAR")) {
            BTSAIR->show();
            BTCANCELAR->show();
        }
    });
}

void SIS_FRMCADASTRO_CONTATO::mostrarCelular() {
    // Both lines test OPT8, so exactly one box is made visible even when neither option is
    // checked; that case shows the 9-digit box.
    MSKCELULAR8->setVisible(OPT8->isChecked());
    MSKCELULAR9->setVisible(!OPT8->isChecked());
}

// Lays out the window for the mode. Everything that varies is hidden first and each branch shows
// its own part, so a new panel has to join the hide list below or it will linger from one mode to
// the next.
void SIS_FRMCADASTRO_CONTATO::MOSTRAR_OBJETOS() {
    tratar("S-0183-00006", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        FRAOPCAO->show();
        for (QWidget *w : std::initializer_list<QWidget *>{GRIDDADOS, FRADADOS, FRARAZAO, FRAMOSTRARRS, FRADATANASC,
                                                           FRACARGO, FRACONSULTAR, FRAGRID, MSKCELULAR8, MSKCELULAR9})
            w->hide();
        if (LBLIDtRS == QLatin1String("3")) {
            LBLMCARGO->hide();
            CMBCARGOCST->hide();
        } else {
            LBLMCARGO->show();
            CMBCARGOCST->show();
        }
        // Here the opener's name decides, not the owner's type: the employee register gets neither
        // the job title nor the birth date on the record, and CONSISTE waives the job title by the
        // same test.
        const bool semCargo = LBLOUTROFORM == FUNCIONARIO;
        // The help texts of the include and of the maintenance record are set in a small type.
        auto ajudaMiuda = [this](const QString &texto) {
            QFont f = LBLAJUDA->font();
            f.setPointSize(8);
            LBLAJUDA->setFont(f);
            LBLAJUDA->setText(texto);
        };
        auto registro = [&](bool editavel) {
            FRADADOS->show();
            // The outer box stays enabled and only the contact page is locked. A selected contact
            // is thus read-only while its phone and channel pages can still be used.
            FRADADOS->setEnabled(true);
            TABCONTATO->show();
            TABCONTATO->setTabEnabled(0, true);
            FRACONTATOS->show();
            FRACONTATOS->setEnabled(editavel);
            FRADATANASC->setVisible(!semCargo);
            FRACARGO->setVisible(!semCargo);
        };
        if (modo("INICIAR")) {
            GRIDDADOS->show();
            CMBSEL->setEnabled(true);
            AJUSTAR_GRID();
            primeiroNaOrdem(TXTCONTATO);
        } else if (modo("INFORMAR")) {
            FRACONSULTAR->show();
            FRAGRID->show();
            CMBSEL->setEnabled(false);
            AJUSTAR_GRIDCONTATO();
            CMBOPCST->setCurrentIndex(CMBOPCST->findText(QStringLiteral("FONE")));
            // Called by hand because setCurrentIndex does not send activated; the handler would
            // otherwise not run for the option just set.
            CMBOPCST_Click();
        } else if (modo("INCLUIR")) {
            ajudaMiuda(QStringLiteral("INFORME OS DADOS ,TECLE SALVAR PARA INCLUIR UM NOVO CONTATO -,EM "
                                      "MANUTENÇÃO ,VOCE PODE ACRESCENTAR NOVOS TELEFONES E MEIOS DE COMUNICAÇÃO."));
            registro(true);
            // Phones and channels are opened by the contact's code, and a contact being included
            // has none until it is saved.
            TABCONTATO->setTabEnabled(1, false);
            TABCONTATO->setTabEnabled(2, false);
            // The two dates are for display: valoresDaTela does not read them, and the include
            // passes dataSessaoSql() itself.
            LBLDTATUALIZA->setText(dataSessao());
            LblDtCadastro->setText(dataSessao());
            CMBSEL->setEnabled(false);
            (modoGeral() ? FRARAZAO : FRAMOSTRARRS)->show();
            // A new contact starts with the 8-digit box. setChecked sends no click, so the boxes
            // are swapped explicitly on the next line.
            OPT8->setChecked(true);
            mostrarCelular();
            TABCONTATO->setTab(0);
            primeiroNaOrdem(TXTCONTATO);
        } else if (modo("SEL")) {
            if (pse("77"))
                ajudaMiuda(QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO,TECLE EXCLUIR PARA ELIMINAR O "
                                          "CONTATO,OU TECLE CANCELAR PARA REINICIAR O PROCESSO ,OU SAIR PARA SAIR DA "
                                          "PAGINA."));
            else
                LBLAJUDA->setText(QStringLiteral("TECLE CANCELAR PARA REINICIAR O PROCESSO ,OU SAIR PARA SAIR DA PAGINA "
                                                 "DE CADASTRO"));
            // The page is locked until Alterar is pressed; both lists are loaded here, and the
            // ALTERAR branch does not load them again.
            registro(false);
            TABCONTATO->setTabEnabled(1, true);
            CARREGAR_GRIDFONE();
            TABCONTATO->setTabEnabled(2, true);
            CARREGAR_GRIDCOM();
            FRAMOSTRARRS->show();
            mostrarCelular();
        } else if (modo("ALTERAR")) {
            registro(true);
            TABCONTATO->setTabEnabled(1, true);
            TABCONTATO->setTabEnabled(2, true);
            LBLDTATUALIZA->setText(dataSessao());
            CMBSEL->setEnabled(false);
            FRAMOSTRARRS->show();
            mostrarCelular();
            primeiroNaOrdem(TXTCONTATO);
        }
        // Must follow the branches, because they set the text and the type size from which the
        // height is worked out.
        reservarAjuda();
    });
}

// The help line wraps, and a window keeps room for the first line of a
// wrapped label only: its other lines were taken from the record above it
// (the birth-date box shrank to a sliver). The line asks for the height of
// its text at the width it is given.
void SIS_FRMCADASTRO_CONTATO::reservarAjuda() {
    const QMargins m = layout()->contentsMargins();
    LBLAJUDA->setMinimumHeight(0);
    // The label's present width may be too small before the window is laid out, so it is raised to
    // the narrowest content width the layout allows. With a minimum of 600 and margins of 9 on
    // each side, a label 100 wide is measured at 582, not wrapped into far too many lines.
    const int largura = std::max(LBLAJUDA->width(), layout()->minimumSize().width() - m.left() - m.right());
    LBLAJUDA->setMinimumHeight(LBLAJUDA->heightForWidth(largura));
}

// ---------------------------------------------------------------------------
// Owner chosen in general mode

void SIS_FRMCADASTRO_CONTATO::CMBTIPORAZAO_Click() {
    tratar("S-0183-00012", "CMBTIPORAZAO_Click", [&] {
        if (CMBTIPORAZAO->currentText().isEmpty()) return;
        CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
        // Leaves no name chosen, so the owner is taken over only once the user picks one.
        CMBRAZAOSOCIAL->setCurrentIndex(-1);
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBRAZAOSOCIAL_Click() {
    tratar("S-0183-00051", "CMBRAZAOSOCIAL_Click", [&] {
        const QString nome = CMBRAZAOSOCIAL->currentText();
        if (nome.isEmpty()) {
            CMBRAZAOSOCIAL->setFocus();
            return;
        }
        // The table of the chosen type, from the register tables only; the
        // branches are left out (they are chosen through the selector). A
        // name picked from the list is the row its item kept.
        const qint32 tipo = BUSCAR_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                          QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"));
        const QString tabela = tabelaDoTipo(tipo);
        if (!tabela.isEmpty()) {
            if (const auto dono = procurarDonoDoContato(banco(KORVANDE), tabela, tipo, nome,
                                                     codigoDaEscolha(CMBRAZAOSOCIAL))) {
                // The owner's codes and names are set as a group, so the save, the labels and the
                // branch selector all refer to the same row.
                LBLCRS = dono->crs;
                LBLIDtRS = dono->idtrs;
                LBLIDcRS = dono->idcrs;
                LBLCMZ = dono->cmz;
                LBLMATRIZ = dono->razaoSocial;
                LBLRAZAOSOCIAL = LBLMATRIZ;
                LBLNOMERAZAO->setText(LBLRAZAOSOCIAL);
                LBLCRSV->setText(LBLCRS);
            }
        }
        // This tests IDcRS, not the IDtRS that is compared with "3" elsewhere. Such an owner is
        // passed on to the branch selector, whose answer arrives through receberFilial and may
        // replace the owner set above.
        if (LBLIDcRS == QLatin1String("3")) {
            TELA_CHAMADORA = LBLFORMULARIO;
            MODO_TELA_SALVO = LBLPROCESSO;
            abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, {LBLIDtRS, LBLCRS, LBLMATRIZ});
        }
        FRARAZAO->hide();
        FRAMOSTRARRS->show();
        BTCANCELAR->show();
    });
}

// The branch selector's choice: the contact is stored under the entity the
// user chose (the branch, or the head office).
void SIS_FRMCADASTRO_CONTATO::receberFilial(const EscolhaFilial &e) {
    LBLRAZAOSOCIAL = e.nome;
    // An empty code in the answer keeps the one CMBRAZAOSOCIAL_Click had set; the name and LBLCMZ
    // are replaced in any case.
    if (!e.crs.isEmpty()) LBLCRS = e.crs;
    if (!e.idtrs.isEmpty()) LBLIDtRS = e.idtrs;
    LBLCMZ = e.cmz;
    LBLNOMERAZAO->setText(LBLRAZAOSOCIAL);
    LBLCRSV->setText(LBLCRS);
    FRARAZAO->hide();
    FRAMOSTRARRS->show();
}

// ---------------------------------------------------------------------------
// Buttons

void SIS_FRMCADASTRO_CONTATO::BTCANCELAR_Click() {
    tratar("S-0183-00101", "BTCANCELAR_Click", [&] {
        // Back to the start, where LIMPAR_CAMPOS also drops the owner. BtExcluir_Click ends
        // through here as well.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_CONTATO::BtAlterar_Click() {
    tratar("S-0183-00104", "BtAlterar_Click", [&] {
        // MOSTRAR_OBJETOS unlocks the contact page for this mode, and MOSTRAR_BOTOES offers Salvar
        // in place of Alterar and Excluir.
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_CONTATO::BTSAIR_Click() {
    tratar("S-0183-00102", "BTSAIR_Click", [&] {
        const QString c = windowTitle();
        // The list is reloaded on leaving only for the client register, recognised by the caption,
        // and only if it handed over an entity code. If no window is registered under that name,
        // the reload is skipped.
        if ((c == CAPTION_CLIENTE_MANUTENCAO || c == CAPTION_CLIENTE_CADASTRO) && !m_chamador.crs.isEmpty()) {
            if (auto *r = Receptores<ListaContatos>::buscar(LBLOUTROFORM)) r->CARREGAR_GRIDCONTATO();
        }
        descarregar();
    });
}

// ---------------------------------------------------------------------------
// The record

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_DADOS() {
    tratar("S-0183-00012", "MOSTRAR_DADOS", [&] {
        const auto c = lerContatoDaEntidade(banco(KORVANDE), LBLCODCTATO);
        // Emptied before the test for a missing contact, so that a later save cannot compare with
        // the values of the contact shown before.
        m_lida = LinhaCarregada();
        if (!c) return;
        m_lida = c->lida;
        TXTCONTATO->setText(c->nome);
        // A contact may have no job title; its code and text are then emptied together.
        if (!c->codigoCargo) {
            LBLCODCARGO.clear();
            CMBCARGO->setEditText(QString());
        } else {
            LBLCODCARGO = *c->codigoCargo;
            CMBCARGO->setEditText(c->nomeCargo.value_or(QString()));
        }
        LBLCODCONTATO = c->codigoTipo;
        CMBCONTATO->setEditText(c->nomeTipo);
        // A value missing from the row leaves its box as it was, so the boxes must have been
        // cleared before this runs or the previous contact's data would show through.
        if (c->fone) MSKTELEFONE->setMaskText(*c->fone);
        if (c->celular) {
            const QString cel = *c->celular;
            // The number is stored with its dots, so the length tells the two forms apart:
            // "1234.5678" has 9 characters, "9.1234.5678" has 11. Any other length also goes to
            // the 9-digit box.
            if (cel.size() == 9) {
                MSKCELULAR8->setMaskText(cel);
                OPT8->setChecked(true);
                OPT8_Click();
            } else {
                MSKCELULAR9->setMaskText(cel);
                OPT9->setChecked(true);
                OPT9_Click();
            }
        }
        if (c->email) TXTEMAIL->setText(*c->email);
        if (c->dataCadastro) LblDtCadastro->setText(apoio::dataTela(*c->dataCadastro));
        if (c->dataContato) LBLDTATUALIZA->setText(apoio::dataTela(*c->dataContato));
        if (c->nascimento) MSKNASCIMENTO->setMaskText(apoio::dataTela(*c->nascimento));
        // What a save compares with to find the user's changes.
        const QMap<QString, QVariant> mostrados = colunasContato(valoresDaTela());
        // The snapshot is read back from the boxes, by the same valoresDaTela the save uses, after
        // all of them are filled. A value that a box reshapes on display therefore does not count
        // as a change by the user.
        for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lida.mostrados.insert(it.key(), it.value());
    });
}

void SIS_FRMCADASTRO_CONTATO::CONSISTE() {
    tratar("S-0183-00007", "CONSISTE", [&] {
        // The result is this flag: empty lets the save go on, "VER" stops it. It is emptied first
        // so that an earlier refusal does not block a corrected record.
        FLAG_CONSISTE.clear();
        if (!modo("ALTERAR") && !modo("INCLUIR")) return;
        // Shows the message, moves the focus if a box is given and raises the flag. It is called
        // with return, so the user gets one message at a time, for the first rule that fails.
        auto recusar = [&](const QString &texto, QWidget *foco) {
            MsgBox(texto);
            if (foco) foco->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        // A register's record keyed "0" passed its checks but is not saved
        // yet: it owns no contact either.
        const QVariant dono = apoio::chaveOuNulo(LBLCRS);
        if (dono.isNull() || dono.toLongLong() <= 0)
            return recusar(
                QStringLiteral("FAVOR PRIMEIRO CADASTRAR O CLIENTE E APOS O CADASTRO INCLUA OS NOVOS CONTATOS"), nullptr);
        // The code is tested, not the text on the list: it is the code that gets saved, and it is
        // filled by a pick or by loading a contact.
        if (LBLCODCONTATO.isEmpty()) return recusar(QStringLiteral("FAVOR INFORMAR O TIPO DE CONTATO"), nullptr);
        if (TXTCONTATO->text().isEmpty()) return recusar(QStringLiteral("FAVOR INFORMAR O NOME DO CONTATO"), TXTCONTATO);
        if (LBLOUTROFORM != FUNCIONARIO && CMBCARGO->currentText().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O CARGO CONTATO"), CMBCARGO);
        // One number is enough; the contact is refused only when all three boxes are empty. Both
        // cellphone boxes are looked at, the hidden one too, as valoresDaTela may save from
        // either.
        if (MSKTELEFONE->Text() == FONE_VAZIO && MSKCELULAR9->Text() == CEL9_VAZIO && MSKCELULAR8->Text() == FONE_VAZIO)
            return recusar(QStringLiteral("POR FAVOR INFORME O TELEFONE/CELULAR - E EXIGIDO NO MINIMO UMAS DAS "
                                          "INFORMAÇOES"),
                           nullptr);
        // A birth date reaches the statement only as a real calendar date.
        const QString nasc = MSKNASCIMENTO->Text();
        // The date is optional: an untouched box passes, whereas something like 31/02/2000 is
        // refused.
        if (nasc != DATA_VAZIA && !apoio::dataValida(nasc))
            return recusar(QStringLiteral("DATA DE NASCIMENTO INVALIDA !"), MSKNASCIMENTO);
    });
}

ValoresContato SIS_FRMCADASTRO_CONTATO::valoresDaTela() const {
    // An untouched box becomes a null value of string type, so the underscores of its mask are
    // never stored as if they were a number.
    auto mascarado = [](MaskEdBox *b) { return b->Text() == b->textoVazio() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(b->Text()); };
    // The cellphone is stored from the box of the chosen digit count;
    // when that box is empty, from the other one, where the user typed it.
    MaskEdBox *cel = OPT8->isChecked() ? MSKCELULAR8 : MSKCELULAR9;
    MaskEdBox *outro = cel == MSKCELULAR8 ? MSKCELULAR9 : MSKCELULAR8;
    // With "9 DIGITOS" chosen, its box empty and "1234.5678" in the hidden 8-digit box, that
    // number is the one saved. When both are filled, the chosen box wins.
    if (cel->Text() == cel->textoVazio() && outro->Text() != outro->textoVazio()) cel = outro;
    const QString nasc = MSKNASCIMENTO->Text();
    const QVariant niver = nasc == DATA_VAZIA ? QVariant(QMetaType(QMetaType::QString)) : QVariant(apoio::dataSql(nasc));
    // The values are matched by position: name, contact type, job title, phone, cellphone, e-mail,
    // birth date. Reordering either side would put a value in the wrong column without an obvious
    // error.
    return ValoresContato{apoio::textoOuNulo(TXTCONTATO->text()), apoio::chaveOuNulo(LBLCODCONTATO),
                          apoio::chaveOuNulo(LBLCODCARGO), mascarado(MSKTELEFONE), mascarado(cel),
                          apoio::textoOuNulo(TXTEMAIL->text()), niver};
}

// Has three outcomes for BtSalvar_Click: true when the contact was written, false with m_recusada
// set when the change was refused and the contact reloaded, and false alone when nothing was
// written.
bool SIS_FRMCADASTRO_CONTATO::GRAVAR_SIS_RAZAO_CONTATO() {
    // Both flags are reset outside the guarded block, so leaving it early reports that nothing was
    // saved and no refusal from an earlier attempt is carried over.
    bool gravou = false;
    m_recusada = false;
    tratar("S-0183-00020", "GRAVAR_SIS_RAZAO_CONTATO", [&] {
        const ValoresContato valores = valoresDaTela();
        Conexao &c = banco(KORVANDE);
        if (pse("76")) {
            incluirContatoDaEntidade(c, valores, LBLCRS, LBLIDtRS, dataSessaoSql(), USUARIO_ATUAL);
            // The include returns no result to test, so reaching this line is what counts as
            // success.
            gravou = true;
        } else {
            // An alteration writes what the user changed; owner, entry and
            // last-update dates and user keep what the include wrote. Refused,
            // the contact is shown as it now stands.
            m_recusada = !gravarOuRecarregar(
                [&] { gravou = alterarContatoDaEntidade(c, valores, m_lida); },
                [&] {
                    // The boxes are emptied first because loading skips missing values, which
                    // would leave the user's refused text in place. The mode goes back to SEL, so
                    // Alterar must be pressed again to go on editing.
                    LIMPAR_CAMPOS();
                    LBLPROCESSO = QStringLiteral("SEL");
                    INICIAR_TELA();
                });
        }
    });
    return gravou;
}

// The opener's contact list. A save reloads the register TELA_CHAMADORA
// names when it saves: once the contact's own phone or channel screen was
// opened, that is this screen, and no register's list is reloaded any more.
// A deletion reloads the register the screen was opened by.
void SIS_FRMCADASTRO_CONTATO::chamarDeVolta(bool exclusao) {
    // In general mode the window was not opened for one register's entity, so there is no list to
    // refresh.
    if (modoGeral()) return;
    if (auto *r = Receptores<ListaContatos>::buscar(exclusao ? LBLOUTROFORM : TELA_CHAMADORA);
        r && r->contatosRecarregadosApos(exclusao))
        r->CARREGAR_GRIDCONTATO();
}

void SIS_FRMCADASTRO_CONTATO::BtSalvar_Click() {
    tratar("S-0183-00103", "BtSalvar_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        if (!GRAVAR_SIS_RAZAO_CONTATO()) {
            // After a refusal the window already shows the reloaded contact in SEL mode; the
            // message below is for a save that found no row to write.
            if (m_recusada) return;
            MsgBox(QStringLiteral("REGISTRO NÃO LOCALIZADO !"));
            return;
        }
        // With an opener the window stays open and returns to its start, ready for another
        // contact; in general mode a save closes it.
        if (!modoGeral()) {
            chamarDeVolta(false);
            LBLPROCESSO = QStringLiteral("INICIAR");
            INICIAR_TELA();
        } else {
            BTSAIR_Click();
        }
    });
}

void SIS_FRMCADASTRO_CONTATO::BtExcluir_Click() {
    tratar("S-0183-00105", "BtExcluir_Click", [&] {
        LBLPROCESSO = QStringLiteral("EXCLUIR");
        if (MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), Botoes::SimNao, Icone::Pergunta,
                   QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
            return;
        // Reached only after a Yes. The contact is deleted before the opener's list is reloaded,
        // otherwise the list would still show it.
        excluirContatoDaEntidade(banco(KORVANDE), LBLCODCTATO);
        chamarDeVolta(true);
        BTCANCELAR_Click();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCARGO_Click() {
    tratar("S-0183-00010", "CMBCARGO_Click", [&] {
        if (CMBCARGO->currentText().isEmpty()) return;
        // The save takes the job title from this code, not from the text on the list, so code that
        // changes the choice by itself must set the code too.
        LBLCODCARGO = QString::number(
            BUSCAR_CODIGO(CMBCARGO->currentText(), QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"),
                          QStringLiteral("cCARGO")));
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCONTATO_Click() {
    tratar("S-0183-00011", "CMBCONTATO_Click", [&] {
        if (CMBCONTATO->currentText().isEmpty()) return;
        // CONSISTE refuses a record while this code is empty, so picking from the list is what
        // satisfies the contact type rule.
        LBLCODCONTATO = QString::number(BUSCAR_CODIGO(CMBCONTATO->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                                      QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
    });
}

void SIS_FRMCADASTRO_CONTATO::BTTELEFONE_Click() {
    tratar("S-0183-00003", "BTTELEFONE_Click", [&] {
        // Without a usable contact code there is no owner for the phones, so nothing is opened and
        // TELA_CHAMADORA is left alone.
        if (apoio::chaveOuNulo(LBLCODCTATO).isNull()) return;
        // From here on a save looks up its receiver under this window's own name, as chamarDeVolta
        // describes; a deletion still uses LBLOUTROFORM.
        TELA_CHAMADORA = CONTATO;
        if (CMBSEL->currentText() == CONSULTAR) return;
        abrirTelefones(CONTATO, DonoSubcadastro::contato(LBLCODCTATO, TXTCONTATO->text()));
    });
}

void SIS_FRMCADASTRO_CONTATO::BTCOMUNICACAO_Click() {
    tratar("S-0183-00002", "BTCOMUNICAÇÃO_Click", [&] {
        TELA_CHAMADORA = CONTATO;
        if (apoio::chaveOuNulo(LBLCODCTATO).isNull()) return;
        QString selecao, modoSub;
        // The channel screen starts in the operation that matches this one: 76 opens it to
        // include, 77 to alter. With any other operation it is not opened.
        if (pse("76")) {
            selecao = QStringLiteral("CRS97-CADASTRAR IDCOM");
            modoSub = QStringLiteral("INCLUIR");
        } else if (pse("77")) {
            selecao = QStringLiteral("ERS97-MANUTENÇÃO IDCOM");
            modoSub = QStringLiteral("ALTERAR");
        } else {
            return;
        }
        abrirComunicacoes(CONTATO, DonoSubcadastro::contato(LBLCODCTATO, TXTCONTATO->text()), selecao, modoSub);
    });
}

void SIS_FRMCADASTRO_CONTATO::OPT8_Click() {
    tratar("S-0183-00059", "OPT8_Click", [&] {
        // The box being hidden keeps its text, which valoresDaTela falls back on when the visible
        // one is empty.
        MSKCELULAR8->show();
        MSKCELULAR9->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPT9_Click() {
    tratar("S-0183-00032", "OPT9_Click", [&] {
        MSKCELULAR9->show();
        MSKCELULAR8->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::TXTEMAIL_LostFocus() {
    tratar("S-0183-00049", "TXTEMAIL_LostFocus", [&] {
        if (apoio::emailValido(TXTEMAIL->text())) return;
        MsgBox(QStringLiteral("O EMAIL INFORMADO NÃO E VALIDO "));
        // The rejected address is removed, so a save that follows cannot store it.
        TXTEMAIL->clear();
    });
}

}  // namespace korv
