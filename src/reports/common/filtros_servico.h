#pragma once
// The attribute filters of the service report and query screens: the
// department and its sectors, the product formation cascade manufacturer,
// brand, equipment kind, product class and model, the part-number family,
// and the fiscal and detail lists that are shown for choice only. A level
// is looked up within its parent; a level its parent hides, empties or
// refills has no code.
#include "reports/common/painel_campos.h"

class QGroupBox;

namespace korv {

class FiltrosServico : public PainelCampos {
    Q_OBJECT
public:
    explicit FiltrosServico(TelaRelatorio &tela);

    // The frames of the search page, which the screen places.
    QGroupBox *FRADEPTO_SETOR, *FRAFORMA_PRODUTO, *FRAFORMACODIGO;

    // The lists of the report mode (CARREGAR_COMBOS_TELA).
    void CARREGAR_COMBOS_TELA();

    void CMBFABRICANTE_Click();
    void CMBMARCA_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBCLASSE_Click();
    void CMBMODELO_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void CMBCODPOSE_Click();

private:
    void esvaziar(const QStringList &niveis, bool esconder);
    void esconderCodigoDaMarca();
    std::optional<QString> buscar(const QString &combo, const QString &colunaPai = QString(),
                                  const QString &pai = QString(), bool soAtivos = false);
};

}  // namespace korv
