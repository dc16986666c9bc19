// The rows of the pending items, cell by cell and in their order: the
// detailed list under every ordering word (as rows and as the grid the
// screen fills), and the work table of the grouped view, each group's
// first item, its count and its number, under each grouping and ordering,
// for the report's own fill and for a member's variant.
#include "platform/flexgrid.h"
#include "relatorios_fixture.h"
#include "reports/common/pendencias.h"
#include "reports/common/pendencias_grupos.h"
#include "reports/relatorio_comercio.h"
#include "reports/relatorio_fin.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>

using namespace korv;
using namespace korv::teste;

namespace {

using G = ParteGrupo;

class PendenciasLinhas : public RelatoriosTeste {
protected:
    void SetUp() override {
        RelatoriosTeste::SetUp();
        if (IsSkipped()) return;
        // Two more items of the first client; the item's situation in two
        // letter cases, which the groups keep apart.
        sql("INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CMZ, CODPROD, SPS, NR_NFE, DT_NFE, RMR, "
            "SIT_ITEM, CCSP, DT_EM, SIT_REG) VALUES (6, 101, 1, 1, NULL, 1, 500, 125, '2020-02-20', 15, 'novo', 3, "
            "'2020-02-01', 'E')");
        sql("INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CMZ, CODPROD, SPS, NR_NFE, DT_NFE, RMR, "
            "SIT_ITEM, CCSP, DT_EM, SIT_REG) VALUES (7, 102, 1, 2, 2, 1, 550, 126, '2020-03-03', 16, 'NOVO', 3, "
            "'2020-01-01', 'E')");
        sql("UPDATE fiscal_lfrelretorno SET SIT_ITEM = 'NOVO', CCSP = 4, DT_EM = '2020-01-15' WHERE IDRNF = 1");
        sql("UPDATE fiscal_lfrelretorno SET DT_EM = '2020-01-15' WHERE IDRNF = 2");
    }
    void TearDown() override {
        fecharTela<SIS_FRMRELATORIO_CADASTRO_FIN>();
        RelatoriosTeste::TearDown();
    }
    static QStringList juntar(const QVector<QVector<QString>> &linhas) {
        QStringList l;
        for (const auto &r : linhas) l << QStringList(r.begin(), r.end()).join(u'|');
        return l;
    }
    static QStringList daGrade(const FlexGrid &g) {
        QStringList l;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList c;
            for (int k = 0; k < g.Cols(); ++k) c << g.TextMatrix(r, k);
            l << c.join(u'|');
        }
        return l;
    }
    // What a group's row takes from its first item, for a fill of its own.
    static QStringList valoresDosGrupos() {
        return {"A.CODPROD", "R.RAZAO_SOCIAL", "A.CRS",    "P1.PN_CLIENTE", "P.NOME_PRODUTO", "A.NR_NFE",
                "A.DT_NFE",  "A.CCSP",         "A.SIT_ITEM", "P.cSetor",    "UF.UF",          "B1.SPS"};
    }
    // The run's rows of the work table, by their number.
    QStringList trabalho(qint32 cus, const QString &execucao) {
        QStringList l;
        QSqlQuery q = db().executar(
            QStringLiteral("SELECT ITEM, CODPROD, RAZAO_SOCIAL, CRS, PN_CLIENTE, NOME_PRODUTO, NR_NFE, DT_NFE, QTDE, "
                           "CCSP, SIT_ITEM, cSetor, UF, SPS, SIT_REG FROM zxtemp_relderec WHERE CUS = ? AND "
                           "EXECUCAO = ? ORDER BY ITEM"),
            {cus, execucao});
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 15; ++i) c << textoValor(q.value(i));
            l << c.join(u'|');
        }
        return l;
    }
};

