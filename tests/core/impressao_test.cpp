/*
 * Checks the report printing routines, the choice of a printer and the output to PDF. Layout tests
 * install a recording printer as the current one, call the routines and read back lines by page
 * and number; the PDF tests let the program create its Qt printer and examine the files and page
 * counts. The current printer, printer list, file opener, documents folder and dialogs are global
 * settings. They have to be in place before the printing that uses them, and the tests put them
 * back so that the next one does not inherit them.
 */
#include "core/impressao.h"
#include "core/imprimir_copias.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"
#include "platform/area_trabalho.h"
#include "platform/impressora.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class Impressao : public ::testing::Test {
protected:
    // Borrowed pointer: the global current printer owns the object, so this is valid only until
    // setImpressoraAtual is called again.
    ImpressoraGravadora *p = nullptr;
    void usar(int colunas, int linhas = 60) {
        auto g = std::make_unique<ImpressoraGravadora>(colunas, linhas);
        // Taken before the move, which leaves g empty.
        p = g.get();
        setImpressoraAtual(std::move(g));
    }
    void TearDown() override { setImpressoraAtual(nullptr); }
};

// Print columns count from 1 and mid() from 0, so offset 29 is column 30 and offset 194 is column
// 195. The page text is compared to the end of the line, its trailing space included.
TEST_F(Impressao, HeaderPositionsByColumn) {
    usar(210);
    EXPECT_EQ(IMPRIMIR_CABECALHO("RELPSE", "1.01", "NORMAL", 3), 0);
    EXPECT_EQ(p->linhaImpressa(1, 1), QString(210, '-'));
    EXPECT_EQ(p->linhaImpressa(1, 2), "");
    const QString l3 = p->linhaImpressa(1, 3);
    EXPECT_TRUE(l3.startsWith("RELPSE"));
    EXPECT_EQ(l3.mid(29, 12), u"Versão.:1.01"_s);
    EXPECT_EQ(l3.mid(194), u"Pág .: 3 "_s);
    EXPECT_FALSE(l3.contains(u"REIMPRESSÃO"_s));
    EXPECT_EQ(p->CurrentX, 0);  // the line was ended
    EXPECT_EQ(p->CurrentY, 3);
}

TEST_F(Impressao, ReprintMarkOnlyForTheExactFlag) {
    const struct {
        const char *flag;
        bool marca;
    } casos[] = {{"REIMPRIMIR", true}, {"NORMAL", false}, {"reimprimir", false}, {"", false}};
    for (const auto &c : casos) {
        usar(210);
        IMPRIMIR_CABECALHO("T", "1", c.flag, 1);
        EXPECT_EQ(p->linhaImpressa(1, 3).mid(64, 11) == u"REIMPRESSÃO"_s, c.marca) << c.flag;
    }
}

// The 35 characters run past column 30, where the version starts, so the version goes to column 30
// of the following line and the header ends at 4 instead of 3.
TEST_F(Impressao, LongTitlePushesTheVersionToTheNextLine) {
    usar(210);
    IMPRIMIR_CABECALHO(QString(35, 'T'), "2.00", "NORMAL", 1);
    EXPECT_EQ(p->linhaImpressa(1, 3), QString(35, 'T'));
    EXPECT_EQ(p->linhaImpressa(1, 4).mid(29, 12), u"Versão.:2.00"_s);
    EXPECT_EQ(p->CurrentY, 4);  // one line more
}

// The page text starts at column 130 and has 10 characters, so the position ends at 129 + 10 =
// 139. CurrentY stays at 2 because the third line is not ended; the caller has to end it before
// printing rows.
TEST_F(Impressao, NarrowHeaderLeavesTheLineOpen) {
    usar(150);
    IMPRIMIR_CABECALHO_B("0057-RDPDREPARO", "1.01", "NORMAL", 12);
    EXPECT_EQ(p->linhaImpressa(1, 3).mid(129), u"Pág .: 12 "_s);
    EXPECT_EQ(p->CurrentY, 2);
    EXPECT_EQ(p->CurrentX, 139);
}

