#include "platform/flexgrid.h"

#include <QKeyEvent>
#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QDate>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QHash>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace korv {

QVariant FlexGridModel::data(const QModelIndex &i, int role) const {
    if (!i.isValid() || i.row() >= m_celulas.linhas() || i.column() >= m_celulas.colunas()) return {};
    const bool fixa = i.row() < m_fixedRows || i.column() < m_fixedCols;
    switch (role) {
    case Qt::DisplayRole:
        return m_celulas.texto(i.row(), i.column());
    case Qt::BackgroundRole:
        if (i.row() < m_backColor.size() && i.column() < m_backColor[i.row()].size() &&
            m_backColor[i.row()][i.column()].isValid())
            return m_backColor[i.row()][i.column()];
        if (i.row() < m_corLinha.size() && m_corLinha[i.row()]) return QBrush(m_coresLinha[m_corLinha[i.row()] - 1]);
        if (fixa) return QBrush(QColor(212, 208, 200));
        return {};
    case Qt::FontRole:
        if (fixa) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole: {
        Alinhamento a = i.column() < m_align.size() ? m_align[i.column()] : Alinhamento::Geral;
        switch (a) {
        case Alinhamento::Centro: return int(Qt::AlignCenter);
        case Alinhamento::Direita: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Alinhamento::EsquerdaBaixo: return int(Qt::AlignLeft | Qt::AlignBottom);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    default: return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    if (i.row() < m_fixedRows || i.column() < m_fixedCols) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

namespace {

// The width of a text as the sum of its letters' advances at a font, each
// letter measured once. Shaping never makes such a text wider (it only
// brings some pairs closer), so a text whose sum fits a width surely fits
// it. Letters that shaping may join or move (controls, combining marks,
// the f of a ligature, anything past Latin) are not summed: the text must
// be shaped.
class SomaDeLetras {
public:
    explicit SomaDeLetras(const QFont &f = QFont()) : m_fonte(f), m_letras(f) {}
    void usar(const QFont &f) {
        if (f == m_fonte) return;
        m_fonte = f;
        m_letras = QFontMetricsF(f);
        m_avanco.assign(m_avanco.size(), -1);
    }
    // The sum, or infinity for a text that must be shaped.
    qreal largura(const QString &t) {
        qreal soma = 0;
        for (const QChar ch : t) {
            const ushort u = ch.unicode();
            if (u >= m_avanco.size() || u < 0x20 || u == 'f') return std::numeric_limits<qreal>::infinity();
            qreal &a = m_avanco[u];
            if (a < 0) a = m_letras.horizontalAdvance(ch);
            soma += a;
        }
        return soma;
    }

private:
    QFont m_fonte;
    QFontMetricsF m_letras;
    std::vector<qreal> m_avanco = std::vector<qreal>(0x250, -1);
};

// A cell is painted as the style paints a view item (its panel, its text in
// the margins of a focus frame, elided when too long, and the focus frame),
// but its single line of text is laid out once: the style's own item lays
// it out again to measure it and to elide it.
class DelegadoCelula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        QStyleOptionViewItem opt = o;
        initStyleOption(&opt, i);
        const QWidget *w = opt.widget;
        const QStyle *st = w ? w->style() : QApplication::style();
        st->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, w);
        if (!opt.text.isEmpty()) {
            QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
            p->save();
            p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
            const int margem = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
            const QRect r = opt.rect.adjusted(margem, 0, -margem, 0);
            QTextOption modo;
            modo.setWrapMode(QTextOption::ManualWrap);
            modo.setTextDirection(opt.direction);
            modo.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
            // Laid out once: the line drawn is the line measured (a text
            // that surely fits is not measured at all).
            auto dispor = [&](QTextLayout &l) {
                l.setTextOption(modo);
                l.beginLayout();
                QTextLine linha = l.createLine();
                linha.setLineWidth(r.width());
                l.endLayout();
                return linha;
            };
            QTextLayout texto(opt.text, opt.font);
            QTextLine linha = dispor(texto);
            m_letras.usar(opt.font);
            if (m_letras.largura(opt.text) + 1 > r.width() && linha.naturalTextWidth() > r.width()) {
                texto.setText(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, r.width()));
                linha = dispor(texto);
            }
            qreal y = r.top();
            if (opt.displayAlignment & Qt::AlignVCenter) y += std::floor((r.height() - linha.height()) / 2);
            else if (opt.displayAlignment & Qt::AlignBottom) y += r.height() - linha.height();
            texto.draw(p, QPointF(r.left(), y));
            p->restore();
        }
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect f;
            f.QStyleOption::operator=(opt);
            f.rect = st->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, w);
            f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            f.backgroundColor = opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            st->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, w);
        }
    }

