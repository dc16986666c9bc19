#pragma once
#include <functional>
// Flex grid: a text matrix with fixed rows and columns, column widths (in
// twips, as the screens give them; width 0 hides a column), alignment and a
// current row. The cells live in a plain model so that large result sets
// load in one pass.
#include "platform/memoria.h"
#include "platform/valor_campo.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <QVector>

#include <algorithm>
#include <memory>
#include <vector>

class QSqlQuery;

namespace korv {

// EsquerdaBaixo: left, at the bottom of the cell.
enum class Alinhamento { Esquerda, Centro, Direita, Geral, EsquerdaBaixo };

// What a column holds, as a workbook writes it: every cell of the column
// the same kind. Automatico: decided from the column's cells as a whole
// (dates when every filled cell is a dd/mm/yyyy date, numbers when every
// one reads as a number, text otherwise).
enum class TipoColuna { Automatico, Texto, Numero, Data };

// One column of a grid as the screens describe it: header, width in twips,
// alignment, for a result grid the SQL expression that fills it, and the
// kind of what it holds (a code or document is text whatever its digits).
struct ColunaGrade {
    QString titulo;
    int largura = 1000;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QString expressao;
    TipoColuna tipo = TipoColuna::Automatico;
    ColunaGrade() = default;
    ColunaGrade(const QString &t, int l, Alinhamento a, const QString &e = QString(),
                TipoColuna k = TipoColuna::Automatico)
        : titulo(t), largura(l), alinhamento(a), expressao(e), tipo(k) {}
    ColunaGrade(const char *t, int l, Alinhamento a, TipoColuna k = TipoColuna::Automatico)
        : titulo(QString::fromUtf8(t)), largura(l), alinhamento(a), tipo(k) {}
    ColunaGrade(const char16_t *t, int l, Alinhamento a, TipoColuna k = TipoColuna::Automatico)
        : titulo(QString::fromUtf16(t)), largura(l), alinhamento(a), tipo(k) {}
    // 'C' centre, any other letter left.
    ColunaGrade(const char *t, int l, char a)
        : titulo(QString::fromUtf8(t)), largura(l), alinhamento(a == 'C' ? Alinhamento::Centro : Alinhamento::Esquerda) {}
};

// The cells of a grid in pages of a fixed size, so that a growing result
// never moves or copies the cells it already holds (each page is written
// once, when it is first needed). Cells past the end read zero. The first
// pages are pieces of their own (the first grows from a few cells, so a
// small grid stays small); past them, pages come 64 to a piece of 2 MB
// that takes huge pages of the system (MemoriaBloco).
class PaginasCelulas {
public:
    using Celula = quint32;
    size_t size() const { return m_tamanho; }
    bool empty() const { return m_tamanho == 0; }
    Celula &operator[](size_t i) { return m_paginas[i >> BITS][i & MASCARA]; }
    Celula operator[](size_t i) const { return m_paginas[i >> BITS][i & MASCARA]; }
    // Grows with empty cells, or shrinks giving back the pages not needed.
    void resize(size_t n);
    // Removes the cells [de, de + n), the later ones moving down.
    void erase(size_t de, size_t n);
    void clear() { resize(0); }
    void zerar();
    void swap(PaginasCelulas &o) noexcept {
        m_paginas.swap(o.m_paginas);
        m_memoria.swap(o.m_memoria);
        std::swap(m_tamanho, o.m_tamanho);
        std::swap(m_primeira, o.m_primeira);
    }

