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

TEST(ValidarCnpjCpf, CheckDigitsAndTheReceitasRefusals) {
    struct Caso {
        const char *texto;
        bool valido;
    } cnpj[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.222.333/0001-80", false},
        {"11.222.333/0001-91", false},
        {"11222333000181ABC", false},     // seventeen characters
        {"112223330001810", false},       // fifteen
        {" 11222333000181", false},       // a blank is no digit
        {"11222333000181 ", false},
        {"00.000.000/0000-00", false},    // fourteen zeros: refused
        {"", false},                      // reads as fourteen zeros
        {"__.___.___/____-__", false},
        {"11111111111111", false},
        {"04.252.011/0001-10", true},
        {"1122233300018", false},         // thirteen digits
        {"11.222.333/0001-8_", false},    // a box not filled to its end
        // The alphanumeric CNPJ: capital letters in the first twelve places,
        // each valued by its character code less 48.
        {"12.ABC.345/01DE-35", true},     // the revenue service's own example
        {"12ABC34501DE35", true},
        {"12.ABC.345/01DE-36", false},
        {"12.ABC.345/01DE-45", false},
        {"12.ABD.345/01DE-35", false},    // one letter changed
        {"12.abc.345/01de-35", false},    // lower case
        {"12.aBC.345/01DE-35", false},
        {"AB.CDE.FGH/IJKL-80", true},
        {"ZZ.ZZZ.ZZZ/ZZZZ-62", true},
        {"A0.000.000/000Z-70", true},
        {"KO.RVA.NDE/0001-23", true},
        {"00.000.000/000A-04", true},     // one letter among zeros
        {"00.000.000/0000-04", false},    // the same read with the letter as 0
        {"12.ABC.345/01DE-3F", false},    // letters in the check digits
        {"12.ABC.345/01DE-F5", false},
        {"12.ABC.345/01DE-AB", false},
        {"12.ÁBC.345/01DE-35", false},    // an accented capital
        {"12.ABC.345/01D@-35", false},    // '@' is code 64, between the digits and 'A'
        {"12.ABC.345/01D*-35", false},
        {"12 ABC 345 01DE 35", false},    // blanks are no mask characters
        {"12.ABC.345/01DE-3", false},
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
        {"", false},
        {"___.___.___-__", false},
        {"12345678909XYZ", true},
    };
    for (const auto &c : cpf) {
        QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(VALIDAR_CPF(t), c.valido) << c.texto;
    }
    // Eleven equal digits pass the modulus but are no CPF.
    for (char d = '0'; d <= '9'; ++d) EXPECT_FALSE(VALIDAR_CPF(QString(11, QLatin1Char(d)))) << d;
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
    {"AL", "243000006", true, nullptr},  // third digit: the kind of firm
    {"AL", "245000003", true, nullptr},
    {"AL", "247000000", true, nullptr},
    {"AL", "240000049", false, "-AL"},
    {"AL", "250000048", false, "-AL"},
    {"AL", "241000041", false, "-AL"},   // right check digit, third digit 1 is no kind
    {"AL", "249000083", false, "-AL"},
    {"AL", "24A000048", false, "-AL"},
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
    {"BA", "00000000", true, nullptr},      // remainder 0 under modulus 10 gives 0
    {"BA", "12345673", false, ""},
    {"BA", "12345664", false, ""},
    {"BA", "1234566", false, ""},           // wrong length
    {"BA", "1234567890", false, ""},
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
    {"MT", "130000019", true, nullptr},   // read with zeros in front
    {"MT", "00130000018", false, ""},
    {"MT", "001300000190", false, ""},    // twelve characters
    {"MT", "", false, ""},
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
    {"PE", "0649706390", false, ""},      // wrong length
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
    {"RN", "214502295", false, nullptr},      // right check digit, prefix 21
    {"RN", "004502299", false, nullptr},
    {"RN", "2012345604", false, nullptr},
    {"RO", "101.62521-3", true, nullptr},
    {"RO", "0000000062521-3", true, nullptr},
    {"RO", "39206839474860", true, nullptr},
    {"RO", "101625214", false, nullptr},
    {"RO", "39206839474861", false, nullptr},
    {"RO", "1016252130", false, ""},          // wrong length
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
    {"TO", "00010000000", true, nullptr},       // remainder 0 gives 0 at any sum
    {"TO", "29020227836", true, nullptr},       // kinds 02 and 99
    {"TO", "29990227836", true, nullptr},
    {"TO", "29010227837", false, nullptr},
    {"TO", "29040227836", false, nullptr},      // right check digit, kind 04
    {"TO", "29000227836", false, nullptr},
    {"TO", "29A10227836", false, nullptr},
    {"TO", "290227802", false, nullptr},
    // Exempt firms and state abbreviations.
    {"SP", "ISENTO", true, nullptr},
    {"AC", "ISENTO", true, nullptr},
    {"sp", "110042490114", false, ""},
    {"XX", "110042490114", false, ""},
    {"", "110042490114", false, ""},
    {" SP", "110042490114", false, ""},
};

TEST(InscricaoEstadual, PureRuleOfEveryState) {
    QSet<QString> estados;
    for (const CasoIE &c : CASOS_IE) {
        const QString ie = RETIRAR_MASCARA(QString::fromLatin1(c.ie));
        const auto f = digitos::avaliarInscricaoEstadual(QString::fromLatin1(c.uf), ie, c.cmun);
        EXPECT_EQ(f == digitos::FalhaIE::Nenhuma, c.valido) << c.uf << " " << c.ie;
        if (c.valido) estados.insert(QString::fromLatin1(c.uf));
    }
    EXPECT_EQ(estados.size(), 27);
}

class ValidarIE : public TelaTeste {};

TEST_F(ValidarIE, MessagesIconsAndTheStrippedText) {
    for (const CasoIE &c : CASOS_IE) {
        dlg->limpar();
        QString ie = QString::fromLatin1(c.ie);
        EXPECT_EQ(VALIDAR_INSCRICAO_ESTADUAL(QString::fromLatin1(c.uf), ie, c.cmun), c.valido) << c.uf << " " << c.ie;
        EXPECT_EQ(ie, RETIRAR_MASCARA(QString::fromLatin1(c.ie)));
        if (!c.sufixo) {
            EXPECT_TRUE(dlg->textos().isEmpty()) << c.uf << " " << c.ie;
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