private:
    mutable SomaDeLetras m_letras;
};

// A title's width in its font: the same titles are laid out again at every
// fill of a grid, and shaping a text is what measuring it costs.
int larguraTitulo(const QFontMetrics &m, const QString &fonte, const QString &t) {
    static QHash<QString, int> larguras;
    static QString deQualFonte;
    // Titles are few; a grid whose fixed rows hold data does not grow it
    // for good.
    if (fonte != deQualFonte || larguras.size() >= 4096) {
        larguras.clear();
        deQualFonte = fonte;
    }
    auto it = larguras.constFind(t);
    if (it != larguras.constEnd()) return *it;
    const int w = m.horizontalAdvance(t);
    larguras.insert(t, w);
    return w;
}

}  // namespace


// ---- The fixed rows kept in view ---------------------------------------------------

ModeloLinhasFixas::ModeloLinhasFixas(FlexGridModel *grade, QObject *parent)
    : QAbstractTableModel(parent), m_grade(grade) {
    connect(grade, &QAbstractItemModel::modelReset, this, &ModeloLinhasFixas::refazer);
    connect(grade, &QAbstractItemModel::layoutChanged, this, &ModeloLinhasFixas::refazer);
    connect(grade, &QAbstractItemModel::columnsInserted, this, &ModeloLinhasFixas::refazer);
    connect(grade, &QAbstractItemModel::columnsRemoved, this, &ModeloLinhasFixas::refazer);
    // Rows added or removed below the fixed rows leave them as they are.
    auto linhas = [this](const QModelIndex &, int primeira, int) {
        if (primeira < m_grade->m_fixedRows) refazer();
    };
    connect(grade, &QAbstractItemModel::rowsInserted, this, linhas);
    connect(grade, &QAbstractItemModel::rowsRemoved, this, linhas);
    connect(grade, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
        const int n = rowCount();
        if (a.row() >= n || columnCount() == 0) return;
        emit dataChanged(index(a.row(), a.column()), index(std::min(b.row(), n - 1), b.column()));
    });
}

int ModeloLinhasFixas::rowCount(const QModelIndex &p) const {
    return p.isValid() ? 0 : std::min(m_grade->m_fixedRows, m_grade->rowCount());
}

int ModeloLinhasFixas::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : m_grade->columnCount(); }

QVariant ModeloLinhasFixas::data(const QModelIndex &i, int role) const {
    if (!i.isValid()) return {};
    return m_grade->data(m_grade->index(i.row(), i.column()), role);
}

Qt::ItemFlags ModeloLinhasFixas::flags(const QModelIndex &i) const {
    return i.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void ModeloLinhasFixas::refazer() {
    beginResetModel();
    endResetModel();
}

// ---- The grid --------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), m_model(new FlexGridModel(this)) {
    setModel(m_model);
    // A cell holds one line (a text too long for it is elided, not wrapped).
    setWordWrap(false);
    setItemDelegate(new DelegadoCelula(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRows(2);
    setCols(2);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &) { emit Click(); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &) { emit DblClick(); });
    // The titles stay in view while the rows scroll under them, as a flex
    // grid's fixed rows do: a strip over the top of the rows, with the
    // grid's columns, widths and horizontal place, shown once the first
    // row has scrolled away (made then: most grids never scroll past their
    // titles, and a second view is as dear to make as the grid). A click
    // on it is a click on the grid's fixed cells (the current row stays);
    // its wheel scrolls the grid.
    m_modeloFixas = new ModeloLinhasFixas(m_model, this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largura) {
        if (m_fixas) m_fixas->setColumnWidth(c, largura);
        if (c >= FixedCols()) return;
        for (QTableView *v : {m_colunas, m_canto})
            if (v) v->setColumnWidth(c, largura);
        posicionarColunas();
    });
    // The fixed columns stay at the left while the others scroll under
    // them, as a flex grid's do; made when the grid first scrolls right.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::posicionarColunas);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int) {
        if (r < m_modeloFixas->rowCount()) posicionarFixas();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::posicionarFixas);
}

