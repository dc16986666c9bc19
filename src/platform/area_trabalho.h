#pragma once
// The user's desktop: the documents folder where the program saves the
// files it makes for the user, the opening of a file in the desktop's
// default program for its kind and of a web address in its browser. Tests
// replace them.
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace korv {

// The user's documents folder (created when missing).
QString pastaDocumentos();
// Overrides the documents folder (tests); an empty text restores it.
void setPastaDocumentos(const QString &pasta);

// Opens a file in the desktop's default program; false when it could not.
bool abrirNoProgramaPadrao(const QString &arquivo);
// Replaces the opening (tests); nullptr restores the desktop's.
void setAbridorArquivos(std::function<bool(const QString &)> f);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The opening on a Unix desktop, through its opener `xdg-open`: false when
// the opener is missing or answers that it found no program for the file.
bool abrirPeloAbridorDoDesktop(const QString &arquivo);
#endif

// Opens a web address in the desktop's browser; false when it could not.
bool abrirEnderecoWeb(const QString &endereco);
// Replaces the opening of web addresses (tests); nullptr restores the desktop's.
void setAbridorEnderecos(std::function<bool(const QString &)> f);

// The part of the desktop a window of `w` may take: the available area of
// its screen (less the desktop's own panels).
QRect areaDaTela(const QWidget *w);
// Overrides that area (tests lay windows out for the 1366x768 desktop the
// program is made for); an empty rectangle restores the screen's.
void setAreaDaTela(const QRect &area);

// A file name made of a text: letters, digits, blanks and hyphens kept,
// anything else becomes "_".
QString nomeArquivoSeguro(const QString &texto);

}  // namespace korv
