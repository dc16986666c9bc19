// The family's counter and grouping keys under the names each member gives
// them: the layouts set the counter to 0, the loaders count their rows in
// it, the synthetic layout reads the key it identified.
#include "relatorios_fixture.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"

using namespace korv;
using namespace korv::teste;

namespace {

template <class T>
TelaRelatorio &abrir() {
    fecharTela<T>();
    auto &t = tela<T>();
    t.show();
    return t;
}

struct Membro {
    const char *nome;
    TelaRelatorio &(*abrir)();
    void (*fechar)();
    qint32 &(*contador)(TelaRelatorio &);  // the counter under the member's own name
};

const Membro membros[] = {
    {"comercio", abrir<SIS_FRMRELATORIO_CADASTRO_COMERCIO>, fecharTela<SIS_FRMRELATORIO_CADASTRO_COMERCIO>,
     [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMRELATORIO_CADASTRO_COMERCIO &>(t).CONTADOR_ITENS; }},
    {"compra", abrir<SIS_FRMRELATORIO_CADASTRO_COMPRA>, fecharTela<SIS_FRMRELATORIO_CADASTRO_COMPRA>,
     [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMRELATORIO_CADASTRO_COMPRA &>(t).CONTADOR_ITENS; }},
    {"contab", abrir<SIS_FRMRELATORIO_CADASTRO_CONTAB>, fecharTela<SIS_FRMRELATORIO_CADASTRO_CONTAB>,
     [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMRELATORIO_CADASTRO_CONTAB &>(t).CONTADOR_ITENS; }},
    {"cep", abrir<SIS_FRMRELATORIO_CADASTRO_CEP>, fecharTela<SIS_FRMRELATORIO_CADASTRO_CEP>,
     [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMRELATORIO_CADASTRO_CEP &>(t).CONTADOR_LINHAS; }},
    {"fiscal", abrir<SIS_FRMRELATORIO_CADASTRO_FISCAL>, fecharTela<SIS_FRMRELATORIO_CADASTRO_FISCAL>,
     [](TelaRelatorio &t) -> qint32 & { return static_cast<SIS_FRMRELATORIO_CADASTRO_FISCAL &>(t).CONTADOR_LINHAS; }},
    {"ger", abrir<SIS_FRMRELATORIO_CADASTRO_GER>, fecharTela<SIS_FRMRELATORIO_CADASTRO_GER>,
     [](TelaRelatorio &t) -> qint32 & {
         return static_cast<SIS_FRMRELATORIO_CADASTRO_GER &>(t).QTDE_ITENS_SELECIONADOS;
     }},
};

class ContadorMembros : public RelatoriosTeste {
protected:
    void TearDown() override {
        for (const Membro &m : membros) m.fechar();
        RelatoriosTeste::TearDown();
    }
};

TEST_P(ContadorMembros, EachMemberCountsTheGridRowsUnderItsOwnName) {
    const QString v = QStringLiteral("PDCIA_FISCAL");
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nome);
        TelaRelatorio &t = m.abrir();
        t.LBLcREL.clear();
        m.contador(t) = 9;
        ASSERT_TRUE(t.executarVariante(v, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_EQ(m.contador(t), 0);
        ASSERT_TRUE(t.executarVariante(v, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_EQ(m.contador(t), t.GRIDDADOS->Rows() - 1);
        EXPECT_GT(m.contador(t), 0);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(m.contador(t)));
        m.contador(t) = 9;
        ASSERT_TRUE(t.executarVariante(v, u"AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        EXPECT_EQ(m.contador(t), 0);
    }
}

KORV_NOS_DOIS_MOTORES(ContadorMembros);

}  // namespace

namespace {

// The commerce and purchasing screens hold their two grouping keys under
// their own names: the synthetic layout reads the key it identified.
template <class T>
void chavesDoMembro() {
    auto &t = static_cast<T &>(abrir<T>());
    t.LBLcREL.clear();
    t.CHKAGRP_STATUS->setChecked(true);
    t.OPTSINTETICO->setChecked(true);
    ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, u"AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
    EXPECT_EQ(t.AGRUPAMENTO_SINTETICO, u"+STATUS"_s);
    t.AGRUPAMENTO_SINTETICO = u"+PRODUTO+STATUS"_s;
    EXPECT_EQ(t.CHAVE_AGRUPAMENTO, u"+PRODUTO+STATUS"_s);
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.AGRUPAMENTO_RELATORIO, t.CHAVE_RELATORIO);
    EXPECT_FALSE(t.AGRUPAMENTO_RELATORIO.isEmpty());
}

TEST_P(ContadorMembros, TheCommerceCopiesHoldTheirGroupingKeysUnderTheirOwnNames) {
    {
        SCOPED_TRACE("comercio");
        chavesDoMembro<SIS_FRMRELATORIO_CADASTRO_COMERCIO>();
    }
    {
        SCOPED_TRACE("compra");
        chavesDoMembro<SIS_FRMRELATORIO_CADASTRO_COMPRA>();
    }
}

}  // namespace

namespace {

// The fiscal screen's printed lists number their pages in NR_PAGINA and
// their items in NR_ITEM, which hold the last page closed and the last item
// counted until the next list starts.
TEST_P(ContadorMembros, TheFiscalListsCountTheirPagesInTheScreensPageNumber) {
    auto &t = static_cast<SIS_FRMRELATORIO_CADASTRO_FISCAL &>(abrir<SIS_FRMRELATORIO_CADASTRO_FISCAL>());
    t.LBLcREL.clear();
    const QString v = QStringLiteral("PDCIA_FISCAL");
    ASSERT_TRUE(t.executarVariante(v, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
    for (const char *lista : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
        SCOPED_TRACE(lista);
        t.NR_PAGINA = 9;
        t.NR_ITEM = 99;
        ASSERT_TRUE(t.executarVariante(v, QString::fromLatin1(lista)));
        EXPECT_EQ(t.NR_PAGINA, 1) << "one page for the few rows of the grid";
        EXPECT_EQ(t.NR_ITEM, t.GRIDDADOS->Rows() - 1) << "every grid row counted";
        EXPECT_GT(t.NR_ITEM, 0);
    }
}

// The accounting screen holds its report identification under its own
// name: "GERAL" with nothing chosen, "+RAZAO" then "+SETOR" as the entity
// and the sector label hold a key.
TEST_P(ContadorMembros, TheAccountingScreenHoldsItsReportIdentificationUnderItsOwnName) {
    auto &t = static_cast<SIS_FRMRELATORIO_CADASTRO_CONTAB &>(abrir<SIS_FRMRELATORIO_CADASTRO_CONTAB>());
    const struct {
        const char *crs, *setor, *identificacao;
    } casos[] = {{"", "", "GERAL"}, {"5", "", "+RAZAO"}, {"", "8", "+SETOR"}, {"5", "8", "+RAZAO+SETOR"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.identificacao);
        t.LBLCRS = QString::fromLatin1(c.crs);
        t.LBLSETserv = QString::fromLatin1(c.setor);
        t.IDENTIFICAR_RELATORIO();
        EXPECT_EQ(t.IDENTIFICACAO_RELATORIO, QString::fromLatin1(c.identificacao));
    }
    t.IDENTIFICACAO_RELATORIO = u"+RAZAO"_s;
    EXPECT_EQ(t.CHAVE_RELATORIO, u"+RAZAO"_s);
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CONTAB>();
}

}  // namespace

namespace {

// The accounting screen's printed lists leave their page and item numbers
// in the screen's own counters: the last page printed and one item for
// every grid row, a row with no service order counted too.
TEST_P(ContadorMembros, TheAccountingScreensPrintedListsLeaveTheirPageAndItemNumbers) {
    auto &t = static_cast<SIS_FRMRELATORIO_CADASTRO_CONTAB &>(abrir<SIS_FRMRELATORIO_CADASTRO_CONTAB>());
    for (const char *rotina : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
        SCOPED_TRACE(rotina);
        t.GRIDDADOS->definirColunas(QVector<ColunaGrade>(28, {"X", 900, Alinhamento::Centro}));
        QVector<QVector<QString>> linhas;
        for (int i = 0; i < 40; ++i) {
            QVector<QString> l(28);
            l[0] = QString::number(i + 1);
            if (i != 3) l[1] = u"100"_s;
            linhas << l;
        }
        t.GRIDDADOS->setLinhas(linhas);
        t.PAGINA_IMPRESSAO = 9;
        t.ITEM_IMPRESSAO = 9;
        ASSERT_TRUE(t.executarVariante(u"PDCIA_FISCAL"_s, QString::fromLatin1(rotina)));
        EXPECT_EQ(t.PAGINA_IMPRESSAO, 2) << "38 rows on the first page";
        EXPECT_EQ(t.ITEM_IMPRESSAO, 40);
    }
    fecharTela<SIS_FRMRELATORIO_CADASTRO_CONTAB>();
}

}  // namespace
