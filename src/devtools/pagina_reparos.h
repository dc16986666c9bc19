#pragma once
// The console's page of repair routines: every routine of the registry by
// name and description, and the button that runs the chosen one through
// the runner (which asks, counts and commits or rolls back by itself).
#include "platform/flexgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>

namespace korv::devtools {

class PaginaReparos : public QObject {
    Q_OBJECT
public:
    // Built on `aba`; the console gives its process and procedure labels to
    // the runner through `rotulos`.
    PaginaReparos(QWidget *aba, std::function<std::pair<QString, QString>()> rotulos);

    QGroupBox *FRAREPARO;
    FlexGrid *GRIDREPARO;
    QLabel *LBLDESCRICAO;
    QPushButton *BTEXECUTAR;

    // Fills the list, one routine a row, in order of name.
    void CARREGAR_GRIDREPARO();
    // The name on the chosen row ("" when none is chosen).
    QString escolhida() const;
    void GRIDREPARO_Click();
    void BTEXECUTAR_Click();

private:
    std::function<std::pair<QString, QString>()> m_rotulos;
};

}  // namespace korv::devtools
