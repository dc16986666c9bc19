#pragma once
// The services query: the query template on the service screen's six
// pages, with the product block (a product found by its code, name or client
// part number and Enter). The search checks the choices, report 48 of the
// pending-items process asking for a product, and loads nothing. The stock
// query is the same screen under its own identity and pages.
#include "queries/consulta_perfil.h"
#include "reports/common/tela_relatorio.h"

class QComboBox;

namespace korv {

class FiltrosServico;
class PainelProduto;

const PerfilRelatorio &perfilConsultaServico();

// What the services and stock queries share, under an identity and on six
// pages: the product block's routine codes, the report-48 rule on the
// product, the period cleared on its caption, the views on the grouping page.
PerfilRelatorio perfilConsultaProduto(const IdentidadeConsulta &id, const QStringList &abas,
                                      const QVector<PaginaRelatorio> &paginas);
// The product block at the top of a query's search page; a product found
// offers the search.
PainelProduto *blocoProdutoConsulta(TelaRelatorio &tela);
// The report key of the services and stock queries: "+PRODUTO" for a chosen
// product, then "+STATUS" for a chosen status; in the synthetic view the
// grouping key becomes "+RAZAO", "+STATUS" by the grouping boxes.
QString chaveConsultaProduto(TelaRelatorio &t, const QString &codprod, const QString &sps);

// The status filter of the services and stock queries: its list, the
// statuses of the receipts and repairs process, is filled on entering a
// report while it is empty; a choice keeps the status's code in the
// screen's LBLSPS, takes the status off the grouping boxes and offers the
// search again.
void ligarStatusConsulta(TelaRelatorio &tela, QComboBox *status, QString &sps);
void encherStatusConsulta(QComboBox *status);

class SIS_FRMCSTA_CADASTRO_SERVICO : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_SERVICO();
    QString LBLSPS;  // hidden label: the chosen status code

    PainelProduto *produto;
    FiltrosServico *filtros;  // the service listing's frames, filled by nothing here
    QComboBox *CMBSTATUS;     // the status filter, on the information page

protected:
    void aoEntrarRelatorio() override;
    QString chaveRelatorio() override;
    QString statusEscolhido() const override { return LBLSPS; }
};

}  // namespace korv
