/*
 * Builds the security form, fills its controls from the stored row and writes changes back.
 * LBLPROCESSO holds the mode, and a change of mode sets it first and then calls INICIAR_TELA:
 * INICIAR offers the operation list, SEL shows the row, ALTERAR offers APLICAR and REPARAR is the
 * installation visit. Columns find their controls by name: the layout code registers boxes and
 * option buttons in controles, and ligacoes names the control and kind for each column, both for
 * showing and for saving. MOSTRAR_CONFIGURACAO leaves in m_lida what was shown, and
 * GRAVAR_CONFIGURACAO passes it on with the current values, so showing has to come before saving.
 */
#include "settings/seguranca_tela.h"

#include "core/banco.h"
#include "core/configuracoes.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "settings/cadeia_instalacao.h"
#include "settings/seguranca_tabelas.h"
#include "settings/seguranca_tela_dados.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

using namespace seguranca;

namespace {

// The mode word of the installation visit (the start routine shows the
// stored settings in it).
const QString INSTALACAO = QStringLiteral("REPARAR");
// Compared with LBLPSE in MOSTRAR_BOTOES: in SEL, only an operation with this number brings up
// ALTERAR. Text that is not a number converts to 0 and so does not match.
constexpr qint32 PSE_ALTERAR = 1880;

// Turns a control into the text its column stores. MOSTRAR_CONFIGURACAO and GRAVAR_CONFIGURACAO
// both use it, so an untouched control gives the same text on both sides and does not count as a
// change.
QString valor(const QAbstractButton *b, Tipo tipo) {
    // Everything but a chosen button gives "C/SHA", so a form with neither access mode chosen is
    // saved as restricted.
    if (tipo == Tipo::Modo) return b->isChecked() ? QStringLiteral("LIVRE") : QStringLiteral("C/SHA");
    // A check box is asked for its checkState because isChecked is also true for a partly checked
    // box; only a full tick may give "S".
    if (auto *c = qobject_cast<const QCheckBox *>(b))
        return c->checkState() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N");
    return b->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

// The order of the steps matters: the header makes TABGERAL, which the pages need as parent, and
// the general page makes FRAACESSOGER, which the access page registers in quadros. Controls are
// registered and given their defaults before the signals are connected, and Form_Load comes last
// because it works on all of them.
SIS_FRMCONFSEGURANCA::SIS_FRMCONFSEGURANCA() {
    setObjectName(QStringLiteral("SIS_FRMCONFSEGURANCA"));
    setWindowTitle(QStringLiteral("CONFIGURAÇAO DO MODULO DE SEGURANÇA"));
    auto *raiz = new QVBoxLayout(this);

    montarBarra(raiz);
    montarCabecalho(raiz);
    // The order of the addTab calls fixes the tab indexes: GERAL gets 0, the one MOSTRAR_OBJETOS
    // selects, then ACESSO 1 and NIVEL 2.
    montarPaginaGeral();
    montarPaginaAcesso();

    FRANIVEL = new QGroupBox(TABGERAL);
    TABGERAL->addTab(FRANIVEL, QStringLiteral("NIVEL"));
    // Without the tabs, what is shown keeps to the top.
    raiz->addStretch();

    // The controls of the general page enter controles here; those of the access page are entered
    // as they are made. The text must match the control name used in ligacoes, since that name is
    // the only link between column and widget.
    const std::pair<const char *, QAbstractButton *> gerais[] = {
        {"OPTSHGLIVRE", OPTSHGLIVRE}, {"OPTSHGRESTRITO", OPTSHGRESTRITO}, {"OPTSHENTRAS", OPTSHENTRAS},
        {"OPTSHAENTRAN", OPTSHAENTRAN}, {"OPTSHSAIRN", OPTSHSAIRN},       {"OPTSHSAIRS", OPTSHSAIRS},
        {"CHKGER", CHKGER},           {"CHKUSER", CHKUSER},               {"CHKDEDODURO", CHKDEDODURO}};
    for (const auto &[nome, b] : gerais) {
        b->setObjectName(QString::fromLatin1(nome));
        controles.insert(b->objectName(), b);
    }

    // The state before anything stored is shown.
    OPTSHGRESTRITO->setChecked(true);
    // Each pair of option buttons has its own group box as parent, so Qt excludes within the pair
    // only, and one button of each pair needs choosing here.
    OPTSHAENTRAN->setChecked(true);
    OPTSHSAIRN->setChecked(true);
    CHKGER->setChecked(true);
    CHKUSER->setChecked(true);

    // Connected only after the defaults are set; otherwise choosing OPTSHGRESTRITO above would
    // already run its handler during construction.
    ligarEventos();
    // Its routines each carry their own handler.
    guardaDoCiclo(Guarda::Ciclo);
    Form_Load();
}

// Makes all six buttons once, whatever the mode; MOSTRAR_BOTOES later decides which of them are
// seen.
void SIS_FRMCONFSEGURANCA::montarBarra(QVBoxLayout *raiz) {
    PICTBOTOES = new QWidget(this);
    auto *lb = new QHBoxLayout(PICTBOTOES);
    BTCancel = kit::botao(PICTBOTOES, nullptr, QStringLiteral("&Cancelar"));
    BTAPLICAR = kit::botao(PICTBOTOES, nullptr, QStringLiteral("APLICAR"));
    BTABORTAR = kit::botao(PICTBOTOES, nullptr, QStringLiteral("ABORTAR"));
    BTSAIR = kit::botao(PICTBOTOES, nullptr, QStringLiteral("SAIR"));
    BTALTERAR = kit::botao(PICTBOTOES, nullptr, QStringLiteral("ALTERAR"));
    BTAVANCAR = kit::botao(PICTBOTOES, nullptr, QStringLiteral("AVANÇAR"));
    for (QPushButton *b : {BTCancel, BTAPLICAR, BTABORTAR, BTSAIR, BTALTERAR, BTAVANCAR}) lb->addWidget(b);
    lb->addStretch();
    raiz->addWidget(PICTBOTOES);
}

void SIS_FRMCONFSEGURANCA::montarCabecalho(QVBoxLayout *raiz) {
    FRAOPCAO = new QGroupBox(this);
    auto *lo = new QHBoxLayout(FRAOPCAO);
    // CMBSEL is not made here and must already exist. The layout makes it a child of FRAOPCAO, so
    // hiding that frame hides the operation list too.
    lo->addWidget(CMBSEL, 1);
    raiz->addWidget(FRAOPCAO);

    FRADADOS = new QGroupBox(QStringLiteral("PAINEL DE CONTROLE-SEGURANÇA"), this);
    auto *ld = new QVBoxLayout(FRADADOS);
    for (const char *l : {"1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA", "2-PERMITE CONFIGURAR DOCUMENTO FISCAL DE SAIDA",
                          "3-PERMITE CONFIGURAR DADOS DO SPED", "4-PERMITE CONFIGURAR DADOS DA NOTA FISCAL",
                          "5-PERMITE CONFIGURAR PARAMETROS DO ACESSO TECNICO",
                          "6-PERMITE CONFIGURAÇÃO EXIBIÇÃO E ABERTURAS DE TELA", "6-PERMITE PERSONIFICAR RELATORIOS "})
        ld->addWidget(new QLabel(QString::fromUtf8(l), FRADADOS));
    raiz->addWidget(FRADADOS);

    TABGERAL = new TabStrip(this);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    raiz->addWidget(TABGERAL, 1);
}

// Nesting decides what disappears together: FRASEGURANCA and FRAACESSO are siblings inside
// FRAACESSOGER, so hiding FRAACESSO in free mode keeps the choice between free and restricted in
// reach.
void SIS_FRMCONFSEGURANCA::montarPaginaGeral() {
    // Tab "GERAL".
    FRAGERAL = new QGroupBox(TABGERAL);
    auto *lg = new QVBoxLayout(FRAGERAL);
    FRAACESSOGER = new QGroupBox(QStringLiteral("ACESSO GERAL"), FRAGERAL);
    auto *lag = new QVBoxLayout(FRAACESSOGER);
    FRASEGURANCA = new QGroupBox(QStringLiteral("SEGURANÇA DO SISTEMA"), FRAACESSOGER);
    auto *ls = new QHBoxLayout(FRASEGURANCA);
    OPTSHGLIVRE = new QRadioButton(QStringLiteral("LIVRE SEM SENHA"), FRASEGURANCA);
    OPTSHGRESTRITO = new QRadioButton(QStringLiteral("RESTRITO COM SENHA"), FRASEGURANCA);
    ls->addWidget(OPTSHGLIVRE);
    ls->addWidget(OPTSHGRESTRITO);
    lag->addWidget(FRASEGURANCA);
    FRAACESSO = new QGroupBox(QStringLiteral("CONFIGURAÇÃO DE ACESSO"), FRAACESSOGER);
    auto *la = new QGridLayout(FRAACESSO);
    FRAENTRAR = new QGroupBox(QStringLiteral("OPÇAO DE ACESSIBILIDADE AO ENTRAR"), FRAACESSO);
    auto *le = new QVBoxLayout(FRAENTRAR);
    OPTSHENTRAS = new QRadioButton(QStringLiteral("ACESSO COM SENHA"), FRAENTRAR);
    OPTSHAENTRAN = new QRadioButton(QStringLiteral("ACESSO LIVRE PARA ENTRAR"), FRAENTRAR);
    le->addWidget(OPTSHENTRAS);
    le->addWidget(OPTSHAENTRAN);
    FRASAIR = new QGroupBox(QStringLiteral("OPÇAO DE ACESSIBILIDADE AO SAIR"), FRAACESSO);
    auto *lsa = new QVBoxLayout(FRASAIR);
    OPTSHSAIRN = new QRadioButton(QStringLiteral("LIVRE PARA SAIR"), FRASAIR);
    OPTSHSAIRS = new QRadioButton(QStringLiteral("SENHA PARA SAIR DO SISTEMA"), FRASAIR);
    lsa->addWidget(OPTSHSAIRN);
    lsa->addWidget(OPTSHSAIRS);
    CHKGER = new QCheckBox(QStringLiteral("ATIVAR CONTROLE DO GERENTE"), FRAACESSO);
    CHKUSER = new QCheckBox(QStringLiteral("ATIVAR CONTROLE DO USUARIO"), FRAACESSO);
    CHKDEDODURO = new QCheckBox(QStringLiteral("ATIVAR DEDO DURO"), FRAACESSO);
    la->addWidget(FRAENTRAR, 0, 0);
    la->addWidget(FRASAIR, 0, 1);
    la->addWidget(CHKGER, 1, 0);
    la->addWidget(CHKUSER, 1, 1);
    la->addWidget(CHKDEDODURO, 2, 0);
    lag->addWidget(FRAACESSO);
    lg->addWidget(FRAACESSOGER);
    FRAREGISTRO = new QGroupBox(QStringLiteral("REGISTRO"), FRAGERAL);
    auto *lr = new QHBoxLayout(FRAREGISTRO);
    LBLREGISTRO = new QLabel(FRAREGISTRO);
    lr->addWidget(new QLabel(QStringLiteral("REGISTRADO PARA:"), FRAREGISTRO));
    lr->addWidget(LBLREGISTRO, 1);
    lg->addWidget(FRAREGISTRO);
    lg->addStretch();
    TABGERAL->addTab(FRAGERAL, QStringLiteral("GERAL"));
}

// Makes the buttons, frames and boxes from the table that modulos returns, so a new module or
// function is a table entry and needs no layout code. A module button also needs an entry in
// LOCAIS to report its own place code.
void SIS_FRMCONFSEGURANCA::montarPaginaAcesso() {
    // Tab "ACESSO": the module buttons over the module frames, which share
    // one place.
    auto *acesso = new QWidget(TABGERAL);
    auto *lac = new QVBoxLayout(acesso);
    PICBTACESSO1 = new QWidget(acesso);
    auto *lbt = new QGridLayout(PICBTACESSO1);
    lac->addWidget(PICBTACESSO1);
    // Every module frame goes into cell 0,0 of this grid, so they lie on top of each other and
    // visibility alone decides which one is seen.
    auto *lugar = new QGridLayout;
    lac->addLayout(lugar, 1);
    auto *geral = kit::botao(PICBTACESSO1, nullptr, QStringLiteral("GERAL"));
    geral->setObjectName(QStringLiteral("BTPARGERAL"));
    botoes.insert(QStringLiteral("BTPARGERAL"), geral);
    // This frame belongs to the tab GERAL but is listed with the module frames, so
    // botaoModulo_Click switches it by the same rule.
    quadros.insert(QStringLiteral("FRAACESSOGER"), FRAACESSOGER);
    lbt->addWidget(geral, 0, 0);
    int nm = 0;
    const ModuloSeguranca *ms = modulos(&nm);
    for (int i = 0; i < nm; ++i) {
        const ModuloSeguranca &m = ms[i];
        auto *b = kit::botao(PICBTACESSO1, nullptr, QString::fromUtf8(m.legendaBotao));
        b->setObjectName(QString::fromLatin1(m.botao));
        botoes.insert(b->objectName(), b);
        // Six buttons to a row, with GERAL already in the first cell, hence i + 1. Module 0 lands
        // in row 0, column 1; module 4 in row 0, column 5; module 5 in row 1, column 0.
        lbt->addWidget(b, (i + 1) / 6, (i + 1) % 6);
        auto *q = new QGroupBox(QString::fromUtf8(m.legendaQuadro), acesso);
        q->setObjectName(QString::fromLatin1(m.quadro));
        quadros.insert(q->objectName(), q);
        auto *lq = new QHBoxLayout(q);
        auto *qm = new QGroupBox(QString::fromUtf8(m.quadroMestre), q);
        auto *lqm = new QVBoxLayout(qm);
        auto *mestre = new QCheckBox(QString::fromUtf8(m.legendaMestre), qm);
        mestre->setObjectName(QString::fromLatin1(m.caixaMestre));
        // The master box is registered like any other control and is read and stored on its own;
        // ticking it does not change the function boxes.
        controles.insert(mestre->objectName(), mestre);
        lqm->addWidget(mestre);
        lqm->addStretch();
        auto *qe = new QGroupBox(QString::fromUtf8(m.quadroEntrar), q);
        auto *qs = new QGroupBox(QString::fromUtf8(m.quadroSair), q);
        auto *lqe = new QVBoxLayout(qe);
        auto *lqs = new QVBoxLayout(qs);
        for (int f = 0; f < m.nFuncoes; ++f) {
            const FuncaoSeguranca &fn = m.funcoes[f];
            auto *e = new QCheckBox(QString::fromUtf8(fn.legenda), qe);
            auto *s = new QCheckBox(QString::fromUtf8(fn.legendaSair ? fn.legendaSair : fn.legenda), qs);
            e->setObjectName(QString::fromLatin1(fn.caixaEntrar));
            s->setObjectName(QString::fromLatin1(fn.caixaSair));
            // Box names must be unique over all modules and the general page. QHash replaces the
            // value on a repeated key, and the earlier box would then be neither filled nor saved.
            controles.insert(e->objectName(), e);
            controles.insert(s->objectName(), s);
            lqe->addWidget(e);
            lqs->addWidget(s);
        }
        lqe->addStretch();
        lqs->addStretch();
        lq->addWidget(qm);
        lq->addWidget(qe);
        lq->addWidget(qs);
        lugar->addWidget(q, 0, 0);
        // Before any module button, the first module's frame is the one seen.
        q->setVisible(i == 0);
        // The name is copied into the lambda, so one handler serves all modules and knows which
        // button was pressed after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, n = b->objectName()] { botaoModulo_Click(n); });
    }
    connect(geral, &QPushButton::clicked, this, [this] { botaoModulo_Click(QStringLiteral("BTPARGERAL")); });
    TABGERAL->addTab(acesso, QStringLiteral("ACESSO"));
}

void SIS_FRMCONFSEGURANCA::ligarEventos() {
    // The signal is toggled, not clicked, so the handler also runs when MOSTRAR_CONFIGURACAO
    // chooses the button from the stored row. A switch fires toggled on both buttons of the pair;
    // the test on v lets only the newly chosen one act.
    connect(OPTSHGLIVRE, &QRadioButton::toggled, this, [this](bool v) {
        if (v) OPTSHGLIVRE_Click();
    });
    connect(OPTSHGRESTRITO, &QRadioButton::toggled, this, [this](bool v) {
        if (v) OPTSHGRESTRITO_Click();
    });
    connect(BTAPLICAR, &QPushButton::clicked, this, [this] { BTAPLICAR_Click(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTABORTAR, &QPushButton::clicked, this, [this] { BtAbortar_Click(); });
    connect(BTAVANCAR, &QPushButton::clicked, this, [this] { BTAVANCAR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BtAlterar_Click(); });
}

// The mode must be set before INICIAR_TELA, because the button, frame and data routines of this
// class all branch on LBLPROCESSO.
void SIS_FRMCONFSEGURANCA::Form_Load() {
    tratar("S107000", "Form_Load", [&] {
        TELA_ATUAL = QStringLiteral("CONFIG_SEGURANÇA");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// ALTERAR is left out on purpose of the rule: the controls and m_lida stay as SEL loaded them, so
// edits are compared with the row the user saw.
void SIS_FRMCONFSEGURANCA::mostrarDadosDoModo() {
    if (LBLPROCESSO == QLatin1String("SEL") || LBLPROCESSO == INSTALACAO) MOSTRAR_DADOS();
}

// The constructor has already started the form in INICIAR; this starts it again in the
// installation mode, which falls into the last branch of MOSTRAR_BOTOES.
void SIS_FRMCONFSEGURANCA::INICIAR_INSTALACAO() {
    LBLPROCESSO = INSTALACAO;
    INICIAR_TELA();
}

void SIS_FRMCONFSEGURANCA::IDENTIFICAR_FORMULARIO_SEGURANCA() {
    tratar("S107002", "IDENTIFICAR_FORMULARIO", [&] {
        CMBSEL->clear();
        IDENTIFICAR_FORMULARIO(107);
    });
}

// Every operation leads to SEL and the argument is not used; the operation number counts later,
// when MOSTRAR_BOTOES reads LBLPSE.
void SIS_FRMCONFSEGURANCA::aoEscolherOperacao(qint32) {
    tratar("S107003", "CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

void SIS_FRMCONFSEGURANCA::MOSTRAR_BOTOES() {
    tratar("S107004", "MOSTRAR_BOTOES", [&] {
        // All are hidden first, so each branch below names only what it shows and nothing remains
        // from the previous mode.
        for (QPushButton *b : {BTCancel, BTAPLICAR, BTABORTAR, BTSAIR, BTALTERAR, BTAVANCAR}) b->hide();
        const QString m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            BTSAIR->show();
        } else if (m == QLatin1String("SEL")) {
            BTSAIR->show();
            BTCancel->show();
            // With LBLPSE at 1880 the user sees SAIR, Cancelar and ALTERAR; with any other number
            // only the first two.
            if (LBLPSE.toInt() == PSE_ALTERAR) BTALTERAR->show();
        } else if (m == QLatin1String("ALTERAR")) {
            BTAPLICAR->show();
            BTSAIR->show();
        } else {
            // Reached by every mode word not named above, which includes the installation visit. A
            // new mode needs its own branch, or it will offer ABORTAR and AVANÇAR.
            BTABORTAR->show();
            BTAVANCAR->show();
        }
    });
}

// Starts from everything hidden and then shows what the mode needs. SEL also returns to tab 0, so
// each visit opens on GERAL whatever tab was left open before.
void SIS_FRMCONFSEGURANCA::MOSTRAR_OBJETOS() {
    tratar("S107005", "MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        FRADADOS->hide();
        TABGERAL->hide();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        const QString m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            FRADADOS->show();
        } else if (m == QLatin1String("SEL")) {
            FRAOPCAO->show();
            TABGERAL->show();
            for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, true);
            TABGERAL->setTab(0);
        }
    });
}

// Shared by all module buttons; the control name selects both the place code given to tratar and
// the frame to show. For example, BTPARCAD reports as S107007 with the routine name
// BTPARCAD_Click.
void SIS_FRMCONFSEGURANCA::botaoModulo_Click(const QString &nome) {
    static const QHash<QString, const char *> LOCAIS{
        {QStringLiteral("BTPARGERAL"), "S107006"},    {QStringLiteral("BTPARCAD"), "S107007"},
        {QStringLiteral("BTPARADM"), "S107008"},      {QStringLiteral("BTPARCEPS"), "S107009"},
        {QStringLiteral("BTPARFIN"), "S107010"},      {QStringLiteral("BTPARNOTA"), "S107011"},
        {QStringLiteral("BTPARESTOQUE"), "S107012"},  {QStringLiteral("BTPARSERV"), "S107013"},
        {QStringLiteral("BTPARVDA"), "S107014"},      {QStringLiteral("BTACESSODEREC"), "S107016"},
        {QStringLiteral("BTACESSOFATURAMENTO"), "S107017"}};
    // Held in a named variable because constData points into it; the bytes must stay alive until
    // tratar returns.
    const QByteArray rotina = (nome + QStringLiteral("_Click")).toLatin1();
    tratar(LOCAIS.value(nome, "S107006"), rotina.constData(), [&] {
        // BTPARGERAL needs no table entry: when no module has the name, this first value stands,
        // and so does it for an unknown name.
        QString alvo = QStringLiteral("FRAACESSOGER");
        int nm = 0;
        const ModuloSeguranca *ms = modulos(&nm);
        for (int i = 0; i < nm; ++i)
            if (nome == QLatin1String(ms[i].botao)) alvo = QString::fromLatin1(ms[i].quadro);
        // Goes through all frames rather than hiding the last one, so exactly the target is
        // switched on without having to remember which was open.
        for (auto it = quadros.begin(); it != quadros.end(); ++it) it.value()->setVisible(it.key() == alvo);
    });
}

// The message only informs: its answer is not used and the mode is already chosen when it appears.
// Showing a stored "LIVRE" row brings it up too, if the button was not chosen before.
void SIS_FRMCONFSEGURANCA::OPTSHGLIVRE_Click() {
    tratar("S107018", "OPTSHGLIVRE_Click", [&] {
        MsgBox(QStringLiteral("AO SELECIONAR ESTE MODO ,TODO O SISTEMA DE SEGURANÇA COM SENHA E DESATIVADO ,FICANDO O "
                              "SISTEMA VULMERAVEL A AÇOES DE PESSOAS NÃO HABILITADAS"));
        FRAACESSO->hide();
    });
}

// Brings back what OPTSHGLIVRE_Click hid. It runs only when the choice moves to restricted, not
// when the button was already chosen.
void SIS_FRMCONFSEGURANCA::OPTSHGRESTRITO_Click() {
    tratar("S107019", "OPTSHGRESTRITO_Click", [&] {
        FRAACESSO->show();
        FRAENTRAR->show();
        FRASAIR->show();
        PICBTACESSO1->show();
    });
}

void SIS_FRMCONFSEGURANCA::MOSTRAR_DADOS() {
    tratar("S107030", "MOSTRAR_DADOS", [&] { MOSTRAR_CONFIGURACAO(); });
}

// Works in three passes: read the columns in the order of ligacoes, set each control from its
// value, then record what the controls give back. valores[i] belongs to l[i], so the column list
// and the table must keep the same order.
void SIS_FRMCONFSEGURANCA::MOSTRAR_CONFIGURACAO() {
    tratar("S107023", "MOSTRAR_CONFIGURACAO", [&] {
        LBLREGISTRO->setText(CONFIGURACAO_SISTEMA.EMPRESA);
        const qint64 id = linhaSeguranca();
        int n = 0;
        const LigacaoSeguranca *l = ligacoes(&n);
        QStringList colunas;
        for (int i = 0; i < n; ++i) colunas << QString::fromLatin1(l[i].coluna);
        // Replaced before reading, so nothing of an earlier row survives. If no values come back,
        // the controls keep their state and m_lida holds only the key, with nothing recorded as
        // shown.
        m_lida = {QStringLiteral("CONFDRU_SEGURANCA"), {QStringLiteral("ID")}, {id}, {}};
        const QStringList valores = lerSeguranca(id, colunas, m_lida.lidos);
        if (valores.isEmpty()) return;
        for (int i = 0; i < n; ++i) {
            // Each control name in ligacoes must have been registered in controles; an unknown
            // name gives a null pointer, and b is used below without a test.
            QAbstractButton *b = controles.value(QString::fromLatin1(l[i].controle));
            const QString &v = valores[i];
            if (l[i].tipo == Tipo::Modo) {
                // Any text other than the two mode words leaves both buttons as they were.
                if (v == QLatin1String("LIVRE")) {
                    OPTSHGLIVRE->setChecked(true);
                    kit::desmarcar(OPTSHGRESTRITO);
                } else if (v == QLatin1String("C/SHA")) {
                    kit::desmarcar(OPTSHGLIVRE);
                    OPTSHGRESTRITO->setChecked(true);
                }
            } else if (l[i].tipo == Tipo::Opcao) {
                // Qt ignores setChecked(false) on the chosen button of an exclusive group, so
                // clearing goes through kit::desmarcar. With "N" stored for both buttons of a
                // pair, neither remains chosen.
                if (v == QLatin1String("S")) b->setChecked(true);
                else kit::desmarcar(b);
            } else {
                // The cast is not checked at run time, so a column of kind Caixa must be bound to
                // a real QCheckBox.
                static_cast<QCheckBox *>(b)->setCheckState(v == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
            }
        }
        // What the controls give for the row as shown: the user's changes are what differs from it.
        for (int i = 0; i < n; ++i)
            m_lida.mostrados.insert(QString::fromLatin1(l[i].coluna),
                                    valor(controles.value(QString::fromLatin1(l[i].controle)), l[i].tipo));
    });
}

bool SIS_FRMCONFSEGURANCA::GRAVAR_CONFIGURACAO() {
    // Set to true only by the save itself. The return inside the lambda leaves just the lambda, so
    // a refused supervisor check ends with false here.
    bool feito = false;
    tratar("S107015", "GRAVAR_CONFIGURACAO", [&] {
        if (!exigirSupervisor()) return;
        // The ID is fetched again and m_lida counts only if it was loaded for the same one. If the
        // form was loaded for ID 1 and this gives 2, an empty record with key 2 is used, so values
        // shown for one row are never compared with another.
        const qint64 id = linhaSeguranca();
        int n = 0;
        const LigacaoSeguranca *l = ligacoes(&n);
        QMap<QString, QVariant> novos;
        for (int i = 0; i < n; ++i)
            novos.insert(QString::fromLatin1(l[i].coluna), valor(controles.value(QString::fromLatin1(l[i].controle)), l[i].tipo));
        Conexao &c = banco(QStringLiteral("CONFDRU"));
        // Only the switches changed since they were shown, unless another
        // station changed the same ones meanwhile.
        const LinhaCarregada lida = m_lida.valoresChave == QVariantList{id}
                                        ? m_lida
                                        : LinhaCarregada{QStringLiteral("CONFDRU_SEGURANCA"), {QStringLiteral("ID")}, {id}, {}};
        // The second function reloads the form instead of saving. It leaves ALTERAR first because
        // mostrarDadosDoModo reads nothing in that mode, and the old values would stay in the
        // controls and in m_lida.
        feito = gravarOuRecarregar(
            [&] { gravarSeguranca(c, lida, novos); },
            [&] {
                // Shown again as it now stands: an alteration as chosen, the installation run in its own mode.
                if (LBLPROCESSO == QLatin1String("ALTERAR")) LBLPROCESSO = QStringLiteral("SEL");
                INICIAR_TELA();
            });
        FECHAR_CONEXAO();
    });
    return feito;
}

void SIS_FRMCONFSEGURANCA::BTAPLICAR_Click() {
    tratar("S107020", "BTAPLICAR_Click", [&] {
        // On false the mode is left alone: after a reload it is already SEL, and going on to
        // INICIAR would hide the fresh values from the user.
        if (!GRAVAR_CONFIGURACAO()) return;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Writes nothing; the edited controls are simply left, and the next SEL reads the row over them.
void SIS_FRMCONFSEGURANCA::BTCancel_Click() {
    tratar("S107021", "BTCancel_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCONFSEGURANCA::BTSAIR_Click() {
    tratar("S107022", "BTSAIR_Click", [&] { descarregar(); });
}

void SIS_FRMCONFSEGURANCA::BtAbortar_Click() {
    tratar("S107024", "BtAbortar_Click", [&] {
        // Only an explicit Sim ends the installation; any other answer leaves the form and its
        // entries as they are.
        if (MsgBox(QStringLiteral("DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ,CASO ISTO OCORRA OS DADOS AQUI INFORMADOS "
                                  "DEVERÃO SER INFORMADOS NOVAMENTE ?"),
                   Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) == Resposta::Sim) {
            CadeiaInstalacao::abortar();
            descarregar();
        }
    });
}

void SIS_FRMCONFSEGURANCA::BTAVANCAR_Click() {
    tratar("S107025", "BTAVANÇAR_Click", [&] {
        // The chain advances only after a completed save. A refused supervisor check or a reload
        // keeps this step open, so the user can look at the values and try again.
        if (!GRAVAR_CONFIGURACAO()) return;
        CadeiaInstalacao::avancar(2);
        descarregar();
    });
}

// Changes the mode without reading the row again, so m_lida from SEL remains the basis for finding
// what the user changed.
void SIS_FRMCONFSEGURANCA::BtAlterar_Click() {
    tratar("S107026", "BtAlterar_Click", [&] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

}  // namespace korv
