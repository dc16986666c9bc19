#pragma once
// The forms menu SIS_FRMFORMULARIO: a grid of picture buttons that open the
// main registers, the postal-code screen, the modules' settings screens,
// the supervisor panel and the password change. Each button hides the
// menu first, so the screen it opens returns to the panel.
#include "ui/tela.h"

#include <QHash>

class QAbstractButton;

namespace korv {

struct BotaoFormulario {
    const char *controle;
    const char *legenda;
    int linha, coluna;  // 1-based cell of the grid
    QRgb fundo;         // 0: the platform's button colour
    int ordem;          // tab index
    const char *tela;   // registered screen; nullptr: the button opens none
    const char *local;
    const char *rotina;
};

const BotaoFormulario *botoesFormulario(int *quantidade);

class SIS_FRMFORMULARIO : public Tela {
    Q_OBJECT
public:
    SIS_FRMFORMULARIO();

    QHash<QString, QAbstractButton *> botoes;
    QString LBLSPS_NEW;

    // Runs the button's handler (hides the menu, then opens its screen).
    void clicar(const QString &controle);

private:
    void Form_Load();
    void INICIAR_TELA();
};

}  // namespace korv
