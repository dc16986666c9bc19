#pragma once
// Desk tools: the calculator SIS_FRMCALCULADORA and the task register
// SIS_FRMCADASTRO_TAREFA with its twin SIS_FRMCADASTRO_RAZAO_AGENDA.
#include "messaging/calculadora.h"
#include "messaging/receptor_tarefas.h"
#include "ui/registro_telas.h"
#include "ui/tela.h"

#include <optional>

class QSpacerItem;
class QLayout;

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace korv {

class FlexGrid;

class SIS_FRMCALCULADORA : public Tela {
    Q_OBJECT
public:
    SIS_FRMCALCULADORA();
    // The key of a caption ("0".."9", "+", "---", "X", "/", "%", "=",
    // "LIMPA", "CE", "SOM", "VOZ", ...), as a click would press it.
    QPushButton *tecla(const QString &legenda) const;

    QGroupBox *FRA1, *FRASUBTOTAL, *FRATOTAL;
    QLabel *LBLT, *LBLOPERACAO, *LBLSUBTOTAL, *LBLTOTAL;
    QListWidget *LSTBOX1;
    QPushButton *BtImp, *BTSOM, *BTVOZ, *BTSAIR;
    MaquinaSomar maquina;

private:
    void mostrar();
    QList<QPushButton *> m_teclas;
};

// Profile of the task register and of its twin on the same table.
struct PerfilTarefa {
    const char *classe;
    int cfs;
    const char *caption;
    const char *nomeTela;
    const char *quadro;
    const char *prefixoErro;
    // The label "NOME" before the name box (the twin's frame has it).
    bool rotuloNome = false;
};

class TelaTarefa : public TelaCiclo {
    Q_OBJECT
public:
    explicit TelaTarefa(const PerfilTarefa &p);
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    void GRIDCADASTRO_Click();
    void BtSalvar_Click();
    void btexcluir_Click();
    void BTSAIR_Click();

    QString LBLCODIGO;
    QGroupBox *FRAOPCAO, *FRACADASTRO;
    QLabel *LBLAJUDA;
    QLabel *LBLSELECAO_;  // shows LBLSELECAO
    QLabel *LBLCODIGO_;   // shows LBLCODIGO
    QLineEdit *TXTNOME;
    FlexGrid *GRIDCADASTRO;
    QPushButton *BTAJUDA, *BTCancel, *BTSAIR, *BTALTERAR, *BtSalvar, *BtExcluir;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    void aposIdentificar() override;
    int numeroFormulario() const override { return m_perfil.cfs; }
    QString localDe(const QString &rotina) const override;
    QString localDaRotina(const QString &rotina) const override {
        return rotina == QLatin1String("CMBSEL_Click") ? localDe(rotina) : QString();
    }

private:
    void CARREGAR_GRIDCADASTRO();
    const PerfilTarefa &m_perfil;
    QSpacerItem *m_folgaGrade = nullptr;
    QLayout *m_barra = nullptr;
    // The task's name as listed when picked: a save compares with it.
    std::optional<QString> m_nomeLido;
};

class SIS_FRMCADASTRO_TAREFA : public TelaTarefa {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_TAREFA();
};

class SIS_FRMCADASTRO_RAZAO_AGENDA : public TelaTarefa {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_RAZAO_AGENDA();
};

}  // namespace korv