    static constexpr int BITS = 13;  // 8 192 cells, 32 KB a page
    static constexpr size_t PAGINA = size_t(1) << BITS;
    // Pages that are pieces of their own (512 KB of cells).
    static constexpr size_t PROPRIAS = 16;
    static constexpr size_t POR_PECA = MemoriaBloco::GRANDE / (PAGINA * sizeof(Celula));

private:
    static constexpr size_t MASCARA = PAGINA - 1;
    // The pieces that hold `paginas` pages.
    static size_t pecas(size_t paginas) {
        return paginas <= PROPRIAS ? paginas : PROPRIAS + (paginas - PROPRIAS + POR_PECA - 1) / POR_PECA;
    }
    std::vector<Celula *> m_paginas;
    std::vector<MemoriaBloco> m_memoria;
    size_t m_tamanho = 0;
    size_t m_primeira = 0;  // cells the first page holds (it grows up to a page)
};

// The cells of a grid, packed: a cell is four bytes that locate its text
// in blocks of the grid's own, where the text keeps its length and kind in
// a head of one byte (four past 126 letters) and one byte a letter when
// every letter of the text is Latin-1 and two otherwise (a long text keeps
// a string of its own, and so does every text once the blocks a cell can
// name, about 2 GB, are full), and a text equal to the one above it in its
// column is kept once. A large result costs its texts and four bytes a
// cell; the texts of rows dropped or overwritten are given back when they
// outweigh the rest.
class CelulasGrade {
public:
    // The most blocks of texts a cell can name.
    static constexpr int MAIS_BLOCOS = 1024;
    CelulasGrade() = default;
    // A grid whose texts take at most `blocos` blocks (past them, strings).
    explicit CelulasGrade(int blocos);
    CelulasGrade(const CelulasGrade &) = delete;
    CelulasGrade &operator=(const CelulasGrade &) = delete;

    int linhas() const { return m_linhas; }
    int colunas() const { return m_colunas; }
    QString texto(int r, int c) const;
    bool vazia(int r, int c) const { return m_cel[size_t(r) * size_t(m_colunas) + size_t(c)] == 0; }
    void definir(int r, int c, QStringView t);
    // A text of Latin-1 letters (digits, for one).
    void definirLatin1(int r, int c, const char *p, qsizetype n);
    // A value of a result as its text (null: empty; dates yyyy-MM-dd, times
    // HH:mm:ss, numbers as QVariant writes them), with no string made for
    // a text or a whole number.
    void definirValor(int r, int c, const QVariant &v);
    // The same from the engine's bytes: the same texts, with no string made
    // for a text, a whole number or a day.
    void definirValor(int r, int c, const ValorCampo &v);
    // A text in UTF-8: one byte a letter when every letter is Latin-1.
    void definirUtf8(int r, int c, const char *p, qsizetype n);
    // Keeps the texts of the rows and columns that remain.
    void redimensionar(int linhas, int colunas);
    void acrescentarLinha();
    void removerLinha(int r);
    void reservar(qsizetype linhas);
    // Every cell empty, rows and columns kept.
    void esvaziar();
    // Forgets the spare blocks kept for the next result.
    void liberarReserva() { m_reserva.clear(); }

private:
    using Celula = quint32;
    Celula &celula(int r, int c) { return m_cel[size_t(r) * size_t(m_colunas) + size_t(c)]; }
    Celula guardar(QStringView t);
    Celula guardarLatin1(const char *p, qsizetype n);
    Celula guardarGrande(QString t);
    // Room for `bytes` in the last block or a new one (none: nullptr).
    char *espaco(qsizetype bytes, Celula &lugar);
    const char *lugar(Celula x) const;
    qsizetype bytesDe(Celula x) const;
    bool igualAcima(int r, int c, qsizetype n, const char16_t *u, const char *latin1);
    void repetirAcima(int r, int c);
    void soltar(Celula c);
    void soltarDesde(size_t inicio);
    void compactarSePreciso();
    void compactar();
    PaginasCelulas m_cel;
    int m_linhas = 0, m_colunas = 0;
    std::vector<MemoriaBloco> m_blocos;
    std::vector<qsizetype> m_tamanhos;
    std::vector<MemoriaBloco> m_reserva;  // spare blocks of the largest size
    qsizetype m_usado = 0;       // bytes used in the last block
    qsizetype m_escritos = 0;    // bytes in the blocks
    qsizetype m_vivos = 0;       // bytes that cells still point at
    QVector<QString> m_grandes;  // long texts
    qsizetype m_grandesVivos = 0;
    std::vector<char> m_latin1;  // a UTF-8 text turned to Latin-1, kept from cell to cell
    int m_maisBlocos = MAIS_BLOCOS;
};

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_celulas.linhas(); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_celulas.colunas(); }
    QVariant data(const QModelIndex &i, int role) const override;
    // Fixed cells (titles) are never selected, so the title row looks the
    // same with and without rows below it.
    Qt::ItemFlags flags(const QModelIndex &i) const override;

    CelulasGrade m_celulas;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    QVector<Alinhamento> m_align;
    QVector<QVector<QVariant>> m_backColor;  // per cell, sparse (empty vector = none)
    // A whole row's background (a fill's `cor`): per row the number of its
    // colour in m_coresLinha, counted from 1 (0: none). A colour of the
    // row's own cells wins over it.
    QVector<quint32> m_corLinha;
    QVector<QColor> m_coresLinha;
    void limparCores() {
        m_backColor.clear();
        m_corLinha.clear();
        m_coresLinha.clear();
    }
    friend class FlexGrid;
};

