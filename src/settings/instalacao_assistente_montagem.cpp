// The installation wizard's layout: the welcome line, the frame of each
// step, the button bar, and the wiring of their events.
#include "settings/instalacao_assistente.h"

#include "platform/maskedit.h"
#include "session/login_teclas.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {

// Enter in a box runs f and is taken; other keys pass.
class EnterFiltro : public QObject {
public:
    // The target is also the filter's parent, so the bare new in ligarEventos leaks nothing: the
    // filter is deleted with its box. The target must not be null, since the filter is installed
    // on it at once.
    EnterFiltro(QObject *alvo, std::function<void()> f) : QObject(alvo), m_f(std::move(f)) { alvo->installEventFilter(this); }
    // Returning true ends the delivery: the box never sees the key, so a line edit emits neither
    // returnPressed nor editingFinished for it. The key's release is another event type and
    // passes.
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Qt tells the two Enter keys apart: Key_Return is the main one and Key_Enter the
        // keypad's. Both are tested, so either works in a box.
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        m_f();
        return true;
    }

private:
    // It must hold something callable, as calling an empty std::function throws. A box where Enter
    // should do nothing is given an empty lambda instead.
    std::function<void()> m_f;
};

}  // namespace

// Builds the whole form before any of it is used: the frames from top to bottom, then the wiring,
// then the registration, and Form_Load last, when every box it may touch exists.
SIS_FRMCONFIGURACAO::SIS_FRMCONFIGURACAO() {
    setObjectName(QStringLiteral("SIS_FRMCONFIGURACAO"));
    setWindowTitle(QStringLiteral("CONFIGURAÇÃO DO SISTEMA KORVANDE"));
    CMBSEL->hide();
    // The one column that holds everything. The montar methods append to it, so the order of their
    // calls is the order on the screen. A hidden widget takes no room in it.
    auto *raiz = new QVBoxLayout(this);

    LBLMSG = new QLabel(QStringLiteral("BENVINDO AO SISTEMA KORVANDE VERSAO 18.0 "), this);
    LBLMSG->setObjectName(QStringLiteral("LBLMSG"));
    QFont f = LBLMSG->font();
    f.setBold(true);
    // The size follows the label's own font: 10 points become 13. font() gave a copy, so nothing
    // shows until setFont hands it back.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    LBLMSG->setFont(f);
    raiz->addWidget(LBLMSG);

    montarQuadroSenha(raiz);
    montarQuadroEmpresa(raiz);
    montarQuadroRegional(raiz);
    montarQuadrosModulos(raiz);
    montarBarra(raiz);
    // This has to follow all the montar calls. It finds the boxes with findChildren, which lists
    // just those already made, and it connects buttons that montarBarra creates. A frame built
    // after it would get no case handling and no Enter filter.
    ligarEventos();

    // The form enters the list of ReceptorCep receivers under CONFIGURACAO, which differs from its
    // object name; a lookup has to use this same text.
    Receptores<ReceptorCep>::registrar(QStringLiteral("CONFIGURACAO"), this);
    Form_Load();
}