QTableView *FlexGrid::novaFaixa(QAbstractItemModel *modelo) {
    auto *v = new QTableView(this);
    v->setModel(modelo);
    v->setWordWrap(false);
    v->setItemDelegate(new DelegadoCelula(v));
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->setFrameShape(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(horizontalScrollMode());
    v->setVerticalScrollMode(verticalScrollMode());
    v->hide();
    v->viewport()->installEventFilter(this);
    // A click on a strip is a click on the grid's fixed cells: on a fixed
    // row the current row stays; on a row's key (a strip of the rows' own
    // model) that row becomes current, the columns left where they were
    // scrolled.
    auto celula = [this, v](const QModelIndex &i) {
        if (v->model() != m_model || i.row() < FixedRows()) return;
        const bool rolava = hasAutoScroll();
        setAutoScroll(false);
        setCurrentIndex(m_model->index(i.row(), i.column()));
        setAutoScroll(rolava);
    };
    connect(v, &QTableView::clicked, this, [this, celula](const QModelIndex &i) {
        celula(i);
        emit Click();
    });
    connect(v, &QTableView::doubleClicked, this, [this, celula](const QModelIndex &i) {
        celula(i);
        emit DblClick();
    });
    return v;
}

void FlexGrid::criarFixas() {
    m_fixas = novaFaixa(m_modeloFixas);
    igualarLarguras();
    connect(m_modeloFixas, &QAbstractItemModel::modelReset, this, &FlexGrid::copiarLarguras);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, m_fixas->horizontalScrollBar(), &QScrollBar::setRange);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixas->horizontalScrollBar(), &QScrollBar::setValue);
}

void FlexGrid::igualarLarguras() {
    for (int c = 0; c < Cols(); ++c) m_fixas->setColumnWidth(c, isColumnHidden(c) ? 0 : columnWidth(c));
}

void FlexGrid::copiarLarguras() {
    if (!m_fixas) return;
    igualarLarguras();
    posicionarFixas();
}

int FlexGrid::alturaFixas() const {
    int altura = 0;
    for (int r = 0; r < m_modeloFixas->rowCount(); ++r) altura += isRowHidden(r) ? 0 : rowHeight(r);
    return altura;
}

