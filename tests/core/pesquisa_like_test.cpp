// Searches by pattern (LIKE) on both engines: the same rows, in time that
// does not grow exponentially with the pattern, and the backslash as plain
// text.
#include "core/sqlite_funcoes.h"
#include "support/banco_teste.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QRandomGenerator>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// The matcher as it was: plain recursion over every split, the reference
// for what a pattern means.
bool referencia(const QString &t, int i, const QString &p, int j, QChar esc) {
    while (j < p.size()) {
        const QChar c = p[j];
        if (!esc.isNull() && c == esc && j + 1 < p.size()) {
            if (i >= t.size() || dobrar(t.mid(i, 1)) != dobrar(p.mid(j + 1, 1))) return false;
            ++i;
            j += 2;
        } else if (c == QLatin1Char('%')) {
            while (j < p.size() && p[j] == QLatin1Char('%')) ++j;
            if (j == p.size()) return true;
            for (int k = i; k <= t.size(); ++k)
                if (referencia(t, k, p, j, esc)) return true;
            return false;
        } else if (c == QLatin1Char('_')) {
            if (i >= t.size()) return false;
            ++i;
            ++j;
        } else {
            if (i >= t.size() || dobrar(t.mid(i, 1)) != dobrar(QString(c))) return false;
            ++i;
            ++j;
        }
    }
    return i == t.size();
}

TEST(Like, MesmoResultadoQueABuscaCompletaSemCaixaNemAcento) {
    struct Caso {
        QString texto, padrao;
        bool casa;
    };
    const Caso casos[] = {
        {u"CONSTRUÇÃO"_s, u"construcao"_s, true},   {u"Construção Ltda"_s, u"%ÇÃO%"_s, true},
        {u"ABC"_s, u"a_c"_s, true},                 {u"ABC"_s, u"a_"_s, false},
        {u"ABC"_s, u"%"_s, true},                   {u""_s, u"%"_s, true},
        {u""_s, u"_"_s, false},                     {u"AAB"_s, u"%A%B"_s, true},
        {u"ABAB"_s, u"%AB"_s, true},                {u"ABABX"_s, u"%AB"_s, false},
        {u"MISSISSIPPI"_s, u"M%SS%PI"_s, true},     {u"MISSISSIPPI"_s, u"M%SS%SS%SS%"_s, false},
        {u"straße"_s, u"STRASE"_s, true},           {u"ÉÀÕ"_s, u"eao"_s, true},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(likeDobrado(c.texto, c.padrao), c.casa) << c.texto.toStdString() << " LIKE " << c.padrao.toStdString();
        EXPECT_EQ(referencia(c.texto, 0, c.padrao, 0, QChar()), c.casa) << c.padrao.toStdString();
    }
    // Random texts and patterns over a small alphabet, with an escape
    // character, against the reference.
    const QString alfabeto = u"aAáB%_\\"_s;
    QRandomGenerator r(20261217);
    for (int n = 0; n < 20000; ++n) {
        QString t, p;
        for (int i = int(r.bounded(9)); i > 0; --i) t += alfabeto[int(r.bounded(4))];
        for (int i = int(r.bounded(8)); i > 0; --i) p += alfabeto[int(r.bounded(alfabeto.size()))];
        const QChar esc = n % 2 ? QChar(u'\\') : QChar();
        ASSERT_EQ(likeDobrado(t, p, esc), referencia(t, 0, p, 0, esc))
            << t.toStdString() << " LIKE " << p.toStdString() << (esc.isNull() ? "" : " ESCAPE \\");
    }
}

