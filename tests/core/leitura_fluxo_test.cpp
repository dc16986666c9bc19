// A recordset read as a stream (Leitura::Fluxo) against the same statement
// read whole: same columns, values and value types; other statements on
// the connection while a stream is open; a stream closed early; a session
// lost in the middle of one.
#include "core/banco.h"
#include "core/data_br.h"
#include "platform/flexgrid.h"
#include "platform/planilha.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <memory>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class LeituraFluxo : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A table of every kind of column the program stores, for this
        // connection only.
        sql(QStringLiteral("CREATE TEMPORARY TABLE korv_fluxo (ID INT NOT NULL PRIMARY KEY, PEQ SMALLINT, MIN TINYINT, "
                           "GRANDE BIGINT, VALOR DECIMAL(15,2), TAXA DOUBLE, DIA DATE, MOMENTO DATETIME, HORA TIME, "
                           "NOME VARCHAR(60), UF CHAR(2), OBS TEXT)"));
    }
    void inserir(int id, const QVariantList &v) {
        QVariantList valores{id};
        valores += v;
        sql(QStringLiteral("INSERT INTO korv_fluxo VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), valores);
    }
    // Rows of plain numbered texts, for the reads that step many rows.
    void encher(int n) {
        Transacao t(db());
        for (int i = 1; i <= n; ++i)
            inserir(i, {QVariant(), QVariant(), i, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                        QStringLiteral("NOME %1").arg(i), QVariant(), QString(300, QLatin1Char('x'))});
        t.confirmar();
    }
    // Every row of a recordset: its values as text with their type and
    // null flag, so that two reads compare whole.
    static QStringList linhas(Recordset &rs) {
        QStringList r;
        for (; !rs.EOF_(); rs.MoveNext()) {
            QString l;
            for (int i = 0; i < 12; ++i) {
                const QVariant v = rs.valor(i);
                const QString texto = v.typeId() == QMetaType::QDateTime
                                          ? v.toDateTime().toString(Qt::ISODateWithMs) +
                                                QString::number(int(v.toDateTime().timeSpec()))
                                          : v.toString();
                l += QStringLiteral("%1:%2|").arg(QLatin1String(v.metaType().name()), v.isNull() ? u"NULL"_s : texto);
            }
            r << l;
        }
        return r;
    }
};

TEST_P(LeituraFluxo, MesmosValoresETiposQueALeituraGuardada) {
    const QString longo = u"AÇÃO É ÚNICA ç "_s.repeated(40);  // past the stream's first text buffer
    inserir(1, {-7, -3, 9007199254740993LL, "1234.50", 2.5, QDate(2026, 12, 17), "2026-12-17 08:05:09",
                "08:05:09", u"JOSÉ DA SILVA"_s, "SP", longo});
    inserir(2, {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                QVariant(), QVariant(), QVariant()});
    inserir(3, {32000, 127, -1, "-0.05", -1e-3, QDate(2000, 2, 29), "1999-12-31 23:59:59",
                "23:59:59", "", "", u"curto, após um longo"_s});
    inserir(4, {0, 0, 0, "0.00", 0.0, QDate(2026, 1, 1), "2026-01-01 00:00:00", "00:00:00",
                "ZÉ", "RJ", longo + longo});
    inserir(5, {1, 1, 1, "1.00", 1.0, QDate(2026, 1, 2), "2026-01-02 12:00:00", "12:00:00", "X", "MG",
                "fim"});
    // Numbers at the ends of what a double holds, and decimals of many digits.
    inserir(6, {2, 2, 2, "9999999999999.99", -1.7976931348623157e308, QDate(2026, 1, 3), "2026-01-03 00:00:01",
                "00:00:01", "Y", "BA", "a"});
    inserir(7, {3, 3, 3, "-0.01", 4.9406564584124654e-324, QDate(2026, 1, 4), "2026-01-04 00:00:02",
                "00:00:02", "Z", "PR", "b"});
    inserir(8, {4, 4, 4, "123456789.12", -1e20, QDate(2026, 1, 5), "2026-01-05 00:00:03", "00:00:03", "W", "PE",
                "c"});
    inserir(9, {5, 5, 5, "0.10", 0.1 + 0.2, QDate(2026, 1, 6), "2026-01-06 00:00:04", "00:00:04", "V", "CE", "d"});
    // Values of every kind bound to the statement.
    const QString consulta = QStringLiteral(
        "SELECT ID, PEQ, MIN, GRANDE, VALOR, TAXA, DIA, MOMENTO, HORA, NOME, UF, OBS FROM korv_fluxo "
        "WHERE ID >= ? AND (GRANDE IS NULL OR GRANDE < ?) AND (DIA IS NULL OR DIA >= ?) AND "
        "(NOME IS NULL OR NOME <> ?) AND (TAXA IS NULL OR TAXA < ?) ORDER BY ID");
    const QVariantList valores{1, qint64(9007199254740994LL), QDate(1990, 1, 1), u"NINGUÉM"_s, 10.5};
    Recordset guardada(&db(), consulta, valores);
    const QStringList esperadas = linhas(guardada);
    ASSERT_EQ(esperadas.size(), 9);
    Recordset fluxo(&db(), consulta, valores, Leitura::Fluxo);
    const QStringList lidas = linhas(fluxo);
    EXPECT_EQ(lidas, esperadas);
    // By name too, and the texts the screens write.
    Recordset rs(&db(), consulta + QString(), valores, Leitura::Fluxo);
    EXPECT_EQ(rs.texto("dia"), "2026-12-17");
    EXPECT_EQ(rs.texto("MOMENTO"), "2026-12-17 08:05:09");
    EXPECT_EQ(rs.texto("OBS"), longo);
    EXPECT_EQ(rs.numero("GRANDE"), 9007199254740993LL);
    rs.MoveNext();
    EXPECT_TRUE(rs.nulo("NOME"));
    EXPECT_EQ(rs.texto("OBS"), "");
}

// What a list screen does with each value of a stream (the value written
// into a grid's cell, a day turned into dd/MM/yyyy, a composed cell) gives
// the same texts from the engine's bytes as from the stored read's
// QVariant, on every kind of column, nulls included.
TEST_P(LeituraFluxo, GradeMostraOsMesmosTextosDosBytesDoMotor) {
    inserir(1, {-7, -3, 9007199254740993LL, "1234.50", 2.5, QDate(2026, 12, 17), "2026-12-17 08:05:09",
                "08:05:09", u"JOSÉ DA SILVA ÿ"_s, "SP", u"AÇÃO € 日本 ŁÓDŹ"_s});
    inserir(2, {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                QVariant(), QVariant(), QVariant()});
    inserir(3, {32000, 127, -1, "-0.05", -1e-3, QDate(2000, 2, 29), "1999-12-31 23:59:59", "23:59:59", "", "",
                u"construção"_s});
    inserir(4, {0, 0, 0, "0.00", 0.0, QDate(2026, 1, 1), "2026-01-01 00:00:00", "00:00:00", u"JOSÉ DA SILVA ÿ"_s,
                "SP", u"construção"_s});
    const QString consulta = QStringLiteral(
        "SELECT ID, PEQ, MIN, GRANDE, VALOR, TAXA, DIA, MOMENTO, HORA, NOME, UF, OBS FROM korv_fluxo "
        "WHERE ID >= ? ORDER BY ID");
    // Every value's cell, its day and its composed cell, row after row.
    auto textos = [&](Recordset &rs, bool peloQVariant) {
        CelulasGrade g;
        g.redimensionar(0, 12);
        QStringList outros;
        QString dia, composto;
        for (int r = 0; !rs.EOF_(); rs.MoveNext(), ++r) {
            g.acrescentarLinha();
            for (int i = 0; i < 12; ++i) {
                const ValorCampo v = rs.valor(i);
                const QVariant q = v;
                if (peloQVariant) {
                    if (!q.isNull()) g.definirValor(r, i, q);
                    outros << (dataBrDoValor(q, dia) ? dia : u"-"_s);
                    composto = u"0012-"_s;
                    acrescentarValor(composto, q);
                } else {
                    if (!v.isNull()) g.definirValor(r, i, v);
                    outros << (dataBrDoValor(v, dia) ? dia : u"-"_s);
                    composto = u"0012-"_s;
                    acrescentarValor(composto, v);
                }
                outros << composto << QString::number(v.isNull());
            }
        }
        for (int r = 0; r < g.linhas(); ++r)
            for (int i = 0; i < 12; ++i) outros << g.texto(r, i);
        return outros;
    };
    Recordset guardada(&db(), consulta, {1});
    const QStringList esperados = textos(guardada, true);
    Recordset fluxo(&db(), consulta, {1}, Leitura::Fluxo);
    const QStringList lidos = textos(fluxo, false);
    EXPECT_EQ(lidos, esperados);
    ASSERT_EQ(lidos.size(), 4 * 12 * 4);
    // A few cells spelled out: the day, the text past Latin-1, the number.
    const int celulas = 4 * 12 * 3;
    EXPECT_EQ(lidos[celulas + 6], "2026-12-17");
    EXPECT_EQ(lidos[celulas + 11], u"AÇÃO € 日本 ŁÓDŹ"_s);
    EXPECT_EQ(lidos[celulas + 3], "9007199254740993");
    EXPECT_EQ(lidos[3 * 6], "17/12/2026");
    EXPECT_EQ(lidos[celulas + 12 + 9], "");
}

// A column of decimals reaches a grid's cell as the number's shortest text,
// the same on both engines whichever way the grid is filled (a stream, a
// stored read, a query loaded whole): "12.5", not the server's "12.500"
// that the export would read as the grouped 12500, and a whole million
// "1000000", not the "1e+06" of a double's text, which the export keeps as
// text. A value read as text outside the grids reads the same.
TEST_P(LeituraFluxo, DecimalNaGradeComoONumeroMaisCurto) {
    sql(QStringLiteral("CREATE TEMPORARY TABLE korv_decimal (ID INT NOT NULL PRIMARY KEY, QTDE DECIMAL(15,3), "
                       "VALOR DECIMAL(15,2), TAXA DECIMAL(15,6))"));
    const struct {
        int id;
        QVariant qtde, valor, taxa;
        const char *textos[3];
    } casos[] = {
        {1, 12.5, 1234.5, 0.25, {"12.5", "1234.5", "0.25"}},
        {2, 12, 0, 1, {"12", "0", "1"}},
        {3, -0.125, -7.1, 0.000125, {"-0.125", "-7.1", "0.000125"}},
        {4, 1234567.125, 9999999999999.99, QVariant(), {"1234567.125", "9999999999999.99", ""}},
        {5, 1000000, 123456789000LL, 100, {"1000000", "123456789000", "100"}},
        {6, -250000, 1e12 + 0.5, 10, {"-250000", "1000000000000.5", "10"}},
    };
    for (const auto &k : casos)
        sql(QStringLiteral("INSERT INTO korv_decimal VALUES (?, ?, ?, ?)"), {k.id, k.qtde, k.valor, k.taxa});
    const QString consulta = QStringLiteral("SELECT QTDE, VALOR, TAXA FROM korv_decimal WHERE ID > ? ORDER BY ID");
    auto pelaLeitura = [&](Leitura leitura) {
        Recordset rs(&db(), consulta, {0}, leitura);
        CelulasGrade g;
        g.redimensionar(0, 3);
        for (int r = 0; !rs.EOF_(); rs.MoveNext(), ++r) {
            g.acrescentarLinha();
            for (int i = 0; i < 3; ++i)
                if (!rs.valor(i).isNull()) g.definirValor(r, i, rs.valor(i));
        }
        QStringList t;
        for (int r = 0; r < g.linhas(); ++r)
            for (int i = 0; i < 3; ++i) t << g.texto(r, i);
        return t;
    };
    QStringList esperados;
    for (const auto &k : casos)
        for (const char *t : k.textos) esperados << QString::fromLatin1(t);
    EXPECT_EQ(pelaLeitura(Leitura::Guardada), esperados);
    EXPECT_EQ(pelaLeitura(Leitura::Fluxo), esperados);
    // Outside the grids, a value read as text (a label, a box) is written the
    // same way.
    QStringList pelosCampos;
    for (Recordset rs(&db(), consulta, {0}); !rs.EOF_(); rs.MoveNext())
        for (const char *coluna : {"QTDE", "VALOR", "TAXA"}) pelosCampos << rs.texto(QString::fromLatin1(coluna));
    EXPECT_EQ(pelosCampos, esperados);
    FlexGrid grade;
    grade.definirColunas({{"QTDE", 900, Alinhamento::Direita}, {"VALOR", 900, Alinhamento::Direita},
                          {"TAXA", 900, Alinhamento::Direita}});
    QSqlQuery q = db().executar(consulta, {0});
    grade.carregar(q);
    QStringList carregados;
    for (int r = 1; r < grade.Rows(); ++r)
        for (int i = 0; i < 3; ++i) carregados << grade.TextMatrix(r, i);
    EXPECT_EQ(carregados, esperados);
    double n = 0;
    bool agrupado = true;
    ASSERT_TRUE(Planilha::lerNumero(carregados[0], &n, nullptr, &agrupado));
    EXPECT_EQ(n, 12.5);
    EXPECT_FALSE(agrupado);
    ASSERT_TRUE(Planilha::lerNumero(carregados[12], &n));
    EXPECT_EQ(n, 1e6);
}

// A grid loaded from a stream (the register searches) shows what the same
// statement loaded through the driver shows, on every kind of column:
// days as dd/mm/yyyy on the server (the embedded engine keeps them as the
// text it stores), moments, hours, decimals, texts past Latin-1, nulls
// empty; from a first column on too.
TEST_P(LeituraFluxo, GradeCarregadaDoFluxoComoPeloDriver) {
    inserir(1, {-7, -3, 9007199254740993LL, "1234.50", 2.5, QDate(2026, 12, 17), "2026-12-17 08:05:09",
                "08:05:09", u"JOSÉ DA SILVA ÿ"_s, "SP", u"AÇÃO € 日本 ŁÓDŹ"_s});
    inserir(2, {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                QVariant(), QVariant(), QVariant()});
    inserir(3, {32000, 127, -1, "-0.05", -1e-3, QDate(2000, 2, 29), "1999-12-31 23:59:59", "23:59:59", "", "",
                u"construção"_s});
    const QString consulta = QStringLiteral(
        "SELECT ID, PEQ, MIN, GRANDE, VALOR, TAXA, DIA, MOMENTO, HORA, NOME, UF, OBS FROM korv_fluxo "
        "WHERE ID >= ? ORDER BY ID");
    QVector<ColunaGrade> colunas;
    for (int i = 0; i < 13; ++i) colunas.append({QStringLiteral("C%1").arg(i), 900, Alinhamento::Esquerda});
    auto textos = [](const FlexGrid &g) {
        QStringList t;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) t << g.TextMatrix(r, c);
        return t;
    };
    for (const int primeira : {0, 1}) {
        SCOPED_TRACE(primeira);
        FlexGrid pelaConsulta, peloFluxo;
        pelaConsulta.definirColunas(colunas);
        peloFluxo.definirColunas(colunas);
        QSqlQuery q = db().executar(consulta, {1});
        pelaConsulta.carregar(q, primeira);
        Recordset rs(&db(), consulta, {1}, Leitura::Fluxo);
        bool inicio = true;
        peloFluxo.carregar(
            rs.colunas(),
            [&] {
                if (!inicio && !rs.EOF_()) rs.MoveNext();
                inicio = false;
                return !rs.EOF_();
            },
            [&](int f) { return rs.valor(f); }, primeira);
        ASSERT_EQ(peloFluxo.Rows(), 4);
        EXPECT_EQ(textos(peloFluxo), textos(pelaConsulta));
        EXPECT_EQ(peloFluxo.TextMatrix(1, primeira + 9), u"JOSÉ DA SILVA ÿ"_s);
        EXPECT_EQ(peloFluxo.TextMatrix(1, primeira + 11), u"AÇÃO € 日本 ŁÓDŹ"_s);
        EXPECT_EQ(peloFluxo.TextMatrix(1, primeira + 3), "9007199254740993");
        EXPECT_EQ(peloFluxo.TextMatrix(1, primeira + 6), motor() == Motor::MySQL ? "17/12/2026" : "2026-12-17");
        EXPECT_EQ(peloFluxo.TextMatrix(2, primeira + 9), "");
    }
}

