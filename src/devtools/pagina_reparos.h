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
    // The routine of the row the user clicked or moved to ("" until a row is
    // chosen after the list was filled).
    QString escolhida() const { return m_escolhida; }
    void GRIDREPARO_Click();
    void BTEXECUTAR_Click();

    // The console's row counter, kept by the routines that number on from it
    // (0 when the console loads).
    qint64 QTDE_ATUALIZADOS = 0;
    // The form counter of the routines that count in it, or set it to 0, as
    // the last of them left it (0 when the console loads).
    qint32 CONTADOR_REGISTROS = 0;

private:
    std::function<std::pair<QString, QString>()> m_rotulos;
    QString m_escolhida;
};

}  // namespace korv::devtools
