#include "platform/aplicacao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/scripted_dialogs.h"
#include "platform/tabstrip.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QBrush>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstdio>
#include <cstdlib>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

using namespace korv;

TEST(MaskEdBox, TextoGuardaOsCaracteresDeAviso) {
    struct Caso {
        const char *mascara, *vazio, *digitado, *texto, *clip;
    };
    const Caso casos[] = {
        {"#####-###", "_____-___", "01310100", "01310-100", "01310100"},
        {"##/##/####", "__/__/____", "17122026", "17/12/2026", "17122026"},
        {"##.###.###/####-##", "__.___.___/____-__", "11222333000181", "11.222.333/0001-81", "11222333000181"},
        {"###.###.###-##", "___.___.___-__", "123", "123.___.___-__", "123"},
    };
    for (const auto &c : casos) {
        MaskEdBox m;
        m.setMask(c.mascara);
        EXPECT_EQ(m.Text(), c.vazio) << c.mascara;
        EXPECT_EQ(m.textoVazio(), c.vazio);
        QTest::keyClicks(&m, c.digitado);
        EXPECT_EQ(m.Text(), c.texto) << c.mascara;
        EXPECT_EQ(m.ClipText(), c.clip) << c.mascara;
        m.setMaskText(c.vazio);
        EXPECT_EQ(m.Text(), c.vazio);
        m.setMaskText(c.texto);
        EXPECT_EQ(m.Text(), c.texto);
    }
}

// A click past the typed characters (or in an empty box) leaves the cursor
// on the first unfilled position, so digits typed next are kept; a click
// inside the typed characters keeps its place.
TEST(MaskEdBox, CliqueAlemDoTextoVaiAPrimeiraPosicaoLivre) {
    struct Caso {
        const char *mascara, *antes, *depois, *texto;
        int livre;
    };
    const Caso casos[] = {
        {"AA.AAA.AAA/AAAA-##", "", "1122", "11.22_.___/____-__", 0},
        {"#####-###", "013", "10", "01310-___", 3},
        {"##/##/####", "1712", "2026", "17/12/2026", 6},
    };
    for (const auto &c : casos) {
        MaskEdBox m;
        m.setMask(c.mascara);
        m.resize(400, 24);
        m.show();
        QTest::keyClicks(&m, c.antes);
        QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(m.width() - 4, m.height() / 2));
        EXPECT_EQ(m.cursorPosition(), c.livre) << c.mascara;
        QTest::keyClicks(&m, c.depois);
        EXPECT_EQ(m.Text(), QString::fromLatin1(c.texto)) << c.mascara;
    }
    MaskEdBox m;
    m.setMask(QStringLiteral("#####-###"));
    m.resize(400, 24);
    m.show();
    QTest::keyClicks(&m, QStringLiteral("01310100"));
    QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(3, m.height() / 2));
    EXPECT_EQ(m.cursorPosition(), 0);
}

// The focus given by the program (Enter moving on from the field before)
// puts the cursor on the first blank place, so the digits typed are kept.
TEST(MaskEdBox, FocoDadoPeloProgramaVaiAPrimeiraPosicaoLivre) {
    QWidget w;
    auto *antes = new QLineEdit(&w);
    auto *m = new MaskEdBox(&w);
    m->setMask(QStringLiteral("####-####"));
    m->move(0, 40);
    w.show();
    QApplication::setActiveWindow(&w);
    antes->setFocus();
    m->setCursorPosition(m->Text().size());
    m->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(m->cursorPosition(), 0);
    QTest::keyClicks(m, QStringLiteral("33334444"));
    EXPECT_EQ(m->Text(), "3333-4444");
}

// A phone box takes a ninth digit in its mask's nine-digit form, the form
// a stored nine-digit number is shown in; eight digits keep the eight-digit
// form, typed or stored. A ninth digit typed before the first one goes in
// front (a landline's number made a mobile's).
TEST(MaskEdBox, CaixaDeFoneTomaONonoDigito) {
    struct Caso {
        const char *mascara, *vazio, *nove, *oito, *noveNaFrente, *guardadoNove;
    };
    const Caso casos[] = {
        {"####-####", "____-____", "98765-4321", "9876-5432", "99876-5432", "91234-5678"},
        {"####.####", "____.____", "9.8765.4321", "9876.5432", "9.9876.5432", "9.1234.5678"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mascara);
        MaskEdBox m;
        m.setMask(QString::fromLatin1(c.mascara));
        caixaFone(&m);
        EXPECT_EQ(m.Text(), c.vazio);
        QTest::keyClicks(&m, QStringLiteral("987654321"));
        EXPECT_EQ(m.Text(), c.nove);
        EXPECT_EQ(m.ClipText(), "987654321");
        // Erasing the ninth brings the eight-digit form back, typing it again the nine.
        QTest::keyClick(&m, Qt::Key_Backspace);
        EXPECT_EQ(m.Text(), c.oito);
        QTest::keyClick(&m, Qt::Key_1);
        EXPECT_EQ(m.Text(), c.nove);
        m.setMaskText(m.textoVazio());
        EXPECT_EQ(m.Text(), c.vazio);
        m.setCursorPosition(0);
        QTest::keyClicks(&m, QStringLiteral("98765432"));
        EXPECT_EQ(m.Text(), c.oito);
        m.setCursorPosition(0);
        QTest::keyClick(&m, Qt::Key_9);
        EXPECT_EQ(m.Text(), c.noveNaFrente);
        // Stored numbers, in the box's forms or in another's digits.
        m.setMaskText(QString::fromLatin1(c.guardadoNove));
        EXPECT_EQ(m.Text(), c.guardadoNove);
        m.setMaskText(QStringLiteral("912345678"));
        EXPECT_EQ(m.Text(), c.guardadoNove);
        m.setMaskText(QString::fromLatin1(c.oito));
        EXPECT_EQ(m.Text(), c.oito);
        m.setMaskText(QString::fromLatin1(c.vazio));
        EXPECT_EQ(m.Text(), c.vazio);
        // The same forms given to a number's digits.
        EXPECT_EQ(foneNaMascara(QStringLiteral("987654321"), QString::fromLatin1(c.mascara)), c.nove);
        EXPECT_EQ(foneNaMascara(QStringLiteral("98765432"), QString::fromLatin1(c.mascara)), c.oito);
        EXPECT_EQ(foneNaMascara(QStringLiteral("9876543"), QString::fromLatin1(c.mascara)), "");
    }
    EXPECT_EQ(mascaraNoveDigitos(QStringLiteral("#####-###")), "");
}