// Another statement, another recordset or a transaction step while a
// stream is open: each runs, and the stream still gives every row once, in
// order.
TEST_P(LeituraFluxo, OutroComandoComOFluxoAbertoLeORestoAntes) {
    encher(3000);
    Conexao &c = db();
    // A stored result kept from before the stream, closed in the middle
    // of it.
    Recordset anterior(&c, QStringLiteral("SELECT ID FROM korv_fluxo WHERE ID < ?"), {3});
    Recordset rs(&c, QStringLiteral("SELECT ID, NOME FROM korv_fluxo ORDER BY ID"), {}, Leitura::Fluxo);
    int esperado = 1;
    auto ler = [&](int quantas) {
        for (int k = 0; k < quantas && !rs.EOF_(); ++k, rs.MoveNext(), ++esperado) {
            ASSERT_EQ(rs.valor(0).toInt(), esperado);
            ASSERT_EQ(rs.texto("NOME"), QStringLiteral("NOME %1").arg(esperado));
        }
    };
    ler(5);
    anterior.Close();
    ler(5);
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM korv_fluxo WHERE ID > ?"), {2990}).toInt(), 10);
    ler(10);
    {
        Recordset outro(&c, QStringLiteral("SELECT ID FROM korv_fluxo WHERE ID <= ? ORDER BY ID DESC"), {3},
                        Leitura::Fluxo);
        EXPECT_EQ(outro.valor(0).toInt(), 3);
        ler(10);  // the first one, now kept in memory, goes on
        outro.MoveNext();
        EXPECT_EQ(outro.valor(0).toInt(), 2);
    }
    {
        Transacao t(c);
        c.executar(QStringLiteral("UPDATE korv_fluxo SET NOME = ? WHERE ID = ?"), {"TROCADO", 5});
        t.confirmar();
    }
    ler(3000);
    EXPECT_TRUE(rs.EOF_());
    EXPECT_EQ(esperado, 3001);
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT NOME FROM korv_fluxo WHERE ID = ?"), {5}).toString(), "TROCADO");
}

