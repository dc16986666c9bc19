/*
 * Builds and runs the contact book, the month calendar, the diary and a small scheduling calendar.
 * In the first two a mode text, LBLPROCESSO, drives the layout: a handler sets it and calls
 * INICIAR_TELA, and MOSTRAR_OBJETOS shows what the mode needs. Most handlers run inside tratar,
 * with a place code and a routine name. A grid click loads a contact into the boxes and into
 * m_lido, and saving hands both to agenda_dados, which refuses the write when another station
 * changed it. Postal-code lookups exchange data with SIS_FRMCEP through shared globals.
 */
#include "messaging/agenda_tela.h"

#include "address/receptor_cep.h"
#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "messaging/agenda_dados.h"
#include "messaging/calendario_mes.h"
#include "messaging/grade.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"
#include "ui/gravar_alteracao.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFormLayout>
#include <QVBoxLayout>

namespace korv {

namespace {

// Holds UTF-8 bytes, so it must be converted with QString::fromUtf8; a Latin-1 conversion would
// garble the Ç and the Ã.
const char *const TITULO_KORVANDE = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";

}  // namespace

// ---- Agenda ------------------------------------------------------------------

SIS_FRMAGENDA::SIS_FRMAGENDA() {
    // The body creates the widgets, then connects them, and starts the screen last, because the
    // start shows, hides and fills nearly everything made here. Widgets created with a null parent
    // are adopted once their layout belongs to a window, and Qt then deletes them with it.
    setObjectName(QStringLiteral("SIS_FRMAGENDA"));
    setWindowTitle(QStringLiteral("AGENDA ELETRONICA"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = barra};
    BTALTERAR = kit::botao(nullptr, "BTALTERAR", QStringLiteral("Alterar"), naBarra);
    BtExcluir = kit::botao(nullptr, "BtExcluir", QStringLiteral("Excluir"), naBarra);
    BtSalvar = kit::botao(nullptr, "BtSalvar", QStringLiteral("Salvar"), naBarra);
    BTCANCELAR = kit::botao(nullptr, "BTCANCELAR", QStringLiteral("Cancelar"), naBarra);
    BTAGCOMPR = kit::botao(nullptr, "BTAGCOMPR", QStringLiteral("AG.DIARIA"), naBarra);
    BTAGENDA = kit::botao(nullptr, "BTAGENDA", QStringLiteral("WEB MAIL"), naBarra);
    BTCALENDARIO = kit::botao(nullptr, "BTCALENDARIO", QStringLiteral("Calendario"), naBarra);
    BTAJUDA = kit::botao(nullptr, "BTAJUDA", QStringLiteral("A&JUDA"), naBarra);
    BTAJUDA->setProperty("semAjuda", true);  // the agenda's help does nothing
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("Sair"), naBarra);
    // Always hidden, each keeping its place.
    BTCONSULTAR = kit::botao(nullptr, "BTCONSULTAR", QStringLiteral("Consultar"), naBarra);
    BTIMPRIMIR = kit::botao(nullptr, "BTIMPRIMIR", QStringLiteral("Imprimir"), naBarra);
    BTCONSULTAR->hide();
    BTIMPRIMIR->hide();
    barra->addStretch();
    raiz->addLayout(barra);

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"));
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *o = new QGridLayout(FRAOPCAO);
    CMBOPCAO = kit::combo(nullptr, "CMBOPCAO");
    LBLAJUDA = kit::rotulo(nullptr, "LBLAJUDA");
    // CMBSEL is not created here: it exists before this body runs, and the screen just sizes it
    // and gives it a place.
    CMBSEL->setMinimumWidth(260);
    o->addWidget(CMBSEL, 0, 0);
    o->addWidget(CMBOPCAO, 1, 0);
    o->addWidget(LBLAJUDA, 0, 1);
    FRAGRID = new QGroupBox(QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
    FRAGRID->setObjectName(QStringLiteral("FRAGRID"));
    // Two rows: the search box across the frame with its labels, the match
    // options and the order below it (on one row the options left the box
    // three letters wide).
    auto *g = new QGridLayout(FRAGRID);
    TXTPESQUISA = kit::caixa(nullptr, "TXTPESQUISA");
    g->addWidget(kit::rotulo(nullptr, "LBLMNOME", QStringLiteral("RAZÃO SOCIAL")), 0, 0);
    g->addWidget(TXTPESQUISA, 0, 1, 1, 4);
    g->addWidget(kit::rotulo(nullptr, "LBLLIMPARPESQUISA", QStringLiteral("LIMPAR PESQUISA")), 0, 5, 1, 2);
    OPTCOMECA = kit::opcao(nullptr, "OPTCOMECA", QStringLiteral("COMEÇO"));
    OPTQQPARTE = kit::opcao(nullptr, "OPTQQPARTE", QStringLiteral("Q.Q PARTE"));
    OPTFIM = kit::opcao(nullptr, "OPTFIM", QStringLiteral("FIM"));
    int coluna = 0;
    // The casts are needed because a braced list of different pointer types has no common type for
    // the loop to deduce. The options take columns 0, 1 and 2 of the second row.
    for (QWidget *w : {static_cast<QWidget *>(OPTCOMECA), static_cast<QWidget *>(OPTQQPARTE), static_cast<QWidget *>(OPTFIM)})
        g->addWidget(w, 1, coluna++);
    g->addWidget(new QLabel(QStringLiteral("ORDENAR POR")), 1, 5);
    CMBORDENAR = kit::combo(nullptr, "CMBORDENAR");
    g->addWidget(CMBORDENAR, 1, 6);
    // Column 4 is the last of the four that the search box spans, so spare width goes to the box
    // and not to the labels or the order combo.
    g->setColumnStretch(4, 1);
    o->addWidget(FRAGRID, 1, 1);
    o->setColumnStretch(1, 1);
    raiz->addWidget(FRAOPCAO);

    GRIDDADOS = kit::grade(nullptr, "GRIDDADOS");
    raiz->addWidget(GRIDDADOS, 1);

    TABGERAL = new TabStrip;

    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    FRACLIENTE = new QGroupBox(QStringLiteral("DADOS "));
    FRACLIENTE->setObjectName(QStringLiteral("FRACLIENTE"));
    auto *dl = new QVBoxLayout(FRACLIENTE);
    // The contact's own boxes, then the main address frame: the kind, the
    // postal code and the address that the code brings, or the help.
    auto *d = new QGridLayout;
    dl->addLayout(d);
    auto *FRAENDERECO_PRINCIPAL = kit::quadro(nullptr, "FRAENDERECO_PRINCIPAL", QString());
    auto *ep = new QGridLayout(FRAENDERECO_PRINCIPAL);
    dl->addWidget(FRAENDERECO_PRINCIPAL, 1);
    // Each text box takes what its column keeps, so a save never holds more.
    TXTNOMECLIENTE = kit::caixa(nullptr, "TXTNOMECLIENTE", {.maximo = 150});
    TXTAPELIDO = kit::caixa(nullptr, "TXTAPELIDO", {.maximo = 60});
    CMBOPCONTATO = kit::combo(nullptr, "CMBOPCONTATO");
    // These texts must match the ones codigoTipoContato knows; an item it does not know would be
    // saved without a kind.
    CMBOPCONTATO->addItems({QStringLiteral("FAMILIAR"), QStringLiteral("PESSOAL"), QStringLiteral("PROFISSIONAL")});
    // With nothing typed this mask reads "_____-___", the text that the rest of the screen and
    // valores compare with to recognise an empty code.
    MSKCEP = kit::mascara(nullptr, "MSKCEP", {.mascara = QStringLiteral("#####-###")});
    BTCEP = new QPushButton(QStringLiteral("CEP"));
    BTCEP->setObjectName(QStringLiteral("BTCEP"));
    LBLTIPOCEP = kit::rotulo(nullptr, "LBLTIPOCEP");
    TXTENDERECO = kit::caixa(nullptr, "TXTENDERECO", {.maximo = 150});
    TXTNUMERO = kit::caixa(nullptr, "TXTNUMERO");
    TXTBAIRRO = kit::caixa(nullptr, "TXTBAIRRO", {.maximo = 80});
    TXTCIDADE = kit::caixa(nullptr, "TXTCIDADE", {.maximo = 80});
    LBLUF = kit::rotulo(nullptr, "LBLUF");
    LBLUF->setFrameShape(QFrame::Panel);
    TXTDDD = kit::caixa(nullptr, "TXTDDD");
    TXTDDD->setMaxLength(4);
    // The three phone boxes share one mask, whose empty text is "____.____"; the contact list
    // shows that text as an empty cell.
    MSKTELEFONE = kit::fone(nullptr, "MSKTELEFONE", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    MSKFAX = kit::fone(nullptr, "MSKFAX", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    MSKCELULAR = kit::fone(nullptr, "MSKCELULAR", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
    // The pager keeps 15 characters: the box takes no more, so what it shows is what is saved.
    TXTBIP = kit::caixa(nullptr, "TXTBIP", {.maximo = 15});
    TXTEMAIL = kit::caixa(nullptr, "TXTEMAIL", {.maximo = 80});
    auto *cep = new QHBoxLayout;
    cep->addWidget(MSKCEP);
    cep->addWidget(BTCEP);
    cep->addWidget(LBLTIPOCEP);
    // Laid out two pairs to a row: the row is i / 2 and the caption's column (i % 2) * 2, with the
    // box just after it. DDD, at index 5, gets row 2, its caption in column 2 and its box in
    // column 3. The order of this list is therefore the order on the screen.
    const QPair<const char *, QWidget *> campos[] = {
        {"Nome:", TXTNOMECLIENTE},  {"APELIDO:", TXTAPELIDO},   {"ENDEREÇO:", TXTENDERECO},
        {"BAIRRO:", TXTBAIRRO},     {"CIDADE:", TXTCIDADE},     {"DDD:", TXTDDD},
        {"TELEFONE:", MSKTELEFONE}, {"FAX:", MSKFAX},           {"CELULAR:", MSKCELULAR},
        {"BIP:", TXTBIP},           {"EMAIL:", TXTEMAIL}};
    int i = 0;
    for (const auto &c : campos) {
        d->addWidget(new QLabel(QString::fromUtf8(c.first)), (i / 2), (i % 2) * 2);
        d->addWidget(c.second, (i / 2), (i % 2) * 2 + 1);
        ++i;
    }
    ep->addWidget(new QLabel(QStringLiteral("TIPO DE CONTATO:")), 0, 0);
    ep->addWidget(CMBOPCONTATO, 0, 1);
    ep->addWidget(new QLabel(QStringLiteral("CEP:")), 0, 2);
    ep->addLayout(cep, 0, 3);
    ep->setColumnStretch(1, 1);
    ep->setColumnStretch(3, 1);
    // The help that stands in the address's place until a postal code is found.
    FRAENDERECO_PRINCIPAL_AJUDA = kit::quadro(nullptr, "FRAENDERECO_PRINCIPAL_AJUDA", QStringLiteral("AJUDA"));
    auto *ajudaCep = new QLabel(QStringLiteral("DIGITE O CEP E TECLE ENTER ,OU SE NÃO DESEJA CADASTRAR O CEP TECLE ENTER "
                                               "OU TECLE O BOTAO CEP E FAÇA A BUSCA DO ENDEREÇO "));
    ajudaCep->setWordWrap(true);
    (new QVBoxLayout(FRAENDERECO_PRINCIPAL_AJUDA))->addWidget(ajudaCep);
    // The help and the address frame below share this cell. mostrarEnderecoDoCep keeps one of them
    // hidden, so they do not overlap.
    ep->addWidget(FRAENDERECO_PRINCIPAL_AJUDA, 1, 0, 1, 4);
    // The postal code's address: number and complement, then the street,
    // district, region, city, state and country as the code has them.
    FRAENDERECO_PRINCIPAL_CAD = kit::quadro(nullptr, "FRAENDERECO_PRINCIPAL_CAD", QString());
    auto *ec = new QGridLayout(FRAENDERECO_PRINCIPAL_CAD);
    CMBCOMPLEMENTO = kit::combo(nullptr, "CMBCOMPLEMENTO");
    // Editable so that setCurrentText can show a complement name that is not in the list; on a
    // combo that cannot be edited, that call merely selects a matching item.
    CMBCOMPLEMENTO->setEditable(true);
    // Wide enough for "S/COMPLEMENTO" and the complement kinds.
    CMBCOMPLEMENTO->setMinimumContentsLength(16);
    CMBCOMPLEMENTO->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TXTCOMPLEMENTO = kit::caixa(nullptr, "TXTCOMPLEMENTO");
    const auto rotuloEndereco = [](const char *nome) {
        return kit::rotulo(nullptr, nome, QString(), {.moldura = QFrame::Panel});
    };
    LBLENDERECO = rotuloEndereco("LBLENDERECO");
    LBLBAIRRO = rotuloEndereco("LBLBAIRRO");
    LBLREGIAOCIDADE = rotuloEndereco("LBLREGIAOCIDADE");
    LBLCIDADE = rotuloEndereco("LBLCIDADE");
    LBLESTADO = rotuloEndereco("LBLESTADO");
    LBLPAIS = rotuloEndereco("LBLPAIS");
    ec->addWidget(new QLabel(QStringLiteral("NUMERO .:")), 0, 0);
    ec->addWidget(TXTNUMERO, 0, 1);
    ec->addWidget(CMBCOMPLEMENTO, 0, 2);
    ec->addWidget(TXTCOMPLEMENTO, 0, 3);
    ec->addWidget(LBLENDERECO, 1, 0, 1, 4);
    ec->addWidget(LBLBAIRRO, 2, 0, 1, 2);
    ec->addWidget(LBLREGIAOCIDADE, 2, 2, 1, 2);
    ec->addWidget(LBLCIDADE, 3, 0, 1, 2);
    ec->addWidget(LBLUF, 3, 2);
    ec->addWidget(LBLESTADO, 3, 3);
    ec->addWidget(LBLPAIS, 4, 0, 1, 4);
    ec->setColumnStretch(1, 1);
    ec->setColumnStretch(3, 1);
    ep->addWidget(FRAENDERECO_PRINCIPAL_CAD, 1, 0, 1, 4);
    FRAENDERECO_PRINCIPAL_CAD->hide();
    // Row 2 holds nothing and takes the spare height, so the rows above it stay at the top of the
    // frame.
    ep->setRowStretch(2, 1);
    TABGERAL->addTab(FRACLIENTE, QStringLiteral("DADOS"));
    // The two page builders need TABGERAL to exist, and they create the frame buttons that are
    // connected further down, so they must run between those steps. Their order is also the order
    // of the tabs after "DADOS".
    montarPaginaContatos();
    montarPaginaInformacoes();
    raiz->addWidget(TABGERAL, 1);
    // At the desktop's top left, 12000 by 9000 twips.
    tamanhoExterno(12000, 9000);
    move(0, 0);

    // Wraps a button's action in tratar under its own place code and routine name. The inner
    // lambda copies local, rotina and f because it runs long after this constructor has returned;
    // captured by reference they would dangle. The two character pointers stay valid because the
    // callers pass string literals.
    auto ligar = [this](QPushButton *b, const char *local, const char *rotina, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [=, this] { tratar(local, rotina, f); });
    };
    ligar(BTSAIR, "S-0090-00020", "BTSAIR_Click", [this] { descarregar(); });
    ligar(BTCANCELAR, "S-0090-00021", "BTCANCELAR_Click", [this] { BTCANCELAR_Click(); });
    ligar(BtSalvar, "S-0090-00022", "BtSalvar_Click", [this] { BtSalvar_Click(); });
    ligar(BTALTERAR, "S-0090-00023", "BTALTERAR_Click", [this] { BTALTERAR_Click(); });
    ligar(BtExcluir, "S-0090-00024", "BtExcluir_Click", [this] { BtExcluir_Click(); });
    // The web mail key opens nothing.
    ligar(BTAGENDA, "S-0090-00032", "BTAGENDA_Click", [] {});
    ligar(BTCALENDARIO, "S-0090-00025", "BTCALENDARIO_Click", [] { abrirTela(QStringLiteral("SIS_FRMCALENDARIO")); });
    ligar(BTAGCOMPR, "S-0090-00026", "BTAGCOMPR_Click", [] { abrirTela(QStringLiteral("SIS_FRMDIARIO")); });
    ligar(BTCEP, "S-0090-00027", "BTCEP_Click", [this] {
        // TELA_ATUAL must be set before it is copied into TELA_CHAMADORA, so that the postal-code
        // screen finds "AGENDA" as its caller. The current mode is saved beside it, before the
        // other screen opens.
        TELA_ATUAL = QStringLiteral("AGENDA");
        MODO_TELA_SALVO = LBLPROCESSO;
        TELA_CHAMADORA = TELA_ATUAL;
        abrirTela(QStringLiteral("SIS_FRMCEP"));
    });
    // The frame buttons show their own frame and hide the other three.
    ligar(BTANOTACAO, "S-0090-00033", "BTANOTACAO_Click", [this] { mostrarQuadro(FRAANOTCAO); });
    ligar(BTFINANCEIRO, "S-0090-00034", "BTFINANCEIRO_Click", [this] { mostrarQuadro(FRAFINANCEIRO); });
    ligar(BTPESSOAL, "S-0090-00035", "BTPESSOAL_Click", [this] { mostrarQuadro(FRAPESSOAL); });
    ligar(BTTRABALHO, "S-0090-00036", "BTTRABALHO_Click", [this] { mostrarQuadro(FRATRABALHO); });
    // The click runs inside tratar like the buttons' actions, though it comes from the grid's own
    // signal and so does not go through ligar.
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { tratar("S-0090-00028", "GRIDDADOS_Click", [this] { GRIDDADOS_Click(); }); });
    // activated is sent when the user picks an item, not when code calls setCurrentIndex, so
    // CARREGAR_COMBO can fill and preset this combo without running the handler.
    connect(CMBOPCAO, &QComboBox::activated, this, [this] {
        tratar("S-0090-00029", "CMBOPCAO_Click", [this] {
            // Any choice but "DIRETO GRID" leaves the search frame hidden. That also switches the
            // filter off, because CARREGAR_GRIDDADOS ignores the search text while FRAGRID is
            // hidden.
            if (CMBOPCAO->currentText().isEmpty()) return;
            FRAGRID->hide();
            if (CMBOPCAO->currentText() == QLatin1String("DIRETO GRID")) {
                TXTPESQUISA->show();
                FRAGRID->show();
            }
        });
    });

    // The start has no handler of its own: a failure in it reaches whoever started it.
    guardaDoCiclo(Guarda::Nenhuma);
    // LBLFORMULARIO gets its name here because MSKCEP_Enter later hands it over as the calling
    // screen. The mode must be set before INICIAR_TELA, since the layout is chosen by it.
    tratar("S-0090-00001", "Form_Load", [this] {
        LBLFORMULARIO = QStringLiteral("AGENDA");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Tab "CONTATOS": the contact's other information, entered through maintenance.
void SIS_FRMAGENDA::montarPaginaContatos() {
    // The page is built without a parent and belongs to the tab strip once addTab takes it at the
    // end.
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    FRACONTATOS_MSGCAD = kit::quadro(nullptr, "FRACONTATOS_MSGCAD", QStringLiteral("CADASTRO DE OUTRAS INFORMAÇOES"));
    auto *msg = new QLabel(QStringLiteral("APOS FAZER O CADASTRO INICIAL DA AGENDA,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                          ",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E "
                                          "MEIOS DE COMUNICAÇÃO."));
    msg->setWordWrap(true);
    (new QVBoxLayout(FRACONTATOS_MSGCAD))->addWidget(msg);
    FRACONTATOS_PRINCIPAL =
        kit::quadro(nullptr, "FRACONTATOS_PRINCIPAL", QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE"));
    auto *lp = new QGridLayout(FRACONTATOS_PRINCIPAL);
    const char *const legendas[] = {"CONTATO :", "FONE:", "FAX:", "EMAIL:"};
    // Same two-pairs-to-a-row arithmetic as the data page: "EMAIL:", at index 3, goes to row 1
    // with its caption in column 2 and its box in column 3.
    for (int i = 0; i < 4; ++i) {
        lp->addWidget(new QLabel(QString::fromUtf8(legendas[i])), i / 2, (i % 2) * 2);
        lp->addWidget(new QLineEdit, i / 2, (i % 2) * 2 + 1);
    }
    FRACONTATOS_OUTROS = kit::quadro(nullptr, "FRACONTATOS_OUTROS", QStringLiteral("OUTROS"));
    auto *lo = new QVBoxLayout(FRACONTATOS_OUTROS);
    auto *TABCONTATO = new TabStrip;
    TABCONTATO->setObjectName(QStringLiteral("TABCONTATO"));
    auto *botoes = new QHBoxLayout;
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = botoes};
    BTCONTATO = kit::botao(nullptr, "BTCONTATO", QStringLiteral("CONTATO"), naBarra);
    BTTELEFONE = kit::botao(nullptr, "BTTELEFONE", QStringLiteral("TELEFONE"), naBarra);
    // The object name has the accents that the member's name lacks, so a lookup by name must use
    // the accented form.
    BTCOMUNICACAO = kit::botao(nullptr, "BTCOMUNICAÇÃO", QStringLiteral("COMUNICAÇÃO"), naBarra);
    botoes->addStretch();
    TABCONTATO->addTab(kit::grade(nullptr, "GRIDCONTATO"), QStringLiteral("CONTATO"));
    TABCONTATO->addTab(kit::grade(nullptr, "GRIDFONE"), QStringLiteral("TELEFONE"));
    TABCONTATO->addTab(kit::grade(nullptr, "GRIDCOM"), QStringLiteral("COMUNICAÇÃO"));
    lo->addWidget(TABCONTATO, 1);
    lo->addLayout(botoes);
    l->addWidget(FRACONTATOS_MSGCAD);
    l->addWidget(FRACONTATOS_PRINCIPAL);
    l->addWidget(FRACONTATOS_OUTROS, 1);
    TABGERAL->addTab(p, QStringLiteral("CONTATOS"));
}

// Tab "INFORMAÇOES": notes, finance, personal and work frames, one at a time.
void SIS_FRMAGENDA::montarPaginaInformacoes() {
    FRACADASTRO = kit::quadro(nullptr, "FRACADASTRO", QString());
    auto *l = new QVBoxLayout(FRACADASTRO);
    // The button row stands beside the four information frames, not inside one of them. Hiding or
    // disabling those frames therefore leaves the buttons usable.
    FRABOTOES = kit::quadro(nullptr, "FRABOTOES", QString());
    auto *lb = new QHBoxLayout(FRABOTOES);
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = lb};
    BTANOTACAO = kit::botao(nullptr, "BTANOTACAO", QStringLiteral("Anotar"), naBarra);
    BTFINANCEIRO = kit::botao(nullptr, "BTFINANCEIRO", QStringLiteral("Finança"), naBarra);
    BTPESSOAL = kit::botao(nullptr, "BTPESSOAL", QStringLiteral("Pessoal"), naBarra);
    BTTRABALHO = kit::botao(nullptr, "BTTRABALHO", QStringLiteral("Trabalho"), naBarra);
    lb->addStretch();
    FRAANOTCAO = kit::quadro(nullptr, "FRAANOTCAO", QStringLiteral("ANOTAÇOES"));
    TXTANOTACAO = new QPlainTextEdit;
    TXTANOTACAO->setObjectName(QStringLiteral("TXTANOTACAO"));
    (new QVBoxLayout(FRAANOTCAO))->addWidget(TXTANOTACAO);
    FRAPESSOAL = kit::quadro(nullptr, "FRAPESSOAL", QStringLiteral("PESSOAL"));
    MSKANIVERSARIO = kit::mascara(nullptr, "MSKANIVERSARIO", {.mascara = QStringLiteral("##/##/####")});
    auto *lpe = new QFormLayout(FRAPESSOAL);
    lpe->addRow(QStringLiteral("ANIVERSARIO"), MSKANIVERSARIO);
    FRATRABALHO = kit::quadro(nullptr, "FRATRABALHO", QStringLiteral("TRABALHO"));
    FRAFINANCEIRO = kit::quadro(nullptr, "FRAFINANCEIRO", QStringLiteral("FINANCEIRO"));
    l->addWidget(FRABOTOES);
    // The four frames are stacked in one column and share the height equally. Since hidden widgets
    // take no room in a layout, the single frame in view fills the page.
    for (QGroupBox *q : {FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) l->addWidget(q, 1);
    TABGERAL->addTab(FRACADASTRO, QStringLiteral("INFORMAÇOES"));
}

void SIS_FRMAGENDA::mostrarQuadro(QGroupBox *quadro) {
    // The argument is compared by address with each of the four frames. One of the four shows
    // itself and hides the others; any other pointer, null included, would hide all four. A new
    // information frame has to be added to this list, or it would stay on screen beside the chosen
    // one.
    for (QGroupBox *q : {FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) q->setVisible(q == quadro);
}

bool SIS_FRMAGENDA::eventFilter(QObject *o, QEvent *e) {
    // Leaving the postal-code box for another control of the program; the
    // window losing its activation (a dialog or another program in front),
    // or the box being hidden or locked by a change of mode, is not leaving it.
    if (e->type() == QEvent::FocusOut && o == MSKCEP) {
        // The cast is valid because the event type was tested just above. The event is not
        // consumed: it goes on to Tela::eventFilter, so the box still finishes its own focus
        // handling.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && MSKCEP->isVisibleTo(this) &&
            MSKCEP->isEnabled())
            tratar("S-0090-00037", "MSKCEP_LostFocus", [this] { MSKCEP_LostFocus(); });
    }
    if (e->type() == QEvent::KeyPress && (o == TXTPESQUISA || o == MSKCEP)) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == TXTPESQUISA) {
            // Returning true swallows the key, so a comma never reaches the search box by typing.
            // Enter searches only when there is some text; with an empty box it goes on to the
            // base class like any other key.
            if (k->text() == QLatin1String(",")) return true;
            if (enter && !TXTPESQUISA->text().isEmpty()) {
                tratar("S-0090-00030", "TXTPESQUISA_KeyPress", [this] { CARREGAR_GRIDDADOS(); });
                return true;
            }
        } else {
            // Enter in the postal-code box looks the code up and stops there, so the base class
            // does not see the key as well.
            if (enter) {
                tratar("S-0090-00031", "MSKCEP_KeyPress", [this] { MSKCEP_Enter(); });
                return true;
            }
            // Blocks printable characters that are not digits: "A" and "-" are swallowed, "7"
            // passes. Keys with no text, such as the arrows, and control characters, such as the
            // one Backspace gives, still reach the box, so moving and erasing keep working.
            const QString t = k->text();
            if (!t.isEmpty() && t[0].isPrint() && !t[0].isDigit()) return true;
        }
    }
    return Tela::eventFilter(o, e);
}

void SIS_FRMAGENDA::CARREGAR_COMBO() {
    // Clearing before adding keeps the list from growing each time the search mode is entered. In
    // the other modes the combo keeps what it had. Item 0 is "DIRETO GRID", the choice that goes
    // with the search box shown here.
    if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        CMBOPCAO->clear();
        CMBOPCAO->addItems({QStringLiteral("DIRETO GRID"), QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"),
                            QStringLiteral("ESTADO/CIDADE"), QStringLiteral("TELEFONE"), QStringLiteral("DATAS")});
        CMBOPCAO->setCurrentIndex(0);
        TXTPESQUISA->show();
    }
}

void SIS_FRMAGENDA::aoEscolherOperacao(qint32 pse) {
    // The codes are tested in turn and the screen is restarted whatever was chosen; a code outside
    // these four keeps the mode that was already set.
    tratar("S-0090-00002", "CMBSEL_Click", [&] {
        // 2001 searches the book; the include, list and maintenance
        // operations give the modes that the screen lays out.
        if (pse == 2001) LBLPROCESSO = QStringLiteral("INFORMAR");
        else if (pse == 2002) LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (pse == 2003) LBLPROCESSO = QStringLiteral("CONSULTAR");
        else if (pse == 2004) LBLPROCESSO = QStringLiteral("ALTERAR");
        // A new contact starts from empty boxes and number 0, so nothing of the contact seen
        // before is saved with it. The clearing comes before INICIAR_TELA, which then lays out the
        // form already empty.
        if (LBLPROCESSO == QLatin1String("INCLUIR")) {
            LIMPAR_CAMPOS();
            contatoAtual = 0;
        }
        INICIAR_TELA();
    });
}

void SIS_FRMAGENDA::LIMPAR_CAMPOS() {
    for (QLineEdit *t : {TXTNOMECLIENTE, TXTPESQUISA, TXTAPELIDO, TXTENDERECO, TXTNUMERO, TXTBAIRRO, TXTCIDADE, TXTDDD,
                         TXTBIP, TXTEMAIL})
        t->clear();
    // Cleared apart from the loop because it is a QPlainTextEdit, which is not a QLineEdit.
    TXTANOTACAO->clear();
    LBLUF->clear();
    LBLTIPOCEP->clear();
    // A string in spite of its label-like name: it holds the id of the postal code that was found,
    // and MOSTRAR_CEP reads it back as a number.
    LBLIDcep.clear();
    // Index -1 leaves the combo without text, so CONSISTE asks for the kind until the user picks
    // one.
    CMBOPCONTATO->setCurrentIndex(-1);
    // The masked boxes are given their empty masks as text, since that is how the rest of the
    // screen recognises a box with nothing typed.
    MSKCEP->setMaskText(QStringLiteral("_____-___"));
    for (MaskEdBox *m : {MSKTELEFONE, MSKFAX, MSKCELULAR}) m->setMaskText(QStringLiteral("____.____"));
    mostrarEnderecoDoCep(false);
}

void SIS_FRMAGENDA::mostrarEnderecoDoCep(bool sim) {
    // The two frames get opposite states from one flag, so exactly one of them is marked as shown
    // in their common cell.
    FRAENDERECO_PRINCIPAL_CAD->setVisible(sim);
    FRAENDERECO_PRINCIPAL_AJUDA->setVisible(!sim);
}

void SIS_FRMAGENDA::MOSTRAR_BOTOES() {
    // The buttons are hidden first and the mode then brings back its own. Alterar and Excluir are
    // shown by no mode here; GRIDDADOS_Click adds them once a contact is open in the alteration
    // mode.
    for (QPushButton *b : {BTALTERAR, BtExcluir, BTSAIR, BtSalvar, BTAGCOMPR, BTAGENDA, BTCALENDARIO}) b->hide();
    const QString &m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) {
        for (QPushButton *b : {BTSAIR, BTAJUDA, BTAGCOMPR, BTAGENDA, BTCALENDARIO}) b->show();
    } else if (m == QLatin1String("INFORMAR")) {
        BTSAIR->show();
        BTCANCELAR->show();
    } else if (m == QLatin1String("CONSULTAR") || m == QLatin1String("ALTERAR")) {
        for (QPushButton *b : {BTSAIR, BTAJUDA, BTCANCELAR}) b->show();
    } else if (m == QLatin1String("INCLUIR")) {
        for (QPushButton *b : {BTSAIR, BTAJUDA, BtSalvar, BTCANCELAR}) b->show();
    }
}

// The contact's frames; the frame buttons stay usable.
void SIS_FRMAGENDA::editavel(bool sim) {
    // Disabling a group box disables what is inside it, which makes the whole contact read-only in
    // one step. FRACLIENTE holds the postal-code box, so locking it can take the focus away from
    // that box; eventFilter tests isEnabled to ignore that case.
    for (QGroupBox *q : {FRAANOTCAO, FRACLIENTE, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) q->setEnabled(sim);
    FRABOTOES->setEnabled(true);
}

// The contact's tabs in view: notes, data and the frame buttons.
void SIS_FRMAGENDA::mostrarContato() {
    TABGERAL->show();
    for (QGroupBox *q : {FRAANOTCAO, FRACLIENTE, FRABOTOES}) q->show();
    // The notes frame is the one left in view, so the page opens on it as if its button had been
    // pressed.
    for (QGroupBox *q : {FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) q->hide();
}

void SIS_FRMAGENDA::MOSTRAR_OBJETOS() {
    // Everything is hidden and then the current mode shows its own part, so no widget of the
    // former mode stays behind. A widget added to one mode must also join the hidden list below,
    // or it would remain in the others.
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(FRAGRID), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(GRIDDADOS), static_cast<QWidget *>(TABGERAL),
                       static_cast<QWidget *>(FRABOTOES), static_cast<QWidget *>(FRAANOTCAO),
                       static_cast<QWidget *>(FRACLIENTE), static_cast<QWidget *>(FRAFINANCEIRO),
                       static_cast<QWidget *>(FRAPESSOAL), static_cast<QWidget *>(FRATRABALHO)})
        w->hide();
    const QString &m = LBLPROCESSO;
    if (m == QLatin1String("INICIAR")) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        GRIDDADOS->show();
        GRIDDADOS->setFixedHeight(kit::px(5655));
        // At the start the grid gets its headings and no contacts; the list is loaded in the
        // consultation and alteration modes or by a search.
        AJUSTAR_GRIDDADOS();
    } else if (m == QLatin1String("INFORMAR")) {
        FRAOPCAO->show();
        FRAGRID->show();
        // Enabled again here in case the selection frame was locked before; the search cannot be
        // typed in while the frame is disabled.
        FRAOPCAO->setEnabled(true);
        CMBOPCAO->show();
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        GRIDDADOS->setFixedHeight(kit::px(5655));
    } else if (m == QLatin1String("CONSULTAR") || m == QLatin1String("ALTERAR")) {
        FRAOPCAO->show();
        GRIDDADOS->show();
        GRIDDADOS->setFixedHeight(kit::px(4800));
        CMBOPCAO->show();
        // FRAGRID was hidden above and this mode does not show it, so the list ignores any text
        // left in the search box. Loading before the hiding step could filter by that old text.
        CARREGAR_GRIDDADOS();
    } else if (m == QLatin1String("INCLUIR")) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        mostrarContato();
        editavel(true);
        BtSalvar->show();
    }
}

