#pragma once
// The administration query: the template's search page (entity picker with
// no kinds, period, report options) and grouping page; its search checks
// the choices and loads nothing, and it prints and exports nothing. Its
// form is also the purchasing query's.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaAdm();

class SIS_FRMCSTA_CADASTRO_ADM : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_ADM();
};

}  // namespace korv