// A stream left before its last row, closed or largado: the connection runs
// the next statements, streamed or not.
TEST_P(LeituraFluxo, FluxoFechadoAntesDoFimDeixaAConexaoPronta) {
    encher(3000);
    Conexao &c = db();
    const QString todas = QStringLiteral("SELECT ID, NOME, OBS FROM korv_fluxo ORDER BY ID");
    {
        Recordset rs(&c, todas, {}, Leitura::Fluxo);
        rs.MoveNext();
        EXPECT_EQ(rs.valor(0).toInt(), 2);
        rs.Close();
        EXPECT_TRUE(rs.EOF_());
        EXPECT_EQ(c.escalar(QStringLiteral("SELECT MAX(ID) FROM korv_fluxo")).toInt(), 3000);
        Recordset largado(&c, todas, {}, Leitura::Fluxo);
        EXPECT_EQ(largado.valor(0).toInt(), 1);
    }
    Recordset rs(&c, QStringLiteral("SELECT ID FROM korv_fluxo WHERE ID > ? ORDER BY ID"), {2998}, Leitura::Fluxo);
    EXPECT_EQ(rs.valor(0).toInt(), 2999);
    rs.MoveNext();
    EXPECT_EQ(rs.valor(0).toInt(), 3000);
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF_());
    // A failed statement too: the error reaches the caller and the
    // connection goes on.
    EXPECT_THROW(Recordset(&c, QStringLiteral("SELECT NADA FROM korv_fluxo"), {}, Leitura::Fluxo), ErroBanco);
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM korv_fluxo")).toInt(), 3000);
}

