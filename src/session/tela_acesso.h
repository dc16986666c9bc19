#pragma once
// The start of the access registers (passwords, users, computers): each of
// their routines carries its own handler, so only the start as a whole runs
// under the screen's code; the identity is read by a routine of its own
// that first empties the operations. They share the user search above
// their grid: the search box, its match options and the order option, in a
// frame whose caption tells whether a change of the text searches.
#include "ui/tela.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class FlexGrid;

class TelaAcesso : public TelaCiclo {
    Q_OBJECT
public:
    // The status the register's save writes.
    QString LBLSPS_NEW;
    // The bar's buttons, the operations frame with its search-option list and
    // help text, and the list of rows.
    QPushButton *BtExcluir, *BTBLOQUEAR, *BTLIBERAR, *BTALTERAR, *BTCANCELAR, *BtSalvar, *BTAJUDA, *BTSAIR;
    QGroupBox *FRAOPCAO;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    QGroupBox *FRAGRID;
    QLineEdit *TXTPESQUISA;
    QRadioButton *OPTQQPARTE, *OPTCOMECA, *OPTFIM;
    QComboBox *CMBORDENAR;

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

    // The three match options in FRAGRID, anywhere chosen.
    void montarOpcoesBusca();
    // The LIKE pattern of the typed text by the match option chosen.
    QString padraoDaPesquisa() const;
    // A comma never reaches the search box; Enter loads the list from a
    // typed text; while FRAGRID's caption asks for the detailed search,
    // every change of a typed text loads it.
    void ligarPesquisa(const char *localEnter, const char *localMudanca, const std::function<void()> &carregar);
    // FRAGRID's caption, from the search on Enter to the detailed search
    // and back (another caption stays).
    void alternarBusca();

    int pse() const { return LBLPSE.toInt(); }

private:
    Identidade m_id;
};

}  // namespace korv
