#pragma once
// The contact agenda SIS_FRMAGENDA, the month calendar SIS_FRMCALENDARIO,
// the appointment diary SIS_FRMDIARIO and the scheduling sub-screen
// SIS_SUBFRMAGENDAMENTO.
#include "messaging/agenda_dados.h"
#include "ui/tela.h"

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class FlexGrid;
class MaskEdBox;
class TabStrip;

class SIS_FRMAGENDA : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMAGENDA();

    QString LBLIDcep;
    qint32 contatoAtual = 0;

    void LIMPAR_CAMPOS() override;
    // The search criteria, in the search mode.
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_CEP();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void BtSalvar_Click();
    void BTALTERAR_Click();
    void BtExcluir_Click();
    void BTCANCELAR_Click();
    void MSKCEP_Enter();
    void MSKCEP_LostFocus();

    QGroupBox *FRAOPCAO, *FRAGRID, *FRACLIENTE;
    QComboBox *CMBOPCAO, *CMBOPCONTATO;
    QLabel *LBLAJUDA, *LBLUF, *LBLTIPOCEP;
    QLineEdit *TXTPESQUISA, *TXTNOMECLIENTE, *TXTAPELIDO, *TXTENDERECO, *TXTNUMERO, *TXTBAIRRO, *TXTCIDADE, *TXTDDD;
    QLineEdit *TXTBIP, *TXTEMAIL;
    MaskEdBox *MSKCEP, *MSKTELEFONE, *MSKFAX, *MSKCELULAR;
    FlexGrid *GRIDDADOS;
    TabStrip *TABGERAL;
    QPushButton *BTSAIR, *BTCANCELAR, *BtSalvar, *BTALTERAR, *BtExcluir, *BTCEP, *BTCALENDARIO, *BTAGCOMPR, *BTAJUDA,
        *BTAGENDA;
    QPushButton *BTCONSULTAR, *BTIMPRIMIR;
    QRadioButton *OPTCOMECA, *OPTQQPARTE, *OPTFIM;
    QComboBox *CMBORDENAR;
    // Tabs "CONTATOS" and "INFORMAÇOES".
    QGroupBox *FRACONTATOS_MSGCAD, *FRACONTATOS_PRINCIPAL, *FRACONTATOS_OUTROS;
    QPushButton *BTCONTATO, *BTTELEFONE, *BTCOMUNICACAO;
    QGroupBox *FRACADASTRO, *FRABOTOES, *FRAANOTCAO, *FRAPESSOAL, *FRATRABALHO, *FRAFINANCEIRO;
    QPushButton *BTANOTACAO, *BTFINANCEIRO, *BTPESSOAL, *BTTRABALHO;
    QPlainTextEdit *TXTANOTACAO;
    MaskEdBox *MSKANIVERSARIO;
    QGroupBox *FRAENDERECO_PRINCIPAL_AJUDA;
    // The address of the postal code shown, in the help's place once a code is found.
    QGroupBox *FRAENDERECO_PRINCIPAL_CAD;
    QLabel *LBLENDERECO, *LBLBAIRRO, *LBLREGIAOCIDADE, *LBLCIDADE, *LBLESTADO, *LBLPAIS;
    QComboBox *CMBCOMPLEMENTO;
    QLineEdit *TXTCOMPLEMENTO;
    QString LBLCMUN, LBLCUF, LBLCPAIS, LBLCLG, LBLCCE;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    int numeroFormulario() const override { return 90; }
    QString localDe(const QString &) const override { return {}; }
    // A contact is shown when picked in the grid, never by the start.
    void mostrarDadosDoModo() override {}

private:
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void AJUSTAR_GRIDDADOS();
    void editavel(bool sim);
    void mostrarContato();
    void mostrarQuadro(QGroupBox *quadro);
    // The postal code's address or, with none found, the help in its place.
    void mostrarEnderecoDoCep(bool sim);
    void montarPaginaContatos();
    void montarPaginaInformacoes();
    // The contact as shown: a save writes only what differs from it.
    std::optional<ContatoAgenda> m_lido;
};

class SIS_FRMCALENDARIO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMCALENDARIO();
    // The month sheet and the date cleared.
    void LIMPAR_CAMPOS() override;
    // The months and years, for the month operation.
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void CMBMES_Click();
    void CMBANO_Click();
    // Fills the month sheet (day cells by row and column, Monday first).
    void MOSTRAR_MES(int mes, int ano);

    QComboBox *CMBMES, *CMBANO;
    QLabel *LBLAJUDA;
    QLabel *LBLDIA[2], *LBLMES[2], *LBLANO[4];
    QLabel *dia[5][7];  // LBLSE0 .. LBLDO4
    QGroupBox *FRAOPCAO, *FRADADOS;
    QPushButton *BTSAIR, *BTCANCELAR;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    int numeroFormulario() const override { return 98; }
    QString localDe(const QString &rotina) const override;
    // The identification under its own handler, inside the start's.
    void identificar() override;
};

class SIS_FRMDIARIO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMDIARIO();
    void MOSTRAR_OBJETOS() override;
    QLabel *LBLAJUDA;
    QPushButton *BTSAIR, *BTAJUDA;
    QPushButton *BTCANCELAR = nullptr;

protected:
    int numeroFormulario() const override { return 220; }
    QString localDe(const QString &rotina) const override;
};

class SIS_SUBFRMAGENDAMENTO : public QDialog {
    Q_OBJECT
public:
    SIS_SUBFRMAGENDAMENTO();
    QCalendarWidget *CALEND;
};

}  // namespace korv
