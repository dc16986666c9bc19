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

class SubtelaSupervisao : public Tela {
    Q_OBJECT
public:
    explicit SubtelaSupervisao(const PerfilSupervisao &perfil);

    void INICIAR_TELA();
    void BTSAIR_Click();

    QGroupBox *FRAOPCAO, *FRAGRID, *FRADADOS;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    FlexGrid *GRIDDADOS;
    QPushButton *BTSAIR, *BtSalvar, *BTCANCELAR, *BTIMPRIMIR, *BTALTERAR, *BtExcluir;

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_DADOS();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    template <class F>
    void rotina(const char *nome, F &&f);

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
