#pragma once
// The screen on which a user replaces his own login name and password
// after proving who he is. Every way out of it ends the run.
#include "core/alteracao.h"
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korv {

class SIS_FRMATUALIZA_SENHA : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMATUALIZA_SENHA();

    QString LBLCUS;
    QString LBLSEL;

    QGroupBox *FRAOPCAO;
    QLabel *LBLMSELECAO;
    QLabel *LBLMSEL;
    QLabel *LBLAJUDA;
    QGroupBox *FRASENHATUAL;
    QLineEdit *TXTUSUARIO;
    QLineEdit *TXTSENHA;
    QPushButton *BTOK;
    QPushButton *BTCancel;
    QGroupBox *FRASENHA;
    QLabel *LBLNOME_USUARIO;
    QLineEdit *TXTUSUARIO_NOVO;
    QLineEdit *TXTSENHA_NOVA;
    QLineEdit *TXTCONFIRMA;
    QPushButton *BTATUALIZAR;
    QPushButton *BTCANCELAR;
    QPushButton *BTSAIR;

    void BTOK_Click();
    void BTATUALIZAR_Click();
    void BTSAIR_Click();

    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;

protected:
    int numeroFormulario() const override { return 482; }
    QString localDe(const QString &rotina) const override;
    void identificar() override { IDENTIFICAR_FORMULARIO_SENHA(); }

private:
    LinhaCarregada m_lida;  // the access row as loaded once the current password was confirmed
    void Form_Load();
    void IDENTIFICAR_FORMULARIO_SENHA();
    void CONSISTE();
    // False when another station changed the access meanwhile (nothing written).
    bool GRAVAR_SISINI_ACESSO();
};

}  // namespace korv
