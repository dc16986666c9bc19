#pragma once
// The department and extension screens of the supervisor's console: frames
// without data that identify themselves from the process catalogue, offer
// its operations and record the process of the one chosen. One
// implementation with two profiles.
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace korv {

class FlexGrid;
struct PerfilSupervisao;

class SubtelaSupervisao : public TelaCiclo {
    Q_OBJECT
public:
    explicit SubtelaSupervisao(const PerfilSupervisao &perfil);

    void BTSAIR_Click();
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

    QGroupBox *FRAOPCAO, *FRAGRID, *FRADADOS;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    QPushButton *BTSAIR, *BtSalvar, *BTCANCELAR, *BTIMPRIMIR, *BTALTERAR, *BtExcluir;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    int numeroFormulario() const override;
    QString localDe(const QString &rotina) const override;

private:
    void Form_Load();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;

    const PerfilSupervisao &m_p;
};

class SIS_SUBFRMDEPTO : public SubtelaSupervisao {
    Q_OBJECT
public:
    SIS_SUBFRMDEPTO();
};

class SIS_SUBFRMRAMAL : public SubtelaSupervisao {
    Q_OBJECT
public:
    SIS_SUBFRMRAMAL();
};

}  // namespace korv
