// The chosen customer and the ordering words in the routines that the fiscal,
// postal-code and management report screens carry: the detailed list takes the head
// office with its branches by the head office's key, while the work-table
// fill first takes a customer of kind "1" or "2" by its own key; each of the
// three statements orders by its own table of words.
#include "reports/common/pendencias.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"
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
    for (const PerfilRelatorio *perfil : {&perfilRelatorioFiscal(), &perfilRelatorioCep(), &perfilRelatorioGer()}) {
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

// The detailed list orders by the service order, the customer, the item's
// own date or the product; the fill numbers the groups in the order of its
// own words; the grouped read orders by the group's number, customer or
// status. A word a statement has no clause for leaves the rows in their
// order of entry.
TEST_P(EntidadeVariantes, EachStatementOrdersByItsOwnWords) {
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-03-03' WHERE IDRNF = 1");
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-01-01' WHERE IDRNF = 2");
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-02-02' WHERE IDRNF = 3");
    sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2019-12-12' WHERE IDRNF = 4");
    const struct {
        const char *palavra;
        QStringList detalhada;  // the items' keys
        QStringList grupos;     // the customers' names of the groups by customer
    } casos[] = {
        {"TEMPO", {"1", "4", "2", "3"}, {"ALFA LTDA", "BETA SA", ""}},
        {"NOME", {"4", "1", "2", "3"}, {"", "ALFA LTDA", "BETA SA"}},
        {"EMISSÃO", {"4", "2", "3", "1"}, {"", "ALFA LTDA", "BETA SA"}},
        {"PRODUTO", {"2", "1", "3", "4"}, {"ALFA LTDA", "BETA SA", ""}},
        // The fill has no clause for the status: the groups come as the items
        // do, and the read puts the group without a position first.
        {"STATUS", {"1", "2", "3", "4"}, {"BETA SA", "ALFA LTDA", ""}},
        {"DT ENTRADA", {"1", "2", "3", "4"}, {"ALFA LTDA", "BETA SA", ""}},
    };
    for (const PerfilRelatorio *perfil : {&perfilRelatorioFiscal(), &perfilRelatorioCep(), &perfilRelatorioGer()}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(perfil->classe.toStdString() + " " + c.palavra);
            PedidoVariante p;
            p.filtro.ordem = QString::fromUtf8(c.palavra);
            p.grupos = {ParteGrupo::Razao};
            p.cus = 7;
            p.execucao = QStringLiteral("O");
            p.hoje = QDate(2020, 3, 10);
            const QString v = QStringLiteral("PDCIA_FISCAL");
            const ResultadoVariante d =
                executarVariante(db(), *perfil, v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), p);
            QStringList itens;
            for (const auto &l : d.linhas) itens << l[0];
            EXPECT_EQ(itens, c.detalhada);
            const ResultadoVariante g =
                executarVariante(db(), *perfil, v, QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), p);
            QStringList nomes;
            for (const auto &l : g.linhas) nomes << l.value(6);
            EXPECT_EQ(nomes, c.grupos);
        }
    }
}

// The grouped grid of the fiscal report screen titles its columns by the
// grouping key and fills the invoice cell as number and date; the invoice
// key of a head office with its branches shows the number alone, the state
// and the trade name.
TEST_P(EntidadeVariantes, TheGroupedGridTitlesItsKeyAndWritesTheInvoiceCell) {
    const QStringList produto = {"ITEM", "QTDE", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE"};
    const struct {
        const char *caso;
        QVector<ParteGrupo> grupos;
        bool matriz;
        QStringList titulos;  // from column 5
        QStringList linhas;
    } casos[] = {
        {"product and invoice", {ParteGrupo::Produto, ParteGrupo::Nota}, false, {"NOTA ENTRADA"},
         {"1|1|11|PLACA MAE|PN-A|000000123 - 02/03/2020", "2|1|22|FONTE||000000124 - 15/02/2020",
          "3|2|11|PLACA MAE|PN-A|"}},
        {"product and invoice, head office with branches", {ParteGrupo::Produto, ParteGrupo::Nota}, true,
         {"NOTA ENTRADA", "UF", "FILIAL"},
         {"1|1|11|PLACA MAE|PN-A|000000123||ALFA", "2|1|22|FONTE||000000124||ALFA", "3|2|11|PLACA MAE|PN-A|||BETA"}},
        {"product, invoice and status", {ParteGrupo::Produto, ParteGrupo::Nota, ParteGrupo::Status}, false,
         {"STATUS DO PROCESSO", "NOTA ENTRADA"},
         {"1|1|11|PLACA MAE|PN-A||000000123 - 02/03/2020", "2|1|22|FONTE|||000000124 - 15/02/2020",
          "3|1|11|PLACA MAE|PN-A||", "4|1|11|PLACA MAE|PN-A|| - 05/01/2020"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PedidoVariante p;
        p.filtro.ordem = QStringLiteral("TEMPO");
        p.grupos = c.grupos;
        p.matrizFilial = c.matriz;
        p.filtro.matrizFilial = c.matriz;
        p.cus = 7;
        p.execucao = QStringLiteral("N%1").arg(qintptr(&c - casos));
        p.hoje = QDate(2020, 3, 10);
        const ResultadoVariante g = executarVariante(db(), perfilRelatorioFiscal(), QStringLiteral("PDCIA_FISCAL"),
                                                     QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), p);
        QStringList titulos;
        for (const auto &t : g.colunas) titulos << t.titulo;
        EXPECT_EQ(titulos, produto + c.titulos);
        QStringList linhas;
        for (const auto &l : g.linhas) linhas << QStringList(l.begin(), l.end()).join('|');
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(g.total, 4);
    }
}

KORV_NOS_DOIS_MOTORES(EntidadeVariantes);

}  // namespace
