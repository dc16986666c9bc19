/*
 * Puts messages, text entry, file choices and the choice of printer to the user through Qt's
 * dialogs. MsgBox and InputBox go through dialogs(), which gives the object set by setDialogs or
 * else the real one, so a replacement takes over without any change in the callers. The real
 * methods that wait for the user hold a LacoAninhado while their box is open. The same test for a
 * destructive question guides both the standard answer and the button preselected in the real box.
 */
#include "platform/dialogs.h"

#include "platform/acao_usuario.h"
#include "platform/impressora.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace korv {

namespace {
DialogsReais g_reais;
// Not owned here: the object given to setDialogs must live until another one, or nullptr, takes
// its place.
Dialogs *g_atual = nullptr;
}  // namespace

namespace {

// The words the toolkit's translation lacks (the kinds of file of its file
// dialog, which an older translation keeps under another context).
class TraducaoComplementar : public QTranslator {
public:
    using QTranslator::QTranslator;
    // No translation file is loaded into this object, so the base class would call it empty; its
    // words come from translate().
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *fonte, const char *desambiguacao, int n) const override {
        // A null string tells Qt that this translator has no answer, and the next one is asked.
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0 || !fonte) return {};
        // This lookup also reaches this same object, but under the other context, which the test
        // above turns away, so it does not recurse further. Qt gives the source text back when no
        // translator knows it, hence the comparison that follows.
        const QString antiga = QCoreApplication::translate("QFileIconProvider", fonte, desambiguacao, n);
        if (antiga != QLatin1String(fonte)) return antiga;
        static const struct {
            const char *en, *pt;
        } palavras[] = {
            {"Folder", "Pasta"},     {"Drive", "Unidade"},  {"Shortcut", "Atalho"},
            {"Alias", "Atalho"},     {"Unknown", "Desconhecido"}, {"%1 File", "Arquivo %1"},
            {"File Folder", "Pasta de arquivos"}, {"File", "Arquivo"},
        };
        for (const auto &p : palavras)
            if (qstrcmp(fonte, p.en) == 0) return QString::fromUtf8(p.pt);
        return {};
    }
};

}  // namespace

// Needs the application object to exist, as it becomes the parent of both translators. A failed
// load leaves the static pointer null, so a later call tries again, while a call after a success
// installs nothing twice.
bool instalarTraducaoQt() {
    static QTranslator *traducao = nullptr;
    if (traducao) return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Qt asks the translator installed last first, so this one comes before the toolkit's and must
    // leave other contexts alone.
    QCoreApplication::installTranslator(new TraducaoComplementar(QCoreApplication::instance()));
    traducao = t;
    return true;
}

Dialogs &dialogs() { return g_atual ? *g_atual : g_reais; }
void setDialogs(Dialogs *d) { g_atual = d; }

Resposta MsgBox(const QString &texto, Botoes botoes, Icone icone, const QString &titulo) {
    return dialogs().mensagem(Mensagem{texto, botoes, icone, titulo});
}

QString InputBox(const QString &prompt, const QString &titulo, const QString &padrao, bool *ok) {
    bool local = false;
    // The implementation gets a valid pointer here even when the caller passed none.
    QString r = dialogs().entrada(prompt, titulo, padrao, ok ? ok : &local);
    return r;
}

bool perguntaDestrutiva(const Mensagem &m) {
    if (m.botoes != Botoes::SimNao && m.botoes != Botoes::SimNaoCancelar) return false;
    // The repair runner's question: its routine rewrites other modules' rows.
    return m.texto.contains(QStringLiteral("DESEJA EXECUTAR A ROTINA"), Qt::CaseInsensitive);
}

Resposta respostaPadrao(const Mensagem &m) {
    switch (m.botoes) {
    case Botoes::SimNao:
    case Botoes::SimNaoCancelar: return perguntaDestrutiva(m) ? Resposta::Nao : Resposta::Sim;
    case Botoes::AbortarRepetirIgnorar: return Resposta::Abortar;
    case Botoes::RepetirCancelar: return Resposta::Repetir;
    // Ok and OkCancelar both end here, so a box that offers Cancel is still answered with Ok.
    default: return Resposta::Ok;
    }
}

