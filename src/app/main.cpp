#include "app/inicio.h"
#include "platform/aplicacao.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvande"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANDE_VERSAO));
    korv::prepararAplicacao();
    korv::ligarAreas();
    if (!korv::prepararInstalacao()) return 1;
    return korv::iniciarPrograma();
}
