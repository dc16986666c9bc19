#pragma once
// The session-log release screen: a user whose session row was left open
// files a request describing what happened; confirming it closes his open
// session-log rows and ends the run.
#include "ui/tela.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class TabStrip;

// One support request (RCFI protocol) written into KORVANDE_RCFI with status
// 970; returns the number the database gave the row. Empty texts and codes
// are stored as null.
struct PedidoRcfi {
    QString cms, cfs, prioridade, assunto, detalhe, cus;
    QString data;  // yyyy-MM-dd
};
qint64 gravarPedidoRcfi(const PedidoRcfi &p);
// The stored priority of the chosen option.
QString prioridadeRcfi(const QRadioButton *superAlta, const QRadioButton *alta, const QRadioButton *media);

class SIS_FRMRCFI_LOG : public Tela {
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
    QComboBox *CMBASSUNTO;
    QComboBox *CMBTOPICO;
    QComboBox *CMBPROCEDIMENTO;
    QComboBox *CMBPROCESSO;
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

private:
    void Form_Load();
    void INICIAR_TELA();
    void IDENTIFICAR_FORMULARIO_LOG();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void GRAVAR_RCFI();
    void carregarNivel(QComboBox *cb, const QString &sql, const QVariantList &v, const QString &coluna);
    bool m_carregando = false;
};

}  // namespace korv
