/*
 * Gives the computer's name in upper case without its domain, unless a name was set, which is
 * returned untouched.
 */
#include "platform/sistema.h"

#include <QHostInfo>

namespace korv {

namespace {
QString &forcado() {
    static QString s;
    return s;
}
}  // namespace

void setNomeComputador(const QString &nome) { forcado() = nome; }

QString NOME_COMPUTADOR() {
    if (!forcado().isEmpty()) return forcado();
    QString n = QHostInfo::localHostName();
    int ponto = n.indexOf(QLatin1Char('.'));
    // "pc7.rede.local" becomes "PC7".
    if (ponto > 0) n.truncate(ponto);
    return n.left(15).toUpper();
}

}  // namespace korv
