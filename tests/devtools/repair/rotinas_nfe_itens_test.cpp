// The items of one imported NF-e copied into the fiscal book's items from
// an xml_relnota fixture, with export and import rows for imported items.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

using devtools::repair::Resultado;

namespace {
const char *const ESTOQUE_VENDA = "01-ESTOQUE VENDA - PRODUTO P/COMERCIALIZAÇÃO";
const char *const ROTINA = "GRAVAR_FISCAL_ARQLF_RELNOTA_XML";
}  // namespace

class RotinaItensNfe : public RotinasReparo {
protected:
    // Item 1 imported, with every operand of the total; item 2 with a null
    // freight; an item of another file.
    // An item row of key 700 first, so that the keys the copy takes stay
    // clear of the small fixed keys other tests of the shared MariaDB
    // database use.
    void xml() {
        sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, SIT_REG) VALUES (700, 'X')");
        sql("INSERT INTO xml_relnota (ID, VNRXML, ITEM, cProd, qCom, vUnCom, vProd, vFRETE, vSeguro, vOutros, vIPI, "
            "vIST, vDesc, pICMS, vICMS, qSelo, OP_IMPORT, nDraw, cFabr, dDi, vIIMPORT, nDi) VALUES "
            "(1, 77, '1', 'AB''C', 2, 50, 100, 10, 5, 2, 3, 4, 1, NULL, 18, '5', 'S', 'D1', 'FAB', '2020-01-02', 7, "
            "'DI-1'), "
            "(2, 77, '2', NULL, 1, 200, 200, NULL, NULL, NULL, NULL, NULL, NULL, 12, NULL, NULL, NULL, 'D2', 'X', "
            "NULL, NULL, NULL), "
            "(3, 78, '9', 'OUTRO', 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'S', NULL, NULL, "
            "NULL, NULL, NULL)");
    }
    Resultado rodarComProcesso(const QString &pse, const QStringList &entradas) {
        for (const QString &e : entradas) dlg->digitar(e);
        dlg->responder(Resposta::Sim);
        return devtools::repair::executarRotina(QString::fromLatin1(ROTINA), {pse, QString()});
    }
};

TEST_P(RotinaItensNfe, CopiaItensEImportacao) {
    xml();
    ASSERT_EQ(rodarComProcesso("110", {"77", "4321", "5.102", "1", ESTOQUE_VENDA, "2,5", "12"}), Resultado::Feito);
    EXPECT_EQ(linhas("SELECT NR_FISCAL, ITEM, OP_CTRL, cProd, qCom, vUnCom, vPROD, pICMS, vICMS, qSelo, OP_ICMS, "
                     "OP_IPI, OP_PIS, OP_Cofins, pCredSN, vCredICMSSN, vNF, SPS, SIT_REG FROM FISCAL_ARQLF_RELNOTA "
                     "WHERE IDpRnf > 700 ORDER BY IDpRnf"),
              "4321|1|REM.IND|AB'C|2|50|100|0|18|5|S|S|S|S|2.5|2.5|123|12|E;"
              "4321|2|REM.IND|-|1|200|200|12|-|-|S|S|S|S|2.5|5|200|12|E");
    // Only the imported item has its export and import rows, after it.
    EXPECT_EQ(linhas("SELECT NR_FISCAL, nDraw, vIImport, SIT_REG FROM FISCAL_ARQLF_RELNOTA_EXP"), "4321|D1|7|E");
    EXPECT_EQ(linhas("SELECT NR_FISCAL, nDi, dDi, cFabr, nDraw, vIIMPORT, SIT_REG FROM FISCAL_ARQLF_RELNOTA_IMPORT"),
              "4321|DI-1|2020-01-02|FAB|D1|7|E");
}

// The operation word from the process code and the Simples credit from the
// regime, the stock type and the rate; an empty document number is null.
TEST_P(RotinaItensNfe, OperacaoECreditoDoSimples) {
    struct Caso {
        const char *pse;
        QStringList entradas;  // document, operation, regime, stock type, rate
        QString esperado;      // NR_FISCAL, OP_CTRL, pCredSN, vCredICMSSN of item 1
    };
    const QList<Caso> casos = {
        {"109", {"1", "6.102", "", "05-ESTOQUE MATERIA PRIMA - PROCESSO PRODUTIVO", "2,5"}, "1|REM.REP|2.5|2.5"},
        {"107", {"1", "5.102", "2", "OUTRO", ""}, "1|REM.IND|0|0"},
        {"110", {"1", "", "", ESTOQUE_VENDA, "2,5"}, "1|REM.REP|2.5|2.5"},
        {"111", {"1", "", "3", ESTOQUE_VENDA, "2,5"}, "1|AQUISICAO|0|0"},
        {"108", {"", "", "", "OUTRO", "2,5"}, "-|-|0|0"},
        {"", {"1", "", "", ESTOQUE_VENDA, ""}, "1|-|0|0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pse);
        Transacao caso(db());
        xml();
        ASSERT_EQ(rodarComProcesso(c.pse, QStringList{"77"} + c.entradas + QStringList{""}), Resultado::Feito);
        EXPECT_EQ(linhas("SELECT NR_FISCAL, OP_CTRL, pCredSN, vCredICMSSN FROM FISCAL_ARQLF_RELNOTA WHERE ITEM = '1'"),
                  c.esperado);
    }
}

// Two imported items under an empty document number: two export and two
// import rows, every one with a null NR_FISCAL; an XML number with no item
// writes nothing.
TEST_P(RotinaItensNfe, DoisItensImportadosSemDocumentoEXmlSemItens) {
    xml();
    sql("UPDATE xml_relnota SET OP_IMPORT = 'S' WHERE ID = 2");
    ASSERT_EQ(rodarComProcesso("108", {"77", "", "", "", "", "", ""}), Resultado::Feito);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA", "IDpRnf > 700 AND NR_FISCAL IS NULL"), 2);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA_EXP", "NR_FISCAL IS NULL"), 2);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA_IMPORT", "NR_FISCAL IS NULL"), 2);
    dlg->limpar();
    ASSERT_EQ(rodarComProcesso("108", {"79", "1", "", "", "", "", ""}), Resultado::Feito);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA", "IDpRnf > 700"), 2);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA_EXP"), 2);
    EXPECT_EQ(dlg->textos().size(), 1);
}

