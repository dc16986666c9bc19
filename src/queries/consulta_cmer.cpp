#include "queries/consulta_cmer.h"

#include "queries/consulta_perfil.h"

namespace korv {

const PerfilRelatorio &perfilConsultaCmer() {
    static const PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_CMER", "CONSULTA DO CADASTRO RAZÃO",
                                                     "CONSULTA DO CADASTRO CMER", "CSTA CADCMER", 741, "S719",
                                                     "CCMER-CONSULTA DO CADASTRO CMER"});
    return p;
}

SIS_FRMCSTA_CADASTRO_CMER::SIS_FRMCSTA_CADASTRO_CMER() : TelaRelatorio(perfilConsultaCmer()) {}

}  // namespace korv
