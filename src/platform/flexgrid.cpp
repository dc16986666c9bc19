#include "platform/flexgrid.h"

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
#include <limits>
#include <vector>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QHeaderView>
#include <QPalette>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace korv {

QVariant FlexGridModel::data(const QModelIndex &i, int role) const {
    if (!i.isValid() || i.row() >= m_rows.size()) return {};
    const auto &row = m_rows[i.row()];
    const bool fixa = i.row() < m_fixedRows || i.column() < m_fixedCols;
    switch (role) {
    case Qt::DisplayRole:
        return i.column() < row.size() ? row[i.column()] : QString();
    case Qt::BackgroundRole:
        if (i.row() < m_backColor.size() && i.column() < m_backColor[i.row()].size() &&
            m_backColor[i.row()][i.column()].isValid())
            return m_backColor[i.row()][i.column()];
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

}  // namespace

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
}

void FlexGrid::setRows(int n) {
    n = std::max(0, n);
    m_model->beginResetModel();
    m_model->m_rows.resize(n);
    for (auto &r : m_model->m_rows) r.resize(m_model->m_cols);
    if (m_model->m_backColor.size() > n) m_model->m_backColor.resize(n);
    m_model->endResetModel();
    reaplicarLarguras();
}

void FlexGrid::setCols(int n) {
    n = std::max(0, n);
    m_model->beginResetModel();
    m_model->m_cols = n;
    for (auto &r : m_model->m_rows) r.resize(n);
    m_model->m_align.resize(n);
    m_twips.resize(n, -1);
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
}

QString FlexGrid::TextMatrix(int r, int c) const {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols())
        throw std::out_of_range("FlexGrid::TextMatrix: subscrito fora do intervalo");
    return m_model->m_rows[r][c];
}

void FlexGrid::setTextMatrix(int r, int c, const QString &t) {
    if (r < 0 || r >= Rows() || c < 0 || c >= Cols())
        throw std::out_of_range("FlexGrid::TextMatrix: subscrito fora do intervalo");
    m_model->m_rows[r][c] = t;
    QModelIndex i = m_model->index(r, c);
    emit m_model->dataChanged(i, i);
    alargarPara(r, c, t);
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

void FlexGrid::setRow(int r) {
    setCurrentIndex(m_model->index(r, std::max(0, Col())));
}

int FlexGrid::Col() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : FixedCols();
}

void FlexGrid::setCol(int c) { setCurrentIndex(m_model->index(Row(), c)); }

int FlexGrid::ColWidth(int c) const {
    if (c < 0 || c >= m_twips.size()) return 0;
    return m_twips[c] < 0 ? columnWidth(c) * 15 : m_twips[c];
}

void FlexGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= Cols()) return;
    m_twips[c] = twips;
    reaplicarLarguras();
}

void FlexGrid::setColAlignment(int c, Alinhamento a) {
    if (c < 0 || c >= Cols()) return;
    m_model->m_align[c] = a;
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
            const QString &t = m_model->m_rows[r][c];
            if (t.isEmpty()) continue;
            const bool fixa = r < FixedRows();
            if (!fixa) {
                if (teto(t) <= largura) continue;
                const qsizetype antes = medidos.size();
                medidos.insert(t);
                if (medidos.size() == antes) continue;
            }
            largura = std::max(largura, (fixa ? titulo : normal).horizontalAdvance(t) + margem);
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
    m_model->m_rows.append(row);
    m_model->endInsertRows();
    for (int c = 0; c < Cols(); ++c) alargarPara(r, c, row[c]);
}

void FlexGrid::RemoveItem(int r) {
    if (r < 0 || r >= Rows()) return;
    m_model->beginRemoveRows({}, r, r);
    m_model->m_rows.removeAt(r);
    if (r < m_model->m_backColor.size()) m_model->m_backColor.removeAt(r);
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
        m_model->m_rows[0][c] = colunas[c].titulo;
        m_twips[c] = colunas[c].largura;
        m_model->m_align[c] = colunas[c].alinhamento;
    }
    if (!colunas.isEmpty()) emit m_model->dataChanged(m_model->index(0, 0), m_model->index(0, Cols() - 1));
    reaplicarLarguras();
}

void FlexGrid::Clear() {
    m_model->beginResetModel();
    for (auto &r : m_model->m_rows)
        for (auto &c : r) c.clear();
    m_model->m_backColor.clear();
    m_model->endResetModel();
}

void FlexGrid::setLinhas(QVector<QVector<QString>> linhas) {
    m_model->beginResetModel();
    descartarLinhas(FixedRows());
    m_model->m_backColor.clear();
    m_model->m_rows.reserve(FixedRows() + linhas.size());
    for (auto &l : linhas) {
        l.resize(Cols());
        m_model->m_rows.append(std::move(l));
    }
    m_model->endResetModel();
    reaplicarLarguras();
}