void FlexGrid::posicionarFixas() {
    const int n = m_modeloFixas->rowCount();
    const int altura = alturaFixas();
    const bool mostrar = n > 0 && altura > 0 && Rows() > n && rowAt(0) > 0;
    if (!m_fixas) {
        if (!mostrar) return posicionarColunas();
        criarFixas();
    }
    for (int r = 0; r < n; ++r) {
        const int h = isRowHidden(r) ? 0 : rowHeight(r);
        if (m_fixas->rowHeight(r) != h) m_fixas->setRowHeight(r, h);
    }
    const QRect v = viewport()->geometry();
    m_fixas->setGeometry(v.x(), v.y(), v.width(), std::min(altura, v.height()));
    // The grid's scroll bar moves the strip as it moves; here the strip is
    // put back in place after its own layout (its model read again).
    m_fixas->horizontalScrollBar()->setRange(horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
    m_fixas->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    if (m_fixas->isVisible() != mostrar) m_fixas->setVisible(mostrar);
    posicionarColunas();
}

int FlexGrid::larguraFixas() const {
    int largura = 0;
    for (int c = 0; c < std::min(FixedCols(), Cols()); ++c) largura += isColumnHidden(c) ? 0 : columnWidth(c);
    return largura;
}

void FlexGrid::igualarColunas(QTableView *v) {
    const int n = FixedCols();
    for (int c = 0; c < Cols(); ++c) {
        v->setColumnHidden(c, c >= n || isColumnHidden(c));
        if (c < n && !isColumnHidden(c)) v->setColumnWidth(c, columnWidth(c));
    }
}

void FlexGrid::posicionarColunas() {
    const int largura = larguraFixas();
    const bool mostrar = FixedCols() > 0 && Cols() > FixedCols() && largura > 0 && horizontalOffset() > 0;
    if (!m_colunas) {
        if (!mostrar) return;
        // The rows' own model, every column but the fixed ones hidden; the
        // grid's vertical scroll bar moves it as it moves the rows.
        m_colunas = novaFaixa(m_model);
        igualarColunas(m_colunas);
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            igualarColunas(m_colunas);
            if (m_canto) igualarColunas(m_canto);
        });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_colunas->verticalScrollBar(), &QScrollBar::setValue);
    }
    const QRect v = viewport()->geometry();
    m_colunas->setGeometry(v.x(), v.y(), std::min(largura, v.width()), v.height());
    m_colunas->verticalScrollBar()->setRange(verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
    m_colunas->verticalScrollBar()->setValue(verticalScrollBar()->value());
    if (m_colunas->isVisible() != mostrar) m_colunas->setVisible(mostrar);
    if (mostrar) m_colunas->raise();
    // Where both show, the fixed rows' cells of the fixed columns.
    const bool canto = mostrar && m_fixas && m_fixas->isVisible();
    if (!m_canto) {
        if (!canto) return;
        m_canto = novaFaixa(m_modeloFixas);
        igualarColunas(m_canto);
        connect(m_modeloFixas, &QAbstractItemModel::modelReset, this, [this] { igualarColunas(m_canto); });
    }
    if (canto) {
        for (int r = 0; r < m_modeloFixas->rowCount(); ++r)
            if (m_canto->rowHeight(r) != m_fixas->rowHeight(r)) m_canto->setRowHeight(r, m_fixas->rowHeight(r));
        m_canto->setGeometry(v.x(), v.y(), std::min(largura, v.width()), m_fixas->height());
        m_canto->raise();
    }
    if (m_canto->isVisible() != canto) m_canto->setVisible(canto);
}

void FlexGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (m_modeloFixas) posicionarFixas();
}

void FlexGrid::scrollTo(const QModelIndex &i, ScrollHint dica) {
    QTableView::scrollTo(i, dica);
    if (!m_modeloFixas || !i.isValid()) return;
    // A cell brought in from the left would lie under the fixed columns:
    // the grid scrolls back until it shows beside them.
    if (i.column() >= FixedCols() && horizontalScrollMode() == QAbstractItemView::ScrollPerPixel &&
        horizontalOffset() > 0) {
        const int largura = larguraFixas(), esquerda = visualRect(i).left();
        QScrollBar *h = horizontalScrollBar();
        if (esquerda < largura) h->setValue(std::max(h->minimum(), h->value() - (largura - esquerda)));
    }
    const int n = m_modeloFixas->rowCount();
    if (i.row() < n || rowAt(0) <= 0) return;
    // A row brought to the top would lie under the fixed rows: the grid
    // scrolls back until it shows below them.
    const int altura = alturaFixas();
    const int topo = visualRect(i).top();
    if (topo >= altura) return;
    QScrollBar *b = verticalScrollBar();
    if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        b->setValue(std::max(b->minimum(), b->value() - (altura - topo)));
        return;
    }
    int recuo = 0;
    for (int r = i.row() - 1, cobertos = 0; r >= 0 && cobertos < altura - topo; --r) {
        if (isRowHidden(r)) continue;
        cobertos += rowHeight(r);
        ++recuo;
    }
    b->setValue(std::max(b->minimum(), b->value() - recuo));
}

void FlexGrid::keyPressEvent(QKeyEvent *e) {
    QTableView::keyPressEvent(e);
    // The view leaves Enter to its window, whose last focused command button
    // would take it as the default: a grid only shows its rows.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
}

