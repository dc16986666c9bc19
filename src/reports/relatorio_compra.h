#pragma once
// The purchasing report screen: a copy of the pending-items report that checks the
// choices of a search and loads nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioCompra();

class SIS_FRMRELATORIO_CADASTRO_COMPRA : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_COMPRA();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &CONTADOR_ITENS = ITENS_SELECIONADOS;
    // The analytic and synthetic grouping keys, under this screen's names.
    QString &AGRUPAMENTO_RELATORIO = CHAVE_RELATORIO;
    QString &AGRUPAMENTO_SINTETICO = CHAVE_AGRUPAMENTO;
};

}  // namespace korv
