#pragma once
// The developer console: the options of the process catalogue for the
// people who maintain the suite (corrections, forms, the change log of the
// database, the removal and reversal lists of service orders, the file
// transfer page and the system update), open to access level 5 only.
#include "devtools/programador_exemplos.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "ui/tela.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace korv {

namespace devtools {
class PaginaFtp;
class PaginaReparos;
}

class SIS_FRMAJUDA_PROGRAMADOR : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMAJUDA_PROGRAMADOR();
    ~SIS_FRMAJUDA_PROGRAMADOR() override;

    // Options of the catalogue that the console knows by their texts.
    static const QString OPCAO_ATUALIZACAO;  // the system update

    // Closed at its load: the user is not of level 5.
    bool negado() const { return m_negado; }

    // Buttons.
    QPushButton *BTPROJETO, *BTATUA, *BTIMPRIMIR, *BtLocal, *BtAlterar, *BtExcluir, *BTAJUDA, *BtCancelar, *BtSalvar,
        *BtSair, *BTCMER;
    // Option frame and second-level choice.
    QGroupBox *FRAOPCAO;
    QLabel *LBLAJUDA;
    QComboBox *CMBOPCAO;
    QComboBox *CMBFILTROFORM;  // form filter of the correction listing
    // Tab strip of the registers and the database.
    TabStrip *TABGERAL;
    FlexGrid *GRIDDADOS;
    QGroupBox *FRAESTATISTICA;
    QLabel *LBLQTDERRO, *LBLQTDIMPL, *LBLQTDCORRE;
    // The chosen correction.
    QGroupBox *FRADETALHE;
    QLabel *LBLDETERRO, *LBLDETFORM;
    // Correction entry.
    QGroupBox *FRACORRECAO, *FRAMOD1, *FRAFORM1;
    QComboBox *CMBMOD1, *CMBFORM1, *CMBERROC;
    QLabel *LBLMOD1, *LBLFORM1, *Label8;
    QPlainTextEdit *TXTCORRECAO;
    // Form register.
    QGroupBox *FRAFORMULARIO;
    QLineEdit *TXTNOMEFORM;
    QComboBox *CMBMODULO2;
    QLabel *LBLCODFFORM1, *LBLCODMOD2;
    // Change log.
    QGroupBox *FRABANCODADOS, *FRAACAO, *FRATABELAEXIST, *FRANOVATABELA, *FRAMUDANCA, *FRAVERSAO;
    QComboBox *CMBACAO, *CMBMODULO, *CMBTABELA;
    QLineEdit *TXTNOVATABELA;
    QRadioButton *OPTS, *OPTN;
    QPlainTextEdit *TXTRESUMO, *TXTDETALHES;
    QLabel *LBLVERBCO, *LBLDATABCO;
    // Service-order lists.
    QGroupBox *FRADELETAR;
    QLineEdit *TXTPARTNUMBER, *TXTCTRLI;
    QPushButton *BTINCLUIRIT;

    devtools::PaginaFtp *ftp() const { return m_ftp; }
    devtools::PaginaReparos *reparos() const { return m_reparos; }

    // Counts of the listings.
    qint32 QTD_ERRO = 0, QTD_IMPL = 0;
    // The chosen correction and the codes of the listing's filters.
    QString correcaoEscolhida;
    // The number of the last correction included (none until the first).
    std::optional<qint32> NOVO_NR_ERRO;
    // The number of the last form included (none until the first).
    std::optional<qint32> NR_FORMULARIO;
    // The listing's filters; none while the name chosen has no row.
    std::optional<qint32> moduloEscolhido, formularioEscolhido;

    void Form_Load();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void AJUSTAR_GRIDOS();
    void CMBSEL_Click_Opcao();
    void CMBOPCAO_Click();
    void CONSISTE();
    void BtSalvar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTATUA_Click();
    // The help screen, with no context set: it finds what the last screen
    // that set TELA_ATUAL and TELA_ORIGEM left there.
    void BTAJUDA_Click();
    void BTCMER_Click();
    void Label8_Click();

    // Corrections.
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void CMBFILTROFORM_Click();
    void GRIDDADOS_Click();
    void BtExcluir_Click();
    void BTIMPRIMIR_Click();
    void IMPRESSAO();
    void CMBERROC_Click();
    void GRAVAR_CORRECAO();
    // Forms and modules.
    void CMBMOD1_Click();
    void CMBFORM1_Click();
    void CMBMODULO2_Click();
    void GRAVAR_FORMULARIO();
    // Change log.
    void CMBACAO_Click();
    void AJUSTAR_GRIDBANCO();
    void CARREGAR_GRIDBANCO();
    void GRAVAR_RELTABBCODADOS();
    // Service-order lists.
    void BTINCLUIRIT_Click();
    // A key typed in the internal-control box; false when it is refused.
    bool TXTCTRLI_KeyPress(int codigo);
    void TXTCTRLI_LostFocus();
    void CARREGAR_GRIDOS();

    // Worked examples of data access that nothing on the console starts,
    // over the inputs in EXEMPLO. The searches and the display skip a
    // failing step; the others let a failure go back to their caller.
    devtools::EntradasExemplo EXEMPLO;
    void PESQUISAR_CLIENTE_EXEMPLO();
    void GRAVAR_CLIENTE_EXEMPLO();
    void ADODB_EXEMPLO_MostraDadosCliente();
    void MOSTRAR_PROPRIEDADES_MAPI();
    void EXECUTAR_UPDATE_EXEMPLO();
    void EXECUTAR_INSERT_EXEMPLO();

    // Routines over other modules' data that nothing on the console
    // starts, over the inputs in OUTROS_MODULOS.
    devtools::EntradasOutrosModulos OUTROS_MODULOS;
    void CARREGAR_COMBO_BANCO_CENTRAL();
    void CONSISTE_LINHAS();
    void CONTAR_GRIDDADOS();
    void SELECIONAR_COLUNAS();
    // The two printing routines: they have no body.
    void IMPRIMIR_RELATORIO();
    void IMPRIMIR_LISTAGEM();

protected:
    int numeroFormulario() const override { return 5; }
    QString localDe(const QString &rotina) const override;
    QString nomeRecordado(const QString &rotina) const override;
    QString localDaRotina(const QString &rotina) const override;
    void aoEscolherOperacao(qint32 pse) override;
    void aposIdentificar() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // A routine whose failure is reported under its name only (the
    // location code keeps its last value).
    void semLocal(const char *rotina, const std::function<void()> &f);
    // A routine whose failure first shows the console's error box.
    void comAviso(const char *rotina, const QString &mensagem, const std::function<void()> &f);
    // The session's user is of level 5 (read again at every call).
    bool nivelCinco() const;
    void mostrarPaginas();
    void mostrarAbaGeral(int aba);
    void escolhaCorrecao();
    void escolhaBanco();
    void lerLoginLembrado();
    // Fills the list grid and its counts.
    void mostrarContagem();
    bool m_negado = false;
    devtools::PaginaFtp *m_ftp = nullptr;
    devtools::PaginaReparos *m_reparos = nullptr;
};

}  // namespace korv