// The fixed rows of a grid as a model of their own (the rows above the
// data rows, every column), for the strip that keeps them in view.
class ModeloLinhasFixas : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloLinhasFixas(FlexGridModel *grade, QObject *parent = nullptr);
    int rowCount(const QModelIndex &p = {}) const override;
    int columnCount(const QModelIndex &p = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    // Read again after the grid's rows, columns or fixed rows changed.
    void refazer();

private:
    FlexGridModel *m_grade;
};

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // Clears the grid to its title row and lays the columns out.
    void definirColunas(const QVector<ColunaGrade> &colunas);

    int Rows() const { return m_model->m_celulas.linhas(); }
    void setRows(int n);
    int Cols() const { return m_model->m_celulas.colunas(); }
    void setCols(int n);
    int FixedRows() const { return m_model->m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_model->m_fixedCols; }
    void setFixedCols(int n);

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString &t);
    // Empties every cell of column `c` below the fixed rows whose text
    // `vazia` takes for empty, and tells the view once (a large list is not
    // redrawn cell by cell).
    void esvaziarSe(int c, const std::function<bool(const QString &)> &vazia);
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
    Alinhamento ColAlignment(int c) const;
    void setColAlignment(int c, Alinhamento a);
    // The kind of what a column holds (Automatico unless its column table
    // or the screen gave one).
    TipoColuna ColTipo(int c) const { return c >= 0 && c < m_tipos.size() ? m_tipos[c] : TipoColuna::Automatico; }
    void setColTipo(int c, TipoColuna t);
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
    // The same from another reader of a result (a stream of the data
    // layer): `proxima()` steps to the next row, false past the last, and
    // `valor(f)` gives field f of that row as the engine holds it. Each
    // value is written as carregar(QSqlQuery) writes the driver's, with no
    // string made for a text or a whole number.
    template <class Proxima, class Valor>
    void carregar(int campos, Proxima proxima, Valor valor, int primeiraColuna = 0);
    // Bulk replacement of the data rows (below the fixed rows).
    void setLinhas(QVector<QVector<QString>> linhas);

    FlexGridModel *modelo() const { return m_model; }
    // The strip of fixed rows shown over the data rows while the grid is
    // scrolled down (hidden at the top, where the rows themselves show;
    // none until the grid is first scrolled past them).
    QTableView *linhasFixas() const { return m_fixas; }
    // The fixed columns shown over the left of the rows while the grid is
    // scrolled right, and the fixed rows' cells of those columns over its
    // top while both are shown (none until first needed).
    QTableView *colunasFixas() const { return m_colunas; }
    QTableView *cantoFixo() const { return m_canto; }

    void scrollTo(const QModelIndex &i, ScrollHint dica = EnsureVisible) override;

