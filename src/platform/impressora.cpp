/*
 * Lays text out on pages with a cursor (CurrentX, CurrentY) and hands each placed text to a
 * device. Print, Tab, NovaLinha, NewPage and EndDoc move the cursor and call the device's
 * desenhar, paginaNova and terminar. The Qt device queues the items of a page and paints them when
 * the page closes, because the scale that fits the page depends on its widest item; the recording
 * device just keeps the items in a list. The device in use, the chosen printer name and the PDF
 * file names live in function statics shared by the whole program.
 */
#include "platform/impressora.h"

#include "platform/area_trabalho.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace korv {

// ---- The print operation -------------------------------------------------------

void Impressora::quebrarSePreciso() {
    m_emDocumento = true;
    // A line at the top of a page stays there even when it is taller than the page, since another
    // page would not help. The small tolerance keeps rounding in the summed heights from pushing
    // out a line that just fits.
    if (CurrentY > 0 && CurrentY + TextHeight() > alturaDaPagina() + 1e-6) {
        // The item keeps its column on the new page.
        const double x = CurrentX;
        NewPage();
        CurrentX = x;
    }
}

void Impressora::Print(const QString &texto) {
    quebrarSePreciso();
    // An empty text draws nothing, yet the call has already marked the document as begun and may
    // have broken the page.
    if (!texto.isEmpty()) desenhar(CurrentX, CurrentY, texto);
    CurrentX += TextWidth(texto);
}

void Impressora::PrintNumero(qint64 n) {
    // A space stands where the minus sign would be and another follows: 5 prints as " 5 " and -5
    // as "-5 ".
    Print((n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QStringLiteral(" "));
}

void Impressora::Tab(int coluna) {
    const double x = (qMax(coluna, 1) - 1) * larguraColuna();
    // Columns count from 1, so column 11 starts ten column widths in. A cursor already past that
    // point goes down a line first, so the text does not land on what was printed.
    if (CurrentX > x + 1e-6) {
        CurrentX = 0;
        CurrentY += TextHeight();
    }
    CurrentX = x;
}

void Impressora::NovaLinha() {
    // The page breaks when the next item is printed.
    m_emDocumento = true;
    CurrentX = 0;
    CurrentY += TextHeight();
}

void Impressora::NewPage() {
    m_emDocumento = true;
    paginaNova();
    ++m_pagina;
    CurrentX = 0;
    CurrentY = 0;
}

void Impressora::EndDoc() {
    // With no document begun the device is left alone; the page number and cursor go back to the
    // start either way.
    if (m_emDocumento) terminar();
    m_emDocumento = false;
    m_pagina = 1;
    CurrentX = 0;
    CurrentY = 0;
}

// ---- QPrinter and QPainter ---------------------------------------------------------

struct ImpressoraQt::Dados {
    // Declared before the painter: members are destroyed in reverse order, so the painter goes
    // before the device it paints on.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    struct Item {
        QPointF ponto;  // the base line's start
        QString texto;
        // Kept per item, as setFonte may change the font before the page is painted.
        QFont fonte;
    };
    QList<Item> pagina;  // the items of the page being printed
    double direita = 0;  // where the page's widest item ends
};

ImpressoraQt::ImpressoraQt(const QString &dispositivo)
    : d(std::make_unique<Dados>()), m_fonte(QStringLiteral("Courier New"), 7) {
    m_fonte.setStyleHint(QFont::TypeWriter);
    const QStringList instaladas = impressorasInstaladas();
    // A name that is not installed leaves m_dispositivo empty and so gives a PDF, not the default
    // printer. An empty name takes the default printer, or the first installed when the default is
    // not in the list.
    if (!dispositivo.isEmpty() && instaladas.contains(dispositivo)) {
        m_dispositivo = dispositivo;
    } else if (dispositivo.isEmpty() && !instaladas.isEmpty()) {
        const QString padrao = QPrinterInfo::defaultPrinterName();
        m_dispositivo = instaladas.contains(padrao) ? padrao : instaladas.first();
    }
    if (m_dispositivo.isEmpty()) {
        d->printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        d->printer.setOutputFormat(QPrinter::NativeFormat);
        d->printer.setPrinterName(m_dispositivo);
    }
    d->printer.setPageSize(QPageSize(QPageSize::A4));
    d->printer.setFullPage(false);
}

