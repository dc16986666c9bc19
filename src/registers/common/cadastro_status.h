#pragma once
// The status panel of a register: one coloured box per module area and the
// two status texts (the status dictionary's text and the register's name).
#include <QGroupBox>
#include <QLabel>
#include <QVector>
#include <functional>

#include "registers/common/cadastro_perfil.h"

namespace korv {

class PainelStatus : public QGroupBox {
    Q_OBJECT
public:
    // The member's areas, and the function that gives, for a status code,
    // the flag letters ("E", "A", "L") followed by the register's status name.
    PainelStatus(const QString &titulo, const StatusCadastro &status, QWidget *parent = nullptr);

    QVector<QLabel *> caixas;  // one per area, e.g. LBLMS_RESTRICAO ... LBLMS_RELACIONAMENTO
    QLabel *LBLSTATUSKORVANDE;
    QLabel *LBLSTATUSPARADO;

    // Paints the boxes and texts for the code in `sps` (empty: no status).
    void mostrar(const QString &sps);
    // Colour of a box as the system's 24-bit value (red in the low byte).
    static int corDe(const QLabel *l);

private:
    void montarNosLugares();
    const StatusCadastro &m_status;
};

}  // namespace korv
