#pragma once
// The security settings screen: the installation's one row of security
// switches (CONFDRU_SEGURANCA), each column bound to its control through
// the table of seguranca_tabelas.h; a step of the installation chain.
#include "core/alteracao.h"
#include "ui/tela.h"

#include <QHash>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace korv {

class TabStrip;

class SIS_FRMCONFSEGURANCA : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMCONFSEGURANCA();

    QWidget *PICTBOTOES;
    QPushButton *BTCancel, *BTAPLICAR, *BTABORTAR, *BTSAIR, *BTALTERAR, *BTAVANCAR;
    QGroupBox *FRAOPCAO, *FRADADOS;
    TabStrip *TABGERAL;
    QGroupBox *FRAGERAL, *FRAACESSOGER, *FRASEGURANCA, *FRAACESSO, *FRAENTRAR, *FRASAIR, *FRAREGISTRO, *FRANIVEL;
    QRadioButton *OPTSHGLIVRE, *OPTSHGRESTRITO, *OPTSHENTRAS, *OPTSHAENTRAN, *OPTSHSAIRN, *OPTSHSAIRS;
    QCheckBox *CHKGER, *CHKUSER, *CHKDEDODURO;
    QLabel *LBLREGISTRO;
    QWidget *PICBTACESSO1;
    // Module buttons and frames, and every option and box, by control name.
    QHash<QString, QPushButton *> botoes;
    QHash<QString, QGroupBox *> quadros;
    QHash<QString, QAbstractButton *> controles;

    void CMBSEL_Click() { Tela::CMBSEL_Click(); }
    void BTAPLICAR_Click();
    void BTCancel_Click();
    void BTSAIR_Click();
    void BtAbortar_Click();
    void BTAVANCAR_Click();
    void BtAlterar_Click();
    // The module button of that control name.
    void botaoModulo_Click(const QString &botao);
    // Starts the installation visit: ABORTAR and AVANÇAR are offered.
    void INICIAR_INSTALACAO();

    // False when the session may not change the settings (nothing written).
    bool GRAVAR_CONFIGURACAO();
    void MOSTRAR_CONFIGURACAO();

protected:
    void aoEscolherOperacao(qint32 pse) override;
    int numeroFormulario() const override { return 107; }
    QString localDe(const QString &rotina) const override {
        return rotina == QLatin1String("INICIAR_TELA") ? QStringLiteral("S107001") : QString();
    }
    void identificar() override { IDENTIFICAR_FORMULARIO_SEGURANCA(); }
    // The row is shown in "SEL" and in the installation visit.
    void mostrarDadosDoModo() override;

private:
    // Layout, one part at a time, in the order the widgets are made.
    void montarBarra(QVBoxLayout *raiz);
    void montarCabecalho(QVBoxLayout *raiz);
    void montarPaginaGeral();
    void montarPaginaAcesso();
    void ligarEventos();

    void Form_Load();
    void IDENTIFICAR_FORMULARIO_SEGURANCA();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void OPTSHGLIVRE_Click();
    void OPTSHGRESTRITO_Click();
    // The row as shown: a save writes only what differs from it.
    LinhaCarregada m_lida;
};

}  // namespace korv
