#include "app/inicio.h"
#include "core/busca_nomes.h"
#include "core/esquema.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv) {
    // The administrator's command after an installation or an update of the
    // program: the schema applied to the databases of the settings folder,
    // with no window, and a report of what it did on the standard output.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--atualizar-banco") == 0) {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("korvande"));
            korv::ligarAreas();
            QTextStream saida(stdout);
            korv::definirProgressoIndice([&saida](const QString &titulo, qint64 feitos, qint64 total) {
                saida << "  " << titulo << ": " << feitos << " DE " << total << "\n";
                saida.flush();
            });
            return korv::atualizarBancos(saida);
        }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvande"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANDE_VERSAO));
    korv::instalarTraducaoQt();
    korv::ligarAreas();
    if (!korv::prepararInstalacao()) return 1;
    return korv::iniciarPrograma();
}
