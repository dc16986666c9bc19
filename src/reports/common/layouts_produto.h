#pragma once
// The page layouts of the product report and query screens: the stock
// layout (search page, "Busca e Pesquisa", the inner tabs of "Fiscal" and
// "Informacoes", grouping and result pages) and the service layout (search
// page, details, fiscal and information pages, grouping and result pages).
#include "reports/common/relatorio_perfil.h"

class QGroupBox;

namespace korv {

// The tab captions of the six pages, by index.
QStringList abasEstoque();
QStringList abasServico();
// The pages between the search page and the grouping page; the service
// screen's fiscal and information pages belong to its listing's process.
QVector<PaginaRelatorio> paginasEstoque();
QVector<PaginaRelatorio> paginasServico(const QString &pseListagem);
// The service details page's frame ("DETALHES DO SERVIÇO"): the service
// and cost-centre lists (Combo1, Combo2) under their captions, at their
// places in twips when `emTwips`; nothing fills or reads them.
void montarDetalhesServico(QGroupBox *d, bool emTwips = false);

}  // namespace korv
