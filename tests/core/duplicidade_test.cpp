#include "core/banco.h"
#include "core/duplicidade.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

const QString PJ = "PESSOA JURIDICA";
const QString PF = "PESSOA FISICA";

class Duplicidade : public BancoTeste {
protected:
    qint64 linha(const QString &tabela, const QVariant &cnpj, const QVariant &cpf, const QString &razao,
                 const char *sit = "E") {
        sql(QStringLiteral("INSERT INTO %1 (RAZAO_SOCIAL, CNPJ, CPF, SIT_REG) VALUES (?, ?, ?, ?)").arg(tabela),
            {razao, cnpj, cpf, QString::fromLatin1(sit)});
        return db().ultimoId();
    }
    bool verificar(int tipo, const QString &classe, const QString &doc, qint64 crs = 0, qint16 pse = 44) {
        return VERIFICAR_CNPJ_CPF_DUPLICADO(pse, crs, QString::number(tipo), 3, 3550308, classe, doc, "ISENTO", "SP");
    }
};

TEST_P(Duplicidade, DocumentOfAnotherRowIsRefusedNamingIt) {
    const qint64 a = linha("SIS_RS_CLIENTE", "11.222.333/0001-81", {}, "ACME LTDA");
    EXPECT_FALSE(verificar(1, PJ, "11.222.333/0001-81"));
    EXPECT_EQ(dlg->textos(),
              QStringList{"ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS " +
                          QString::number(a) + "-ACME LTDA"});
    EXPECT_EQ(dlg->ultima()->icone, Icone::Nenhum);
    EXPECT_EQ(dlg->ultima()->titulo, "");
    EXPECT_EQ(CONEXAO_BANCO, nullptr);
    // Both client types share the register.
    EXPECT_FALSE(verificar(2, PJ, "11.222.333/0001-81"));
}

// The typed text is looked for as stored, punctuation included: the same
// digits stored with other punctuation, or with none, are not found.
TEST_P(Duplicidade, DocumentsAreComparedAsTheyStand) {
    linha("SIS_RS_FORNECEDOR", "11222333000181", "123.456.789-09", "FORNECEDOR SA");
    EXPECT_TRUE(verificar(4, PJ, "11.222.333/0001-81"));
    EXPECT_TRUE(verificar(4, PF, "12345678909"));
    EXPECT_TRUE(verificar(4, PF, "123.456.789/09"));
    EXPECT_TRUE(verificar(4, PF, "123.456.789-00"));
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(verificar(4, PJ, "11222333000181"));
    EXPECT_FALSE(verificar(4, PF, "123.456.789-09"));
    EXPECT_EQ(dlg->textos().size(), 2);
    // An empty masked box is no document at all.
    linha("SIS_RS_FORNECEDOR", {}, "___.___.___-__", "SEM CPF");
    EXPECT_TRUE(verificar(4, PF, "___.___.___-__"));
    EXPECT_TRUE(verificar(4, PF, ""));
    EXPECT_EQ(dlg->textos().size(), 2);
    // Alphanumeric CNPJs that share their digits differ by their letters.
    dlg->limpar();
    linha("SIS_RS_FORNECEDOR", "12.ABC.345/01DE-35", {}, "ALFA SA");
    EXPECT_TRUE(verificar(4, PJ, "12.ABD.345/01DE-35"));
    EXPECT_TRUE(verificar(4, PJ, "12ABC34501DE35"));
    EXPECT_TRUE(verificar(4, PJ, "12.000.345/0100-35"));
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_FALSE(verificar(4, PJ, "12.ABC.345/01DE-35"));
    EXPECT_FALSE(verificar(4, PJ, "12.abc.345/01de-35"));  // the database's equality ignores letter case
    ASSERT_EQ(dlg->textos().size(), 2);
    EXPECT_TRUE(dlg->textos().value(0).endsWith("-ALFA SA"));
}

