#pragma once
// The installation wizard: runs on an installation with no active user,
// records the supervisor (who then logs in with the typed password), the
// firm, the regional settings and the chosen modules, and hands over to the
// general settings screen, the first page of the installation chain.
#include "address/receptor_cep.h"
#include "ui/tela.h"


class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korv {

class MaskEdBox;

class SIS_FRMCONFIGURACAO : public Tela, public ReceptorCep {
    Q_OBJECT
public:
    SIS_FRMCONFIGURACAO();
    ~SIS_FRMCONFIGURACAO() override;

    // Step frame FRASENHA.
    QGroupBox *FRASENHA;
    QLineEdit *TXTEMPRESA, *TXTSUPERVISOR, *TXTSHASUPERVISOR, *TXTSHASUPERVISOR1;
    QComboBox *CMBATIVIDADE;
    // Step frame FRAEMPRESA.
    QGroupBox *FRAEMPRESA;
    QLineEdit *TXTNOME, *TXTFANTASIA, *TXTENDERECO, *TXTNUMERO, *TXTCOMPLEMENTO, *TXTBAIRRO, *TXTDDD, *TXTEMAIL,
        *TXTSITE, *TXTCCM, *TXTIE, *TXTMSG, *TXTHRAT, *TXTSAC;
    MaskEdBox *MSKCEP, *MSKTEL, *MSKFAX, *MSKCNPJ;
    QPushButton *BTCEP;
    QComboBox *CMBREGIAO, *CMBCIDADE, *CMBLOCAL, *CMBLOGRADOURO;
    QLabel *LBLUF;
    // Step frame FRACOFREGIONAL.
    QGroupBox *FRACOFREGIONAL;
    QComboBox *CMBPAIS, *CMBCODAREA, *CMBIDIOMA, *CMBMOEDA, *CMBSIGLA;
    // Step frames FRASELINSTALA, FRAESPECIAL, FRAGESTAOEMPRESARIAL.
    QGroupBox *FRASELINSTALA, *FRAESTQVENDA, *FRAFINANCEIRO, *FRAFISCAL, *FRAESTATISTICA;
    QCheckBox *CHKESTOQUE, *CHKVENDAS, *CHKFINANCEIRO, *CHKNOTAFISCAL, *CHKESTATISTICA;
    QGroupBox *FRAESPECIAL;
    QCheckBox *CHKBANCO, *CHKCOMUNICACAO, *CHKACESSORIA, *CHKFOLHAPAG;
    QGroupBox *FRAGESTAOEMPRESARIAL;
    QLabel *LBLATIVIDADE;
    // Message line and button bar.
    QLabel *LBLMSG;
    QPushButton *BTABORTAR, *BTVOLTAR, *BTAVANCAR, *BTSAIR;

    // Events.
    void BTAVANCAR_Click();
    void BTCEP_Click();
    void BtAbortar_Click();
    void BTSAIR_Click();
    void CMBCIDADE_Click();
    void MSKCEP_Enter();

    // The postal-code hand-back (caller name "CONFIGURACAO").
    void MOSTRAR_CEP() override;
    QString idCep(EnderecoCep) const override { return {}; }
    void definirIdCep(EnderecoCep, const QString &) override {}
    void definirTextoCep(const QString &cep) override;

    // True once the last step has recorded the installation.
    bool instalado() const { return m_instalado; }
    // Code of the supervisor the first step recorded (0 before).
    qint32 supervisor() const { return m_cus; }

private:
    // Layout, one frame at a time, in the order the widgets are made.
    void montarQuadroSenha(QVBoxLayout *raiz);
    void montarQuadroEmpresa(QVBoxLayout *raiz);
    void montarQuadroRegional(QVBoxLayout *raiz);
    void montarQuadrosModulos(QVBoxLayout *raiz);
    void montarBarra(QVBoxLayout *raiz);
    void ligarEventos();

    void Form_Load();
    void INICIAR_TELA();
    void MOSTRAR_BOTOES();
    void LIMPA_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_ATIVIDADE();
    void CONSISTE();
    // Fills the address boxes from a postal-code result (the area code too
    // when asked) and puts CEP_INFORMADO back into the postal-code box.
    void preencherEndereco(const ResultadoCep &r, bool ddd);
    // The result of the postal-code screen, for the code in the box.
    ResultadoCep enderecoDoCepEscolhido();
    // Writers.
    bool ACESSO();
    void GRAVAR_EMPRESA();
    void ATUALIZAR_EMPRESA();
    void GRAVAR_CONFIGURACAO();
    void ATUALIZAR_CONFDRU();
    void GRAVAR_PARAMETROS();
    void GRAVAR_INFOSISTEMA();

    // Removes the rows this run recorded (abandoned installation).
    void DESFAZER_INSTALACAO();
    void closeEvent(QCloseEvent *e) override;

    bool m_instalado = false;
    qint32 m_cus = 0;
    qint64 m_funcionario = 0;  // the supervisor's employee row
    QString m_cidadeDoCep;     // the city whose state the postal-code fill gave
    qint64 m_confGeral = 0;    // the general settings row the last step added
    qint64 m_empresa = 0;      // the company row added at the company step
};

// The wizard as its openers run it: shows it modally and, when it recorded
// the installation, runs the general settings screen and the chain under
// the new supervisor. True when the installation was recorded.
bool executarInstalacao();

}  // namespace korv
