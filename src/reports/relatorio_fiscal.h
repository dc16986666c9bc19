#pragma once
// The fiscal report: a copy of the pending-items screen that checks the
// choices of a search and loads nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioFiscal();

class SIS_FRMRELATORIO_CADASTRO_FISCAL : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_FISCAL();

    // The count of the rows in the result grid, and the page and the item
    // its printed lists numbered last, under this screen's names.
    qint32 &CONTADOR_LINHAS = ITENS_SELECIONADOS;
    qint32 &NR_PAGINA = PAGINA;
    qint32 &NR_ITEM = ITEM_IMPRESSO;
};

}  // namespace korv
