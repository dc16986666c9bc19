#pragma once
// The register of the system's users: create a user linked to a legal
// entity, find, show, alter, delete, block and release users.
#include "core/alteracao.h"
#include "session/tela_acesso.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korv {

class FlexGrid;

class SIS_FRMCADASTRO_USUARIO : public TelaAcesso {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_USUARIO();

    QString LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLESPECIE, LBLCODPESQUISA;

    QPushButton *BtImp;
    QGroupBox *FRADADOS;
    QLabel *LBLCODIGO;
    QLineEdit *TXTNOME;
    QGroupBox *FRARAZAOSOCIAL;
    QComboBox *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    QGroupBox *FRAMOSTRARRS;
    QPushButton *LBLTIPORS, *LBLRAZAOSOCIAL;
    QGroupBox *FRASTATUS;
    QLabel *LBLSPS, *LBLSTATUS;
    QGroupBox *FRAPESQUISAR;
    QComboBox *CMBSELPESQUISA;
    QLineEdit *TXTOPCAO;

    void CMBRAZAOSOCIAL_Click();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void CMBTIPORAZAO_Click();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BTALTERAR_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTBLOQUEAR_Click() { BtSalvar_Click(); }
    void BTLIBERAR_Click() { BtSalvar_Click(); }
    void CARREGAR_GRIDUSUARIO();
    void GRIDDADOS_Click();
    void CmbOpcao_Click();
    void limparEntidade();

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void montarBarra(QVBoxLayout *raiz);
    void montarQuadroDados(QVBoxLayout *raiz);
    void montarQuadroPesquisa(QVBoxLayout *raiz);
    void ligarSinais();
    void Form_Load();
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void ATUALIZAR_STATUS_KORVANDE();
    void GRAVAR_SIS_SRS_USUARIO();
    // The user's row as shown: a save writes only what differs from it.
    LinhaCarregada m_lida;
};

}  // namespace korv