// A number pasted into a phone box is kept whole as typing keeps it: nine
// digits take the nine-digit form, eight the eight-digit one, whether the
// paste comes from the keyboard or from the box's own menu, and a paste over
// the selected digits replaces them.
TEST(MaskEdBox, FoneColadoFicaInteiro) {
    struct Caso {
        const char *colado, *antes, *depois;
    };
    const Caso casos[] = {
        {"987654321", "", "98765-4321"},
        {"98765-4321", "", "98765-4321"},
        {"98765432", "", "9876-5432"},
        {"9", "8765-4321", "98765-4321"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.colado);
        MaskEdBox m;
        m.setMask(QLatin1String(MASCARA_FONE));
        caixaFone(&m);
        m.setMaskText(*c.antes ? QString::fromLatin1(c.antes) : m.textoVazio());
        m.setCursorPosition(0);
        QApplication::clipboard()->setText(QString::fromLatin1(c.colado));
        QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m.Text(), c.depois);
    }
    // Over a selection, and through the menu's paste.
    MaskEdBox m;
    m.setMask(QLatin1String(MASCARA_FONE));
    caixaFone(&m);
    m.setMaskText(QStringLiteral("1234-5678"));
    m.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("912345678"));
    QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m.Text(), "91234-5678");
    EXPECT_EQ(m.ClipText(), "912345678");
    m.setMaskText(m.textoVazio());
    m.setCursorPosition(0);
    m.colar();
    EXPECT_EQ(m.Text(), "91234-5678");
}

// Of a pair of eight- and nine-digit boxes that two options show in turn, a
// ninth digit typed into the full eight-digit box chooses the nine-digit
// option and goes on in its box; with the option out of view the
// eight-digit box takes the nine-digit form itself.
TEST(MaskEdBox, NonoDigitoPassaParaACaixaDeNove) {
    QWidget w;
    auto *lay = new QVBoxLayout(&w);
    auto *opcoes = new QWidget(&w);
    auto *lo = new QVBoxLayout(opcoes);
    auto *opt8 = new QRadioButton(QStringLiteral("8 DIGITOS"), opcoes);
    auto *opt9 = new QRadioButton(QStringLiteral("9 DIGITOS"), opcoes);
    lo->addWidget(opt8);
    lo->addWidget(opt9);
    auto *oito = new MaskEdBox(&w);
    auto *nove = new MaskEdBox(&w);
    oito->setMask(QLatin1String(MASCARA_FONE_PONTO));
    nove->setMask(QStringLiteral("#.####.####"));
    for (QWidget *x : std::initializer_list<QWidget *>{opcoes, oito, nove}) lay->addWidget(x);
    int cliques = 0;
    QObject::connect(opt9, &QRadioButton::clicked, &w, [&] {
        ++cliques;
        nove->show();
        oito->hide();
    });
    parFone(oito, opt9, nove);
    opt8->setChecked(true);
    nove->hide();
    w.show();
    QApplication::setActiveWindow(&w);
    oito->setFocus();
    QTest::keyClicks(oito, QStringLiteral("98765432"));
    EXPECT_EQ(oito->Text(), "9876.5432");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_TRUE(opt9->isChecked());
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(nove->Text(), "9.8765.4321");
    EXPECT_EQ(QApplication::focusWidget(), nove);
    EXPECT_EQ(oito->Text(), "9876.5432");
    // The options hidden: the eight-digit box keeps the ninth digit.
    opcoes->hide();
    oito->show();
    oito->setMaskText(oito->textoVazio());
    oito->setCursorPosition(0);
    oito->setFocus();
    QTest::keyClicks(oito, QStringLiteral("987654321"));
    EXPECT_EQ(oito->Text(), "9.8765.4321");
    EXPECT_EQ(cliques, 1);
}

// The CNPJ box takes letters in its first twelve places, shown as capitals
// whatever their case, and digits only in the two check places.
TEST(MaskEdBox, CnpjComLetrasMaiusculas) {
    MaskEdBox m;
    m.setMask(QLatin1String(MASCARA_CNPJ));
    EXPECT_EQ(m.Text(), "__.___.___/____-__");
    EXPECT_EQ(m.textoVazio(), "__.___.___/____-__");
    QTest::keyClicks(&m, QStringLiteral("12abc34501deX35"));
    EXPECT_EQ(m.Text(), "12.ABC.345/01DE-35");
    EXPECT_EQ(m.ClipText(), "12ABC34501DE35");
    m.setMaskText(QStringLiteral("12.abc.345/01de-35"));
    EXPECT_EQ(m.Text(), "12.ABC.345/01DE-35");
    m.setMaskText(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(m.Text(), "11.222.333/0001-81");
}

TEST(FlexGrid, MatrizLarguraEMuitasLinhas) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(1);
    g.setTextMatrix(0, 0, "CODIGO");
    g.setColWidth(2, 0);
    EXPECT_TRUE(g.isColumnHidden(2));
    g.setColWidth(1, 1500);
    EXPECT_EQ(g.columnWidth(1), 100);
    g.AddItem("1\tUM\toculto");
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), "UM");
    EXPECT_THROW(g.TextMatrix(5, 0), std::out_of_range);
    QVector<QVector<QString>> muitas(200000, QVector<QString>{"a", "b", "c"});
    g.setLinhas(muitas);
    EXPECT_EQ(g.Rows(), 200001);
    EXPECT_EQ(g.TextMatrix(0, 0), "CODIGO");
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 200000);
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 0), "");
}