// A query of the driver used around the data layer and let go while a
// stream is open: on the server the client library then reads the rest of
// the stream off the connection and drops it; the stream fails at its next
// row at once, never ends short as if complete, and the connection goes on.
TEST_P(LeituraFluxo, ResultadoDescartadoPorFora) {
    encher(3000);
    Conexao &c = db();
    auto externa =
        std::make_unique<QSqlQuery>(c.executar(QStringLiteral("SELECT ID FROM korv_fluxo WHERE ID < ?"), {3}));
    Recordset rs(&c, QStringLiteral("SELECT ID, OBS FROM korv_fluxo ORDER BY ID"), {}, Leitura::Fluxo);
    rs.MoveNext();
    externa.reset();
    int lidas = 2;
    bool falhou = false;
    try {
        for (rs.MoveNext(); !rs.EOF_(); rs.MoveNext()) ++lidas;
    } catch (const ErroBanco &) {
        falhou = true;
    }
    EXPECT_EQ(falhou, motor() == Motor::MySQL);
    EXPECT_EQ(lidas == 3000, motor() == Motor::SQLite);
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM korv_fluxo")).toInt(), 3000);
}

// Times past a day, negative and with fractions of a second (the server's
// TIME spans; SQLite keeps what was written): the stream's text, its grid
// cell and its QVariant are the stored read's.
TEST_P(LeituraFluxo, HorasComoALeituraGuardada) {
    const QString consulta =
        motor() == Motor::SQLite
            ? QStringLiteral("SELECT '-838:59:59', '100:00:00', '12:34:56.789', '00:00:01.500000', '00:00:00', NULL")
            : QStringLiteral("SELECT CAST('-838:59:59' AS TIME), CAST('100:00:00' AS TIME), "
                             "CAST('12:34:56.789' AS TIME(3)), CAST('00:00:01.5' AS TIME(6)), CAST('00:00:00' AS TIME), "
                             "CAST(NULL AS TIME)");
    const QStringList esperadas{"-838:59:59", "100:00:00", "12:34:56.789", "00:00:01.500000", "00:00:00", ""};
    Recordset guardada(&db(), consulta);
    Recordset fluxo(&db(), consulta, {}, Leitura::Fluxo);
    ASSERT_FALSE(fluxo.EOF_());
    CelulasGrade g;
    g.redimensionar(1, 6);
    for (int i = 0; i < 6; ++i) {
        const ValorCampo v = fluxo.valor(i);
        const QVariant q = guardada.valor(i);
        EXPECT_EQ(v.toString(), esperadas[i]) << i;
        EXPECT_EQ(QVariant(v), q) << i;
        EXPECT_EQ(v.typeId(), q.typeId()) << i;
        EXPECT_EQ(v.isNull(), i == 5) << i;
        if (!v.isNull()) g.definirValor(0, i, v);
        EXPECT_EQ(g.texto(0, i), esperadas[i]) << i;
    }
}

