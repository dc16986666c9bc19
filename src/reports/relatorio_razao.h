#pragma once
// The register listing: the live rows of one legal-entity register, chosen
// by the report, narrowed by name, address, period and entity.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioRazao();
// The register kind of a report code of the listing ("" for none).
QString tipoDoRelatorio(const QString &crel);

class SIS_FRMRELATORIO_CADASTRO_RAZAO : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_RAZAO();

    void AJUSTAR_GRIDCADASTRO();
    void CARREGAR_GRIDDADOS();

protected:
    void prepararRelatorio() override;
    void carregar() override;
};

}  // namespace korv
