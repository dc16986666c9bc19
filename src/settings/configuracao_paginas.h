#pragma once
// Pages of the settings family that keep no data of their own: the
// statistics settings, the database utility page and the register
// statistics screen.
#include "settings/pagina_configuracao.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace korv {

class FlexGrid;
class TabStrip;

class SIS_FRMCONFESTATISTICA : public PaginaConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFESTATISTICA();
    QWidget *FRAGERAL;
    QCheckBox *CHKESTATISTICAUSERDEF, *CHKESTATISTICADEFAULT;
    QCheckBox *CHKGASTO[8], *CHKARRECAD[5], *CHKCCUSTO[8];

    void BTALTERAR_Click();
    void BTAPLICAR_Click();
    void BTAVANCAR_Click() override;

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void INICIAR_TELA();
    void MOSTRAR_OBJETOS();
};

class SIS_FRMCONFBANCODADOS : public PaginaConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFBANCODADOS();
    void BTAVANCAR_Click() override;

private:
    void INICIAR_TELA();
};

class SIS_FRMESTATISTICA_CADASTRO : public Tela {
    Q_OBJECT
public:
    SIS_FRMESTATISTICA_CADASTRO();
    QPushButton *BTCANCELAR, *BTAJUDA, *BTSAIR;
    QGroupBox *FRAOPCAO;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;

    void BTCANCELAR_Click();
    void BTSAIR_Click();

    QString localDaRotina(const QString &rotina) const override {
        return rotina == QLatin1String("CMBSEL_Click") ? QStringLiteral("S734012") : QString();
    }

private:
    void INICIAR_TELA();
    void MOSTRAR_OBJETOS();
    void AJUSTAR_GRIDDADOS();
};

}  // namespace korv