TEST_P(Duplicidade, OwnRowAndADeletedRow) {
    const qint64 proprio = linha("SIS_RS_EMPRESA", "11.222.333/0001-81", {}, "EMPRESA PROPRIA");
    // The record itself, in any operation and of any type.
    EXPECT_TRUE(verificar(10, PJ, "11.222.333/0001-81", proprio, 46));
    const qint64 cli = linha("SIS_RS_CLIENTE", {}, "123.456.789-09", "JOSE");
    EXPECT_TRUE(verificar(1, PF, "123.456.789-09", cli, 45));
    EXPECT_TRUE(dlg->textos().isEmpty());
    // A client's own row counts under the client's repair only.
    EXPECT_FALSE(verificar(1, PF, "123.456.789-09", cli, 44));
    EXPECT_EQ(dlg->textos().value(0), "ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS " +
                                          QString::number(cli) + "-JOSE");
    dlg->limpar();
    // A new record with the document of the live row is refused, naming it.
    EXPECT_FALSE(verificar(10, PJ, "11.222.333/0001-81"));
    EXPECT_EQ(dlg->textos().value(0),
              "ESTA EMPRESA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS " +
                  QString::number(proprio) + "-EMPRESA PROPRIA");
    // Only the first row found counts: the record's own row first lets the
    // repair through, even when another client holds the document after it.
    const qint64 depois = linha("SIS_RS_CLIENTE", {}, "123.456.789-09", "JOSE DEPOIS");
    dlg->limpar();
    EXPECT_TRUE(verificar(1, PF, "123.456.789-09", cli, 45));
    EXPECT_TRUE(dlg->textos().isEmpty());
    // Repairing the later client: the first row is another's, and refuses.
    EXPECT_FALSE(verificar(1, PF, "123.456.789-09", depois, 45));
    EXPECT_TRUE(dlg->textos().value(0).endsWith(QString::number(cli) + "-JOSE"));
    // A deleted row still holds its document: it refuses the new record and
    // a repair of the later row alike, naming itself.
    sql("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = ?", {cli});
    dlg->limpar();
    EXPECT_FALSE(verificar(1, PF, "123.456.789-09", depois, 45));
    EXPECT_TRUE(dlg->textos().value(0).endsWith(QString::number(cli) + "-JOSE"));
    dlg->limpar();
    EXPECT_FALSE(verificar(1, PF, "123.456.789-09"));
    EXPECT_TRUE(dlg->textos().value(0).endsWith(QString::number(cli) + "-JOSE"));
    // Any other type leaves its own row out and refuses on any other row.
    const qint64 segunda = linha("SIS_RS_EMPRESA", "11.222.333/0001-81", {}, "EMPRESA SEGUNDA");
    dlg->limpar();
    EXPECT_FALSE(verificar(10, PJ, "11.222.333/0001-81", proprio, 46));
    EXPECT_TRUE(dlg->textos().value(0).endsWith(QString::number(segunda) + "-EMPRESA SEGUNDA"));
    dlg->limpar();
    EXPECT_FALSE(verificar(10, PJ, "11.222.333/0001-81", segunda, 46));
    EXPECT_TRUE(dlg->textos().value(0).endsWith(QString::number(proprio) + "-EMPRESA PROPRIA"));
    sql("DELETE FROM SIS_RS_EMPRESA");
    const qint64 apagada = linha("SIS_RS_EMPRESA", "11.222.333/0001-81", {}, "EMPRESA APAGADA", "X");
    dlg->limpar();
    EXPECT_FALSE(verificar(10, PJ, "11.222.333/0001-81"));
    EXPECT_EQ(dlg->textos().value(0),
              "ESTA EMPRESA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS " +
                  QString::number(apagada) + "-EMPRESA APAGADA");
    // So does a row whose state is not recorded at all.
    sql("UPDATE SIS_RS_EMPRESA SET SIT_REG = NULL");
    EXPECT_FALSE(verificar(10, PJ, "11.222.333/0001-81"));
}

// The save looks again under its lock, in its transaction: a row stored
// meanwhile holding the document refuses it, deleted or not.
TEST_P(Duplicidade, TheSavesSecondLookCountsADeletedRowToo) {
    for (const char *sit : {"E", "X"}) {
        SCOPED_TRACE(sit);
        sql("DELETE FROM SIS_RS_FORNECEDOR");
        ASSERT_TRUE(verificar(4, PJ, "11.222.333/0001-81"));
        const qint64 outra = linha("SIS_RS_FORNECEDOR", "11.222.333/0001-81", {}, "OUTRA ESTACAO", sit);
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        GuardaDocumento guarda(c);
        EXPECT_EQ(guarda.conferir(), "ESTE FORNECEDOR JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS " +
                                         QString::number(outra) + "-OUTRA ESTACAO");
    }
}

