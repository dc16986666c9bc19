#include "platform/area_trabalho.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace korv {

namespace {
QString &pastaForcada() {
    static QString s;
    return s;
}
QRect &areaForcada() {
    static QRect r;
    return r;
}
std::function<bool(const QString &)> &abridor() {
    static std::function<bool(const QString &)> f;
    return f;
}
std::function<bool(const QString &)> &abridorEnderecos() {
    static std::function<bool(const QString &)> f;
    return f;
}
}  // namespace

QString pastaDocumentos() {
    QString p = pastaForcada();
    if (p.isEmpty()) p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (p.isEmpty()) p = QDir::homePath();
    QDir().mkpath(p);
    return p;
}

void setPastaDocumentos(const QString &pasta) { pastaForcada() = pasta; }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The desktop's opener answers whether it found a program for the file: at
// once when it found none or could not read the file (an exit code other
// than 0), or when the desktop launched the program (0). In its generic
// mode it runs the program itself and waits until the program is closed,
// so no answer within a moment means the file is being shown; the opener
// is then left to run and its process object goes once it ends.
bool abrirPeloAbridorDoDesktop(const QString &arquivo) {
    const QString abridorDoDesktop = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridorDoDesktop.isEmpty()) return false;
    auto *p = new QProcess;
    p->setProgram(abridorDoDesktop);
    p->setArguments({arquivo});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start();
    if (!p->waitForStarted()) {
        delete p;
        return false;
    }
    if (!p->waitForFinished(2000)) return true;
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
}
#endif

bool abrirNoProgramaPadrao(const QString &arquivo) {
    if (abridor()) return abridor()(arquivo);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a desktop (the screens drawn offscreen) nothing can show it.
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal")) return false;
    return abrirPeloAbridorDoDesktop(arquivo);
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
#endif
}

void setAbridorArquivos(std::function<bool(const QString &)> f) { abridor() = std::move(f); }

bool abrirEnderecoWeb(const QString &endereco) {
    if (abridorEnderecos()) return abridorEnderecos()(endereco);
    return QDesktopServices::openUrl(QUrl(endereco));
}

void setAbridorEnderecos(std::function<bool(const QString &)> f) { abridorEnderecos() = std::move(f); }

QRect areaDaTela(const QWidget *w) {
    if (!areaForcada().isEmpty()) return areaForcada();
    QScreen *s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
}

void setAreaDaTela(const QRect &area) { areaForcada() = area; }

QString nomeArquivoSeguro(const QString &texto) {
    QString r;
    for (const QChar c : texto) r += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    r = r.trimmed();
    return r.isEmpty() ? QStringLiteral("KORVANDE") : r;
}

}  // namespace korv
