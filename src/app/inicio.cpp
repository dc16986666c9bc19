/*
 * Prepares the installation and then starts the user interface. prepararInstalacao checks the
 * configuration folder, warns about exposed files and opens the databases, reporting failures in
 * message boxes and returning false. iniciarPrograma opens the login screen, or a plain window
 * when that can't be opened, and returns the exit code.
 */
#include "app/inicio.h"

#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/esquema.h"
#include "platform/dialogs.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QVBoxLayout>
#include <memory>

namespace korv {

bool prepararInstalacao() {
    if (!garantirPadraoEmbutido()) {
        MsgBox(QStringLiteral("NÃO FOI POSSÍVEL CRIAR A PASTA DE CONFIGURAÇÃO ") + pastaConfiguracao(), Botoes::Ok,
               Icone::Critico);
        return false;
    }
    // Exposed files only cause a warning; the start goes on.
    const QStringList expostos = arquivosExpostos();
    if (!expostos.isEmpty())
        MsgBox(QStringLiteral("ATENÇÃO: OS ARQUIVOS DE CONFIGURAÇÃO ABAIXO PODEM SER LIDOS POR OUTROS USUARIOS "
                              "DESTE COMPUTADOR. RESTRINJA O ACESSO A ELES:\n") +
                   expostos.join(QLatin1Char('\n')),
               Botoes::Ok, Icone::Exclamacao);
    // A large register's name index, built on the first start after an
    // update, shows its progress.
    std::unique_ptr<QProgressDialog> progresso;
    // The callback holds a reference to the local `progresso`, so it must be unregistered before
    // this function returns, on success and on failure alike. The dialog is created at the first
    // report, so a start that reports no progress shows none.
    definirProgressoIndice([&](const QString &titulo, qint64 feitos, qint64 total) {
        if (!progresso) {
            progresso = std::make_unique<QProgressDialog>();
            progresso->setWindowTitle(QStringLiteral("KORVANDE 18"));
            progresso->setCancelButton(nullptr);
            progresso->setMinimumDuration(0);
            progresso->setWindowModality(Qt::ApplicationModal);
        }
        progresso->setLabelText(titulo);
        progresso->setMaximum(int(total));
        progresso->setValue(int(feitos));
        // Lets the dialog repaint while the work that reports progress occupies this thread.
        QCoreApplication::processEvents();
    });
    try {
        prepararBancos();
        definirProgressoIndice(nullptr);
    } catch (const std::exception &e) {
        definirProgressoIndice(nullptr);
        // Closes the progress window first, so that it doesn't stay open beside the error message.
        progresso.reset();
        MsgBox(QStringLiteral("NÃO FOI POSSÍVEL ABRIR OS BANCOS DE DADOS DO SISTEMA KORVANDE.\n") +
                   QString::fromUtf8(e.what()),
               Botoes::Ok, Icone::Critico);
        return false;
    }
    return true;
}

int iniciarPrograma() {
    // The event loop starts only if the login screen was opened; its result becomes the return
    // value.
    if (abrirTela(QStringLiteral("ABERTURA_SENHA"))) return qApp->exec();
    // Until the login screen is wired in, a plain window shows the program runs.
    QDialog w;
    w.setWindowTitle(QStringLiteral("KORVANDE 18 - PAINEL CONTROLE -- "));
    auto *l = new QVBoxLayout(&w);
    l->addWidget(new QLabel(QStringLiteral("KORVANDE 18"), &w));
    w.resize(800, 600);
    return w.exec();
}

}  // namespace korv
