#pragma once
// The stock query: the services query on the stock screen's six pages; each
// report starts with service products and the client part-number search.
#include "reports/common/tela_relatorio.h"

class QComboBox;

namespace korv {

class FiltrosEstoque;
class PainelProduto;

const PerfilRelatorio &perfilConsultaEstoque();

class SIS_FRMCSTA_CADASTRO_ESTOQUE : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_ESTOQUE();

    PainelProduto *produto;
    FiltrosEstoque *filtros;  // the stock listing's pages, filled by nothing here
    QString LBLSPS;           // hidden label: the chosen status code

protected:
    void aoMostrarPesquisa() override;
    void aoEntrarRelatorio() override;
    QString chaveRelatorio() override;
};

}  // namespace korv
