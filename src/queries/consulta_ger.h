#pragma once
// The management query: the template's search page, checked and nothing loaded; the synthetic view counts all six grouping boxes.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaGer();

class SIS_FRMCSTA_CADASTRO_GER : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_GER();
};

}  // namespace korv
