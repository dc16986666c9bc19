#pragma once
// The commercial-area query, opened by the commercial-area report: the template's search page, checked and nothing loaded.
#include "reports/common/tela_relatorio.h"

namespace korv {

const PerfilRelatorio &perfilConsultaCmer();
// The commercial-area query's profile under another identity.
struct IdentidadeConsulta;
PerfilRelatorio perfilConsultaCmerDe(const IdentidadeConsulta &id);

class SIS_FRMCSTA_CADASTRO_CMER : public TelaRelatorio {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_CMER();
};

}  // namespace korv