// The embedded engine's collation and LIKE read UTF-8 directly; they give
// what the folding of Qt strings gives, for accents, case, letters beyond
// the Latin ones, characters outside the basic plane and trailing blanks.
TEST(Like, FuncoesDoMotorEmbutidoIguaisAoDobramentoDeTextos) {
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dobrar"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(d.open());
        registrarFuncoesSqlite(d);
        QSqlQuery q(d);
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT CASE WHEN ? < ? COLLATE KCI THEN -1 WHEN ? = ? COLLATE KCI THEN 0 "
                                             "ELSE 1 END, like(?, ?), KDOBRAR(?)")));
        QSqlQuery comparacao(d);
        ASSERT_TRUE(comparacao.prepare(
            QStringLiteral("SELECT CASE WHEN ? < ? COLLATE KCI THEN -1 WHEN ? = ? COLLATE KCI THEN 0 ELSE 1 END")));
        const QString alfabeto = u"aAáÁçÇßSsÿŸωΩжЖ\U0001F600 %_ǅ"_s;
        QRandomGenerator r(20261218);
        auto aleatorio = [&](int max) {
            QString t = QStringLiteral("");  // empty, not NULL
            for (int i = int(r.bounded(max)); i > 0; --i) {
                const qsizetype k = r.bounded(alfabeto.size());
                if (alfabeto[k].isHighSurrogate() || alfabeto[k].isLowSurrogate())
                    t += QString::fromUcs4(U"\U0001F600", 1);
                else t += alfabeto[k];
            }
            return t;
        };
        for (int n = 0; n < 5000; ++n) {
            const QString a = aleatorio(7), b = n % 3 ? aleatorio(7) : a.toLower() + QStringLiteral("  ");
            const QString p = aleatorio(6);
            for (const QString &v : {a, b, a, b, p, a, a}) q.addBindValue(v);
            ASSERT_TRUE(q.exec());
            ASSERT_TRUE(q.next());
            QString fa = dobrar(a), fb = dobrar(b);
            while (fa.endsWith(u' ')) fa.chop(1);
            while (fb.endsWith(u' ')) fb.chop(1);
            const int esperado = fa < fb ? -1 : (fa == fb ? 0 : 1);
            ASSERT_EQ(q.value(0).toInt(), esperado) << a.toStdString() << " / " << b.toStdString();
            ASSERT_EQ(q.value(1).toBool(), likeDobrado(a, p)) << a.toStdString() << " LIKE " << p.toStdString();
            ASSERT_EQ(q.value(2).toString(), dobrar(a)) << a.toStdString();
            // A text that starts as `a` does (cut anywhere but within a
            // character outside the basic plane) and goes on otherwise:
            // the comparison skips the bytes they share.
            qsizetype corte = r.bounded(a.size() + 1);
            if (corte > 0 && a[corte - 1].isHighSurrogate()) --corte;
            const QString c = a.left(corte) + (n % 2 ? aleatorio(4) : a.mid(corte).toUpper());
            for (const QString &v : {a, c, a, c}) comparacao.addBindValue(v);
            ASSERT_TRUE(comparacao.exec());
            ASSERT_TRUE(comparacao.next());
            QString fc = dobrar(c);
            while (fc.endsWith(u' ')) fc.chop(1);
            ASSERT_EQ(comparacao.value(0).toInt(), fa < fc ? -1 : (fa == fc ? 0 : 1))
                << a.toStdString() << " / " << c.toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dobrar"));
}

class PesquisaLike : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        for (const QString &nome : nomes())
            sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (?, 1, 'E')", {nome});
    }
    static QStringList nomes() {
        return {QString(60, u'A'), u"Q.Q PARTE "_s + QString(50, u'X'), u"QUALQUER PARTE B"_s, u"A\\B"_s, u"A%B"_s,
                u"AXB"_s, u"a\\\\b"_s};
    }
    // The names found by a pattern, in order, and the time it took.
    QStringList buscar(const QString &padrao, qint64 *ms = nullptr) {
        QElapsedTimer t;
        t.start();
        QSqlQuery q = sql("SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL LIKE ? ORDER BY CRS", {padrao});
        QStringList r;
        while (q.next()) r << q.value(0).toString();
        if (ms) *ms = t.elapsed();
        return r;
    }
};

TEST_P(PesquisaLike, PadroesDeRetrocessoRespondemLogo) {
    qint64 ms = 0;
    EXPECT_EQ(buscar(u"A%A%A%A%A%A%A%A%B"_s, &ms), QStringList{});
    EXPECT_LT(ms, 500);
    EXPECT_EQ(buscar(u"_%_%_%_%_%_%_%B"_s, &ms), QStringList{u"QUALQUER PARTE B"_s});
    EXPECT_LT(ms, 500);
    EXPECT_EQ(buscar(u"%Q.Q PARTE%"_s), QStringList{nomes()[1]});
    EXPECT_EQ(buscar(u"a%a"_s), QStringList{QString(60, u'A')});
}