Resposta DialogsReais::mensagem(const Mensagem &m) {
    QMessageBox box;
    box.setWindowTitle(m.titulo.isEmpty() ? QString::fromUtf8(TITULO_PADRAO) : m.titulo);
    // Every text is the system's or what a user or a file gave: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(m.texto);
    switch (m.icone) {
    case Icone::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icone::Pergunta: box.setIcon(QMessageBox::Question); break;
    case Icone::Exclamacao: box.setIcon(QMessageBox::Warning); break;
    case Icone::Informacao: box.setIcon(QMessageBox::Information); break;
    case Icone::Nenhum: box.setIcon(QMessageBox::NoIcon); break;
    }
    using B = QMessageBox::StandardButton;
    switch (m.botoes) {
    case Botoes::Ok: box.setStandardButtons(B::Ok); break;
    case Botoes::OkCancelar: box.setStandardButtons(B::Ok | B::Cancel); break;
    case Botoes::AbortarRepetirIgnorar: box.setStandardButtons(B::Abort | B::Retry | B::Ignore); break;
    case Botoes::SimNaoCancelar: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
    case Botoes::SimNao: box.setStandardButtons(B::Yes | B::No); break;
    case Botoes::RepetirCancelar: box.setStandardButtons(B::Retry | B::Cancel); break;
    }
    // Comes after the buttons are set, because Qt looks for the default among those already in the
    // box. Enter pressed without reading then answers No.
    if (perguntaDestrutiva(m)) box.setDefaultButton(B::No);
    const LacoAninhado laco;
    switch (box.exec()) {
    case B::Ok: return Resposta::Ok;
    case B::Cancel: return Resposta::Cancelar;
    case B::Abort: return Resposta::Abortar;
    case B::Retry: return Resposta::Repetir;
    case B::Ignore: return Resposta::Ignorar;
    case B::Yes: return Resposta::Sim;
    case B::No: return Resposta::Nao;
    default: return Resposta::Cancelar;
    }
}

QString DialogsReais::entrada(const QString &prompt, const QString &titulo,
                              const QString &padrao, bool *ok) {
    const LacoAninhado laco;
    // A cancel gives a null string and sets *ok to false, which tells it from an empty text that
    // was accepted.
    return QInputDialog::getText(nullptr, titulo.isEmpty() ? QString::fromUtf8(TITULO_PADRAO) : titulo,
                                 prompt, QLineEdit::Normal, padrao, ok);
}

QString DialogsReais::abrirArquivo(const QString &titulo, const QString &pasta, const QString &filtro) {
    const LacoAninhado laco;
    return QFileDialog::getOpenFileName(nullptr, titulo, pasta, filtro);
}

QString DialogsReais::salvarArquivo(const QString &titulo, const QString &pasta, const QString &filtro) {
    const LacoAninhado laco;
    return QFileDialog::getSaveFileName(nullptr, titulo, pasta, filtro);
}

QString DialogsReais::escolherImpressora(const QString &atual, int *copias) {
    QPrinter printer;
    // An empty name would switch the QPrinter to PDF output, so it is not passed on and the
    // system's default printer stays.
    if (!atual.isEmpty()) printer.setPrinterName(atual);
    // A computer with no printer prints into a file: the dialog offers a new
    // one of the documents folder, where its own default (print.pdf in the
    // home folder) would take the place of the last print.
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFileName(arquivoPdfNovo());
    QPrintDialog dlg(&printer);
    const LacoAninhado laco;
    // A cancel leaves *copias and the PDF file in use as they were.
    if (dlg.exec() != QDialog::Accepted) return QString();
    if (copias) *copias = printer.copyCount();
    // Printing into a file names no printer: the print goes to the PDF file
    // chosen in the dialog, and only a cancel answers with an empty name.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()) {
        usarArquivoPdf(printer.outputFileName());
        return QStringLiteral("PDF");
    }
    // Each accepted dialog passes on a file name: the chosen one for PDF, an empty one for a
    // printer.
    usarArquivoPdf(QString());
    return printer.printerName();
}

int DialogsReais::mostrarModal(QDialog *tela) {
    const LacoAninhado laco;
    return tela->exec();
}

// show() returns at once and runs no loop of its own, so no LacoAninhado is held here.
void DialogsReais::mostrar(QDialog *tela) { tela->show(); }

}  // namespace korv