ImpressoraQt::~ImpressoraQt() {
    // A document still open here gets its last page painted, but its PDF is neither listed nor
    // opened as terminar would do.
    if (!d->painter.isActive()) return;
    desenharPagina();
    d->painter.end();
}

namespace {
struct ArquivosPdf {
    QString escolhido;  // the dialog's file
    int usos = 0;       // documents written to it so far
    QStringList gravados;
};
ArquivosPdf &arquivosPdf() {
    static ArquivosPdf a;
    return a;
}
}  // namespace

void usarArquivoPdf(const QString &arquivo) {
    arquivosPdf().escolhido = arquivo;
    arquivosPdf().usos = 0;
}

QString arquivoPdfNovo() {
    return QDir(pastaDocumentos())
        .filePath(QStringLiteral("KORVANDE_%1.pdf")
                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"))));
}

QStringList arquivosPdfGravados() { return arquivosPdf().gravados; }

void esquecerArquivosPdf() { arquivosPdf().gravados.clear(); }

void ImpressoraQt::iniciar() {
    if (d->painter.isActive()) return;
    if (d->printer.outputFormat() == QPrinter::PdfFormat) {
        ArquivosPdf &a = arquivosPdf();
        if (!a.escolhido.isEmpty()) {
            QString f = a.escolhido;
            if (!f.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) f += QStringLiteral(".pdf");
            // Later documents to the same chosen file get a number before the extension: a.pdf,
            // then a_2.pdf, then a_3.pdf.
            if (a.usos > 0) f.insert(f.size() - 4, QStringLiteral("_%1").arg(a.usos + 1));
            ++a.usos;
            m_arquivoPdf = f;
        } else {
            m_arquivoPdf = arquivoPdfNovo();
        }
        d->printer.setOutputFileName(m_arquivoPdf);
    }
    // The output file name has to be set before this point. On failure desenhar is left before it
    // queues its item.
    if (!d->painter.begin(&d->printer)) throw std::runtime_error("impressora indisponível");
    d->painter.setFont(m_fonte);
}

double ImpressoraQt::ScaleWidth() const { return d->printer.pageLayout().paintRectPixels(d->printer.resolution()).width(); }

double ImpressoraQt::ScaleHeight() const {
    return d->printer.pageLayout().paintRectPixels(d->printer.resolution()).height();
}

double ImpressoraQt::TextWidth(const QString &texto) const {
    // Measured against the printer, so the width is in its pixels, the unit of ScaleWidth and the
    // cursor.
    return QFontMetricsF(m_fonte, &d->printer).horizontalAdvance(texto);
}

double ImpressoraQt::TextHeight() const { return QFontMetricsF(m_fonte, &d->printer).height(); }

double ImpressoraQt::larguraColuna() const { return QFontMetricsF(m_fonte, &d->printer).averageCharWidth(); }

void ImpressoraQt::setFonte(const QFont &f) {
    m_fonte = f;
    if (d->painter.isActive()) d->painter.setFont(f);
}

void ImpressoraQt::setPaisagem(bool paisagem) {
    Impressora::setPaisagem(paisagem);
    // The page being drawn keeps its orientation; the next page takes it.
    d->printer.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void ImpressoraQt::setPapel(Papel papel) {
    Impressora::setPapel(papel);
    // The printer's own paper is its driver's default; a PDF file and a
    // printer that names none take A4. The page being drawn keeps its paper.
    QPageSize tamanho(QPageSize::A4);
    if (papel == Papel::DaImpressora && !m_dispositivo.isEmpty()) {
        const QPageSize proprio = QPrinterInfo::printerInfo(m_dispositivo).defaultPageSize();
        if (proprio.isValid()) tamanho = proprio;
    }
    d->printer.setPageSize(tamanho);
}

void ImpressoraQt::desenhar(double x, double y, const QString &texto) {
    iniciar();
    const QFontMetricsF fm(m_fonte, &d->printer);
    const double fim = x + fm.horizontalAdvance(texto);
    // Print gives the top of the line while drawText takes the base line, hence the ascent.
    d->pagina.append({QPointF(x, y + fm.ascent()), texto, m_fonte});
    d->direita = std::max(d->direita, fim);
}

double ImpressoraQt::escalaDe(double direita) const {
    const double largura = ScaleWidth();
    // Shrinks but does not enlarge: on a page 4800 wide, items reaching 6000 give 0.8.
    return direita > largura && direita > 0 ? largura / direita : 1.0;
}

// A shrunk page holds more lines: at scale 0.8 a height of 7000 takes 8750 units of text. The
// limit can grow while the page fills, as wider items arrive.
double ImpressoraQt::alturaDaPagina() const { return ScaleHeight() / escalaDe(d->direita); }

void ImpressoraQt::desenharPagina() {
    m_escala = escalaDe(d->direita);
    d->painter.save();
    d->painter.scale(m_escala, m_escala);
    for (const auto &i : d->pagina) {
        d->painter.setFont(i.fonte);
        d->painter.drawText(i.ponto, i.texto);
    }
    d->painter.restore();
    d->painter.setFont(m_fonte);
    d->pagina.clear();
    d->direita = 0;
}

void ImpressoraQt::paginaNova() {
    // NewPage may come before any text, and the painter must be active to paint and to change
    // page.
    iniciar();
    desenharPagina();
    d->printer.newPage();
}

void ImpressoraQt::terminar() {
    // A document of only empty texts or line feeds never started the painter, so it leaves no
    // file.
    if (!d->painter.isActive()) return;
    desenharPagina();
    d->painter.end();
    if (d->printer.outputFormat() == QPrinter::PdfFormat && !m_arquivoPdf.isEmpty()) {
        arquivosPdf().gravados << m_arquivoPdf;
        abrirNoProgramaPadrao(m_arquivoPdf);
    }
}

// ---- Recording device ----------------------------------------------------------------

ImpressoraGravadora::ImpressoraGravadora(int colunas, int linhas, const QString &nome)
    : m_colunas(colunas), m_linhas(linhas), m_nome(nome) {}

void ImpressoraGravadora::desenhar(double x, double y, const QString &texto) {
    itens.append({Page(), x, y, texto, m_fonte.pointSize(), m_fonte.bold()});
}

QString ImpressoraGravadora::linhaImpressa(int pagina, int linha) const {
    QString r;
    for (const auto &i : itens) {
        if (i.pagina != pagina || i.linha() != linha) continue;
        const int c = i.coluna() - 1;
        // Padded first so that replace has characters to overwrite: "AB" at column 5 pads the line
        // to 6 and fills indexes 4 and 5. A later item overwrites an earlier one it overlaps.
        if (r.size() < c + i.texto.size()) r = r.leftJustified(c + i.texto.size(), QLatin1Char(' '));
        r.replace(c, i.texto.size(), i.texto);
    }
    return r;
}

// ---- The current printer ------------------------------------------------------------

namespace {
std::unique_ptr<Impressora> &atual() {
    static std::unique_ptr<Impressora> p;
    return p;
}
bool &atualDeTeste() {
    static bool b = false;
    return b;
}
QString &escolhido() {
    static QString s;
    return s;
}
std::function<QStringList()> &lista() {
    static std::function<QStringList()> f;
    return f;
}
}  // namespace

Impressora &impressoraAtual() {
    // Made at first use. The reference holds until usarDispositivo or setImpressoraAtual replaces
    // the device.
    if (!atual()) atual() = std::make_unique<ImpressoraQt>();
    return *atual();
}

void usarDispositivo(const QString &dispositivo) {
    escolhido() = dispositivo;
    // A test device stays in place: it stands for every printer.
    if (atualDeTeste()) return;
    // Ends the open document through terminar before the old device is destroyed.
    if (atual()) atual()->EndDoc();
    atual() = std::make_unique<ImpressoraQt>(dispositivo);
}

QString dispositivoEscolhido() { return escolhido(); }

void setImpressoraAtual(std::unique_ptr<Impressora> p) {
    // A null pointer lifts the test mark, and the next impressoraAtual makes a Qt device again.
    atualDeTeste() = p != nullptr;
    escolhido().clear();
    atual() = std::move(p);
}

QStringList impressorasInstaladas() {
    // The ImpressoraQt constructor reads this list too, so a replacement that returns no names
    // leads it to PDF output.
    if (lista()) return lista()();
    return QPrinterInfo::availablePrinterNames();
}

void setListaImpressoras(std::function<QStringList()> f) { lista() = std::move(f); }

}  // namespace korv
