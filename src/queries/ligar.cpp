/*
 * Ties each query screen's class to a text name and sets up the seeding of the query profiles into
 * the catalogue. ligarConsultas registers the screens at once, but hands the seeding over as a
 * callback that receives its connection when it is run. A new query therefore needs its
 * registration here and, if it has catalogue rows of its own, its profile in one of the callback's
 * lists.
 */
#include "queries/ligar.h"

#include "core/esquema.h"
#include "queries/consulta_adm.h"
#include "queries/consulta_cep.h"
#include "queries/consulta_cmer.h"
#include "queries/consulta_comercio.h"
#include "queries/consulta_compra.h"
#include "queries/consulta_contab.h"
#include "queries/consulta_fiscal.h"
#include "queries/consulta_ger.h"
#include "queries/consulta_razao.h"
#include "queries/consulta_sgi.h"
#include "queries/consulta_servico.h"
#include "queries/consulta_estoque.h"
#include "ui/tela.h"

namespace korv {

// The query screens by class name and their rows of the process catalogue.
void ligarConsultas() {
    // The template argument and the text are independent: the compiler does not notice a name that
    // differs from its class.
    registrarModal<SIS_FRMCSTA_CADASTRO_CONTAB>(QStringLiteral("SIS_FRMCSTA_CADASTRO_CONTAB"));
    registrarModal<SIS_FRMCSTA_CADASTRO_GER>(QStringLiteral("SIS_FRMCSTA_CADASTRO_GER"));
    registrarModal<SIS_FRMCSTA_CADASTRO_RAZAO>(QStringLiteral("SIS_FRMCSTA_CADASTRO_RAZAO"));
    registrarModal<SIS_FRMCSTA_CADASTRO_CEP>(QStringLiteral("SIS_FRMCSTA_CADASTRO_CEP"));
    registrarModal<SIS_FRMCSTA_CADASTRO_FISCAL>(QStringLiteral("SIS_FRMCSTA_CADASTRO_FISCAL"));
    registrarModal<SIS_FRMCSTA_CADASTRO_FIN>(QStringLiteral("SIS_FRMCSTA_CADASTRO_FIN"));
    registrarModal<SIS_FRMCSTA_CADASTRO_CMER>(QStringLiteral("SIS_FRMCSTA_CADASTRO_CMER"));
    registrarModal<SIS_FRMCSTA_CADASTRO_SGI>(QStringLiteral("SIS_FRMCSTA_CADASTRO_SGI"));
    registrarModal<SIS_FRMCSTA_CADASTRO_SERVICO>(QStringLiteral("SIS_FRMCSTA_CADASTRO_SERVICO"));
    registrarModal<SIS_FRMCSTA_CADASTRO_ESTOQUE>(QStringLiteral("SIS_FRMCSTA_CADASTRO_ESTOQUE"));
    registrarModal<SIS_FRMCSTA_CADASTRO_ADM>(QStringLiteral("SIS_FRMCSTA_CADASTRO_ADM"));
    registrarModal<SIS_FRMCSTA_CADASTRO_COMERCIO>(QStringLiteral("SIS_FRMCSTA_CADASTRO_COMERCIO"));
    registrarModal<SIS_FRMCSTA_CADASTRO_COMPRA>(QStringLiteral("SIS_FRMCSTA_CADASTRO_COMPRA"));
    // The lambda captures nothing, so it does not depend on this call's locals and can run after
    // ligarConsultas has returned.
    registrarSemeador(QStringLiteral("CATALOGO_CONSULTAS"), Base::Principal, [](Conexao &c) {
        // The list holds addresses because an initializer list cannot hold references, and listing
        // the profiles by value would copy them.
        for (const PerfilRelatorio *p : {&perfilConsultaContab(), &perfilConsultaGer(), &perfilConsultaRazao(),
                                         &perfilConsultaCep(), &perfilConsultaFiscal(), &perfilConsultaFin(),
                                         &perfilConsultaCmer(), &perfilConsultaSgi()})
            semearCatalogoRelatorio(c, *p);
        for (const PerfilRelatorio *p : {&perfilConsultaServico(), &perfilConsultaEstoque()})
            semearCatalogoRelatorio(c, *p);
        // The purchasing query is on the administration query's form: its rows are those.
        for (const PerfilRelatorio *p : {&perfilConsultaAdm(), &perfilConsultaComercio()}) semearCatalogoRelatorio(c, *p);
    });
}

}  // namespace korv