void SIS_FRMAGENDA::AJUSTAR_GRIDDADOS() {
    // The columns follow the cells that listarContatos returns: nickname, phone, mobile, e-mail
    // and number. Column 4 is the contact's number that GRIDDADOS_Click reads, so a new order must
    // be made in all three places.
    montarGrade(GRIDDADOS,
                {{u"APELIDO", 4000, Alinhamento::Centro}, {u"FONE", 1200, Alinhamento::Esquerda},
                 {u"CELULAR", 1200, Alinhamento::Geral}, {u"EMAIL", 2500, Alinhamento::Esquerda},
                 {u"CONTATO", 1000, Alinhamento::Esquerda}},
                2);
}

void SIS_FRMAGENDA::CARREGAR_GRIDDADOS() {
    // The columns are laid out before the rows are filled in. The test below uses isHidden, which
    // tells whether the frame itself was hidden; isVisible would also be false while the window is
    // not yet on screen, and would drop the filter then.
    AJUSTAR_GRIDDADOS();
    // The search text filters only while its box is in view: the list of
    // the consultation and the alteration holds every contact of the user.
    encherGrade(GRIDDADOS,
                listarContatos(usuarioDaSessao(), FRAGRID->isHidden() ? QString() : TXTPESQUISA->text()));
}

