#pragma once
// SIS_FRMCEP, the postal-code screen: search, registration and maintenance
// of the postal codes of the reference tables, and the hand-back of a
// chosen code to the screen that opened it.
//
// Two ways of opening, chosen by the request name in CHAMADOR_CEP:
// "CAD.CEP" (maintenance: include 16, consult 17, maintain 18 from the
// operations combo) and any other name (pick: straight into the search
// under process 17, ending in the load button that hands the code back
// through the request table of receptor_cep.h).
#include "address/cep_registro_dados.h"
#include "address/geo_bairro.h"
#include "ui/tela.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace korv {

class CascataEndereco;
class Conexao;
class FlexGrid;
class MaskEdBox;
class PainelPesquisa;

class SIS_FRMCEP : public TelaCiclo, public OrigemCepBairro {
    Q_OBJECT
public:
    explicit SIS_FRMCEP(QWidget *parent = nullptr);
    ~SIS_FRMCEP() override;

    // What the neighbourhood register opened by BTBAIRRO reads and refills.
    Local localDoCep() const override;
    void mostrarBairros(const QStringList &bairros) override;

    // ---- Hidden fields (decimal text; empty: not chosen) ----
    QString LBLIDcep;      // IDcep of the code on the screen
    QString LBLIDtCEP;     // kind
    QString LBLCUF;        // state
    QString LBLCMUN;       // city
    QString LBLCODBAIRRO;  // neighbourhood
    QString LBLCLG;        // street kind
    QString LBLCCE;        // complement kind
    QString LBLCPAIS;      // country
    QString LBLCBS;

    // ---- Option frame ----
    QGroupBox *FRAOPCAO;
    QLabel *LBLAJUDA;
    // ---- Information frame ----
    QGroupBox *FRAINFO;
    QLabel *LBLMSGA, *LBLMSG1, *LBLMSG2, *LBLDATA_REVCEP, *LBLREV_CEP;
    // ---- Record frame ----
    QGroupBox *FRADADOS;
    QGroupBox *FRATIPO;
    QComboBox *CMBTIPOCEP;
    MaskEdBox *MSKCEP;
    QLabel *LBLMIDCEP;
    QLabel *LBLIDCEP_VALOR;  // the id shown beside "ID CEP:"
    QComboBox *CMBESTADO;
    QLabel *LBLUF;
    QLabel *LBLMCIDADE;
    QComboBox *CMBCIDADE;
    QComboBox *CMBBAIRRO;
    QPushButton *BTBAIRRO;
    QLabel *LBLMREGIAO;
    QLabel *LBLREGIAOCID;
    QComboBox *CMBLOGRADOURO;
    QLineEdit *TXTENDERECO;
    QLabel *LBLPAIS;
    QCheckBox *CHKHOMOLOGADO;
    // Kind detail frames.
    QGroupBox *FRALADO_PAR;
    QGroupBox *FRALADO_IMPAR;
    QGroupBox *FRANUMERO;
    QLineEdit *TXTNRI, *TXTNRF;
    QLabel *LBLMLADO;
    QGroupBox *FRACEPESPECIAL;
    QLineEdit *TXTUSUARIO, *TXTNUMERO, *TXTCOMPLEMENTO, *TXTCOMPL;
    QComboBox *CMBCOMPLEMENTO;
    // ---- Search frame ----
    QGroupBox *FRACONSULTAR;
    FlexGrid *GRIDDADOS;
    PainelPesquisa *FRAGRID;
    QGroupBox *FRACIDADEBAIRRO;
    QComboBox *CMBESTADO_CST, *CMBCIDADE_CST, *CMBBAIRRO_CST, *CMBLOGRADOURO_CST;
    QPushButton *BTLIMPARPESQUISA;
    MaskEdBox *MSKCEPCST;
    QPushButton *BTPESQUISAR;
    // ---- Buttons ----
    QPushButton *BTCARREGAR, *BTALTERAR, *BtSalvar, *BtExcluir, *BTCANCELAR, *BTSAIR, *BTAJUDA, *BtImp;
    // ---- Reference menu ----
    QMenu *MNU_FRMCADCEP;

    // ---- Frame and modes ----
    void Form_Load();
    void IDENTIFICAR_CEP();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void BTCANCELAR_Click();
    void BTALTERAR_Click();
    void BTCARREGAR_Click();
    void BTAJUDA_Click() {}
    // Hand-back and exit.
    void CARREGAR_DADOS();
    void BTSAIR_Click();
    bool modoEscolha() const { return LBLOUTROFORM != LBLFORMULARIO; }

    // ---- Record ----
    void MOSTRAR_DADOS() override;
    void CONSISTE();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void MSKCEP_Enter();
    void MSKCEP_LostFocus();
    void MSKCEPCST_Enter();
    void TXTENDERECO_Enter();

    // ---- Cascades ----
    void CMBESTADO_Click();
    void CMBCIDADE_Click();
    void CMBBAIRRO_Click();
    void CMBLOGRADOURO_Click();
    void CMBCOMPLEMENTO_Click();
    void BTBAIRRO_Click();

    // ---- Kinds ----
    void CMBTIPOCEP_Click();

    // ---- Search ----
    void AJUSTAR_GRIDCEP();
    void CARREGAR_GRIDCEP();
    void CMBESTADO_CST_Click();
    void CMBCIDADE_CST_Click();
    void CMBBAIRRO_CST_Click();
    void CMBLOGRADOURO_CST_Click();
    void BTPESQUISAR_Click();
    void BTLIMPARPESQUISA_Click();
    void GRIDDADOS_Click();
    // The most rows a search lists.
    static constexpr int LIMITE_LINHAS = 300;

    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

protected:
    int numeroFormulario() const override { return 134; }
    QString localDe(const QString &rotina) const override;
    // The screen's own identity: in the pick it offers the consult only.
    void identificar() override { IDENTIFICAR_CEP(); }
    void aoEscolherOperacao(qint32 pse) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void montar();
    void montarRegistro(QWidget *pai);
    void montarPesquisa(QWidget *pai);
    CepRegistro registroCep() const;
    void gravarCep(Conexao &c);
    void gravarDetalhe(Conexao &c);
    // The detail row of the screen's kind, as an alteration writes it (empty: the kind has none).
    QMap<QString, QVariant> detalheDaTela() const;
    void esvaziarCep();
    // The help line keeps the height of the longest of its texts.
    void reservarAjuda();
    void sincronizarCascata();

    CascataEndereco *m_cascata = nullptr;
    CascataEndereco *m_cascataCst = nullptr;
    bool m_semCatalogo = false;
    // The code's rows as loaded and as the fields gave them right after showing them.
    CepCarregado m_lido;
};

// The help line after a search that listed rows.
inline const char *const AJUDA_GRADE_CEP = "SELECIONE UM ITEM ,DANDO UM DUPLO CLICK NA LINHA DA GRID SELECIONADA";

// The width of a box that shows a state, city or neighbourhood name whole
// ("SÃO PAULO", "BELA VISTA", "SÃO BERNARDO DO CAMPO").
inline constexpr int LETRAS_NOME = 21;

}  // namespace korv
