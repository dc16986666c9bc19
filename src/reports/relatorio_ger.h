#pragma once
// The management report screen: a copy of the pending-items report that checks the
// choices of a search and loads nothing.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioGer();

class SIS_FRMRELATORIO_CADASTRO_GER : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_GER();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &QTDE_ITENS_SELECIONADOS = ITENS_SELECIONADOS;
};

}  // namespace korv
