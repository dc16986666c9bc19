/*
 * Derives the SGI query's profile from perfilConsultaCmerDe, supplying only its own identity; the
 * profile is a function-local static, built on first use and shared by every screen constructed
 * from it.
 */
#include "queries/consulta_sgi.h"

#include "queries/consulta_cmer.h"
#include "queries/consulta_perfil.h"

namespace korv {

const PerfilRelatorio &perfilConsultaSgi() {
    static const PerfilRelatorio p = perfilConsultaCmerDe({"SIS_FRMCSTA_CADASTRO_SGI", "CONSULTA DO CADASTRO RAZÃO",
                                                           "CONSULTA DO CADASTRO SGI", "CSTA CADSGI", 731, "S719",
                                                           "CSGI-CONSULTA DO CADASTRO SGI"});
    return p;
}

SIS_FRMCSTA_CADASTRO_SGI::SIS_FRMCSTA_CADASTRO_SGI() : TelaRelatorio(perfilConsultaSgi()) {}

}  // namespace korv
