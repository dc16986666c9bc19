#pragma once
// The session-log release screen: a user whose session row was left open
// files a request describing what happened; confirming it closes his open
// session-log rows and ends the run.
#include "session/rcfi_log_dados.h"
#include "ui/tela.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class ArvoreProcessos;
class TabStrip;

class SIS_FRMRCFI_LOG : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMRCFI_LOG();

    // Hand-over from the login.
    QString LBLCUS;
    QString LBLSEL;
    QString LBLRCFI;

    QGroupBox *FRAOPCAO;
    QLabel *LBLAJUDA;
    TabStrip *TABGERAL;
    QGroupBox *FRADADOS;
    QGroupBox *FRAPESQUISA_RCFI;
    // The process tree; its process key label is the screen's LBLPSE.
    ArvoreProcessos *ARVORE;
    QComboBox *CMBDOC_AST;
    QComboBox *CMBDOC_TOPICO;
    QComboBox *CMBDOC_PROCEDIMENTO;
    QComboBox *CMBPROCESSOS;
    QGroupBox *FRASOLICITA;
    QPlainTextEdit *TXTDETALHE_ASSUNTO;
    QLabel *LBLMRCFI;
    QRadioButton *OPTPRI_SUPERALTA;
    QRadioButton *OPTPRI_ALTA;
    QRadioButton *OPTPRI_MEDIA;
    QRadioButton *OPTPRI_BAIXA;
    QGroupBox *FRASOLUCAO;
    QLabel *LBLMSGSOLUCAO;
    QCheckBox *CHKVER;
    QPushButton *BTSAIR;
    QPushButton *BTCONFIRMAR;

    void BTCONFIRMAR_Click();
    void BtSair_Click();
    void CHKVER_Click();
    void TXTDETALHE_ASSUNTO_Change();

    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;

protected:
    int numeroFormulario() const override { return 483; }
    QString localDe(const QString &rotina) const override;
    // The screen is identified on every start, whatever the mode.
    void iniciarModo() override { IDENTIFICAR_FORMULARIO_LOG(); }

private:
    void Form_Load();
    void IDENTIFICAR_FORMULARIO_LOG();
    void MOSTRAR_BOTOES();
    void GRAVAR_RCFI();
};

}  // namespace korv