bool FlexGrid::eventFilter(QObject *o, QEvent *e) {
    const auto daFaixa = [o](const QTableView *v) { return v && o == v->viewport(); };
    if (e->type() == QEvent::Wheel && (daFaixa(m_fixas) || daFaixa(m_colunas) || daFaixa(m_canto))) {
        wheelEvent(static_cast<QWheelEvent *>(e));
        return true;
    }
    return QTableView::eventFilter(o, e);
}

void FlexGrid::setRows(int n) {
    n = std::max(0, n);
    m_model->beginResetModel();
    m_model->m_celulas.redimensionar(n, Cols());
    if (m_model->m_backColor.size() > n) m_model->m_backColor.resize(n);
    if (m_model->m_corLinha.size() > n) m_model->m_corLinha.resize(n);
    m_model->endResetModel();
    reaplicarLarguras();
}

void FlexGrid::setCols(int n) {
    n = std::max(0, n);
    m_model->beginResetModel();
    m_model->m_celulas.redimensionar(Rows(), n);
    m_model->m_align.resize(n);
    m_twips.resize(n, -1);
    m_tipos.resize(n, TipoColuna::Automatico);
    m_model->endResetModel();
    reaplicarLarguras();
}

void FlexGrid::setFixedRows(int n) {
    m_model->beginResetModel();
    m_model->m_fixedRows = n;
    m_model->endResetModel();
}

void FlexGrid::setFixedCols(int n) {
    m_model->beginResetModel();
    m_model->m_fixedCols = n;
    m_model->endResetModel();
    // Under fixed columns the others scroll by the pixel: scrolled by whole
    // columns, the first one beside them would always lie partly under them.
    const auto modo = n > 0 ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem;
    setHorizontalScrollMode(modo);
    for (QTableView *v : {m_fixas, m_colunas, m_canto})
        if (v) v->setHorizontalScrollMode(modo);
    posicionarFixas();
}

QString FlexGrid::TextMatrix(int r, int c) const {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols())
        throw std::out_of_range("FlexGrid::TextMatrix: subscrito fora do intervalo");
    return m_model->m_celulas.texto(r, c);
}

void FlexGrid::setTextMatrix(int r, int c, const QString &t) {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols())
        throw std::out_of_range("FlexGrid::TextMatrix: subscrito fora do intervalo");
    m_model->m_celulas.definir(r, c, t);
    QModelIndex i = m_model->index(r, c);
    emit m_model->dataChanged(i, i);
    alargarPara(r, c, t);
}

void FlexGrid::esvaziarSe(int c, const std::function<bool(const QString &)> &vazia) {
    if (c < 0 || c >= Cols() || Rows() <= FixedRows()) return;
    CelulasGrade &celulas = m_model->m_celulas;
    bool mudou = false;
    for (int r = FixedRows(); r < Rows(); ++r) {
        if (celulas.vazia(r, c) || !vazia(celulas.texto(r, c))) continue;
        celulas.definir(r, c, QStringView());
        mudou = true;
    }
    if (mudou) emit m_model->dataChanged(m_model->index(FixedRows(), c), m_model->index(Rows() - 1, c));
}

int FlexGrid::larguraTexto(int r, const QString &t) const {
    if (t.isEmpty()) return 0;
    QFont f = font();
    if (r < FixedRows()) f.setBold(true);
    // The cell's margins and the grid line.
    return QFontMetrics(f).horizontalAdvance(t) + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
}

void FlexGrid::alargarPara(int r, int c, const QString &t) {
    if (c >= m_twips.size() || m_twips[c] == 0 || isColumnHidden(c)) return;
    const int w = larguraTexto(r, t);
    if (w > columnWidth(c)) setColumnWidth(c, w);
}

int FlexGrid::Row() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (Rows() > FixedRows() ? FixedRows() : 0);
}

// Moving the current cell from the program does not scroll the grid, as
// on the flex grid: a result filled and left on its last row still opens
// at its first rows. The keyboard and the mouse scroll as ever.
static void moverSemRolar(FlexGrid *g, const QModelIndex &i) {
    const bool rolava = g->hasAutoScroll();
    g->setAutoScroll(false);
    g->setCurrentIndex(i);
    g->setAutoScroll(rolava);
}

