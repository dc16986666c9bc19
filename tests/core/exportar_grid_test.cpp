#include "core/exportar_grid.h"
#include "exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
#include "platform/planilha.h"
#include "platform/scripted_dialogs.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QTemporaryDir>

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
    const QString arquivo = EXPORTAR_GRID_EXCEL(g, "RELATORIO DEREC", "LEGENDA: TESTE");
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
    // A formula stays text; a number becomes a number, a code keeps its zeros.
    EXPECT_EQ(x.texto("C4"), "=SOMA(A1:A2)");
    EXPECT_FALSE(x.celulas["C4"].formula);
    EXPECT_EQ(x.texto("A5"), "002");
    for (const char *r : {"C4", "A5"}) EXPECT_EQ(x.celulas[r].tipo, "s") << r;
    EXPECT_EQ(x.celulas["A4"].tipo, "");
    EXPECT_EQ(x.texto("A4"), "1");
    EXPECT_EQ(x.celulas["C5"].tipo, "");
    EXPECT_EQ(x.texto("C5"), "10.5");
    EXPECT_EQ(x.celulas["C5"].formato, "0.00");  // shown with its two decimals
    EXPECT_EQ(x.texto("C6"), "1.234");  // a decimal column's value, not the grouped 1234
    EXPECT_EQ(x.celulas["C6"].formato, "0.000");
    // A long whole number (a document typed without its mask) shows all its
    // digits, not the spreadsheet's exponent form of 12 digits and more.
    EXPECT_EQ(x.celulas["A6"].tipo, "");
    EXPECT_EQ(x.texto("A6"), "11222333000181");
    EXPECT_EQ(x.celulas["A6"].formato, "0");
    EXPECT_EQ(x.celulas["A4"].formato, "General");
    // The sheet has a Portuguese name.
    EXPECT_TRUE(x.parte("xl/workbook.xml").contains("name=\"Plan1\"")) << x.parte("xl/workbook.xml").constData();
    // Row 7 empty, legend in A8.
    EXPECT_EQ(x.texto("A8"), "LEGENDA: TESTE");
    EXPECT_EQ(x.maiorLinha, 8);
}

TEST_F(ExportarGrid, HiddenFirstColumnAndNoLegend) {
    FlexGrid g;
    encher(g, 3, {"ID\tA\tB", "7\t" + QString(QChar(0xFD)) + "\tb"});
    g.setColWidth(0, 0);
    LeitorXlsx x(EXPORTAR_GRID_EXCEL(g, "T", ""));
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
    setAbridorArquivos([](const QString &) { return false; });
    DialogsRoteirizados roteiro;
    setDialogs(&roteiro);
    FlexGrid g;
    encher(g, 2, {"A\tB", "1\tx"});
    const QString arquivo = EXPORTAR_GRID_EXCEL(g, "T", "");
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
    const QString primeiro = EXPORTAR_GRID_EXCEL(g, "T", "");
    encher(g, 2, {"A\tB", "2\tSEGUNDA"});
    const QString segundo = EXPORTAR_GRID_EXCEL(g, "T", "");
    EXPECT_NE(primeiro, segundo);
    EXPECT_EQ(abertos, (QStringList{primeiro, segundo}));
    EXPECT_EQ(LeitorXlsx(primeiro).texto("B4"), "PRIMEIRA");
    EXPECT_EQ(LeitorXlsx(segundo).texto("B4"), "SEGUNDA");
}

TEST_F(ExportarGrid, OnlyTheHeaderExportsNothing) {
    FlexGrid g;
    encher(g, 2, {"A\tB"});
    EXPECT_EQ(EXPORTAR_GRID_EXCEL(g, "T", "L"), "");
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
