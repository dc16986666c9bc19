#pragma once
// The partner register and the credit-restriction agency register: two
// small screens of one shape over one table each (include, alter, delete
// softly, block and release a row; search grid; e-mail check). One
// implementation; each screen is a profile. The partner may also be linked
// to a registered legal entity.
#include "subrazao/cadastro_parceiro_dados.h"
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korv {

class FlexGrid;
class MaskEdBox;
class PainelPesquisa;
class RotuloClicavel;

class CadastroSimples : public TelaCiclo {
    Q_OBJECT
public:
    explicit CadastroSimples(const PerfilCadastroSimples &perfil);
    const PerfilCadastroSimples &perfil() const { return m_p; }

    // Hidden labels.
    QString LBLSPS_NEW;  // status to write on the next save
    QString LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLESPECIE;

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void DEFINIR_STATUS_NOVO();
    // GRAVAR_SIS_SRS_PARCEIRO / GRAVAR_SIS_SRS_ORGAORESTRICAO; false when another
    // station changed what it writes (the row then shown as it now stands).
    bool GRAVAR();
    void AJUSTAR_GRID();   // AJUSTAR_GRIDPARCEIRO / AJUSTAR_GRIDORGAORESTRICAO
    void CARREGAR_GRID();  // CARREGAR_GRIDPARCEIRO / CARREGAR_GRIDORGAORESTRICAO

    // Event handlers (public so that tests drive them as the user would).
    void CMBOPCAO_Click();
    void CMBORDENAR_Click();
    void TXTPESQUISA_KeyPress();  // Enter
    void GRIDDADOS_Click();
    void TXTNOME_Change();
    void TXTEMAIL_LostFocus();
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();
    void BtSalvar_Click();
    void BTBLOQUEAR_Click();
    void BTLIBERAR_Click();
    void BTALTERAR_Click();
    void BtExcluir_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    // Controls.
    QGroupBox *FRAOPCAO, *FRADADOS, *FRASTATUS;
    QGroupBox *FRARAZAOSOCIAL = nullptr, *FRAMOSTRARRS = nullptr;  // partner only
    QComboBox *CMBOPCAO;
    QComboBox *CMBTIPORAZAO = nullptr, *CMBRAZAOSOCIAL = nullptr;
    RotuloClicavel *LBLRAZAOSOCIAL = nullptr, *LBLTIPORS = nullptr;
    PainelPesquisa *FRAGRID;
    QLabel *LBLAJUDA, *LBLCODIGO, *LBLSPS, *LBLSTATUS;
    QLineEdit *TXTNOME, *TXTSITE, *TXTEMAIL, *TXTCONTATOPRINCIPAL;
    MaskEdBox *MSKTELEFONE;
    FlexGrid *GRIDDADOS;
    QPushButton *BTBLOQUEAR, *BTLIBERAR, *BTALTERAR, *BtImp, *BTAJUDA, *BtExcluir, *BTSAIR, *BTCANCELAR, *BtSalvar;

    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

protected:
    int numeroFormulario() const override { return m_p.cfs; }
    QString localDe(const QString &rotina) const override;
    QString nomeRecordado(const QString &rotina) const override;
    void aposIdentificar() override;
    void aoEscolherOperacao(qint32 pse) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Form_Load();
    bool modo(const char *m) const { return LBLPROCESSO == QLatin1String(m); }
    bool processo(int pse) const { return LBLPSE == QString::number(pse); }
    // The legal name of the linked entity, chosen by its type (SQL).
    void gravarESair();
    const RotinaCadastroSimples *rotinaDe(const QString &nome) const;
    CadastroSimplesValores valoresDaTela() const;

    const PerfilCadastroSimples &m_p;
    // The row as loaded and as the fields gave it right after showing it.
    LinhaCarregada m_lida;
};

class SIS_FRMCADASTRO_PARCEIRO : public CadastroSimples {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_PARCEIRO();
};

class SIS_FRMCADASTRO_ORGAORESTRICAO : public CadastroSimples {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_ORGAORESTRICAO();
};

}  // namespace korv