// A statement given more or fewer values than its markers, or one the
// engine cannot prepare, fails without reading anything, and the
// connection goes on with the next statement.
TEST_P(LeituraFluxo, ComandoRecusadoDeixaAConexaoPronta) {
    Conexao &c = db();
    const struct {
        const char *sql;
        QVariantList valores;
    } casos[] = {
        {"SELECT ID FROM korv_fluxo WHERE ID = ?", {}},
        {"SELECT ID FROM korv_fluxo WHERE ID = ?", {1, 2}},
        {"SELECT ID FROM korv_fluxo WHERE ID = ? AND MIN = ?", {1}},
        {"SELECT ID FROM korv_fluxo_inexistente WHERE ID = ?", {1}},
        {"SELECT ID FROM korv_fluxo WHERE", {}},
    };
    inserir(1, {QVariant(), QVariant(), 7, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), u"UM"_s,
                QVariant(), QVariant()});
    for (const auto &k : casos) {
        EXPECT_THROW(Recordset(&c, QString::fromLatin1(k.sql), k.valores, Leitura::Fluxo), ErroBanco) << k.sql;
        Recordset rs(&c, QStringLiteral("SELECT NOME FROM korv_fluxo WHERE ID = ?"), {1}, Leitura::Fluxo);
        ASSERT_FALSE(rs.EOF_()) << k.sql;
        EXPECT_EQ(rs.texto(QStringLiteral("NOME")), u"UM"_s);
        rs.MoveNext();
        EXPECT_TRUE(rs.EOF_());
        rs.Close();
        EXPECT_EQ(c.escalar(QStringLiteral("SELECT COUNT(*) FROM korv_fluxo")).toInt(), 1) << k.sql;
    }
}

