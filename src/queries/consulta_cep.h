#pragma once
// The postal-code query: two pages, and no handler for the choice of an
// operation, so it stays at its start with "&Sair" and "&Ajuda".
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaCep();

class SIS_FRMCSTA_CADASTRO_CEP : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_CEP();
};

}  // namespace korv
