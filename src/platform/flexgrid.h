#pragma once
// Flex grid: a text matrix with fixed rows and columns, column widths (in
// twips, as the screens give them; width 0 hides a column), alignment and a
// current row. The cells live in a plain model so that large result sets
// load in one pass.
#include <QAbstractTableModel>
#include <QTableView>
#include <QVector>

class QSqlQuery;

namespace korv {

enum class Alinhamento { Esquerda, Centro, Direita, Geral };

// One column of a grid as the screens describe it: header, width in twips,
// alignment, and for a result grid the SQL expression that fills it.
struct ColunaGrade {
    QString titulo;
    int largura = 1000;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QString expressao;
    ColunaGrade() = default;
    ColunaGrade(const QString &t, int l, Alinhamento a, const QString &e = QString())
        : titulo(t), largura(l), alinhamento(a), expressao(e) {}
    ColunaGrade(const char *t, int l, Alinhamento a) : titulo(QString::fromUtf8(t)), largura(l), alinhamento(a) {}
    ColunaGrade(const char16_t *t, int l, Alinhamento a) : titulo(QString::fromUtf16(t)), largura(l), alinhamento(a) {}
    // 'C' centre, any other letter left.
    ColunaGrade(const char *t, int l, char a)
        : titulo(QString::fromUtf8(t)), largura(l), alinhamento(a == 'C' ? Alinhamento::Centro : Alinhamento::Esquerda) {}
};

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_rows.size(); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex &i, int role) const override;
    // Fixed cells (titles) are never selected, so the title row looks the
    // same with and without rows below it.
    Qt::ItemFlags flags(const QModelIndex &i) const override;

    QVector<QVector<QString>> m_rows;
    int m_cols = 0;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    QVector<Alinhamento> m_align;
    QVector<QVector<QVariant>> m_backColor;  // per cell, sparse (empty vector = none)
    friend class FlexGrid;
};

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // Clears the grid to its title row and lays the columns out.
    void definirColunas(const QVector<ColunaGrade> &colunas);

    int Rows() const { return m_model->m_rows.size(); }
    void setRows(int n);
    int Cols() const { return m_model->m_cols; }
    void setCols(int n);
    int FixedRows() const { return m_model->m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_model->m_fixedCols; }
    void setFixedCols(int n);

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString &t);
    // Current cell.
    int Row() const;
    void setRow(int r);
    int Col() const;
    void setCol(int c);
    QString Text() const { return TextMatrix(Row(), Col()); }

    // Widths in twips (15 twips to a pixel); 0 hides the column. A column
    // is shown at least as wide as its title and texts need at the grid's
    // font (ColWidth keeps the width that was set).
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    void setColAlignment(int c, Alinhamento a);
    void setCellBackColor(int r, int c, const QColor &cor);

    // Appends a row made of tab-separated texts (AddItem).
    void AddItem(const QString &tabSeparated);
    void RemoveItem(int r);
    // Empties every cell, keeping rows and columns (Clear).
    void Clear();

    // Loads the rows of a query below the fixed rows, one column per field
    // from column `primeiraColuna`; the number of rows is set to fit.
    // Each value is turned into text by `texto` (dates as dd/mm/yyyy).
    void carregar(QSqlQuery &q, int primeiraColuna = 0);
    // Bulk replacement of the data rows (below the fixed rows).
    void setLinhas(QVector<QVector<QString>> linhas);

    FlexGridModel *modelo() const { return m_model; }

signals:
    void Click();
    void DblClick();

private:
    void reaplicarLarguras();
    void descartarLinhas(int manter);
    // Width in pixels that a cell's text needs at the grid's font.
    int larguraTexto(int r, const QString &t) const;
    void alargarPara(int r, int c, const QString &t);
    FlexGridModel *m_model;
    QVector<int> m_twips;
    QVector<QString> m_blocos;  // text blocks of the last loaded result
    QVector<QVector<QString>> m_linhasVazias;  // emptied rows of a dropped result
};

}  // namespace korv
