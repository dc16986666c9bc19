// Masks, CNPJ, CPF and state registrations: the pure rules and the
// VALIDAR_* routines with their messages.
#include "core/digitos.h"
#include "core/validar.h"
#include "support/banco_teste.h"

#include <QElapsedTimer>
#include <iostream>

using namespace korv;
using korv::teste::TelaTeste;

namespace {

const QString IE_GENERICA = u"A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE "_s;
// Mato Grosso's notice of a registration that is not eleven digits long.
const char AVISO_QTDE[] = "QTDE";

TEST(RetirarMascara, RemovesOnlyTheFiveMaskCharacters) {
    struct Caso {
        const char *entrada, *saida;
    } casos[] = {
        {"11.222.333/0001-81", "11222333000181"},
        {"12:30", "1230"},
        {"____-____", ""},
        {"____.____", "________"},
        {"(11) 2345", "(11) 2345"},
        {"a,b;c", "ab;c"},
        {"", ""},
    };
    for (const auto &c : casos) EXPECT_EQ(RETIRAR_MASCARA(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida)) << c.entrada;
}

TEST(ValidarCnpjCpf, CheckDigitsOverPositionsReadAsDigits) {
    struct Caso {
        const char *texto;
        bool valido;
    } cnpj[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.222.333/0001-80", false},
        {"11.222.333/0001-91", false},
        // Neither length nor the kind of character is checked: a missing or
        // other position reads as 0, so the empty text and the blank mask pass
        // (the registers keep the blank mask away from the check).
        {"11222333000181ABC", true},      // what follows the fourteenth is not read
        {"112223330001810", true},
        {" 11222333000181", false},       // every digit one place to the right
        {"11222333000181 ", true},
        {"00.000.000/0000-00", true},     // fourteen zeros
        {"", true},
        {"__.___.___/____-__", true},
        {"11111111111111", false},        // fails on its check digits
        {"22222222222222", false},
        {"04.252.011/0001-10", true},
        {"1122233300018", false},         // thirteen digits, read as if a 0 followed
        {"1122233300182", true},
        {"11.222.333/0001-8_", false},    // a box not filled to its end
        // The alphanumeric CNPJ: capital letters in the first twelve places,
        // each valued by its character code less 48.
        {"12.ABC.345/01DE-35", true},     // the revenue service's own example
        {"12ABC34501DE35", true},
        {"12.ABC.345/01DE-36", false},
        {"12.ABC.345/01DE-45", false},
        {"12.ABD.345/01DE-35", false},    // one letter changed
        {"12.abc.345/01de-35", false},    // lower case reads as 0
        {"12.aBC.345/01DE-35", false},
        {"12.abc.345/01de-06", true},     // ... as 120003450100 does
        {"AB.CDE.FGH/IJKL-80", true},
        {"ZZ.ZZZ.ZZZ/ZZZZ-62", true},
        {"A0.000.000/000Z-70", true},
        {"KO.RVA.NDE/0001-23", true},
        {"00.000.000/000A-04", true},     // one letter among zeros
        {"00.000.000/0000-04", false},    // the same read with the letter as 0
        {"12.ABC.345/01DE-3F", false},    // a letter in a check digit reads as 0
        {"12.ABC.345/01DE-F5", false},
        {"12.ABC.345/01DE-AB", false},
        {"12.ÁBC.345/01DE-35", false},    // an accented capital reads as 0
        {"12.ABC.345/01D@-35", false},    // '@' is code 64, between the digits and 'A'
        {"12.ABC.345/01D*-35", false},
        {"12 ABC 345 01DE 35", false},    // blanks are no mask characters
        {"12.ABC.345/01DE-3", false},
        {"00.000.000/0000-A0", true},     // both check digits read as 0
    };
    for (const auto &c : cnpj) {
        QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(VALIDAR_CNPJ(t), c.valido) << c.texto;
        EXPECT_EQ(t, RETIRAR_MASCARA(QString::fromUtf8(c.texto)));  // the caller's text is stripped
        EXPECT_EQ(digitos::cnpjValido(t), c.valido) << c.texto;
    }
    Caso cpf[] = {
        {"123.456.789-09", true},
        {"12345678909", true},
        {"123.456.789-10", false},
        {"529.982.247-25", true},
        {"529.982.247-26", false},
        {"", true},
        {"___.___.___-__", true},
        {"12345678909XYZ", true},
        {"1234567890", false},            // ten digits, the eleventh read as 0
        {"023.456.789-92", true},
        {"A23.456.789-92", true},         // a letter reads as 0
        {"A23.456.789-09", false},
    };
    for (const auto &c : cpf) {
        QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(VALIDAR_CPF(t), c.valido) << c.texto;
        EXPECT_EQ(t, RETIRAR_MASCARA(QString::fromLatin1(c.texto)));
        EXPECT_EQ(digitos::cpfValido(t), c.valido) << c.texto;
    }
    // Eleven equal digits pass the modulus, and so the check.
    for (char d = '0'; d <= '9'; ++d) EXPECT_TRUE(VALIDAR_CPF(QString(11, QLatin1Char(d)))) << d;
}

struct CasoIE {
    const char *uf, *ie;
    bool valido;
    const char *sufixo;  // message: nullptr none, "" generic, "-AL" ... state message
    qint64 cmun = 0;
};

// Valid registrations are the states' own examples or built by their
// published rules; each invalid one changes a digit of a valid one.
const CasoIE CASOS_IE[] = {
    {"AC", "01.004.823/001-12", true, nullptr},
    {"AC", "0113253877910", true, nullptr},
    {"AC", "0100482300113", false, ""},
    {"AC", "0200482300112", false, ""},  // leading 01
    {"AL", "240000048", true, nullptr},
    {"AL", "248682954", true, nullptr},
    {"AL", "243000006", true, nullptr},
    {"AL", "245000003", true, nullptr},
    {"AL", "247000000", true, nullptr},
    {"AL", "240000049", false, "-AL"},
    {"AL", "250000048", false, "-AL"},
    {"AL", "241000041", true, nullptr},  // the third digit is read as any other
    {"AL", "249000083", true, nullptr},
    {"AL", "24A000048", true, nullptr},  // a letter reads as 0
    {"AL", "241000042", false, "-AL"},
    {"AP", "030123459", true, nullptr},
    {"AP", "039045820", true, nullptr},
    {"AP", "030123458", false, "-AP"},
    {"AP", "040123459", false, "-AP"},
    {"AM", "917050150", true, nullptr},
    {"AM", "917050151", false, "-AM"},
    {"AM", "000000000", false, "-AM"},  // a sum of 0 gives no digit
    {"BA", "123456-63", true, nullptr},
    {"BA", "63984300", true, nullptr},      // modulus 11
    {"BA", "612345685", true, nullptr},     // nine digits, modulus 10
    {"BA", "071234500", true, nullptr},     // nine digits, modulus 11
    {"BA", "070000096", true, nullptr},
    {"BA", "00000000", false, ""},          // a sum of 0 under modulus 10 gives no digit
    {"BA", "000000000", false, ""},
    {"BA", "12345673", false, ""},
    {"BA", "12345664", false, ""},
    {"BA", "1234566", true, nullptr},       // a length of no form: no rule applies
    {"BA", "1234567890", true, nullptr},
    {"CE", "06000001-5", true, nullptr},
    {"CE", "836182316", true, nullptr},
    {"CE", "836182317", false, nullptr},
    {"DF", "07.300.001.001-09", true, nullptr},
    {"DF", "0730000100108", false, ""},
    {"DF", "0830000100109", false, ""},
    {"ES", "463921810", true, nullptr},
    {"ES", "463921811", false, nullptr},
    {"GO", "10.987.654-7", true, nullptr},
    {"GO", "112237118", true, nullptr},
    {"GO", "201234505", true, nullptr},   // newer prefix 20 to 29
    {"GO", "101031051", true, nullptr},   // special range: remainder 1 gives 1
    {"GO", "101031050", true, nullptr},
    {"GO", "101100000", true, nullptr},
    {"GO", "129876547", false, nullptr},  // prefix 12 is none of the state's
    {"GO", "109876548", false, nullptr},
    {"MA", "120000385", true, nullptr},
    {"MA", "123517680", true, nullptr},
    {"MA", "130000385", false, nullptr},
    {"MA", "120000386", false, nullptr},
    {"MG", "062.307.904/0081", true, nullptr, 3106200},
    {"MG", "2490944173923", true, nullptr, 3124900},
    {"MG", "0623079040081", false, "", 3124900},   // municipality of another city
    {"MG", "0623079040091", false, "", 3106200},   // first digit
    {"MG", "0623079040082", false, "", 3106200},   // second digit
    {"MS", "282570926", true, nullptr},
    {"MS", "501234500", true, nullptr},   // prefix 50
    {"MS", "292570926", false, nullptr},
    {"MS", "282570927", false, nullptr},
    {"MT", "0013000001-9", true, nullptr},
    {"MT", "00130000018", false, ""},
    // Any length but eleven: the notice, and the text is accepted unchecked.
    {"MT", "130000019", true, AVISO_QTDE},
    {"MT", "130000018", true, AVISO_QTDE},
    {"MT", "0130000018", true, AVISO_QTDE},
    {"MT", "001300000190", true, AVISO_QTDE},
    {"MT", "", true, AVISO_QTDE},
    {"MT", "0013000001A", false, ""},           // eleven characters: the check digit decides
    {"MT", "0130000X19", true, AVISO_QTDE},
    {"PA", "15-999999-5", true, nullptr},
    {"PA", "153662476", true, nullptr},
    {"PA", "159999996", false, ""},
    {"PA", "169999995", false, ""},
    {"PB", "06000001-5", true, nullptr},
    {"PB", "312029064", false, nullptr},
    {"PE", "0649706-39", true, nullptr},
    {"PE", "18.1.001.0000004-9", true, nullptr},
    {"PE", "064970649", false, ""},
    {"PE", "064970638", false, ""},
    {"PE", "18100100000048", false, ""},
    {"PE", "0649706390", true, nullptr},  // a length of no form: no rule applies
    {"PE", "06497063", true, nullptr},
    {"PI", "012345679", true, nullptr},
    {"PI", "465180426", true, nullptr},
    {"PI", "012345678", false, nullptr},
    {"PR", "123.45678-50", true, nullptr},
    {"PR", "0031595584", true, nullptr},
    {"PR", "1234567860", false, ""},
    {"PR", "1234567851", false, ""},
    {"RJ", "06.540.48-1", true, nullptr},
    {"RJ", "06540482", false, ""},
    {"RN", "20.450.229-2", true, nullptr},
    {"RN", "20.0.040.040-0", true, nullptr},  // ten digits
    {"RN", "2012345603", true, nullptr},
    {"RN", "204502293", false, nullptr},
    {"RN", "214502295", true, nullptr},       // no leading digits
    {"RN", "004502299", true, nullptr},
    {"RN", "214502296", false, nullptr},
    {"RN", "2012345604", false, nullptr},
    {"RO", "101.62521-3", true, nullptr},
    {"RO", "0000000062521-3", true, nullptr},
    {"RO", "39206839474860", true, nullptr},
    {"RO", "101625214", false, nullptr},
    {"RO", "39206839474861", false, nullptr},
    {"RO", "1016252130", true, nullptr},      // a length of no form: no rule applies
    {"RO", "10162521", true, nullptr},
    {"RR", "24006153-6", true, nullptr},
    {"RR", "247681047", true, nullptr},
    {"RR", "240061537", false, nullptr},
    {"RR", "250061536", false, nullptr},
    {"RS", "224/3658792", true, nullptr},
    {"RS", "3288345503", true, nullptr},
    {"RS", "2243658793", false, nullptr},
    {"SC", "251.040.852", true, nullptr},
    {"SC", "251040853", false, nullptr},
    {"SE", "27123456-3", true, nullptr},
    {"SE", "271234564", false, nullptr},
    {"SP", "110.042.490.114", true, nullptr},
    {"SP", "P-01100424.3/002", true, nullptr},  // rural producer
    {"SP", "P-01100424.4/002", false, "-SP"},
    {"SP", "110042491114", false, "-SP"},
    {"SP", "110042490115", false, nullptr},     // second digit: no message
    {"TO", "29010227836", true, nullptr},
    {"TO", "27035910938", true, nullptr},
    {"TO", "290227801", true, nullptr},         // nine digits
    {"TO", "00010000000", false, nullptr},      // a sum of 0 gives no digit (small sums)
    {"TO", "29020227836", true, nullptr},       // kinds 02 and 99
    {"TO", "29990227836", true, nullptr},
    {"TO", "29010227837", false, nullptr},
    {"TO", "29040227836", true, nullptr},       // positions 3 and 4 carry no weight
    {"TO", "29000227836", true, nullptr},
    {"TO", "29A10227836", true, nullptr},
    {"TO", "290227802", false, nullptr},
    // A word is read as a run of zeros like any other text (the registers
    // let an exempt firm's "ISENTO" through before they call the check).
    {"SP", "ISENTO", true, nullptr},
    {"CE", "ISENTO", true, nullptr},
    {"AC", "ISENTO", false, ""},      // leading 01
    {"AM", "ISENTO", false, "-AM"},   // a sum of 0 gives no digit
    {"MG", "ISENTO", false, "", 3106200},
    {"BA", "ISENTO", true, nullptr},  // six characters: none of the state's forms
    {"MT", "ISENTO", true, AVISO_QTDE},
    // An empty text reads as zeros: it fails the leading digits and the
    // small-sum rules, passes where a zero sum gives 0, and selects no check
    // where the length is counted.
    {"AC", "", false, ""},     {"AL", "", false, "-AL"}, {"AP", "", false, "-AP"}, {"AM", "", false, "-AM"},
    {"DF", "", false, ""},     {"GO", "", false, nullptr}, {"MA", "", false, nullptr},
    {"MG", "", false, "", 3106200}, {"MS", "", false, nullptr}, {"PA", "", false, ""},
    {"RR", "", false, nullptr}, {"TO", "", false, nullptr},
    {"CE", "", true, nullptr}, {"ES", "", true, nullptr}, {"PB", "", true, nullptr}, {"PI", "", true, nullptr},
    {"PR", "", true, nullptr}, {"RJ", "", true, nullptr}, {"RN", "", true, nullptr}, {"RS", "", true, nullptr},
    {"SC", "", true, nullptr}, {"SE", "", true, nullptr}, {"SP", "", true, nullptr},
    {"BA", "", true, nullptr}, {"PE", "", true, nullptr}, {"RO", "", true, nullptr},
    // State abbreviations outside the 27 select no rule.
    {"sp", "110042491114", true, nullptr},
    {"XX", "110042491114", true, nullptr},
    {"", "", true, nullptr},
    {" SP", "110042491114", true, nullptr},
    {"SP ", "110042491114", true, nullptr},
};

// Each rule recomputed by hand from its weights, one valid registration per
// state and form with its arithmetic, then the same text with a check digit
// or leading digit changed. Bases respect the states' kind digits (AL third
// digit 0, TO positions 3-4 "01", RN prefix 20), as registrations are issued.
const CasoIE CASOS_IE_CALCULADOS[] = {
    // AC 0123456789001: pos 12: 0+3+4+27+32+35+36+35+32+27+0 = 231, mod 11 = 0, digit 0;
    // pos 13: 0+4+6+6+36+40+42+42+40+36+0+0 = 252, mod 11 = 10, 11-10 = 1.
    {"AC", "01.234.567/890-01", true, nullptr},
    {"AC", "0123456789011", false, ""},  // position 12 wrong: one message, position 13 not tested
    {"AC", "0123456789000", false, ""},
    // Characters after the thirteenth are not read.
    {"AC", "012345678900199", true, nullptr},
    // DF 0734567890014: pos 12: 0+21+6+36+40+42+42+40+36+0+0 = 263, mod 11 = 10, digit 1;
    // pos 13: 0+28+9+8+45+48+49+48+45+0+0+2 = 282, mod 11 = 7, 11-7 = 4.
    {"DF", "0734567890014", true, nullptr},
    {"DF", "0734567890015", false, ""},
    // AL 240123450: 2..9 over 1-8: 4+12+0+5+12+21+32+45 = 131, mod 11 = 10, which gives 0.
    {"AL", "240123450", true, nullptr},
    {"AL", "240123451", false, "-AL"},
    // AP 030170007: base 3017000, p = 5: 0+24+0+6+35+0+0+0 = 65, +5 = 70, mod 11 = 4, D = 7.
    {"AP", "030170007", true, nullptr},
    {"AP", "030170000", false, "-AP"},
    // AP 030170011: base 3017001, p = 9: 0+24+0+6+35+0+0+2 = 67, +9 = 76, mod 11 = 10, D = 1.
    {"AP", "030170011", true, nullptr},
    // AP 030190225: base 3019022, p = 9: 0+24+0+6+45+0+6+4 = 85, +9 = 94, mod 11 = 6, D = 5.
    {"AP", "030190225", true, nullptr},
    // AP 030190231: base 3019023, p = 0: 0+24+0+6+45+0+6+6 = 87, mod 11 = 10, D = 1.
    {"AP", "030190231", true, nullptr},
    // AP 030170071: base 3017007, p = 9: 79 + 9 = 88, mod 11 = 0, D = 11 gives d = 1.
    {"AP", "030170071", true, nullptr},
    {"AP", "030170070", false, "-AP"},
    // AP 030000020: base 3000002, p = 5: 28 + 5 = 33, D = 11 gives d = 0.
    {"AP", "030000020", true, nullptr},
    // AP 030190290: base 3019029, p = 0: 99, D = 11 gives d = 0.
    {"AP", "030190290", true, nullptr},
    {"AP", "030190291", false, "-AP"},
    // AM 041234561: 9..2: 0+32+7+12+15+16+15+12 = 109, mod 11 = 10, 11-10 = 1.
    {"AM", "041234561", true, nullptr},
    {"AM", "041234560", false, "-AM"},
    // BA 12345663, test digit 1, modulus 10: pos 8: 7+12+15+16+15+12 = 77, 10-7 = 3;
    // pos 7: 8+14+18+20+20+18 = 98, + 2x3 = 104, 10-4 = 6.
    {"BA", "123456-63", true, nullptr},
    {"BA", "12345653", false, ""},  // position 7 wrong
    {"BA", "12345664", false, ""},  // position 8 wrong: one message
    // BA 10000289, modulus 10: pos 8: 7+4 = 11, remainder 1 gives 9; pos 7: 8+6 = 14, + 2x9 = 32, 10-2 = 8.
    {"BA", "10000289", true, nullptr},
    // BA 61234557, test digit 6, modulus 11: pos 8: 42+6+10+12+12+10 = 92, mod 11 = 4, 11-4 = 7;
    // pos 7: 48+7+12+15+16+15 = 113, + 2x7 = 127, mod 11 = 6, 11-6 = 5.
    {"BA", "61234557", true, nullptr},
    {"BA", "61234567", false, ""},
    // BA 123456748, test digit 2, modulus 10: pos 9: 8+14+18+20+20+18+14 = 112, 10-2 = 8;
    // pos 8: 9+16+21+24+25+24+21 = 140, + 2x8 = 156, 10-6 = 4.
    {"BA", "1234567-48", true, nullptr},
    {"BA", "123456758", false, ""},
    // BA 167654375, test digit 6, modulus 11: pos 9: 8+42+42+30+20+12+6 = 160, mod 11 = 6, 11-6 = 5;
    // pos 8: 9+48+49+36+25+16+9 = 192, + 2x5 = 202, mod 11 = 4, 11-4 = 7.
    {"BA", "167654375", true, nullptr},
    {"BA", "167654365", false, ""},
    // BA 10001080, modulus 10: pos 8: 7+3 = 10, remainder 0 gives 0; pos 7: 8+4 = 12, + 2x0, 10-2 = 8.
    {"BA", "10001080", true, nullptr},
    {"BA", "10001089", false, ""},
    // BA A0001027: a letter as test digit reads as 0, modulus 10: pos 8: 3, 10-3 = 7;
    // pos 7: 4, + 2x7 = 18, 10-8 = 2 (modulus 11 would give 8 at position 8).
    {"BA", "A0001027", true, nullptr},
    // Nine positions, 9..2 over 1-8, eleven-minus:
    // CE 123456789: 9+16+21+24+25+24+21+16 = 156, mod 11 = 2, 11-2 = 9.
    {"CE", "12345678-9", true, nullptr},
    {"CE", "123456788", false, nullptr},
    // ES 987654322: 81+64+49+36+25+16+9+4 = 284, mod 11 = 9, 11-9 = 2.
    {"ES", "987654322", true, nullptr},
    {"ES", "987654323", false, nullptr},
    // GO 150123450: 9+40+0+6+10+12+12+10 = 99, mod 11 = 0, digit 0; a letter there reads as 0.
    {"GO", "150123450", true, nullptr},
    {"GO", "15012345X", true, nullptr},
    {"GO", "150123451", false, nullptr},
    {"GO", "140123450", false, nullptr},  // leading 14
    // MA 120123452: 9+16+0+6+10+12+12+10 = 75, mod 11 = 9, 11-9 = 2.
    {"MA", "120123452", true, nullptr},
    {"MA", "120123453", false, nullptr},
    // MS 280123450: 18+64+0+6+10+12+12+10 = 132, mod 11 = 0, digit 0.
    {"MS", "280123450", true, nullptr},
    {"MS", "280123451", false, nullptr},
    // PA 150123450: as GO, 99, digit 0.
    {"PA", "15.012.345-0", true, nullptr},
    {"PA", "150123459", false, ""},
    {"PA", "160123450", false, ""},  // leading 16
    // PB 222333448: 18+16+14+18+15+12+12+8 = 113, mod 11 = 3, 11-3 = 8.
    {"PB", "222333448", true, nullptr},
    {"PB", "222333449", false, nullptr},
    // PI 135791359: 9+24+35+42+45+4+9+10 = 178, mod 11 = 2, 11-2 = 9.
    {"PI", "135791359", true, nullptr},
    {"PI", "135791358", false, nullptr},
    // RN 201234564: 18+0+7+12+15+16+15+12 = 95, mod 11 = 7, 11-7 = 4.
    {"RN", "201234564", true, nullptr},
    {"RN", "201234565", false, nullptr},
    // SC 246802464: 18+32+42+48+0+8+12+12 = 172, mod 11 = 7, 11-7 = 4.
    {"SC", "246802464", true, nullptr},
    {"SC", "246802465", false, nullptr},
    // SE 111222338: 9+8+7+12+10+8+9+6 = 69, mod 11 = 3, 11-3 = 8.
    {"SE", "111222338", true, nullptr},
    {"SE", "111222337", false, nullptr},
    // MG 0623456789032, municipality 3106200 ("062"): terms 0, 12->3, 2, 0, 3, 8, 5, 12->3, 7,
    // 16->7, 9, 0 = 47, to 50: digit 3; pos 13: 0+12+22+30+36+40+42+42+40+36+0+6 = 306,
    // mod 11 = 9, 11-9 = 2.
    {"MG", "062.345.678/9032", true, nullptr, 3106200},
    {"MG", "0623456789032", false, "", 3124900},  // first three digits against "249"
    {"MG", "0623456789042", false, "", 3106200},
    {"MG", "0623456789033", false, "", 3106200},
    // MG 0623456789601: terms as above with 6x2 = 12->3 at position 11: 50, a multiple of ten: 0;
    // pos 13: 318, mod 11 = 10, 11-10 = 1.
    {"MG", "0623456789601", true, nullptr, 3106200},
    // MT 12345678900: 3+4+27+32+35+36+35+32+27+0 = 231, mod 11 = 0, digit 0.
    {"MT", "1234567890-0", true, nullptr},
    {"MT", "12345678901", false, ""},
    // PE 123456797: pos 8: 8+14+18+20+20+18+14 = 112, mod 11 = 2, 11-2 = 9;
    // pos 9: 9+16+21+24+25+24+21+18 = 158, mod 11 = 4, 11-4 = 7.
    {"PE", "1234567-97", true, nullptr},
    {"PE", "123456787", false, ""},
    {"PE", "123456798", false, ""},
    // PE 12345678901234: 5+8+9+8+5+54+56+56+54+0+4+6+6 = 271, mod 11 = 7, 11-7 = 4.
    {"PE", "12345678901234", true, nullptr},
    {"PE", "12345678901235", false, ""},
    // PR 1234567850: pos 9: 3+4+21+24+25+24+21+16 = 138, mod 11 = 6, 11-6 = 5;
    // pos 10: 4+6+6+28+30+30+28+24+10 = 166, mod 11 = 1, digit 0.
    {"PR", "12345678-50", true, nullptr},
    {"PR", "1234567840", false, ""},
    {"PR", "1234567851", false, ""},
    // RJ 12345674: 2+14+18+20+20+18+14 = 106, mod 11 = 7, 11-7 = 4.
    {"RJ", "12.345.67-4", true, nullptr},
    {"RJ", "12345675", false, ""},
    // RJ 0100002, one short: 7+4 = 11, mod 11 = 0, digit 0, which the missing position 8 reads as.
    {"RJ", "0100002", true, nullptr},
    {"RJ", "0100003", false, ""},  // 7+6 = 13, mod 11 = 2, digit 9
    // RO 123456781: 6..2 over 4-8: 24+25+24+21+16 = 110, mod 11 = 0, 11 less 10 = 1.
    {"RO", "123456781", true, nullptr},
    {"RO", "123456780", false, nullptr},
    // RO 123000060: 6..2 over 4-8: 12, mod 11 = 1, 10 less 10 = 0.
    {"RO", "123000060", true, nullptr},
    // RO 12345678901231: 6+10+12+12+10+54+56+56+54+0+4+6+6 = 286, mod 11 = 0, 11 less 10 = 1.
    {"RO", "12345678901231", true, nullptr},
    {"RO", "12345678901230", false, nullptr},
    // RR 240123452: 1..8: 2+8+0+4+10+18+28+40 = 110, mod 9 = 2.
    {"RR", "24012345-2", true, nullptr},
    {"RR", "240123453", false, nullptr},
    // RS 1234567897: 2+18+24+28+30+30+28+24+18 = 202, mod 11 = 4, 11-4 = 7.
    {"RS", "123/4567897", true, nullptr},
    {"RS", "1234567898", false, nullptr},
    // SP 123456785016: pos 9: 1+6+12+20+30+42+56+80 = 247, mod 11 = 5;
    // pos 12: 3+4+30+36+40+42+42+40+20+0+2 = 259, mod 11 = 6.
    {"SP", "123.456.785.016", true, nullptr},
    {"SP", "123456784016", false, "-SP"},
    {"SP", "123456785017", false, nullptr},  // second digit: silent
    {"SP", "123456784017", false, "-SP"},    // both wrong: the first message only
    // TO 12013456789: 9+16 = 25 over 1-2 and 21+24+25+24+21+16 = 131 over 5-10: 156,
    // mod 11 = 2, 11-2 = 9.
    {"TO", "12013456789", true, nullptr},
    {"TO", "12013456788", false, nullptr},
    {"TO", "12023456789", true, nullptr},  // positions 3 and 4 carry no weight
};

TEST(InscricaoEstadual, PureRuleOfEveryState) {
    QSet<QString> estados;
    for (const CasoIE &c : CASOS_IE) {
        const QString ie = RETIRAR_MASCARA(QString::fromLatin1(c.ie));
        const auto f = digitos::avaliarInscricaoEstadual(QString::fromLatin1(c.uf), ie, c.cmun);
        // Mato Grosso's length notice accepts the text.
        EXPECT_EQ(f == digitos::FalhaIE::Nenhuma || f == digitos::FalhaIE::Quantidade, c.valido) << c.uf << " " << c.ie;
        EXPECT_EQ(f == digitos::FalhaIE::Quantidade, c.sufixo == AVISO_QTDE) << c.uf << " " << c.ie;
        if (c.valido) estados.insert(QString::fromLatin1(c.uf));
    }
    // Every one of the 27 units has a registration that passes its rule.
    for (const char *uf : {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        EXPECT_TRUE(estados.contains(QString::fromLatin1(uf))) << uf;
}

class ValidarIE : public TelaTeste {};

TEST_F(ValidarIE, MessagesIconsAndTheStrippedText) {
    std::vector<CasoIE> casos(std::begin(CASOS_IE), std::end(CASOS_IE));
    casos.insert(casos.end(), std::begin(CASOS_IE_CALCULADOS), std::end(CASOS_IE_CALCULADOS));
    for (const CasoIE &c : casos) {
        dlg->limpar();
        QString ie = QString::fromLatin1(c.ie);
        EXPECT_EQ(VALIDAR_INSCRICAO_ESTADUAL(QString::fromLatin1(c.uf), ie, c.cmun), c.valido) << c.uf << " " << c.ie;
        EXPECT_EQ(ie, RETIRAR_MASCARA(QString::fromLatin1(c.ie)));
        if (!c.sufixo) {
            EXPECT_TRUE(dlg->textos().isEmpty()) << c.uf << " " << c.ie;
            continue;
        }
        if (c.sufixo == AVISO_QTDE) {
            ASSERT_EQ(dlg->textos(), QStringList{u"A QTDE DE DIGITOS INFORMADOS E DIFERENTE DO PADRAO"_s}) << c.ie;
            EXPECT_EQ(dlg->ultima()->icone, Icone::Nenhum);
            EXPECT_EQ(dlg->ultima()->botoes, Botoes::Ok);
            continue;
        }
        ASSERT_EQ(dlg->textos(), QStringList{IE_GENERICA + QString::fromLatin1(c.sufixo)}) << c.uf << " " << c.ie;
        EXPECT_EQ(dlg->ultima()->icone, Icone::Critico);
        EXPECT_EQ(dlg->ultima()->botoes, Botoes::Ok);
    }
}

// A million documents through the routines the registers call. The time is
// printed, not asserted: a loaded machine must not fail the build.
TEST(ValidarDesempenho, UmMilhaoDeDocumentos) {
    const QStringList cnpjs = {"11.222.333/0001-81", "04.252.011/0001-10", "11.222.333/0001-80"};
    const QStringList cpfs = {"123.456.789-09", "529.982.247-25", "123.456.789-10"};
    QElapsedTimer t;
    t.start();
    int validos = 0;
    for (int i = 0; i < 500000; ++i) {
        validos += VALIDAR_CNPJ(cnpjs[i % 3]);
        validos += VALIDAR_CPF(cpfs[i % 3]);
    }
    const qint64 ms = t.elapsed();
    QString ie = QStringLiteral("110.042.490.114");
    t.restart();
    int ies = 0;
    for (int i = 0; i < 1000000; ++i) ies += digitos::avaliarInscricaoEstadual(u"SP", RETIRAR_MASCARA(ie), 0) == digitos::FalhaIE::Nenhuma;
    const qint64 msIe = t.elapsed();
    EXPECT_EQ(validos, 2 * 333334);
    EXPECT_EQ(ies, 1000000);
    std::cout << "1000000 CNPJ/CPF: " << ms << " ms; 1000000 IE: " << msIe << " ms\n";
    ::testing::Test::RecordProperty("ms_cnpj_cpf", int(ms));
    ::testing::Test::RecordProperty("ms_ie", int(msIe));
}

}  // namespace
