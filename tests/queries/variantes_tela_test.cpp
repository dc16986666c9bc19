// The routines the report and query screens carry, run by name on their
// member's screen over the pending-items fixture: what each does to the
// screen (the grid laid out and filled, the result's labels, buttons and
// tab, the not-found message, the work table's run) and what it reads of it
// (the report, the entity, the grouping boxes, the texts a print carries).
#include "core/contador_geral.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "queries/consulta_adm.h"
#include "queries/consulta_comercio.h"
#include "queries/consulta_compra.h"
#include "queries/consulta_estoque.h"
#include "queries/consulta_fiscal.h"
#include "queries/consulta_servico.h"
#include "queries/ligar.h"
#include "reports/common/painel_produto.h"
#include "reports/common/pendencias.h"
#include "reports/relatorio_cep.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_compra.h"
#include "reports/relatorio_contab.h"
#include "reports/relatorio_estoque.h"
#include "reports/relatorio_fiscal.h"
#include "reports/relatorio_ger.h"
#include "reports/relatorio_razao.h"
#include "reports/relatorios_fixture.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace korv;
using namespace korv::teste;

namespace {

const QString V = QStringLiteral("PDCIA_FISCAL");

template <class T>
TelaRelatorio &abrir() {
    fecharTela<T>();
    auto &t = tela<T>();
    t.show();
    return t;
}

// One member's screen and what tells it from the others.
struct Membro {
    const char *nome;
    TelaRelatorio &(*abrir)();
    void (*fechar)();
    const char *setor;          // the sector of item 1 in the detailed grid ("": no detailed list)
    bool entidade;              // the screen carries the entity picker, which the lists read
    const char *gradeAgrupada;  // the grouped layout's routine
    int colunasAgrupadas;       // the grouped grid under the screen's keys
    bool chaveNaGrade;          // the grouped layout's identification builds the grouping key
    int resultado;              // the result tab
    // The heading and width of the group's name in the grouped grid.
    const char *tituloNome = "FILIAL";
    int larguraNome = 3000;
    // The grouped layout titles only the group's number and its quantity and
    // keeps the grid's column count; the grouped view lays out the rest.
    bool layoutSoDuas = false;
};

#define MEMBRO(tipo) abrir<tipo>, fecharTela<tipo>
const char *const SINTETICA = "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA";

const Membro membros[] = {
    {"comercio", MEMBRO(SIS_FRMRELATORIO_CADASTRO_COMERCIO), "BANCADA COMERCIO", true, SINTETICA, 7, true, 2},
    {"compra", MEMBRO(SIS_FRMRELATORIO_CADASTRO_COMPRA), "BANCADA COMERCIO", true, SINTETICA, 7, true, 2},
    {"contab", MEMBRO(SIS_FRMRELATORIO_CADASTRO_CONTAB), "BANCADA", true, SINTETICA, 7, true, 2},
    {"ger", MEMBRO(SIS_FRMRELATORIO_CADASTRO_GER), "BANCADA", true, SINTETICA, 7, true, 2},
    {"fiscal", MEMBRO(SIS_FRMRELATORIO_CADASTRO_FISCAL), "BANCADA COMERCIO", true, SINTETICA, 7, true, 2},
    {"cep", MEMBRO(SIS_FRMRELATORIO_CADASTRO_CEP), "BANCADA", true, SINTETICA, 7, true, 2},
    {"estoque", MEMBRO(SIS_FRMRELATORIO_CADASTRO_ESTOQUE), "", false, "AJUSTAR_GRIDCADESTOQUE_SINTETICA", 2, false, 5},
    {"razao", MEMBRO(SIS_FRMRELATORIO_CADASTRO_RAZAO), "", true, SINTETICA, 7, false, 2, "RAZÃO SOCIAL", 5000},
    {"consulta adm", MEMBRO(SIS_FRMCSTA_CADASTRO_ADM), "BANCADA", true, SINTETICA, 7, false, 2, "FILIAL", 3000, true},
    {"consulta comercio", MEMBRO(SIS_FRMCSTA_CADASTRO_COMERCIO), "BANCADA", true, SINTETICA, 7, true, 2, "FILIAL", 3000,
     true},
    {"consulta compra", MEMBRO(SIS_FRMCSTA_CADASTRO_COMPRA), "BANCADA", true, SINTETICA, 7, true, 2, "FILIAL", 3000,
     true},
    {"consulta fin", MEMBRO(SIS_FRMCSTA_CADASTRO_FIN), "BANCADA", true, SINTETICA, 7, true, 2, "FILIAL", 3000, true},
    {"consulta fiscal", MEMBRO(SIS_FRMCSTA_CADASTRO_FISCAL), "BANCADA", true, SINTETICA, 7, true, 2, "FILIAL", 3000,
     true},
    {"consulta estoque", MEMBRO(SIS_FRMCSTA_CADASTRO_ESTOQUE), "BANCADA COMERCIO", false, SINTETICA, 7, true, 5},
    {"consulta servico", MEMBRO(SIS_FRMCSTA_CADASTRO_SERVICO), "BANCADA COMERCIO", false, SINTETICA, 7, true, 5},
};

// The detailed grid: titles, widths and alignments.
struct Coluna {
    const char *titulo;
    int largura;
    Alinhamento alinhamento;
};
constexpr auto C = Alinhamento::Centro, E = Alinhamento::Esquerda, B = Alinhamento::EsquerdaBaixo;
const Coluna detalhada[] = {
    {"ID", 900, C},           {"OS", 1000, C},          {"CODIGO", 1000, E},      {"DESCRICAO PRODUTO", 5000, E},
    {"PN CLIENTE", 1500, E},  {"SERIE", 2500, B},       {"CTRLI", 1000, C},       {"PRNFE", 1000, C},
    {"RMR", 1000, C},         {"NOTA ENTRADA", 2000, C}, {"RAZÃO SOCIAL", 5000, E}, {"CCSP", 700, C},
    {"DM", 600, C},           {"SITUAÇÃO DO ITEM", 1800, C}, {"ORDEM COMPRA", 1800, C}, {"SETOR", 900, C},
    {"SServ", 700, C},        {"DIAS", 700, C},         {"RMX/RME", 1200, C},     {"NR FISCAL", 900, C},
    {"NF.SAIDA", 2000, C},    {"TIPO CTRLS", 2000, C},  {"NR_CTRLS", 1200, C},    {"NR_ERM", 1000, C},
    {"DT_ERM", 1200, C},      {"DT EM", 1200, E},       {"SLA", 1200, E},         {"STATUS DO PROCESSO", 10000, E},
};

// A combo showing one text, as the screen's lists show a choice.
void mostrar(QComboBox *c, const QString &texto) {
    c->clear();
    c->addItem(texto);
    c->setCurrentIndex(0);
}

class VariantesNaTela : public RelatoriosTeste {
protected:
    void SetUp() override {
        ligarConsultas();
        RelatoriosTeste::SetUp();
        if (IsSkipped()) return;
        sql("UPDATE sis_rs_empresa_diretoria_depto_setor SET NOME_SETOR = 'BANCADA COMERCIO' WHERE cSetor = 5");
        // Item 2's receipt has its incoming fiscal link.
        sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (11, 555, 'E')");
    }
    void TearDown() override {
        for (const Membro &m : membros) m.fechar();
        RelatoriosTeste::TearDown();
    }
    // The member's screen with no report, entity or grouping chosen, ordered by "TEMPO".
    static TelaRelatorio &preparar(const Membro &m) {
        TelaRelatorio &t = m.abrir();
        t.LBLcREL.clear();
        mostrar(t.CMBORDENAR, QStringLiteral("TEMPO"));
        t.CMBRAZAOSOCIAL->clear();
        t.CMBRAZAOSOCIAL->setEditText(QString());
        return t;
    }
    static QStringList coluna(const FlexGrid &g, int c) {
        QStringList l;
        for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c);
        return l;
    }
    // Whether the result is on view: its buttons, count, frame, grid and tab.
    // (The screen stays in its start mode, so the tab strip itself is not on view.)
    static void resultadoVisivel(const TelaRelatorio &t, const Membro &m, bool visivel) {
        EXPECT_EQ(t.BtImp->isVisible(), visivel);
        EXPECT_EQ(t.BTEXCEL->isVisible(), visivel);
        EXPECT_EQ(!t.LBLITENSELECIONADOS->isHidden(), visivel);
        EXPECT_EQ(!t.FRARESULTADO->isHidden(), visivel);
        EXPECT_EQ(!t.GRIDDADOS->isHidden(), visivel);
        EXPECT_EQ(t.TABGERAL->TabVisible(m.resultado), visivel);
        if (visivel) EXPECT_EQ(t.TABGERAL->Tab(), m.resultado);
    }
    // The one message of the not-found path.
    void nadaLocalizado() {
        ASSERT_EQ(dlg->registros.size(), 1);
        const Mensagem &msg = dlg->registros[0].mensagem;
        EXPECT_EQ(msg.texto, u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s);
        EXPECT_EQ(msg.titulo, u"ATENÇÃO"_s);
        EXPECT_EQ(msg.icone, Icone::Exclamacao);
    }
    qint64 linhasDoUsuario() { return valor(u"SELECT COUNT(*) FROM zxtemp_relderec WHERE CUS = 7"_s).toLongLong(); }
};

