// Date, period and e-mail validators: the pure rules by table, the
// routines with their messages and the year lookup on both engines.
#include "core/banco.h"
#include "core/digitos.h"
#include "core/validar.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::digitos::FalhaData;
using korv::teste::BancoTeste;
using korv::teste::TelaTeste;

namespace {

// Rows of text and expected outcome drive the tests: the pure functions in digitos are compared by
// the exact FalhaData they return, the VALIDAR_ routines by their bool and the messages captured
// in dlg. An underscore in a text stands for a position left unfilled. Since one dialog serves all
// rows of a test, it is cleared before each row. The database test also reconnects for each row,
// because a year lookup ends with the shared connection gone.
struct CasoData {
    const char *texto;
    FalhaData falha;
};

TEST(Datas, FullDate) {
    // Dia means a day outside 1 to 31, whatever the month; DiaDoMes means a day that this month
    // lacks. So 32/01 gives Dia and 31/04 gives DiaDoMes. 1900 leaves 300 when divided by 400, so
    // its February ends on the 28th, while 2000 leaves 0 and keeps the 29th.
    const CasoData casos[] = {
        {"31/12/2020", FalhaData::Nenhuma},
        {"29/02/2024", FalhaData::Nenhuma},   // leap year
        {"29/02/2000", FalhaData::Nenhuma},
        {"29/02/2023", FalhaData::DiaDoMes},
        {"29/02/1900", FalhaData::DiaDoMes},  // centuries are leap only by 400
        {"28/02/2023", FalhaData::Nenhuma},
        {"31/04/2020", FalhaData::DiaDoMes},
        {"30/04/2020", FalhaData::Nenhuma},
        {"31/06/2020", FalhaData::DiaDoMes},
        {"31/09/2020", FalhaData::DiaDoMes},
        {"31/11/2020", FalhaData::DiaDoMes},
        {"31/08/2020", FalhaData::Nenhuma},
        {"00/05/2020", FalhaData::Dia},
        {"32/01/2020", FalhaData::Dia},
        {"1_/05/2020", FalhaData::Dia},       // a position left unfilled
        {"15/13/2020", FalhaData::Mes},
        {"15/00/2020", FalhaData::Mes},       // there is no month 00
        {"15/1_/2020", FalhaData::Mes},
        {"10/10/0000", FalhaData::Ano},
        {"10/10/____", FalhaData::AnoEmBranco},
        {"29/02/____", FalhaData::AnoEmBranco},  // the year decides February
        {"", FalhaData::Dia},
    };
    for (const auto &c : casos) EXPECT_EQ(digitos::conferirData(QString::fromLatin1(c.texto)), c.falha) << c.texto;
}

TEST(Datas, ShortShapes) {
    const CasoData mesAno[] = {
        {"12/2020", FalhaData::Nenhuma}, {"13/2020", FalhaData::Mes},  {"00/2020", FalhaData::Mes},
        {"1_/2020", FalhaData::Mes},     {"0_/2020", FalhaData::Mes},  {"05/0000", FalhaData::Ano},
        {"05/____", FalhaData::AnoEmBranco},
    };
    for (const auto &c : mesAno) EXPECT_EQ(digitos::conferirMesAno(QString::fromLatin1(c.texto)), c.falha) << c.texto;
    // With no year to decide February, the 29th is accepted and the 30th is refused.
    const CasoData diaMes[] = {
        {"31/12", FalhaData::Nenhuma},  {"31/01", FalhaData::Nenhuma}, {"29/02", FalhaData::Nenhuma},
        {"30/02", FalhaData::DiaDoMes}, {"31/06", FalhaData::DiaDoMes}, {"15/13", FalhaData::Mes},
        {"00/05", FalhaData::Dia},      {"3_/05", FalhaData::Dia},
    };
    for (const auto &c : diaMes) EXPECT_EQ(digitos::conferirDiaMes(QString::fromLatin1(c.texto)), c.falha) << c.texto;
    // With no month, the day is bounded by 31 alone. A blank year passes here, unlike in
    // month/year; the routine's year lookup then refuses it, as the "15/____" row of the last test
    // shows.
    const CasoData diaAno[] = {
        {"31/2020", FalhaData::Nenhuma}, {"32/2020", FalhaData::Dia}, {"__/2020", FalhaData::Dia},
        {"00/2020", FalhaData::Dia},     {"15/0000", FalhaData::Ano}, {"15/____", FalhaData::Nenhuma},
    };
    for (const auto &c : diaAno) EXPECT_EQ(digitos::conferirDiaAno(QString::fromLatin1(c.texto)), c.falha) << c.texto;
    EXPECT_EQ(digitos::conferirAno(u"0000"), FalhaData::Ano);
    EXPECT_EQ(digitos::conferirAno(u"____"), FalhaData::AnoEmBranco);
    EXPECT_EQ(digitos::conferirAno(u"2020"), FalhaData::Nenhuma);
}

class Periodo : public TelaTeste {};

TEST_F(Periodo, OrderOfTheTwoDatesWithTitleAndIcon) {
    const QString titulo = u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s;
    // Year, month and day are compared in that order, and a later part counts only when the
    // earlier ones are equal. 20/01 to 05/02 passes although 5 is less than 20, because the month
    // has already moved on. Equal dates form a valid period.
    struct Caso {
        const char *de, *ate;
        // Empty means the period is valid and no message may appear.
        QString msg;
    } casos[] = {
        {"01/01/2021", "31/12/2020", u"O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "_s},
        {"10/05/2020", "01/04/2020",
         u"O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES FINAL "_s},
        {"20/04/2020", "10/04/2020", u"O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "_s},
        {"20/01/2020", "05/02/2020", {}},
        {"31/12/2019", "01/01/2020", {}},
        {"10/04/2020", "10/04/2020", {}},
    };
    for (const auto &c : casos) {
        dlg->limpar();
        EXPECT_EQ(VALIDAR_PERIODO(QString::fromLatin1(c.de), QString::fromLatin1(c.ate)), c.msg.isEmpty()) << c.de;
        if (c.msg.isEmpty()) {
            EXPECT_TRUE(dlg->textos().isEmpty());
            continue;
        }
        // ASSERT leaves the test here if the message is missing, before ultima() is dereferenced
        // below.
        ASSERT_EQ(dlg->textos(), QStringList{c.msg});
        EXPECT_EQ(dlg->ultima()->titulo, titulo);
        EXPECT_EQ(dlg->ultima()->icone, Icone::Informacao);
    }
}

TEST(Email, LengthAndOneAtSign) {
    struct Caso {
        const char *texto;
        bool valido;
    } casos[] = {
        {"a@b.c", false}, {"a@b.co", true}, {"ab@cdef", true}, {"abcdefgh", false},
        {"a@b@cd.com", false}, {"0000", false}, {"", false}, {"@@@@@@", false},
    };
    for (const auto &c : casos) EXPECT_EQ(VALIDAR_EMAIL(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

class ValidarDatas : public BancoTeste {};

TEST_P(ValidarDatas, MessagesAndTheYearTable) {
    // Makes 2049 a well-formed year that is surely unlisted. The other rows rely on the table
    // holding 2020 and 2024 but not 1999.
    sql("DELETE FROM KORVANDE_ANOS WHERE ANO = '2049'");
    // Also compared below to tell a failed lookup from a failed format check.
    const QString naoListado = u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s;
    struct Caso {
        // A plain function pointer lets one table drive all five routines, so each must keep this
        // exact signature.
        bool (*f)(const QString &);
        const char *texto;
        QString msg;
    } casos[] = {
        {VALIDAR_DATA, "29/02/2024", {}},
        {VALIDAR_DATA, "29/02/2023", u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s},
        {VALIDAR_DATA, "32/01/2020", u"O DIA INFORMADO NÃO E VALIDO "_s},
        {VALIDAR_DATA, "15/13/2020", u"O MES INFORMADO NÃO E VALIDO "_s},
        {VALIDAR_DATA, "10/10/0000", u"O ANO INFORMADO NÃO E VALIDO "_s},
        {VALIDAR_DATA, "10/10/____", u"POR FAVOR INFORMAR O ANO"_s},
        {VALIDAR_DATA, "10/10/2049", naoListado},
        {VALIDAR_DATA, "10/10/1999", naoListado},
        {VALIDAR_MES_ANO, "12/2020", {}},
        {VALIDAR_MES_ANO, "13/2020", u"O MES INFORMADO NÃO E VALIDO "_s},
        {VALIDAR_MES_ANO, "01/2049", naoListado},
        {VALIDAR_DIA_MES, "29/02", {}},
        {VALIDAR_DIA_MES, "31/06", u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s},
        {VALIDAR_ANO, "2020", {}},
        {VALIDAR_ANO, "0000", u"O ANO INFORMADO NÃO E VALIDO "_s},
        {VALIDAR_ANO, "____", u"POR FAVOR INFORMAR O ANO"_s},
        {VALIDAR_ANO, "2049", naoListado},
        {VALIDAR_DIA_ANO, "31/2020", {}},
        {VALIDAR_DIA_ANO, "32/2020", u"O DIA INFORMADO NÃO E VALIDO "_s},
        {VALIDAR_DIA_ANO, "15/____", naoListado},
    };
    for (const auto &c : casos) {
        dlg->limpar();
        CONECTAR_BANCO(QStringLiteral("KORVANDE"));
        EXPECT_EQ(c.f(QString::fromLatin1(c.texto)), c.msg.isEmpty()) << c.texto;
        // Comparing the whole list also catches a second message for the same text.
        EXPECT_EQ(dlg->textos(), c.msg.isEmpty() ? QStringList() : QStringList{c.msg}) << c.texto;
        if (!c.msg.isEmpty()) EXPECT_EQ(dlg->ultima()->icone, Icone::Nenhum);
        // After the year lookup, found or not, the shared connection is released.
        const bool consultou = c.msg.isEmpty() ? c.f != VALIDAR_DIA_MES : c.msg == naoListado;
        // Accepted texts have been through the lookup, except day/month, which carries no year.
        // Refused ones reached it only if the message is naoListado: "13/2020" stops at the month,
        // so nothing is checked about its connection.
        if (consultou) EXPECT_EQ(CONEXAO_BANCO, nullptr) << c.texto;
    }
}

// TEST_P only defines the test body; it runs once this line supplies the engines as parameters.
KORV_NOS_DOIS_MOTORES(ValidarDatas);

}  // namespace