// Titles and key texts are shown whole at the grid's font, whatever the
// designed width; the title row keeps one look, empty or filled.
TEST(FlexGrid, TitulosETextosInteirosECabecalhoDeUmSoEstilo) {
    FlexGrid g;
    g.definirColunas({{"CODIGO", 300, Alinhamento::Esquerda}, {"CEP", 400, Alinhamento::Esquerda},
                      {"TELEFONE", 200, Alinhamento::Esquerda}, {"OCULTA", 0, Alinhamento::Esquerda}});
    QFont negrito = g.font();
    negrito.setBold(true);
    EXPECT_GE(g.columnWidth(0), QFontMetrics(negrito).horizontalAdvance("CODIGO"));
    EXPECT_GE(g.columnWidth(2), QFontMetrics(negrito).horizontalAdvance("TELEFONE"));
    EXPECT_EQ(g.ColWidth(0), 300);
    EXPECT_TRUE(g.isColumnHidden(3));
    g.setLinhas({{"1", "01310-100", "(11) 3333-4444", "x"}});
    EXPECT_GE(g.columnWidth(1), QFontMetrics(g.font()).horizontalAdvance("01310-100"));
    EXPECT_GE(g.columnWidth(2), QFontMetrics(g.font()).horizontalAdvance("(11) 3333-4444"));
    g.AddItem("2\t01310-100\t(011) 93333-44445\tx");
    EXPECT_GE(g.columnWidth(2), QFontMetrics(g.font()).horizontalAdvance("(011) 93333-44445"));
    // The title row is never painted as selected, even as the current row.
    g.setRow(0);
    EXPECT_FALSE(g.modelo()->flags(g.modelo()->index(0, 1)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(g.selectionModel()->isRowSelected(0, {}));
    g.setRow(1);
    EXPECT_TRUE(g.selectionModel()->isRowSelected(1, {}));
}

// A result goes into the grid as the driver gives it (texts, numbers,
// nulls as empty cells, from a given column); a new result replaces a large
// earlier one whole, and a long text met in any of the first rows widens its
// column as one typed cell by cell would.
TEST(FlexGrid, CarregaResultadoESubstituiOAnterior) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grade"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (N INTEGER, NOME TEXT, X TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < 20000) "
            "INSERT INTO T SELECT I, 'NOME ' || I, CASE WHEN I % 2 = 0 THEN NULL ELSE 'Ç' END FROM S")));
        FlexGrid g;
        g.definirColunas({{"", 0, Alinhamento::Esquerda}, {"N", 300, Alinhamento::Direita},
                          {"NOME", 600, Alinhamento::Esquerda}, {"X", 300, Alinhamento::Centro}});
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT N, NOME, X FROM T ORDER BY N")));
        g.carregar(q, 1);
        ASSERT_EQ(g.Rows(), 20001);
        EXPECT_EQ(g.TextMatrix(0, 2), "NOME");
        EXPECT_EQ(g.TextMatrix(1, 0), "");
        EXPECT_EQ(g.TextMatrix(1, 1), "1");
        EXPECT_EQ(g.TextMatrix(20000, 2), "NOME 20000");
        EXPECT_EQ(g.TextMatrix(1, 3), "Ç");
        EXPECT_EQ(g.TextMatrix(2, 3), "");

        const QString longo = QStringLiteral("UM NOME BEM MAIS LONGO DO QUE A COLUNA PREVISTA PARA ELE");
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE T SET NOME = '%1' WHERE N = 300").arg(longo)));
        g.definirColunas({{"", 0, Alinhamento::Esquerda}, {"N", 300, Alinhamento::Direita},
                          {"NOME", 600, Alinhamento::Esquerda}, {"X", 300, Alinhamento::Centro}});
        EXPECT_EQ(g.Rows(), 1);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT N, NOME FROM T WHERE N <= 400 ORDER BY N")));
        g.carregar(q, 1);
        EXPECT_EQ(g.Rows(), 401);
        EXPECT_EQ(g.TextMatrix(300, 2), longo);
        EXPECT_EQ(g.TextMatrix(300, 3), "");
        EXPECT_GE(g.columnWidth(2), QFontMetrics(g.font()).horizontalAdvance(longo));
        FlexGrid celula;
        celula.definirColunas({{"", 0, Alinhamento::Esquerda}, {"N", 300, Alinhamento::Direita},
                               {"NOME", 600, Alinhamento::Esquerda}, {"X", 300, Alinhamento::Centro}});
        celula.setRows(2);
        celula.setTextMatrix(1, 2, longo);
        EXPECT_EQ(g.columnWidth(2), celula.columnWidth(2));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grade"));
}

// The texts of a loaded result are ordinary texts for whoever reads them:
// a copy outlives the grid's next result (whose texts may reuse the memory
// of the first), a change to a copy or to a cell touches nothing else, and
// every text ends where its size says.
TEST(FlexGrid, TextosDeUmResultadoSaoTextosComoOutros) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("textos"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (N INTEGER, NOME TEXT, V REAL)")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < 30000) "
            "INSERT INTO T SELECT I - 5, 'CONSTRUÇÃO ' || I, I / 4.0 FROM S")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES (NULL, '', NULL), (-9223372036854775807, '%1', 0.5)")
                               .arg(QString(5000, QLatin1Char('X')))));
        const QVector<ColunaGrade> colunas = {
            {"N", 600, Alinhamento::Direita}, {"NOME", 2000, Alinhamento::Esquerda}, {"V", 600, Alinhamento::Direita}};
        FlexGrid g;
        g.definirColunas(colunas);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT N, NOME, V FROM T ORDER BY rowid")));
        g.carregar(q);
        ASSERT_EQ(g.Rows(), 30003);
        EXPECT_EQ(g.TextMatrix(1, 0), "-4");
        EXPECT_EQ(g.TextMatrix(30000, 1), "CONSTRUÇÃO 30000");
        EXPECT_EQ(g.TextMatrix(30000, 2), "7500");
        EXPECT_EQ(g.TextMatrix(30001, 0), "");
        EXPECT_EQ(g.TextMatrix(30001, 1), "");
        EXPECT_EQ(g.TextMatrix(30001, 2), "");
        EXPECT_EQ(g.TextMatrix(30002, 0), "-9223372036854775807");
        EXPECT_EQ(g.TextMatrix(30002, 1), QString(5000, QLatin1Char('X')));
        EXPECT_EQ(g.TextMatrix(30002, 2), "0.5");
        QString copia = g.TextMatrix(12345, 1);
        const QString guardada = g.TextMatrix(20000, 1);
        EXPECT_EQ(std::char_traits<char16_t>::length(reinterpret_cast<const char16_t *>(copia.utf16())), copia.size());
        copia.append(QStringLiteral(" LTDA"));
        copia[0] = QLatin1Char('K');
        EXPECT_EQ(copia, "KONSTRUÇÃO 12345 LTDA");
        EXPECT_EQ(g.TextMatrix(12345, 1), "CONSTRUÇÃO 12345");
        EXPECT_EQ(g.TextMatrix(12346, 1), "CONSTRUÇÃO 12346");
        g.setTextMatrix(12346, 1, QStringLiteral("OUTRO"));
        EXPECT_EQ(g.TextMatrix(12346, 1), "OUTRO");
        EXPECT_EQ(g.TextMatrix(12347, 1), "CONSTRUÇÃO 12347");

        // A new result, in the memory of the first one's texts but for the
        // one still held.
        g.definirColunas(colunas);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT N * 2, 'PADARIA ' || N, V FROM T WHERE N > 0 ORDER BY N DESC")));
        g.carregar(q);
        ASSERT_EQ(g.Rows(), 29996);
        EXPECT_EQ(g.TextMatrix(1, 1), "PADARIA 29995");
        EXPECT_EQ(g.TextMatrix(29995, 0), "2");
        EXPECT_EQ(guardada, "CONSTRUÇÃO 20000");
        EXPECT_EQ(copia, "KONSTRUÇÃO 12345 LTDA");
        g.RemoveItem(1);
        g.AddItem("1\tFIM\t0");
        EXPECT_EQ(g.TextMatrix(1, 1), "PADARIA 29994");
        EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1), "FIM");
        g.Clear();
        EXPECT_EQ(g.TextMatrix(1, 1), "");
        EXPECT_EQ(guardada, "CONSTRUÇÃO 20000");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("textos"));
}