TEST_P(Duplicidade, EachTypeSearchesItsRegisterWithItsMessage) {
    struct Caso {
        int tipo;
        const char *tabela;
        bool juridica;
        QString mensagem;
    };
    const Caso casos[] = {
        {3, "SIS_RS_FUNCIONARIO", false, "ESTE FUNCIONARIO"},
        {5, "SIS_RS_ORGAOPUBLICO", true, u"ESTE ORGÃO PUBLICO"_s},
        {6, "SIS_RS_TRANSPORTADORA", true, "ESTA TRANSPORTADORA"},
        {7, "SIS_RS_SOCIO", false, "ESTE SOCIO"},
        {8, "sis_rs_instituicao_financeira", true, "ESTE BANCO"},
        {9, "SIS_RS_ADMINISTRADORA", true, "ESTA ADMINISTRADORA"},
        {11, "SIS_RS_CONTABILIDADE", true, "ESTA CONTABILIDADE"},
        {12, "SIS_RS_RAZAOAUTO", true, "ESTE CLIENTE AUTORIZADO"},
        {12, "SIS_RS_RAZAOAUTO", false, "ESTE CLIENTE AUTORIZADO"},
        {13, "SIS_RS_CONVIDADO", false, "ESTE CONVIDADO"},
        {14, "SIS_RS_AGENDA", true, "ESTE CONTATO DA AGENDA"},
        {14, "SIS_RS_AGENDA", false, "ESTE CONTATO DA AGENDA"},
        {15, "SIS_RS_CONDOMINIO", true, "ESTE CONDOMINIO"},
        {25, "SIS_RS_SINDICATO", true, "ESTE SINDICATO"},
        {26, "SIS_RS_PSSERVICO", true, u"ESTE PRESTADOR DE SERVIÇO"_s},
    };
    for (const auto &c : casos) {
        const QString tabela = QString::fromLatin1(c.tabela);
        sql(QStringLiteral("DELETE FROM %1").arg(tabela));
        const QString doc = c.juridica ? "11.222.333/0001-81" : "123.456.789-09";
        const qint64 crs = linha(tabela, c.juridica ? QVariant(doc) : QVariant(), c.juridica ? QVariant() : QVariant(doc),
                                 "NOME " + QString::number(c.tipo));
        dlg->limpar();
        EXPECT_FALSE(verificar(c.tipo, c.juridica ? PJ : PF, doc)) << c.tabela;
        EXPECT_EQ(dlg->textos().value(0), c.mensagem + " JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O "
                                                       "CADASTRO >> CRS " +
                                              QString::number(crs) + "-NOME " + QString::number(c.tipo))
            << c.tabela;
    }
}

TEST_P(Duplicidade, PairsWithoutARegisterAreNeverRefused) {
    for (const char *t : {"SIS_RS_FUNCIONARIO", "SIS_RS_SOCIO", "SIS_RS_CONVIDADO", "SIS_RS_ORGAOPUBLICO",
                          "SIS_RS_EMPRESA", "SIS_RS_ARMAZEM", "SIS_RS_TRANSPORTADORA", "sis_rs_instituicao_financeira",
                          "SIS_RS_ADMINISTRADORA", "SIS_RS_CONTABILIDADE", "SIS_RS_CONDOMINIO", "SIS_RS_SINDICATO",
                          "SIS_RS_PSSERVICO"})
        linha(t, "11.222.333/0001-81", "123.456.789-09", "QUALQUER");
    // A natural person of the types whose register keeps a company's document only.
    for (const int tipo : {5, 6, 8, 9, 10, 11, 15, 25, 26}) EXPECT_TRUE(verificar(tipo, PF, "123.456.789-09")) << tipo;
    EXPECT_TRUE(verificar(3, PJ, "11.222.333/0001-81"));
    EXPECT_TRUE(verificar(7, PJ, "11.222.333/0001-81"));
    EXPECT_TRUE(verificar(13, PJ, "11.222.333/0001-81"));
    EXPECT_TRUE(verificar(5, PF, "123.456.789-09"));
    EXPECT_TRUE(verificar(10, PF, "123.456.789-09"));
    EXPECT_TRUE(verificar(16, PJ, "11.222.333/0001-81"));
    EXPECT_TRUE(verificar(27, PJ, "11.222.333/0001-81"));
    EXPECT_TRUE(VERIFICAR_CNPJ_CPF_DUPLICADO(44, 0, "", 3, 0, PJ, "11.222.333/0001-81", "", ""));
    // Any person kind other than the legal one counts as natural.
    EXPECT_TRUE(verificar(10, "pessoa juridica", "11.222.333/0001-81"));
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// A register whose document may stay empty (the partner-shareholder's and
// the guest's CPF) never refuses a record typed without one, even where
// earlier rows kept the blank mask as their document: no other row holds a
// document that was not typed.
TEST_P(Duplicidade, ABlankDocumentIsNoDuplicateOfAnotherBlankOne) {
    const struct {
        int tipo;
        const char *tabela;
    } casos[] = {{7, "SIS_RS_SOCIO"}, {13, "SIS_RS_CONVIDADO"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.tipo);
        linha(QLatin1String(k.tabela), {}, "___.___.___-__", "SEM CPF ANTIGO");
        linha(QLatin1String(k.tabela), {}, "", "SEM CPF VAZIO");
        linha(QLatin1String(k.tabela), {}, QVariant(), "SEM CPF NULO");
        EXPECT_TRUE(verificar(k.tipo, PF, "___.___.___-__"));
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
        linha(QLatin1String(k.tabela), {}, "123.456.789-09", "COM CPF");
        EXPECT_FALSE(verificar(k.tipo, PF, "123.456.789-09"));
        dlg->limpar();
    }
}

KORV_NOS_DOIS_MOTORES(Duplicidade);

}  // namespace
