#pragma once
// The print device: a page of text printed item by item at a print
// position (CurrentX, CurrentY, from the left and top edges of the
// printable area), with the print operation of the original runtime:
// items of one line follow each other, Tab(n) moves to character column n
// (one column being the average character width of the current font),
// NovaLinha() ends the line, and a line that would pass the bottom of the
// page goes to a new page.
//
// ImpressoraQt prints through QPrinter and QPainter on the chosen printer,
// or into a PDF file in the user's documents folder when no printer is
// installed. A page whose lines run past the right edge is printed smaller
// as a whole, so that every column lands on the paper. ImpressoraGravadora records what was printed (tests).
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace korv {

class Impressora {
public:
    virtual ~Impressora() = default;

    // Print position, in device units.
    double CurrentX = 0;
    double CurrentY = 0;
    // The page being printed, from 1.
    int Page() const { return m_pagina; }

    virtual double ScaleWidth() const = 0;   // printable width
    virtual double ScaleHeight() const = 0;  // printable height
    virtual double TextWidth(const QString &texto) const = 0;
    virtual double TextHeight() const = 0;    // height of a line
    virtual double larguraColuna() const = 0;  // average character width
    virtual QFont fonte() const = 0;
    virtual void setFonte(const QFont &f) = 0;
    // Paper orientation of the next page (Orientation: landscape or portrait).
    virtual void setPaisagem(bool paisagem) { m_paisagem = paisagem; }
    bool paisagem() const { return m_paisagem; }
    // Paper of the next page: A4, or the printer's own (a label printer's
    // labels). A printer starts on A4.
    enum class Papel { A4, DaImpressora };
    virtual void setPapel(Papel papel) { m_papel = papel; }
    Papel papel() const { return m_papel; }
    // Device name of the printer that prints (empty: a PDF file).
    virtual QString DeviceName() const = 0;

    // Prints the text at the print position, without ending the line.
    void Print(const QString &texto);
    // A number as the runtime prints it: a blank for the sign of a
    // positive number, the digits and a trailing blank.
    void PrintNumero(qint64 n);
    // Moves to character column n of the line (0 counts as 1); when the
    // position is past it, to column n of the next line.
    void Tab(int coluna);
    // Ends the line (an empty line when nothing was printed on it).
    void NovaLinha();
    // Ends the page; the next item goes to the top of a new page.
    void NewPage();
    // Ends the document and sends it; the next item starts a new one.
    void EndDoc();

    // The height the page being printed holds, in device units: where a
    // line reaching past it breaks the page.
    virtual double alturaDaPagina() const { return ScaleHeight(); }

protected:
    virtual void desenhar(double x, double y, const QString &texto) = 0;
    virtual void paginaNova() = 0;
    virtual void terminar() = 0;
    bool m_emDocumento = false;
    bool m_paisagem = false;
    Papel m_papel = Papel::A4;

private:
    void quebrarSePreciso();
    int m_pagina = 1;
};

// Prints through QPrinter and QPainter.
class ImpressoraQt : public Impressora {
public:
    // An empty or unknown device name, or a machine without printers,
    // prints into a PDF file of the documents folder, opened when done.
    explicit ImpressoraQt(const QString &dispositivo = QString());
    ~ImpressoraQt() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString &texto) const override;
    double TextHeight() const override;
    double larguraColuna() const override;
    QFont fonte() const override { return m_fonte; }
    void setFonte(const QFont &f) override;
    void setPaisagem(bool paisagem) override;
    void setPapel(Papel papel) override;
    QString DeviceName() const override { return m_dispositivo; }
    // The PDF file of the last document printed to PDF.
    QString arquivoPdf() const { return m_arquivoPdf; }
    // The scale the last page was printed at: below 1 when a line of it ran
    // past the right edge and the whole page was made smaller to hold it.
    double escalaUltimaPagina() const { return m_escala; }
    // A page made smaller to hold a line wider than the paper holds as
    // many more lines: taken at the scale of what the page holds so far,
    // which a wider line later on only makes smaller.
    double alturaDaPagina() const override;

protected:
    void desenhar(double x, double y, const QString &texto) override;
    void paginaNova() override;
    void terminar() override;

private:
    struct Dados;
    double escalaDe(double direita) const;
    void iniciar();
    // Paints the page's items, made smaller as a whole when one of them
    // passes the right edge.
    void desenharPagina();
    std::unique_ptr<Dados> d;
    QString m_dispositivo;
    QString m_arquivoPdf;
    QFont m_fonte;
    double m_escala = 1;
};

// The PDF file that the next document printed to PDF goes to, as chosen in
// the printer dialog (empty: a new file of the documents folder). A second
// document of the same print (another copy) goes beside it, "_2", "_3"…
void usarArquivoPdf(const QString &arquivo);
// A new PDF file of the documents folder, named after the moment:
// KORVANDE_<date>_<time>.pdf.
QString arquivoPdfNovo();
// The PDF files written since the last call of esquecerArquivosPdf().
QStringList arquivosPdfGravados();
void esquecerArquivosPdf();

// Records every printed item with its page and position: every character
// is one column wide and every line one unit high.
class ImpressoraGravadora : public Impressora {
public:
    struct Item {
        int pagina;
        double x, y;
        QString texto;
        int pontos = 0;  // size of the font in force
        bool negrito = false;
        // Column (from 1) and line (from 1) of the item.
        int coluna() const { return int(x) + 1; }
        int linha() const { return int(y) + 1; }
    };
    ImpressoraGravadora(int colunas = 200, int linhas = 60, const QString &nome = QStringLiteral("GRAVADORA"));

    double ScaleWidth() const override { return m_colunas * m_larguraCaractere; }
    double ScaleHeight() const override { return m_linhas * m_alturaLinha; }
    double TextWidth(const QString &texto) const override { return texto.size() * m_larguraCaractere; }
    double TextHeight() const override { return m_alturaLinha; }
    double larguraColuna() const override { return m_larguraCaractere; }
    QFont fonte() const override { return m_fonte; }
    void setFonte(const QFont &f) override { m_fonte = f; }
    QString DeviceName() const override { return m_nome; }

    QList<Item> itens;
    int paginasTerminadas = 0;
    int documentos = 0;
    // The text of one line of one page as it would read on paper.
    QString linhaImpressa(int pagina, int linha) const;

protected:
    void desenhar(double x, double y, const QString &texto) override;
    void paginaNova() override { ++paginasTerminadas; }
    void terminar() override { ++documentos; }

private:
    int m_colunas, m_linhas;
    const double m_larguraCaractere = 1, m_alturaLinha = 1;
    QString m_nome;
    QFont m_fonte;
};

// ---- The current printer of the program -------------------------------------

// The printer every print goes to (created on first use: the system's
// default printer, or PDF when none is installed).
Impressora &impressoraAtual();
// Makes the installed printer with this device name the current one.
void usarDispositivo(const QString &dispositivo);
// The device name last chosen with usarDispositivo.
QString dispositivoEscolhido();
// Installs another current printer (tests); nullptr restores a real one.
void setImpressoraAtual(std::unique_ptr<Impressora> p);

// Device names of the installed printers, in the order the system gives them.
QStringList impressorasInstaladas();
// Replaces the list (tests); nullptr restores the system's.
void setListaImpressoras(std::function<QStringList()> f);

}  // namespace korv
