/*
 * Checks the number helpers against tables of text and expected value. CONVERTER_VALOR answers 0
 * for text it can't read, while lerDecimalBR returns whether the whole text was accepted and hands
 * the number back through a pointer.
 */
#include "core/numeros.h"
#include "support/banco_teste.h"

using namespace korv;

namespace {

TEST(Numeros, ConverterValorReadsADecimalComma) {
    struct Caso {
        QString texto;
        double esperado;
    };
    // A comma counts as a decimal point and reading stops at a second one, so "1.234,56" gives
    // 1.234, not 1234.56. Four hex digits are read as a signed 16-bit value (&HFFFF is -1), five
    // are not (&H10000 is 65536). An exponent too large for a double gives 0.
    const Caso casos[] = {
        {"12,5", 12.5},
        {"1.234,56", 1.234},
        {"1,234.56", 1.234},
        {"7 , 5", 7.5},
        {" 7\t,\n5 ", 7.5},
        {"", 0},
        {"ABC", 0},
        {"R$ 10,00", 0},
        {"-3,25", -3.25},
        {"- 3", -3},
        {",5", 0.5},
        {"12abc", 12},
        {"1,5E2", 150},
        {"1,5D-1", 0.15},
        {"2E", 2},
        {"1E400", 0},
        {"&H1F", 31},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&O17", 15},
        {"&", 0},
        {"--3", 0},
        {u"5ª"_s, 5},
    };
    for (const auto &c : casos) EXPECT_DOUBLE_EQ(CONVERTER_VALOR(c.texto), c.esperado) << c.texto.toStdString();
}

TEST(Numeros, LerNumeroStopsAtACommaAndRoundsHalfToEven) {
    EXPECT_DOUBLE_EQ(lerNumero("12,7"), 12);
    EXPECT_DOUBLE_EQ(lerNumero("12.75"), 12.75);
    EXPECT_EQ(arredondarPar(2.5), 2);
    EXPECT_EQ(arredondarPar(3.5), 4);
    EXPECT_EQ(arredondarPar(-2.5), -2);
    EXPECT_EQ(arredondarPar(2.6), 3);
}

}  // namespace

// Amounts in the Brazilian format: shown with thousands points and two
// decimals, read back only when the whole text is such a number.
TEST(DecimalBR, MostraELeComVirgula) {
    EXPECT_EQ(formatarDecimalBR(1234.5), "1.234,50");
    EXPECT_EQ(formatarDecimalBR(0), "0,00");
    EXPECT_EQ(formatarDecimalBR(-12.345), "-12,35");
    // Points must split off groups of three, so "1.23,4" and "1234.567,8" are refused. ",5" is
    // refused too, though CONVERTER_VALOR reads it as 0.5.
    const struct {
        const char *texto;
        bool ok;
        double valor;
    } casos[] = {{"12,5", true, 12.5},    {"1.234,50", true, 1234.5}, {"15", true, 15},
                 {" 7 ", true, 7},        {"-3,25", true, -3.25},     {"12.5", false, 0},
                 {"1.23,4", false, 0},    {"12,X", false, 0},         {"", false, 0},
                 {"1,2,3", false, 0},     {",5", false, 0},           {"1234.567,8", false, 0}};
    for (const auto &c : casos) {
        double v = -1;
        EXPECT_EQ(lerDecimalBR(QString::fromLatin1(c.texto), &v), c.ok) << c.texto;
        // After a refusal the content of v is left unchecked.
        if (c.ok) EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
}
