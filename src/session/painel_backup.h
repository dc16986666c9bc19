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

class SIS_FRMBKPSISTEMA : public Tela {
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

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void Form_Load();
    void INICIAR_TELA();
    void IDENTIFICAR();
    void MOSTRAR_OBJETOS();
    void MOSTRAR_BOTOES();
};

}  // namespace korv