void SIS_FRMAGENDA::GRIDDADOS_Click() {
    // Row 0 holds the headings, so a click counts from row 1 on, and a grid with fewer than two
    // rows has no contact to open.
    if (GRIDDADOS->Rows() < 2 || GRIDDADOS->Row() < 1) return;
    const QString nr = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 4);
    // A row without a number is an empty line of the grid and opens nothing.
    if (nr.isEmpty()) return;
    // MOSTRAR_DADOS finds the contact by this member, so it must be set first; saving and deleting
    // use the same number afterwards.
    contatoAtual = nr.toInt();
    MOSTRAR_DADOS();
    GRIDDADOS->hide();
    mostrarContato();
    // The contact opens locked in every mode. Just the alteration mode offers Alterar, whose
    // handler unlocks the frames, and Excluir.
    editavel(false);
    if (LBLPROCESSO == QLatin1String("ALTERAR")) {
        BtExcluir->show();
        BTALTERAR->show();
    }
}

void SIS_FRMAGENDA::MOSTRAR_DADOS() {
    const auto k = lerContato(usuarioDaSessao(), contatoAtual);
    // Stored before the test below, so a contact that is no longer found also drops the copy of
    // the one loaded before. A later save compares with this copy, and one left from another
    // contact would make that comparison meaningless.
    m_lido = k;
    if (!k) {
        MsgBox(QStringLiteral("NÃO FOI ENCONTRADO NEHUM ARQUIVO "));
        return;
    }
    // A postal code looked up before belongs to another contact: its
    // address does not stand beside this one.
    for (QLabel *l : {LBLENDERECO, LBLBAIRRO, LBLREGIAOCIDADE, LBLCIDADE, LBLESTADO, LBLPAIS}) l->clear();
    // These five are strings and not labels: the codes behind the address parts cleared on the
    // line above, emptied with them so that no code outlives its name.
    for (QString *c : {&LBLCMUN, &LBLCUF, &LBLCPAIS, &LBLCLG, &LBLCCE}) c->clear();
    TXTAPELIDO->setText(k->apelido);
    TXTNOMECLIENTE->setText(k->razaoSocial);
    TXTENDERECO->setText(k->endereco);
    // A missing code shows as the empty mask, the form that saving turns back into no code.
    MSKCEP->setMaskText(k->cep.isEmpty() ? QStringLiteral("_____-___") : k->cep);
    // A stored code brings up the address frame, but no lookup is made here; apart from the state,
    // its labels stay blank until MOSTRAR_CEP fills them.
    mostrarEnderecoDoCep(!k->cep.isEmpty());
    TXTBAIRRO->setText(k->bairro);
    TXTCIDADE->setText(k->cidade);
    // The state has no text box: this label shows the stored value or the one a lookup brings, and
    // saving reads it from here.
    LBLUF->setText(k->estado);
    TXTDDD->setText(k->ddd);
    MSKFAX->setMaskText(k->fax.isEmpty() ? QStringLiteral("____.____") : k->fax);
    const QString tipo = textoTipoContato(k->tipoContato);
    if (!tipo.isEmpty()) CMBOPCONTATO->setCurrentIndex(CMBOPCONTATO->findText(tipo));
    MSKTELEFONE->setMaskText(k->telefone.isEmpty() ? QStringLiteral("____.____") : k->telefone);
    MSKCELULAR->setMaskText(k->celular.isEmpty() ? QStringLiteral("____.____") : k->celular);
    TXTBIP->setText(k->bip);
    TXTEMAIL->setText(k->email);
}