TEST_P(VariantesNaTela, TheDetailedLayoutAndListFillTheGridShowTheResultAndKeepTheHiddenLabels) {
    for (const Membro &m : membros) {
        if (!*m.setor) continue;
        SCOPED_TRACE(m.nome);
        TelaRelatorio &t = preparar(m);
        // The total of a grouped view, which the detailed list leaves as it is.
        t.LBLQTDE_REG->setText(u"ANTES"_s);
        t.LBLQTDE_REG->show();
        t.GRIDDADOS->setRows(6);
        t.BtImp->show();
        t.BTEXCEL->show();
        t.LBLITENSELECIONADOS->show();
        t.ITENS_SELECIONADOS = 9;
        ASSERT_TRUE(t.executarVariante(V, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_TRUE(t.BTEXCEL->isVisible()) << "the layout leaves the export button";
        ASSERT_EQ(t.GRIDDADOS->Cols(), 28);
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        for (int c = 0; c < 28; ++c) {
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, c), QString::fromUtf8(detalhada[c].titulo));
            EXPECT_EQ(t.GRIDDADOS->ColWidth(c), detalhada[c].largura) << c;
            EXPECT_EQ(t.GRIDDADOS->ColAlignment(c), detalhada[c].alinhamento) << c;
        }
        EXPECT_EQ(t.GRIDDADOS->Row(), 0);
        EXPECT_EQ(t.GRIDDADOS->Col(), 27);
        EXPECT_EQ(t.ITENS_SELECIONADOS, 0);
        EXPECT_TRUE(t.BtImp->isHidden());
        EXPECT_TRUE(t.LBLITENSELECIONADOS->isHidden());
        EXPECT_FALSE(t.GRIDDADOS->isHidden());

        dlg->limpar();
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_TRUE(dlg->registros.isEmpty());
        ASSERT_EQ(t.GRIDDADOS->Rows(), 5);
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "4", "2", "3"})) << "TEMPO orders by service order";
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 15), QString::fromUtf8(m.setor));
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), u"000000123 - 02/03/2020"_s);
        EXPECT_EQ(t.ITENS_SELECIONADOS, 4);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
        // The rows move the current row down; the current column stays where
        // the layout left it.
        EXPECT_EQ(t.GRIDDADOS->Row(), 4);
        EXPECT_EQ(t.GRIDDADOS->Col(), 27);
        resultadoVisivel(t, m, true);
        // Of the last row that had each: item 2's PRNFE and entry date, item 3's RMR.
        EXPECT_EQ(t.LBLPRNFE, u"555"_s);
        EXPECT_EQ(t.LBLDT_NFE, u"15/02/2020"_s);
        EXPECT_EQ(t.LBLRMR, u"12"_s);
        EXPECT_FALSE(t.LBLQTDE_REG->isHidden());
        EXPECT_EQ(t.LBLQTDE_REG->text(), u"ANTES"_s);

        // The screen's report, entity and order as its labels and lists hold them.
        t.LBLcREL = u"45"_s;
        mostrar(t.CMBRAZAOSOCIAL, u"ALFA LTDA"_s);
        t.LBLIDtRS = u"1"_s;
        t.LBLCRS = u"1"_s;
        mostrar(t.CMBORDENAR, u"PRODUTO"_s);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        const QStringList itens = m.entidade ? QStringList{"1"} : QStringList{"1", "4"};
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), itens);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), m.entidade ? u"Foram selecionados >> 1 Items"_s
                                                            : u"Foram selecionados >> 2 Items"_s);

        // Nothing found: the message, the grid back to its titles and hidden with the result.
        sql("UPDATE fiscal_lfrelretorno SET SIT_REG = 'X'");
        dlg->limpar();
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        sql("UPDATE fiscal_lfrelretorno SET SIT_REG = 'E' WHERE IDRNF <> 5");
        nadaLocalizado();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(t.GRIDDADOS->Cols(), 28);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 27), u"STATUS DO PROCESSO"_s);
        EXPECT_EQ(t.ITENS_SELECIONADOS, 0);
        resultadoVisivel(t, m, false);
        EXPECT_FALSE(t.LBLQTDE_REG->isHidden()) << "the detailed list leaves the total";
        EXPECT_EQ(t.LBLRMR, m.entidade ? u"10"_s : u"13"_s) << "the hidden labels keep what the last load left";
    }
}

