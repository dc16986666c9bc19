#include "queries/consulta_adm.h"

#include "queries/consulta_perfil.h"

namespace korv {

const PerfilRelatorio &perfilConsultaAdm() {
    static const PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_ADM", "RELATORIOS CADASTRO ADM",
                                                     "CONSULTA CADASTRO ADM", "CONSULTA CADADM", 725, "S713",
                                                     "CADM-CONSULTA DO CADASTRO ADM"});
    return p;
}

SIS_FRMCSTA_CADASTRO_ADM::SIS_FRMCSTA_CADASTRO_ADM() : TelaRelatorio(perfilConsultaAdm()) {}

}  // namespace korv