// A value handed to a fill as the engine holds it (UTF-8 bytes, a whole
// number, a day's fields) shows the same text as the QVariant the driver
// would give for it: a table of kinds, each also repeated in the next row
// (a text equal to the one above is kept once) and in a grid filled from
// QVariants.
TEST(FlexGrid, ValorDoMotorMostraOMesmoTextoQueSeuQVariant) {
    const QByteArray acentos = QStringLiteral("CONSTRUÇÃO É ÚNICA ÿ").toUtf8();
    const QByteArray alem = QStringLiteral("AÇÃO € 日本 ŁÓDŹ").toUtf8();
    const QByteArray longo = QByteArray("ÇÃ").repeated(9000);  // beyond a block of texts
    const QByteArray invalido("CASA \xC3( \xFF FIM");
    const QByteArray cortado("FIM \xC3");
    const QByteArray ascii("ROCHA LIMA LTDA 0012 - 12345678");
    const QVector<ValorCampo> valores = {
        ValorCampo::utf8(acentos.constData(), acentos.size()),
        ValorCampo::utf8(alem.constData(), alem.size()),
        ValorCampo::utf8(longo.constData(), longo.size()),
        ValorCampo::utf8(invalido.constData(), invalido.size()),
        ValorCampo::utf8(cortado.constData(), cortado.size()),
        ValorCampo::utf8(ascii.constData(), ascii.size()),
        ValorCampo::utf8("", 0),
        ValorCampo::inteiro(-9223372036854775807LL - 1, QMetaType::LongLong),
        ValorCampo::inteiro(-32768, QMetaType::Short),
        ValorCampo::inteiro(2147483647, QMetaType::Int),
        ValorCampo::semSinal(18446744073709551615ULL, QMetaType::ULongLong),
        ValorCampo::semSinal(65535, QMetaType::UShort),
        ValorCampo::data(2026, 12, 18),
        ValorCampo::data(999, 1, 2),
        ValorCampo::data(0, 0, 0),
        ValorCampo::data(2026, 2, 30),
        ValorCampo::dataHora(2026, 12, 18, 8, 5, 9, 250),
        ValorCampo::nulo(QMetaType::QString),
        ValorCampo::nulo(QMetaType::QDate),
        ValorCampo(QVariant(1234.5)),
        ValorCampo(QVariant(QTime(23, 59, 58))),
        ValorCampo(QVariant(QByteArray("bytes"))),
    };
    const int n = int(valores.size());
    FlexGrid porValor, porVariante;
    for (FlexGrid *g : {&porValor, &porVariante}) {
        g->setCols(n);
        g->setRows(1);
    }
    {
        PreenchimentoGrade a(&porValor), b(&porVariante);
        for (int k = 0; k < 2; ++k) {
            a.linha();
            b.linha();
            for (const ValorCampo &v : valores) {
                a << v;
                b << v.paraVariante();
            }
        }
    }
    ASSERT_EQ(porValor.Rows(), 3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < n; ++c)
            EXPECT_EQ(porValor.TextMatrix(r, c), porVariante.TextMatrix(r, c)) << "linha " << r << ", coluna " << c;
    EXPECT_EQ(porValor.TextMatrix(1, 0), QStringLiteral("CONSTRUÇÃO É ÚNICA ÿ"));
    EXPECT_EQ(porValor.TextMatrix(1, 1), QStringLiteral("AÇÃO € 日本 ŁÓDŹ"));
    EXPECT_EQ(porValor.TextMatrix(2, 2).size(), 18000);
    EXPECT_EQ(porValor.TextMatrix(1, 7), "-9223372036854775808");
    EXPECT_EQ(porValor.TextMatrix(1, 10), "18446744073709551615");
    EXPECT_EQ(porValor.TextMatrix(2, 12), "2026-12-18");
    EXPECT_EQ(porValor.TextMatrix(1, 13), QDate(999, 1, 2).toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(porValor.TextMatrix(1, 14), "");
    EXPECT_EQ(porValor.TextMatrix(1, 16), "2026-12-18 08:05:09");
    EXPECT_EQ(porValor.TextMatrix(1, 17), "");
    EXPECT_EQ(porValor.TextMatrix(1, 20), "23:59:58");
    // The views turn into the QVariant the driver gives, type included.
    EXPECT_EQ(valores[8].paraVariante().typeId(), QMetaType::Short);
    EXPECT_EQ(valores[11].paraVariante().typeId(), QMetaType::UShort);
    EXPECT_EQ(valores[9].paraVariante().typeId(), QMetaType::Int);
    EXPECT_EQ(valores[18].paraVariante().typeId(), QMetaType::QDate);
    EXPECT_TRUE(valores[18].paraVariante().isNull());
}

// Cells keep their texts whatever they hold (letters past Latin-1, texts
// longer than a block, empties) through what a screen does to a grid: a
// fill row by row from a column, a cell written over many times (the
// texts overwritten are given back), rows removed, columns cut and added.
TEST(FlexGrid, CelulasGuardamQualquerTextoAtravesDasMudancas) {
    const QString longo = QString(20000, QLatin1Char('L')) + QStringLiteral("Ç");
    const QString longoUnicode = QString(12000, QChar(0x20AC));
    const QStringList textos = {QStringLiteral("CONSTRUÇÃO"), QStringLiteral("ŁÓDŹ € 10"), QString(),
                                QStringLiteral("ação"), QStringLiteral("ÿ"), QStringLiteral("日本")};
    // Long texts go to a hidden column, which measures nothing.
    auto oculto = [&](int de) { return de % 3 == 0 ? longo : de % 3 == 1 ? longoUnicode : textos[de % textos.size()]; };
    FlexGrid g;
    g.definirColunas({{"", 0, Alinhamento::Esquerda}, {"A", 900, Alinhamento::Esquerda},
                      {"B", 900, Alinhamento::Esquerda}, {"C", 0, Alinhamento::Esquerda}});
    const int n = 5000;
    {
        PreenchimentoGrade p(&g, 1);
        for (int r = 0; r < n; ++r) {
            p.linha();
            p << textos[r % textos.size()] << QString::number(r) << oculto(r) << QStringLiteral("ALÉM");
        }
        EXPECT_EQ(p.linhas(), n);
    }
    ASSERT_EQ(g.Rows(), n + 1);
    auto conferir = [&](int r, int de) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.TextMatrix(r, 0), "");
        EXPECT_EQ(g.TextMatrix(r, 1), textos[de % textos.size()]);
        EXPECT_EQ(g.TextMatrix(r, 2), QString::number(de));
        EXPECT_EQ(g.TextMatrix(r, 3), oculto(de));
        EXPECT_EQ(g.modelo()->data(g.modelo()->index(r, 1), Qt::DisplayRole).toString(), textos[de % textos.size()]);
    };
    for (int r : {1, 2, 4, 5, 8, 2500, n}) conferir(r, r - 1);
    const QString medio = QString(2000, QChar(0xC7));
    for (int i = 0; i < 3000; ++i) g.setTextMatrix(7, 0, (i % 100 ? medio : longo) + QString::number(i));
    EXPECT_EQ(g.TextMatrix(7, 0), medio + QStringLiteral("2999"));
    g.setTextMatrix(7, 0, QString());
    for (int r : {1, 6, 8, 4000, n}) conferir(r, r - 1);
    for (int i = 0; i < 1000; ++i) g.RemoveItem(2);
    ASSERT_EQ(g.Rows(), n - 999);
    conferir(1, 0);
    conferir(2, 1001);
    conferir(g.Rows() - 1, n - 1);
    g.setCols(3);
    g.setCols(5);
    EXPECT_EQ(g.TextMatrix(2, 1), textos[1001 % textos.size()]);
    EXPECT_EQ(g.TextMatrix(2, 2), "1001");
    EXPECT_EQ(g.TextMatrix(2, 3), "");
    EXPECT_EQ(g.TextMatrix(0, 1), "A");
    g.setRows(2);
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(1, 1), textos[0]);
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    // Results cut to a few rows (most cells let go) and to most of their
    // rows (a few let go), again and again, long and shared texts among
    // them: what stays reads back, and so does every fill after.
    for (int vez = 0; vez < 6; ++vez) {
        {
            PreenchimentoGrade p(&g, 1);
            for (int r = 0; r < 3000; ++r) {
                p.linha();
                p << textos[(r + vez) % textos.size()] << QString::number(r + vez) << oculto(r + vez)
                  << QStringLiteral("ALÉM");
            }
        }
        for (int r : {1, 2, 3, 1500, 3000}) conferir(r, r - 1 + vez);
        g.setRows(vez % 2 ? 2900 : 3);
        for (int r : {1, 2}) conferir(r, r - 1 + vez);
        if (vez % 2) conferir(2899, 2898 + vez);
    }
}

