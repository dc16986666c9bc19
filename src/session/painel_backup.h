#pragma once
// The backup screen SIS_FRMBKPSISTEMA: a backup option from the process
// catalogue, then a drive and a folder. Its save button stays hidden, so
// no backup is made here.
#include "ui/tela.h"

class QFrame;
class QLabel;
class QPushButton;

namespace korv {

class FlexGrid;
class ListaPastas;
class ListaUnidades;

class SIS_FRMBKPSISTEMA : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMBKPSISTEMA();

    QFrame *FRAOPCAO;
    QLabel *LBLSELECAO_;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    QFrame *FRADADOS;
    ListaUnidades *Drive1;
    ListaPastas *Dir1;
    QLabel *LBLBACKUP;
    QPushButton *BtSalvar;
    QPushButton *BTCancel;
    QPushButton *BTSAIR;

    void BTSAIR_Click();
    void BTCancel_Click();
    void Dir1_Change();
    void Drive1_Change();

    void MOSTRAR_OBJETOS() override;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    int numeroFormulario() const override { return 214; }
    QString localDe(const QString &rotina) const override;
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }
    void aposIdentificar() override;

private:
    void Form_Load();
    void MOSTRAR_BOTOES();
};

}  // namespace korv
