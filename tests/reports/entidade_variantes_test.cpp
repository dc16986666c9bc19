// The chosen customer in the routines that the fiscal and postal-code report
// screens carry: the detailed list takes the head office with its branches
// by the head office's key, while the work-table fill first takes a
// customer of kind "1" or "2" by its own key.
#include "reports/common/pendencias.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fiscal.h"
#include "relatorios_fixture.h"

using namespace korv;
using namespace korv::teste;

namespace {

class EntidadeVariantes : public RelatoriosTeste {};

TEST_P(EntidadeVariantes, TheFillTakesACustomerOfKindOneOrTwoByItsOwnKeyAndTheListByTheHeadOffice) {
    // Items 1 and 2 are customer 1's; item 3 is customer 2's, whose head office is 2.
    const struct {
        const char *caso;
        bool entidade;
        const char *idtrs, *idcrs, *crs, *cmz;
        bool matriz;
        int detalhadas;
        qint64 agrupadas;
    } casos[] = {
        {"no customer", false, "1", "", "1", "", false, 4, 4},
        {"a customer by its key", true, "1", "", "1", "", false, 2, 2},
        {"a head office with its branches", true, "1", "3", "2", "2", true, 1, 1},
        {"a customer of kind 1 under the head office", true, "1", "1", "1", "2", true, 1, 2},
        {"another entity type", true, "4", "", "1", "", false, 0, 0},
    };
    for (const PerfilRelatorio *perfil : {&perfilRelatorioFiscal(), &perfilRelatorioCep()}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(perfil->classe.toStdString() + " " + c.caso);
            PedidoVariante p;
            p.filtro.ordem = QStringLiteral("TEMPO");
            p.filtro.entidade = c.entidade;
            p.filtro.idtrs = QString::fromLatin1(c.idtrs);
            p.filtro.idcrs = QString::fromLatin1(c.idcrs);
            p.filtro.crs = QString::fromLatin1(c.crs);
            p.filtro.cmz = QString::fromLatin1(c.cmz);
            p.filtro.matrizFilial = c.matriz;
            p.matrizFilial = c.matriz;
            p.cus = 7;
            p.execucao = QStringLiteral("E");
            p.hoje = QDate(2020, 3, 10);
            const QString v = QStringLiteral("PDCIA_FISCAL");
            const ResultadoVariante d =
                executarVariante(db(), *perfil, v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), p);
            EXPECT_EQ(d.linhas.size(), c.detalhadas);
            const ResultadoVariante g =
                executarVariante(db(), *perfil, v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), p);
            EXPECT_EQ(g.total, c.agrupadas);
            EXPECT_EQ(g.linhas.size(), c.agrupadas ? 1 : 0) << "no grouping box: one group";
        }
    }
}

KORV_NOS_DOIS_MOTORES(EntidadeVariantes);

}  // namespace