// Creates the boxes first and then lays them out from one list of caption and box pairs, so a new
// field needs both its creation and an entry in the list.
void SIS_FRMCONFIGURACAO::montarQuadroSenha(QVBoxLayout *raiz) {
    // Supervisor and activity.
    FRASENHA = kit::quadro(this, "FRASENHA", QString::fromUtf8("INFORME OS DADOS PARA PODEMOS CADASTRAR A SUA EMPRESA"), {.ecomercialLiteral = true});
    {
        auto *g = new QGridLayout(FRASENHA);
        TXTEMPRESA = kit::caixa(FRASENHA, "TXTEMPRESA", {.maximo = 100});
        TXTSUPERVISOR = kit::caixa(FRASENHA, "TXTSUPERVISOR", {.maximo = 20});
        // Unlike the firm and supervisor boxes, the two password boxes get no maximum length here.
        // Password echo only changes what is drawn: text() still returns what was typed.
        TXTSHASUPERVISOR = kit::caixa(FRASENHA, "TXTSHASUPERVISOR");
        TXTSHASUPERVISOR->setEchoMode(QLineEdit::Password);
        TXTSHASUPERVISOR1 = kit::caixa(FRASENHA, "TXTSHASUPERVISOR1");
        TXTSHASUPERVISOR1->setEchoMode(QLineEdit::Password);
        CMBATIVIDADE = kit::combo(FRASENHA, "CMBATIVIDADE");
        int l = 0;
        for (auto [rotulo, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
                 {"REGISTRATO PARA", TXTEMPRESA},
                 {"SUPERVISOR", TXTSUPERVISOR},
                 {"SENHA DO SUPERVISOR", TXTSHASUPERVISOR},
                 {"CONFIRME A SENHA", TXTSHASUPERVISOR1},
                 {"ATIVIDADE DO SISTEMA", CMBATIVIDADE}}) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), FRASENHA), l, 0);
            // The row advances here, after the caption above has used it, so caption and box share
            // a row. The five pairs fill rows 0 to 4 and leave l at 5.
            g->addWidget(w, l++, 1);
        }
        // Row 5 is empty and takes all the spare height, which keeps the five filled rows together
        // at the top.
        g->setRowStretch(l, 1);
    }
    // The stretch of 1 lets the frame grow with the window. Frames with the same stretch share the
    // spare height when shown together, while the button bar, added without one, keeps its own
    // height.
    raiz->addWidget(FRASENHA, 1);
}