void SIS_FRMAGENDA::CONSISTE() {
    // Cleared first, because a mark left by an earlier failed check would block every later save.
    FLAG_CONSISTE.clear();
    // The order here decides which message comes first: the check stops at the first empty field,
    // puts the focus there and leaves the rest for the next attempt.
    const QPair<QWidget *, const char *> checks[] = {
        {CMBOPCONTATO, "FAVOR INFORMAR O TIPO DE CONTATO !"},
        {TXTAPELIDO, "FAVOR INFORMAR O APELIDO !"},
        {TXTNOMECLIENTE, "É Obrigatório Informar o Nome do Cliente !"},
        {TXTENDERECO, "FAVOR INFORMAR O ENDEREÇO DO CONTATO !"},
        {TXTBAIRRO, "FAVOR INFORMAR O BAIRRO!"},
        {TXTCIDADE, "FAVOR INFORMAR A CIDADE !"}};
    for (const auto &c : checks) {
        // Every entry except the combo must be a QLineEdit, because the static_cast checks nothing
        // at run time. A check on another kind of widget needs its own branch here.
        const QString t = c.first == CMBOPCONTATO ? CMBOPCONTATO->currentText()
                                                   : static_cast<QLineEdit *>(c.first)->text();
        if (t.isEmpty()) {
            MsgBox(QString::fromUtf8(c.second), Botoes::Ok, Icone::Informacao, QString::fromUtf8(TITULO_KORVANDE));
            c.first->setFocus();
            // BtSalvar_Click reads this mark to give up the save; the method itself returns
            // nothing.
            FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
    }
}

void SIS_FRMAGENDA::BtSalvar_Click() {
    CONSISTE();
    if (FLAG_CONSISTE == QLatin1String("VER")) return;
    ContatoAgenda k;
    // Used by the alteration alone; incluirContato ignores it and returns the number the database
    // gave.
    k.nrContato = contatoAtual;
    k.razaoSocial = TXTNOMECLIENTE->text();
    k.apelido = TXTAPELIDO->text();
    k.tipoContato = codigoTipoContato(CMBOPCONTATO->currentText());
    k.endereco = TXTENDERECO->text();
    // Taken with its mask, so an untouched box hands over "_____-___", which valores stores as
    // NULL in a new contact and leaves unwritten in an alteration.
    k.cep = MSKCEP->Text();
    k.bairro = TXTBAIRRO->text();
    k.cidade = TXTCIDADE->text();
    k.estado = LBLUF->text();
    k.ddd = TXTDDD->text();
    k.fax = MSKFAX->Text();
    k.telefone = MSKTELEFONE->Text();
    k.celular = MSKCELULAR->Text();
    k.bip = TXTBIP->text();
    k.email = TXTEMAIL->text();
    const qint32 cus = usuarioDaSessao();
    // Becomes false just when another station's change stopped the save. It lives outside the
    // lambda because a return inside the lambda leaves that lambda and not this method.
    bool gravado = true;
    tratar("S-0090-00013", "GRAVAR_AGENDA", [&] {
    if (LBLPROCESSO == QLatin1String("INCLUIR")) {
        // The new number becomes the current contact, replacing the 0 set when the inclusion
        // began.
        contatoAtual = incluirContato(cus, k);
    } else {
        // Filled in by the lambda below: alterarContato gives false when the contact is not the
        // user's, and also true, with nothing written, when the contact no longer exists.
        bool doUsuario = true;
        // Another station changed the contact meanwhile: nothing written, and it is shown as it now stands.
        if (!gravarOuRecarregar([&] { doUsuario = alterarContato(cus, k, m_lido); },
                                [&] {
                                    // Reading the contact again also renews m_lido, so the next
                                    // attempt compares with the state now on screen. The form goes
                                    // back to the locked view, as after a grid click in the
                                    // alteration mode, and the user has to press Alterar again.
                                    MOSTRAR_DADOS();
                                    editavel(false);
                                    BtSalvar->hide();
                                    BtExcluir->show();
                                    BTALTERAR->show();
                                })) {
            gravado = false;
            return;
        }
        // A refusal over ownership is just reported; the screen then returns to its start, as
        // after a completed save.
        if (!doUsuario)
            MsgBox(QString::fromUtf8(MSG_REGISTRO_DE_OUTRO_USUARIO), Botoes::Ok, Icone::Exclamacao,
                   QString::fromUtf8(TITULO_KORVANDE));
    }
    });
    // Stays on the reloaded contact, so the user can see what the other station wrote before
    // changing it again.
    if (!gravado) return;
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void SIS_FRMAGENDA::BTALTERAR_Click() {
    // Unlocks the form and swaps the buttons: Salvar takes the place of Alterar and Excluir, so
    // the contact cannot be deleted halfway through an alteration.
    editavel(true);
    BtSalvar->show();
    BtExcluir->hide();
    BTALTERAR->hide();
}

void SIS_FRMAGENDA::BtExcluir_Click() {
    // The && stops at a "no", so excluirContato is called only after a "yes", and the message
    // appears only when it refuses. A contact already deleted elsewhere counts as done and shows
    // no message. Whatever the answer, the screen goes back to its start.
    if (MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), Botoes::SimNao, Icone::Nenhum,
               QStringLiteral("ATENÇÃO !")) == Resposta::Sim &&
        !excluirContato(usuarioDaSessao(), contatoAtual))
        MsgBox(QString::fromUtf8(MSG_REGISTRO_DE_OUTRO_USUARIO), Botoes::Ok, Icone::Exclamacao,
               QString::fromUtf8(TITULO_KORVANDE));
    BTCANCELAR_Click();
}

