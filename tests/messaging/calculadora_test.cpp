// The desk calculator's tape and results.
#include "messaging/calculadora.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace korv;

namespace {

// Keys as typed: digits, + - * / % = and L (LIMPA), C (CE).
MaquinaSomar teclar(const char *teclas) {
    MaquinaSomar m;
    for (const char *p = teclas; *p; ++p) {
        if (*p >= '0' && *p <= '9') m.digito(*p - '0');
        else if (*p == '=') m.igual();
        else if (*p == 'L') m.limpa();
        else if (*p == 'C') m.ce();
        else if (*p != ' ') m.operacao(QChar::fromLatin1(*p));
    }
    return m;
}

TEST(Calculadora, Resultados) {
    struct Caso {
        const char *teclas;
        const char *total;
    } casos[] = {{"5+3=", "8"},   {"5+3+2=", "10"}, {"10-3-2=", "5"}, {"12/4=", "3"},
                 {"8/0=", "0"},   {"8/0/2=", "4"},  {"5-5-2=", "3"},  {"5*=", "0"},   {"5+=", "5"},
                 {"3*4=", "12"},  {"L=", "0"},      {"50%200=", "25"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.teclas);
        MaquinaSomar m = teclar(c.teclas);
        EXPECT_EQ(m.textoTotal(), QString::fromLatin1(c.total));
        EXPECT_EQ(m.textoSubtotal(), m.textoTotal());
        EXPECT_TRUE(m.totalVisivel());
    }
}

// Numbers in the workstation's general format: its own decimal separator
// (a comma under Brazilian settings), no thousands separator.
TEST(Calculadora, NumeroNoFormatoDaEstacao) {
    const QString sep = QLocale::system().decimalPoint();
    EXPECT_EQ(teclar("10/4=").textoTotal(), "2" + sep + "5");
    EXPECT_EQ(teclar("1000*1000=").textoTotal(), "1000000");
}

TEST(Calculadora, FitaDePapel) {
    EXPECT_EQ(teclar("5+3=").fita(), (QStringList{"+5", "+3", "=8", "TOTAL >> ", "8"}));
    EXPECT_EQ(teclar("5+3+2=").fita(), (QStringList{"+5", "+3", "SUBTOTAL ", "8", "------------------", "", "8",
                                                     "+2", "=10", "TOTAL >> ", "10"}));
    EXPECT_EQ(teclar("8/0=").fita(), (QStringList{"/8", "/0", "=0", "TOTAL >> ", "0"}));
    EXPECT_EQ(teclar("L=").fita(), (QStringList{"=0", "TOTAL >> ", "0"}));
    // A subtotal of zero is none: the label stays empty.
    MaquinaSomar m = teclar("5-5-");
    EXPECT_EQ(m.textoSubtotal(), "");
    // "/" with nothing keyed and no subtotal does nothing.
    EXPECT_TRUE(teclar("/").fita().isEmpty());
}

TEST(Calculadora, DepoisDoTotal) {
    MaquinaSomar m = teclar("5+3=");
    EXPECT_FALSE(m.digito(1));  // keys 1 to 7 warn
    EXPECT_TRUE(m.digito(9));
    m = teclar("6+4=/2=");
    EXPECT_EQ(m.textoTotal(), "5");
    EXPECT_EQ(m.fita().mid(5, 1), QStringList{"/2"});
    m = teclar("5+3=+");
    EXPECT_FALSE(m.totalVisivel());
    EXPECT_EQ(m.fita().size(), 5);  // "+" keeps the tape
    m = teclar("5+3=-");
    EXPECT_TRUE(m.fita().isEmpty());  // "---" clears it
    // CE keeps the pending operation.
    m = teclar("5+3+C7=");
    EXPECT_EQ(m.textoTotal(), "7");
}

TEST(Calculadora, EntradaLimitada) {
    MaquinaSomar m;
    for (int i = 0; i < 30; ++i) m.digito(9);
    EXPECT_EQ(m.entrada().size(), MaquinaSomar::MAX_DIGITOS);
}

// A result past the range of a double is refused: the key records nothing
// and changes nothing, the keyed number stays for another key.
TEST(Calculadora, ResultadoForaDoAlcanceRecusado) {
    const QByteArray grande(15, '9');
    QByteArray teclas = grande;
    for (int i = 0; i < 21; ++i) teclas += "*" + grande;  // the 21st product passes 1e308
    MaquinaSomar m = teclar(teclas.constData());
    const QStringList fita = m.fita();
    const QString subtotal = m.textoSubtotal();
    ASSERT_FALSE(subtotal.isEmpty());
    EXPECT_FALSE(subtotal.contains(QLatin1String("inf"))) << subtotal.toStdString();
    EXPECT_EQ(m.entrada(), QString::fromLatin1(grande));  // the last number still keyed
    for (const char *k : {"*", "="}) {
        MaquinaSomar n = m;
        if (*k == '=') n.igual(); else n.operacao(u'*');
        EXPECT_EQ(n.fita(), fita) << k;
        EXPECT_EQ(n.textoSubtotal(), subtotal) << k;
        EXPECT_FALSE(n.totalVisivel()) << k;
    }
}

}  // namespace
