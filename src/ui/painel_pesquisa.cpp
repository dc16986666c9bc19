#include "ui/painel_pesquisa.h"
#include "ui/kit.h"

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
    // The count keeps its line while hidden: a search that shows it does
    // not push the controls below it.
    kit::manterLugar(LBLITG);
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
        if (m_viva && !modoEnter() && title() == legendaDetalhada() && !t.isEmpty()) {
            m_origem = "TXTPESQUISA_Change";
            emit pesquisar();
        }
    });
    connect(LBLMOSTRAR, &RotuloClicavel::clicado, this, &PainelPesquisa::alternarModo);
    connect(LBLLIMPARPESQUISA, &RotuloClicavel::clicado, this, [this] { TXTPESQUISA->clear(); });
    const std::pair<QRadioButton *, const char *> rotinasOpcao[] = {
        {OPTQQPARTE, "OPTQQPARTE_Click"}, {OPTCOMECA, "OPTCOMECA_Click"}, {OPTFIM, "OPTFIM_Click"}};
    for (const auto &[o, rotina] : rotinasOpcao)
        connect(o, &QRadioButton::clicked, this, [this, rotina] {
            if (m_pesquisarOpcao && !TXTPESQUISA->text().isEmpty()) {
                m_origem = rotina;
                emit pesquisar();
            }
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
    // The Enter that searched is not the box's own either when it is let
    // go (its text cursor would restart blinking and the frames around it
    // be painted again just as the result is drawn).
    if (o == TXTPESQUISA && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
    }
    if (o == TXTPESQUISA && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->text().size() == 1 && m_recusadas.contains(k->text())) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!TXTPESQUISA->text().isEmpty()) {
                m_origem = "TXTPESQUISA_KeyPress";
                emit pesquisar();
            }
            return true;
        }
    }
    return QGroupBox::eventFilter(o, e);
}

}  // namespace korv
