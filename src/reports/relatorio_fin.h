#pragma once
// The pending-items report: the pending items of the receiving and repair
// department, item by item or grouped by entity and status.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioFin();

class SIS_FRMRELATORIO_CADASTRO_FIN : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_FIN();

    void CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
    void AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA();
    void CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    void AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();

protected:
    void carregar() override;
};

}  // namespace korv