// Reads sent ahead on the server are taken by the same reads made after,
// in their order, with the rows a plain read gives; anything else run on
// the connection first (a write, a transaction step), a read out of their
// order or the end of what sent them lets them go, and the reads then run
// as they would have. On the embedded engine nothing is sent ahead.
TEST_P(LeituraFluxo, LeiturasEnviadasAntesDaTela) {
    Conexao &c = db();
    for (int i = 1; i <= 3; ++i)
        inserir(i, {QVariant(), QVariant(), i, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    QStringLiteral("NOME %1").arg(i), QVariant(), QVariant()});
    const QString porId = QStringLiteral("SELECT NOME FROM korv_fluxo WHERE ID >= ? ORDER BY ID");
    const QString porMin = QStringLiteral("SELECT NOME, DIA FROM korv_fluxo WHERE MIN <= ? ORDER BY ID DESC");
    const auto ler = [&](const QString &sql, int valor) {
        Recordset rs(&c, sql, {valor}, Leitura::Fluxo);
        QStringList r;
        for (; !rs.EOF_(); rs.MoveNext()) r << rs.texto(QStringLiteral("NOME"));
        return r;
    };
    enum class Entre { Nada, Escrita, ForaDeOrdem, Transacao, Fim };
    const struct {
        Entre entre;
        int tomadas;  // on the server
    } casos[] = {{Entre::Nada, 2}, {Entre::Escrita, 0}, {Entre::ForaDeOrdem, 0}, {Entre::Transacao, 0}, {Entre::Fim, 0}};
    int novo = 10;
    for (const auto &k : casos) {
        SCOPED_TRACE(int(k.entre));
        const quint64 tomadas = leiturasAntecipadasTomadas(), comandos = comandosExecutados();
        auto enviadas =
            std::make_unique<LeiturasAntecipadas>(QList<LeituraPrevista>{{&c, porId, {2}}, {&c, porMin, {100}}});
        std::unique_ptr<Transacao> t;
        if (k.entre == Entre::Transacao) t = std::make_unique<Transacao>(c);
        if (k.entre == Entre::Escrita)
            sql(QStringLiteral("INSERT INTO korv_fluxo (ID, MIN, NOME) VALUES (?, ?, ?)"),
                {novo, novo, QStringLiteral("NOME %1").arg(novo)});
        if (k.entre == Entre::Fim) enviadas.reset();
        QStringList a, b;
        if (k.entre == Entre::ForaDeOrdem) {
            b = ler(porMin, 100);
            a = ler(porId, 2);
        } else {
            a = ler(porId, 2);
            b = ler(porMin, 100);
        }
        enviadas.reset();
        if (t) t->confirmar();
        EXPECT_EQ(leiturasAntecipadasTomadas() - tomadas, quint64(c.motor() == Motor::MySQL ? k.tomadas : 0));
        // Counted and observed as any statement.
        EXPECT_EQ(comandosExecutados() - comandos, k.entre == Entre::Escrita ? 3u : 2u);
        // The rows a plain read gives now, what was written before included.
        EXPECT_EQ(a, ler(porId, 2));
        EXPECT_EQ(b, ler(porMin, 100));
        if (k.entre == Entre::Escrita) EXPECT_EQ(b.value(0), QStringLiteral("NOME %1").arg(novo++));
    }
}

