/*
 * Checks the two lookups, BUSCAR_DOCUMENTO_FISCAL and BUSCAR_NFSE, against rows that each test
 * inserts for itself. A test writes headers, documents and service invoices through the fixture's
 * helpers, runs a table of cases and compares the result with the message left in the scripted
 * dialog. A hit must leave no message and a miss exactly one, while arguments refused at the start
 * leave neither a message nor a change in TEXTO_SQL. The dialog and the globals are shared by all
 * cases of a test, so the dialog is emptied before each one.
 */
#include "core/banco.h"
#include "core/fiscal.h"
#include "support/banco_teste.h"

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// Compared whole with the dialog's text, so a changed accent, space or comma fails the cases. The
// suffix on the last piece applies to the joined literal.
const QString NAO_ACHOU_NFE = u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - "
                              u"Por Favor Verifique o Numero Informado ,Se Esta Correto"_s;
const QString NAO_ACHOU = u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s;

class Fiscal : public BancoTeste {
protected:
    // Writes the header first and then the numbered row that points to it through NR_FISCAL. The
    // table name is put into the statement's text because a marker can stand for a value only, not
    // for a table.
    qint64 documento(const char *tabela, int numero, int idfEm, int tpNf, int modelo, int idtrs, int crs,
                     const char *sit = "E") {
        sql("INSERT INTO FISCAL_ARQLF (IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?)",
            {idfEm, tpNf, modelo, idtrs, crs, QString::fromLatin1(sit)});
        // Read before the second insert, which could replace the connection's last id with its
        // own.
        const qint64 nr = db().ultimoId();
        sql(QStringLiteral("INSERT INTO %1 (NR_FISCAL, NR_DF) VALUES (?, ?)").arg(QLatin1String(tabela)), {nr, numero});
        return nr;
    }
    // A service invoice is a single row with its own state; no header goes with it.
    void servico(const char *tabela, int numero, const char *sit = "E") {
        sql(QStringLiteral("INSERT INTO %1 (NR_NFSe, DT_NFSe, SIT_REG) VALUES (?, '2026-12-01', ?)")
                .arg(QLatin1String(tabela)),
            {numero, QString::fromLatin1(sit)});
    }
};

