#include "queries/consulta_fiscal.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

// The one profile; only the identity differs between the two.
PerfilRelatorio criarPerfil(const IdentidadeConsulta &id) {
    PerfilRelatorio p = perfilConsulta(id);
    // The grouping key of the synthetic view is kept, as the screen has one.
    p.chaveAgrupamento = true;
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaFiscal() {
    static const PerfilRelatorio p = criarPerfil({"SIS_FRMCSTA_CADASTRO_FISCAL", "CONSULTA CADASTRO FISCAL",
                                                  "CONSULTA DO CADASTRO FISCAL", "CSTA CADFISCAL", 729, "S710",
                                                  "CFISCAL-CONSULTA DO CADASTRO FISCAL"});
    return p;
}

const PerfilRelatorio &perfilConsultaFin() {
    static const PerfilRelatorio p = criarPerfil({"SIS_FRMCSTA_CADASTRO_FIN", "CONSULTA DO CADASTRO-FINANCEIRO",
                                                  "CONSULTA DO CADASTRO FINANCEIRO", "CSTA CADFIN", 730, "S720",
                                                  "CFIN-CONSULTA DO CADASTRO FINANCEIRO"});
    return p;
}

SIS_FRMCSTA_CADASTRO_FISCAL::SIS_FRMCSTA_CADASTRO_FISCAL() : TelaRelatorio(perfilConsultaFiscal()) {}
SIS_FRMCSTA_CADASTRO_FIN::SIS_FRMCSTA_CADASTRO_FIN() : TelaRelatorio(perfilConsultaFin()) {}

}  // namespace korv
