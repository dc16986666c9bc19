#include "queries/consulta_comercio.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_COMERCIO", "RELATORIOS CADASTRO COMERCIO",
                                        "CONSULTA CADASTRO COMERCIO", "CSTA CADCOM", 727, "S714",
                                        "CCOM-CONSULTA DO CADASTRO COMERCIO"});
    // The grouping key follows the entity and status boxes of the synthetic view.
    p.chaveAgrupamento = true;
    // The entity grouping guard records its own name.
    p.nomesRecordados.remove(QStringLiteral("CHKAGRP_RAZAO_LostFocus"));
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaComercio() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_COMERCIO::SIS_FRMCSTA_CADASTRO_COMERCIO() : TelaRelatorio(perfilConsultaComercio()) {}

}  // namespace korv
