#pragma once
// The start of the access registers (passwords, users, computers): each of
// their routines carries its own handler, so only the start as a whole runs
// under the screen's code; the identity is read by a routine of its own
// that first empties the operations; and the user search box of their grid
// loads the list as the box is used.
#include "ui/tela.h"

#include <functional>

class QGroupBox;
class QLineEdit;

namespace korv {

class TelaAcesso : public TelaCiclo {
    Q_OBJECT
protected:
    // The form number and the location codes of the start and of the
    // identity routine.
    struct Identidade {
        int formulario;
        const char *iniciar;
        const char *identificar;
    };
    explicit TelaAcesso(const Identidade &id);

    int numeroFormulario() const override { return m_id.formulario; }
    QString localDe(const QString &rotina) const override;
    // IDENTIFICAR_FORMULARIO under its own code: the operations emptied, the
    // identity read, then what the screen shows of it.
    void identificar() override;

    // The search box of the grid: a comma never reaches it; Enter loads the
    // list from a typed text; while the frame's caption asks for the
    // detailed search, every change of a typed text loads it.
    void ligarPesquisa(QLineEdit *caixa, QGroupBox *quadro, const char *localEnter, const char *localMudanca,
                       const std::function<void()> &carregar);

    // The caption of the grid frame, from the search on Enter to the
    // detailed search and back (another caption stays).
    static void alternarBusca(QGroupBox *quadro);

    int pse() const { return LBLPSE.toInt(); }

private:
    Identidade m_id;
};

}  // namespace korv