void SIS_FRMAGENDA::BTCANCELAR_Click() {
    // The start mode lays the screen out again without a contact form; what was typed is not
    // saved.
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void SIS_FRMAGENDA::MSKCEP_Enter() {
    // The mode, the caller and the typed code are left in the shared globals for the postal-code
    // screen, which MOSTRAR_CEP may open.
    MODO_TELA_SALVO = LBLPROCESSO;
    TELA_CHAMADORA = LBLFORMULARIO;
    CEP_INFORMADO = MSKCEP->Text();
    // A result of 0 means that the code was not found. In that case the stored id is emptied, so
    // the id of an earlier code does not stay beside the new text.
    const qint32 id = BUSCAR_CODIGO(MSKCEP->Text(), QStringLiteral("ZTR_CEP"), QStringLiteral("CEP"), QStringLiteral("IDcep"));
    if (id != 0) {
        LBLIDcep = QString::number(id);
        MOSTRAR_CEP();
    } else {
        LBLIDcep.clear();
        MsgBox(QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E "
                              "ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"));
    }
}

void SIS_FRMAGENDA::MSKCEP_LostFocus() {
    // A code already confirmed needs nothing more when the box is left.
    if (CEP_CONFIRMADO == QLatin1String("S")) return;
    TELA_CHAMADORA = QStringLiteral("CAD_CADCLI");
    CEP_INFORMADO = MSKCEP->Text();
    // Only an empty box opens the postal-code screen. A code typed in skips this block: it is put
    // back in the box below, and the focus moves to the house number.
    if (CEP_INFORMADO == QLatin1String("_____-___")) {
        // The address the postal-code screen hands back: only the parts it
        // filled, so an address already shown is not emptied.
        RESULTADO_CEP = {};
        // The lines below read CEP_INFORMADO and RESULTADO_CEP, so they depend on the screen
        // having filled them by the time this call returns. If the box text is still the empty
        // mask then, no code was taken and the id becomes 0 without a search.
        abrirTela(QStringLiteral("SIS_FRMCEP"));
        // A code taken there shows its whole address, as Enter in the box does.
        const qint32 id = CEP_INFORMADO == QLatin1String("_____-___")
                              ? 0
                              : BUSCAR_CODIGO(CEP_INFORMADO, QStringLiteral("ZTR_CEP"), QStringLiteral("CEP"),
                                              QStringLiteral("IDcep"));
        if (id != 0) {
            LBLIDcep = QString::number(id);
            MOSTRAR_CEP();
        } else {
            // With no registered code, the loose parts that the screen returned go straight into
            // the text boxes. If it gave a city and no district, TXTCIDADE changes and TXTBAIRRO
            // keeps its text. The pairs hold pointers into RESULTADO_CEP and must not outlive this
            // block.
            const std::pair<const QString *, QLineEdit *> partes[] = {{&RESULTADO_CEP.ENDERECO, TXTENDERECO},
                                                                      {&RESULTADO_CEP.BAIRRO, TXTBAIRRO},
                                                                      {&RESULTADO_CEP.CIDADE, TXTCIDADE},
                                                                      {&RESULTADO_CEP.DDD, TXTDDD}};
            for (const auto &[parte, caixa] : partes)
                if (!parte->isEmpty()) caixa->setText(*parte);
            if (!RESULTADO_CEP.UF.isEmpty()) LBLUF->setText(RESULTADO_CEP.UF);
        }
    }
    // Shows the code as it now stands in the global, whether the user typed it here or took it on
    // the other screen.
    MSKCEP->setMaskText(CEP_INFORMADO);
    TXTNUMERO->setEnabled(true);
    TXTNUMERO->setFocus();
}

