// The address reference data of a new installation and the reading of a
// postal code with its address chain.
#include "address/endereco_cep.h"
#include "address/semeador_ibge.h"
#include "app/areas.h"
#include "support/banco_teste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace korv;
using namespace korv::teste;

namespace {

// The seeded counts below hold without any test calling the seeder first, so the reference rows
// have to come out of this set-up.
class Geografia : public BancoTeste {
protected:
    void SetUp() override {
        // The address area is connected before the base set-up runs. Keep this order, because the
        // base set-up is the only later step in which the new installation's rows can appear.
        ligarEnderecos();
        BancoTeste::SetUp();
    }
};

// 27 is the 26 states plus the Federal District. Municipalities and their area codes have the same
// count, so a municipality loaded without its area code would show here.
TEST_P(Geografia, NovaInstalacaoTemEstadosEMunicipiosDoIbge) {
    EXPECT_EQ(contar(QStringLiteral("ZTR_UF")), 27);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CIDADE")), 5571);
    EXPECT_EQ(contar(QStringLiteral("ZTR_CIDADE_DDD")), 5571);
    // Every state has its municipalities.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_UF F WHERE NOT EXISTS "
                                   "(SELECT 1 FROM ZTR_CIDADE S WHERE S.cUF = F.cUF)"))
                  .toInt(),
              0);
    // An IBGE municipality code starts with the code of its state: 3550308 belongs to state 35 and
    // 3304557 to state 33.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CIDADE WHERE cUF = 35")).toInt(), 645);
    EXPECT_EQ(valor(QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE cMun = 3550308")).toString(),
              u"SÃO PAULO"_s);
    EXPECT_EQ(valor(QStringLiteral("SELECT DDD FROM ZTR_CIDADE_DDD WHERE cMun = 3304557")).toString(), u"21"_s);
    EXPECT_EQ(valor(QStringLiteral("SELECT UF FROM ZTR_UF WHERE cUF = 53")).toString(), u"DF"_s);
    // Region of the state (Sudeste) and Brazil as its country.
    EXPECT_EQ(valor(QStringLiteral("SELECT R.REGIAO FROM ZTR_UF F JOIN ZTR_REGIAO R ON R.cREGIAO = F.cREGIAO "
                                   "JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS WHERE F.UF = 'MG' AND P.PAIS = 'BRASIL'"))
                  .toString(),
              u"SUDESTE"_s);
    // Accent-blind lookup of a typed name.
    EXPECT_EQ(valor(QStringLiteral("SELECT cMun FROM ZTR_CIDADE WHERE CIDADE = 'sao paulo' AND cUF = 35")).toInt(),
              3550308);
}

