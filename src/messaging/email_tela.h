#pragma once
// The event-message subscriptions SIS_FRMCONFCORREIO, the mail client
// SIS_FRMWEBEMAIL and the document e-mail sub-screen SIS_SUBFRMEMAIL.
#include "messaging/email.h"
#include "ui/tela.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace korv {

class FlexGrid;
class TabStrip;

class SIS_FRMCONFCORREIO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMCONFCORREIO();
    // The users' list, in the include mode.
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void CMBUSUARIO_Click();
    void BtSalvar_Click();

    QString LBLcUS_Dest;
    QComboBox *CMBUSUARIO;
    QComboBox *CMBOPCAO = nullptr;  // always hidden
    QCheckBox *CHK1, *CHK2, *CHK3, *Check5, *CHK8, *CHK9, *CHK10;
    TabStrip *TABGERAL;
    QGroupBox *FRAOPCAO, *FRADADOS;
    QLabel *LBLAJUDA;
    QPushButton *BTSAIR, *BtSalvar, *BTCANCELAR, *BTAJUDA;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    int numeroFormulario() const override { return 788; }

private:
    // The name of the user whose code LBLcUS_Dest holds.
    QString m_nomeEscolhido;
    QString localDe(const QString &rotina) const override;
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

private:
    QList<QWidget *> m_quadros;  // frames of tabs 0 to 14
};

// The mail account's settings, typed by the user (the password in a
// password box).
class SIS_FRMCONFEMAIL : public QDialog {
    Q_OBJECT
public:
    SIS_FRMCONFEMAIL();
    QLineEdit *TXTUSUARIO, *SENHA, *TXTSMTP, *TXTPORTASMTP, *TXTENTRADA, *TXTPORTAENTRADA;
    QComboBox *CMBPROTOCOLO;
    QPushButton *BtSalvar, *BTCANCELAR;
    void BtSalvar_Click();
};

class SIS_FRMWEBEMAIL : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMWEBEMAIL();
    // The views' list on opening, the inbox's reading and order lists in it.
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void CMBSELECAO_Click();
    void RECEBER_MSG();
    void ENVIAR_MSG();
    void BTVERMESSAGEM_Click();
    void BTANEXAR_Click();
    void CARREGAR_GRIDENTRADA();
    void CARREGAR_GRIDSAIDA();
    void BTRAZAO_Click();

    QComboBox *CMBSELECAO, *CMBOPCAOENTRADA, *CMBORDERNARENTRADA;
    QGroupBox *FRABOTAO, *FRACAIXAENTRADA, *FRACAIXASAIDA, *FRAENVIO;
    FlexGrid *GRIDENTRADA, *GRIDSAIDA;
    QListWidget *LSTBOXCXENTRADA;
    QLineEdit *TXTDESTINATARIO, *TXTCOPIADESTINO, *TXTASSUNTO, *TXTANEXO;
    QPlainTextEdit *TXTMSGEMAIL, *TXTASSINATURA;
    QLabel *LBLEMITENTE;
    QPushButton *BTESCREVER, *BTENVIAR, *BTVERMESSAGEM, *BTMAILMKT, *BTCONFIGURAR, *BTSAIR, *BTANEXAR;
    QVector<EmailRecebido> caixa;
    QGroupBox *FRADESTINATARIO, *FRARAZAO, *FRACOMCOPIA, *FRAMSG;
    QComboBox *CMBRAZAOSOCIAL;
    QLabel *LBLTOTITENSENTRADA;
    QPushButton *BTDESTINATARIO, *BTCOPIAPARA, *BTRAZAO, *BTCONTATOS;

protected:
    int numeroFormulario() const override { return 225; }
    QString localDe(const QString &rotina) const override;
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }
    // The client takes its form number only: it offers no catalogue operations.
    void identificar() override { LBLCFS = QString::number(numeroFormulario()); }

private:
    bool falhou(bool ok, const QString &erro);
    void enviarMsg();
};

// What a document screen hands the document e-mail sub-screen.
struct PedidoEmailDocumento {
    QString contexto;  // the context word ("PEDIDO VENDA", "COLETA", ...)
    QString crs;       // the caller's entity key
    QString tipoVenda, selOperacao, situacaoItem, tipoRazao;
    QString destinatario, mensagem, assunto, mensagemVem, email, emailCopia;
    QString anexo;     // the document file the caller produced
};

class SIS_SUBFRMEMAIL : public Tela {
    Q_OBJECT
public:
    explicit SIS_SUBFRMEMAIL(const PedidoEmailDocumento &p = {});
    void BTENVIAR_Click();

    QString LBLCODRAZAO, LBLTIPORAZAO, LBLESPECIE;
    QLineEdit *TXTEMITENTE, *TXTDESTINATARIO, *TXTCOPIADESTINO, *TXTASSUNTO, *TXTASSINATURA;
    QPlainTextEdit *TXTMSGEMAIL;
    QGroupBox *FRARAZAO;
    QComboBox *CMBRAZAOSOCIAL;
    QPushButton *BTENVIAR, *BTCANCELAR, *BTANEXAR, *BTCONTATO;
    QPushButton *BTCLIENTE, *BTDESTINATARIO, *BTCOPIAPARA, *BTASSUNTO, *BTCATALAGOENDERECO;

private:
    void MOSTRAR_DADOS(const PedidoEmailDocumento &p);
    void mostrarDados(const PedidoEmailDocumento &p);
    void MOSTRAR_OBJETOS();
    void CONSISTE();
    void ENVIAR_EMAIL();
    PedidoEmailDocumento m_pedido;
};

// Opens the document e-mail sub-screen for a document screen.
void abrirEmailDocumento(const PedidoEmailDocumento &p);

}  // namespace korv
