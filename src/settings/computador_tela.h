#pragma once
// The computer register: the workstations allowed to run the suite, with
// their use kind (one user, one department, one sector, everybody), the
// operations and modules allowed on them, their printer per kind of output,
// and their blocking, release and removal.
#include "core/alteracao.h"
#include "session/tela_acesso.h"

#include <QHash>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korv {

class Conexao;
class FlexGrid;
class TabStrip;

class SIS_FRMCADASTRO_COMPUTADOR : public TelaAcesso {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_COMPUTADOR();

    // Hidden labels.
    QString LBLcCUDRU, LBLIDtCUDRU, LBLCUS, LBLDOE, LBLSETOR;

    QLabel *ROTULO_SELECAO;  // shows LBLSELECAO above the operations
    QLabel *LBLMNOMECLIENTE, *LBLLIMPARPESQUISA;
    TabStrip *TABGERAL;
    QGroupBox *FRAPC_COMPUTADOR, *FRACOMPUTADOR_AJUDA, *FRAUSUARIO, *FRADEPTO_SETOR, *FRALIVRE;
    QLabel *LBLCOMPUTADOR, *LBLMSETOR, *LBLMSGLIVRE;
    QLineEdit *TXTDESCRICAO_LOCAL, *TXTDESCRICAO_TECNICA;
    QComboBox *CMBTIPOUSOPC, *CMBUSUARIO, *CMBDEPTO, *CMBSETOR;
    QGroupBox *FRAIMPRESSORA;
    QComboBox *CMBIMPR_ETIQUETA, *CMBIMPR_RELATORIO, *CMBIMPR_CUPOM, *CMBIMPR_DANFE;
    QGroupBox *FRAPC_PERMISSAO, *FRAFIN_ACESSO, *FRAPC_MODULO;
    QCheckBox *CHKINCLUIR, *CHKEDITAR, *CHKEXCLUIR, *CHKCONSULTAR, *CHKESTORNAR, *CHKFIN, *CHKFIN_OP, *CHKFIN_CST,
        *CHKFIN_AT, *CHKFISCAL;
    QCheckBox *CHKCMS[18];  // CHKCMS01 to CHKCMS18

    void CMBSEL_Click() { Tela::CMBSEL_Click(); }
    void BtSalvar_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTBLOQUEAR_Click();
    void BTLIBERAR_Click();
    void BtAlterar_Click();
    void BtExcluir_Click();
    void CMBTIPOUSOPC_Click();
    void CMBUSUARIO_Click();
    void CMBDEPTO_Click();
    void CMBSETOR_Click();
    void CHKFIN_Click();
    void LBLMNOMECLIENTE_Click();
    void GRIDDADOS_Click();
    void CARREGAR_GRIDUSUARIO();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

protected:
    void aposIdentificar() override;
    void aoEscolherOperacao(qint32 pse) override;

private:
    // Layout, one part at a time, in the order the widgets are made.
    void montarBarra(QVBoxLayout *raiz);
    void montarQuadroOpcoes(QVBoxLayout *raiz);
    void montarLugar(QVBoxLayout *raiz);
    void montarPaginaComputador();
    void montarPaginaImpressoras();
    void montarPaginaPermissoes();
    void montarPaginaModulos();
    void ligarEventos();

    void Form_Load();
    void CONSISTE();
    void MOSTRAR_BOTOES();
    void AJUSTAR_GRIDUSUARIO();
    void ATUALIZAR_STATUS_KORVANDE();
    void GRAVAR_KORVANDE_COMPUTADOR(Conexao &c);
    void GRAVAR_KORVANDE_COMPUTADOR_PERMISSAO(Conexao &c);
    void GRAVAR_KORVANDE_COMPUTADOR_MODULO(Conexao &c);
    void GRAVAR_KORVANDE_COMPUTADOR_PRINTER(Conexao &c);
    // The permitted user, department or sector of the use kind.
    void GRAVAR_PERMITIDO(Conexao &c, int tipo);
    // Before a save: the permitted party's code follows the name its list shows.
    void CONFERIR_PERMITIDO();
    QString codigoDoSetor();
    // The list text each of LBLCUS, LBLDOE and LBLSETOR was set for.
    QString m_nomeCUS, m_nomeDOE, m_nomeSETOR;
    void mostrarQuadroTipo();
    // Block and release: asks, then writes the new status.
    void trocarStatus(const QString &verbo);
    // The grid holds the computer list (not the workflow list).
    bool m_listaComputadores = false;
    // The computer's rows as shown, by table: an alteration writes only what
    // differs from them; `m_recusada` tells that another station changed
    // meanwhile what it writes (the save then writes nothing).
    QHash<QString, QHash<QString, QVariant>> m_lidas, m_mostrados;
    bool m_recusada = false;
    QMap<QString, QVariant> valoresDaTela(const QString &tabela) const;
    void alterarLinha(Conexao &c, const QString &tabela, const QMap<QString, QVariant> &novos);
    // Runs the writers in one transaction; refused as above: the message and the computer as it now stands.
    bool gravarTudo(const std::function<void(Conexao &)> &escritores);
};

}  // namespace korv