// With no session date (DATA_SISTEMA empty) the detailed list counts each
// item's days to today: the count to an empty date would fail the list and
// end the program.
// The commerce and purchasing queries count the rows of their result grid
// under the screen's own name: the layouts set it to 0, the detailed list
// counts its rows in it and shows it; the printed lists keep their item and
// page numbers under the screen's own names too.
TEST_P(VariantesNaTela, TheCommerceAndPurchasingQueriesCountTheGridRowsUnderTheirOwnName) {
    struct Caso {
        const char *nome;
        qint32 &(*contador)(TelaRelatorio &);
        // The printed list's running item number and page number.
        qint32 &(*item)(TelaRelatorio &);
        qint32 &(*pagina)(TelaRelatorio &);
    };
    using Comercio = SIS_FRMCSTA_CADASTRO_COMERCIO;
    using Compra = SIS_FRMCSTA_CADASTRO_COMPRA;
    const Caso casos[] = {
        {"consulta comercio", [](TelaRelatorio &t) -> qint32 & { return static_cast<Comercio &>(t).CONTADOR_ITENS; },
         [](TelaRelatorio &t) -> qint32 & { return static_cast<Comercio &>(t).NUMERO_ITEM; },
         [](TelaRelatorio &t) -> qint32 & { return static_cast<Comercio &>(t).NUMERO_PAGINA; }},
        {"consulta compra", [](TelaRelatorio &t) -> qint32 & { return static_cast<Compra &>(t).CONTADOR_ITENS; },
         [](TelaRelatorio &t) -> qint32 & { return static_cast<Compra &>(t).NUMERO_ITEM; },
         [](TelaRelatorio &t) -> qint32 & { return static_cast<Compra &>(t).NUMERO_PAGINA; }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const auto m = std::find_if(std::begin(membros), std::end(membros),
                                    [&](const Membro &x) { return std::strcmp(x.nome, k.nome) == 0; });
        ASSERT_NE(m, std::end(membros));
        TelaRelatorio &t = preparar(*m);
        k.contador(t) = 9;
        ASSERT_TRUE(t.executarVariante(V, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_EQ(k.contador(t), 0);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_EQ(k.contador(t), 4);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
        // Each printed list numbers its items and pages under these names.
        for (const char *lista : {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"}) {
            SCOPED_TRACE(lista);
            k.item(t) = 9;
            k.pagina(t) = 9;
            ASSERT_TRUE(t.executarVariante(V, QString::fromLatin1(lista)));
            EXPECT_EQ(k.item(t), 4);
            EXPECT_EQ(k.pagina(t), 1);
        }
        k.contador(t) = 9;
        ASSERT_TRUE(t.executarVariante(V, QString::fromLatin1(SINTETICA)));
        EXPECT_EQ(k.contador(t), 0);
    }
}

TEST_P(VariantesNaTela, TheDetailedListCountsTheDaysToTodayWithoutASessionDate) {
    DATA_SISTEMA.clear();
    const QString hoje = QString::number(QDate(2020, 3, 1).daysTo(QDate::currentDate()));
    for (const Membro &m : membros) {
        if (!*m.setor) continue;
        SCOPED_TRACE(m.nome);
        TelaRelatorio &t = preparar(m);
        dlg->limpar();
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        EXPECT_TRUE(dlg->registros.isEmpty());
        ASSERT_GE(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), u"1"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 17), hoje);
    }
}

// The administration, commerce, purchasing, finance and fiscal queries'
// grouped layout titles the group's number and its quantity over the grid as
// it finds it: after the detailed layout
// the grid keeps its 28 columns with the other headings empty, on the grid
// as the screen places it the two columns it has; run twice it leaves the
// same grid. The grouped view then lays the grid out for the name it writes.
TEST_P(VariantesNaTela, TheQueriesGroupedLayoutTitlesTwoColumnsOverTheGridItFinds) {
    for (const Membro &m : membros) {
        if (!m.layoutSoDuas) continue;
        SCOPED_TRACE(m.nome);
        TelaRelatorio &t = preparar(m);
        ASSERT_EQ(t.GRIDDADOS->Cols(), 2) << "the grid as the screen places it";
        ASSERT_TRUE(t.executarVariante(V, QString::fromUtf8(m.gradeAgrupada)));
        EXPECT_EQ(t.GRIDDADOS->Cols(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), u"ITEM"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), u"QTDE"_s);

        ASSERT_TRUE(t.executarVariante(V, u"AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"_s));
        t.GRIDDADOS->setRows(3);
        t.GRIDDADOS->setTextMatrix(2, 5, u"X"_s);
        t.BtImp->show();
        t.LBLITENSELECIONADOS->show();
        t.ITENS_SELECIONADOS = 9;
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            ASSERT_TRUE(t.executarVariante(V, QString::fromUtf8(m.gradeAgrupada)));
            ASSERT_EQ(t.GRIDDADOS->Cols(), 28);
            EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
            EXPECT_EQ(t.GRIDDADOS->Row(), 0);
            EXPECT_EQ(t.GRIDDADOS->Col(), 1);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), u"ITEM"_s);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), u"QTDE"_s);
            EXPECT_EQ(t.GRIDDADOS->ColWidth(0), 900);
            EXPECT_EQ(t.GRIDDADOS->ColWidth(1), 1000);
            EXPECT_EQ(t.GRIDDADOS->ColAlignment(0), C);
            EXPECT_EQ(t.GRIDDADOS->ColAlignment(1), C);
            for (int c = 2; c < 28; ++c) EXPECT_TRUE(t.GRIDDADOS->TextMatrix(0, c).isEmpty()) << c;
            EXPECT_EQ(t.ITENS_SELECIONADOS, 0);
            EXPECT_TRUE(t.BtImp->isHidden());
            EXPECT_TRUE(t.LBLITENSELECIONADOS->isHidden());
            EXPECT_FALSE(t.GRIDDADOS->isHidden());
        }
    }
}

