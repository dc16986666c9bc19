#pragma once
// The integrated-management report and the commercial-area report: two
// copies of the pending-items screen that check the choices of a search and
// load nothing; the commercial area adds a button to its query screen.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioSgi();
const PerfilRelatorio &perfilRelatorioCmer();

class SIS_FRMRELATORIO_CADASTRO_SGI : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_SGI();
};

class SIS_FRMRELATORIO_CADASTRO_CMER : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_CMER();

    // "Consulta CMER": the commercial-area query screen.
    void BTCSTA_CMER_Click();

protected:
    void botaoExtra(const QString &nome) override;
};

}  // namespace korv
