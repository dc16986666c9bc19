#pragma once
// SIS_SUBFRMCEP, the city postal-code pick list: the streets that share a
// city-wide code (kind 4). The client and supplier registers open it from
// a postal-code box (abrirListaCepCidade in receptor_cep.h); it lists every
// row of the typed code, narrows them by the street text, shows the chosen
// row read-only and on confirmation writes its IDcep into the register's
// field of the address being looked up. It calls nothing of the register.
#include "ui/tela.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korv {

class FlexGrid;
class MaskEdBox;
class PainelPesquisa;
class ReceptorCep;

class SIS_SUBFRMCEP : public TelaCiclo {
    Q_OBJECT
public:
    explicit SIS_SUBFRMCEP(QWidget *parent = nullptr);

    // Identity and state.
    QString LBLTPPAST;  // the procedure's number
    QString LBLIDtCEP;
    QString LBLCLG, LBLCODBAIRRO;
    qint32 QTDE_ITENS = 0;  // rows of the last listing

    // Presentation frame.
    QGroupBox *FRAAPRESENTA;
    QLabel *LBLCEP;
    QLabel *LBLCIDADE_ESTADO;
    QLabel *LBLSELECAO_ROTULO;
    QLabel *LBLSEL;
    PainelPesquisa *FRAGRID;
    FlexGrid *GRIDDADOS;
    // Data frame.
    QGroupBox *FRADADOS;
    MaskEdBox *MSKCEP;
    QLabel *LBLIDcep;
    QComboBox *CMBTIPOCEP;
    QCheckBox *CHKHOMOLOGADO;
    QComboBox *CMBLOGRADOURO;
    QLineEdit *TXTENDERECO;
    QComboBox *CMBBAIRRO;
    QPushButton *BTBAIRRO;
    QLabel *LBLREGIAOCID;
    QComboBox *CMBCIDADE;
    QComboBox *CMBESTADO;
    QLabel *LBLUF;
    QLabel *LBLPAIS;
    // Buttons.
    QPushButton *BTCONFIRMAR, *BTCANCELAR, *BTSAIR;

    void Form_Load();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CARREGAR_COMBO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDCEP();
    void CARREGAR_GRIDCEP();
    void GRIDDADOS_Click();
    void BTCONFIRMAR_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

protected:
    int numeroFormulario() const override { return 456; }
    QString localDe(const QString &rotina) const override;
    // The start mode reads the opener and shows its code; the list is not
    // identified from the catalogue (its load reads the procedure itself).
    void iniciarModo() override;

private:
    // The register that opened the list, when it is one the list serves.
    ReceptorCep *opener() const;
    void lerOpener();
};

}  // namespace korv
