#pragma once
// The internal message pad SIS_FRMCORREIO: the user's messages, reading,
// archiving and deleting them, and writing a message to another user with
// a user, a register entity or a new contact as its sender.
#include "ui/tela.h"

#include <QVariant>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class FlexGrid;
class MaskEdBox;
class TabStrip;

class SIS_FRMCORREIO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMCORREIO();

    // Hidden labels.
    QString LBLOUTROFORN, LBLNR_MSG, LBLPOSICAO_MSG, LBLcUS_Dest, LBLIDtREMT, LBLsMSG, LBLIDcep, LBLSPS_NEW;
    QString LBLCLASSE, LBLTIPOCONSULTA, LBLCMZ;

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void CARREGAR_GRIDCORREIO();
    void MOSTRAR_RAZAO();

    // Handlers.
    void CMBOPCAO_Click();
    void CMBMSGPRONTA_Click();
    void CMBDESTINATARIO_Click();
    void CMBSTATUS_MSG_Click();
    void CMBTIPO_REMETENTE_Click();
    void CMBCIDADE_Click();
    void CMBTIPORAZAO_Click();
    void LBLDESTINATARIO_Click();
    void LBLRAZAOSOCIAL_Click();
    void GRIDCORREIO_DblClick();
    void GRIDRAZAO_Click();
    void CARREGAR_GRIDSELRAZAO();
    void BTENVIAR_Click();
    void BTLER_Click();
    void BTARQUIVAR_Click();
    void BtExcluir_Click();
    void BtImp_Click();
    void BTCANCELAR_Click();
    void BTAJUDA_Click();
    void BTSAIR_Click();

    // Controls. The fields of the tab pages other than the message list
    // are made when first needed (null before).
    QGroupBox *FRAOPCAO{}, *FRADADOS{}, *FRACORREIO{}, *FRARAZAOSOCIAL{}, *FRAOPCSTRAZAO{}, *FRAGRID{}, *FRATELEFONE{};
    QGroupBox *FRADOC{};
    QGroupBox *FRAMENSAGEM{}, *FRAREDACAO{}, *FRAMSGPRONTA{}, *FRAANOTAR{}, *FRAUSUARIO{}, *FRAUSUARIO_SEL{};
    QGroupBox *FRAANOTAR_MSG{};
    QGroupBox *FRACONTATO{}, *FRAMSG_CORREIO{};
    QComboBox *CMBOPCAO{}, *CMBORDENAR{}, *CMBMSGPRONTA{}, *CMBDESTINATARIO{}, *CMBSTATUS_MSG{}, *CMBTIPO_REMETENTE{};
    QComboBox *CMBCIDADE{}, *CMBTIPORAZAO{}, *CMBFONE{}, *CMBDOC{};
    QLabel *LBLAJUDA{}, *LBLNR_MSG_V{}, *LBLPOSICAO_MSG_V{}, *LBLTIPO_REMETENTE{}, *LBLSTATUS_MSG{};
    QLabel *LBLFCEMISSAO_CORREIO{};
    QLabel *LBLNOME_EMITENTE{}, *LBLNOME_REDATOR{}, *LBLASSUNTO{}, *LBLDESTINATARIO{}, *LBLUF{}, *LBLMTEL{}, *LBLMDOC{};
    QLabel *LBLRAZAOSOCIAL{}, *LBLTIPORAZAO{}, *LBLENDERECO{}, *LBLNUMERO{}, *LBLCOMPLEMENTO{}, *LBLBAIRRO{};
    QLabel *LBLCIDADE{}, *LBLCEP{};
    QLabel *LBLDDD{}, *LBLTELEFONE{}, *LBLEMAIL{}, *LBLCONTATO_PRINCIPAL{}, *LBLCNPJCPF{}, *LBLIERG{};
    QLabel *LBLMNOMECLIENTE{};
    QLabel *LBLLIMPARPESQUISA{};
    QLineEdit *TXTASSUNTOPRI{}, *TXTCONTATO{}, *TXTENDERECO{}, *TXTNUMERO{}, *TXTCOMPLEMENTO{}, *TXTBAIRRO{}, *TXTDDD{};
    QLineEdit *TXTEMAIL{};
    QLineEdit *TXTPESQUISA{}, *TXTDOC{}, *TXTREDACAO{};
    QPlainTextEdit *TXTASSUNTO{};
    MaskEdBox *MSKCEP{}, *MSKTEL{}, *MSKFAX{}, *MSKCEL{}, *MSKTELPESQ{}, *MSKCPF{}, *MSKCNPJ{};
    QRadioButton *OPTPESQ_NOME{}, *OPTPESQFONE{}, *OPTPESQ_DOCUMENTO{}, *OPTQQPARTE{}, *OPTCOMECA{}, *OPTFIM{};
    TabStrip *TABGERAL{};
    FlexGrid *GRIDCORREIO{}, *GRIDRAZAO{};
    QPushButton *BTENVIAR{}, *BTLER{}, *BTARQUIVAR{}, *BtExcluir{}, *BtImp{}, *BTCANCELAR{}, *BTAJUDA{}, *BTSAIR{};

protected:
    void aoEscolherOperacao(qint32 pse) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    int numeroFormulario() const override { return 111; }
    QString localDe(const QString &rotina) const override;
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }
    // Every mode but the first view and the message list makes the other pages first.
    void iniciarModo() override;
    void aposIdentificar() override { IDENTIFICAR_OUTROFORMULARIO(); }

private:
    // The status of the message on display, as shown (none: no message shown).
    std::optional<QVariant> m_spsLido;
    // The register entity on display as its type and key were when it was
    // read: the type combo may change after the pick.
    QString m_tipoMostrado, m_crsMostrado;
    // The register kind the result list was read from (type code and kind
    // text): a row picked from it is that register's entity.
    QString m_tipoGrade, m_kindGrade;
    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void SELECIONAR_OPCAO_PESQUISA();
    void AJUSTAR_GRIDCORREIO();
    void AJUSTAR_GRIDSELRAZAO();
    void LIMPAR_CLIENTE();
    void CONSISTE_CADASTRO();
    void CMBDOC_Click();
    void MSKCEP_Enter();
    void acaoMensagem(int acao);
    void mostrarAbaRemetente();
    void montarBotoes(QHBoxLayout *barra);
    void montarQuadroOpcao();
    void montarQuadroDados();
    void montarPaginaSelecionada();
    void montarPaginaRazao();
    void montarPaginaMensagem();
    void montarPaginaNovaMensagem();
    void montarPaginaContato();
    void montarPaginaLista();
    void garantirPaginas();
    void limparPaginas();
    void encherProntas();
    // Every mode but the first view and the message list shows the other pages.
    bool precisaPaginas() const {
        return LBLPROCESSO != QLatin1String("INICIAR") && LBLPROCESSO != QLatin1String("CONSULTAR");
    }
    template <class O, class S>
    void ligarAoTratar(O *obj, S sinal, const char *local, const char *rotina, void (SIS_FRMCORREIO::*f)()) {
        connect(obj, sinal, this, [=, this] { tratar(local, rotina, [&] { (this->*f)(); }); });
    }
    bool m_identificando = false;
    bool m_paginas = false;          // the pages made
    bool m_prontasNaLista = false;   // the list filled the ready-made messages
};

}  // namespace korv
