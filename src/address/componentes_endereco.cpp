#include "address/componentes_endereco.h"

#include "core/banco.h"
#include "ui/tela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace korv {

void RotuloClicavel::mousePressEvent(QMouseEvent *e) {
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) emit clicado();
}

// ---- Search panel ---------------------------------------------------------------

QString PainelPesquisa::legendaEnter() { return QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"); }
QString PainelPesquisa::legendaDetalhada() { return QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"); }

PainelPesquisa::PainelPesquisa(const QString &rotuloModo, bool enterPrimeiro, QWidget *parent)
    : QGroupBox(enterPrimeiro ? legendaEnter() : legendaDetalhada(), parent) {
    setObjectName(QStringLiteral("FRAGRID"));
    OPTQQPARTE = new QRadioButton(QStringLiteral("Q.Q PARTE"), this);
    OPTQQPARTE->setObjectName(QStringLiteral("OPTQQPARTE"));
    OPTCOMECA = new QRadioButton(QStringLiteral("COMEÇO"), this);
    OPTCOMECA->setObjectName(QStringLiteral("OPTCOMECA"));
    OPTFIM = new QRadioButton(QStringLiteral("FIM"), this);
    OPTFIM->setObjectName(QStringLiteral("OPTFIM"));
    OPTQQPARTE->setChecked(true);
    TXTPESQUISA = new QLineEdit(this);
    TXTPESQUISA->setObjectName(QStringLiteral("TXTPESQUISA"));
    LBLMOSTRAR = new RotuloClicavel(rotuloModo, this);
    LBLMOSTRAR->setObjectName(QStringLiteral("LBLMOSTRAR"));
    LBLMOSTRAR->setCursor(Qt::PointingHandCursor);
    LBLLIMPARPESQUISA = new RotuloClicavel(QStringLiteral("LIMPAR PESQUISA"), this);
    LBLLIMPARPESQUISA->setObjectName(QStringLiteral("LBLLIMPARPESQUISA"));
    LBLLIMPARPESQUISA->setCursor(Qt::PointingHandCursor);
    CMBORDENAR = new QComboBox(this);
    CMBORDENAR->setObjectName(QStringLiteral("CMBORDENAR"));
    CMBORDENAR->setEditable(true);
    LBLITG = new QLabel(QStringLiteral("QTDE DE ITENS SELECIONADOS"), this);
    LBLITG->setObjectName(QStringLiteral("LBLITG"));
    LBLITG->hide();

    auto *g = new QGridLayout(this);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(OPTQQPARTE);
    opcoes->addWidget(OPTCOMECA);
    opcoes->addWidget(OPTFIM);
    opcoes->addStretch();
    opcoes->addWidget(LBLLIMPARPESQUISA);
    g->addLayout(opcoes, 0, 0, 1, 4);
    g->addWidget(LBLMOSTRAR, 1, 0);
    g->addWidget(TXTPESQUISA, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("ORDENAR POR:"), this), 1, 2);
    g->addWidget(CMBORDENAR, 1, 3);
    g->addWidget(LBLITG, 2, 0, 1, 4);

    TXTPESQUISA->installEventFilter(this);
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!modoEnter() && title() == legendaDetalhada() && !t.isEmpty()) emit pesquisar();
    });
    connect(LBLMOSTRAR, &RotuloClicavel::clicado, this, &PainelPesquisa::alternarModo);
    connect(LBLLIMPARPESQUISA, &RotuloClicavel::clicado, this, [this] { TXTPESQUISA->clear(); });
    for (QRadioButton *o : {OPTQQPARTE, OPTCOMECA, OPTFIM})
        connect(o, &QRadioButton::clicked, this, [this] {
            if (m_pesquisarOpcao && !TXTPESQUISA->text().isEmpty()) emit pesquisar();
        });
}

void PainelPesquisa::alternarModo() {
    if (title() == legendaEnter())
        setTitle(legendaDetalhada());
    else if (title() == legendaDetalhada())
        setTitle(legendaEnter());
}

QString PainelPesquisa::padrao() const {
    const QString t = TXTPESQUISA->text();
    if (OPTQQPARTE->isChecked()) return QStringLiteral("%") + t + QStringLiteral("%");
    if (OPTCOMECA->isChecked()) return t + QStringLiteral("%");
    return QStringLiteral("%") + t;
}

void PainelPesquisa::definirOrdens(const QStringList &itens, const QString &atual) {
    CMBORDENAR->clear();
    CMBORDENAR->addItems(itens);
    CMBORDENAR->setCurrentText(atual);
}

void PainelPesquisa::mostrarQuantidade(int n) {
    LBLITG->setText(QString::number(n) + QStringLiteral(" ITENS SELECIONADOS"));
    LBLITG->show();
}

void PainelPesquisa::esconderQuantidade() { LBLITG->hide(); }

