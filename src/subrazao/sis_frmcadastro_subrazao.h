#pragma once
// The role sub-register: gives an employee one of sixteen roles (cashier,
// seller, ..., supervisor, partner), one table per role. The user picks the
// role first (a procedure of the catalogue), then one of its operations;
// the role code picks the table from a fixed map, the process number the
// mode. Rows of the supervisor and manager tables gate access levels, so
// only a supervisor-level operator writes them.
#include "core/alteracao.h"
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace korv {

class FlexGrid;
class PainelPesquisa;
class RotuloClicavel;

namespace subrazao {
struct Papel;
}

class SIS_FRMCADASTRO_SUBRAZAO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_SUBRAZAO();

    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

    // Hidden labels.
    QString LBLCODRAZAO;  // key of the role row on screen; "NOVO" while including
    QString LBLIDcRS;     // register kind of the chosen entity (3 head office)
    QString LBLCMZ;       // head office key of a chosen client or supplier
    QString LBLMATRIZ;    // the chosen entity's name

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void AJUSTAR_GRIDCEP();
    void CARREGAR_GRIDCEP();
    // Inserts or updates the role row; false when the operator may not
    // write the role's table (nothing written).
    bool GRAVAR_SUBRAZAO();

    // Event handlers (public so that tests drive them as the user would).
    void CMBSELECAO_Click();
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();
    void CMBOPCAO_Click();
    void CMBORDENAR_Click() {}
    void TXTPESQUISA_KeyPress();  // Enter
    void GRIDDADOS_Click();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BTALTERAR_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTPESQUISAR_Click();
    void MNU_CADCEP_BAIRRO_Click();

    // Controls.
    QGroupBox *FRAOPCAO, *FRAINFO, *FRADADOS, *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRACONSULTAR;
    QComboBox *CMBSELECAO, *CMBOPCAO, *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    QLabel *LBLAJUDA, *LBLMSG1, *LBLMSG2, *LBLCODIGO;  // LBLCODIGO shows LBLCODRAZAO
    RotuloClicavel *LBLRAZAOSOCIAL, *LBLTIPORS;
    QLineEdit *TXTNOME;
    PainelPesquisa *FRAGRID;  // search text, match options, order and count
    FlexGrid *GRIDDADOS;
    QPushButton *BtSalvar, *BtExcluir, *BTALTERAR, *BTCANCELAR, *BTSAIR, *BTPESQUISAR, *BTAJUDA;
    QMenu *MNU_FRMCADCEP;

protected:
    int numeroFormulario() const override { return 213; }
    QString localDe(const QString &rotina) const override;
    // The roles of the form, not its operations, are what the start lists.
    void identificar() override { IDENTIFICAR_FORMULARIO(); }
    void aoEscolherOperacao(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    bool modo(const char *m) const { return LBLPROCESSO == QLatin1String(m); }
    // The role of LBLPRC, when the operator may write its table (checked
    // against the database each time); otherwise nullptr after telling him.
    const subrazao::Papel *papelGravavel();
    // The columns an alteration writes, from the fields.
    QMap<QString, QVariant> colunasDaTela() const;
    // The row as loaded and as the fields gave it right after showing it.
    LinhaCarregada m_lida;
};

}  // namespace korv
