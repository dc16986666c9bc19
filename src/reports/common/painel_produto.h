#pragma once
// The product block of the report and query screens: two frames in one
// place, the search inputs (FRAPRODUTO: commerce or service products, by
// code, name or client part number, Enter looks the product up, a button
// opens the product lookup) and the chosen product (FRAPRODUTO_SELECIONADO:
// code, client part number and name, an eraser that drops it). The chosen
// product's key is LBLCODPROD; empty means none.
#include "produtos/consulta_produto.h"

#include <QObject>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class RotuloClicavel;
class TelaCiclo;

struct PerfilBlocoProduto {
    // The block opens on its sample captions, the chosen-product frame in
    // front (the inputs are reached through the eraser).
    bool amostraAoAbrir = false;
    // A look-up that finds nothing leaves the product found before in the
    // labels (a block whose product only the print reads); else it drops
    // it, so that a listing that reads the product is never narrowed to one
    // the block no longer shows.
    bool naoAchadoMantem = false;
    // The two frames, 11175 by 1095 twips, and their controls at their
    // places in twips (off: laid out in rows).
    bool emTwips = false;
};

class PainelProduto : public QObject {
    Q_OBJECT
public:
    // `tela`: the screen that holds the block, whose routines run the
    // block's; `pesquisar`: its search button, shown by a hand-back row that
    // asks for it.
    PainelProduto(TelaCiclo &tela, QPushButton *pesquisar, const PerfilBlocoProduto &perfil);

    QWidget *bloco;  // holds the two frames; the screen places it
    QGroupBox *FRAPRODUTO, *FRAPRODUTO_SELECIONADO, *FRATIPODEESTOQUE;
    QPushButton *BTCSTPRODUTO, *BTAPAGADOR;
    QRadioButton *OPTTIPO_COMERCIO, *OPTTIPO_SERVICO, *OPTBUSCA_CODIGO, *OPTBUSCA_PNCLIENTE, *OPTBUSCA_NOME;
    QLineEdit *TXTCODPECA, *TXTPNCLIENTE;
    RotuloClicavel *LBLMCSTCODIGO;
    QLabel *LBLMCSTPNPRODUTO, *LBLCODIGO, *LBLPNCLIENTE, *LBLPRODUTO;
    QString LBLCODPROD;

    void OPTBUSCA_CODIGO_Click();
    void OPTBUSCA_NOME_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void EXIBIR_TELA_PRODUTO();
    void BTAPAGADOR_Click();
    void LBLMCSTCODIGO_Click();
    // Opens the product lookup for the screen, which hands a product back
    // through receber() when it has a hand-back row for the screen.
    void BTCSTPRODUTO_Click();
    // A product handed back by the lookup: the writes of its row.
    void receber(const ProdutoEscolhido &p, const DevolucaoProduto &linha);

    // Runs when a product is found or handed back (the member's refresh).
    std::function<void()> aoEscolher;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TelaCiclo &m_tela;
    QPushButton *m_pesquisar;
    bool m_naoAchadoMantem;
    void buscaPorTexto(QRadioButton *opcao, const QString &legenda);
    void mostrarProduto(const QString &codprod, const QString &codigo, const QVariant &produto,
                        const QVariant &pncliente);
};

// The point size of a product name or client part number shown in the
// block, by its length; 0 leaves the size as it was.
int tamanhoNomeProduto(int caracteres);
int tamanhoPnCliente(int caracteres);

}  // namespace korv