// Row colours given while filling follow their rows: through rows removed
// above them, a cell's own colour set afterwards (on that cell only), rows
// cut and added again (uncoloured), and a new fill (none left over).
TEST(FlexGrid, CoresDasLinhasAcompanhamAsLinhas) {
    const QColor verde(0x00, 0xFF, 0x00), azul(0x80, 0xFF, 0xFF), rosa(0xFF, 0x80, 0x80), amarelo(255, 255, 0);
    FlexGrid g;
    g.definirColunas({{"A", 900, Alinhamento::Esquerda}, {"B", 900, Alinhamento::Esquerda}});
    const QColor cores[] = {verde, azul, rosa};
    {
        PreenchimentoGrade p(&g);
        for (int r = 0; r < 300; ++r) {
            p.linha();
            p << QString::number(r) << QStringLiteral("X");
            if (r % 4 != 3) p.cor(cores[r % 3]);
        }
    }
    auto cor = [&](int r, int c) {
        const QVariant v = g.modelo()->data(g.modelo()->index(r, c), Qt::BackgroundRole);
        return v.isValid() ? v.value<QBrush>().color() : QColor();
    };
    // Row r holds the number of the row it was filled as.
    auto esperada = [&](int r) {
        const int de = g.TextMatrix(r, 0).toInt();
        return de % 4 == 3 ? QColor() : cores[de % 3];
    };
    g.RemoveItem(1);
    g.RemoveItem(5);
    g.setCellBackColor(3, 1, amarelo);
    ASSERT_EQ(g.Rows(), 299);
    for (int r = 1; r < g.Rows(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cor(r, 0), esperada(r));
        EXPECT_EQ(cor(r, 1), r == 3 ? amarelo : esperada(r));
    }
    EXPECT_EQ(cor(0, 0), QColor(212, 208, 200));  // the title row keeps its own
    g.setRows(10);
    g.setRows(20);
    EXPECT_EQ(cor(9, 0), esperada(9));
    EXPECT_EQ(cor(10, 0), QColor());
    g.setLinhas({{"1", "2"}});
    EXPECT_EQ(cor(1, 0), QColor());
}

// A grid of hundreds of thousands of rows keeps its cells and texts in
// pieces of 2 MB past the first megabytes: every cell reads back, on both
// sides of each piece's edge and at offsets past the first megabyte of a
// text block, and rows cut off in the middle of a piece come back empty.
TEST(FlexGrid, GradeGrandeEmPecas) {
    FlexGrid g;
    g.definirColunas({{"N", 900, Alinhamento::Direita}, {"NOME", 900, Alinhamento::Esquerda},
                      {"X", 900, Alinhamento::Esquerda}, {"Y", 0, Alinhamento::Esquerda}});
    const int n = 300000;
    auto nome = [](int r) { return QStringLiteral("CONSTRUÇÃO %1 LTDA").arg(r); };
    auto outro = [](int r) { return r % 7 ? QStringLiteral("ŁÓDŹ %1").arg(r) : QString(); };
    {
        PreenchimentoGrade p(&g);
        for (int r = 1; r <= n; ++r) {
            p.linha();
            p << QString::number(r) << nome(r) << outro(r) << QStringLiteral("IGUAL");
        }
    }
    ASSERT_EQ(g.Rows(), n + 1);
    auto conferir = [&](int de, int ate) {
        for (int r = de; r <= ate; ++r) {
            ASSERT_EQ(g.TextMatrix(r, 0), QString::number(r)) << r;
            ASSERT_EQ(g.TextMatrix(r, 1), nome(r)) << r;
            ASSERT_EQ(g.TextMatrix(r, 2), outro(r)) << r;
            ASSERT_EQ(g.TextMatrix(r, 3), QStringLiteral("IGUAL")) << r;
        }
    };
    conferir(1, n);
    EXPECT_EQ(g.TextMatrix(0, 1), "NOME");
    // Cut inside a piece, then grown again: the rows past the cut are empty.
    g.setRows(60001);
    g.setRows(n + 1);
    conferir(59990, 60000);
    for (int r : {60001, 65536, 98304, 200000, n})
        for (int c = 0; c < 4; ++c) ASSERT_EQ(g.TextMatrix(r, c), QString()) << r << " " << c;
    g.setTextMatrix(n, 1, QStringLiteral("ÚLTIMA"));
    EXPECT_EQ(g.TextMatrix(n, 1), "ÚLTIMA");
    EXPECT_EQ(g.TextMatrix(n - 1, 1), "");
}

