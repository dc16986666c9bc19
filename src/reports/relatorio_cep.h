#pragma once
// The postal-code report: a member of the report family that offers the
// operations of its procedure and stays in its start mode.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilRelatorioCep();

class SIS_FRMRELATORIO_CADASTRO_CEP : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMRELATORIO_CADASTRO_CEP();

    // The count of the rows in the result grid, under this screen's name.
    qint32 &CONTADOR_LINHAS = ITENS_SELECIONADOS;
};

}  // namespace korv
