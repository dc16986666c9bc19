// Postal-code checks of the postal-code register and the import of a code
// from the national postal-code database, on both engines.
#include "core/banco.h"
#include "core/cep_nacional.h"
#include "core/globais.h"
#include "core/validar_cep.h"
#include "support/banco_teste.h"

#include <QSqlRecord>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// Prefix only: the key of the row already registered is appended, as in `JA_CADASTRADO + "8101"`.
// The save test also uses it to tell a duplicate from a refused suffix.
const QString JA_CADASTRADO =
    u"O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO >> IDCEP "_s;
const QString SUFIXO = u"O SUFIXO DO CEP INFORMADO NÃO E VALIDO"_s;

// Seeds five codes that differ in what the checks look at: 8101 is a live code of kind 1, 8102 of
// kind 4, 8103 is marked deleted, 8104 homologated, and 8105 live but of kind 3. The tests refer
// to these keys, so changing a row here changes what several cases mean.
class ValidarCep : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A skip raised in the base `SetUp` returns from that function only. Without this check
        // the inserts would still run for an engine that has no database open.
        if (IsSkipped()) return;
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (8101, '04001-000', 1, 1, 'DAS FLORES', 70, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (8102, '04002-950', 4, 2, 'BRASIL', 71, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (8103, '04003-000', 1, 1, 'VELHA', 70, 'X')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (8104, '04004-000', 1, 1, 'HOMOLOGADA', 70, 'H')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (8105, '04005-000', 3, 1, 'IMPAR', 70, 'E')");
    }
};

// Under process 16 a live duplicate is reported before the suffix is looked at; under 17 the same
// code goes on to the suffix rule. The cases fix the suffix limits by kind: kind 1 takes 000 and
// 900 but not 901, kind 5 takes 900 but not 899, and kind 3 takes 999. For kind 4 the street
// counts as well, so 04002-950 is a duplicate for BRASIL and not for OUTRA RUA.
TEST_P(ValidarCep, SaveCheckDuplicatesAndSuffixes) {
    struct Caso {
        qint16 pse, tipo;
        qint32 bairro;
        qint16 clg;
        const char *cep, *rua;
        QString msg;
    } casos[] = {
        {16, 1, 70, 1, "04001-000", "OUTRA", JA_CADASTRADO + "8101"},
        {17, 1, 70, 1, "04001-000", "OUTRA", {}},          // another process: the suffix decides
        {16, 1, 70, 1, "04003-000", "VELHA", {}},          // deleted rows are no duplicates
        {16, 1, 70, 1, "04004-000", "HOMOLOGADA", {}},     // nor homologated ones
        {16, 1, 70, 1, "04009-900", "NOVA", {}},
        {16, 1, 70, 1, "04009-901", "NOVA", SUFIXO},
        {16, 5, 70, 1, "04009-899", "NOVA", SUFIXO},
        {16, 5, 70, 1, "04009-900", "NOVA", {}},
        {16, 3, 70, 1, "04009-999", "NOVA", {}},
        {16, 4, 71, 2, "04002-950", "OUTRA RUA", {}},     // kind 4: another street
        {16, 4, 71, 2, "04002-950", "BRASIL", JA_CADASTRADO + "8102"},
        {16, 1, 70, 1, "0400_-___", "NOVA", SUFIXO},      // incomplete code
    };
    for (const auto &c : casos) {
        dlg->limpar();
        // This flag is global and would otherwise carry VER from a duplicate case into the next
        // one.
        FLAG_CONSISTE.clear();
        const qint64 antes = contar("ZTR_CEP");
        // An empty `msg` stands for acceptance, so one field gives both the expected result and
        // the expected dialog. The city is the same in each case and plays no part in the
        // differences between them.
        EXPECT_EQ(VALIDAR_CEP_CADASTRO(c.pse, c.tipo, 3550308, c.bairro, c.clg, QString::fromLatin1(c.cep),
                                       QString::fromLatin1(c.rua)),
                  c.msg.isEmpty())
            << c.cep << " " << c.rua;
        EXPECT_EQ(dlg->textos(), c.msg.isEmpty() ? QStringList() : QStringList{c.msg}) << c.cep;
        // Only a duplicate sets the flag to VER. A refused suffix also returns false but leaves it
        // empty.
        EXPECT_EQ(FLAG_CONSISTE, c.msg.startsWith(JA_CADASTRADO) ? QStringLiteral("VER") : QString()) << c.cep;
        // The check decides and reports; the row count shows that it inserts or removes nothing,
        // whichever way it goes.
        EXPECT_EQ(contar("ZTR_CEP"), antes);
    }
}

