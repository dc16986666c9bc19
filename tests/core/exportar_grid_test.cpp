#include "core/exportar_grid.h"
#include "exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/planilha.h"
#include "platform/scripted_dialogs.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QTemporaryDir>
#include <type_traits>

using namespace korv;
using korv::teste::LeitorXlsx;

namespace {

class ExportarGrid : public ::testing::Test {
protected:
    void SetUp() override {
        setPastaDocumentos(pasta.path());
        setAbridorArquivos([this](const QString &f) {
            abertos << f;
            return true;
        });
    }
    void TearDown() override {
        setAbridorArquivos(nullptr);
        setPastaDocumentos(QString());
    }
    // Exports the grid; the workbook written is the one handed to the
    // desktop's program (empty when none was).
    QString exportar(const FlexGrid &g, const QString &titulo, const QString &legenda) {
        const qsizetype antes = abertos.size();
        EXPORTAR_GRID_EXCEL(g, titulo, legenda);
        return abertos.size() > antes ? abertos.last() : QString();
    }
    // A grid of the given rows (tab-separated cells).
    void encher(FlexGrid &g, int cols, const QStringList &linhas) {
        g.setCols(cols);
        g.setRows(0);
        for (const auto &l : linhas) g.AddItem(l);
    }
    QTemporaryDir pasta;
    QStringList abertos;
};

TEST_F(ExportarGrid, LayoutWithoutHiddenColumnsEveryCellText) {
    FlexGrid g;
    encher(g, 5,
           {"COD\tNOME\tOCULTA\tVALOR\tOK", "1\tD'ÁGUA\tx\t=SOMA(A1:A2)\t" + QString(QChar(0xFC)),
            "002\t\ty\t10,50\t" + QString(QChar(0xFD)) + "X", "11222333000181\t\t\t1.234\t"});
    g.setColWidth(2, 0);
    const QString arquivo = exportar(g, "RELATORIO DEREC", "LEGENDA: TESTE");
    ASSERT_EQ(abertos, QStringList{arquivo});
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(pasta.path()).absolutePath());
    EXPECT_TRUE(arquivo.endsWith(".xlsx"));

    LeitorXlsx x(arquivo);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.texto("B1"), "RELATORIO DEREC");
    EXPECT_TRUE(x.celulas["B1"].negrito);
    EXPECT_EQ(x.celulas["B1"].fonte, "Verdana");
    EXPECT_FALSE(x.celulas.contains("A2"));
    // Header row 3 in bold; hidden column 2 gone, the others closed up.
    const QStringList cabecalho{x.texto("A3"), x.texto("B3"), x.texto("C3"), x.texto("D3")};
    EXPECT_EQ(cabecalho, (QStringList{"COD", "NOME", "VALOR", "OK"}));
    for (const char *r : {"A3", "B3", "C3", "D3"}) EXPECT_TRUE(x.celulas[r].negrito) << r;
    EXPECT_FALSE(x.celulas["A4"].negrito);
    EXPECT_EQ(x.maiorColuna, 4);
    EXPECT_EQ(x.texto("B4"), u"D'ÁGUA"_s);
    EXPECT_EQ(x.texto("D4"), "Sim");
    EXPECT_EQ(x.texto("D5"), QString(QChar(0xFD)) + "X");  // only a cell of the single character changes
    // A formula stays text; a column that mixes codes with numbers is text
    // in every cell, the code keeping its zeros and the number its text.
    EXPECT_EQ(x.texto("C4"), "=SOMA(A1:A2)");
    EXPECT_FALSE(x.celulas["C4"].formula);
    for (const char *r : {"A4", "A5", "A6", "C4", "C5", "C6"}) EXPECT_EQ(x.celulas[r].tipo, "s") << r;
    EXPECT_EQ(x.texto("A4"), "1");
    EXPECT_EQ(x.texto("A5"), "002");
    EXPECT_EQ(x.texto("A6"), "11222333000181");
    EXPECT_EQ(x.texto("C5"), "10,50");
    // The sheet has a Portuguese name.
    EXPECT_TRUE(x.parte("xl/workbook.xml").contains("name=\"Plan1\"")) << x.parte("xl/workbook.xml").constData();
    // Row 7 empty, legend in A8.
    EXPECT_EQ(x.texto("A8"), "LEGENDA: TESTE");
    EXPECT_EQ(x.maiorLinha, 8);
}

// What a cell of the sheet is: "texto", "numero" or "data" (a number shown
// as a dd/mm/yyyy day).
QString tipoDe(const korv::teste::CelulaLida &c) {
    if (c.tipo == u"s"_s || c.tipo == u"inlineStr"_s || c.tipo == u"str"_s) return u"texto"_s;
    return c.formato == u"dd/mm/yyyy"_s ? u"data"_s : u"numero"_s;
}

