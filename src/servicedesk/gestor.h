#pragma once
// The manager's screen: the workflow entries of the processes 100 to 110,
// and the managerial register from its popup menu.
#include "servicedesk/tela_atendimento.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace korv {

class FlexGrid;

class SIS_FRMGESTOR : public TelaAtendimento {
    Q_OBJECT
public:
    SIS_FRMGESTOR();

    QString LBLVCOD_MS;
    QGroupBox *FRAOPCAO;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    QPushButton *BtSalvar, *BTCancel, *BTALTERAR, *BtExcluir, *BtImp, *BTAJUDA, *BTSAIR;
    QMenu *MNU_GESTOR;

    void BTSAIR_Click();
    void MNU_GESTOR_GER_Click();

protected:
    void aoEscolherOperacao(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
};

}  // namespace korv
