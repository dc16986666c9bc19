#pragma once
// The manager's screen: the workflow entries of the processes 100 to 110,
// and the managerial register from its popup menu.
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace korv {

class FlexGrid;

class SIS_FRMGESTOR : public Tela {
    Q_OBJECT
public:
    SIS_FRMGESTOR();

    QString LBLVCOD_MS;
    QGroupBox *FRAOPCAO;
    QLabel *LBLSELECAO_;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    QPushButton *BtSalvar, *BTCancel, *BTALTERAR, *BtExcluir, *BtImp, *BTAJUDA, *BTSAIR;
    QMenu *MNU_GESTOR;

    void BTSAIR_Click();
    void MNU_GESTOR_GER_Click();

public:
    // The catalogue lookup of the operations combo records the screen's own code.
    QString localDaRotina(const QString &rotina) const override {
        return rotina == QLatin1String("CMBSEL_Click") ? QStringLiteral("S223009") : QString();
    }

protected:
    void aoEscolherOperacao(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Form_Load();
    void INICIAR_TELA();
    void IDENTIFICAR_FORMULARIO_();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
};

}  // namespace korv