// The rows exist, so a false result comes from the refused arguments and not from an empty table.
// The accepted emission texts differ by lookup: "EMISSÃO PROPRIA" is refused for documents but
// accepted by BUSCAR_NFSE, which in turn takes "0" with model 55 and refuses it with 99.
TEST_P(Fiscal, EmptyDirectionOrUnknownEmissionKindIsFalseWithoutReading) {
    documento("FISCAL_ARQLF_NFe_PROPRIO", 1234, 0, 1, 55, 1, 10);
    servico("fiscal_arqlf_nfse_proprio", 77);
    // A marker value: if a lookup wrote a statement here before refusing, the comparison below
    // would fail.
    TEXTO_SQL = "antes";
    EXPECT_FALSE(BUSCAR_DOCUMENTO_FISCAL("0", 55, "", 1234, 1, 10));
    EXPECT_FALSE(BUSCAR_NFSE(u"EMISSÃO PROPRIA"_s, 99, "", 77));
    EXPECT_FALSE(BUSCAR_NFSE("0", 55, "", 1234));
    EXPECT_FALSE(BUSCAR_DOCUMENTO_FISCAL(u"EMISSÃO PROPRIA"_s, 55, "SAIDA", 1234, 1, 10));
    EXPECT_FALSE(BUSCAR_NFSE("0", 99, "SAIDA", 77));
    EXPECT_FALSE(BUSCAR_NFSE("2-OUTRA", 55, "SAIDA", 1234));
    EXPECT_EQ(TEXTO_SQL, "antes");
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// Documents 555 and 556 differ only in number and header state, so the miss on 556 shows that a
// header in state X is left out.
TEST_P(Fiscal, DocumentOfAnEntityInAnActiveHeader) {
    documento("FISCAL_ARQLF_NFe_PROPRIO", 1234, 0, 1, 55, 1, 10);
    documento("FISCAL_ARQLF_NFe_TERCEIRO", 555, 1, 0, 55, 4, 20);
    documento("FISCAL_ARQLF_NFe_TERCEIRO", 556, 1, 0, 55, 4, 20, "X");
    struct Caso {
        QString emissao;
        int modelo;
        QString direcao;
        int numero, idtrs, crs;
        bool achou;
    };
    // Most misses change one value of a matching call: entity 2 for 1, 11 for 10, model 65 for 55,
    // or emission 1 for 0. "0-Entrada" misses 1234 because its header has tpNf 1, while "ENTRADA"
    // and "QUALQUER" do not narrow the direction and find it.
    const Caso casos[] = {
        {u"0-Emissão Propria"_s, 55, "1-Saida", 1234, 1, 10, true},
        {"DOCUMENTO FISCAL - PROPRIO", 55, "FATURA", 1234, 1, 10, true},
        {"0", 55, "SAIDA", 1234, 1, 10, true},
        {"0", 55, "1", 1234, 1, 10, true},
        {"0", 55, "QUALQUER", 1234, 1, 10, true},
        {"0", 55, "0-Entrada", 1234, 1, 10, false},
        {"0", 55, "ENTRADA", 1234, 1, 10, true},  // no entry here: either direction
        {"0", 55, "ENTRADA", 1234, 2, 10, false},
        {"0", 55, "SAIDA", 1234, 2, 10, false},
        {"0", 55, "SAIDA", 1234, 1, 11, false},
        {"0", 65, "SAIDA", 1234, 1, 10, false},
        {"1", 55, "SAIDA", 1234, 1, 10, false},
        {u"1-Emissão de Terceiros"_s, 55, "0-Entrada", 555, 4, 20, true},
        {"DOCUMENTO FISCAL - TERCEIROS", 55, "0", 555, 4, 20, true},
        {"1", 55, "0", 556, 4, 20, false},
    };
    for (const auto &c : casos) {
        dlg->limpar();
        EXPECT_EQ(BUSCAR_DOCUMENTO_FISCAL(c.emissao, qint16(c.modelo), c.direcao, c.numero, qint16(c.idtrs), c.crs),
                  c.achou)
            << c.emissao.toStdString() << " " << c.direcao.toStdString() << " " << c.numero;
        EXPECT_EQ(dlg->textos(), c.achou ? QStringList() : QStringList{NAO_ACHOU_NFE});
        EXPECT_EQ(CONEXAO_BANCO, nullptr);
    }
}

// Document 1234 now has state X and tpNf 0, so finding it shows that BUSCAR_NFSE ignores the
// header's state, and missing it with "SAIDA" shows that the direction still counts.
TEST_P(Fiscal, DocumentOfAnyEntityAndServiceInvoices) {
    documento("FISCAL_ARQLF_NFe_PROPRIO", 1234, 0, 0, 55, 1, 10, "X");
    // Number 99 exists only as a document, never as a service invoice. BUSCAR_NFSE must therefore
    // miss it with model 99, while the document lookup at the end finds it.
    documento("FISCAL_ARQLF_NFe_PROPRIO", 99, 0, 1, 99, 1, 10);
    servico("fiscal_arqlf_nfse_proprio", 77);
    servico("fiscal_arqlf_nfse_terceiro", 88);
    servico("fiscal_arqlf_nfse_terceiro", 89, "X");
    struct Caso {
        QString emissao;
        int modelo;
        QString direcao;
        int numero;
        bool achou;
    };
    // The state matters for service invoices, unlike for model 55: 88 is found and 89, in state X,
    // is not.
    const Caso casos[] = {
        // Any header state, any entity; "ENTRADA" is an entry here.
        {u"EMISSÃO PROPRIA"_s, 55, "ENTRADA", 1234, true},
        {"0", 55, "0-Entrada", 1234, true},
        {u"0-Emissão Propria"_s, 55, "QUALQUER", 1234, true},
        {"0", 55, "SAIDA", 1234, false},
        {u"EMISSÃO TERCEIRO"_s, 55, "ENTRADA", 1234, false},
        // Model 99: the service invoices, whatever the direction.
        {u"EMISSÃO PROPRIA"_s, 99, "SAIDA", 77, true},
        {"DOCUMENTO FISCAL - PROPRIO", 99, "X", 77, true},
        {u"EMISSÃO TERCEIRO"_s, 99, "0", 88, true},
        {"DOCUMENTO FISCAL - TERCEIROS", 99, "0", 89, false},
        {u"EMISSÃO PROPRIA"_s, 99, "SAIDA", 99, false},
    };
    for (const auto &c : casos) {
        dlg->limpar();
        EXPECT_EQ(BUSCAR_NFSE(c.emissao, qint16(c.modelo), c.direcao, c.numero), c.achou)
            << c.emissao.toStdString() << " " << c.modelo << " " << c.numero;
        EXPECT_EQ(dlg->textos(), c.achou ? QStringList() : QStringList{NAO_ACHOU});
        EXPECT_EQ(CONEXAO_BANCO, nullptr);
    }
    // The document lookup has no service-invoice branch.
    EXPECT_TRUE(BUSCAR_DOCUMENTO_FISCAL("0", 99, "SAIDA", 99, 1, 10));
}

KORV_NOS_DOIS_MOTORES(Fiscal);

}  // namespace