// Lays the fields out in two halves, captions in columns 0 and 2 and boxes in columns 1 and 3,
// over rows 0 to 10. Creation and placement are separate steps: Qt's default tab order follows the
// creation order, so moving a box in the grid alone does not move it in that order.
void SIS_FRMCONFIGURACAO::montarQuadroEmpresa(QVBoxLayout *raiz) {
    // The firm's company data.
    FRAEMPRESA = kit::quadro(this, "FRAEMPRESA", QString::fromUtf8("CADASTRE AGORA OS DADOS DE SUA EMPRESA"), {.ecomercialLiteral = true});
    {
        auto *g = new QGridLayout(FRAEMPRESA);
        TXTNOME = kit::caixa(FRAEMPRESA, "TXTNOME", {.maximo = 150});
        TXTFANTASIA = kit::caixa(FRAEMPRESA, "TXTFANTASIA", {.maximo = 150});
        MSKCEP = kit::mascara(FRAEMPRESA, "MSKCEP", {.mascara = QStringLiteral("#####-###")});
        BTCEP = new QPushButton(QStringLiteral("CEP"), FRAEMPRESA);
        BTCEP->setObjectName(QStringLiteral("BTCEP"));
        // A push button inside a dialog is auto-default unless told otherwise, and Enter could
        // then press it. With this off, the button answers to a click or the space bar.
        BTCEP->setAutoDefault(false);
        TXTENDERECO = kit::caixa(FRAEMPRESA, "TXTENDERECO", {.maximo = 150});
        TXTNUMERO = kit::caixa(FRAEMPRESA, "TXTNUMERO", {.maximo = 20});
        TXTCOMPLEMENTO = kit::caixa(FRAEMPRESA, "TXTCOMPLEMENTO", {.maximo = 60});
        TXTBAIRRO = kit::caixa(FRAEMPRESA, "TXTBAIRRO", {.maximo = 100});
        CMBREGIAO = kit::combo(FRAEMPRESA, "CMBREGIAO", {.editavel = true, .guardarDigitado = true});
        CMBCIDADE = kit::combo(FRAEMPRESA, "CMBCIDADE", {.editavel = true, .guardarDigitado = true});
        LBLUF = new QLabel(FRAEMPRESA);
        LBLUF->setObjectName(QStringLiteral("LBLUF"));
        // The label starts empty; the minimum width reserves its place beside the city box from
        // the start.
        LBLUF->setMinimumWidth(kit::px(500));
        CMBLOCAL = kit::combo(FRAEMPRESA, "CMBLOCAL", {.editavel = true, .guardarDigitado = true});
        CMBLOGRADOURO = kit::combo(FRAEMPRESA, "CMBLOGRADOURO", {.editavel = true, .guardarDigitado = true});
        // A typed city or place holds no more than its column: the server
        // would refuse a longer text and the step would end the program.
        CMBCIDADE->lineEdit()->setMaxLength(100);
        // lineEdit() is null for a list that is not editable, so both lists must stay editable for
        // these calls. The limit also cuts text set by code: a place of 12 characters would show
        // its first 10.
        CMBLOCAL->lineEdit()->setMaxLength(10);
        TXTDDD = kit::caixa(FRAEMPRESA, "TXTDDD", {.maximo = 4});
        MSKTEL = kit::fone(FRAEMPRESA, "MSKTEL", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
        MSKFAX = kit::fone(FRAEMPRESA, "MSKFAX", {.mascara = QLatin1String(MASCARA_FONE_PONTO)});
        TXTEMAIL = kit::caixa(FRAEMPRESA, "TXTEMAIL", {.maximo = 100});
        TXTSITE = kit::caixa(FRAEMPRESA, "TXTSITE", {.maximo = 100});
        TXTCCM = kit::caixa(FRAEMPRESA, "TXTCCM", {.maximo = 30});
        TXTIE = kit::caixa(FRAEMPRESA, "TXTIE", {.maximo = 30});
        MSKCNPJ = kit::mascara(FRAEMPRESA, "MSKCNPJ", {.mascara = QLatin1String(MASCARA_CNPJ)});
        TXTMSG = kit::caixa(FRAEMPRESA, "TXTMSG", {.maximo = 255});
        TXTHRAT = kit::caixa(FRAEMPRESA, "TXTHRAT", {.maximo = 60});
        TXTSAC = kit::caixa(FRAEMPRESA, "TXTSAC", {.maximo = 60});
        // Set here because this box goes into the grid through parL, which sets no width; par
        // gives its boxes their minimum itself.
        MSKCEP->setMinimumWidth(kit::px(1800));
        auto *cep = new QHBoxLayout;
        cep->addWidget(MSKCEP);
        cep->addWidget(BTCEP);
        auto *cidade = new QHBoxLayout;
        cidade->addWidget(CMBCIDADE, 1);
        cidade->addWidget(LBLUF);
        // Puts the caption at column c and the box at c + 1: par(3, 2, ...) fills columns 2 and 3
        // of row 3. An odd c would land on the other half's cells.
        auto par = [&](int l, int c, const char *rotulo, QWidget *w) {
            w->setMinimumWidth(kit::px(2900));
            g->addWidget(kit::rotulo(FRAEMPRESA, nullptr, QString::fromUtf8(rotulo)), l, c);
            g->addWidget(w, l, c + 1);
        };
        // The same for a cell that holds two widgets. The inner layouts are made without a parent,
        // and addLayout gives them to the grid.
        auto parL = [&](int l, int c, const char *rotulo, QLayout *lay) {
            g->addWidget(kit::rotulo(FRAEMPRESA, nullptr, QString::fromUtf8(rotulo)), l, c);
            g->addLayout(lay, l, c + 1);
        };
        par(0, 0, "NOME DA EMPRESA :", TXTNOME);
        par(0, 2, "FANTASIA :", TXTFANTASIA);
        parL(1, 0, "INFORME O CEP TECLE ENTER", cep);
        par(1, 2, "ENDEREÇO COMPLETO DA EMPRESA  :", TXTENDERECO);
        par(2, 0, "NUMERO", TXTNUMERO);
        par(2, 2, "COMPLEMENTO", TXTCOMPLEMENTO);
        par(3, 0, "BAIRRO", TXTBAIRRO);
        par(3, 2, "REGIÃO", CMBREGIAO);
        parL(4, 0, "CIDADE / ESTADO", cidade);
        par(4, 2, "LOCAL DA EMPRESA", CMBLOCAL);
        par(5, 0, "DDD:", TXTDDD);
        par(5, 2, "TELEFONE :", MSKTEL);
        par(6, 0, "FAX :", MSKFAX);
        par(6, 2, "EMAIL :", TXTEMAIL);
        par(7, 0, "SITE :", TXTSITE);
        par(7, 2, "INSCRIÇAO MUNICIPAL:", TXTCCM);
        par(8, 0, "INSCRIÇAO ESTADUAL:", TXTIE);
        par(8, 2, "CNPJ/CGC:", MSKCNPJ);
        par(9, 0, "MENSAGEM DE PROPAGANDA :", TXTMSG);
        par(9, 2, "HORARIO DE ATENDIMENTO :", TXTHRAT);
        par(10, 0, "SAC :SERVIÇO ATD AO CLIENTE", TXTSAC);
        // The street-kind box has no caption; nothing fills or reads it.
        g->addWidget(CMBLOGRADOURO, 10, 3);
        // The two box columns share the spare width equally; the caption columns have no stretch
        // and keep the width they need.
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        // Row 11 is the first empty one and takes the spare height. A field added on that row
        // would stretch with it, so this number has to move along with the last row.
        g->setRowStretch(11, 1);
    }
    raiz->addWidget(FRAEMPRESA, 1);
}

// Builds the five editable lists, with their typed length limited before any text goes in, and
// places them as caption and list pairs in rows 0 to 4.
void SIS_FRMCONFIGURACAO::montarQuadroRegional(QVBoxLayout *raiz) {
    // Regional settings.
    FRACOFREGIONAL = kit::quadro(this, "FRACOFREGIONAL", QString::fromUtf8("CONFIGURACOES REGIONAIS"), {.ecomercialLiteral = true});
    {
        auto *g = new QGridLayout(FRACOFREGIONAL);
        CMBPAIS = kit::combo(FRACOFREGIONAL, "CMBPAIS", {.editavel = true, .guardarDigitado = true});
        CMBCODAREA = kit::combo(FRACOFREGIONAL, "CMBCODAREA", {.editavel = true, .guardarDigitado = true});
        CMBIDIOMA = kit::combo(FRACOFREGIONAL, "CMBIDIOMA", {.editavel = true, .guardarDigitado = true});
        CMBMOEDA = kit::combo(FRACOFREGIONAL, "CMBMOEDA", {.editavel = true, .guardarDigitado = true});
        CMBSIGLA = kit::combo(FRACOFREGIONAL, "CMBSIGLA", {.editavel = true, .guardarDigitado = true});
        // Each holds no more than its column of the general settings row.
        for (auto [caixa, largura] : {std::pair{CMBPAIS, 100}, std::pair{CMBCODAREA, 10}, std::pair{CMBIDIOMA, 60},
                                      std::pair{CMBMOEDA, 60}, std::pair{CMBSIGLA, 10}})
            caixa->lineEdit()->setMaxLength(largura);
        int l = 0;
        for (auto [rotulo, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
                 {"PAIS", CMBPAIS}, {"COD.AREA", CMBCODAREA}, {"IDIOMA", CMBIDIOMA},
                 {"MOEDA PADRAO", CMBMOEDA}, {"SIGLA", CMBSIGLA}}) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), FRACOFREGIONAL), l, 0);
            g->addWidget(w, l++, 1);
        }
        // The note takes row 5 across both columns, and l++ leaves the stretch below on row 6. It
        // is text only: this method does not test the computer's number format.
        g->addWidget(new QLabel(QStringLiteral("O SEU COMPUTADOR DEVE ESTAR CONFIGURADO COMO 9.999.999,00"),
                                FRACOFREGIONAL),
                     l++, 0, 1, 2);
        g->setRowStretch(l, 1);
    }
    raiz->addWidget(FRACOFREGIONAL, 1);
}

