#include "core/banco.h"
#include "core/configuracoes.h"
#include "platform/sistema.h"
#include "support/banco_teste.h"

#include <QSqlField>
#include <QSqlRecord>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

class Configuracoes : public BancoTeste {};

TEST_P(Configuracoes, SettingsOfTheCompanyCode) {
    sql("INSERT INTO CONFDRU_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'S', NULL, 30, 'E')");
    sql("INSERT INTO CONFDRU_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (2, 'S', 'S', NULL, 'E')");
    sql("INSERT INTO CONFDRU_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (3, 'S', 'S', 90, 'X')");
    EXPECT_EQ(BUSCAR_CONFDRU_TEXTO("CONFDRU_SEGURANCA", "CTRL_PC", 1), "S");
    EXPECT_EQ(BUSCAR_CONFDRU_TEXTO("CONFDRU_SEGURANCA", "CTRL_VS", 1), "N");  // null: switched off, no failure
    EXPECT_EQ(BUSCAR_CONFDRU_TEXTO("CONFDRU_SEGURANCA", "CTRL_PC", 3), "N");
    EXPECT_EQ(BUSCAR_CONFDRU_TEXTO("CONFDRU_SEGURANCA", "CTRL_PC", 9), "N");
    EXPECT_EQ(BUSCAR_CONFDRU_NUMERO("CONFDRU_SEGURANCA", "PRZ_VS", 1), 30);
    EXPECT_EQ(BUSCAR_CONFDRU_NUMERO("CONFDRU_SEGURANCA", "PRZ_VS", 2), 0);
    EXPECT_EQ(BUSCAR_CONFDRU_NUMERO("CONFDRU_SEGURANCA", "PRZ_VS", 3), 0);
    EXPECT_THROW(BUSCAR_CONFDRU_NUMERO("CONFDRU_SEGURANCA", "CTRL_PC", 1), ErroBanco);
}

TEST_P(Configuracoes, DateTimeWithTheInstallationsOffset) {
    EXPECT_EQ(FORMATAR_DATAHORA_UTC("05/03/2020", "14:07:09"), "2020-03-05T14:07:09");  // no settings row
    sql("INSERT INTO CONFDRU_GERAL (cRSS, HV, UTC, SIT_REG) VALUES (1, 'N', 'ADT', 'E')");
    // The offset is the installation's own setting: summer time as its flag
    // says, and only the zone code "ADT" gives one.
    struct Caso {
        QVariant hv, utc;
        const char *esperado;
    };
    const QVariant nulo(QMetaType::fromType<QString>());
    const Caso casos[] = {
        {"N", "ADT", "2020-03-05T14:07:09-03:00"},
        {"S", "ADT", "2020-03-05T14:07:09-02:00"},
        {"S", "BRT", "2020-03-05T14:07:09"},
        {"N", "America/Sao_Paulo", "2020-03-05T14:07:09"},
        {"s", "ADT", "2020-03-05T14:07:09"},
        {"N", "adt", "2020-03-05T14:07:09"},
        {nulo, "ADT", "2020-03-05T14:07:09"},
        {"S", nulo, "2020-03-05T14:07:09"},
    };
    for (const Caso &c : casos) {
        sql("UPDATE CONFDRU_GERAL SET HV = ?, UTC = ?", {c.hv, c.utc});
        EXPECT_EQ(FORMATAR_DATAHORA_UTC("05/03/2020", "14:07:09"), QString::fromLatin1(c.esperado))
            << c.hv.toString().toStdString() << " " << c.utc.toString().toStdString();
    }
    // Only the first row the settings table gives counts.
    sql("UPDATE CONFDRU_GERAL SET HV = 'S', UTC = 'ADT'");
    sql("INSERT INTO CONFDRU_GERAL (cRSS, HV, UTC, SIT_REG) VALUES (2, 'N', 'ADT', 'E')");
    EXPECT_EQ(FORMATAR_DATAHORA_UTC("05/03/2020", "14:07:09"), "2020-03-05T14:07:09-02:00");
    // The settings table is read whole, as the server gives it: no filter, no order.
    EXPECT_TRUE(TEXTO_SQL.contains(u"FROM CONFDRU_GERAL"_s)) << TEXTO_SQL.toStdString();
    EXPECT_FALSE(TEXTO_SQL.contains(u"WHERE"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
    EXPECT_FALSE(TEXTO_SQL.contains(u"ORDER BY"_s, Qt::CaseInsensitive)) << TEXTO_SQL.toStdString();
}

TEST(Formatos, IsoDateCompositeCodeAndComputerName) {
    EXPECT_EQ(FORMATAR_DATA_ISO("25/12/2019"), "2019-12-25");
    EXPECT_EQ(FORMATAR_DATA_ISO(""), "--");
    EXPECT_EQ(FORMATAR_DATA_ISO("25/12"), "-12-25");
    EXPECT_EQ(MONTAR_CODIGO_COMPOSTO(12, 345, 1, 2, 30), "12A000000345B001C002D000030E");
    EXPECT_EQ(MONTAR_CODIGO_COMPOSTO(0, 1234567890, 1000, -5, 0), "0A1234567890B1000C-005D000000E");

    setNomeComputador("ESTACAO15CARACT");
    QString nome = "lixo";
    EXPECT_EQ(OBTER_NOME_COMPUTADOR(nome), 0);
    EXPECT_EQ(nome, "ESTACAO15CARACT");
    setNomeComputador(QString());
}

TEST(Formatos, CompanyDataIntoThePrintBufferRow) {
    QSqlRecord linha;
    for (const char *c : {"NOME_EMPRESA", "ENDERECO_EMPRESA", "CIDADE_EMPRESA", "FONE_EMPRESA", "FAX_EMPRESA",
                          "EMAIL_EMPRESA", "SITE_EMPRESA", "MENSAGEM_EMPRESA", "CNPJ_EMPRESA", "IE_EMPRESA",
                          "CCM_EMPRESA", "SAC_EMPRESA", "HRAT_EMPRESA", "OUTRA"})
        linha.append(QSqlField(c, QMetaType::fromType<QString>()));
    linha.setValue("FAX_EMPRESA", "valor antigo");
    DadosEmpresa d;
    d.ENDERECO = "RUA A, 1";
    d.CGC = "12.345.678/0001-90";
    CARREGAR_DADOS_EMPRESA_RELATORIO(linha, "FIRMA LTDA", d);
    EXPECT_EQ(linha.value("NOME_EMPRESA").toString(), "FIRMA LTDA");
    EXPECT_EQ(linha.value("ENDERECO_EMPRESA").toString(), "RUA A, 1");
    EXPECT_EQ(linha.value("CNPJ_EMPRESA").toString(), "12.345.678/0001-90");
    EXPECT_EQ(linha.value("FAX_EMPRESA").toString(), "valor antigo");  // an empty value touches nothing
    EXPECT_TRUE(linha.isNull("SITE_EMPRESA"));

    QSqlRecord curta;
    curta.append(QSqlField("NOME_EMPRESA", QMetaType::fromType<QString>()));
    EXPECT_THROW(CARREGAR_DADOS_EMPRESA_RELATORIO(curta, "FIRMA", d), ErroBanco);
}

KORV_NOS_DOIS_MOTORES(Configuracoes);

}  // namespace
