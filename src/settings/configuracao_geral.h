#pragma once
// General settings of the installation (CONFDRU_GERAL) and the first page of
// the installation chain.
#include "core/alteracao.h"
#include "settings/configuracao_geral_dados.h"
#include "settings/pagina_configuracao.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class TabStrip;

class SIS_FRMCONFGERAL : public PaginaConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFGERAL();

    QLabel *LBLREGISTRO, *LBLATIVIDADE, *LBLSISTEMA, *LBLBANCO;
    TabStrip *TABREG, *TABFILOSOFIA;
    QWidget *FRAGERAL, *FRAINICIO, *FRAOUTROS;
    QComboBox *CMBFLENTRADA, *CMBFLSAIDA, *CMBHORATECNICA;
    QCheckBox *CHKSSEG, *CHKRME, *CHKRMR, *CHKINFOSERV, *CHKCSTE_QTDE, *CHKCSTE_DIA, *CHKCSTE_TEMPO;
    QRadioButton *OPTLOCAL, *OPTREDE, *OPTFILIALS, *OPTFILIALN, *OPTMENSAGERS, *OPTMENSAGERN;
    QLineEdit *TXTMENSAGER, *TXTQTDE_OS, *TXTVLHORATECNICA;

    void BtAlterar_Click();
    void BTAPLICAR_Click();
    void BTAVANCAR_Click() override;
    void OPTMENSAGERS_Click();
    void OPTMENSAGERN_Click();

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void Form_Load();
    void INICIAR_TELA();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void CARREGAR_COMBO();
    void MOSTRAR_DADOS();
    void CONSISTE();
    void GRAVAR_CONFIGURACAO();
    QMap<QString, QVariant> valoresDaTela() const;
    // The row as shown: a save writes only what differs from it.
    LinhaCarregada m_lida;
};

}  // namespace korv
