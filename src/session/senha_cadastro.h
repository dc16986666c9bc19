#pragma once
// The password and permission register: a supervisor gives a user a login
// name and a password, sets his access level and module rights, shows
// them, and blocks or releases the user.
#include "core/alteracao.h"
#include "session/tela_acesso.h"

#include <QMap>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace korv {

class FlexGrid;
class TabStrip;

class SIS_FRMCADASTRO_SENHA : public TelaAcesso {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_SENHA();

    QString LBLCUS, LBLNA_SHA;

    QLabel *LBLMSELECAO;
    QPushButton *LBLMNOMECLIENTE;
    TabStrip *TABGERAL;
    QGroupBox *FRASENHA;
    QLabel *LBLNOME_USUARIO;
    QComboBox *CMBTIPO;
    QLineEdit *TXTUSUARIO, *TXTSENHA, *TXTCONFIRMA;
    QGroupBox *FRAUSUARIO;
    QLabel *LBLUSUARIO, *LBLTIPORS, *LBLRAZAOSOCIAL;
    QString LBLIDtRS, LBLCRS;
    QGroupBox *FRANIVEL, *FRANIVELACESSO, *FRAACESSO, *FRADEREC, *FRAFINANCEIRO, *FRACTRLQP, *FRAPC, *FRAESPECIFICO;
    QRadioButton *OPTNVA_CLIENTE, *OPTNVA_FUNCIONARIO, *OPTNVA_SUPERVISOR, *OPTNVA_GERENTE, *OPTNVA_DIRETORIA;
    QRadioButton *OPTPC_LIVRE, *OPTPC_PERMITIDO;
    QComboBox *CMBESPECIFICO;
    QCheckBox *CHKESPECIFICO, *CHKCTRLQUALIDADE, *CHKFATLOG, *Check1;
    // The module boxes by the access-row column they stand for.
    QMap<QString, QCheckBox *> modulos;
    QCheckBox *CHKFIN, *CHKDER, *CHKCTRLQP;
    QMenu *MNU_PC;

    void BtSalvar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTBLOQUEAR_Click();
    void BTLIBERAR_Click();
    void GRIDDADOS_Click();
    void CARREGAR_GRIDUSUARIO();
    void LBLMNOMECLIENTE_Click();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

protected:
    void aposIdentificar() override;
    void aoEscolherOperacao(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    QString localDaRotina(const QString &rotina) const override;

private:
    void montarBarra(QVBoxLayout *raiz);
    void montarQuadroOpcao();
    void montarPaginaSenha();
    void montarPaginaUsuario();
    void montarPaginaNivel();
    void ligarQuadrosDependentes();
    void montarMenu();
    void ligarSinais();
    void Form_Load();
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void GRAVAR_SISINI_ACESSO();
    void ATUALIZAR_STATUS_KORVANDE();
    // False when another station changed the user's status or state since he was shown (nothing written).
    bool GRAVAR_SIS_SRS_USUARIO();
    void MOSTRAR_PERMISSAO();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void nivelEscolhido(QRadioButton *o);
    void bloquearOuLiberar(const QString &pergunta);
    // The user's access row as shown: a save writes only what differs from it.
    LinhaCarregada m_lida;
    LinhaCarregada m_lidaUsuario;  // the user's status and state as shown
    // The level option left chosen from before when the user shown has a
    // stored level that none of the options stands for (it is not his).
    QRadioButton *m_nivelDeOutro = nullptr;
    QMap<QString, QVariant> direitosDaTela() const;
};

}  // namespace korv
