#include "platform/area_trabalho.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QDir>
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

bool abrirNoProgramaPadrao(const QString &arquivo) {
    if (abridor()) return abridor()(arquivo);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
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