// Each column of the workbook holds one kind: the one its column table
// gives (a code or document is text whatever its digits), else the one
// every filled cell of the column reads as.
TEST_F(ExportarGrid, EachColumnHoldsOneKind) {
    constexpr auto E = Alinhamento::Esquerda;
    FlexGrid g;
    g.definirColunas({{"NCM", 1000, E, TipoColuna::Texto},
                      {"CNPJ", 1000, E, TipoColuna::Texto},
                      {"QTDE", 1000, E},
                      {"VALOR", 1000, E},
                      {"EMISSÃO", 1000, E},
                      {"CEP", 1000, E},
                      {"CODIGO", 1000, E},
                      {"CHAVE", 1000, E},
                      {"DIAS", 1000, E, TipoColuna::Numero},
                      {"VENCE", 1000, E, TipoColuna::Data}});
    {
        PreenchimentoGrade p(&g);
        const QStringList linhas[] = {
            {"7318", "11222333000181", "12", "10,50", "05/03/2021", "13490000", "1", "35260112345678000190550010000012341000012345",
             "5", "31/12/2026"},
            {"04021010", "11444777000161", "3", "1.234,5", "", "01001-000", "002", "35260112345678000190550010000012341000099999",
             "", "SEM DATA"},
            {"73181500", "00394460005887", "0", "7", "29/02/2024", "30130010", "10", "", "12", ""},
        };
        for (const QStringList &l : linhas) {
            p.linha();
            for (const QString &t : l) p << t;
        }
    }
    LeitorXlsx x(exportar(g, "T", ""));
    ASSERT_TRUE(x.ok);
    const struct {
        const char *coluna;
        const char *tipo;
    } esperados[] = {{"A", "texto"}, {"B", "texto"},  {"C", "numero"}, {"D", "numero"}, {"E", "data"},
                     {"F", "texto"}, {"G", "texto"},  {"H", "texto"},  {"I", "numero"}, {"J", "data"}};
    for (const auto &e : esperados) {
        EXPECT_EQ(x.texto(QString::fromLatin1(e.coluna) + "3").isEmpty(), false) << e.coluna;
        for (int r = 4; r <= 6; ++r) {
            const QString ref = QString::fromLatin1(e.coluna) + QString::number(r);
            if (!x.celulas.contains(ref) || x.texto(ref).isEmpty()) continue;  // an empty cell holds nothing
            // The one cell not of its column's kind ("SEM DATA") stays text.
            if (ref == u"J5"_s) {
                EXPECT_EQ(tipoDe(x.celulas[ref]), u"texto"_s);
                continue;
            }
            EXPECT_EQ(tipoDe(x.celulas[ref]), QString::fromLatin1(e.tipo)) << qPrintable(ref);
        }
    }
    // The codes keep their digits as typed; the numbers are numbers with
    // their column's decimals; the days are the spreadsheet's days.
    EXPECT_EQ(x.texto("A4"), "7318");
    EXPECT_EQ(x.texto("A5"), "04021010");
    EXPECT_EQ(x.texto("B6"), "00394460005887");
    EXPECT_EQ(x.texto("G4"), "1");
    EXPECT_EQ(x.texto("C4"), "12");
    EXPECT_EQ(x.texto("D4"), "10.5");
    EXPECT_EQ(x.texto("D5"), "1234.5");
    for (const char *r : {"D4", "D5", "D6"}) EXPECT_EQ(x.celulas[r].formato, "#,##0.00") << r;
    EXPECT_EQ(x.texto("E4"), "44260");  // 5 March 2021
    EXPECT_EQ(x.texto("E6"), "45351");  // 29 February 2024
    EXPECT_FALSE(x.celulas.contains("E5") && !x.texto("E5").isEmpty());
    EXPECT_EQ(x.texto("I6"), "12");
    EXPECT_EQ(x.texto("J4"), "46387");  // 31 December 2026
    EXPECT_EQ(x.texto("J5"), "SEM DATA");
}

TEST_F(ExportarGrid, HiddenFirstColumnAndNoLegend) {
    FlexGrid g;
    encher(g, 3, {"ID\tA\tB", "7\t" + QString(QChar(0xFD)) + "\tb"});
    g.setColWidth(0, 0);
    LeitorXlsx x(exportar(g, "T", ""));
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.texto("B1"), "T");
    EXPECT_EQ(x.texto("A3"), "A");
    EXPECT_EQ(x.texto("A4"), "Cancelado");
    EXPECT_EQ(x.texto("B4"), "b");
    EXPECT_EQ(x.maiorLinha, 4);  // no legend row
    EXPECT_EQ(x.maiorColuna, 2);
}

