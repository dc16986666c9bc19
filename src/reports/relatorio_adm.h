#pragma once
// The administration report: the template's search page (entity picker
// with no kinds, period, report options), grouping and result pages; its
// search checks the choices and loads nothing, and it prints and exports
// nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioAdm();

class SIS_FRMRELATORIO_CADASTRO_ADM : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_ADM();
};

}  // namespace korv