TEST_F(Impressao, RuledLinePrintsWholeRepetitionsOnly) {
    usar(302);
    p->CurrentX = 40;
    IMPRIMIR_LINHA("-.-");
    // 302 columns hold 100 whole repetitions of 3 characters, one item each, ending at 300.
    // Starting from column 40 would have left room for only 87, so the rule begins at the left
    // edge whatever the position was.
    EXPECT_EQ(p->itens.size(), 100);
    EXPECT_EQ(p->CurrentX, 300);
    EXPECT_EQ(p->CurrentY, 0);
    IMPRIMIR_LINHA("");  // nothing to repeat
    EXPECT_EQ(p->itens.size(), 100);
}

TEST_F(Impressao, TitleGoesToTheTopWithDateAndTime) {
    usar(200);
    for (int i = 0; i < 10; ++i) p->NovaLinha();
    IMPRIMIR_TITULO_DATAHORA("FIRMA LTDA");
    const QString l1 = p->linhaImpressa(1, 1);
    EXPECT_TRUE(l1.startsWith("FIRMA LTDA"));
    EXPECT_EQ(l1.mid(134, 10), "KORVANDE18");
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}  \\d\\d:\\d\\d:\\d\\d$").match(l1.mid(149)).hasMatch())
        << l1.mid(149).toStdString();
    // Leaves the top line again; without this, CurrentY would be 0 even if the second form did not
    // return there.
    p->NovaLinha();
    IMPRIMIR_TITULO_DATAHORA_B("X");
    EXPECT_EQ(p->linhaImpressa(1, 1).mid(79, 10), "KORVANDE18");
    EXPECT_EQ(p->CurrentY, 0);
}

TEST_F(Impressao, ReportOverSeveralPages) {
    usar(210, 20);
    Impressora &imp = impressoraAtual();
    IMPRIMIR_TITULO_DATAHORA("FIRMA");
    // The title leaves its line open, so it is ended here before the header starts with its rule.
    imp.NovaLinha();
    int pagina = 1;
    IMPRIMIR_CABECALHO("RELPSE", "1.01", "NORMAL", pagina);
    // No page is asked for: ending the twentieth line turns the page. The 4 + 30 lines thus leave
    // 14 on page 2.
    for (int i = 1; i <= 30; ++i) {
        imp.Tab(5);
        imp.Print(QStringLiteral("LINHA %1").arg(i));
        imp.NovaLinha();
    }
    imp.EndDoc();
    EXPECT_EQ(p->documentos, 1);
    // Counts the page turned when it filled up; the last page, closed by EndDoc, is not included.
    EXPECT_EQ(p->paginasTerminadas, 1);
    // 4 lines of title and header, then 16 data lines fill page 1.
    EXPECT_EQ(p->linhaImpressa(1, 20), "    LINHA 16");
    EXPECT_EQ(p->linhaImpressa(2, 1), "    LINHA 17");
    EXPECT_EQ(p->linhaImpressa(2, 14), "    LINHA 30");
    EXPECT_EQ(imp.Page(), 1);  // a new document starts again at page 1
}

// The name kept is the spelling in the list, not the one passed in. "INDISPONIVEL", which
// BUSCAR_IMPRESSORA returns when it has no device, matches nothing here and leaves the earlier
// choice as it was.
TEST_F(Impressao, PrinterChosenByDeviceNameIgnoringCase) {
    usar(100);
    setListaImpressoras([] { return QStringList{"PDF", "Laser Sala 2", "laser sala 2"}; });
    SELECIONAR_IMPRESSORA("LASER SALA 2");
    EXPECT_EQ(dispositivoEscolhido(), "Laser Sala 2");  // the first match
    SELECIONAR_IMPRESSORA("INDISPONIVEL");
    EXPECT_EQ(dispositivoEscolhido(), "Laser Sala 2");
    setListaImpressoras(nullptr);
}

