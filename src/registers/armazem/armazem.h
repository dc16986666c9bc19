#pragma once
// The warehouse register: the legal-entity register on the supplier's model
// (kind with head office and branch, person, company or foreign, the
// supplier's module status flags) with one main address and none of the
// supplier's delivery and pickup addresses, participant row,
// classification, NF-e import or relation menu.
#include "registers/common/tela_entidade.h"

namespace korv {

const PerfilCadastro &perfilArmazem();

class SIS_FRMCADASTRO_ARMAZEM : public TelaEntidade {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_ARMAZEM();
};

}  // namespace korv