TEST_P(VariantesNaTela, TheFillCutsTheGridAndTheGroupedListShowsItsGroupsAndTheirTotal) {
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nome);
        TelaRelatorio &t = preparar(m);
        t.GRIDDADOS->definirColunas({{"A", 900, C}, {"B", 900, C}});
        t.GRIDDADOS->setRows(6);
        // Grouped by the service status: positions 200 (items 1 and 4), 300 (item 2) and none (item 3).
        t.CHKAGRP_STATUS->setChecked(true);
        t.OPTSINTETICO->setChecked(true);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL"_s));
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1) << "the fill cuts the grid to its title row";
        EXPECT_EQ(linhasDoUsuario(), 3);

        ASSERT_TRUE(t.executarVariante(V, QString::fromUtf8(m.gradeAgrupada)));
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, m.chaveNaGrade ? u"+STATUS"_s : QString());
        // A layout of the two titles keeps the two columns the grid had.
        ASSERT_EQ(t.GRIDDADOS->Cols(), m.layoutSoDuas ? 2 : m.colunasAgrupadas);
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), u"ITEM"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), u"QTDE"_s);
        EXPECT_EQ(t.GRIDDADOS->ColWidth(0), 900);
        EXPECT_EQ(t.GRIDDADOS->ColWidth(1), 1000);
        EXPECT_EQ(t.GRIDDADOS->ColAlignment(1), C);
        if (m.colunasAgrupadas == 7 && !m.layoutSoDuas) {
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 6), QString::fromUtf8(m.tituloNome));
            EXPECT_EQ(t.GRIDDADOS->ColWidth(6), m.larguraNome);
        }
        EXPECT_EQ(t.ITENS_SELECIONADOS, 0);
        EXPECT_TRUE(t.BtImp->isHidden());
        EXPECT_TRUE(t.LBLITENSELECIONADOS->isHidden());
        const int colunaDoLayout = t.GRIDDADOS->Col();

        dlg->limpar();
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        EXPECT_TRUE(dlg->registros.isEmpty());
        ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
        EXPECT_EQ(t.GRIDDADOS->Row(), 3);
        EXPECT_EQ(t.GRIDDADOS->Col(), colunaDoLayout) << "the rows leave the current column where the layout left it";
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"2", "1", "1"}));
        if (m.colunasAgrupadas == 7)
            EXPECT_EQ(coluna(*t.GRIDDADOS, 6), (QStringList{"ALFA LTDA", "ALFA LTDA", "BETA SA"}));
        if (m.layoutSoDuas) {
            // The view's own grid: the name in column 6 under its heading.
            EXPECT_EQ(t.GRIDDADOS->Cols(), 7);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 6), QString::fromUtf8(m.tituloNome));
            EXPECT_EQ(t.GRIDDADOS->ColWidth(6), m.larguraNome);
        }
        EXPECT_EQ(t.ITENS_SELECIONADOS, 3);
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
        EXPECT_FALSE(t.LBLQTDE_REG->isHidden());
        EXPECT_EQ(t.LBLQTDE_REG->text(), u"Qtde Total de Registros >> 4"_s);
        resultadoVisivel(t, m, true);
        EXPECT_EQ(linhasDoUsuario(), 0) << "the run's rows and the earlier fill's go";

        // Under the analytic view the key stays and the total is left as it was.
        t.OPTANALITICO->setChecked(true);
        t.CHKAGRP_STATUS->setChecked(false);
        t.LBLQTDE_REG->setText(u"ANTES"_s);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, m.chaveNaGrade ? u"+STATUS"_s : QString());
        EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"4"}) << "no box ticked: one group";
        EXPECT_EQ(t.LBLQTDE_REG->text(), u"ANTES"_s);

        // Nothing found.
        sql("UPDATE fiscal_lfrelretorno SET SIT_REG = 'X'");
        t.GRIDDADOS->setRows(6);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL"_s));
        EXPECT_EQ(t.GRIDDADOS->Rows(), 6) << "an empty selection leaves the grid as it was";
        EXPECT_EQ(linhasDoUsuario(), 0);
        dlg->limpar();
        t.OPTSINTETICO->setChecked(true);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        sql("UPDATE fiscal_lfrelretorno SET SIT_REG = 'E' WHERE IDRNF <> 5");
        nadaLocalizado();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), u"QTDE"_s);
        EXPECT_EQ(t.ITENS_SELECIONADOS, 0);
        EXPECT_TRUE(t.LBLQTDE_REG->isHidden());
        resultadoVisivel(t, m, false);
    }
}