// Adds three separate frames to the column. Only the first gets a stretch, so it takes the spare
// height while the applications and activity frames keep their own.
void SIS_FRMCONFIGURACAO::montarQuadrosModulos(QVBoxLayout *raiz) {
    // Modules to install.
    FRASELINSTALA = kit::quadro(this, "FRASELINSTALA", QString::fromUtf8("SELECIONE A OPÇAO DE INSTALAÇAO"), {.ecomercialLiteral = true});
    {
        auto *h = new QHBoxLayout(FRASELINSTALA);
        // This title holds an ampersand, which Qt would otherwise read as the mark of a shortcut
        // letter and not draw, so ecomercialLiteral has a visible effect here.
        FRAESTQVENDA = kit::quadro(FRASELINSTALA, "FRAESTQVENDA", QString::fromUtf8("ESTOQUE & VENDAS"), {.ecomercialLiteral = true});
        FRAFINANCEIRO = kit::quadro(FRASELINSTALA, "FRAFINANCEIRO", QString::fromUtf8("FINANCEIRO"), {.ecomercialLiteral = true});
        FRAFISCAL = kit::quadro(FRASELINSTALA, "FRAFISCAL", QString::fromUtf8("FISCAL"), {.ecomercialLiteral = true});
        FRAESTATISTICA = kit::quadro(FRASELINSTALA, "FRAESTATISTICA", QString::fromUtf8("ESTATISTICA"), {.ecomercialLiteral = true});
        CHKESTOQUE = kit::marca(FRAESTQVENDA, "CHKESTOQUE", QString::fromUtf8("ESTOQUE"));
        CHKVENDAS = kit::marca(FRAESTQVENDA, "CHKVENDAS", QString::fromUtf8("VENDAS"));
        CHKFINANCEIRO = kit::marca(FRAFINANCEIRO, "CHKFINANCEIRO", QString::fromUtf8("FINANCEIRO"));
        CHKNOTAFISCAL = kit::marca(FRAFISCAL, "CHKNOTAFISCAL", QString::fromUtf8("NOTA FISCAL"));
        CHKESTATISTICA = kit::marca(FRAESTATISTICA, "CHKESTATISTICA", QString::fromUtf8("ESTATISTICA"));
        // Gives the group its layout, with one or two check boxes at the top, and appends it to
        // the row, so the order of the calls is the order from left to right. The second box may
        // be null, the first may not. Call it once for each group: a widget takes only one layout.
        auto coluna = [&](QGroupBox *q, QCheckBox *a, QCheckBox *b) {
            auto *v = new QVBoxLayout(q);
            v->addWidget(a);
            if (b) v->addWidget(b);
            v->addStretch(1);
            h->addWidget(q);
        };
        coluna(FRAESTQVENDA, CHKESTOQUE, CHKVENDAS);
        coluna(FRAFINANCEIRO, CHKFINANCEIRO, nullptr);
        coluna(FRAFISCAL, CHKNOTAFISCAL, nullptr);
        coluna(FRAESTATISTICA, CHKESTATISTICA, nullptr);
    }
    raiz->addWidget(FRASELINSTALA, 1);
    FRAESPECIAL = kit::quadro(this, "FRAESPECIAL", QString::fromUtf8("APLICATIVOS"), {.ecomercialLiteral = true});
    {
        auto *h = new QHBoxLayout(FRAESPECIAL);
        CHKBANCO = kit::marca(FRAESPECIAL, "CHKBANCO", QString::fromUtf8("BANCO DE DADOS"));
        CHKCOMUNICACAO = kit::marca(FRAESPECIAL, "CHKCOMUNICACAO", QString::fromUtf8("COMUNICAÇÃO INTERNA"));
        CHKACESSORIA = kit::marca(FRAESPECIAL, "CHKACESSORIA", QString::fromUtf8("ACESSORIA EMPRESARIAL"));
        CHKFOLHAPAG = kit::marca(FRAESPECIAL, "CHKFOLHAPAG", QString::fromUtf8("FOLHA DE PAGAMENTO"));
        for (QCheckBox *c : {CHKBANCO, CHKCOMUNICACAO, CHKACESSORIA, CHKFOLHAPAG}) h->addWidget(c);
    }
    raiz->addWidget(FRAESPECIAL);
    FRAGESTAOEMPRESARIAL = kit::quadro(this, "FRAGESTAOEMPRESARIAL", QString::fromUtf8("ATIVIDADE"), {.ecomercialLiteral = true});
    {
        auto *h = new QHBoxLayout(FRAGESTAOEMPRESARIAL);
        LBLATIVIDADE = new QLabel(FRAGESTAOEMPRESARIAL);
        LBLATIVIDADE->setObjectName(QStringLiteral("LBLATIVIDADE"));
        h->addWidget(LBLATIVIDADE);
    }
    raiz->addWidget(FRAGESTAOEMPRESARIAL);
}

