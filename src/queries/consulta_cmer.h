#pragma once
// The commercial-area query, opened by the commercial-area report: the template's search page, checked and nothing loaded.
#include "queries/consulta_perfil.h"
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaCmer();
// The commercial-area query's profile under another member's identity.
PerfilRelatorio perfilConsultaCmerDe(const MEMBRO_CONSULTA &membro);

class SIS_FRMCSTA_CADASTRO_CMER : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_CMER();
};

}  // namespace korv