TEST(ImpressaoPdf, WithoutPrintersTheReportGoesToAPdfInDocuments) {
    QTemporaryDir pasta;
    setPastaDocumentos(pasta.path());
    QStringList abertos;
    setAbridorArquivos([&](const QString &f) {
        abertos << f;
        return true;
    });
    // Set before the current printer is dropped, because the next call to impressoraAtual()
    // creates a new one, and with an empty list that one has no device name.
    setListaImpressoras([] { return QStringList{}; });
    setImpressoraAtual(nullptr);
    auto *q = dynamic_cast<ImpressoraQt *>(&impressoraAtual());
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->DeviceName().isEmpty());
    IMPRIMIR_TITULO_DATAHORA("FIRMA");
    q->NovaLinha();
    IMPRIMIR_CABECALHO("RELPSE", "1.01", "NORMAL", 1);
    // The title's date runs past a portrait page, which is then printed
    // smaller and holds more lines: twice a full-size page's lines still
    // take two pages.
    const int porPagina = int(q->ScaleHeight() / q->TextHeight());
    // With the title and header lines already on page 1, this is more than two full-size pages
    // hold, so staying at page 2 depends on the smaller print.
    for (int i = 0; i < 2 * porPagina; ++i) {
        q->Print(QStringLiteral("LINHA %1").arg(i));
        q->NovaLinha();
    }
    EXPECT_EQ(q->Page(), 2);
    q->EndDoc();
    // EndDoc hands the finished file to the opener, once for the document.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], q->arquivoPdf());
    EXPECT_TRUE(abertos[0].startsWith(pasta.path()));
    QFile f(abertos[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The line end in the pattern keeps the "/Type /Pages" tree node out of the count.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 2);
    setImpressoraAtual(nullptr);
    setListaImpressoras(nullptr);
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
}

// A print into a file goes to the file chosen in the printer dialog, even on
// a computer with printers, each copy beside the first, and the success
// message says where they are.
TEST(ImpressaoPdf, PrintIntoAFileGoesToTheChosenFileAndSaysWhere) {
    QTemporaryDir pasta;
    setPastaDocumentos(pasta.path());
    setAbridorArquivos([](const QString &) { return false; });
    setListaImpressoras([] { return QStringList{"Laser Sala 2"}; });
    setImpressoraAtual(nullptr);
    DialogsRoteirizados roteiro;
    roteiro.impressora = QStringLiteral("PDF");
    // Two copies run the job twice, and the second file takes the chosen name with _2 before the
    // extension.
    roteiro.copias = 2;
    setDialogs(&roteiro);
    const QString escolhido = pasta.filePath("saida/relatorio.pdf");
    QDir().mkpath(pasta.filePath("saida"));
    usarArquivoPdf(escolhido);  // as the real dialog does for its output file
    const bool impresso = imprimirCopias([] {
        impressoraAtual().Print(QStringLiteral("LINHA"));
        impressoraAtual().EndDoc();
        return true;
    });
    EXPECT_TRUE(impresso);
    EXPECT_TRUE(QFileInfo::exists(escolhido));
    const QString segunda = pasta.filePath("saida/relatorio_2.pdf");
    EXPECT_TRUE(QFileInfo::exists(segunda));
    // entryList does not enter subfolders, so this looks only at the documents folder itself,
    // where no file with the default name may appear beside the chosen ones.
    EXPECT_TRUE(QDir(pasta.path()).entryList({"KORVANDE_*.pdf"}, QDir::Files).isEmpty());
    ASSERT_EQ(roteiro.textos().size(), 1);
    const QString msg = roteiro.textos()[0];
    EXPECT_TRUE(msg.startsWith("Relatorios Impressos Com Sucesso !!!!")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(escolhido))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(segunda))) << msg.toStdString();
    // The next print, to a printer this time, names no file.
    roteiro.limpar();
    usarArquivoPdf(QString());
    setImpressoraAtual(std::make_unique<ImpressoraGravadora>());
    roteiro.impressora = QStringLiteral("GRAVADORA");
    roteiro.copias = 1;
    imprimirCopias([] {
        impressoraAtual().Print(QStringLiteral("LINHA"));
        impressoraAtual().EndDoc();
        return true;
    });
    // Compared whole, not by its start as above: a path left over from the earlier print would
    // fail here.
    EXPECT_EQ(roteiro.textos(), QStringList{"Relatorios Impressos Com Sucesso !!!!"});
    // roteiro is a local object, so the global pointer to it must go before the test returns.
    setDialogs(nullptr);
    setImpressoraAtual(nullptr);
    setListaImpressoras(nullptr);
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
}