TEST_P(PesquisaLike, ContraBarraEhTextoComumNosDoisMotores) {
    EXPECT_EQ(buscar(u"A\\%B"_s), (QStringList{u"A\\B"_s, u"a\\\\b"_s}));
    EXPECT_EQ(buscar(u"A\\B"_s), QStringList{u"A\\B"_s});
    EXPECT_EQ(buscar(u"A\\\\B"_s), QStringList{u"a\\\\b"_s});
    EXPECT_EQ(buscar(u"A_B"_s), (QStringList{u"A\\B"_s, u"A%B"_s, u"AXB"_s}));
    // A statement that states its own escape character keeps it.
    QSqlQuery q = sql("SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL LIKE ? ESCAPE '!' ORDER BY CRS",
                      {u"A!%B"_s});
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    EXPECT_EQ(r, QStringList{u"A%B"_s});
}

// A search text pasted with a control character (a NUL, a tab, a line
// break, an escape, DEL, a C1 control, CHAR(1)) searches as if the
// character had never been typed, on both engines and through every way a
// statement runs: a value bound to "LIKE ?" never carries one. A value
// compared by "=" is left as it is (a stored text may hold a tab).
TEST_P(PesquisaLike, CaracteresDeControleNuncaChegamAoPadrao) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (?, 1, 'E')", {u"CONSTRUÇÃO SILVA"_s});
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (?, 1, 'E')", {u"SILVA\tFILHOS"_s});
    const QString LIKE = u"SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL LIKE ? ORDER BY CRS"_s;
    auto lidos = [&](const QString &sqlTexto, const QVariantList &v, Leitura leitura) {
        QStringList r;
        Recordset rs(&db(), sqlTexto, v, leitura);
        for (; !rs.EOF_(); rs.MoveNext()) r << rs.valor(0).toString();
        return r;
    };
    const QChar controles[] = {QChar(0), QChar(u'\t'), QChar(u'\n'), QChar(u'\r'), QChar(0x1b), QChar(0x7f), QChar(0x85), QChar(1)};
    const QString padroes[] = {u"%SILVA%"_s, u"CONS%"_s, u"%SILVA"_s, u"%O S_LVA"_s};
    for (const QString &p : padroes) {
        const QStringList esperados = buscar(p);
        ASSERT_FALSE(esperados.isEmpty()) << p.toStdString();
        for (const QChar ch : controles)
            for (const qsizetype onde : {qsizetype(0), p.size() / 2, p.size()}) {
                QString comControle = p;
                comControle.insert(onde, ch);
                SCOPED_TRACE(QStringLiteral("%1 com U+%2 em %3").arg(p).arg(int(ch.unicode()), 4, 16, QLatin1Char('0')).arg(qlonglong(onde)).toStdString());
                EXPECT_EQ(buscar(comControle), esperados);
                EXPECT_EQ(lidos(LIKE, {comControle}, Leitura::Guardada), esperados);
                EXPECT_EQ(lidos(LIKE, {comControle}, Leitura::Fluxo), esperados);
            }
    }
    // The placeholders are counted past quoted text; NOT LIKE is a pattern too.
    EXPECT_EQ(lidos(u"SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL <> 'a?b' AND RAZAO_SOCIAL NOT LIKE ? "
                    "AND RAZAO_SOCIAL LIKE ? ORDER BY CRS"_s,
                    {u"%\0FILHOS"_s, u"%SI\nLVA%"_s}, Leitura::Guardada),
              QStringList{u"CONSTRUÇÃO SILVA"_s});
    // CHAR(1), the escape character the data layer states, is one of them;
    // a statement that escapes its wildcards states its own.
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('AUTO 100%', 1, 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('AUTO 1000', 1, 'E')");
    EXPECT_EQ(buscar(u"AUTO 100"_s + QChar(1) + u"%"_s), (QStringList{u"AUTO 100%"_s, u"AUTO 1000"_s}));
    EXPECT_EQ(lidos(u"SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL LIKE ? ESCAPE '!'"_s,
                    {u"AUTO 100!%"_s + QChar(0)}, Leitura::Guardada),
              QStringList{u"AUTO 100%"_s});
    // Compared by "=", a stored tab is found by its own text, and a NUL
    // reaches the engine as a character, no end of the statement.
    EXPECT_EQ(lidos(u"SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = ?"_s, {u"SILVA\tFILHOS"_s},
                    Leitura::Guardada),
              QStringList{u"SILVA\tFILHOS"_s});
    for (const Leitura leitura : {Leitura::Guardada, Leitura::Fluxo})
        EXPECT_EQ(lidos(u"SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = ? OR RAZAO_SOCIAL = ?"_s,
                        {u"SILVA\0FILHOS"_s, u"AUTO 100%"_s}, leitura),
                  QStringList{u"AUTO 100%"_s});
}

KORV_NOS_DOIS_MOTORES(PesquisaLike);

}  // namespace