TEST_P(PendenciasLinhas, TheDetailedListKeepsItsCellsAndOrderUnderEveryOrderingWord) {
    // The six items, by their key; each ordering word lists them in its order.
    const QHash<QString, QString> item = {
        {"1", "1|100|11|PLACA MAE|PN-A||||10|000000123 - 02/03/2020|ALFA LTDA|4||NOVO||BANCADA|200|9|RMX "
              "-> 77|900|000004567-06/03/2020|PROTOCOLO|1|5|05/03/2020|01/03/2020|4|EM REPARO"},
        {"2", "2|101|22|FONTE|||||11|000000124 - 15/02/2020|ALFA LTDA||||||300|29|RME -> 89|||||||10/02/2"
              "020||AGUARDA NOTA"},
        {"3", "3|102|11|PLACA MAE|PN-A||||12||BETA SA|||||BANCADA||70||||||||31/12/2019||EM REPARO"},
        {"4", "4|100|11|PLACA MAE|PN-A||||13| - 05/01/2020||||||BANCADA|200|9|RMX -> 77|||||||01/03/2020|"
              "|ENCERRADO"},
        {"6", "6|101|11|PLACA MAE|PN-A||||15|000000125 - 20/02/2020|ALFA LTDA|3||novo||BANCADA|300|29|RME"
              " -> 89|||||||10/02/2020||EM REPARO"},
        {"7", "7|102|11|PLACA MAE|PN-A||||16|000000126 - 03/03/2020|BETA SA|3||NOVO||BANCADA||70||||||||3"
              "1/12/2019||AGUARDA NOTA"},
    };
    const struct {
        const char *ordem;
        QStringList ids;
    } casos[] = {
        {"", {"1", "2", "3", "4", "6", "7"}},
        {"TEMPO", {"1", "4", "2", "6", "3", "7"}},
        {"PRODUTO", {"2", "1", "3", "4", "6", "7"}},
        {"STATUS", {"1", "2", "3", "4", "6", "7"}},
        {"RAZÃO SOCIAL", {"4", "1", "2", "6", "3", "7"}},
        {"DT EMISSÃO", {"3", "4", "7", "1", "2", "6"}},
        {"DT ENTRADA", {"1", "2", "3", "4", "6", "7"}},
    };
    for (const auto &c : casos) {
        FiltroPendencias f;
        f.ordem = QString::fromUtf8(c.ordem);
        QStringList esperadas;
        for (const QString &i : c.ids) esperadas << item.value(i);
        EXPECT_EQ(juntar(carregarPendencias(db(), f, QDate(2020, 3, 10))), esperadas) << c.ordem;
        FlexGrid g;
        g.definirColunas(colunasPendencias());
        EXPECT_EQ(carregarPendencias(db(), f, QDate(2020, 3, 10), g), esperadas.size()) << c.ordem;
        EXPECT_EQ(daGrade(g), esperadas) << c.ordem;
    }
}

TEST_P(PendenciasLinhas, TheWorkTableKeepsEachGroupsFirstItemItsCountAndItsNumber) {
    const struct {
        const char *caso;
        NiveisAgrupamento n;
        const char *ordem;
        QStringList linhas;
    } casos[] = {
        {"entity, in the items' order", {true, false}, "TEMPO", 
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E",
          "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"status, by product name", {false, true}, "PRODUTO", 
         {"1|2|ALFA LTDA|1||FONTE|124|2020-02-15|2|||||300|E",
          "2|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|2|4|NOVO|5||200|E",
          "3|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E"}},
        {"both, by status", {true, true}, "STATUS", 
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|1|4|NOVO|5||200|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E",
          "3|1|ALFA LTDA|1|PN-A|PLACA MAE|125|2020-02-20|2|3|novo|5||300|E",
          "4|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"none: one group", {false, false}, "NOME", 
         {"1|1|||PN-A|PLACA MAE||2020-01-05|6|||5||200|E"}},
        {"entity, by emission", {true, false}, "EMISSÃO", 
         {"1|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E",
          "2|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E",
          "3|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E"}},
    };
    for (const auto &c : casos) {
        FiltroPendencias f;
        f.ordem = QString::fromUtf8(c.ordem);
        const QString run = QStringLiteral("F%1").arg(qintptr(&c - casos));
        const qint32 n = agruparPendencias(db(), f, c.n, 7, run);
        EXPECT_EQ(trabalho(7, run), c.linhas) << c.caso;
        EXPECT_EQ(n, c.linhas.size()) << c.caso;
        // Read back as rows and into a grid, in the order of the ordering word.
        qint64 total = 0, totalGrade = 0;
        const QStringList lidas = juntar(lerGrupos(db(), 7, run, f.ordem, &total));
        FlexGrid g;
        g.definirColunas(colunasGrupos());
        EXPECT_EQ(lerGrupos(db(), 7, run, f.ordem, &totalGrade, g), n) << c.caso;
        // The grid shows the first item, the count and the name; the key, status and state stay out.
        QStringList naGrade;
        for (const QString &l : lidas) {
            QStringList p = l.split(u'|');
            for (int i = 2; i < 6 && i < p.size(); ++i) p[i].clear();
            naGrade << p.join(u'|');
        }
        EXPECT_EQ(daGrade(g), naGrade) << c.caso;
        EXPECT_EQ(total, 6) << c.caso;
        EXPECT_EQ(totalGrade, 6) << c.caso;
        descartarGrupos(db(), 7, run);
    }
}