// A listing wider than the page is printed smaller as a whole, so its last
// column lands on the paper, and the page breaks where the smaller lines
// fill it; a page that fits keeps its size.
TEST(ImpressaoPdf, PageWiderThanThePaperIsPrintedSmaller) {
    QTemporaryDir pasta;
    setPastaDocumentos(pasta.path());
    setAbridorArquivos([](const QString &) { return true; });
    setListaImpressoras([] { return QStringList{}; });
    setImpressoraAtual(nullptr);
    auto *q = dynamic_cast<ImpressoraQt *>(&impressoraAtual());
    ASSERT_NE(q, nullptr);
    q->setPaisagem(true);
    QFont f = q->fonte();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSize(10);
    q->setFonte(f);
    // Measured after the orientation and font are set, since both change how many columns fit.
    const int cabem = int(q->ScaleWidth() / q->larguraColuna());
    q->Print(QStringLiteral("CABE"));
    q->NovaLinha();
    q->NewPage();
    q->Print(QStringLiteral("X"));  // the new page starts with something of its own
    // Page 1 is finished and page 2 already begun, so this is the scale of the finished page,
    // which held only a short text.
    EXPECT_DOUBLE_EQ(q->escalaUltimaPagina(), 1.0);
    // Forty columns beyond what fits, so the text starts past the right edge at full size.
    q->Tab(cabem + 40);
    q->Print(QStringLiteral("ULTIMA COLUNA"));
    q->NovaLinha();
    // Made smaller, the page holds more lines than at its full size: a
    // listing's page of that many lines stays on one sheet.
    const int porPagina = int(q->ScaleHeight() / q->TextHeight());
    // With the wide line above, this is at least four lines more than a full-size page holds, yet
    // the page number must stay at 2.
    for (int i = 0; i < porPagina + 3; ++i) {
        q->Print(QStringLiteral("LINHA %1").arg(i));
        q->NovaLinha();
    }
    EXPECT_EQ(q->Page(), 2);
    q->EndDoc();
    // Read after EndDoc, when page 2 is the last finished page.
    const double escala = q->escalaUltimaPagina();
    EXPECT_LT(escala, 1.0);
    EXPECT_GT(escala, 0.6);  // still readable
    setImpressoraAtual(nullptr);
    setListaImpressoras(nullptr);
    setAbridorArquivos(nullptr);
    setPastaDocumentos(QString());
}

class ImpressoraComputador : public BancoTeste {};

// Each way of having no device gives the same "INDISPONIVEL": a null column (CUPOM), a kind in
// other letter case ("Relatorio"), a row in state X (computer 5) and a computer without a row (6).
// Callers get a text in all these cases and have to compare it to know that no device was found.
TEST_P(ImpressoraComputador, DeviceOfTheComputerForAKind) {
    sql("INSERT INTO korvande_computador_printer (cCUDRU, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, "
        "DEVICE_DANFE, SIT_REG) VALUES (4, 'ZEBRA', 'LASER', NULL, 'DANFE01', 'E')");
    sql("INSERT INTO korvande_computador_printer (cCUDRU, DEVICE_RELATORIO, SIT_REG) VALUES (5, 'VELHA', 'X')");
    const struct {
        const char *tipo;
        qint16 cudru;
        QString esperado;
    } casos[] = {
        {"ETIQUETA", 4, "ZEBRA"}, {"RELATORIO", 4, "LASER"},      {"DANFE", 4, "DANFE01"},
        {"CUPOM", 4, "INDISPONIVEL"}, {"Relatorio", 4, "INDISPONIVEL"}, {"RELATORIO", 5, "INDISPONIVEL"},
        {"RELATORIO", 6, "INDISPONIVEL"},
    };
    for (const auto &c : casos) EXPECT_EQ(BUSCAR_IMPRESSORA(c.tipo, c.cudru), c.esperado) << c.tipo << c.cudru;
}

KORV_NOS_DOIS_MOTORES(ImpressoraComputador);

}  // namespace
