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

class SIS_FRMATUALIZA_SENHA : public Tela {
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

private:
    LinhaCarregada m_lida;  // the access row as loaded once the current password was confirmed
    void Form_Load();
    void INICIAR_TELA();
    void LIMPAR_CAMPOS();
    void IDENTIFICAR_FORMULARIO_SENHA();
    void MOSTRAR_OBJETOS();
    void CONSISTE();
    // False when another station changed the access meanwhile (nothing written).
    bool GRAVAR_SISINI_ACESSO();
};

}  // namespace korv