TEST(Planilha, TextoQueSeLeComoNumero) {
    struct Caso {
        const char *texto;
        bool numero;
        double valor;
        int decimais;
        bool agrupado;
    };
    const Caso casos[] = {
        {"12", true, 12, 0, false},         {"-12", true, -12, 0, false},
        {"+5", true, 5, 0, false},          {"10,50", true, 10.5, 2, false},
        {"1.234,56", true, 1234.56, 2, true}, {"1.234.567", true, 1234567, 0, true},
        {"1234.5", true, 1234.5, 1, false},  {" 7 ", true, 7, 0, false},
        // One point and no comma is the decimal point of a value the grid
        // shows as the database gave it, three decimals too.
        {"1.234", true, 1.234, 3, false},   {"0.125", true, 0.125, 3, false},
        {"-0.125", true, -0.125, 3, false}, {"2.125", true, 2.125, 3, false},
        {"0", true, 0, 0, false},           {"0,25", true, 0.25, 2, false},
        {"002", false, 0, 0, false},        {"01001-000", false, 0, 0, false},
        {"12.34.56", false, 0, 0, false},   {"1,2,3", false, 0, 0, false},
        {"=1+1", false, 0, 0, false},       {"@12", false, 0, 0, false},
        {"-", false, 0, 0, false},          {"+", false, 0, 0, false},
        {"", false, 0, 0, false},           {"1e5", false, 0, 0, false},
        {"12/05/2026", false, 0, 0, false}, {"R$ 10,00", false, 0, 0, false},
        {"11222333000181", true, 11222333000181.0, 0, false},
        {"35260112345678000190550010000012341000012345", false, 0, 0, false},  // an access key
        {"1234567890123456", false, 0, 0, false},
    };
    for (const auto &c : casos) {
        double v = -1;
        int dec = -1;
        bool agr = true;
        EXPECT_EQ(Planilha::lerNumero(QString::fromUtf8(c.texto), &v, &dec, &agr), c.numero) << c.texto;
        if (!c.numero) continue;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        EXPECT_EQ(dec, c.decimais) << c.texto;
        EXPECT_EQ(agr, c.agrupado) << c.texto;
    }
}

TEST_F(ExportarGrid, WorkbookNotOpenedSaysWhereItIs) {
    setAbridorArquivos([this](const QString &f) {
        abertos << f;
        return false;
    });
    DialogsRoteirizados roteiro;
    setDialogs(&roteiro);
    FlexGrid g;
    encher(g, 2, {"A\tB", "1\tx"});
    const QString arquivo = exportar(g, "T", "");
    setDialogs(nullptr);
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    ASSERT_EQ(roteiro.textos().size(), 1);
    EXPECT_TRUE(roteiro.textos()[0].contains(QDir::toNativeSeparators(arquivo))) << roteiro.textos()[0].toStdString();
}

// Each export is a workbook of its own, also two of one title in the same
// second (a search changed and exported again at once).
TEST_F(ExportarGrid, TwoExportsOfOneTitleKeepTheirOwnWorkbooks) {
    FlexGrid g;
    encher(g, 2, {"A\tB", "1\tPRIMEIRA"});
    const QString primeiro = exportar(g, "T", "");
    encher(g, 2, {"A\tB", "2\tSEGUNDA"});
    const QString segundo = exportar(g, "T", "");
    EXPECT_NE(primeiro, segundo);
    EXPECT_EQ(abertos, (QStringList{primeiro, segundo}));
    EXPECT_EQ(LeitorXlsx(primeiro).texto("B4"), "PRIMEIRA");
    EXPECT_EQ(LeitorXlsx(segundo).texto("B4"), "SEGUNDA");
}

// The export hands nothing back to the screen that called it: the workbook
// goes to the user, and the file is told only where it could not be opened.
TEST(ExportarGridAssinatura, NothingHandedBackToTheCaller) {
    static_assert(std::is_void_v<decltype(EXPORTAR_GRID_EXCEL(std::declval<const FlexGrid &>(), QString(),
                                                               std::declval<const QString &>()))>);
}

TEST_F(ExportarGrid, OnlyTheHeaderExportsNothing) {
    FlexGrid g;
    encher(g, 2, {"A\tB"});
    EXPORTAR_GRID_EXCEL(g, "T", "L");
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}


// A workbook that cannot be written (a documents folder that cannot be
// made) is tried once more; the second failure rises to the calling
// screen's routine, whose handler reports it. The export itself shows no
// message and opens nothing.
TEST_F(ExportarGrid, AWorkbookThatCannotBeWrittenRisesToTheCaller) {
    DialogsRoteirizados dlg;
    FlexGrid g;
    encher(g, 2, {"A\tB", "1\tUM"});
    setPastaDocumentos(QDir(pasta.path()).filePath("arquivo/pasta"));
    QFile bloqueio(QDir(pasta.path()).filePath("arquivo"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_ANY_THROW(EXPORTAR_GRID_EXCEL(g, "T", ""));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(dlg.textos().isEmpty());
}

}  // namespace