// The total leaves out a null freight (113 in place of 123); a flag other
// than "S" (a small "s" too) gives the item row alone; an imported item's rows are written
// item, export, import, in this order.
TEST_P(RotinaItensNfe, TotalSemFreteEOrdemDasLinhasDeImportacao) {
    xml();
    sql("UPDATE xml_relnota SET vFRETE = NULL WHERE ID = 1");
    // A small "s" is not the flag.
    sql("UPDATE xml_relnota SET OP_IMPORT = 's' WHERE ID = 2");
    QStringList tabelas;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
        if (texto.startsWith(QStringLiteral("INSERT INTO "))) tabelas << texto.section(QLatin1Char(' '), 2, 2);
    });
    ASSERT_EQ(rodarComProcesso("111", {"77", "1", "", "", "", "", ""}), Resultado::Feito);
    capturarComandos({});
    EXPECT_EQ(linhas("SELECT ITEM, vNF FROM FISCAL_ARQLF_RELNOTA WHERE IDpRnf > 700 ORDER BY ITEM"), "1|113;2|200");
    // The export row right after its item row, the import row right after it.
    const int exportacao = int(tabelas.indexOf(QStringLiteral("FISCAL_ARQLF_RELNOTA_EXP")));
    ASSERT_GE(exportacao, 1);
    EXPECT_EQ(tabelas.mid(exportacao - 1, 3), QStringList({"FISCAL_ARQLF_RELNOTA", "FISCAL_ARQLF_RELNOTA_EXP",
                                                           "FISCAL_ARQLF_RELNOTA_IMPORT"}));
    EXPECT_EQ(tabelas.count(QStringLiteral("FISCAL_ARQLF_RELNOTA")), 2);
    EXPECT_EQ(tabelas.count(QStringLiteral("FISCAL_ARQLF_RELNOTA_EXP")), 1);
}

// A decimal-rule value goes in as its number written in the general form:
// the relief reason 9 is stored "9", never "9.0", also in a text column.
TEST_P(RotinaItensNfe, ValorDecimalNaFormaGeral) {
    xml();
    sql("UPDATE xml_relnota SET motDesonICMS = 9 WHERE ID = 1");
    ASSERT_EQ(rodarComProcesso("111", {"77", "1", "", "", "", "", ""}), Resultado::Feito);
    EXPECT_EQ(valor("SELECT motDesonICMS FROM FISCAL_ARQLF_RELNOTA WHERE IDpRnf > 700 AND ITEM = '1'").toString(), "9");
}

// The credit value is rounded to four places on the exact product, not on
// a binary fraction: 0.01 at 1,5% is 0.00015, which rounds to 0.0002.
TEST_P(RotinaItensNfe, CreditoDoSimplesArredondaOValorExato) {
    xml();
    sql("UPDATE xml_relnota SET vProd = 0.01 WHERE ITEM = '1'");
    // The value the statement writes (the column may keep fewer places).
    QStringList creditos;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.startsWith(QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA ")) && v.size() == 113 &&
            textoValor(v.value(1)) == QStringLiteral("1"))
            creditos << textoValor(v.value(70));
    });
    ASSERT_EQ(rodarComProcesso("111", {"77", "1", "", "", ESTOQUE_VENDA, "1,5", ""}), Resultado::Feito);
    capturarComandos({});
    ASSERT_FALSE(creditos.isEmpty());
    EXPECT_EQ(creditos.first(), QStringLiteral("0.0002"));
}

// The items are read as the server returns them: the reading asks for no
// order.
TEST_P(RotinaItensNfe, ItensSemOrdemPedida) {
    xml();
    QStringList ordenados;
    int consultas = 0;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
        if (texto.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive)) ++consultas;
        if (texto.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) ordenados << texto;
    });
    EXPECT_EQ(rodarComProcesso("110", {"77", "4321", "5.102", "1", ESTOQUE_VENDA, "2,5", "12"}), Resultado::Feito);
    capturarComandos({});
    EXPECT_GE(consultas, 1);
    EXPECT_TRUE(ordenados.isEmpty()) << ordenados.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA", "IDpRnf > 700"), 2);
}

KORV_NOS_DOIS_MOTORES(RotinaItensNfe);

}  // namespace korv::teste
