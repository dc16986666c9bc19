#pragma once
// The service listing: the active service products of the product
// register, narrowed by the department, sector and product formation
// filters, a period and an order; printed and exported.
#include "reports/common/tela_relatorio.h"

namespace korv {

class FiltrosServico;
class PainelProduto;

const PerfilRelatorio &perfilRelatorioServico();

class SIS_FRMRELATORIO_CADASTRO_SERVICO : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_SERVICO();

    PainelProduto *produto;
    FiltrosServico *filtros;
    qint32 CONTADOR_ITENS = 0;

    void CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO();
    void AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO();

protected:
    void prepararRelatorio() override;
    void carregar() override;
    QString chaveRelatorio() override;
};

}  // namespace korv
