#pragma once
// The stock attribute filters of the stock report and query screens: the
// attribute fields of the "Busca e Pesquisa", "Fiscal" and "Informacoes"
// pages, the cascade manufacturer (and OEM manufacturer), brand, model and
// category, group, title that the stock kind starts, the unit, possession,
// product status and status fields with their own steps, the typed boxes
// and the inert controls. A cascade level looks its name up within its
// parent; a level that its parent hides or refills has no code.
#include "reports/common/painel_campos.h"

class QRadioButton;

namespace korv {

class FiltrosEstoque : public PainelCampos {
    Q_OBJECT
public:
    // `consulta`: the stock query's panel, whose lists take typed keys but
    // for the sales sector's.
    explicit FiltrosEstoque(TelaRelatorio &tela, bool consulta = false);

    QRadioButton *OPTFABR_NORMAL, *OPTFABR_OEM;
    // The purchase quantity pair beside the minimum-stock controls.
    QLabel *LBLMQTDSCPRA = nullptr, *LBLQTDSCPRA = nullptr;

    // The lists of the report mode (CARREGAR_LISTAS): every list filled
    // again, the cascade back to its start, the currency and production
    // set to their starting texts.
    void CARREGAR_LISTAS();

    void CMBESTOQUE_Click();
    void CMBFABRICANTE_Click();
    void CMBFABRICANTE_OEM_Click();
    void CMBMARCA_Click();
    void CMBMODELO_Click();
    void CMBCATEGORIA_Click();
    void CMBGRUPO_Click();
    void CMBTITULO_Click();
    void OPTFABR_NORMAL_Click();
    void OPTFABR_OEM_Click();
    void CMBUNIDADE_Click(bool comercial);
    void LBLMuCom_Click();
    void LBLMuTrib_Click();
    void CMBCODPOSE_Click();
    void CMBSITPRODUTO_Click();
    void CMBSTATUS_Click();
    void CHKCEM_Click();
    void BTCLASSEFISCAL_Click();

    // The text of a typed box ("" when the panel has none).
    QString texto(const QString &caixa) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The attribute frame's rows at their places.
    void colocarCadastro();
    // The cascade levels below a level: hidden and without a code.
    void limparNiveis(const QStringList &combos);
    void mostrarLista(const QString &combo, const QStringList &itens);
};

}  // namespace korv
