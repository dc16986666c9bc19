/*
 * Builds the calculator and the two task registers. Calculator keys share one click handler, which
 * picks the action from the key's caption, passes it to maquina and then redraws the display from
 * maquina's state. The registers are one class fed with two profiles of texts and error prefixes.
 * There LBLPROCESSO holds the mode (INICIAR, ALTERAR or EXCLUIR): a handler sets it first and then
 * calls INICIAR_TELA, and MOSTRAR_OBJETOS chooses the visible widgets from it. A task must be
 * picked in the grid first, since the click stores the code and the name that saving and deleting
 * work with.
 */
#include "messaging/mesa_tela.h"

#include "core/catalogo.h"
#include "core/globais.h"
#include "messaging/agenda_dados.h"
#include "messaging/grade.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "session/acesso_supervisor.h"
#include "ui/kit.h"
#include "ui/gravar_alteracao.h"

#include <QGridLayout>
#include <QHash>
#include <QLayoutItem>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

// ---- Calculator ----------------------------------------------------------------

SIS_FRMCALCULADORA::SIS_FRMCALCULADORA() {
    setObjectName(QStringLiteral("SIS_FRMCALCULADORA"));
    setWindowTitle(QStringLiteral("CALCULADORA"));
    CMBSEL->hide();
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // Qt's own default for a button in a dialog, as the calculator always had.
    const kit::OpBotao naBarra{.autoDefault = std::nullopt, .em = barra};
    // The order in which buttons enter m_teclas matters: the click handlers number their error
    // codes by position in that list. Inserting a button in the middle shifts the code of each one
    // after it.
    auto *cient = kit::botao(nullptr, "BTCIENTIFICA", QStringLiteral("Cientifica"), naBarra);
    m_teclas << cient;
    auto *finan = kit::botao(nullptr, "BTFINANCEIRA", QStringLiteral("Financeira"), naBarra);
    m_teclas << finan;
    barra->addStretch();
    BtImp = kit::botao(nullptr, "BtImp", QStringLiteral("Im&primir"), naBarra);
    m_teclas << BtImp;
    QPushButton *ajuda = kit::botao(nullptr, "BTAJUDA", QStringLiteral("A&JUDA"), naBarra);
    ajuda->setProperty("semAjuda", true);  // the calculator's help does nothing
    m_teclas << ajuda;
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("Sair"), naBarra);
    m_teclas << BTSAIR;
    // Square buttons.
    for (QPushButton *b : {cient, finan, BtImp, ajuda, BTSAIR}) b->setFixedSize(kit::px(1080), kit::px(1080));
    raiz->addLayout(barra);

    QFont grande = font();
    // The display font follows the dialog's own: a 9-point font gives 9 * 2 + 4 = 22 points.
    grande.setPointSize(grande.pointSize() * 2 + 4);
    grande.setBold(true);
    auto *visor = new QHBoxLayout;
    FRA1 = new QGroupBox;
    FRA1->setObjectName(QStringLiteral("FRA1"));
    LBLT = new QLabel;
    LBLT->setObjectName(QStringLiteral("LBLT"));
    LBLT->setFont(grande);
    LBLT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new QVBoxLayout(FRA1))->addWidget(LBLT);
    FRASUBTOTAL = new QGroupBox;
    FRASUBTOTAL->setObjectName(QStringLiteral("FRASUBTOTAL"));
    auto *st = new QVBoxLayout(FRASUBTOTAL);
    LBLOPERACAO = new QLabel;
    LBLOPERACAO->setObjectName(QStringLiteral("LBLOPERACAO"));
    LBLSUBTOTAL = new QLabel;
    LBLSUBTOTAL->setObjectName(QStringLiteral("LBLSUBTOTAL"));
    LBLSUBTOTAL->setFont(grande);
    LBLSUBTOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    st->addWidget(LBLOPERACAO);
    st->addWidget(kit::rotulo(nullptr, "LBLMSUB", QStringLiteral("SUBTOTAL")));
    st->addWidget(LBLSUBTOTAL);
    FRATOTAL = new QGroupBox(QStringLiteral("TOTAL"));
    FRATOTAL->setObjectName(QStringLiteral("FRATOTAL"));
    auto *tt = new QHBoxLayout(FRATOTAL);
    LBLTOTAL = new QLabel;
    LBLTOTAL->setObjectName(QStringLiteral("LBLTOTAL"));
    LBLTOTAL->setFont(grande);
    LBLTOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tt->addWidget(kit::rotulo(nullptr, "LBLT1", QStringLiteral("TOTAL")));
    tt->addWidget(LBLTOTAL, 1);
    // A box layout gives hidden widgets no room. While figures are being entered FRA1 and
    // FRASUBTOTAL share the row 2 to 1, and once mostrar() leaves FRATOTAL alone it takes the full
    // width, whatever its own factor.
    visor->addWidget(FRA1, 2);
    visor->addWidget(FRATOTAL, 3);
    visor->addWidget(FRASUBTOTAL, 1);
    raiz->addLayout(visor);

    auto *baixo = new QHBoxLayout;
    auto *lado = new QVBoxLayout;
    const kit::OpBotao naLado{.autoDefault = std::nullopt, .em = lado};
    BTVOZ = kit::botao(nullptr, "BTVOZ", QStringLiteral("VOZ"), naLado);
    m_teclas << BTVOZ;
    BTSOM = kit::botao(nullptr, "BTSOM", QStringLiteral("SOM"), naLado);
    m_teclas << BTSOM;
    auto *mudar = kit::botao(nullptr, "BTMUDAR", QStringLiteral("+/_"), naLado);
    m_teclas << mudar;
    m_teclas << kit::botao(nullptr, "BTPORCENTAGEM", QStringLiteral("%"), naLado);
    m_teclas << kit::botao(nullptr, "BTLIMPA", QStringLiteral("LIMPA"), naLado);
    m_teclas << kit::botao(nullptr, "BTCE", QStringLiteral("CE"), naLado);
    baixo->addLayout(lado);
    auto *teclado = new QGridLayout;
    // Each pair is the object name and the caption. The click handler compares the caption, so
    // subtraction must stay "---" both here and there; the object name only goes into the routine
    // name reported on failure, as in "BTSUBTRAIR_Click".
    const char *const linhas[4][4][2] = {{{"BT7", "7"}, {"BT8", "8"}, {"BT9", "9"}, {"BTDIVIDIR", "/"}},
                                         {{"BT4", "4"}, {"BT5", "5"}, {"BT6", "6"}, {"BTMULTIPLICAR", "X"}},
                                         {{"BT1", "1"}, {"BT2", "2"}, {"BT3", "3"}, {"BTSUBTRAIR", "---"}},
                                         {{"BT0", "0"}, {"BTPONTO", "."}, {"BTIGUAL", "="}, {"BTSOMAR", "+"}}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            auto *b = new QPushButton(QString::fromLatin1(linhas[r][c][1]));
            b->setObjectName(QString::fromLatin1(linhas[r][c][0]));
            b->setFont(grande);
            b->setMinimumSize(72, 56);
            teclado->addWidget(b, r, c);
            m_teclas << b;
        }
    baixo->addLayout(teclado);
    LSTBOX1 = new QListWidget;
    LSTBOX1->setObjectName(QStringLiteral("LSTBOX1"));
    QFont fita = font();
    fita.setPointSize(24);
    fita.setBold(true);
    LSTBOX1->setFont(fita);
    baixo->addWidget(LSTBOX1, 1);
    // The keypad and side buttons were made without a parent. Adding their layout to the dialog's
    // root layout is what makes the dialog their parent, and so their owner.
    raiz->addLayout(baixo, 1);
    // At the desktop's top left, 12000 by 9000 twips.
    tamanhoExterno(12000, 9000);
    move(0, 0);

    const QColor vermelho(255, 192, 192), verde(192, 255, 192);
    // The colour is kept twice: in the style sheet for display and in the "cor" property for the
    // click handler, which reads it back to know the present state. Both must change together.
    auto pintar = [](QPushButton *b, const QColor &c) {
        b->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
        b->setProperty("cor", c);
    };
    pintar(BTSOM, vermelho);
    pintar(BTVOZ, vermelho);
    // Error codes start at 11, after the numbers kept for the load routines. BTCIENTIFICA is the
    // first key and reports S-0097-00011; BT7 is the twelfth and reports S-0097-00022.
    int n = 0;
    for (QPushButton *b : m_teclas) {
        ++n;
        // The caption is copied here, at connection time, so a later setText on the button would
        // change what is shown but not what the key does.
        const QString leg = b->text();
        connect(b, &QPushButton::clicked, this, [=, this] {
            tratar(QStringLiteral("S-0097-%1").arg(n + 10, 5, 10, QLatin1Char('0')).toUtf8().constData(),
                   (b->objectName() + QStringLiteral("_Click")).toUtf8().constData(), [&] {
                       // The length test alone would also let "+", "X" and "/" through, hence
                       // isDigit. A digit that maquina refuses brings up the notice, and the
                       // display is still redrawn afterwards.
                       if (leg.size() == 1 && leg[0].isDigit()) {
                           if (!maquina.digito(leg.toInt())) MsgBox(QStringLiteral("PARA INICIAR UM NOVO CALCULO TECLE LIMPAR"));
                       } else if (leg == QLatin1String("+")) maquina.operacao(u'+');
                       else if (leg == QLatin1String("---")) maquina.operacao(u'-');
                       else if (leg == QLatin1String("X")) maquina.operacao(u'*');
                       else if (leg == QLatin1String("/")) maquina.operacao(u'/');
                       else if (leg == QLatin1String("%")) maquina.operacao(u'%');
                       else if (leg == QLatin1String("=")) maquina.igual();
                       else if (leg == QLatin1String("LIMPA")) maquina.limpa();
                       else if (leg == QLatin1String("CE")) maquina.ce();
                       else if (b == BTSOM || b == BTVOZ)
                           pintar(b, b->property("cor").value<QColor>() == verde ? vermelho : verde);
                       else if (b == cient || b == finan)
                           MsgBox(QStringLiteral("EM BREVE EM DESENVOLVIMENTO AGUARDE NAS PROXIMAS VERSOES !!!!!"));
                       else if (b == mudar) MsgBox(QStringLiteral("EM CONSTRUCAO ,NA PROXIMA VERSAO"));
                       else if (b == BTSAIR) {
                           // The return skips mostrar(), so the display is not redrawn once the
                           // screen has been unloaded.
                           descarregar();
                           return;
                       }
                       mostrar();
                   });
        });
    }
    // Comes last in the constructor because mostrar() writes to labels, frames and the tape, which
    // must all exist by then.
    tratar("S-0097-00001", "Form_Load", [this] {
        TELA_ATUAL = QStringLiteral("CALCULADORA");
        LBLPROCESSO = QStringLiteral("INICIAR");
        // Its identity only: the calculator offers no operations.
        tratar("S-0097-00002", "IDENTIFICAR_FORMULARIO", [this] {
            // The order counts: the name is looked up from number 97, and LBLPRC is then looked up
            // from that name.
            LBLCFS = QStringLiteral("97");
            LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(97);
            LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
        });
        mostrar();
    });
}

