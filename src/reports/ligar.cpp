#include "reports/ligar.h"
#include "core/esquema.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fin.h"
#include "reports/relatorio_razao.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_ger.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_sgi.h"
#include "reports/relatorio_adm.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_servico.h"
#include "ui/tela.h"

namespace korv {

// The report screens and their rows of the process catalogue.
void ligarRelatorios() {
    registrarModal<SIS_FRMRELATORIO_CADASTRO_FIN>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FIN"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_RAZAO>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_RAZAO"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_COMERCIO>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_COMERCIO"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_COMPRA>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_COMPRA"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_CONTAB>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CONTAB"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_GER>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_GER"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_CEP>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CEP"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_FISCAL>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FISCAL"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_SGI>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SGI"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_CMER>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CMER"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ESTOQUE"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_SERVICO>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SERVICO"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_ADM>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ADM"));
    registrarSemeador(QStringLiteral("CATALOGO_RELATORIOS"), Base::Principal, [](Conexao &c) {
        semearCatalogoRelatorio(c, perfilRelatorioFin());
        semearCatalogoRelatorio(c, perfilRelatorioRazao());
        semearCatalogoRelatorio(c, perfilRelatorioComercio());
        semearCatalogoRelatorio(c, perfilRelatorioCompra());
        semearCatalogoRelatorio(c, perfilRelatorioContab());
        semearCatalogoRelatorio(c, perfilRelatorioGer());
        semearCatalogoRelatorio(c, perfilRelatorioCep());
        semearCatalogoRelatorio(c, perfilRelatorioFiscal());
        semearCatalogoRelatorio(c, perfilRelatorioSgi());
        semearCatalogoRelatorio(c, perfilRelatorioCmer());
        semearCatalogoRelatorio(c, perfilRelatorioEstoque());
        semearCatalogoRelatorio(c, perfilRelatorioServico());
        semearCatalogoRelatorio(c, perfilRelatorioAdm());
    });
}

}  // namespace korv