TEST_P(PendenciasLinhas, AVariantsFillKeepsEachGroupsFirstItemItsCountAndItsNumber) {
    const struct {
        const char *caso;
        QVector<ParteGrupo> grupos;
        bool matriz;
        const char *ordem;
        QStringList linhas;
    } casos[] = {
        {"product and situation: the letter case apart", {G::Produto, G::SitItem}, false, "TEMPO", 
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|2|4|NOVO|5||200|E",
          "2|2|ALFA LTDA|1||FONTE|124|2020-02-15|1|||||300|E",
          "3|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E",
          "4|1|ALFA LTDA|1|PN-A|PLACA MAE|125|2020-02-20|1|3|novo|5||300|E"}},
        {"entity and status under the head office, by name", {G::Razao, G::Status}, true, "NOME", 
         {"1|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E",
          "2|1|ALFA|1|PN-A|PLACA MAE|123|2020-03-02|1|4|NOVO|5||200|E",
          "3|2|ALFA|1||FONTE|124|2020-02-15|2|||||300|E",
          "4|1|BETA|2|PN-A|PLACA MAE|||2|||5|||E"}},
        {"invoice, sector and cost centre, by product", {G::Nota, G::Setor, G::Ccsp}, false, "PRODUTO", 
         {"1|2|ALFA LTDA|1||FONTE|124|2020-02-15|1|||||300|E",
          "2|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|1|4|NOVO|5||200|E",
          "3|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E",
          "4|1|ALFA LTDA|1|PN-A|PLACA MAE|125|2020-02-20|1|3|novo|5||300|E",
          "5|1|BETA SA|2|PN-A|PLACA MAE|126|2020-03-03|1|3|NOVO|5|||E"}},
        {"nothing chosen, by emission", {}, false, "EMISSÃO", 
         {"1|1|BETA SA|2|PN-A|PLACA MAE|||6|||5|||E"}},
    };
    for (const auto &c : casos) {
        PedidoVariante p;
        p.filtro.ordem = QString::fromUtf8(c.ordem);
        p.grupos = c.grupos;
        p.matrizFilial = c.matriz;
        p.cus = 8;
        p.execucao = QStringLiteral("V%1").arg(qintptr(&c - casos));
        p.hoje = QDate(2020, 3, 10);
        const ResultadoVariante r = executarVariante(db(), perfilRelatorioComercio(), QStringLiteral("PDCIA_FISCAL"),
                                                     QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), p);
        EXPECT_EQ(trabalho(8, p.execucao), c.linhas) << c.caso;
        EXPECT_EQ(r.grupos, c.linhas.size()) << c.caso;
        descartarGrupos(db(), 8, p.execucao);
    }
    EXPECT_EQ(contar("zxtemp_relderec"), 0);
}