// The printed lists of a grid of 39 rows, one of them with a serial number
// and a client part number longer than their room: the row takes a second
// line, which the page's budget of grid rows does not count.
TEST_P(VariantesNaTela, ThePrintedListsReadTheScreenAndBreakTheirPagesByGridRows) {
    const QString serie(60, u'S'), pn = u"PN-CLIENTE-COM-25-LETRAS."_s;
    const struct {
        const char *rotina, *codigo;
        int ccsp;  // where the long row's CCSP value lands, on its second line
        bool entidade;
    } listas[] = {
        {"RELATORIO_PDCIAREPARO", "0057-RDPDREPARO", 171, false},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNF", "0051-RDPDFISCALRSNF", 138, true},
    };
    // The title names the firm the main panel shows, whatever the settings
    // record holds by then.
    CONFIGURACAO_SISTEMA.EMPRESA = u"OUTRA FIRMA"_s;
    for (const Membro &m : membros) {
        if (!*m.setor) continue;
        TelaRelatorio &t = preparar(m);
        t.GRIDDADOS->definirColunas(colunasPendencias());
        QVector<QVector<QString>> linhas;
        for (int i = 1; i <= 39; ++i) {
            QVector<QString> l(28);
            l[1] = QString::number(i);
            l[3] = u"PRODUTO %1"_s.arg(i);
            if (i == 20) {
                l[4] = pn;
                l[5] = serie;
                l[11] = u"44"_s;
            }
            linhas << l;
        }
        t.GRIDDADOS->setLinhas(linhas);
        mostrar(t.CMBOPCAO, u"48-PENDENCIAS DO CLIENTE"_s);
        mostrar(t.CMBSEL, u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"_s);
        mostrar(t.CMBRELATORIO, u"PADRÃO"_s);
        mostrar(t.CMBFILTRO, u"EMISSÃO"_s);
        mostrar(t.CMBDATA, u"PERIODO"_s);
        t.MSKDATAINICIO->setMaskText(u"01/01/2020"_s);
        t.MSKDATAFIM->setMaskText(u"31/01/2020"_s);
        t.LBLITENSELECIONADOS->setText(u"Foram selecionados >> 39 Items"_s);
        t.LBLRAZAOSOCIAL->setText(u"ALFA LTDA"_s);
        t.CHAVE_RELATORIO = u"GERAL"_s;
        for (const auto &l : listas) {
            SCOPED_TRACE(std::string(m.nome) + " " + l.rotina);
            impressora->itens.clear();
            impressora->documentos = 0;
            dlg->limpar();
            CONTADOR_IMPRESSAO = 0;
            ASSERT_TRUE(t.executarVariante(V, QString::fromUtf8(l.rotina)));
            EXPECT_TRUE(dlg->registros.isEmpty()) << "no printer dialog, no message";
            EXPECT_EQ(CONTADOR_IMPRESSAO, 40) << "the rows run in the shared printing counter, 1 to 39";
            EXPECT_EQ(impressora->documentos, 1);
            EXPECT_EQ(t.PAGINA, 2);
            const QStringList texto = paginas();
            EXPECT_TRUE(texto.value(0).startsWith(u"MUREN LTDA"_s)) << texto.value(0).toStdString();
            const qsizetype asteriscos = texto.indexOf(QString(129, u'*'));
            ASSERT_GE(asteriscos, 0);
            EXPECT_EQ(texto.value(asteriscos + 1), u"48-PENDENCIAS DO CLIENTE"_s);
            EXPECT_EQ(texto.contains(u"RAZAO SOCIAL .:ALFA LTDA"_s), l.entidade);
            EXPECT_TRUE(texto.contains(u"Filtro.: EMISSÃO Periodo-Inicio 01/01/2020 Fin 31/01/2020"_s));
            int itens = 0, pagina38 = 0, pagina39 = 0, linha20 = 0, linhaCcsp = 0, ccsp = 0;
            QString item1, relatorio;
            for (const auto &i : impressora->itens) {
                if (i.texto.contains(u"Relatorio .: "_s)) relatorio = i.texto;
                if (i.texto == u"Foram selecionados >> 39 Items"_s) itens = i.coluna();
                if (i.coluna() == 1 && i.pontos == 8 && i.texto.trimmed() == u"1"_s) item1 = i.texto;
                if (i.texto == u"000038"_s) pagina38 = i.pagina;
                if (i.texto == u"000039"_s) pagina39 = i.pagina;
                if (i.texto == u"000020"_s) linha20 = i.linha();
                if (i.texto == u"44"_s) {
                    linhaCcsp = i.linha();
                    ccsp = i.coluna();
                }
            }
            // The services and stock queries begin it with "    Relatorio .: ".
            const bool rotuloPrimeiro =
                qstrcmp(m.nome, "consulta servico") == 0 || qstrcmp(m.nome, "consulta estoque") == 0;
            EXPECT_EQ(relatorio,
                      rotuloPrimeiro
                          ? u"    Relatorio .: PDCIA-PENDENCIAS DO RECEBIMENTO E REPAROPADRÃO-GERAL - Ordenadas Por .: TEMPO"_s
                          : u"PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: TEMPO"_s);
            EXPECT_EQ(itens, 175);
            // The management, postal-code, commerce and purchasing query
            // screens' lists print the sign's blank alone.
            const bool soSinal = qstrcmp(m.nome, "ger") == 0 || qstrcmp(m.nome, "cep") == 0 ||
                                 qstrcmp(m.nome, "consulta comercio") == 0 || qstrcmp(m.nome, "consulta compra") == 0;
            EXPECT_EQ(item1, soSinal ? u" 1"_s : u" 1 "_s) << "the item number prints as a number";
            EXPECT_EQ(linhaCcsp, linha20 + 1) << "the long row goes on on the next line";
            EXPECT_EQ(ccsp, l.ccsp);
            EXPECT_EQ(pagina38, 1) << "the first page takes 38 grid rows, the long one counted once";
            EXPECT_EQ(pagina39, 2);
            const QString todas = texto.join(u'\n');
            EXPECT_EQ(todas.count(QString::fromUtf8(l.codigo)), 2);
        }
    }
}

// The stock report's grouped layout follows the key the screen holds (which
// none of its routines sets): a key of the product lays out its own columns,
// and the grouped list fills them.
// The grouped layout of the grids that show the group's name heads "ITEM"
// and "QTDE" and leaves the current cell on "QTDE", the last column it
// lays out (the name's column is the grid's own); the list then leaves it
// on the last group's row, in that column.
TEST_P(VariantesNaTela, TheNameOnlyGroupedLayoutEndsOnTheQuantityColumn) {
    const struct {
        const char *membro;
        int coluna;  // the current column after the grouped layout
    } esperados[] = {
        {"razao", 1},
        {"consulta adm", 1},
        {"consulta fiscal", 1},
        {"consulta estoque", 1},
    };
    for (const auto &e : esperados) {
        SCOPED_TRACE(e.membro);
        const Membro *m = nullptr;
        for (const Membro &x : membros)
            if (qstrcmp(x.nome, e.membro) == 0) m = &x;
        ASSERT_TRUE(m);
        TelaRelatorio &t = preparar(*m);
        t.CHKAGRP_STATUS->setChecked(true);
        t.OPTSINTETICO->setChecked(true);
        ASSERT_TRUE(t.executarVariante(V, QString::fromUtf8(SINTETICA)));
        EXPECT_EQ(t.GRIDDADOS->Row(), 0);
        EXPECT_EQ(t.GRIDDADOS->Col(), e.coluna);
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
        EXPECT_EQ(t.GRIDDADOS->Row(), 3);
        EXPECT_EQ(t.GRIDDADOS->Col(), e.coluna);
    }
}

// The stock query's fill takes the product chosen in its product block.
TEST_P(VariantesNaTela, TheStockQuerysGroupedListTakesTheChosenProduct) {
    const Membro &m = membros[13];
    ASSERT_STREQ(m.nome, "consulta estoque");
    auto &t = static_cast<SIS_FRMCSTA_CADASTRO_ESTOQUE &>(preparar(m));
    t.CHKAGRP_RAZAO->setChecked(true);
    t.OPTSINTETICO->setChecked(true);
    t.produto->LBLCODPROD = u"2"_s;
    ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 6), QStringList{u"ALFA LTDA"_s});
    t.produto->LBLCODPROD.clear();
    ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
}