void FlexGrid::setRow(int r) { moverSemRolar(this, m_model->index(r, std::max(0, Col()))); }

int FlexGrid::Col() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : FixedCols();
}

void FlexGrid::setCol(int c) { moverSemRolar(this, m_model->index(Row(), c)); }

int FlexGrid::ColWidth(int c) const {
    if (c < 0 || c >= m_twips.size()) return 0;
    return m_twips[c] < 0 ? columnWidth(c) * 15 : m_twips[c];
}

void FlexGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= Cols()) return;
    m_twips[c] = twips;
    reaplicarLarguras();
}

Alinhamento FlexGrid::ColAlignment(int c) const {
    return c >= 0 && c < m_model->m_align.size() ? m_model->m_align[c] : Alinhamento::Geral;
}

void FlexGrid::setColAlignment(int c, Alinhamento a) {
    if (c < 0 || c >= Cols()) return;
    m_model->m_align[c] = a;
}

void FlexGrid::setColTipo(int c, TipoColuna t) {
    if (c >= 0 && c < m_tipos.size()) m_tipos[c] = t;
}

void FlexGrid::setCellBackColor(int r, int c, const QColor &cor) {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols()) return;
    auto &bc = m_model->m_backColor;
    if (bc.size() <= r) bc.resize(r + 1);
    if (bc[r].size() <= c) bc[r].resize(Cols());
    bc[r][c] = QBrush(cor);
    emit m_model->dataChanged(m_model->index(r, c), m_model->index(r, c));
}

void FlexGrid::reaplicarLarguras() {
    // Titles and texts whole: the first rows give the measure (a large
    // result is not read through for it). The fonts are measured once and
    // a text repeated down a column once.
    const int limite = std::min(Rows(), FixedRows() + 500);
    QFont negrito = font();
    negrito.setBold(true);
    const QFontMetrics normal(font()), titulo(negrito);
    const QString chaveTitulo = negrito.key();
    const int margem = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    QSet<QString> medidos;
    // A text whose letters' sum fits the column with two pixels to spare
    // cannot widen it: only texts near the edge are shaped.
    SomaDeLetras letras(font());
    const auto teto = [&](const QString &t) -> qreal { return letras.largura(t) + 2 + margem; };
    for (int c = 0; c < m_twips.size(); ++c) {
        if (m_twips[c] == 0) {
            setColumnHidden(c, true);
            continue;
        }
        if (isColumnHidden(c)) setColumnHidden(c, false);
        // The width is set once, when it changes: a search that gives the
        // columns the widths they had lays nothing out again.
        int largura = m_twips[c] > 0 ? m_twips[c] / 15 : columnWidth(c);
        medidos.clear();
        for (int r = 0; r < limite; ++r) {
            if (m_model->m_celulas.vazia(r, c)) continue;
            const QString t = m_model->m_celulas.texto(r, c);
            const bool fixa = r < FixedRows();
            if (!fixa) {
                if (teto(t) <= largura) continue;
                const qsizetype antes = medidos.size();
                medidos.insert(t);
                if (medidos.size() == antes) continue;
            }
            largura = std::max(largura,
                               (fixa ? larguraTitulo(titulo, chaveTitulo, t) : normal.horizontalAdvance(t)) + margem);
        }
        if (largura != columnWidth(c)) setColumnWidth(c, largura);
    }
}

void FlexGrid::AddItem(const QString &tabSeparated) {
    QStringList parts = tabSeparated.split(QLatin1Char('\t'));
    QVector<QString> row(Cols());
    for (int c = 0; c < Cols() && c < parts.size(); ++c) row[c] = parts[c];
    int r = Rows();
    m_model->beginInsertRows({}, r, r);
    m_model->m_celulas.acrescentarLinha();
    for (int c = 0; c < Cols(); ++c) m_model->m_celulas.definir(r, c, row[c]);
    m_model->endInsertRows();
    for (int c = 0; c < Cols(); ++c) alargarPara(r, c, row[c]);
}

