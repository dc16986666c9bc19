/*
 * Declares a settings page on top of PaginaConfiguracao: the overridden hooks fill and show the
 * widgets, and the page keeps the row it displayed in m_lida. That row is what gravarConfGeral
 * needs to tell the columns changed on screen from those left as they were.
 */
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
    int numeroFormulario() const override { return 104; }
    // Hands localNoCiclo this page's own four codes with the routine name, so the lookup itself
    // stays shared.
    QString localDe(const QString &rotina) const override {
        return localNoCiclo({"S104006", "S104001", "S104010", "S104008"}, rotina);
    }

private:
    void Form_Load();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE();
    void GRAVAR_CONFIGURACAO();
    // Has the type gravarConfGeral takes as `novos`, keyed by column name; CODIGO_E need not be in
    // it, as that function sets it to 1.
    QMap<QString, QVariant> valoresDaTela() const;
    // The row as shown: a save writes only what differs from it.
    LinhaCarregada m_lida;
};

}  // namespace korv
