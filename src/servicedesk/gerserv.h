#pragma once
// Service messages: one user hands a task to another with an urgency, a
// service type and action, a task and a text; the addressee lists, reads,
// archives, deletes and prints his messages.
#include "messaging/receptor_tarefas.h"
#include "servicedesk/tela_atendimento.h"

#include <QVariant>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace korv {

class FlexGrid;
class MaskEdBox;
class TabStrip;

class SIS_FRMGERSERV : public TelaAtendimento, public ReceptorTarefas {
    Q_OBJECT
public:
    SIS_FRMGERSERV();
    ~SIS_FRMGERSERV() override;

    // The task registers hand the current task names back when they close.
    void recarregarTarefas(const QStringList &nomes) override;

    qint64 NR_GERSERV_ATUAL = 0;

    QPushButton *BTGERENTE, *BTANOTAR, *BTALTERAR, *BTENVIAR, *BTCANCELAR, *BTARQUIVAR, *BTEXCLUIR, *BTLER, *BtImp,
        *BTAJUDA, *BtSair;
    QGroupBox *FRAOPCAO;
    QComboBox *CMBOPCAO, *CMBORDENAR;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    TabStrip *TABGERAL;
    QMenu *MNU_FRMCADTAREFA;
    // Tab 0
    QGroupBox *FRAASSUNTO, *FRASERVICOINTERNO, *FRARAZAOSOCIAL, *FRACONTATO;
    QLineEdit *TXTASSUNTO;
    QComboBox *CMBTAREFA;
    QPushButton *BTTAREFA;
    QLabel *LBLCODTAREFA, *LBLINTERNO;
    QComboBox *CMBTIPO, *CMBRAZAOSOCIAL;
    QPushButton *BTFABRICANTE, *BTFORNECEDOR, *BtCliente;
    QLabel *LblCodCLIFOR, *LBLESPECIE;
    // The party's registered address.
    QLabel *LBLENDERECO, *LBLNR, *LBLCOMPL, *LBLBAIRRO, *LBLFAX, *LBLCIDADE, *LBLFONE, *LBLCELULAR, *LBLUF1, *LBLEMAIL,
        *LBLDDD, *LBLCEP;
    QLineEdit *TXTCONTATO, *TXTENDERECO, *TXTNUMERO, *TXTCOMPLEMENTO, *TXTBAIRRO, *TXTDDD, *TXTEMAIL;
    QComboBox *CMBCIDADE;
    // Beside the city list; it has no action.
    QPushButton *BTCIDADE;
    QLabel *LBLUF;
    MaskEdBox *MSKCEP, *MSKTEL, *MSKFAX, *MSKCEL;
    // Tab 1
    QGroupBox *FRAANOTAR, *FRASTATUS, *FRATIPOSERVICO, *FRAMSG, *FRAREDACAO, *FRAPEDIDO;
    QRadioButton *OPTSTATUSN, *OPTSTATUSI, *OPTSTATUSU;
    QComboBox *CMBTIPOSERVICO, *CMBDESTINATARIO, *CMBPRESTA, *CMBACAO, *CMBSERVSEL;
    QLabel *LBLCODUSER, *LBLEMITENTE, *LBLASSUNTO, *LBLREDATOR, *LBLDATA, *LBLHORA;
    QLineEdit *TXTREDACAO, *TXTPEDIDO;
    // Tab 2
    QGroupBox *FRAGERENTE, *FRAAJUDA, *FRAHELP;
    QComboBox *CMBOPGER;
    FlexGrid *GRIDGERSERV;
    QLabel *LBLTELA, *LBLDESTINATARIO, *LBLCARGO, *LBLREDACAO;

    void CARREGAR_GRIDGERSERV();
    void IMPRESSAO();

    void BTGERENTE_Click();
    void BTANOTAR_Click();
    void BTALTERAR_Click();
    void BTENVIAR_Click();
    void BTCANCELAR_Click();
    void BTARQUIVAR_Click();
    void BTEXCLUIR_Click();
    void BTLER_Click();
    void BtSair_Click();
    void BTTAREFA_Click();
    void CMBOPCAO_Click();
    void GRIDGERSERV_DblClick();
    void CMBDESTINATARIO_Click();
    void CMBTIPOSERVICO_Click();
    void CMBACAO_Click();
    void CMBSERVSEL_Click();
    void CMBTAREFA_Click();

protected:
    void aoEscolherOperacao(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void montarBarra();
    void montarQuadroOpcao();
    void montarPagina0();
    void montarPagina1();
    void montarPagina2();
    void ligarSinais();
    void LIMPAR_CAMPOS() override;
    void LIMPAR_RAZAO();
    void MOSTRAR_RAZAO();
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void MOSTRAR_DADOS() override;
    // False when another station marked the message otherwise since it was listed (nothing written).
    bool GRAVAR_GERSERV();
    void AJUSTAR_GRIDGERSERV();
    void GRAVAR_IMPRGERSERV();
    void CARREGAR_TAREFAS();
    // The code of the task the list shows: the picked entry's own task while
    // the box still shows its name, else the task of the name typed.
    QString codigoTarefaMostrada();
    void CARREGAR_DESTINATARIOS();
    void abrirNovaMensagem();
    QString urgencia() const;
    // The sender of the message shown (for an answer).
    // The status the chosen message was listed with (none: not known from the list).
    std::optional<QVariant> m_spsLido;
};

}  // namespace korv