KORV_NOS_DOIS_MOTORES(LeituraFluxo);

// The server ends the session in the middle of a stream (KILL from a second
// connection): the read fails, never ends as if every row came, and the
// next operation runs in a new session.
class FluxoSessaoPerdida : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().desfazer();
        adm = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("korv_fluxo_adm"));
        adm.setUserName(QStringLiteral("root"));
        adm.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + qEnvironmentVariable("KORVANDE_TEST_MYSQL_SOCKET"));
        ASSERT_TRUE(adm.open()) << adm.lastError().text().toStdString();
    }
    void TearDown() override {
        adm.close();
        adm = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("korv_fluxo_adm"));
        BancoTeste::TearDown();
    }
    QSqlDatabase adm;
};

TEST_P(FluxoSessaoPerdida, LeituraFalhaENovaSessaoNaOperacaoSeguinte) {
    Conexao &c = db();
    const qint64 sessao = c.escalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
    // Far more rows than the connection's buffers hold (60 MB).
    Recordset rs(&c, QStringLiteral("SELECT seq, REPEAT('x', 200) FROM seq_1_to_300000 WHERE seq >= ?"), {1},
                 Leitura::Fluxo);
    ASSERT_FALSE(rs.EOF_());
    ASSERT_TRUE(QSqlQuery(adm).exec(QStringLiteral("KILL %1").arg(sessao)));
    int lidas = 1;
    bool falhou = false;
    try {
        for (rs.MoveNext(); !rs.EOF_(); rs.MoveNext()) ++lidas;
    } catch (const ErroBanco &) {
        falhou = true;
    }
    EXPECT_TRUE(falhou);
    EXPECT_LT(lidas, 300000);
    EXPECT_TRUE(c.perdida());
    rs.Close();
    EXPECT_EQ(c.escalar(QStringLiteral("SELECT 1")).toInt(), 1);
    EXPECT_NE(c.escalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(), sessao);
}