void SIS_FRMAGENDA::MOSTRAR_CEP() {
    // LBLIDcep must be set by the caller first; an empty or non-numeric text would be read as 0.
    const auto e = lerCepAgenda(LBLIDcep.toInt());
    if (!e) {
        // The id led to no row: the help comes back, and "N" is stored before the postal-code
        // screen opens, so that the mark is already there when it starts.
        mostrarEnderecoDoCep(false);
        CEP_LOCALIZADO = QStringLiteral("N");
        abrirTela(QStringLiteral("SIS_FRMCEP"));
        return;
    }
    // Turns a null part into an empty text for display; the tests on the optional itself, below,
    // still see the null.
    const auto t = [](const CepAgenda::Texto &v) { return v.value_or(QString()); };
    LBLIDcep = t(e->idCep);
    MSKCEP->setMaskText(t(e->cep));
    // A part whose name is null empties its code too.
    LBLPAIS->setText(t(e->pais));
    // With a null country name, a cPais that is present is still dropped, so a code never stands
    // without its visible name. The state and the city follow the same rule.
    LBLCPAIS = e->pais ? t(e->cPais) : QString();
    LBLUF->setText(t(e->uf));
    LBLESTADO->setText(e->uf ? t(e->estado) : QString());
    LBLCUF = e->uf ? t(e->cUf) : QString();
    LBLCIDADE->setText(t(e->cidade));
    LBLCMUN = e->cidade ? t(e->cMun) : QString();
    LBLBAIRRO->setText(t(e->bairro));
    LBLREGIAOCIDADE->setText(t(e->regiao));
    LBLCLG = t(e->clg);
    // Joins the kind of street and its name: "RUA" and "DAS FLORES" give "RUA DAS FLORES". Without
    // a street name the label stays empty, even if the kind is known.
    LBLENDERECO->setText(e->endereco ? t(e->logradouro) + QLatin1Char(' ') + *e->endereco : QString());
    // Only a special code carries its own house number.
    if (t(e->tipoCep) == QLatin1String("ESPECIAL")) TXTNUMERO->setText(t(e->numero));
    // "S/COMPLEMENTO" stands for a code without a named complement, and the test further down
    // hides the text box when it finds exactly these words. Change both together.
    CMBCOMPLEMENTO->setCurrentText(e->nomeCce ? *e->nomeCce : QStringLiteral("S/COMPLEMENTO"));
    // Shown first because an earlier code without a complement may have left it hidden.
    TXTCOMPLEMENTO->show();
    if (e->nomeCce) LBLCCE = t(e->cce);
    TXTCOMPLEMENTO->setText(t(e->complemento));
    // Must come before the last test, which reads the type back from this label.
    LBLTIPOCEP->setText(t(e->tipoCep));
    if (CMBCOMPLEMENTO->currentText() == QLatin1String("S/COMPLEMENTO")) TXTCOMPLEMENTO->hide();
    mostrarEnderecoDoCep(true);
    // A normal code leaves the number to the user.
    if (LBLTIPOCEP->text() == QLatin1String("NORMAL")) primeiroNaOrdem(TXTNUMERO);
}

// ---- Calendar ----------------------------------------------------------------

