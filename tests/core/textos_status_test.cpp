/*
 * Tests the lookups that turn a numeric code into text for the screen: the stage map of a process
 * with its pending action, the status text of a given kind, and the name of a user. The stage map
 * is computed from the code alone, so one test can run through the complete 16-bit range. The
 * other two read tables, so their tests first insert rows with known keys, then compare the
 * answers for a filled, a NULL and an absent value. They also check that the shared
 * `CONEXAO_BANCO` pointer is null once the lookups are done.
 */
#include "core/banco.h"
#include "core/textos_status.h"
#include "core/usuario.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

QString mapa(const char *letras) { return QString::fromLatin1(letras); }

// A result is eighteen letters, A before the current stage, L on it and E after it, then the
// pending action if there is one. For 360 that is eight A, one L and nine E, followed by CTRLP
// EMITIR RME. Trailing spaces in some action texts are part of the value. Codes such as 984 and
// 1000 sit just outside the 985 and 999 cases and give eighteen E.
TEST(AcaoStatusProcesso, StageMapAndPendingAction) {
    struct Caso {
        qint16 sps;
        QString esperado;
    };
    const Caso casos[] = {
        {15, "LEEEEEEEEEEEEEEEEE" + u"AGUARDA LASTRO"_s},
        {48, "LEEEEEEEEEEEEEEEEE" + u"ENVIAR RMR AO CTRLP"_s},
        {200, mapa("AAAALEEEEEEEEEEEEE")},
        {203, mapa("AAAALEEEEEEEEEEEEE")},
        {205, mapa("AAAALEEEEEEEEEEEEE")},
        {201, "AAAALEEEEEEEEEEEEE" + u"TECNICO"_s},
        {222, "AAAALEEEEEEEEEEEEE" + u"AG.REINICIO TRABALHO"_s},
        {230, "AAAAALEEEEEEEEEEEE" + u"AGUARDA S.TEC EMITIR ORÇAMENTO"_s},
        {305, mapa("AAALEEEEEEEEEEEEEE")},
        {308, "AAALEEEEEEEEEEEEEE" + u"INFORMAR LAUDO TECNICO"_s},
        {310, "AAALEEEEEEEEEEEEEE" + u"R.IMPACTO AG.EMISSÃO"_s},
        {309, "AAALEEEEEEEEEEEEEE" + u"POSIÇÃO DO CLIENTE"_s},
        {361, mapa("AALEEEEEEEEEEEEEEE")},
        {379, mapa("AALEEEEEEEEEEEEEEE")},
        {360, "AAAAAAAALEEEEEEEEE" + u"CTRLP EMITIR RME"_s},
        {451, "AAAAAAAAALEEEEEEEE" + u"EMBALAGEM RECEBER RME "_s},
        {520, "AAAAAAAAAAAAAAAAAL" + u"CTRL SAIDA-COLETAR "_s},
        {599, mapa("AAAAAAAAAAAAAAAALE")},
        {615, "AAAAAAAAAAAAALEEEE" + u"EMITIR NFe RETORNO"_s},
        {985, "AAAAAAAAAAAAAAAAAA" + u"ENECERRADO"_s},
        {999, "AAAAAAAAAAAAAAAAAA" + u"ENECERRADO"_s},
        {984, mapa("EEEEEEEEEEEEEEEEEE")},
        {1000, mapa("EEEEEEEEEEEEEEEEEE")},
        {0, mapa("EEEEEEEEEEEEEEEEEE")},
        {-15, mapa("EEEEEEEEEEEEEEEEEE")},
        {306, mapa("EEEEEEEEEEEEEEEEEE")},
    };
    for (const auto &c : casos) EXPECT_EQ(BUSCAR_ACAO_STATUS_PROCESSO(c.sps), c.esperado) << c.sps;
}

