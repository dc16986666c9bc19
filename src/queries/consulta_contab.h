#pragma once
// The accounting query: the template's search page, checked and nothing loaded; no print, export or grouping key.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaContab();

class SIS_FRMCSTA_CADASTRO_CONTAB : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_CONTAB();
};

}  // namespace korv