SIS_FRMCALENDARIO::SIS_FRMCALENDARIO() {
    // Same order as the contact book: widgets, connections, then the start. The constructor fills
    // the LBLDIA, LBLMES, LBLANO and dia arrays, which MOSTRAR_OBJETOS and MOSTRAR_MES use without
    // testing for null.
    setObjectName(QStringLiteral("SIS_FRMCALENDARIO"));
    setWindowTitle(QStringLiteral("CALENDARIO"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = barra};
    BTCANCELAR = kit::botao(nullptr, "BTCANCELAR", QStringLiteral("&Cancelar"), naBarra);
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇÃO EM ANDAMENTO"));
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("&Sair"), naBarra);
    barra->addStretch();
    raiz->addLayout(barra);

    auto *topo = new QHBoxLayout;
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"));
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *o = new QGridLayout(FRAOPCAO);
    CMBMES = kit::combo(nullptr, "CMBMES");
    CMBANO = kit::combo(nullptr, "CMBANO");
    LBLAJUDA = kit::rotulo(nullptr, "LBLAJUDA");
    CMBSEL->setMinimumWidth(240);
    o->addWidget(CMBSEL, 0, 0, 1, 2);
    o->addWidget(CMBMES, 1, 0);
    o->addWidget(CMBANO, 1, 1);
    o->addWidget(LBLAJUDA, 0, 2, 2, 1);
    topo->addWidget(FRAOPCAO, 1);
    auto *fraData = new QGroupBox(QStringLiteral("DATA ATUAL"));
    fraData->setObjectName(QStringLiteral("FRADATA"));
    auto *fd = new QGridLayout(fraData);
    // Describes the three groups of the date: where their labels are kept, how many digits they
    // have and their first column. Day takes columns 0 and 1, month 2 and 3, year 4 to 7, so the
    // last digit of the year is LBLANO3 in column 7.
    const struct {
        QLabel **l;
        int n;
        const char *prefixo, *titulo;
        int col;
    } grupos[] = {{LBLDIA, 2, "LBLDIA", "DIA", 0}, {LBLMES, 2, "LBLMES", "MES", 2}, {LBLANO, 4, "LBLANO", "ANO", 4}};
    for (const auto &d : grupos) {
        fd->addWidget(kit::rotulo(nullptr, nullptr, QString::fromLatin1(d.titulo)), 0, d.col, 1, d.n, Qt::AlignCenter);
        for (int i = 0; i < d.n; ++i) {
            d.l[i] = kit::rotulo(nullptr, QString::fromLatin1(d.prefixo) + QString::number(i), QString(),
                                 {.moldura = QFrame::Panel, .alinhamento = Qt::AlignCenter, .minLargura = 22});
            fd->addWidget(d.l[i], 1, d.col + i);
        }
    }
    topo->addWidget(fraData);
    raiz->addLayout(topo);

    FRADADOS = new QGroupBox;
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    auto *folha = new QHBoxLayout(FRADADOS);
    // A frame per weekday, Monday first: its header over its five day cells.
    const char *const colunas[7][2] = {{"SE", "FRASEGUNDA"}, {"TE", "Frame2"}, {"QT", "Frame3"}, {"QI", "Frame4"},
                                       {"SX", "Frame5"},     {"SB", "Frame6"}, {"DO", "Frame7"}};
    // The column index is the weekday, with Monday as 0, and MOSTRAR_MES relies on the same
    // numbering.
    for (int c = 0; c < 7; ++c) {
        auto *coluna = kit::quadro(nullptr, colunas[c][1], QString());
        auto *lc = new QVBoxLayout(coluna);
        auto *h = new QLabel(QString::fromLatin1(colunas[c][0]));
        h->setAlignment(Qt::AlignCenter);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        lc->addWidget(h);
        for (int r = 0; r < 5; ++r) {
            // Indexed by week first and weekday second, though the loop builds the sheet one
            // weekday at a time.
            dia[r][c] = new QLabel;
            // The header's letters and the week make the name: the first Monday cell is LBLSE0 and
            // the last Sunday cell LBLDO4.
            dia[r][c]->setObjectName(QStringLiteral("LBL%1%2").arg(QLatin1String(colunas[c][0])).arg(r));
            dia[r][c]->setAlignment(Qt::AlignCenter);
            dia[r][c]->setFrameShape(QFrame::Panel);
            dia[r][c]->setMinimumSize(48, 32);
            lc->addWidget(dia[r][c], 1);
        }
        folha->addWidget(coluna, 1);
    }
    // Two labels of the sheet, always hidden and empty.
    for (const char *nome : {"LBLMES", "LBLANO"}) {
        QLabel *oculto = kit::rotulo(FRADADOS, nome);
        oculto->hide();
    }
    raiz->addWidget(FRADADOS, 1);
    // At the desktop's top left, 12000 by 9000 twips.
    tamanhoExterno(12000, 9000);
    move(0, 0);

    connect(BTSAIR, &QPushButton::clicked, this, [this] { tratar("S-0098-00010", "BTSAIR_Click", [this] { descarregar(); }); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        tratar("S-0098-00009", "BTCANCELAR_Click", [this] {
            LBLPROCESSO = QStringLiteral("INICIAR");
            INICIAR_TELA();
        });
    });
    // activated answers the user's choice alone, so when CMBMES_Click empties the year box from
    // code, CMBANO_Click does not run.
    connect(CMBMES, &QComboBox::activated, this, [this] { tratar("S-0098-00007", "CMBMES_Click", [this] { CMBMES_Click(); }); });
    connect(CMBANO, &QComboBox::activated, this, [this] { tratar("S-0098-00008", "CMBANO_Click", [this] { CMBANO_Click(); }); });
    // The start under its own handler, its identification under another; the other steps bare.
    guardaDoCiclo(Guarda::Ciclo);
    // The mode is set before INICIAR_TELA, and the start mode is what puts the month of the
    // session date on the sheet.
    tratar("S-0098-00001", "Form_Load", [this] {
        TELA_ATUAL = QStringLiteral("CALENDARIO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QString SIS_FRMCALENDARIO::localDe(const QString &rotina) const {
    // Gives the place code for a routine by its name; a routine not listed gets an empty text. The
    // names must match the ones the routines are run under, as in identificar.
    if (rotina == QLatin1String("INICIAR_TELA")) return QStringLiteral("S-0098-00002");
    if (rotina == QLatin1String("IDENTIFICAR_FORMULARIO")) return QStringLiteral("S-0098-00004");
    return {};
}

void SIS_FRMCALENDARIO::identificar() {
    rotina("IDENTIFICAR_FORMULARIO", [this] { IDENTIFICAR_FORMULARIO(numeroFormulario()); });
}

void SIS_FRMCALENDARIO::LIMPAR_CAMPOS() {
    // The reference matters: without it each row of the array would decay to a pointer, and the
    // inner loop could not go over its seven labels.
    for (auto &l : dia)
        for (QLabel *c : l) c->clear();
    for (QLabel *l : LBLDIA) l->clear();
    for (QLabel *l : LBLMES) l->clear();
    for (QLabel *l : LBLANO) l->clear();
}

void SIS_FRMCALENDARIO::CARREGAR_COMBO() {
    // The lists are filled just for operation 2153, whose code is compared here as text. Both
    // boxes start with nothing chosen, so the sheet does not leave the session's month until the
    // user picks a month and a year.
    if (LBLPROCESSO == QLatin1String("INFORMAR") && LBLPSE == QLatin1String("2153")) {
        CMBMES->clear();
        CMBMES->addItems(nomesMeses());
        CMBMES->setCurrentIndex(-1);
        CMBANO->clear();
        CMBANO->addItems(anosCalendario(DATA_SISTEMA));
        CMBANO->setCurrentIndex(-1);
    }
}

void SIS_FRMCALENDARIO::aoEscolherOperacao(qint32 pse) {
    tratar("S-0098-00006", "CMBSEL_Click", [&] {
        // Any other operation gets the mode "SEL", which shows the cancel button but keeps the
        // month and year boxes hidden.
        LBLPROCESSO = pse == 2153 ? QStringLiteral("INFORMAR") : QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

void SIS_FRMCALENDARIO::MOSTRAR_OBJETOS() {
    BTSAIR->hide();
    BTCANCELAR->hide();
    // The comma in the else branch joins both calls into one statement, so the cancel button is
    // shown outside the start mode only.
    if (LBLPROCESSO == QLatin1String("INICIAR")) BTSAIR->show();
    else BTSAIR->show(), BTCANCELAR->show();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBMES),
                       static_cast<QWidget *>(CMBANO), static_cast<QWidget *>(FRADADOS)})
        w->hide();
    // The date is cut by position as dd/MM/yyyy. From "07/03/2024" the digits 0 and 7 go to the
    // day, 0 and 3 to the month and 2024 to the year, and the sheet opens on month 3 of 2024. A
    // session date shorter than ten characters is replaced by today's date, so the cuts find their
    // digits.
    const QString d = DATA_SISTEMA.size() >= 10 ? DATA_SISTEMA
                                                : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    LBLDIA[0]->setText(d.mid(0, 1));
    LBLDIA[1]->setText(d.mid(1, 1));
    LBLMES[0]->setText(d.mid(3, 1));
    LBLMES[1]->setText(d.mid(4, 1));
    for (int i = 0; i < 4; ++i) LBLANO[i]->setText(d.mid(6 + i, 1));
    FRAOPCAO->show();
    FRADADOS->show();
    LBLAJUDA->setText(LBLPROCESSO == QLatin1String("INICIAR") ? QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA")
                                                               : QStringLiteral("CALENDARIO KORVANDE"));
    if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        CMBMES->show();
        CMBANO->show();
    }
    // The sheet opens on the month of the session date, and shows it again
    // at every start (cancel included), whatever month the hidden boxes
    // still hold.
    if (LBLPROCESSO == QLatin1String("INICIAR") || mesDoNome(CMBMES->currentText()) == 0 ||
        CMBANO->currentText().isEmpty())
        MOSTRAR_MES(d.mid(3, 2).toInt(), d.mid(6, 4).toInt());
}

void SIS_FRMCALENDARIO::CMBMES_Click() {
    if (CMBMES->currentText().isEmpty()) return;
    // A new month empties the year, so the sheet keeps its present month until a year is picked
    // again; choosing the year is the step that redraws it.
    CMBANO->setCurrentIndex(-1);
}

void SIS_FRMCALENDARIO::CMBANO_Click() {
    // A month of 0 means that none is chosen, and then the year alone changes nothing on the
    // sheet.
    const int mes = mesDoNome(CMBMES->currentText());
    if (mes > 0 && !CMBANO->currentText().isEmpty()) MOSTRAR_MES(mes, CMBANO->currentText().toInt());
}

void SIS_FRMCALENDARIO::MOSTRAR_MES(int mes, int ano) {
    // Every one of the 35 cells is written each time, with a 0 shown as blank, so no day of the
    // former month remains.
    const FolhaMes f = folhaDoMes(mes, ano);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) dia[r][c]->setText(f[r][c] ? QString::number(f[r][c]) : QString());
}

// ---- Diary and scheduling ---------------------------------------------------

SIS_FRMDIARIO::SIS_FRMDIARIO() {
    // Everything is built once and the layout does not change with the mode. The start comes last,
    // after the connections.
    setObjectName(QStringLiteral("SIS_FRMDIARIO"));
    setWindowTitle(QStringLiteral("AGENDA DE COMPROMISSO"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = barra};
    // The buttons of the diary's appointment work, hidden in its one mode (each keeps its place).
    const std::pair<const char *, const char *> ocultos[] = {
        {"BTANOTAR", "ANOTAR"},     {"BTALTERAR", "ALTERAR"}, {"BTENVIAR", "SALVAR"}, {"BTCANCELAR", "CANCELAR"},
        {"BTARQUIVAR", "ARQUIVAR"}, {"BtExcluir", "EXCLUIR"}, {"BTLER", "VER"},       {"BtImp", "Im&primir"}};
    // Square buttons, so the ten stand in one row of the window's width.
    const auto quadrado = [](QPushButton *b) { b->setFixedSize(kit::px(1080), kit::px(1080)); };
    for (const auto &[nome, legenda] : ocultos) {
        QPushButton *b = kit::botao(nullptr, nome, QString::fromUtf8(legenda), naBarra);
        quadrado(b);
        b->hide();
        // This button alone among the hidden ones is kept in a member, because its click is
        // connected below; without this line that connection would have no button to use.
        if (QLatin1String(nome) == QLatin1String("BTCANCELAR")) BTCANCELAR = b;
    }
    BTAJUDA = kit::botao(nullptr, "BTAJUDA", QStringLiteral("AJUDA"), naBarra);
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));
    BTAJUDA->setProperty("semAjuda", true);  // its handler does nothing
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("&Sair"), naBarra);
    quadrado(BTAJUDA);
    quadrado(BTSAIR);
    barra->addStretch();
    raiz->addLayout(barra);
    auto *fra = new QGroupBox(QStringLiteral("SELECIONE"));
    fra->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *o = new QGridLayout(fra);
    LBLAJUDA = kit::rotulo(nullptr, "LBLAJUDA");
    // The second combo under the operations is never shown.
    auto *CMBOPCAO = kit::combo(nullptr, "CMBOPCAO");
    CMBOPCAO->hide();
    o->addWidget(CMBSEL, 0, 0);
    o->addWidget(CMBOPCAO, 1, 0);
    o->addWidget(LBLAJUDA, 0, 1, 2, 1);
    o->setColumnStretch(1, 1);
    raiz->addWidget(fra);
    // Choosing an operation changes nothing: the combo has no handler.
    disconnect(CMBSEL, &QComboBox::activated, this, nullptr);
    // The diary has no keyboard handling: typed letters stay as typed.
    manterComoDigitado(CMBSEL);
    auto *grid = kit::grade(nullptr, "GRIDDADOS");
    grid->setCols(5);
    grid->setRows(2);
    grid->setFixedCols(1);
    raiz->addWidget(grid, 1);
    // In the grid's place, the appointment tabs, never shown and with no behaviour.
    auto *TABGERAL = new TabStrip;
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    TABGERAL->addTab(kit::grade(nullptr, "GRIDAGENDA"), QStringLiteral("Agenda"));
    auto *compromisso = kit::quadro(nullptr, "FRACOMPROMISSO", QStringLiteral("ANOTAR COMPROMISSO "));
    auto *lc = new QGridLayout(compromisso);
    const char *const legendas[] = {"DATA INICIO:", "HORA INICIO", "DATA FIM:", "HORA FIM", "TIPO RS :",
                                    "RAZAO SOCIAL SELECIONADA"};
    // Six captions in two pairs to a row fill rows 0 to 2, which is why the text area after the
    // loop goes to row 3, across all four columns. A seventh caption would need that area moved
    // down.
    for (int i = 0; i < 6; ++i) {
        lc->addWidget(new QLabel(QString::fromUtf8(legendas[i])), i / 2, (i % 2) * 2);
        lc->addWidget(new QLineEdit, i / 2, (i % 2) * 2 + 1);
    }
    lc->addWidget(new QPlainTextEdit, 3, 0, 1, 4);
    TABGERAL->addTab(compromisso, QStringLiteral("Cmpromisso"));
    TABGERAL->addTab(new QPlainTextEdit, QStringLiteral("Detalhe"));
    TABGERAL->hide();
    raiz->addWidget(TABGERAL, 1);
    // 12045 by 7455 twips.
    resize(kit::px(12045), kit::px(7455));
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { tratar("S-0220-00102", "BTSAIR_Click", [this] { descarregar(); }); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { tratar("S-0220-00100", "BTAJUDA_Click", [] {}); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        tratar("S-0220-00101", "BTCANCELAR_Click", [this] {
            LBLPROCESSO = QStringLiteral("INICIAR");
            INICIAR_TELA();
        });
    });
    // TELA_ATUAL names the screen in use and is set before INICIAR_TELA, like the mode.
    tratar("S-0220-00000", "Form_Load", [this] {
        TELA_ATUAL = QStringLiteral("DIARIO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QString SIS_FRMDIARIO::localDe(const QString &rotina) const {
    // As in the calendar, place codes are found by routine name, here with one more for
    // MOSTRAR_OBJETOS.
    if (rotina == QLatin1String("INICIAR_TELA")) return QStringLiteral("S-0220-00002");
    if (rotina == QLatin1String("IDENTIFICAR_FORMULARIO")) return QStringLiteral("S-0220-00001");
    if (rotina == QLatin1String("MOSTRAR_OBJETOS")) return QStringLiteral("S-0220-00006");
    return {};
}

void SIS_FRMDIARIO::MOSTRAR_OBJETOS() {
    // Does not look at the mode: the same help text stands after the start and after a cancel.
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"));
}

SIS_SUBFRMAGENDAMENTO::SIS_SUBFRMAGENDAMENTO() {
    setObjectName(QStringLiteral("SIS_SUBFRMAGENDAMENTO"));
    setWindowTitle(QStringLiteral("AGENDAR SERVIÇO"));
    // Closing the window deletes the object, so it must be created with new, and a pointer to it
    // must not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // The month calendar is the screen's only control and fills it.
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    CALEND = new QCalendarWidget;
    CALEND->setObjectName(QStringLiteral("CALEND"));
    // Weeks start on Monday, as on the sheet of SIS_FRMCALENDARIO, whatever the system's locale
    // says.
    CALEND->setFirstDayOfWeek(Qt::Monday);
    l->addWidget(CALEND);
    resize(kit::px(3540), kit::px(3420));
}

}  // namespace korv
