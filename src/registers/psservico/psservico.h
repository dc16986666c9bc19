#pragma once
// The service provider register: the legal-entity register on the
// supplier's model, with one main address, its field of activity on the
// data page, no status of its own, and the "INFORMAR" list mode for every
// operation but the include.
#include "registers/common/tela_entidade.h"

namespace korv {

const PerfilCadastro &perfilPrestador();

class SIS_FRMCADASTRO_PSSERVICO : public TelaEntidade, public BlocoCadastro {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_PSSERVICO();

    // The field of activity and the activity: main-row columns.
    void blocoMostrarObjetos() override;
    void blocoParaRegistro(RegistroEntidade &r) override;
};

}  // namespace korv