// Cuts the rows to the first `manter`. The rows of a large result are kept
// emptied for a result loaded next (a search clears its grid and then fills
// it); those it does not take go when the screen is next idle.
void FlexGrid::descartarLinhas(int manter) {
    auto &rows = m_model->m_rows;
    if (rows.size() <= manter) return;
    if (rows.size() - manter >= 1000) {
        const bool agendar = m_linhasVazias.isEmpty();
        m_linhasVazias.reserve(m_linhasVazias.size() + rows.size() - manter);
        for (qsizetype r = manter; r < rows.size(); ++r) {
            for (QString &c : rows[r]) c = QString();
            m_linhasVazias.append(std::move(rows[r]));
        }
        if (agendar) QTimer::singleShot(0, this, [this] { m_linhasVazias.clear(); });
    }
    rows.resize(manter);
}

namespace {

// The texts of a loaded result are copied into shared blocks, each cell an
// ordinary QString over its own slice of a block (followed by a null, as any
// QString's text): a result costs an allocation per block instead of one per
// cell, and dropping it costs as little. Copies of a cell share its block;
// a change to one detaches it, as for any shared QString. The grid keeps
// the blocks of its last result, and a block no cell holds any longer is
// written again by the next one.
class BlocosDeTexto {
public:
    static constexpr qsizetype CAPACIDADE = 32 * 1024;  // characters a block

    explicit BlocosDeTexto(QVector<QString> &guardados) : m_guardados(guardados) {
        for (QString &b : guardados)
            if (b.isDetached()) m_livres.push_back(std::move(b));
        guardados.clear();
    }
    ~BlocosDeTexto() { fechar(); }

    QString guardar(QStringView t) {
        const qsizetype n = t.size();
        if (m_livre < n + 1) abrir();
        char16_t *p = m_inicio + m_usado;
        std::copy(t.utf16(), t.utf16() + n, p);
        p[n] = 0;
        m_usado += n + 1;
        m_livre -= n + 1;
        ++m_celulas;
        // The block's count of holders is raised once, when it is closed.
        return QString(QString::DataPointer(m_bloco.data_ptr().d_ptr(), p, n));
    }

    // Counts the cells of the open block among its holders; nothing may
    // copy or drop a cell of this result before that.
    void fechar() {
        if (m_inicio == nullptr) return;
        m_bloco.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(int(m_celulas));
        m_guardados.push_back(std::move(m_bloco));
        m_bloco = QString();
        m_inicio = nullptr;
        m_celulas = 0;
        m_livre = 0;
    }

private:
    void abrir() {
        fechar();
        if (!m_livres.empty()) {
            m_bloco = std::move(m_livres.back());
            m_livres.pop_back();
        } else {
            m_bloco = QString(CAPACIDADE, Qt::Uninitialized);
        }
        m_inicio = reinterpret_cast<char16_t *>(m_bloco.data());
        m_usado = 0;
        m_livre = CAPACIDADE;
    }
    QVector<QString> &m_guardados;
    std::vector<QString> m_livres;
    QString m_bloco;
    char16_t *m_inicio = nullptr;
    qsizetype m_usado = 0, m_livre = 0, m_celulas = 0;
};

}  // namespace

void FlexGrid::carregar(QSqlQuery &q, int primeiraColuna) {
    // The rows go straight into the model, their texts into shared blocks
    // (a text too long for a block keeps the driver's own string).
    const int n = std::clamp(q.record().count(), 0, std::max(0, Cols() - primeiraColuna));
    const int cols = Cols();
    m_model->beginResetModel();
    auto &rows = m_model->m_rows;
    descartarLinhas(FixedRows());
    m_model->m_backColor.clear();
    const int previsto = q.size();
    if (previsto > 0) rows.reserve(rows.size() + previsto);
    BlocosDeTexto blocos(m_blocos);
    char16_t algarismos[24];
    while (q.next()) {
        QVector<QString> &l = m_linhasVazias.isEmpty() ? rows.emplace_back(cols)
                                                       : rows.emplace_back(m_linhasVazias.takeLast());
        if (l.size() != cols) l.resize(cols);
        QString *celula = l.data() + primeiraColuna;
        for (int f = 0; f < n; ++f) {
            const QVariant v = q.value(f);
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString &t = *static_cast<const QString *>(v.constData());
                if (t.isEmpty() || t.size() >= BlocosDeTexto::CAPACIDADE / 8) celula[f] = t;
                else celula[f] = blocos.guardar(t);
                break;
            }
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong: {
                // Whole numbers as QVariant::toString writes them.
                if (v.isNull()) break;
                char c[24];
                const auto r = v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::UInt
                                   ? std::to_chars(c, c + sizeof c, v.toULongLong())
                                   : std::to_chars(c, c + sizeof c, v.toLongLong());
                const qsizetype k = r.ptr - c;
                for (qsizetype i = 0; i < k; ++i) algarismos[i] = char16_t(c[i]);
                celula[f] = blocos.guardar(QStringView(algarismos, k));
                break;
            }
            case QMetaType::QDate: celula[f] = v.toDate().toString(QStringLiteral("dd/MM/yyyy")); break;
            case QMetaType::QTime: celula[f] = v.toTime().toString(QStringLiteral("HH:mm:ss")); break;
            default:
                if (!v.isNull()) celula[f] = v.toString();
            }
        }
    }
    blocos.fechar();
    m_linhasVazias.clear();
    m_model->endResetModel();
    reaplicarLarguras();
}

}  // namespace korv
