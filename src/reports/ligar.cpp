#include "reports/ligar.h"
#include "core/esquema.h"
#include "reports/relatorio_adm.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_fin.h"
#include "reports/relatorio_razao.h"
#include "reports/relatorio_servico.h"
#include "ui/tela.h"

namespace korv {

// The report screens and their rows of the process catalogue.
void ligarRelatorios() {
    registrarModal<SIS_FRMRELATORIO_CADASTRO_FIN>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FIN"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_RAZAO>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_RAZAO"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_ESTOQUE>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ESTOQUE"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_SERVICO>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_SERVICO"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_ADM>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_ADM"));
    registrarSemeador(QStringLiteral("CATALOGO_RELATORIOS"), Base::Principal, [](Conexao &c) {
        semearCatalogoRelatorio(c, perfilRelatorioFin());
        semearCatalogoRelatorio(c, perfilRelatorioRazao());
        semearCatalogoRelatorio(c, perfilRelatorioEstoque());
        semearCatalogoRelatorio(c, perfilRelatorioServico());
        semearCatalogoRelatorio(c, perfilRelatorioAdm());
    });
}

}  // namespace korv
