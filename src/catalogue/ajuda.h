#pragma once
// The help hub: the help caption of the screen that opened it, the doors to
// the user manual, the process query and the service screens, and the
// status-code lookup of the status dictionary.
#include "catalogue/tela_ajuda.h"
#include "platform/flexgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korv {

class SIS_FRMAJUDA : public TelaAjuda {
    Q_OBJECT
public:
    SIS_FRMAJUDA();

    QString LBLSHNA;   // access level of the user of the panel
    QString LBLIDsps;  // chosen status type

    QPushButton *BTMANUALOPERACAO, *BTMANUALCONSULTARAPIDA, *BTSUPORTETECNICO, *BTDSIC, *BTCANCELAR, *BTSUGESTAO,
        *BTOQISTO, *BTFALECONOSCO, *BTSAIR;
    QGroupBox *FRADADOS, *FRASPS, *FRAMOSTRAR;
    FlexGrid *GRIDDADOS;
    QComboBox *CMBTIPODESPS, *CMBSTATUS;
    QLineEdit *TXTNUMERO;
    QLabel *LBLSPS, *LBLSTATUS, *LBLDETALHE, *LBLOUTPSE, *LBLPROCESSOPSE;

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS();
    void CMBSEL_Click();
    void CMBTIPODESPS_Click();
    void CMBSTATUS_Click();
    // A key typed in the status-code box; false when the key is discarded.
    bool TXTNUMERO_KeyPress(int codigo);
    void BTSAIR_Click();
    void BTMANUALCONSULTARAPIDA_Click();
    void BTMANUALOPERACAO_Click();
    void BTSUPORTETECNICO_Click();
    void BTDSIC_Click();

protected:
    void aposIdentificar() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The status-chosen step for a code already known.
    void mostrarStatus(qint64 sps);
};

}  // namespace korv