void FlexGrid::RemoveItem(int r) {
    if (r < 0 || r >= Rows()) return;
    m_model->beginRemoveRows({}, r, r);
    m_model->m_celulas.removerLinha(r);
    if (r < m_model->m_backColor.size()) m_model->m_backColor.removeAt(r);
    if (r < m_model->m_corLinha.size()) m_model->m_corLinha.removeAt(r);
    m_model->endRemoveRows();
}

void FlexGrid::definirColunas(const QVector<ColunaGrade> &colunas) {
    // The rows of an earlier result go at once, not cell by cell.
    m_model->beginResetModel();
    descartarLinhas(1);
    m_model->endResetModel();
    Clear();
    setCols(int(colunas.size()));
    setRows(1);
    setRow(0);
    setCol(0);
    for (int c = 0; c < colunas.size(); ++c) {
        m_model->m_celulas.definir(0, c, colunas[c].titulo);
        m_twips[c] = colunas[c].largura;
        m_tipos[c] = colunas[c].tipo;
        m_model->m_align[c] = colunas[c].alinhamento;
    }
    if (!colunas.isEmpty()) emit m_model->dataChanged(m_model->index(0, 0), m_model->index(0, Cols() - 1));
    reaplicarLarguras();
}

void FlexGrid::Clear() {
    m_model->beginResetModel();
    m_model->m_celulas.esvaziar();
    m_model->limparCores();
    m_model->endResetModel();
}

void FlexGrid::setLinhas(QVector<QVector<QString>> linhas) {
    PreenchimentoGrade p(this, 0, linhas.size());
    for (const auto &l : linhas) {
        p.linha();
        for (const QString &t : l) p << t;
    }
}

// Cuts the rows to the first `manter`. The blocks of a large result are
// kept spare for a result loaded next (a search clears its grid and then
// fills it); those it does not take go when the screen is next idle.
void FlexGrid::descartarLinhas(int manter) {
    if (Rows() <= manter) return;
    m_model->m_celulas.redimensionar(manter, Cols());
    if (m_model->m_backColor.size() > manter) m_model->m_backColor.resize(manter);
    if (m_model->m_corLinha.size() > manter) m_model->m_corLinha.resize(manter);
    QTimer::singleShot(0, this, [this] { m_model->m_celulas.liberarReserva(); });
}

void FlexGrid::iniciarPreenchimento(qsizetype previstas) {
    // Adding rows moves no current cell: the column stays where it was
    // (the reset below forgets it).
    m_colunaDoPreenchimento = currentIndex().isValid() ? currentIndex().column() : -1;
    m_model->beginResetModel();
    descartarLinhas(FixedRows());
    m_model->limparCores();
    if (previstas > 0) m_model->m_celulas.reservar(Rows() + previstas);
}

void FlexGrid::concluirPreenchimento() {
    m_model->endResetModel();
    reaplicarLarguras();
    if (m_colunaDoPreenchimento >= 0 && m_colunaDoPreenchimento < Cols())
        moverSemRolar(this, m_model->index(Row(), m_colunaDoPreenchimento));
    m_colunaDoPreenchimento = -1;
}

PreenchimentoGrade::PreenchimentoGrade(FlexGrid *g, int primeiraColuna, qsizetype previstas)
    : m_g(g), m_primeira(primeiraColuna) {
    m_g->iniciarPreenchimento(previstas);
}

void PreenchimentoGrade::linha() {
    m_g->m_model->m_celulas.acrescentarLinha();
    m_coluna = m_primeira;
    ++m_linhas;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(QStringView t) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!t.isEmpty()) m_g->m_model->m_celulas.definir(m_g->Rows() - 1, m_coluna, t);
        ++m_coluna;
    }
    return *this;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(QLatin1StringView t) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!t.isEmpty()) m_g->m_model->m_celulas.definirLatin1(m_g->Rows() - 1, m_coluna, t.data(), t.size());
        ++m_coluna;
    }
    return *this;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(const QVariant &v) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!v.isNull()) m_g->m_model->m_celulas.definirValor(m_g->Rows() - 1, m_coluna, v);
        ++m_coluna;
    }
    return *this;
}