// The meaning of a found code turns round with the process. Process 16 refuses 04001-000 because
// it exists and accepts 04009-000 because it does not; 17 and 18 refuse 04009-000 as not found.
// The untouched input mask passes without a message, and the deleted 04003-000 counts as not found
// under 17.
TEST_P(ValidarCep, ExistingCodeByProcess) {
    struct Caso {
        const char *cep;
        qint16 pse;
        QString msg;
    } casos[] = {
        {"_____-___", 16, {}},
        {"_____-___", 17, {}},
        {"04009-000", 17, u"O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO."_s},
        {"04009-000", 18, u"O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO."_s},
        {"04009-000", 16, {}},
        {"04001-000", 16,
         u"O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO SISTEMA - POR FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO"_s},
        {"04001-000", 17, {}},
        {"04005-000", 16, {}},  // a live code of another kind
        {"04003-000", 17, u"O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO."_s},
    };
    for (const auto &c : casos) {
        dlg->limpar();
        EXPECT_EQ(VERIFICAR_CEP_EXISTENTE(QString::fromLatin1(c.cep), c.pse), c.msg.isEmpty()) << c.cep << " " << c.pse;
        EXPECT_EQ(dlg->textos(), c.msg.isEmpty() ? QStringList() : QStringList{c.msg}) << c.cep << " " << c.pse;
        EXPECT_EQ(CONEXAO_BANCO, nullptr);
    }
}

// Covers both grounds for refusal and the free cases. The client using 8101 is itself marked 'X'
// and still blocks the deletion, so the check must not filter users of a code by their state. 8104
// is refused for being homologated although nothing here uses it.
TEST_P(ValidarCep, DeletionRefusedForCodesInUseOrHomologated) {
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDcep, SIT_REG) VALUES ('FERRAGENS ALFA LTDA', 8101, 'X')");
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_CEP(8101));
    EXPECT_EQ(dlg->textos(),
              QStringList{u"O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM CADASTRADO DE RAZAO SOCIAL-> FERRAGENS ALFA LTDA"_s});
    dlg->limpar();
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_CEP(8104));
    EXPECT_EQ(dlg->textos(),
              QStringList{u"O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO PELO SISTEMA ,CEP PERTENCENTE AO BANCO DE DADOS KORVANDE ,NÃO PERMITE A EXCLUSÃO"_s});
    dlg->limpar();
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_CEP(8105));
    // A key with no row is allowed as well: there is nothing to protect, and no message is
    // expected.
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_CEP(99999));
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// The delete check reads the registers' addresses only: a code that an
// internal message alone keeps is deleted, and a register that uses the
// code is named by its name whatever else uses it too (a client's delivery
// address by the client's).
TEST_P(ValidarCep, DeletionLooksAtTheRegistersAddressesOnly) {
    const QString EM_USO =
        u"O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM CADASTRADO DE RAZAO SOCIAL-> "_s;
    sql("INSERT INTO SIS_CORREIO (ASSUNTO, IDcep, SIT_REG) VALUES ('VISITA', 8105, 'E')");
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_CEP(8105));
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();

    sql("INSERT INTO SIS_CORREIO (ASSUNTO, IDcep, SIT_REG) VALUES ('VISITA', 8101, 'E')");
    // The client's own address is 8102, so the delivery row below is its only tie to 8101. The
    // name in the message can therefore only be reached through the client key 7301, and the
    // internal message that also uses 8101 must not affect it.
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDcep, SIT_REG) VALUES (7301, 'MERCEARIA BETA LTDA', 8102, 'E')");
    sql("INSERT INTO sis_rs_cliente_ENTREGA (CRS, IDcep) VALUES (7301, 8101)");
    dlg->limpar();
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_CEP(8101));
    EXPECT_EQ(dlg->textos(), QStringList{EM_USO + u"MERCEARIA BETA LTDA"_s});
    EXPECT_EQ(CONEXAO_BANCO, nullptr);
}