// Texts of every length and kind keep reading back when the blocks a cell
// can name are full (past them each text keeps a string of its own), and
// through rows removed and texts overwritten, which pack the blocks again.
TEST(FlexGrid, CelulasAlemDosBlocosQueNomeiam) {
    CelulasGrade g(12);  // blocks of 4 KB up to 2 MB, then two of 2 MB: about 8 MB
    const int n = 60000;
    auto texto = [](int r, int c) {
        switch ((r + c) % 4) {
        case 0: return QStringLiteral("CONSTRUÇÃO %1 LTDA").arg(r);
        case 1: return QStringLiteral("ŁÓDŹ %1 ").arg(r).repeated(1 + r % 30);  // UTF-16, heads of one and four bytes
        case 2: return QString(126 + r % 3, QChar(u'A' + r % 26));                  // 126 to 128 letters
        default: return r % 5 ? QString::number(r) : QString();
        }
    };
    g.redimensionar(n, 3);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 3; ++c) g.definir(r, c, texto(r, c));
    auto conferir = [&](int desde) {
        for (int r = 0; r < g.linhas(); ++r)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(g.texto(r, c), texto(r + (r < desde ? 0 : 1000), c)) << r << " " << c;
    };
    conferir(n);
    for (int i = 0; i < 1000; ++i) g.removerLinha(5000);
    ASSERT_EQ(g.linhas(), n - 1000);
    conferir(5000);
    for (int i = 0; i < 20000; ++i) g.definir(7, 1, QStringLiteral("ÇÃO ").repeated(i % 50 + 1));
    EXPECT_EQ(g.texto(7, 1), QStringLiteral("ÇÃO ").repeated(19999 % 50 + 1));
    g.definir(7, 1, texto(7, 1));
    conferir(5000);
    // A text equal to the one above it, where the one above is a string.
    g.definir(n - 1001, 0, g.texto(n - 1002, 0));
    EXPECT_EQ(g.texto(n - 1001, 0), g.texto(n - 1002, 0));
}