// Searches by the exact caption, with any "&" in it, and returns the first match. "---" finds the
// subtraction key, "-" finds nothing and gives nullptr, so the caller must check the result.
QPushButton *SIS_FRMCALCULADORA::tecla(const QString &legenda) const {
    for (QPushButton *b : m_teclas)
        if (b->text() == legenda) return b;
    return nullptr;
}

// Copies the whole state of maquina to the widgets and keeps nothing itself, so it can be called
// at any time and as often as needed. The entry and subtotal frames are visible exactly when the
// total is not.
void SIS_FRMCALCULADORA::mostrar() {
    LBLT->setText(maquina.entrada());
    LBLOPERACAO->setText(maquina.operacaoPendente());
    LBLSUBTOTAL->setText(maquina.textoSubtotal());
    LBLTOTAL->setText(maquina.textoTotal());
    FRA1->setTitle(maquina.legendaEntrada());
    FRA1->setVisible(!maquina.totalVisivel());
    // The total covers the whole display row.
    FRASUBTOTAL->setVisible(!maquina.totalVisivel());
    FRATOTAL->setVisible(maquina.totalVisivel());
    BtImp->setVisible(maquina.imprimirVisivel());
    // Refills the tape only when its length or its last line differs, which avoids a rebuild on
    // each key. This relies on the tape changing at its end: an edit to an earlier line alone
    // would not be noticed. With both tapes empty the count test stops the expression before
    // item() or last() is reached.
    if (LSTBOX1->count() != maquina.fita().size() ||
        (LSTBOX1->count() && LSTBOX1->item(LSTBOX1->count() - 1)->text() != maquina.fita().last())) {
        LSTBOX1->clear();
        LSTBOX1->addItems(maquina.fita());
        LSTBOX1->scrollToBottom();
    }
}