TEST_P(PendenciasLinhas, TheFillKeepsItsGroupsWhateverItsConditionsOrderAndKeyJoin) {
    // A second part number of the first product, at a higher key with a
    // lower text, and a second and third position of the service orders:
    // an item's first row keeps the lowest of each.
    sql("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (1, 'PN-0', 'E')");
    sql("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (100, 150, 'E')");
    sql("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (102, 260, 'E')");
    const struct {
        const char *caso;
        const char *relatorio;
        const char *periodo;
        NiveisAgrupamento n;
        const char *ordem;
        QStringList linhas;
    } casos[] = {
        {"the position's ceiling, by entity", "45", "", {true, false}, "TEMPO",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|1|4|NOVO|5||200|E",
          "2|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"the order's emission period, by entity", "47", "B.DT_EM", {true, false}, "TEMPO",
         {"1|2|ALFA LTDA|1||FONTE|124|2020-02-15|2|||||300|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E"}},
        {"the positions' status, in the items' order", "", "", {false, true}, "TEMPO",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|2|4|NOVO|5||200|E",
          "2|2|ALFA LTDA|1||FONTE|124|2020-02-15|2|||||300|E",
          "3|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E"}},
        {"entity and status under the position's ceiling", "45", "", {true, true}, "STATUS",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|1|4|NOVO|5||200|E",
          "2|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"entity, by product name", "48", "", {true, false}, "PRODUTO",
         {"1|2|ALFA LTDA|1||FONTE|124|2020-02-15|3|||||300|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E",
          "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        // No clause for the emission date, the name or the entry date: the
        // groups as the items come.
        {"entity, by emission date", "48", "", {true, false}, "DT EMISSÃO",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E", "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"no grouping, by emission date", "48", "", {false, false}, "DT EMISSÃO",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|6|4|NOVO|5||200|E"}},
        {"entity, by name", "48", "", {true, false}, "RAZÃO SOCIAL",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E", "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"entity, by entry date", "48", "", {true, false}, "DT ENTRADA",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E", "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
        {"no grouping, in the items' order", "48", "", {false, false}, "TEMPO",
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|6|4|NOVO|5||200|E"}},
    };
    for (const auto &c : casos) {
        FiltroPendencias f;
        f.relatorio = QString::fromUtf8(c.relatorio);
        f.colunaPeriodo = QString::fromUtf8(c.periodo);
        f.inicio = QStringLiteral("2019-12-01");
        f.fim = QStringLiteral("2020-02-28");
        f.ordem = QString::fromUtf8(c.ordem);
        const QString run = QStringLiteral("J%1").arg(qintptr(&c - casos));
        const qint32 n = agruparPendencias(db(), f, c.n, 9, run);
        EXPECT_EQ(trabalho(9, run), c.linhas) << c.caso;
        EXPECT_EQ(n, trabalho(9, run).size()) << c.caso;
        descartarGrupos(db(), 9, run);
    }
    // A fill ordered by a column some items lack (the emission date): an
    // item without one comes first in its group.
    {
        FiltroPendencias f;
        f.relatorio = QStringLiteral("48");
        QVariantList v;
        const QString origem = origemDosGrupos(f, v);
        const QStringList porEmissao = {"1|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E",
                                        "2|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E",
                                        "3|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E"};
        EXPECT_EQ(encherGrupos(db(), 9, QStringLiteral("JE"), valoresDosGrupos(), origem, v,
                               {ChaveGrupo{QStringLiteral("A.CRS")}}, QStringLiteral("A.DT_EM")),
                  3);
        EXPECT_EQ(trabalho(9, QStringLiteral("JE")), porEmissao);
        descartarGrupos(db(), 9, QStringLiteral("JE"));
        EXPECT_EQ(encherGrupos(db(), 9, QStringLiteral("JF"), valoresDosGrupos(), origem, v, {},
                               QStringLiteral("A.DT_EM")),
                  1);
        EXPECT_EQ(trabalho(9, QStringLiteral("JF")), QStringList{"1|1|BETA SA|2|PN-A|PLACA MAE|||6|||5||260|E"});
        descartarGrupos(db(), 9, QStringLiteral("JF"));
    }
    // A condition on a join that gives an item two rows (two sector rows
    // under one code), by entity in the items' order.
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, SETOR_SERVICO, SIT_REG) VALUES (5, 'BALCAO', "
        "'E')");
    const QString origem = QStringLiteral(
        " FROM fiscal_lfrelretorno AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor = P.cSetor"
        " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep"
        " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO LEFT JOIN ZTR_CIDADE SC ON SC.cMun = Br.cMun"
        " LEFT JOIN ZTR_UF UF ON UF.cUF = SC.cUF LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS"
        " WHERE A.SIT_REG = 'E' AND S.SETOR_SERVICO <> ?");
    const qint32 n = encherGrupos(db(), 9, QStringLiteral("JS"), valoresDosGrupos(), origem,
                                  {QStringLiteral("OUTRO")}, {ChaveGrupo{QStringLiteral("A.CRS")}},
                                  QStringLiteral("A.NR_OS"));
    const QStringList porSetor = {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|2|4|NOVO|5||200|E",
                                  "2|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E",
                                  "3|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E"};
    EXPECT_EQ(trabalho(9, QStringLiteral("JS")), porSetor);
    EXPECT_EQ(n, porSetor.size());
    // Product names compared ignoring case: a name in small letters still
    // orders the groups and their first items as the list does.
    sql("UPDATE SIS_PRODUTO SET NOME_PRODUTO = 'fonte' WHERE CODPROD = 2");
    FiltroPendencias f;
    f.relatorio = QStringLiteral("48");
    f.ordem = QStringLiteral("PRODUTO");
    EXPECT_EQ(agruparPendencias(db(), f, {true, false}, 9, QStringLiteral("JP")), 3);
    const QStringList porNome = {"1|2|ALFA LTDA|1||fonte|124|2020-02-15|3|||||300|E",
                                 "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5||260|E",
                                 "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"};
    EXPECT_EQ(trabalho(9, QStringLiteral("JP")), porNome);
    // Part numbers of a product whose own row is gone: its groups keep the
    // lowest part number, their product's name and sector empty.
    sql("DELETE FROM SIS_PRODUTO WHERE CODPROD = 1");
    f.ordem = QStringLiteral("TEMPO");
    EXPECT_EQ(agruparPendencias(db(), f, {true, false}, 9, QStringLiteral("JQ")), 3);
    const QStringList semLinha = {"1|1|ALFA LTDA|1|PN-A||123|2020-03-02|3|4|NOVO|||200|E",
                                  "2|1|BETA SA|2|PN-A||||2|||||260|E",
                                  "3|1|||PN-A|||2020-01-05|1|||||200|E"};
    EXPECT_EQ(trabalho(9, QStringLiteral("JQ")), semLinha);
}

TEST_P(PendenciasLinhas, TheGroupsTellTheirKeysApartAsTheEngineDoes) {
    const QString origem = QStringLiteral(
        " FROM fiscal_lfrelretorno AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep"
        " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO LEFT JOIN ZTR_CIDADE SC ON SC.cMun = Br.cMun"
        " LEFT JOIN ZTR_UF UF ON UF.cUF = SC.cUF LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS"
        " WHERE A.SIT_REG = ?");
    const struct {
        const char *caso;
        ChaveGrupo chave;
        bool lidos;  // on SQLite: grouped as the rows are read
        QStringList linhas;
    } casos[] = {
        // The column's own comparison: "novo" and "NOVO" in one group.
        {"a text ignoring case", {QStringLiteral("A.SIT_ITEM")}, false,
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E",
          "2|2|ALFA LTDA|1||FONTE|124|2020-02-15|3|||||300|E"}},
        {"a text compared exactly", {QStringLiteral("A.SIT_ITEM"), true}, true,
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|2|4|NOVO|5||200|E",
          "2|2|ALFA LTDA|1||FONTE|124|2020-02-15|3|||||300|E",
          "3|1|ALFA LTDA|1|PN-A|PLACA MAE|125|2020-02-20|1|3|novo|5||300|E"}},
        // 1.0 and 1 are one key, as 2.0 and 2.
        {"a number, whole or not", {QStringLiteral("CASE WHEN A.IDRNF IN (2, 7) THEN A.CRS * 1.0 ELSE A.CRS END")}, true,
         {"1|1|ALFA LTDA|1|PN-A|PLACA MAE|123|2020-03-02|3|4|NOVO|5||200|E",
          "2|1|BETA SA|2|PN-A|PLACA MAE|||2|||5|||E", "3|1|||PN-A|PLACA MAE||2020-01-05|1|||5||200|E"}},
    };
    for (const auto &c : casos) {
        const QString run = QStringLiteral("K%1").arg(qintptr(&c - casos));
        const qint32 n =
            encherGrupos(db(), 9, run, valoresDosGrupos(), origem, {QStringLiteral("E")}, {c.chave}, QString());
        EXPECT_EQ(trabalho(9, run), c.linhas) << c.caso;
        EXPECT_EQ(n, c.linhas.size()) << c.caso;
        // On SQLite a key whose text only the column's collation compares is
        // grouped by the engine, the others as the rows are read.
        if (db().motor() == Motor::SQLite)
            EXPECT_EQ(TEXTO_SQL.contains(QStringLiteral("korv_linhas")), c.lidos) << c.caso;
        descartarGrupos(db(), 9, run);
    }
}

TEST_P(PendenciasLinhas, ManyItemsGroupAsTheirRowsDo) {
    // Sixty more items over five entities, in an order that is not the
    // items' own: each group's first item in that order, its count with
    // each item once (also where a join gives every item two rows), the
    // groups numbered by their first items, against the engine's own
    // windows; and a key that only gives a text after many rows, whose
    // groups the engine makes instead (none of those made before kept).
    for (int i = 1; i <= 60; ++i)
        sql(QStringLiteral("INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CMZ, CODPROD, SPS, NR_NFE, "
                           "DT_NFE, RMR, SIT_ITEM, CCSP, DT_EM, SIT_REG) VALUES (%1, %2, 1, %3, NULL, 1, 500, %4, "
                           "'2020-02-20', 15, 'NOVO', 3, '2020-02-01', 'E')")
                .arg(100 + i)
                .arg(100 + i % 3)
                .arg((i * 7) % 5 + 1)
                .arg(i % 9 == 0 ? QStringLiteral("NULL") : QString::number((i * 13) % 17)));
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, SETOR_SERVICO, SIT_REG) VALUES (5, 'BALCAO', "
        "'E')");
    const QString juncoes = QStringLiteral(
        " FROM fiscal_lfrelretorno AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor = P.cSetor"
        " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep"
        " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO LEFT JOIN ZTR_CIDADE SC ON SC.cMun = Br.cMun"
        " LEFT JOIN ZTR_UF UF ON UF.cUF = SC.cUF LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS");
    const struct {
        const char *caso;
        QString condicao, valor, chave;
        bool lidos;
    } casos[] = {
        {"one row an item", QStringLiteral(" WHERE A.SIT_REG = ?"), QStringLiteral("E"), QStringLiteral("A.CRS"),
         true},
        // Two sector rows under the product's code: every item comes twice.
        {"an item in two rows", QStringLiteral(" WHERE A.SIT_REG = 'E' AND S.SETOR_SERVICO <> ?"),
         QStringLiteral("OUTRO"), QStringLiteral("A.CRS"), true},
        {"a text late in the keys", QStringLiteral(" WHERE A.SIT_REG = ?"), QStringLiteral("E"),
         QStringLiteral("CASE WHEN A.IDRNF > 140 THEN 'X' ELSE A.CRS END"), false},
    };
    for (const auto &c : casos) {
        const QVariant valor(c.valor);
        // What the groups are, said by the engine over the items, each once.
        QStringList esperado;
        QSqlQuery q = db().executar(
            QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY O, I), CRS, O, N FROM (SELECT I, CRS, O, "
                           "ROW_NUMBER() OVER (PARTITION BY K ORDER BY O, I) AS RN, COUNT(*) OVER (PARTITION BY K) "
                           "AS N FROM (SELECT DISTINCT A.IDRNF AS I, A.CRS AS CRS, A.NR_NFE AS O, %1 AS K")
                    .arg(c.chave) +
                juncoes + c.condicao + QStringLiteral(") D) W WHERE RN = 1 ORDER BY 1"),
            {valor});
        while (q.next())
            esperado << QStringList{textoValor(q.value(0)), textoValor(q.value(1)), textoValor(q.value(2)),
                                    textoValor(q.value(3))}
                            .join(u'|');
        ASSERT_GT(esperado.size(), 3) << c.caso;
        const QString run = QStringLiteral("M%1").arg(qintptr(&c - casos));
        const qint32 n = encherGrupos(db(), 9, run, valoresDosGrupos(), juncoes + c.condicao, {valor},
                                      {ChaveGrupo{c.chave}}, QStringLiteral("A.NR_NFE"));
        QStringList feito;
        QSqlQuery t = db().executar(QStringLiteral("SELECT ITEM, CRS, NR_NFE, QTDE FROM zxtemp_relderec WHERE CUS = "
                                                   "? AND EXECUCAO = ? ORDER BY ITEM"),
                                    {9, run});
        while (t.next())
            feito << QStringList{textoValor(t.value(0)), textoValor(t.value(1)), textoValor(t.value(2)),
                                 textoValor(t.value(3))}
                         .join(u'|');
        EXPECT_EQ(feito, esperado) << c.caso;
        EXPECT_EQ(n, esperado.size()) << c.caso;
        if (db().motor() == Motor::SQLite)
            EXPECT_EQ(TEXTO_SQL.contains(QStringLiteral("korv_linhas")), c.lidos) << c.caso;
        descartarGrupos(db(), 9, run);
    }
}

