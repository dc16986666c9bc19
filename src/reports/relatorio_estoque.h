#pragma once
// The stock listing: the active products of the product register with their
// stock attributes, manufacturer, brand and model and fiscal data, narrowed
// by the product block, the name search, the attribute filters of its
// "Busca e Pesquisa", "Fiscal" and "Informacoes" pages, a period and an
// order; printed and exported.
#include "produtos/consulta_produto.h"
#include "reports/common/tela_relatorio.h"

namespace korv {

class FiltrosEstoque;
class PainelProduto;
struct FiltroEstoque;

const PerfilRelatorio &perfilRelatorioEstoque();

class SIS_FRMRELATORIO_CADASTRO_ESTOQUE : public TelaRelatorio, public ReceptorProduto {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_ESTOQUE();
    ~SIS_FRMRELATORIO_CADASTRO_ESTOQUE() override;

    PainelProduto *produto;
    FiltrosEstoque *filtros;
    qint32 CONTADOR_ITENS = 0;
    // The text that names the active filters, the print's report key, under
    // this screen's name.
    QString &IDENTIFICACAO_RELATORIO = CHAVE_RELATORIO;

    void CARREGAR_GRIDCADESTOQUE();
    void AJUSTAR_GRIDCADESTOQUE();
    // What the listing reads from the screen.
    FiltroEstoque filtroDaTela() const;

    void receberProduto(const ProdutoEscolhido &p, const DevolucaoProduto &linha) override;

protected:
    void prepararRelatorio() override;
    void carregar() override;
    void aoEntrarRelatorio() override;
    QString chaveRelatorio() override;
    QStringList linhasTitulo() const override;
};

}  // namespace korv
