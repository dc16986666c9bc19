#pragma once
// The product lookup SIS_FRMACESSO_CSTPRODUTO: a read-only search over the
// product register by name, code, part number, list item, pick list and
// client or supplier part number, filtered by product class, stock kind,
// production kind and current stock; shows the chosen product and hands it
// back to its caller (consulta_produto.h).
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "produtos/consulta_produto.h"
#include "ui/painel_pesquisa.h"
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class SIS_FRMACESSO_CSTPRODUTO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMACESSO_CSTPRODUTO();

    // The caller of the next opening; read by every set-up of the screen.
    void definirChamador(const ChamadorProduto &c) { m_chamador = c; }
    // The caller that the load of a new instance reads (and empties).
    static ChamadorProduto &chamadorDaCarga();

    // Hidden labels.
    QString LBLTE;          // stock kind of the set-up ("TP": every kind)
    QString LBLCODPROD;     // key of the product picked or found
    QString LBLCODPROCURA;  // code of the list or pick-list item chosen
    QString LBLcPE;         // code of the production kind
    QString LBLcPARTN;      // code of the part-number family
    QString LBLPARTN;
    QString LBLQTD_ATUAL;   // the product's current quantity
    QString LBLSPE;         // the product's status code
    QString LBLQTDMAX;
    QString LBLcCSTE;

    // Routines of the screen.
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void DEFINIR_TELA_OUTROFORM();
    void CONSISTE();
    void CARREGAR_GRIDPRODUTO();
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDDBGRID();
    void AJUSTAR_GRIDDADOS();
    void COLORIRGRID_PESQUISA();
    void CARREGAR_GRIDPNCLIENTE();
    void AJUSTAR_GRIDPNCLIENTE();

    // Event handlers (public so that tests drive them as the user would).
    void CMBCSTESTOQUE_Click();
    void CMBPROCURAR_Click();
    void CMBPRODUCAO_Click();
    void CMBPARTN_Click();
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void TXTPESQUISA_Enter();          // Enter in the name box
    void TXTCODIGOESTOQUE_Enter();     // Enter in the code box
    void TXTPNCLIENTE_Enter();         // Enter in the part-number box
    void GRIDESTOQUE_Click();
    void LBLMCODIGO_Click();
    void BTCONFIRMAR_Click();
    void BTPESQUISAR_Click();
    void BTSAIR_Click();
    void BTVOLTAR_Click();

    // Controls.
    TabStrip *TABGERAL;
    QLabel *LBLTITULO;    // the procedure name (LBLSELECAO)
    QLabel *LBLSEL, *LBLOPERACAO, *LBLESTOQUE, *LBLAJUDA;
    QGroupBox *FRAPESQUISAR, *FRAESTOQUE, *FRAPROCURA, *FRACODIGOPECA, *FRAPNCLIENTE;
    QComboBox *CMBCSTESTOQUE, *CMBPRODUCAO, *CMBORDEM, *CMBPROCURAR, *CMBPARTN;
    QRadioButton *OPTATUAL, *OPTGERAL;
    PainelPesquisa *FRAGRID;
    RotuloClicavel *LBLMCODIGO;
    QLineEdit *TXTCODIGOESTOQUE, *TXTPNCLIENTE;
    FlexGrid *GRIDESTOQUE;
    // Tab "PRODUTO".
    QGroupBox *FRAPRODUTO, *FRASPE, *FRACOMSERV, *FRAPNCLIENTE_COMERCIO, *FRAPNCLIENTE_SERVICO;
    QLabel *LBLCODPRODVISIVEL, *LBLCODIGO, *LBLPRODUTO, *LBLPNCLIENTE, *LBLCLASSEFISCAL, *LBLFABRICANTE, *LBLMARCA,
        *LBLuCOM, *LBLuTRIB, *LBLNCM, *LBLSTATUS_SITPECA, *LBLMSG;
    QRadioButton *OPTTIPO_COMERCIO, *OPTTIPO_SERVICO;
    FlexGrid *GRIDPNCLIENTE;
    QPushButton *BTSAIR, *BTPESQUISAR, *BTVOLTAR, *BTCONFIRMAR, *BTAJUDA;

    QString localDaRotina(const QString &rotina) const override { return localDe(rotina); }

protected:
    int numeroFormulario() const override { return 228; }
    void identificar() override { IDENTIFICAR_FORMULARIO(); }
    QString localDe(const QString &rotina) const override;
    QString nomeRecordado(const QString &rotina) const override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Form_Load();
    void montarPesquisa(QWidget *aba);
    void montarProduto(QWidget *aba);
    void recarregarComEntrada();
    void resolverPartn();
    void resolverProducao();
    ProdutoEscolhido produtoEscolhido() const;

    ChamadorProduto m_chamador;
};

}  // namespace korv