PreenchimentoGrade &PreenchimentoGrade::operator<<(const ValorCampo &v) {
    if (m_linhas > 0 && m_coluna < m_g->Cols()) {
        if (!v.isNull()) m_g->m_model->m_celulas.definirValor(m_g->Rows() - 1, m_coluna, v);
        ++m_coluna;
    }
    return *this;
}

void PreenchimentoGrade::cor(const QColor &c) {
    if (m_linhas == 0) return;
    FlexGridModel &m = *m_g->m_model;
    const int r = m_g->Rows() - 1;
    // One number a row: the colours of a list are few, each kept once.
    qsizetype k = m.m_coresLinha.indexOf(c);
    if (k < 0) {
        m.m_coresLinha.append(c);
        k = m.m_coresLinha.size() - 1;
    }
    if (m.m_corLinha.size() <= r) m.m_corLinha.resize(r + 1);
    m.m_corLinha[r] = quint32(k + 1);
    // The row's colour covers colours given to its cells before.
    if (r < m.m_backColor.size()) m.m_backColor[r].clear();
}

void PreenchimentoGrade::concluir() {
    if (!m_aberto) return;
    m_aberto = false;
    m_g->concluirPreenchimento();
}

void FlexGrid::carregar(QSqlQuery &q, int primeiraColuna) {
    // The rows go straight into the grid's cells, each value once.
    const int n = std::clamp(q.record().count(), 0, std::max(0, Cols() - primeiraColuna));
    PreenchimentoGrade p(this, primeiraColuna, std::max(0, q.size()));
    while (q.next()) {
        p.linha();
        const int r = Rows() - 1;
        for (int f = 0; f < n; ++f) escreverLido(r, primeiraColuna + f, q.value(f));
    }
}

void FlexGrid::escreverLido(int r, int c, const QVariant &v) {
    CelulasGrade &celulas = m_model->m_celulas;
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString &t = *static_cast<const QString *>(v.constData());
        if (!t.isEmpty()) celulas.definir(r, c, t);
        break;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        // Whole numbers as QVariant::toString writes them.
        if (v.isNull()) break;
        char algarismos[24];
        const auto fim = v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::UInt
                             ? std::to_chars(algarismos, algarismos + sizeof algarismos, v.toULongLong())
                             : std::to_chars(algarismos, algarismos + sizeof algarismos, v.toLongLong());
        celulas.definirLatin1(r, c, algarismos, fim.ptr - algarismos);
        break;
    }
    case QMetaType::Double:
        if (!v.isNull()) celulas.definirValor(r, c, v);
        break;
    case QMetaType::QDate: celulas.definir(r, c, v.toDate().toString(QStringLiteral("dd/MM/yyyy"))); break;
    case QMetaType::QTime: celulas.definir(r, c, v.toTime().toString(QStringLiteral("HH:mm:ss"))); break;
    default:
        if (!v.isNull()) celulas.definir(r, c, v.toString());
    }
}

void FlexGrid::escreverLido(int r, int c, const ValorCampo &v) {
    CelulasGrade &celulas = m_model->m_celulas;
    switch (v.forma()) {
    case ValorCampo::Forma::Nulo: return;
    // A text the engine holds in UTF-8 is the driver's string of it.
    case ValorCampo::Forma::Utf8:
        if (v.tamanho() > 0) celulas.definirUtf8(r, c, v.bytes(), v.tamanho());
        return;
    case ValorCampo::Forma::Inteiro:
    case ValorCampo::Forma::SemSinal: {
        char algarismos[24];
        const auto fim = v.forma() == ValorCampo::Forma::Inteiro
                             ? std::to_chars(algarismos, algarismos + sizeof algarismos, v.inteiro())
                             : std::to_chars(algarismos, algarismos + sizeof algarismos, v.semSinal());
        celulas.definirLatin1(r, c, algarismos, fim.ptr - algarismos);
        return;
    }
    // Days, moments and anything else as the driver's value is written.
    default: escreverLido(r, c, v.paraVariante());
    }
}

}  // namespace korv