// Every table of the schema that keeps an address by its postal-code key is
// read by the delete check, but for the postal-code tables themselves, the
// internal messages and the price repair's own data.
TEST_P(ValidarCep, DeletionReadsEveryRegisterThatKeepsAnAddressByItsKey) {
    // The expected list is taken from the live schema rather than written out, so a new table with
    // an `IDcep` column makes this test fail until `tabelasDeEnderecoPorCep` names it or an
    // exception is added here.
    QStringList comCep;
    for (const QString &t : db().db().tables(QSql::Tables)) {
        if (db().db().record(t).indexOf(QStringLiteral("IDcep")) < 0) continue;
        if (t.startsWith(QLatin1String("ZTR_CEP"), Qt::CaseInsensitive)) continue;
        if (t.compare(QLatin1String("SIS_CORREIO"), Qt::CaseInsensitive) == 0) continue;
        if (t.compare(QLatin1String("sis_rs_consumidor_pizza"), Qt::CaseInsensitive) == 0) continue;
        // Both lists are put in upper case, because the spelling of a table name in the schema
        // need not match the one in the code.
        comCep << t.toUpper();
    }
    QStringList lidas;
    for (const QString &t : tabelasDeEnderecoPorCep(db())) lidas << t.toUpper();
    // The order of the tables does not matter, but a table listed twice would still make the lists
    // differ.
    comCep.sort();
    lidas.sort();
    EXPECT_EQ(lidas, comCep);
}

KORV_NOS_DOIS_MOTORES(ValidarCep);

// ---- Import from the national postal-code database -------------------------

class BuscarCep : public BancoTeste {
protected:
    // A statement on the national database (the fixture of db/cep/seed is there).
    void nacional(const QString &s) {
        // Saved and put back so that seeding the national database leaves the shared pointer as
        // the test had it. Several tests then expect it to be null after the import, and that
        // result must come from the import alone.
        Conexao *antes = CONEXAO_BANCO;
        banco(QStringLiteral("KORVANDE18_CEP")).executar(s);
        CONEXAO_BANCO = antes;
    }
    // Reads a registered code together with its neighbourhood as eight strings, which lets both
    // engines be compared without regard to column types. Position 2 is the street and position 5
    // the city code. The join is an inner one, so a code whose neighbourhood row is absent gives
    // an empty list, just as an unregistered code does.
    QVariantList linhaCep(const QString &cep) {
        QSqlQuery q = sql("SELECT c.IDtCEP, c.CLG, c.ENDERECO, c.SIT_REG, b.BAIRRO, b.cMun, b.RHS, b.SIT_REG "
                          "FROM ZTR_CEP c JOIN ZTR_BAIRRO b ON b.cBAIRRO = c.cBAIRRO WHERE c.CEP = ?",
                          {cep});
        if (!q.next()) return {};
        QVariantList r;
        for (int i = 0; i < 8; ++i) r << q.value(i).toString();
        return r;
    }
};

// The first import writes the code and one new neighbourhood, both marked 'E'. The second code
// lies in the same neighbourhood, so the count stays at one more than before and the two codes
// share a single `cBAIRRO`.
TEST_P(BuscarCep, ImportsTheCodeWithItsNeighbourhood) {
    const qint64 bairros = contar("ZTR_BAIRRO");
    EXPECT_TRUE(BUSCAR_CEP("01310-100"));
    EXPECT_EQ(CONEXAO_BANCO, nullptr);
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(linhaCep("01310-100"),
              (QVariantList{"1", "2", "PAULISTA", "E", "BELA VISTA", "3550308", "E", "E"}));
    EXPECT_EQ(contar("ZTR_BAIRRO"), bairros + 1);
    // The same neighbourhood of the same city is used again.
    EXPECT_TRUE(BUSCAR_CEP("01310-200"));
    EXPECT_EQ(contar("ZTR_BAIRRO"), bairros + 1);
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT cBAIRRO) FROM ZTR_CEP WHERE CEP IN ('01310-100', '01310-200')").toInt(), 1);
    EXPECT_EQ(contar("ZTR_CEP", "CEP = '01310-100'"), 1);
}

