#pragma once
// The registers query: a search page and an empty result page, the entity
// picker offering clients and companies, the period cleared by a click on
// its caption; checked and nothing loaded.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaRazao();

class SIS_FRMCSTA_CADASTRO_RAZAO : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_RAZAO();
};

}  // namespace korv
