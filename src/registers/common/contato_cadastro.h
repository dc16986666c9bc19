#pragma once
// The contact register: the contact persons of the legal entities of every
// register, with their own phones and communication channels. Opened from a
// register's contact button for its current entity (register mode), or from
// a contact menu item with the owner chosen on the screen (general mode).
#include "registers/common/contato_cadastro_dados.h"
#include "registers/common/receptores.h"
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace korv {

class FlexGrid;
class MaskEdBox;
class TabStrip;

class SIS_FRMCADASTRO_CONTATO : public TelaCiclo, public ListaFones, public ListaComunicacoes, public ReceptorFilial {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_CONTATO();
    ~SIS_FRMCADASTRO_CONTATO() override;

    // The opener's current entity (register mode), read by the caller
    // identification each time the screen restarts.
    void definirChamador(const QString &idtrs, const QString &crs, const QString &nome);

    // Hidden labels.
    QString LBLIDcRS, LBLCMZ, LBLMATRIZ;  // owner chosen in general mode
    QString LBLRAZAOSOCIAL;                // owner's name
    QString LBLCODCTATO;                   // CTATO of the contact on screen ("NOVO" at load)
    QString LBLCODCONTATO;                 // contact type
    QString LBLCODCARGO;                   // job title

    bool modoGeral() const { return LBLOUTROFORM == LBLFORMULARIO; }
    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

    // Public routines.
    void CARREGAR_GRIDFONE() override;
    void CARREGAR_GRIDCOM() override;
    void AJUSTAR_GRIDCONTATO();
    void CARREGAR_GRIDCONTATO();
    void CMBRAZAOSOCIAL_Click();
    void receberFilial(const EscolhaFilial &escolha) override;

    // Event handlers (public so that tests drive them as the user would).
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BtAlterar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTTELEFONE_Click();
    void BTCOMUNICACAO_Click();
    void CMBCARGO_Click();
    void CMBCONTATO_Click();
    void CMBTIPORAZAO_Click();
    void OPT8_Click();
    void OPT9_Click();
    void TXTEMAIL_LostFocus();
    // Search.
    void TXTPESQUISA_Change();
    void LBLMNOMEPRODUTO_Click();
    void LBLLIMPARPESQUISA_Click();
    void OPTCOMECA_Click();
    void OPTQQPARTE_Click();
    void OPTFIM_Click();
    void CMBOPCST_Click();
    void OPT8CST_Click();
    void OPT9CST_Click();
    void CMBCONTATOCST_Click();
    void CMBCARGOCST_Click();
    void CMBORDENAR_Click();
    void BTPESQUISAR_Click();
    void GRIDCONTATO_Click();
    void GRIDDADOS_Click();

    // Controls.
    QGroupBox *FRAOPCAO, *FRADADOS, *FRAMOSTRARRS, *FRARAZAO, *FRACONSULTAR, *FRAGRID, *FRACST;
    TabStrip *TABCONTATO;
    QWidget *FRACONTATOS, *FRACARGO, *FRADATANASC;
    QLineEdit *TXTCONTATO, *TXTEMAIL, *TXTPESQUISA;
    QComboBox *CMBCONTATO, *CMBCARGO, *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    MaskEdBox *MSKTELEFONE, *MSKCELULAR8, *MSKCELULAR9, *MSKNASCIMENTO, *MSKTEL8, *MSKTEL9;
    QRadioButton *OPT8, *OPT9, *OPTCOMECA, *OPTQQPARTE, *OPTFIM, *OPT8CST, *OPT9CST;
    QComboBox *CMBOPCST, *CMBCONTATOCST, *CMBCARGOCST, *CMBORDENAR;
    QLabel *LBLNOMERAZAO, *LBLCRSV, *LBLDTATUALIZA, *LblDtCadastro, *LBLAJUDA, *LBLITG, *LBLMCARGO;
    QPushButton *LBLMNOMEPRODUTO, *LBLLIMPARPESQUISA;
    FlexGrid *GRIDFONE, *GRIDCOM, *GRIDCONTATO, *GRIDDADOS;
    QPushButton *BTTELEFONE, *BTCOMUNICACAO;
    QPushButton *BtSalvar, *BTALTERAR, *BtExcluir, *BTCANCELAR, *BTSAIR, *BTAJUDA, *BTPESQUISAR;

protected:
    void aoEscolherOperacao(qint32 pse) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    int numeroFormulario() const override { return 183; }
    QString localDe(const QString &rotina) const override;
    // An include starts from empty fields too.
    void iniciarModo() override;
    void identificar() override { IDENTIFICAR_FORMULARIO(); }

private:
    void montar();
    void montarDono(QVBoxLayout *raiz);
    void montarRegistro(QVBoxLayout *raiz);
    void montarPesquisa(QVBoxLayout *raiz);
    void montarBotoes(QVBoxLayout *raiz);
    void ligar();
    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    void IDENTIFICAR_OUTRO_FORMULARIO();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void reservarAjuda();
    void MOSTRAR_DADOS() override;
    void CONSISTE();
    bool GRAVAR_SIS_RAZAO_CONTATO();
    ValoresContato valoresDaTela() const;
    void AJUSTAR_GRID();
    void AJUSTAR_GRIDFONE();
    void AJUSTAR_GRIDCOM();
    // The opener's contact list after a save or (`exclusao`) a deletion.
    void chamarDeVolta(bool exclusao);
    void mostrarCelular();
    bool pse(const char *n) const { return LBLPSE == QLatin1String(n); }
    bool modo(const char *m) const { return LBLPROCESSO == QLatin1String(m); }

    struct Chamador {
        QString idtrs, crs, nome;
    } m_chamador;
    // The contact as loaded and as its fields gave it right after showing it.
    LinhaCarregada m_lida;
    bool m_recusada = false;  // the last save was refused (another station changed the contact)
};

// The register table of an entity type ("1" to "27"); empty for a type this
// system keeps no table for. The only source of table names that the
// contact statements join.
QString tabelaDoTipo(int idtrs);

}  // namespace korv