// CENTRO is registered for Rio de Janeiro only, so the Belo Horizonte import must add a second row
// of that name. The Rio import that follows must find the first row again: the count stays at 2
// and the code points to `centroRio`. A match by name alone would fail the first count.
TEST_P(BuscarCep, NeighbourhoodOfAnotherCityIsNotReused) {
    sql("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, SIT_REG) VALUES ('CENTRO', 3304557, 'E')");
    const qint64 centroRio = valor("SELECT cBAIRRO FROM ZTR_BAIRRO WHERE BAIRRO = 'CENTRO' AND cMun = 3304557").toLongLong();
    EXPECT_TRUE(BUSCAR_CEP("30130-010"));  // CENTRO of Belo Horizonte
    EXPECT_EQ(contar("ZTR_BAIRRO", "BAIRRO = 'CENTRO'"), 2);
    EXPECT_TRUE(BUSCAR_CEP("20040-002"));  // CENTRO of Rio de Janeiro
    EXPECT_EQ(contar("ZTR_BAIRRO", "BAIRRO = 'CENTRO'"), 2);
    EXPECT_EQ(valor("SELECT cBAIRRO FROM ZTR_CEP WHERE CEP = '20040-002'").toLongLong(), centroRio);
    EXPECT_EQ(linhaCep("20040-002").value(2).toString(), u"PRIMEIRO DE MARÇO"_s);
}

// The deleted row is inserted before the live one, so a lookup that simply took the earliest match
// would pick the wrong row. The final count of 2 shows that no third CENTRO was made.
TEST_P(BuscarCep, LiveNeighbourhoodComesBeforeADeletedOneOfTheSameName) {
    sql("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, SIT_REG) VALUES ('CENTRO', 3106200, 'X')");
    sql("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, SIT_REG) VALUES ('CENTRO', 3106200, 'E')");
    const qint64 vivo =
        valor("SELECT cBAIRRO FROM ZTR_BAIRRO WHERE BAIRRO = 'CENTRO' AND cMun = 3106200 AND SIT_REG = 'E'").toLongLong();
    EXPECT_TRUE(BUSCAR_CEP("30130-010"));
    EXPECT_EQ(valor("SELECT cBAIRRO FROM ZTR_CEP WHERE CEP = '30130-010'").toLongLong(), vivo);
    EXPECT_EQ(contar("ZTR_BAIRRO", "BAIRRO = 'CENTRO'"), 2);
}

// Not every state's table is named by its two capital letters. Table names can be case-sensitive
// on the server, so gO has to be reached in exactly that spelling.
TEST_P(BuscarCep, StateTablesOfTheirOwnNames) {
    EXPECT_TRUE(BUSCAR_CEP("74003-010"));  // table gO
    EXPECT_TRUE(BUSCAR_CEP("77001-002"));  // table tocantins
    EXPECT_EQ(linhaCep("74003-010").value(5).toString(), "5208707");
    EXPECT_EQ(linhaCep("77001-002"), (QVariantList{"1", "12", "103 NORTE", "E", "PLANO DIRETOR NORTE", "1721000", "E", "E"}));
}

TEST_P(BuscarCep, CityNameOfTwoStatesTakesTheCodesState) {
    // Palmas is a city of Tocantins and one of Paraná.
    nacional("INSERT INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (4117602, 'PALMAS', 'PR')");
    // The first five digits lead to the state: 85555 gives pr, whose codes are held in table PR.
    // Once both cities named PALMAS are present, the name alone fits two rows, and only the state
    // separates 4117602 from 1721000.
    nacional("INSERT INTO cep_log_index (cep5, uf) VALUES (85555, 'pr')");
    nacional("INSERT INTO PR (cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade) "
             "VALUES ('85555-000', 'RUA', 'XV DE NOVEMBRO', 'CENTRO', 'PALMAS')");
    EXPECT_TRUE(BUSCAR_CEP("85555-000"));
    EXPECT_TRUE(BUSCAR_CEP("77001-002"));
    EXPECT_EQ(linhaCep("85555-000").value(5).toString(), "4117602");
    EXPECT_EQ(linhaCep("77001-002").value(5).toString(), "1721000");
}

