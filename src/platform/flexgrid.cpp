#include "platform/flexgrid.h"

#include <QBrush>
#include <QDate>
#include <QTime>

#include <algorithm>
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

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), m_model(new FlexGridModel(this)) {
    setModel(m_model);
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
    // A text whose letters, measured one by one with room to spare, fit
    // the column cannot widen it: only texts near the edge are shaped.
    std::vector<int> avanco(0x250, -1);
    const auto teto = [&](const QString &t) -> qint64 {
        qint64 soma = 0;
        for (const QChar ch : t) {
            const ushort u = ch.unicode();
            if (u >= avanco.size()) return std::numeric_limits<qint64>::max();
            int &a = avanco[u];
            if (a < 0) a = normal.horizontalAdvance(ch);
            soma += a;
        }
        return soma + soma / 8 + 4 + margem;
    };
    for (int c = 0; c < m_twips.size(); ++c) {
        if (m_twips[c] == 0) {
            setColumnHidden(c, true);
            continue;
        }
        setColumnHidden(c, false);
        if (m_twips[c] > 0) setColumnWidth(c, m_twips[c] / 15);
        int largura = columnWidth(c);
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
        if (largura > columnWidth(c)) setColumnWidth(c, largura);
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

// Cuts the rows to the first `manter`.
void FlexGrid::descartarLinhas(int manter) {
    if (m_model->m_rows.size() > manter) m_model->m_rows.resize(manter);
}

void FlexGrid::carregar(QSqlQuery &q, int primeiraColuna) {
    // The rows go straight into the model: no second copy, no per-row
    // resize, and a text value is shared with the driver's, not rebuilt.
    const int n = std::clamp(q.record().count(), 0, std::max(0, Cols() - primeiraColuna));
    const int cols = Cols();
    m_model->beginResetModel();
    auto &rows = m_model->m_rows;
    descartarLinhas(FixedRows());
    m_model->m_backColor.clear();
    const int previsto = q.size();
    if (previsto > 0) rows.reserve(rows.size() + previsto);
    while (q.next()) {
        QVector<QString> &l = rows.emplace_back(cols);
        QString *celula = l.data() + primeiraColuna;
        for (int f = 0; f < n; ++f) {
            const QVariant v = q.value(f);
            switch (v.typeId()) {
            case QMetaType::QString: celula[f] = *static_cast<const QString *>(v.constData()); break;
            case QMetaType::QDate: celula[f] = v.toDate().toString(QStringLiteral("dd/MM/yyyy")); break;
            case QMetaType::QTime: celula[f] = v.toTime().toString(QStringLiteral("HH:mm:ss")); break;
            default:
                if (!v.isNull()) celula[f] = v.toString();
            }
        }
    }
    m_model->endResetModel();
    reaplicarLarguras();
}

}  // namespace korv
