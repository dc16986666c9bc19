/*
 * Declares three windows that hand their own parts to a shared base through overrides: a form
 * number, the location codes of their routines and the way their objects are shown. Two build on
 * PaginaConfiguracao and also override its advance step; the third builds straight on TelaCiclo
 * and declares its own cancel and exit handlers.
 */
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
    int numeroFormulario() const override { return 100; }
    QString localDe(const QString &rotina) const override {
        // A code is "S", the form number in three digits and a three-digit location: form 100 with
        // 002 gives S100002. The entries go by position, so the empty one keeps S100004 fourth.
        return localNoCiclo({"S100002", "S100001", "", "S100004"}, rotina);
    }

private:
    void MOSTRAR_OBJETOS() override;
};

class SIS_FRMCONFBANCODADOS : public PaginaConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFBANCODADOS();
    void BTAVANCAR_Click() override;

protected:
    int numeroFormulario() const override { return 99; }
    QString localDe(const QString &rotina) const override { return localNoCiclo({"S099003", "S099001"}, rotina); }

private:
    void MOSTRAR_OBJETOS() override;
};

class SIS_FRMESTATISTICA_CADASTRO : public TelaCiclo {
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
        // CMBSEL_Click has its code here, outside the cycle's list; another name gives a null
        // string.
        return rotina == QLatin1String("CMBSEL_Click") ? QStringLiteral("S734012") : QString();
    }

protected:
    int numeroFormulario() const override { return 734; }
    QString localDe(const QString &rotina) const override {
        return localNoCiclo({"S734002", "S734001", "", "S734006"}, rotina);
    }

private:
    void MOSTRAR_OBJETOS() override;
    void AJUSTAR_GRIDDADOS();
};

}  // namespace korv