TEST_P(VariantesNaTela, TheStockReportsGroupedListFollowsTheKeyTheScreenHolds) {
    const Membro &m = membros[6];
    ASSERT_STREQ(m.nome, "estoque");
    TelaRelatorio &t = preparar(m);
    t.OPTSINTETICO->setChecked(true);
    const struct {
        const char *chave;
        bool matriz;  // LBLTIPOCST_RS reads "MATRIZ + FILIAL"
        QVector<Coluna> colunas;
        const char *nota;
    } casos[] = {
        {"+PRODUTO+NOTA+STATUS",
         false,
         {{"ITEM", 900, C},
          {"QTDE", 1000, C},
          {"CODIGO", 1000, E},
          {"DESCRICAO PRODUTO", 8000, E},
          {"PN CLIENTE", 1500, E},
          {"STATUS DO PROCESSO", 10000, E},
          {"NOTA ENTRADA", 2000, C}},
         "000000123 - 02/03/2020"},
        {"+PRODUTO+NOTA",
         true,
         {{"ITEM", 900, C},
          {"QTDE", 1000, C},
          {"CODIGO", 1000, E},
          {"DESCRICAO PRODUTO", 8000, E},
          {"PN CLIENTE", 1500, E},
          {"NOTA ENTRADA", 2000, C},
          {"UF", 800, C},
          {"FILIAL", 3000, C}},
         "000000123"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        t.CHAVE_AGRUPAMENTO = QString::fromUtf8(c.chave);
        t.LBLTIPOCST_RS = c.matriz ? u"MATRIZ + FILIAL"_s : QString();
        ASSERT_TRUE(t.executarVariante(V, u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s));
        EXPECT_EQ(t.CHAVE_AGRUPAMENTO, QString::fromUtf8(c.chave)) << "no routine of the screen sets it";
        ASSERT_EQ(t.GRIDDADOS->Cols(), c.colunas.size());
        for (int i = 0; i < c.colunas.size(); ++i) {
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, i), QString::fromUtf8(c.colunas[i].titulo)) << i;
            EXPECT_EQ(t.GRIDDADOS->ColWidth(i), c.colunas[i].largura) << i;
            EXPECT_EQ(t.GRIDDADOS->ColAlignment(i), c.colunas[i].alinhamento) << i;
        }
        // No grouping box ticked: one group, with its first item's values.
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), u"4"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"PLACA MAE"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), u"PN-A"_s);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, c.matriz ? 5 : 6), QString::fromUtf8(c.nota));
        EXPECT_EQ(t.LBLQTDE_REG->text(), u"Qtde Total de Registros >> 4"_s);
    }
}