// The lines of the engine's plan of `sql` that read the products or their
// part numbers otherwise than by a key (a scan, a grouping or an index made
// over the whole table).
QStringList leiturasDoCatalogo(Conexao &c, QString sql, const QVariantList &valores) {
    static const QSet<QString> produtos = {"p", "p1", "q1", "sis_produto", "sis_produto_pncliente"};
    QStringList l;
    if (c.motor() == Motor::SQLite) {
        static const QRegularExpression leitura(QStringLiteral("^(SCAN|SEARCH) (\\w+)\\b"));
        QSqlQuery q = c.executar(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, valores);
        while (q.next()) {
            const QString d = q.value(3).toString();
            const auto m = leitura.match(d);
            if (m.hasMatch() && produtos.contains(m.captured(2).toLower()) &&
                (m.captured(1) == QLatin1String("SCAN") || d.contains(QLatin1String("AUTOMATIC"))))
                l << d;
        }
        return l;
    }
    // The server's settings for the statement alone are no part of its plan.
    if (sql.startsWith(QLatin1String("SET STATEMENT "))) sql = sql.mid(sql.indexOf(QLatin1String(" FOR ")) + 5);
    QSqlQuery q = c.executar(QStringLiteral("EXPLAIN ") + sql, valores);
    while (q.next()) {
        const QString tabela = q.value(2).toString().toLower(), tipo = q.value(3).toString();
        if (produtos.contains(tabela) && tipo != QLatin1String("eq_ref") && tipo != QLatin1String("ref"))
            l << tabela + u' ' + tipo;
    }
    return l;
}

