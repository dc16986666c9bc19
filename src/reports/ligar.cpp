#include "reports/ligar.h"
#include "core/esquema.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fin.h"
#include "reports/relatorio_razao.h"
#include "ui/tela.h"

namespace korv {

// The report screens and their rows of the process catalogue.
void ligarRelatorios() {
    registrarModal<SIS_FRMRELATORIO_CADASTRO_FIN>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FIN"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_RAZAO>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_RAZAO"));
    registrarModal<SIS_FRMRELATORIO_CADASTRO_CEP>(QStringLiteral("SIS_FRMRELATORIO_CADASTRO_CEP"));
    registrarSemeador(QStringLiteral("CATALOGO_RELATORIOS"), Base::Principal, [](Conexao &c) {
        semearCatalogoRelatorio(c, perfilRelatorioFin());
        semearCatalogoRelatorio(c, perfilRelatorioRazao());
        semearCatalogoRelatorio(c, perfilRelatorioCep());
    });
}

}  // namespace korv