// The frame is a local variable, so other code reaches it through the form's children or its
// object name; the buttons are kept in members.
void SIS_FRMCONFIGURACAO::montarBarra(QVBoxLayout *raiz) {
    // The button bar.
    auto *PICTBOTOES = new QFrame(this);
    PICTBOTOES->setObjectName(QStringLiteral("PICTBOTOES"));
    auto *barra = new QHBoxLayout(PICTBOTOES);
    barra->setContentsMargins(0, 0, 0, 0);
    // Added before the buttons, this stretch takes the free width and pushes them to the right
    // edge.
    barra->addStretch(1);
    // The bar's layout travels in .em, which is why no addWidget follows for the buttons; they are
    // created in the order they stand in the bar.
    const kit::OpBotao comoBarra{.minLargura = kit::px(1200), .minAltura = kit::px(600), .em = barra};
    BTABORTAR = kit::botao(PICTBOTOES, "BTABORTAR", QString::fromUtf8("ABORTAR"), comoBarra);
    BTVOLTAR = kit::botao(PICTBOTOES, "BTVOLTAR", QString::fromUtf8("VOLTAR"), comoBarra);
    BTAVANCAR = kit::botao(PICTBOTOES, "BTAVANCAR", QString::fromUtf8("AVANÇAR"), comoBarra);
    BTSAIR = kit::botao(PICTBOTOES, "BTSAIR", QString::fromUtf8("SAIR"), comoBarra);
    raiz->addWidget(PICTBOTOES);
}