TEST_P(BuscarCep, EmptyNamesAndUnknownTypesAndCities) {
    // The index keeps the prefix as a number, so 01999 is stored as 1999 and the lookup must not
    // depend on the leading zero.
    nacional("INSERT INTO cep_log_index (cep5, uf) VALUES (1999, 'sp')");
    nacional("INSERT INTO SP (cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade) "
             "VALUES ('01999-001', 'TRAVESSA', NULL, NULL, 'CIDADE NENHUMA')");
    EXPECT_TRUE(BUSCAR_CEP("01999-001"));
    // Gaps in the national data do not stop the import. The unmatched street type and city become
    // 0, the NULL street and neighbourhood become N, and the code is still written as live.
    EXPECT_EQ(linhaCep("01999-001"), (QVariantList{"1", "0", "N", "E", "N", "0", "E", "E"}));
}

// The answer is false in each case, but only the city-wide code 13490-000 explains itself to the
// user; the others fail silently. They stop at different points: a prefix not in the index, a
// state that is NULL or has no table, a code absent from its table, and an incomplete input.
TEST_P(BuscarCep, NotFoundOrCityWideWritesNothing) {
    nacional("INSERT INTO cep_log_index (cep5, uf) VALUES (88888, 'xx')");
    nacional("INSERT INTO cep_log_index (cep5, uf) VALUES (55555, 'SP')");  // the index is read case by case
    // This code really is in the state's table, so its refusal can only come from the capital
    // letters in the index entry above.
    nacional("INSERT INTO SP (cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade) VALUES ('55555-000', 'RUA', 'A', 'B', 'SÃO PAULO')");
    nacional("INSERT INTO cep_log_index (cep5, uf) VALUES (66666, NULL)");
    const qint64 ceps = contar("ZTR_CEP"), bairros = contar("ZTR_BAIRRO");
    struct Caso {
        const char *cep;
        QString msg;
    } casos[] = {
        {"13490-000", u"ESTE CEP TRATA SE DE UM CEP ESPECIFICO DE CIDADE CORDEIRÓPOLIS Por Favor Utilizise do Processo de Cadastro de Cep ,antes cadastre o Bairro da Cidade e Faca o cadastro do CEP"_s},
        {"01310-999", {}},  // prefix known, code not in the state's table
        {"99999-999", {}},  // prefix not in the index
        {"88888-000", {}},
        {"55555-000", {}},
        {"66666-000", {}},
        {"0131_-___", {}},  // a partly typed code is not looked up
        {"_____-___", {}},
    };
    for (const auto &c : casos) {
        dlg->limpar();
        EXPECT_FALSE(BUSCAR_CEP(QString::fromLatin1(c.cep))) << c.cep;
        EXPECT_EQ(dlg->textos(), c.msg.isEmpty() ? QStringList() : QStringList{c.msg}) << c.cep;
        EXPECT_EQ(CONEXAO_BANCO, nullptr);
    }
    // Compared after all the cases, so a neighbourhood written ahead of a failed import would show
    // here as well as a stray code.
    EXPECT_EQ(contar("ZTR_CEP"), ceps);
    EXPECT_EQ(contar("ZTR_BAIRRO"), bairros);
}

// A code already in the local table counts as success: the caller gets true and can go on with the
// existing row. Neither a second row nor a neighbourhood may be added, so the existing code has to
// be noticed before the neighbourhood is created.
TEST_P(BuscarCep, CodeRegisteredMeanwhileIsNotInsertedTwice) {
    sql("INSERT INTO ZTR_CEP (CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES ('01001-000', 1, 5, 'DA SÉ', 1, 'E')");
    const qint64 bairros = contar("ZTR_BAIRRO");
    EXPECT_TRUE(BUSCAR_CEP("01001-000"));
    EXPECT_EQ(contar("ZTR_CEP", "CEP = '01001-000'"), 1);
    EXPECT_EQ(contar("ZTR_BAIRRO"), bairros);
}

// Each parameterised fixture needs its own instantiation; without this line the tests of
// `BuscarCep` would have no engine to run on.
KORV_NOS_DOIS_MOTORES(BuscarCep);

}  // namespace