// One state loses its municipalities and one municipality is renamed, then the seeder runs twice.
// A total of 5571 means the gap was filled and no row was added twice.
TEST_P(Geografia, SemeadorNaoDuplicaECompletaOQueFalta) {
    sql(QStringLiteral("DELETE FROM ZTR_CIDADE WHERE cUF = 12"));
    // The changed name must survive, so the seeder may neither overwrite an existing row nor take
    // it for missing because its name differs from the reference.
    sql(QStringLiteral("UPDATE ZTR_CIDADE SET CIDADE = 'NOME DO USUARIO' WHERE cMun = 3550308"));
    semearGeografia(db());
    EXPECT_EQ(contar(QStringLiteral("ZTR_CIDADE")), 5571);
    EXPECT_EQ(valor(QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE cMun = 3550308")).toString(),
              u"NOME DO USUARIO"_s);
    // This run starts with nothing missing, so it must leave the count alone.
    semearGeografia(db());
    EXPECT_EQ(contar(QStringLiteral("ZTR_CIDADE")), 5571);
}

TEST_P(Geografia, EnderecoDoCepComCadeiaCompletaOuIncompleta) {
    sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, cREGIAO, RHS, SIT_REG) VALUES ('CENTRO', 3550308, 3, 'U', 'E')"));
    // The id has to be read before the next insert, which would replace it.
    const qint64 bairro = db().ultimoId();
    sql(QStringLiteral("INSERT INTO ZTR_CEP (CEP, ENDERECO, IDtCEP, CLG, cBAIRRO, SIT_REG) VALUES "
                       "('01001-000', 'DA SE', 5, 1, ?, 'U')"),
        {bairro});
    const qint64 id = db().ultimoId();
    sql(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
                       "(?, 'PREFEITURA', '100', '3', 6, 'U')"),
        {id});
    // No district and no street type are given here, so every link that starts from them is
    // absent.
    sql(QStringLiteral("INSERT INTO ZTR_CEP (CEP, ENDERECO, IDtCEP, SIT_REG) VALUES ('99999-999', 'SEM BAIRRO', 1, 'E')"));
    const qint64 semBairro = db().ultimoId();

    auto e = lerEnderecoCep(QString::number(id));
    // An assertion, not an expectation, because the next lines dereference the result.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->CEP, u"01001-000"_s);
    EXPECT_EQ(e->LOGRADOURO, u"RUA"_s);
    EXPECT_EQ(e->BAIRRO, u"CENTRO"_s);
    EXPECT_EQ(e->CIDADE, u"SÃO PAULO"_s);
    EXPECT_EQ(e->UF, u"SP"_s);
    EXPECT_EQ(e->PAIS, u"BRASIL"_s);
    EXPECT_EQ(e->REGIAO, u"SUDESTE"_s);
    EXPECT_EQ(e->USUARIO, u"PREFEITURA"_s);
    EXPECT_EQ(e->NOME_CCE, u"ANDAR"_s);
    EXPECT_EQ(e->TIPO_CEP, u"CEP GRANDE USUARIO"_s);

    // A broken chain still yields the postal code's own columns; the absent links come back as
    // empty texts instead of making the whole reading fail.
    auto s = lerEnderecoCep(QString::number(semBairro));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ENDERECO, u"SEM BAIRRO"_s);
    EXPECT_TRUE(s->BAIRRO.isEmpty() && s->CIDADE.isEmpty() && s->UF.isEmpty() && s->PAIS.isEmpty());
    EXPECT_TRUE(s->USUARIO.isEmpty() && s->NOME_CCE.isEmpty());

    EXPECT_FALSE(lerEnderecoCep(QString()));
    EXPECT_FALSE(lerEnderecoCep(QStringLiteral("X")));
    // The lookup takes the code as stored, hyphen included; 0 means that no row was found.
    EXPECT_EQ(idDoCep(QStringLiteral("01001-000")), id);
    EXPECT_EQ(idDoCep(QStringLiteral("01001000")), 0);
}

// The address query selects the chain's columns, in their order, from its
// twelve tables and nothing else.
TEST_P(Geografia, ConsultaDoEnderecoSelecionaACadeiaNaOrdem) {
    QSqlQuery q(db().db());
    // The false condition returns no rows, yet the result still describes its columns. The query
    // text must therefore end where a WHERE can follow.
    ASSERT_TRUE(q.exec(consultaEnderecoCep() + QStringLiteral(" WHERE 1 = 0"))) << q.lastError().text().toStdString();
    QStringList colunas;
    for (int i = 0; i < q.record().count(); ++i) colunas << q.record().fieldName(i);
    const QStringList esperadas{"IDcep",   "CEP",       "ENDERECO",  "IDtCEP",         "SIT_REG", "NUMERO",   "COMPLEMENTO",
                                "USUARIO", "NR_MAIORQ", "NR_MENORQ", "NR_MAIORQMENORQ", "CEP_LADO", "TIPO_CEP", "cBAIRRO",
                                "BAIRRO",  "cMun",      "CIDADE",    "cUF",             "UF",      "ESTADO",   "cPAIS",
                                "PAIS",    "CCE",       "NOME_CCE",  "cREGIAO",         "REGIAO",  "CLG",      "LOGRADOURO"};
    // The sizes must match before the loop, which indexes both lists by the expected length.
    ASSERT_EQ(colunas.size(), esperadas.size()) << colunas.join(',').toStdString();
    for (int i = 0; i < esperadas.size(); ++i) EXPECT_EQ(colunas[i].compare(esperadas[i], Qt::CaseInsensitive), 0) << i;
    const QString texto = consultaEnderecoCep().toUpper();
    // Eleven joins link twelve tables. The search needs a blank on both sides of the word, so a
    // join followed by a line break would not be counted.
    EXPECT_EQ(texto.count(QStringLiteral(" JOIN ")), 11);
}

KORV_NOS_DOIS_MOTORES(Geografia);

}  // namespace