// The searches are recursive, so the first loop also reaches the line edits inside the editable
// lists. The last loop skips those on purpose: an editable list holds the focus itself and hands
// keys on to its line edit, so a filter on the list meets Enter first.
void SIS_FRMCONFIGURACAO::ligarEventos() {
    // Only the e-mail changes case, to lower case; the rest stays as typed.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != TXTEMAIL) manterComoDigitado(e);
    for (QComboBox *c : findChildren<QComboBox *>()) manterComoDigitado(c);
    // The loop above left this box out, so the two case rules are not both applied to it.
    manterMinusculas(TXTEMAIL);
    // The password boxes take no full stop, as the login's password box
    // takes none: a supervisor's password set here with one could never be
    // typed at the login.
    for (QLineEdit *e : {TXTSHASUPERVISOR, TXTSHASUPERVISOR1})
        new FiltroTeclas(e, [](QKeyEvent *k) { return ehTecla(k, QLatin1Char('.')); });

    // The form is the context object of these connections, so Qt drops them when the form is
    // destroyed and no lambda runs on a dead this.
    connect(BTAVANCAR, &QPushButton::clicked, this, [this] { BTAVANCAR_Click(); });
    connect(BTCEP, &QPushButton::clicked, this, [this] { BTCEP_Click(); });
    connect(BTABORTAR, &QPushButton::clicked, this, [this] { BtAbortar_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    // activated fires for the user's choice only, not when code fills the list or sets its text. A
    // chosen city can run the handler again through editingFinished on leaving the box, so the
    // handler has to bear being repeated.
    connect(CMBCIDADE, &QComboBox::activated, this, [this](int) { CMBCIDADE_Click(); });
    // A city typed in full gives its state as a chosen one does.
    connect(CMBCIDADE->lineEdit(), &QLineEdit::editingFinished, this, [this] { CMBCIDADE_Click(); });
    // The loop below must keep skipping this box. Qt calls the filter installed last first, so an
    // empty one added there would take Enter and MSKCEP_Enter would never run.
    new EnterFiltro(MSKCEP, [this] { MSKCEP_Enter(); });
    // Enter in any other box of the steps does nothing: taken there, it
    // never reaches the dialog, which would press one of the bar's buttons.
    for (QGroupBox *passo : {FRASENHA, FRAEMPRESA, FRACOFREGIONAL})
        for (QWidget *w : passo->findChildren<QWidget *>())
            if (w != MSKCEP && ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())) ||
                                qobject_cast<QComboBox *>(w)))
                new EnterFiltro(w, [] {});
}

}  // namespace korv