// ---- Task register -------------------------------------------------------------

namespace {

// What sets the two registers apart is data. The error prefix also decides the number format in
// local(): one ending in "-" gets five digits, any other gets three.
const PerfilTarefa TAREFA{"SIS_FRMCADASTRO_TAREFA", 216, "CADASTRO DE TAREFAS", "CADASTRO TAREFA",
                          "CADASTRO DE TAREFA", "S-0216-"};
const PerfilTarefa RAZAO_AGENDA{"SIS_FRMCADASTRO_RAZAO_AGENDA", 436, "CADASTRO DERAZAO SOCIAL AGENDA",
                                "CADASTRO RAZAO AGENDA", "CADASTRO DE RAZAO AGENDA", "S436", true};

// Builds the error code of a routine. Number 5 becomes "S-0216-00005" for the first profile and
// "S436005" for the second.
QByteArray local(const PerfilTarefa &p, int n) {
    const QString pre = QString::fromLatin1(p.prefixoErro);
    return (pre.endsWith(QLatin1Char('-')) ? pre + QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'))
                                           : pre + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')))
        .toLatin1();
}

}  // namespace

TelaTarefa::TelaTarefa(const PerfilTarefa &p) : m_perfil(p) {
    setObjectName(QString::fromLatin1(p.classe));
    setWindowTitle(QString::fromUtf8(p.caption));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // A row of picture buttons.
    const auto op = [barra](QStyle::StandardPixmap figura) {
        return kit::OpBotao{.autoDefault = std::nullopt, .em = barra, .figura = figura};
    };
    BTALTERAR = kit::botao(nullptr, "BTALTERAR", QStringLiteral("&Alterar"), op(QStyle::SP_FileDialogDetailedView));
    BtSalvar = kit::botao(nullptr, "BtSalvar", QStringLiteral("&Salvar"), op(QStyle::SP_DialogSaveButton));
    BtExcluir = kit::botao(nullptr, "BtExcluir", QStringLiteral("&Excluir"), op(QStyle::SP_TrashIcon));
    BTCancel = kit::botao(nullptr, "BTCancel", QStringLiteral("&Cancelar"), op(QStyle::SP_DialogCancelButton));
    BTAJUDA = kit::botao(nullptr, "BTAJUDA", QStringLiteral("AJUDA"), op(QStyle::SP_DialogHelpButton));
    BTAJUDA->setProperty("semAjuda", true);  // no action on these screens
    BTSAIR = kit::botao(nullptr, "BTSAIR", QStringLiteral("&Sair"), op(QStyle::SP_DialogCloseButton));
    barra->addStretch();
    raiz->addLayout(barra);
    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"));
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *o = new QHBoxLayout(FRAOPCAO);
    LBLAJUDA = new QLabel;
    LBLAJUDA->setObjectName(QStringLiteral("LBLAJUDA"));
    CMBSEL->setMinimumWidth(240);
    auto *esq = new QVBoxLayout;
    LBLSELECAO_ = kit::rotulo(nullptr, "LBLSELECAO");
    esq->addWidget(LBLSELECAO_);
    esq->addWidget(CMBSEL);
    o->addLayout(esq);
    o->addWidget(LBLAJUDA, 1);
    raiz->addWidget(FRAOPCAO);
    FRACADASTRO = new QGroupBox(QString::fromUtf8(p.quadro));
    FRACADASTRO->setObjectName(QStringLiteral("FRACADASTRO"));
    auto *c = new QHBoxLayout(FRACADASTRO);
    TXTNOME = new QLineEdit;
    TXTNOME->setObjectName(QStringLiteral("TXTNOME"));
    // The limit applies to setText as well as to typing: a longer string is cut at 50 characters.
    TXTNOME->setMaxLength(50);
    if (p.rotuloNome) c->addWidget(new QLabel(QStringLiteral("NOME"), FRACADASTRO));
    c->addWidget(TXTNOME, 1);
    LBLCODIGO_ = kit::rotulo(nullptr, "LBLCODIGO");
    c->addWidget(LBLCODIGO_);
    raiz->addWidget(FRACADASTRO);
    GRIDCADASTRO = new FlexGrid;
    GRIDCADASTRO->setObjectName(QStringLiteral("GRIDCADASTRO"));
    // Room above the list, so that in the alteration it starts at its own top.
    m_folgaGrade = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The layout owns the spacer from here on. m_folgaGrade is only a handle for MOSTRAR_OBJETOS
    // to resize it, valid as long as the layout lives.
    raiz->addSpacerItem(m_folgaGrade);
    raiz->addWidget(GRIDCADASTRO, 1);
    m_barra = barra;
    resize(640, 520);

    // Ties a button to a routine with its error number and reported name. The array from local()
    // is a temporary, but it lives until the whole tratar call ends, so constData() stays valid
    // while f runs.
    auto ligar = [this](QPushButton *b, int n, const char *rotina, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [=, this] { tratar(local(m_perfil, n).constData(), rotina, f); });
    };
    ligar(BTALTERAR, 5, "BtAlterar_Click", [this] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
    ligar(BtSalvar, 6, "BTSALVAR_Click", [this] { BtSalvar_Click(); });
    ligar(BtExcluir, 7, "btexcluir_Click", [this] { btexcluir_Click(); });
    ligar(BTCancel, 8, "BTCancel_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
    ligar(BTSAIR, 9, "BTSAIR_Click", [this] { BTSAIR_Click(); });
    connect(GRIDCADASTRO, &FlexGrid::Click, this,
            [this] { tratar(local(m_perfil, 10).constData(), "GRIDCADASTRO_Click", [this] { GRIDCADASTRO_Click(); }); });
    // Runs inside the base constructor, when all widgets exist but the derived part does not. A
    // virtual function overridden in a derived register would not be reached from here;
    // TelaTarefa's own version would run.
    tratar(local(p, 0).constData(), "Form_Load", [this] {
        TELA_ATUAL = QString::fromUtf8(m_perfil.nomeTela);
        LBLFORMULARIO = TELA_ATUAL;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Each routine reports its own failure, under the member's prefix and the
// routine's number.
QString TelaTarefa::localDe(const QString &rotina) const {
    // Shared by both registers, so it holds bare numbers and the prefix is added per instance.
    // Numbers 0 and 5 to 10 are already used directly in the constructor, so a new routine needs
    // one outside both sets. A name not listed gives an empty string.
    static const QHash<QString, int> numeros{{QStringLiteral("INICIAR_TELA"), 1},
                                             {QStringLiteral("CMBSEL_Click"), 2},
                                             {QStringLiteral("LIMPAR_CAMPOS"), 3},
                                             {QStringLiteral("IDENTIFICAR_FORMULARIO"), 4},
                                             {QStringLiteral("MOSTRAR_OBJETOS"), 11},
                                             {QStringLiteral("CARREGAR_GRIDCADASTRO"), 14},
                                             {QStringLiteral("CONSISTE"), 15},
                                             {QStringLiteral("GRAVAR_TAREFA"), 16}};
    const auto n = numeros.constFind(rotina);
    return n == numeros.cend() ? QString() : QString::fromLatin1(local(m_perfil, *n));
}

// The code lives in two places: the string LBLCODIGO, which saving and deleting read, and the
// label LBLCODIGO_, which only displays it. They are cleared together so that the screen never
// shows a code other than the one in use.
void TelaTarefa::LIMPAR_CAMPOS() {
    LBLCODIGO.clear();
    LBLCODIGO_->clear();
    TXTNOME->clear();
}

void TelaTarefa::aposIdentificar() { LBLSELECAO_->setText(LBLSELECAO); }

void TelaTarefa::aoEscolherOperacao(qint32 pse) {
    tratar(local(m_perfil, 2).constData(), "CMBSEL_Click", [&] {
        // No operation is built here yet: each one gives the notice and
        // leaves the mode as it was. The register creates no task.
        Q_UNUSED(pse);
        MsgBox(QStringLiteral("IMPLANTAR JUNTO COM O RAVID"));
        INICIAR_TELA();
    });
}

// Hides the mode-dependent widgets first and then shows those of the current mode, so the result
// does not depend on the mode before. In INICIAR the Alterar and Excluir buttons stay hidden until
// a grid click shows them.
void TelaTarefa::MOSTRAR_OBJETOS() {
    // While a delete is asked (or was answered No) the screen stays as it
    // is: the picked task keeps its buttons.
    if (LBLPROCESSO == QLatin1String("EXCLUIR")) return;
    for (QPushButton *b : {BTCancel, BtSalvar, BTALTERAR, BtExcluir}) b->hide();
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    FRACADASTRO->hide();
    BTSAIR->show();
    BTAJUDA->show();
    FRAOPCAO->show();
    LBLAJUDA->show();
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        rotina("CARREGAR_GRIDCADASTRO", [this] { CARREGAR_GRIDCADASTRO(); });
        // Undoes the layout of ALTERAR. setFixedHeight set both the minimum and the maximum
        // height, so both have to be released or the list would keep its fixed size.
        m_folgaGrade->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        GRIDCADASTRO->setMinimumHeight(0);
        GRIDCADASTRO->setMaximumHeight(QWIDGETSIZE_MAX);
        GRIDCADASTRO->show();
    } else if (LBLPROCESSO == QLatin1String("ALTERAR")) {
        BtSalvar->show();
        BTCancel->show();
        FRACADASTRO->show();
        // The list moves down under the data frame, to its top of 3360
        // twips, at its own height.
        GRIDCADASTRO->setFixedHeight(kit::px(5175));
        QLayout *raiz = layout();
        const int espaco = raiz->spacing();
        // Adds up size hints instead of reading positions, because FRACADASTRO has only just been
        // shown and may not have been laid out yet. If the target top were 224 pixels and the
        // widgets above took 200, the spacer would get 24; if they took 240, qMax would hold it at
        // 0.
        const int acima = raiz->contentsMargins().top() + m_barra->sizeHint().height() + espaco +
                          FRAOPCAO->sizeHint().height() + espaco + FRACADASTRO->sizeHint().height() + espaco;
        m_folgaGrade->changeSize(0, qMax(0, kit::px(3360) - acima), QSizePolicy::Minimum, QSizePolicy::Fixed);
        // A layout does not notice changeSize on a spacer it already holds; without this call it
        // could go on using the cached size.
        raiz->invalidate();
    }
}

// The columns' order is a contract with GRIDCADASTRO_Click, which reads the code from column 0 and
// the name from column 1. encherGrade selects the first task and this then moves to the last:
// three tasks make four rows, so row 3 is current. With no tasks only the header remains and the
// row is left alone.
void TelaTarefa::CARREGAR_GRIDCADASTRO() {
    montarGrade(GRIDCADASTRO, {{u"CODIGO", 900, Alinhamento::Centro}, {u"NOME DA TAREFA", 5000, Alinhamento::Esquerda}});
    if (encherGrade(GRIDCADASTRO, listarTarefas())) GRIDCADASTRO->setRow(GRIDCADASTRO->Rows() - 1);
}

void TelaTarefa::GRIDCADASTRO_Click() {
    // Row 0 is the header, so a grid of one row has no task to pick and a current row below 1 is
    // not a task.
    if (GRIDCADASTRO->Rows() < 2 || GRIDCADASTRO->Row() < 1) return;
    LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO ,ALTERAR OU EXCLUIR"));
    TXTNOME->setText(GRIDCADASTRO->TextMatrix(GRIDCADASTRO->Row(), 1));
    // Kept apart from the box, which the user goes on to edit. alterarTarefa receives it as the
    // old name, and that is how a change made by another station is detected.
    m_nomeLido = TXTNOME->text();
    LBLCODIGO = GRIDCADASTRO->TextMatrix(GRIDCADASTRO->Row(), 0);
    LBLCODIGO_->setText(LBLCODIGO);
    BtExcluir->show();
    BTALTERAR->show();
    BTCancel->show();
}

void TelaTarefa::BtSalvar_Click() {
    // Cleared at the start so that a refusal from an earlier attempt does not outlast it; "VER" is
    // set again only if the name is still empty.
    FLAG_CONSISTE.clear();
    if (TXTNOME->text().isEmpty()) {
        MsgBox(QStringLiteral("FAVOR INFORMAR O  NOME DO TAREFA !"), Botoes::Ok, Icone::Exclamacao,
               QStringLiteral("ATENÇÂO"));
        TXTNOME->setFocus();
        FLAG_CONSISTE = QStringLiteral("VER");
        return;
    }
    // The name as listed when picked; changed meanwhile by another
    // station: nothing written, and the list shows it as it now stands.
    bool gravada = false;
    // gravada starts false and is assigned only when gravarOuRecarregar returns. If the write
    // throws, the assignment is skipped and the value stays false.
    rotina("GRAVAR_TAREFA", [&] {
        gravada = gravarOuRecarregar([&] { alterarTarefa(LBLCODIGO.toInt(), TXTNOME->text(), m_nomeLido); },
                                     [&] {
                                         LBLPROCESSO = QStringLiteral("INICIAR");
                                         INICIAR_TELA();
                                     });
    });
    // On a conflict the second callback has already returned the screen to INICIAR. After any
    // other failure this routine leaves the mode and the typed name as they are, so saving can be
    // tried again.
    if (!gravada) return;
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void TelaTarefa::btexcluir_Click() {
    // Set before the question, so a redraw from then on leaves the picked task's buttons in place.
    // A No returns with the mode still EXCLUIR, and the Alterar and Cancelar buttons each set a
    // new one.
    LBLPROCESSO = QStringLiteral("EXCLUIR");
    if (MsgBox(QStringLiteral("Deseja Realmente Excluir esta TAREFA ?"), Botoes::SimNao, Icone::Nenhum,
               QStringLiteral("ATENÇÃO !")) != Resposta::Sim)
        return;
    // If this throws, the two steps below are not reached: the mode stays EXCLUIR and the list is
    // not reloaded.
    excluirTarefa(LBLCODIGO.toInt());
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void TelaTarefa::BTSAIR_Click() {
    // The names go out before the screen is unloaded, whether or not anything was changed here.
    // When no receiver is found under that name, the step is skipped and the screen just closes.
    if (ReceptorTarefas *r = Receptores<ReceptorTarefas>::buscar(QStringLiteral("SIS_FRMGERSERV")))
        r->recarregarTarefas(nomesTarefas());
    descarregar();
}

// Both constructors add nothing beyond the choice of profile; widgets, handlers and the first load
// all come from TelaTarefa.
SIS_FRMCADASTRO_TAREFA::SIS_FRMCADASTRO_TAREFA() : TelaTarefa(TAREFA) {}
SIS_FRMCADASTRO_RAZAO_AGENDA::SIS_FRMCADASTRO_RAZAO_AGENDA() : TelaTarefa(RAZAO_AGENDA) {}

}  // namespace korv
