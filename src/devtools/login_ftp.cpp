/*
 * Keeps the file transfer login in a small text file, one value per line. gravarLoginFtp and
 * lerLoginFtp must agree on the line order and on the key file, which seals the password on
 * writing and opens it on reading.
 */
#include "devtools/login_ftp.h"

#include "core/banco.h"
#include "core/selo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace korv::devtools {

namespace {
QString arquivoChave() { return QDir(pastaConfiguracao()).filePath(QStringLiteral("KORVANDE18_FTP.CHAVE")); }
}  // namespace

QString arquivoLoginFtp() { return QDir(pastaConfiguracao()).filePath(QStringLiteral("log.txt")); }

bool gravarLoginFtp(const LoginFtp &l) {
    // QSaveFile writes beside the target and replaces it at commit, so a failed write leaves the
    // earlier login intact.
    QSaveFile f(arquivoLoginFtp());
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Restricted before any content is written, then again on the final file after the commit.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString texto = l.dominio + QStringLiteral("\r\n") + l.usuario + QStringLiteral("\r\n") +
                          selarTexto(l.senha, arquivoChave()) + QStringLiteral("\r\n") +
                          (l.lembrar ? QStringLiteral(" 1 ") : QStringLiteral(" 0 ")) + QStringLiteral("\r\n");
    f.write(texto.toUtf8());
    if (!f.commit()) return false;
    somenteDono(arquivoLoginFtp());
    return true;
}

bool lerLoginFtp(LoginFtp *l) {
    QFile f(arquivoLoginFtp());
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return false;
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The file ends its lines in \r\n, so the \r left by the split is cut. Missing lines are then
    // filled with empty texts, so that the four reads below stay in range.
    for (QString &s : linhas)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    while (linhas.size() < 4) linhas << QString();
    l->dominio = linhas[0];
    l->usuario = linhas[1];
    l->senha = abrirSelado(linhas[2], arquivoChave());
    // Trimmed because the flag is written with blanks around it; anything but 1 counts as not
    // remembered.
    l->lembrar = linhas[3].trimmed() == QLatin1String("1");
    return true;
}

}  // namespace korv::devtools