TEST_P(PendenciasLinhas, TheFillReadsOnlyTheProductsOfItsGroups) {
    // Each fill's groups, over the fixture's two products and then beside a
    // catalogue of 20 000 products more, each with a part number, that none
    // of the items names: the same groups, and no statement of the fill
    // reads the products or the part numbers but by key.
    const QString origem = QStringLiteral(
        " FROM fiscal_lfrelretorno AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
        " LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep"
        " LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO LEFT JOIN ZTR_CIDADE SC ON SC.cMun = Br.cMun"
        " LEFT JOIN ZTR_UF UF ON UF.cUF = SC.cUF LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS"
        " WHERE A.SIT_REG = ?");
    const struct {
        const char *caso;
        const char *relatorio;
        NiveisAgrupamento n;
        const char *ordem;
    } casos[] = {
        {"entity, in the items' order", "48", {true, false}, "TEMPO"},
        {"status, by product name", "48", {false, true}, "PRODUTO"},
        {"entity under the position's ceiling", "45", {true, false}, "TEMPO"},
    };
    // Each run's rows of the work table and the statements it ran.
    auto encher = [&](const QString &prefixo, std::vector<std::pair<QString, QVariantList>> &comandos) {
        QStringList linhas;
        capturarComandos([&](Conexao &, const QString &sql, const QVariantList &v) {
            if (sql.contains(QLatin1String("SIS_PRODUTO"))) comandos.emplace_back(sql, v);
        });
        for (const auto &c : casos) {
            FiltroPendencias f;
            f.relatorio = QString::fromUtf8(c.relatorio);
            f.ordem = QString::fromUtf8(c.ordem);
            const QString run = prefixo + QString::number(qintptr(&c - casos));
            agruparPendencias(db(), f, c.n, 9, run);
            linhas << QString::fromUtf8(c.caso) << trabalho(9, run);
            descartarGrupos(db(), 9, run);
        }
        // A key whose text the engine groups (on SQLite, not the program).
        encherGrupos(db(), 9, prefixo + u'T', valoresDosGrupos(), origem, {QStringLiteral("E")},
                     {ChaveGrupo{QStringLiteral("A.SIT_ITEM")}}, QString());
        linhas << QStringLiteral("a text key") << trabalho(9, prefixo + u'T');
        descartarGrupos(db(), 9, prefixo + u'T');
        capturarComandos({});
        return linhas;
    };
    std::vector<std::pair<QString, QVariantList>> antes, depois;
    const QStringList pequeno = encher(QStringLiteral("C"), antes);
    ASSERT_GT(pequeno.size(), 8);
    const QString mil = QStringLiteral(
        "(SELECT 0 AS D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
        "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9)");
    const QString numeros = QStringLiteral("SELECT 1000 + U.D + 10 * D.D + 100 * C.D + 1000 * M.D + 10000 * Z.D AS N "
                                           "FROM %1 U, %1 D, %1 C, %1 M, (SELECT 0 AS D UNION ALL SELECT 1) Z")
                                .arg(mil);
    sql(QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) SELECT N, N, "
                       "'OUTRO', 5, 'E' FROM (%1) T")
            .arg(numeros));
    sql(QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT N, 'PN-OUTRO', 'E' "
                       "FROM (%1) T")
            .arg(numeros));
    ASSERT_EQ(contar("SIS_PRODUTO"), 20002);
    EXPECT_EQ(encher(QStringLiteral("G"), depois), pequeno);
    ASSERT_FALSE(depois.empty());
    for (const auto &[texto, valores] : depois) EXPECT_EQ(leiturasDoCatalogo(db(), texto, valores), QStringList()) << qPrintable(texto);
}

