#include "queries/consulta_contab.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_CONTAB", "CONSULTA CADASTRO CONTABIL",
                                        "CONSULTA DO CADASTRO CONTABIL", "CSTA CADCONTAB", 732, "S710",
                                        "CCONTAB-CONSULTA DO CADASTRO CONTABIL"});
    // The report kind has no caption of its own.
    p.legendas.insert(QStringLiteral("LBLMRELATORIO"), QString());
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaContab() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_CONTAB::SIS_FRMCSTA_CADASTRO_CONTAB() : TelaRelatorio(perfilConsultaContab()) {}

}  // namespace korv
