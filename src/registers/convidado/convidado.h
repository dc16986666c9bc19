#pragma once
// The guest register: the person layout of the legal-entity template with
// the guest's own values; the referrer in the reference box, the site and
// fax beside the main contact, and the fax looked up in the client register.
#include "registers/common/tela_juridica.h"

namespace korv {

const PerfilCadastro &perfilConvidado();

class SIS_FRMCADASTRO_CONVIDADO : public TelaJuridica {
public:
    SIS_FRMCADASTRO_CONVIDADO();
    // Enter in the fax box: warns when a client already has that fax.
    void verificarFax();
};

}  // namespace korv
