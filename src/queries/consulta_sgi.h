#pragma once
// The integrated-management query: the commercial-area query under its own identity.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaSgi();

class SIS_FRMCSTA_CADASTRO_SGI : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_SGI();
};

}  // namespace korv
