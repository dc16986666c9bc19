#pragma once
// The foreign supplier register: the legal-entity register with a typed
// address (ZIP code, street, district, city, country) and no Brazilian
// document, the supplier's classification on the data page and its fiscal
// participant row with the state "EX".
#include "registers/common/bloco_fornecimento.h"

namespace korv {

const PerfilCadastro &perfilFornecedorEstrangeiro();

class SIS_FRMCADASTRO_FORESTRANGEIRO : public TelaEntidade {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_FORESTRANGEIRO();

    // The classification block (kinds of supply, field of activity, species).
    BlocoFornecimento *fornecimento;
};

}  // namespace korv
