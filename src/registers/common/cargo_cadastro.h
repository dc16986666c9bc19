#pragma once
// The job-title register: adds job titles to ZTR_CARGO, from which the
// contact register offers them. No screen of the system opens it.
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korv {

class FlexGrid;

class SIS_SUBFRMCADCARGO : public Tela {
    Q_OBJECT
public:
    SIS_SUBFRMCADCARGO();

    void INICIAR_TELA();

    // Event handlers (public so that tests drive them as the user would).
    void CMBSEL_Click();
    void BtSalvar_Click();
    void BTCancel_Click();
    void BTSAIR_Click();

    // Controls.
    QGroupBox *FRAOPCAO, *FRADADOS, *FRAPESQUISA;
    QLineEdit *TXTBAIRRO;  // the job title's name
    QLabel *LBLcCARGO;     // the job title's code
    QComboBox *CMBPESQUISA;  // search criterion of the consult and maintenance modes
    FlexGrid *GRIDDADOS;
    QPushButton *BtSalvar, *BTCancel, *BTSAIR, *BTALTERAR, *BtExcluir, *BtImp;

private:
    void Form_Load();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void GRAVAR_BAIRRO();
    bool modo(const char *m) const { return LBLPROCESSO == QLatin1String(m); }
};

}  // namespace korv