// The session ended between two operations: a stream read that starts the
// next one runs in a new session and reads every row; opened inside a
// transaction of the ended session, it fails as that transaction does.
TEST_P(FluxoSessaoPerdida, LeituraQueAchaASessaoEncerradaRodaEmNovaSessao) {
    Conexao &c = db();
    for (const bool naTransacao : {false, true}) {
        const qint64 sessao = c.escalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
        std::unique_ptr<Transacao> t;
        if (naTransacao) t = std::make_unique<Transacao>(c);
        ASSERT_TRUE(QSqlQuery(adm).exec(QStringLiteral("KILL %1").arg(sessao)));
        const auto ler = [&] {
            Recordset rs(&c, QStringLiteral("SELECT seq FROM seq_1_to_5 WHERE seq >= ? ORDER BY seq"), {2},
                         Leitura::Fluxo);
            QList<int> r;
            for (; !rs.EOF_(); rs.MoveNext()) r << rs.valor(0).toLongLong();
            return r;
        };
        if (naTransacao) {
            EXPECT_THROW(ler(), ErroSemResposta);
            t.reset();
            continue;
        }
        EXPECT_EQ(ler(), (QList<int>{2, 3, 4, 5}));
        EXPECT_NE(c.escalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(), sessao);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, FluxoSessaoPerdida, ::testing::Values(Motor::MySQL), korv::teste::nomeMotor);

}  // namespace