// A failure of a routine run on the screen ends in the handler of the step
// that failed, with the code and the name that step records: the detailed
// list its own, the fill its own, the grouped list, whose first step is the
// fill, the fill's, and a print on a grid narrower than the detailed one
// its own (code, then the name as recorded; "" the member has none).
TEST_P(VariantesNaTela, AFailureEndsInTheHandlerOfTheStepThatFailed) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a dropped table ends the case's transaction on MariaDB";
    const struct {
        const char *membro, *detalhada, *carga, *impressao;  // the prints' prefix
    } esperados[] = {
        {"comercio", "S714061 -'CARREGAR_GRIDPENDENCIA", "S714168 -'CARREGAR_GRIDPDCIA_FISCAL", "S714"},
        {"compra", "S715061 -'CARREGAR_GRIDPENDENCIA", "S715168 -'CARREGAR_GRIDPDCIA_FISCAL", "S715"},
        {"contab", "S710061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710168 -'CARREGAR_GRIDPDCIA_FISCAL", "S710"},
        {"ger", "S721061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S721168 -CARREGAR_GRIDPDCIA_FISCAL", "S721"},
        {"fiscal", "S-0718-00061 -'CARREGAR_GRIDPENDENCIA", "S-0718-00168 -'CARREGAR_GRIDPDCIA_FISCAL", "S-0718-00"},
        {"cep", "S710061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710168 -'CARREGAR_GRIDPDCIA_FISCAL", "S710"},
        {"estoque", "", "S-0711-00168 -CARREGAR_GRIDPDCIA_FISCAL", ""},
        {"razao", "", "S710168 -'CARREGAR_GRIDPDCIA_FISCAL", ""},
        {"consulta adm", "S713061 -CARREGAR_GRIDPENDENCIA", "S713168 -CARREGAR_GRIDPDCIA_FISCAL", "S713"},
        {"consulta comercio", "S714061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S714168 -CARREGAR_GRIDPDCIA_FISCAL",
         "S714"},
        {"consulta compra", "S715061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S715168 -CARREGAR_GRIDPDCIA_FISCAL",
         "S715"},
        {"consulta fin", "S720061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S720168 -CARREGAR_GRIDPDCIA_FISCAL", "S720"},
        {"consulta fiscal", "S710061 -CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "S710168 -CARREGAR_GRIDPDCIA_FISCAL",
         "S710"},
        {"consulta estoque", "S723061 -'CARREGAR_GRIDPENDENCIA", "S723168 -CARREGAR_GRIDPDCIA_FISCAL", "S723"},
        {"consulta servico", "S712061 -'CARREGAR_GRIDPENDENCIA", "S712168 -'CARREGAR_GRIDPDCIA_FISCAL", "S712"},
    };
    static_assert(std::size(esperados) == std::size(membros));
    sql("DROP TABLE fiscal_lfrelretorno");
    for (std::size_t i = 0; i < std::size(membros); ++i) {
        const Membro &m = membros[i];
        const auto &e = esperados[i];
        ASSERT_STREQ(e.membro, m.nome);
        SCOPED_TRACE(m.nome);
        TelaRelatorio &t = preparar(m);
        // The message of the error report holds " CODIGO <code> -<name>#".
        auto falha = [this, &t](const QString &rotina, const QString &esperado) {
            SCOPED_TRACE(rotina.toStdString());
            dlg->limpar();
            EXPECT_THROW(t.executarVariante(V, rotina), ProgramaEncerrado);
            ASSERT_EQ(dlg->textos().size(), 2);
            EXPECT_TRUE(dlg->textos()[0].contains(u" CODIGO "_s + esperado + u'#')) << dlg->textos()[0].toStdString();
        };
        if (*e.detalhada) falha(u"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"_s, QString::fromUtf8(e.detalhada));
        falha(u"CARREGAR_GRIDPDCIA_FISCAL"_s, QString::fromUtf8(e.carga));
        falha(u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s, QString::fromUtf8(e.carga));
        if (!*e.impressao) continue;
        // A print reads the detailed grid's columns: on a grid of seven the
        // first row it prints fails.
        t.GRIDDADOS->definirColunas(QVector<ColunaGrade>(7, {"X", 900, C}));
        QVector<QString> linha(7);
        linha[0] = u"1"_s;
        linha[1] = u"4"_s;
        t.GRIDDADOS->setLinhas({linha});
        const QString prefixo = QString::fromUtf8(e.impressao);
        falha(u"RELATORIO_PDCIAREPARO"_s, prefixo + u"142 -RELATORIO_PDCIAREPARO"_s);
        falha(u"RELATORIO_PDCIAFISCALSAIDA_RSNF"_s, prefixo + u"173 -RELATORIO_PDCIAFISCALSAIDA_RSNF"_s);
    }
}

KORV_NOS_DOIS_MOTORES(VariantesNaTela);

}  // namespace