TEST_P(PendenciasLinhas, OnSQLiteTheFillLeavesItsLogToTheRemoval) {
    if (db().motor() != Motor::SQLite) GTEST_SKIP() << "the log is SQLite's";
    // Each commit copies the log into the database: the fill's must not,
    // the removal's does, and the connection keeps its own settings (the
    // copy's and how its commits wait for the disk), also after a fill
    // that fails and when it copies nothing of itself.
    const QString arquivo = db().escalar(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'")).toString();
    auto conteudo = [&] {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    };
    const int propria = db().escalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt();
    const int espera = db().escalar(QStringLiteral("PRAGMA synchronous")).toInt();
    auto esperaDoDisco = [&] { return db().escalar(QStringLiteral("PRAGMA synchronous")).toInt(); };
    db().executar(QStringLiteral("PRAGMA synchronous = FULL"));
    db().executar(QStringLiteral("PRAGMA wal_autocheckpoint = 1"));
    db().executar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray antes = conteudo();
    FiltroPendencias f;
    f.relatorio = QStringLiteral("48");
    f.ordem = QStringLiteral("TEMPO");
    EXPECT_EQ(agruparPendencias(db(), f, {true, false}, 9, QStringLiteral("L1")), 3);
    EXPECT_EQ(conteudo(), antes);
    EXPECT_EQ(db().escalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt(), 1);
    EXPECT_EQ(esperaDoDisco(), 2);
    descartarGrupos(db(), 9, QStringLiteral("L1"));
    EXPECT_NE(conteudo(), antes);
    EXPECT_THROW(encherGrupos(db(), 9, QStringLiteral("L2"), valoresDosGrupos(),
                              QStringLiteral(" FROM fiscal_lfrelretorno AS A WHERE A.NAO_EXISTE = 1"), {},
                              {ChaveGrupo{QStringLiteral("A.CRS")}}, QString()),
                 std::exception);
    EXPECT_EQ(db().escalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt(), 1);
    EXPECT_EQ(esperaDoDisco(), 2);
    db().executar(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    EXPECT_EQ(agruparPendencias(db(), f, {true, false}, 9, QStringLiteral("L3")), 3);
    EXPECT_EQ(db().escalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt(), 0);
    EXPECT_EQ(esperaDoDisco(), 2);
    descartarGrupos(db(), 9, QStringLiteral("L3"));
    db().executar(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(propria));
    db().executar(QStringLiteral("PRAGMA synchronous = %1").arg(espera));
}

KORV_NOS_DOIS_MOTORES(PendenciasLinhas);

// The fill's tables of keys and of items seen, against the standard ones
// over enough rows to grow many times: short keys and long ones (kept
// apart from the slots), keys that start alike or are one another's start,
// the empty key, and the numbers at the ends of the range.
TEST(PendenciasGrupos, TheFlatTablesFindWhatTheStandardOnesFind) {
    std::mt19937_64 aleatorio(67);
    pendencias::GruposPorChave grupos;
    std::unordered_map<std::string, size_t> esperados;
    pendencias::InteirosVistos vistos;
    std::unordered_set<qint64> vistosEsperados;
    const std::string longa(40, 'x');
    for (int i = 0; i < 60000; ++i) {
        const quint64 n = aleatorio() % 20000;
        std::string k;
        switch (n % 4) {
        case 0: k = std::to_string(n); break;
        case 1: k = longa + std::to_string(n); break;
        case 2: k = std::string(size_t(n % 18), '\0'); break;  // 16 and 17 bytes beside each other
        default: k = longa.substr(0, size_t(n % 41)); break;
        }
        const auto [grupo, novo] = grupos.inserir(k);
        const auto [onde, esperadoNovo] = esperados.try_emplace(k, esperados.size());
        ASSERT_EQ(novo, esperadoNovo) << i;
        ASSERT_EQ(grupo, onde->second) << i;
        const qint64 item = qint64(aleatorio() % 30000) - 15000 +
                            (n % 5 == 0 ? std::numeric_limits<qint64>::min() + 15000 : 0);
        ASSERT_EQ(vistos.inserir(item), vistosEsperados.insert(item).second) << i;
    }
    EXPECT_EQ(grupos.tamanho(), esperados.size());
    for (const qint64 extremo : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), qint64(0)}) {
        vistos.inserir(extremo);
        EXPECT_FALSE(vistos.inserir(extremo)) << extremo;
    }
}

}  // namespace
