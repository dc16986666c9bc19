#include "core/exportar_grid.h"
#include "exportar_grid_leitor.h"
#include "platform/area_trabalho.h"
#include "platform/flexgrid.h"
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
            "002\t\ty\t10,50\t" + QString(QChar(0xFD)) + "X"});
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
    // Text stays text: no formula, no number.
    EXPECT_EQ(x.texto("C4"), "=SOMA(A1:A2)");
    EXPECT_FALSE(x.celulas["C4"].formula);
    EXPECT_EQ(x.texto("A5"), "002");
    for (const char *r : {"A4", "C4", "A5", "C5"}) EXPECT_EQ(x.celulas[r].tipo, "s") << r;
    // Row 6 empty, legend in A7.
    EXPECT_EQ(x.texto("A7"), "LEGENDA: TESTE");
    EXPECT_EQ(x.maiorLinha, 7);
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

TEST_F(ExportarGrid, OnlyTheHeaderExportsNothing) {
    FlexGrid g;
    encher(g, 2, {"A\tB"});
    EXPECT_EQ(EXPORTAR_GRID_EXCEL(g, "T", "L"), "");
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
