#pragma once
// The support request screen: any user files a request (RCFI protocol) about
// a module and a catalogue process, or looks one up by its number and sees
// where it stands in the stage display.
#include "servicedesk/tela_atendimento.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace korv {

class ArvoreProcessos;
class FlexGrid;
class TabStrip;

class SIS_FRMRCFI : public TelaAtendimento {
    Q_OBJECT
public:
    SIS_FRMRCFI();

    QGroupBox *FRAOPCAO;
    QComboBox *CMBOPCAO;
    QGroupBox *FRACONTROLE;
    QLabel *LBLMOSTRAR;
    QLineEdit *TXTNUMERO;
    QLabel *LBLAJUDA;
    TabStrip *TABGERAL;
    QGroupBox *FRADADOS;
    QComboBox *CMBTIPOSOLICITACAO;
    QGroupBox *FRAPESQUISA_RCFI;
    QComboBox *CMBMODULO;
    ArvoreProcessos *ARVORE;
    QLabel *LBLAST, *LBLTOP, *LBLTPPAST, *LBLPSE_RCFI;  // the picker's key labels
    QGroupBox *FRASOLICITA;
    QLineEdit *TXTASSUNTO;
    QPlainTextEdit *TXTDETALHE_ASSUNTO;
    QLabel *LBLRCFI;
    QRadioButton *OPTPRI_SUPERALTA, *OPTPRI_MEDIA, *OPTPRI_ALTA, *OPTPRI_BAIXA;
    QGroupBox *FRASOLUCAO;
    QPlainTextEdit *TXTSOLUCAO;
    QGroupBox *FRAMOSTRA;
    QVector<QLabel *> LBLMS;  // the 18 stage boxes, left to right
    QLabel *LBLSTATUSKORVANDE, *LBLSTATUSPARADO;
    QString LBLSPS;
    FlexGrid *GRIDDADOS;
    QPushButton *BTSAIR, *BTCONFIRMAR, *BTCANCELAR;

    void CMBOPCAO_Click();
    void CMBTIPOSOLICITACAO_Click();
    void CMBMODULO_Click();
    void TXTNUMERO_Enter();
    void BTCONFIRMAR_Click();
    void BtCancelar_Click();
    void BtSair_Click();
    void MOSTRAR_STATUS();

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void montarBarra(QVBoxLayout *raiz);
    void montarQuadroOpcao(QVBoxLayout *raiz);
    void montarPaginaRcfi();
    void montarPaginasSolicitacao();
    void montarQuadroEstagios(QVBoxLayout *raiz);
    void ligarSinais();
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void MOSTRAR_DADOS() override;
    void GRAVAR_RCFI();
};

}  // namespace korv