bool PainelPesquisa::eventFilter(QObject *o, QEvent *e) {
    if (o == TXTPESQUISA && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->text() == QLatin1String(",") || k->text() == QLatin1String(".")) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!TXTPESQUISA->text().isEmpty()) emit pesquisar();
            return true;
        }
    }
    return QGroupBox::eventFilter(o, e);
}

// ---- State -> city -> neighbourhood ---------------------------------------------

CascataEndereco::CascataEndereco(QComboBox *estado, QComboBox *cidade, QComboBox *bairro, QObject *parent)
    : QObject(parent), m_estado(estado), m_cidade(cidade), m_bairro(bairro) {
    // The lists are read on a pick: a failure goes to the screen's report.
    ligar(this, m_estado, &QComboBox::activated, this, [this](int) { escolherEstado(m_estado->currentText()); });
    ligar(this, m_cidade, &QComboBox::activated, this, [this](int) { escolherCidade(m_cidade->currentText()); });
    if (m_bairro)
        ligar(this, m_bairro, &QComboBox::activated, this, [this](int) { escolherBairro(m_bairro->currentText()); });
}

static void encher(QComboBox *cmb, QSqlQuery q) {
    QStringList l;
    while (q.next())
        if (!q.value(0).isNull()) l << q.value(0).toString();
    cmb->clear();
    cmb->addItems(l);
    cmb->setCurrentIndex(-1);
    cmb->setEditText(QString());
}

void CascataEndereco::carregarEstados() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    encher(m_estado, c.executar(QStringLiteral("SELECT ESTADO FROM ZTR_UF WHERE SIT_REG = 'E' ORDER BY ESTADO")));
}

void CascataEndereco::escolherEstado(const QString &estado) {
    if (estado.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QSqlQuery q = c.executar(QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE ESTADO = ? ORDER BY cUF"), {estado});
    if (q.next()) {
        LBLCUF = q.value(0).toString();
        LBLUF = q.value(1).toString();
    }
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
    if (LBLCUF.isEmpty()) {
        m_cidade->clear();
    } else {
        encher(m_cidade, c.executar(QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE cUF = ? AND SIT_REG = 'E' "
                                                   "ORDER BY CIDADE"),
                                    {LBLCUF.toLongLong()}));
    }
    if (m_bairro) {
        m_bairro->clear();
        m_bairro->setEditText(QString());
    }
    emit estadoEscolhido();
}

void CascataEndereco::escolherCidade(const QString &cidade) {
    if (cidade.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // Within the chosen state: many city names repeat across states.
    QSqlQuery q = LBLCUF.isEmpty()
                      ? c.executar(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE 1 = 0"))
                      : c.executar(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE CIDADE = ? AND cUF = ? "
                                                  "ORDER BY cMun"),
                                   {cidade, LBLCUF.toLongLong()});
    LBLCMUN = q.next() ? q.value(0).toString() : QStringLiteral("0");
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
    if (m_bairro) recarregarBairros();
    emit cidadeEscolhida();
}

void CascataEndereco::recarregarBairros() {
    if (!m_bairro) return;
    if (LBLCMUN.isEmpty()) {
        m_bairro->clear();
        return;
    }
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    encher(m_bairro, c.executar(QStringLiteral("SELECT BAIRRO FROM ZTR_BAIRRO WHERE cMun = ? AND SIT_REG = 'E' "
                                               "ORDER BY BAIRRO"),
                                {LBLCMUN.toLongLong()}));
}

void CascataEndereco::escolherBairro(const QString &bairro) {
    if (bairro.isEmpty() || LBLCMUN.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QSqlQuery q = c.executar(QStringLiteral("SELECT B.cBAIRRO, R.cREGIAO, R.REGIAO FROM ZTR_BAIRRO B "
                                            "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
                                            "WHERE B.BAIRRO = ? AND B.cMun = ? "
                                            "ORDER BY CASE WHEN B.SIT_REG = 'E' THEN 0 ELSE 1 END, B.cBAIRRO"),
                             {bairro, LBLCMUN.toLongLong()});
    if (q.next()) {
        LBLCODBAIRRO = q.value(0).toString();
        cREGIAO = q.value(1).isNull() ? QString() : q.value(1).toString();
        REGIAO = q.value(2).isNull() ? QString() : q.value(2).toString();
    } else {
        LBLCODBAIRRO = QStringLiteral("0");
    }
    emit bairroEscolhido();
}

void CascataEndereco::mostrar(const QString &estado, const QString &cidade, const QString &bairro) {
    m_estado->setEditText(estado);
    m_cidade->setEditText(cidade);
    if (m_bairro) m_bairro->setEditText(bairro);
}

void CascataEndereco::limpar() {
    for (QComboBox *b : {m_estado, m_cidade, m_bairro})
        if (b) {
            b->setCurrentIndex(-1);
            b->setEditText(QString());
        }
    LBLCUF.clear();
    LBLUF.clear();
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
}

}  // namespace korv
