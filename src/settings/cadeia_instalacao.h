#pragma once
// The installation chain: after the wizard, the settings screens of the
// chosen modules follow one another. A screen learns from its opener that
// it is a page of the chain (it then shows its settings with the advance and
// abort buttons); its advance saves and tells the chain where to go on.
// Screens are opened by class name: a step whose screen is not part of the
// program is skipped.
#include <QString>
#include <QVariant>

namespace korv {

class CadeiaInstalacao {
public:
    // Mode word of a screen that runs as a page of the chain.
    static QString modo() { return QStringLiteral("INSTALAR"); }

    // True while the opener is showing `classe` as a page of the chain.
    static bool ehPagina(const QString &classe);
    // The page advanced: the chain goes on from `passo` (the first step
    // tested). The general settings screen also hands over its security
    // switch, the condition of step 1.
    static void avancar(int passo, bool seguranca = false);
    // A module settings page advanced: as `avancar`, and past the options of
    // its list the module end step follows (see `executar`).
    static void avancarDoModulo(int passo);
    // The page abandoned the installation: the chain ends here.
    static void abortar();
    // For a page that stays open beneath the pages after it: the chain goes
    // on from `passo` at once, over the page. True when it reached its end
    // (the page then closes, and the chain ends with it); false when a later
    // page abandoned the installation or closed without advancing, and the
    // page is in front again, still a page of the chain. Once it has gone on,
    // closing the page ends the chain.
    static bool seguirSobre(int passo);

    // Rows this installation run added (the wizard's and its pages'), so
    // that abandoning it can take back exactly those and nothing else.
    static void anotarLinha(const QString &chaveBanco, const QString &tabela, const QString &coluna,
                            const QVariant &chave);
    // Deletes the rows noted in this run, newest first, in one transaction
    // per database, and forgets them.
    static void desfazerLinhas();
    // Forgets the rows noted (a new run, or the run ended).
    static void limparLinhas();
    static int linhasAnotadas();

    // Shows one screen as a page of the chain; false when it abandoned the
    // installation.
    static bool mostrar(const QString &classe);

    // Shows the general settings screen as the first page of the chain, then
    // the steps it leads to. False when a page aborted.
    static bool iniciar();

    // Runs the chain from `passo` (1: security, 2: stock, 3: sales, 4: fiscal
    // notes, 5: finance, 6: statistics, 7: database page); the first step
    // whose condition holds and whose screen exists is shown, and so on until
    // the list ends (step 8: back to the opener, where the login and the main
    // panel follow). A module page's list (`avancarDoModulo`, `seguirSobre`)
    // that runs out of steps before 8 ends with the module end step: without
    // the database page, a "REVSERVINFO" firm's technical-service settings.
    // `seguranca` is the general screen's security switch,
    // the only condition of step 1. False when a page aborted.
    static bool executar(int passo, bool seguranca);

    // The class name of a step's screen ("" for a step that names none).
    static QString telaDoPasso(int passo);
    // Whether a step's condition holds for the install options of this run.
    static bool condicao(int passo, bool seguranca);
    // The first step from `passo` whose condition holds and whose screen is
    // part of the program; 8 when none.
    static int proximoPasso(int passo, bool seguranca);
};

}  // namespace korv