signals:
    void Click();
    void DblClick();

protected:
    void updateGeometries() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    // Enter stays in the grid: the window's buttons never take it from a list.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void posicionarFixas();
    void criarFixas();
    // The strip's columns given the grid's widths (a hidden column none).
    void igualarLarguras();
    void copiarLarguras();
    // The height of the fixed rows shown (the strip's).
    int alturaFixas() const;
    // The same for the fixed columns: made, shown and laid over the grid.
    void posicionarColunas();
    QTableView *novaFaixa(QAbstractItemModel *modelo);
    void igualarColunas(QTableView *v);
    int larguraFixas() const;
    friend class PreenchimentoGrade;
    void reaplicarLarguras();
    // A value read by carregar into a cell: days as dd/mm/yyyy, times
    // HH:mm:ss, null empty.
    void escreverLido(int r, int c, const QVariant &v);
    void escreverLido(int r, int c, const ValorCampo &v);
    void descartarLinhas(int manter);
    // A fill in one pass: the data rows dropped, rows added, laid out once.
    void iniciarPreenchimento(qsizetype previstas);
    void concluirPreenchimento();
    // Width in pixels that a cell's text needs at the grid's font.
    int larguraTexto(int r, const QString &t) const;
    void alargarPara(int r, int c, const QString &t);
    FlexGridModel *m_model;
    QVector<int> m_twips;
    QVector<TipoColuna> m_tipos;
    ModeloLinhasFixas *m_modeloFixas = nullptr;
    QTableView *m_fixas = nullptr;
    QTableView *m_colunas = nullptr;
    QTableView *m_canto = nullptr;
    // The current column when a fill began (-1: no current cell).
    int m_colunaDoPreenchimento = -1;
};

// Fills a grid's data rows in one pass, for a screen that makes its cells'
// texts itself: the rows below the fixed rows go, each row added is filled
// cell by cell from `primeiraColuna` (each text copied once into the grid),
// and the grid is laid out once when the fill ends (`concluir`, or when
// this goes out of scope).
class PreenchimentoGrade {
public:
    explicit PreenchimentoGrade(FlexGrid *g, int primeiraColuna = 0, qsizetype previstas = 0);
    ~PreenchimentoGrade() { concluir(); }
    PreenchimentoGrade(const PreenchimentoGrade &) = delete;
    PreenchimentoGrade &operator=(const PreenchimentoGrade &) = delete;
    // Starts a new row, all its cells empty.
    void linha();
    // The next cell of the row (beyond the last column: ignored).
    PreenchimentoGrade &operator<<(QStringView t);
    PreenchimentoGrade &operator<<(const QString &t) { return *this << QStringView(t); }
    PreenchimentoGrade &operator<<(QLatin1StringView t);
    // A value of a result, written as CelulasGrade::definirValor does.
    PreenchimentoGrade &operator<<(const QVariant &v);
    PreenchimentoGrade &operator<<(const ValorCampo &v);
    // The background of every cell of the row.
    void cor(const QColor &c);
    // Rows added.
    int linhas() const { return m_linhas; }
    void concluir();

private:
    FlexGrid *m_g;
    int m_primeira, m_coluna = 0, m_linhas = 0;
    bool m_aberto = true;
};

template <class Proxima, class Valor>
void FlexGrid::carregar(int campos, Proxima proxima, Valor valor, int primeiraColuna) {
    const int n = std::clamp(campos, 0, std::max(0, Cols() - primeiraColuna));
    PreenchimentoGrade p(this, primeiraColuna);
    while (proxima()) {
        p.linha();
        const int r = Rows() - 1;
        for (int f = 0; f < n; ++f) escreverLido(r, primeiraColuna + f, valor(f));
    }
}

}  // namespace korv