// Whatever the designed width, near a text's own or not, a text of the
// first rows never comes out wider than its column: the texts that are not
// shaped are those surely narrower.
TEST(FlexGrid, NenhumTextoMaisLargoQueSuaColuna) {
    const QStringList textos = {
        QStringLiteral("CNPJ -> 00000000011732-IE -> ISENTO"), QStringLiteral("CONSTRUÇÃO SILVA SANTOS LTDA 0000123"),
        QStringLiteral("AVÔ TÁXI WAVY \"TOYOTA\" Yy 7.1,4/-"), QStringLiteral("Efficient office affluence fjord"),
        QStringLiteral("ÀÉÎÕÜ ÇÑ àéîõü çñ ªº°§"), QStringLiteral("1111111111"), QStringLiteral("WWWWWWWWWW"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiii"), QStringLiteral("SÃO PAULO - CENTRO"), QStringLiteral("AV. PAULISTA, 1000")};
    FlexGrid g;
    const QFontMetrics fm(g.font());
    for (const QString &t : textos) {
        const int largura = fm.horizontalAdvance(t);
        for (int px = largura - 4; px <= largura + 16; ++px) {
            g.definirColunas({{"", px * 15, Alinhamento::Esquerda}});
            g.setLinhas({{t}});
            ASSERT_GE(g.columnWidth(0), largura + 8) << t.toStdString() << " " << px;
        }
    }
}

// A cell looks as the style's own view item draws it, a text too long for
// its column elided on its one line: the grid painted with its own cell
// painter and with the standard one gives the same image.
TEST(FlexGrid, CelulasDesenhadasComoOItemDoEstilo) {
    auto desenhar = [](bool padrao) {
        FlexGrid g;
        if (padrao) g.setItemDelegate(new QStyledItemDelegate(&g));
        g.resize(400, 160);
        g.definirColunas({{"CODIGO", 900, Alinhamento::Centro},
                          {"RAZÃO SOCIAL", 2400, Alinhamento::Esquerda},
                          {"VALOR", 900, Alinhamento::Direita}});
        g.setLinhas({{"1", "CONSTRUÇÃO SILVA LTDA", "10,00"},
                     {"22", "PADARIA", ""},
                     {"333", "UM NOME BEM MAIS LONGO DO QUE A COLUNA", "1.234,56"}});
        g.setColWidth(1, 1500);
        g.setCellBackColor(2, 2, QColor(255, 255, 0));
        g.setRow(2);
        QImage a = g.grab().toImage();
        // Texts too long for their column end in an ellipsis.
        g.setColumnWidth(1, 90);
        g.setColumnWidth(2, 40);
        QImage b = g.grab().toImage();
        QImage juntas(a.width(), a.height() + b.height(), a.format());
        QPainter p(&juntas);
        p.drawImage(0, 0, a);
        p.drawImage(0, a.height(), b);
        return juntas;
    };
    EXPECT_EQ(desenhar(false), desenhar(true));
}

// A list only shows its rows: Enter in it reaches no button of its window,
// not even the command button that held the focus last (which a dialog
// would otherwise press as its default).
TEST(FlexGrid, EnterNaGradeNaoApertaBotao) {
    QDialog janela;
    auto *v = new QVBoxLayout(&janela);
    auto *botao = new QPushButton(QStringLiteral("&Alterar"), &janela);
    auto *grade = new FlexGrid(&janela);
    v->addWidget(botao);
    v->addWidget(grade);
    grade->setCols(2);
    grade->setRows(3);
    grade->setTextMatrix(1, 0, QStringLiteral("1"));
    grade->setTextMatrix(2, 0, QStringLiteral("2"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QSignalSpy clique(botao, &QPushButton::clicked);
    botao->setFocus();
    grade->setFocus();
    grade->setRow(1);
    ASSERT_EQ(janela.focusWidget(), grade);
    QTest::keyClick(grade, Qt::Key_Return);
    QTest::keyClick(grade, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clique.count(), 0);
    EXPECT_TRUE(janela.isVisible());
}

TEST(TabStrip, AbasVisiveisUmaAUma) {
    TabStrip t;
    t.addTab(new QLabel("a"), "DADOS");
    t.addTab(new QLabel("b"), "FONES");
    t.setTabVisible(1, false);
    EXPECT_FALSE(t.TabVisible(1));
    t.setTab(0);
    EXPECT_EQ(t.Tab(), 0);
    EXPECT_EQ(t.TabCaption(1), "FONES");
}

TEST(Dialogs, RoteiroRespondeERegistra) {
    DialogsRoteirizados d;
    d.responder(Resposta::Nao);
    EXPECT_EQ(MsgBox("EXCLUIR ?", Botoes::SimNao, Icone::Pergunta, "ATENÇÃO !"), Resposta::Nao);
    EXPECT_EQ(MsgBox("OUTRA", Botoes::SimNao), Resposta::Sim);
    d.digitar("ABC");
    bool ok = false;
    EXPECT_EQ(InputBox("NOME"), "ABC");
    EXPECT_EQ(InputBox("NOME", "", "PADRAO", &ok), "PADRAO");
    EXPECT_TRUE(ok);
    ASSERT_EQ(d.textos().size(), 2);
    EXPECT_EQ(d.registros[0].mensagem.titulo, "ATENÇÃO !");
}

// A result filled and left on its last row opens at its first rows: the
// program moving the current cell does not scroll; the keyboard does.
TEST(FlexGrid, LinhaAtualDadaPeloProgramaNaoRolaAGrade) {
    FlexGrid g;
    g.resize(400, 200);
    g.setCols(2);
    g.setRows(1);
    g.setTextMatrix(0, 0, "CODIGO");
    g.setLinhas(QVector<QVector<QString>>(500, QVector<QString>{"1", "UM"}));
    g.show();
    QCoreApplication::processEvents();
    g.setRow(g.Rows() - 1);
    g.setCol(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Row(), 500);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Row(), 499);
    EXPECT_GT(g.verticalScrollBar()->value(), 0);
}

// The titles stay in view over the rows once the grid is scrolled down:
// same texts, widths and horizontal place; the current row never hides
// under them; a click on them is a click on the grid, their wheel scrolls it.
TEST(FlexGrid, TitulosFicamAVistaComAsLinhasRoladas) {
    FlexGrid g;
    g.resize(400, 200);
    g.definirColunas({{"CODIGO", 900, Alinhamento::Esquerda},
                      {"NOME", 9000, Alinhamento::Esquerda},
                      {"OCULTA", 0, Alinhamento::Esquerda}});
    g.setLinhas(QVector<QVector<QString>>(500, QVector<QString>{"1", "UM", "x"}));
    g.show();
    QCoreApplication::processEvents();
    // At the top no strip is made: the rows show their own titles.
    EXPECT_EQ(g.linhasFixas(), nullptr);
    g.scrollToBottom();
    QCoreApplication::processEvents();
    QTableView *fixas = g.linhasFixas();
    ASSERT_NE(fixas, nullptr);
    ASSERT_TRUE(fixas->isVisible());
    const QRect v = g.viewport()->geometry();
    EXPECT_EQ(fixas->geometry(), QRect(v.x(), v.y(), v.width(), g.rowHeight(0)));
    ASSERT_EQ(fixas->model()->rowCount(), 1);
    EXPECT_EQ(fixas->model()->data(fixas->model()->index(0, 1)).toString(), "NOME");
    for (int c = 0; c < 2; ++c) EXPECT_EQ(fixas->columnWidth(c), g.columnWidth(c)) << c;
    EXPECT_EQ(fixas->columnWidth(2), 0);
    g.setTextMatrix(0, 1, "NOVO");
    EXPECT_EQ(fixas->model()->data(fixas->model()->index(0, 1)).toString(), "NOVO");
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    ASSERT_GT(g.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(fixas->horizontalScrollBar()->value(), g.horizontalScrollBar()->value());
    // The row at the top, under the titles, made current by the keyboard.
    const int topo = g.rowAt(0);
    ASSERT_GT(topo, 1);
    g.setRow(topo + 1);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Row(), topo - 1);
    EXPECT_TRUE(fixas->isVisible());
    EXPECT_GE(g.visualRect(g.model()->index(topo - 1, 0)).top(), fixas->height());
    QSignalSpy clique(&g, &FlexGrid::Click);
    QTest::mouseClick(fixas->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clique.count(), 1);
    EXPECT_EQ(g.Row(), topo - 1);
    const int rolado = g.verticalScrollBar()->value();
    const QPointF p(5, 5);
    QWheelEvent roda(p, fixas->viewport()->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(fixas->viewport(), &roda);
    EXPECT_LT(g.verticalScrollBar()->value(), rolado);
    // Back at the top the titles are the grid's own first row again.
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(fixas->isVisible());
    g.scrollToBottom();
    g.setLinhas(QVector<QVector<QString>>(3, QVector<QString>{"1", "UM", "x"}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fixas->isVisible());
}

// A grid's fixed first column (the rows' keys) stays in view at the left
// while the other columns scroll under it, with the grid's rows as they
// scroll; its titles' corner stays over it; the current cell never hides
// under it; a click on it is a click on that row's key. A grid without a
// fixed column never makes one.
TEST(FlexGrid, ColunaFixaFicaAVistaComAsColunasRoladas) {
    FlexGrid g;
    g.resize(400, 200);
    g.definirColunas({{"ID", 900, Alinhamento::Esquerda},
                      {"NOME", 6000, Alinhamento::Esquerda},
                      {"CIDADE", 6000, Alinhamento::Esquerda},
                      {"UF", 900, Alinhamento::Esquerda}});
    g.setFixedCols(1);
    QVector<QVector<QString>> linhas;
    for (int i = 1; i <= 200; ++i)
        linhas.append({QString::number(i), QStringLiteral("NOME %1").arg(i), QStringLiteral("CIDADE"), "PR"});
    g.setLinhas(linhas);
    g.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.colunasFixas(), nullptr);
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QTableView *col = g.colunasFixas();
    ASSERT_NE(col, nullptr);
    ASSERT_TRUE(col->isVisible());
    const QRect v = g.viewport()->geometry();
    EXPECT_EQ(col->geometry(), QRect(v.x(), v.y(), g.columnWidth(0), v.height()));
    EXPECT_EQ(col->columnWidth(0), g.columnWidth(0));
    for (int c = 1; c < 4; ++c) EXPECT_TRUE(col->isColumnHidden(c)) << c;
    EXPECT_EQ(col->model()->data(col->model()->index(7, 0)).toString(), "7");
    // The rows scroll together; the titles' corner covers the column's top.
    g.verticalScrollBar()->setValue(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(col->rowAt(0), g.rowAt(0));
    ASSERT_NE(g.linhasFixas(), nullptr);
    ASSERT_TRUE(g.linhasFixas()->isVisible());
    QTableView *canto = g.cantoFixo();
    ASSERT_NE(canto, nullptr);
    ASSERT_TRUE(canto->isVisible());
    EXPECT_EQ(canto->geometry(), QRect(v.x(), v.y(), g.columnWidth(0), g.rowHeight(0)));
    EXPECT_EQ(canto->model()->data(canto->model()->index(0, 0)).toString(), "ID");
    // A click on a key makes its row current, as on the grid itself.
    QSignalSpy clique(&g, &FlexGrid::Click);
    const int r = g.rowAt(v.height() / 2), direita = g.horizontalScrollBar()->value();
    QTest::mouseClick(col->viewport(), Qt::LeftButton, {}, QPoint(5, col->rowViewportPosition(r) + 5));
    EXPECT_EQ(clique.count(), 1);
    EXPECT_EQ(g.Row(), r);
    EXPECT_EQ(g.TextMatrix(g.Row(), 0), QString::number(r));
    EXPECT_EQ(g.horizontalScrollBar()->value(), direita);
    EXPECT_TRUE(col->isVisible());
    // The wheel over it scrolls the grid.
    const int rolado = g.verticalScrollBar()->value();
    const QPointF p(5, 30);
    QWheelEvent roda(p, col->viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(col->viewport(), &roda);
    EXPECT_GT(g.verticalScrollBar()->value(), rolado);
    // A cell brought into view from the left shows right of the column.
    g.setCol(1);
    g.scrollTo(g.model()->index(g.Row(), 1));
    QCoreApplication::processEvents();
    EXPECT_GE(g.visualRect(g.model()->index(g.Row(), 1)).left(), g.columnWidth(0));
    // Back at the left edge the grid shows its own first column.
    g.horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(col->isVisible());
    EXPECT_FALSE(canto->isVisible());
    // Without a fixed column nothing stays.
    FlexGrid s;
    s.resize(400, 200);
    s.definirColunas({{"ID", 900, Alinhamento::Esquerda}, {"NOME", 9000, Alinhamento::Esquerda}});
    s.setLinhas(linhas.mid(0, 5));
    s.show();
    s.horizontalScrollBar()->setValue(s.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(s.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(s.colunasFixas(), nullptr);
}

// Over a scrolling page the wheel scrolls the page, not the combo or the
// spin box under the pointer, until the box has the focus.
TEST(Roda, CaixaSemFocoDeixaARodaParaAPagina) {
    instalarFiltroDaRoda();
    QScrollArea area;
    area.resize(300, 200);
    auto *pagina = new QWidget;
    auto *lay = new QVBoxLayout(pagina);
    auto *outro = new QLineEdit;
    auto *combo = new QComboBox;
    combo->addItems({"A", "B", "C"});
    auto *numero = new QSpinBox;
    lay->addWidget(outro);
    lay->addSpacing(100);
    lay->addWidget(combo);
    lay->addWidget(numero);
    lay->addSpacing(800);
    area.setWidget(pagina);
    area.show();
    QApplication::setActiveWindow(&area);
    outro->setFocus();
    QCoreApplication::processEvents();
    // The wheel alone does not give the boxes the focus.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(numero->focusPolicy(), Qt::StrongFocus);
    auto roda = [](QWidget *w) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    roda(combo);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    const int rolado = area.verticalScrollBar()->value();
    roda(numero);
    EXPECT_EQ(numero->value(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), rolado);
    // With the focus the box takes it.
    combo->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(combo->hasFocus());
    roda(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}

// The toolkit's own widgets speak Brazilian Portuguese.
TEST(Aplicacao, LocalPadraoBrasileiro) {
    prepararAplicacao();
    EXPECT_EQ(QLocale().name(), "pt_BR");
    EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat).left(3).toLower(), "dez");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");
    // The file dialog's own words.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), "Pasta");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Procurar em:");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 2.5);
    EXPECT_STREQ(buf, "2.5");
}

// A combo laid out narrower than its items opens a list as wide as the
// longest one, its text whole; a list that fits keeps the box's width.
TEST(Aplicacao, ListaDoComboComALarguraDosItens) {
    prepararAplicacao();
    QWidget janela;
    janela.resize(700, 300);
    // Editable, as most of the program's boxes are: the style drops such a
    // list below the box at the box's own width.
    auto *estreito = new QComboBox(&janela);
    estreito->setEditable(true);
    const QString longo = QStringLiteral("CONFERIR ESTOQUE DO ALMOXARIFADO CENTRAL");
    estreito->addItems({QStringLiteral("A"), longo});
    estreito->setGeometry(10, 10, 80, 22);
    auto *largo = new QComboBox(&janela);
    largo->setEditable(true);
    largo->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    largo->setGeometry(10, 50, 300, 22);
    janela.show();
    QCoreApplication::processEvents();
    estreito->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView *v = estreito->view();
    EXPECT_GE(v->viewport()->width(), QFontMetrics(v->font()).horizontalAdvance(longo));
    estreito->hidePopup();
    largo->showPopup();
    QCoreApplication::processEvents();
    EXPECT_LE(std::abs(largo->view()->window()->width() - largo->width()), 2);
    largo->hidePopup();
}

namespace korv::teste {
// A window of the program's own (its class in the program's namespace).
class JanelaDeBotoes : public QDialog {
public:
    QPushButton *a, *b, *c;
    JanelaDeBotoes() {
        auto *l = new QHBoxLayout(this);
        l->addStretch();
        a = new QPushButton(QStringLiteral("Confirmar"), this);
        b = new QPushButton(QStringLiteral("Cancelar"), this);
        c = new QPushButton(QStringLiteral("Sair"), this);
        for (QPushButton *p : {a, b, c}) l->addWidget(p);
        resize(500, 60);
    }
};
}  // namespace korv::teste

// A button of the program's windows made outside the kit keeps its place
// when a mode hides it; the toolkit's own dialogs are left to their rule.
TEST(Roda, BotaoEscondidoDasTelasDoProgramaGuardaSeuLugar) {
    instalarFiltroDaRoda();
    korv::teste::JanelaDeBotoes j;
    j.show();
    QCoreApplication::processEvents();
    const QRect antes = j.b->geometry();
    j.a->hide();
    j.layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(j.b->geometry(), antes);
    QDialog alheio;
    auto *p = new QPushButton(QStringLiteral("X"), &alheio);
    alheio.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(p->sizePolicy().retainSizeWhenHidden());
}