TEST(AcaoStatusProcesso, EveryCodeGivesEighteenStageLettersWithOneCurrentAtMost) {
    // The counter is an int because a qint16 could never exceed 32767, and the loop would have no
    // valid end.
    for (int sps = -32768; sps <= 32767; ++sps) {
        // The action text is cut off first, since words such as LASTRO contain the letters being
        // counted.
        const QString m = BUSCAR_ACAO_STATUS_PROCESSO(qint16(sps)).left(18);
        ASSERT_EQ(m.size(), 18);
        const int l = m.indexOf(QLatin1Char('L'));
        ASSERT_EQ(m.count(QLatin1Char('L')), l < 0 ? 0 : 1) << sps;
        if (l >= 0) {
            // With L at index 4 there must be four A before it and 17 - 4 = 13 E after it. Maps
            // without an L, such as those of 985 and 984, are checked for length only.
            ASSERT_EQ(m.left(l), QString(l, QLatin1Char('A'))) << sps;
            ASSERT_EQ(m.mid(l + 1), QString(17 - l, QLatin1Char('E'))) << sps;
        }
    }
}

class TextosStatus : public BancoTeste {};

// Code 7 is stored in four tables with different texts, so a kind that read the wrong table would
// show up. A NULL text (9902) and a code without a row (9903) both come back as an empty string.
TEST_P(TextosStatus, StatusTextByKind) {
    sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (9901, 'CADASTRO TESTE', 'E')");
    sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (9902, NULL, 'E')");
    sql("INSERT INTO SIS_SITSAIDA (SSP, STATUS) VALUES (7, 'SAIDA LIBERADA')");
    sql("INSERT INTO SIS_SITENTRADA (SEP, STATUS) VALUES (7, 'ENTRADA CONFERIDA')");
    sql("INSERT INTO OSZTR_STCTRLS (STCTRLS, STATUS) VALUES (7, 'CONTROLE')");
    sql("INSERT INTO ZTR_STRME (STRME, STATUS) VALUES (7, 'RME EMITIDO')");

    EXPECT_EQ(BUSCAR_STATUS("KORVANDE", 9901), "CADASTRO TESTE");
    EXPECT_EQ(BUSCAR_STATUS("KORVANDE", 9902), "");
    EXPECT_EQ(BUSCAR_STATUS("KORVANDE", 9903), "");
    EXPECT_EQ(BUSCAR_STATUS("SAIDA", 7), "SAIDA LIBERADA");
    EXPECT_EQ(BUSCAR_STATUS("STATUS DE ENTRADA", 7), "ENTRADA CONFERIDA");
    EXPECT_EQ(BUSCAR_STATUS("CTRLEPF", 7), "CONTROLE");
    EXPECT_EQ(BUSCAR_STATUS("RME", 7), "RME EMITIDO");
    EXPECT_EQ(CONEXAO_BANCO, nullptr);

    // A kind none of the five completes no statement: it fails as a failed
    // statement does, rising to the caller, with no message of its own.
    for (const QString tipo : {u"korvande"_s, QString(), u"KORVANDE "_s}) {
        // Names the kind in a failure report. The list holds a lower-case spelling, a null string
        // and a trailing space, so the kind has to match exactly.
        SCOPED_TRACE(tipo.toStdString());
        EXPECT_THROW(BUSCAR_STATUS(tipo, 9901), ErroBanco);
    }
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// Unlike the status texts, the two empty cases differ here: a user row with a NULL name gives an
// empty string, while a code with no row gives the fixed text NÃO IDENTIFICADO.
TEST_P(TextosStatus, UserNameByCode) {
    sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (901, 'MARIA', 'E')");
    sql("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (902, NULL, 'E')");
    EXPECT_EQ(BUSCAR_NOME_USUARIO(901), "MARIA");
    EXPECT_EQ(BUSCAR_NOME_USUARIO(902), "");
    EXPECT_EQ(BUSCAR_NOME_USUARIO(903), u"NÃO IDENTIFICADO"_s);
    EXPECT_EQ(CONEXAO_BANCO, nullptr);
}

KORV_NOS_DOIS_MOTORES(TextosStatus);

}  // namespace
