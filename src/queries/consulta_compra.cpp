#include "queries/consulta_compra.h"

#include "queries/consulta_adm.h"
#include "queries/consulta_comercio.h"
#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_COMPRA", "CONSULTA DO  CADASTRO COMPRA",
                                        "CONSULTA DO CADASTRO COMPRA", "CSTA CADCPRA", 725, "S715", ""});
    p.chaveAgrupamento = true;
    // The start date's key filter has the report list's number, as in the
    // commerce query.
    p.rotinas.insert(QStringLiteral("MSKDATAINICIO_KeyPress"), 4);
    // No handler for the help button: a click does nothing and has no code.
    p.ajuda = false;
    p.rotinas.remove(QStringLiteral("BTAJUDA_Click"));
    listasDaConsultaCadastro(p);
    // Its entity grouping guard records the name the administration query's
    // records, not the commerce query's.
    p.nomesRecordados.insert(QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
    // Form 725 is the administration query's: its procedure, operations and
    // reports, seeded once with that query.
    const PerfilRelatorio &adm = perfilConsultaAdm();
    p.procedimento = adm.procedimento;
    p.processos = adm.processos;
    p.relatorios = adm.relatorios;
    p.variantes = {variantesConsultaComercio(p.prefixoErro)};
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaCompra() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_COMPRA::SIS_FRMCSTA_CADASTRO_COMPRA() : TelaRelatorio(perfilConsultaCompra()) {}

}  // namespace korv
