#pragma once
// The supplier register: the legal-entity register with a delivery and a
// pickup address, its kinds of supply, its field of activity on the data
// page, and a menu into the purchasing relations.
#include "registers/common/bloco_fornecimento.h"

namespace korv {

const PerfilCadastro &perfilFornecedor();

class SIS_FRMCADASTRO_FORNECEDOR : public TelaEntidade {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_FORNECEDOR();

    // The classification block (kinds of supply, field of activity, species).
    BlocoFornecimento *fornecimento;
    QGroupBox *FRAATUA;
    QCheckBox *CHKCONSUMO, *CHKSERVICO, *CHKPRODUTO;
    QCheckBox *&CHKEND_RETIGUAL = CHKEND_FATIGUAL;  // the pickup address equal to the main one
    QAction *MNU_FRMCADFORRELCATEG, *MNU_FRMFORMARCAFABR, *MNU_FRMFORMARCADISTR;
};

}  // namespace korv
