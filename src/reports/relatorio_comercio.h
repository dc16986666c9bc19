#pragma once
// The commerce report screen: a copy of the pending-items report that checks the
// choices of a search and loads nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioComercio();

class SIS_FRMRELATORIO_CADASTRO_COMERCIO : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_COMERCIO();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The analytic and synthetic grouping keys, under this screen's names.
    QString &AGRUPAMENTO_RELATORIO = CHAVE_RELATORIO;
    QString &AGRUPAMENTO_SINTETICO = CHAVE_AGRUPAMENTO;
};

}  // namespace korv
