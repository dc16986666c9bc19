#include "app/inicio.h"
#include "platform/aplicacao.h"

#include <QApplication>

int main(int argc, char **argv) {
    // The toolkit writes the dates of its own dialogs (a file's date in the
    // file dialog) in the system's format: Brazilian, as every other text.
    if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_TIME", "pt_BR.UTF-8");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvande"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANDE_VERSAO));
    korv::prepararAplicacao();
    korv::ligarAreas();
    if (!korv::prepararInstalacao()) return 1;
    return korv::iniciarPrograma();
}
