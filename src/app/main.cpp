#include "app/inicio.h"
#include "core/busca_nomes.h"
#include "core/esquema.h"
#include "platform/aplicacao.h"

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
