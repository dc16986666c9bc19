// Acquisition lines, their average and the prices taken from it: each step
// alone, the three as one entry, and a failure in the second step undoing
// the first.
#include "devtools/repair/casos_reparo.h"

#include "devtools/repair/executor.h"

namespace korv::teste {

using devtools::repair::Resultado;

class RotinasPrecos : public RotinasReparo {
protected:
    // Products 9001 (two fiscal items), 9002 (an incoming-goods line only),
    // 9003 (neither) and 9004 (fiscal items, a price row already), and an
    // inactive bookkeeping row of 9005.
    void produtos() {
        sql("INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E'), (9003, 'E'), "
            "(9004, 'E'), (9005, 'X')");
        sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES "
            "(501, 9001, 2, 10, 'E'), (502, 9001, 3, 20, 'X'), (503, 9004, 1, 10, 'E'), (504, 9004, 2, 0, 'E'), "
            "(505, 9005, 1, 1, 'E')");
        sql("INSERT INTO fiscal_lfentrada_detalhe (RMR, CODPROD, qCom, vUnCom) VALUES (1, 9001, 9, 9), "
            "(1, 9002, 1, 7.5)");
        sql("INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, vAQCPRA, SIT_REG) VALUES (9004, 5, 'X')");
    }
    QString linhasAquisicao() {
        return linhas("SELECT CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG FROM SIS_PRODUTO_VLAQUISICAO "
                      "ORDER BY CODPROD, IDpRNF");
    }
    QString precos() {
        return linhas("SELECT CODPROD, vUNIT, vUNIT_IR, vAQCPRA, SIT_REG FROM SIS_PRODUTO_ESTOQUE_VALOR "
                      "WHERE CODPROD > 9000 ORDER BY CODPROD");
    }
};

TEST_P(RotinasPrecos, CadaPasso) {
    const QString linhasSql = "SELECT CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG FROM SIS_PRODUTO_VLAQUISICAO "
                              "ORDER BY CODPROD, IDpRNF, qCom";
    const QString precosSql = "SELECT CODPROD, vUNIT, vUNIT_IR, vAQCPRA, SIT_REG FROM SIS_PRODUTO_ESTOQUE_VALOR "
                              "WHERE CODPROD > 9000 ORDER BY CODPROD";
    rodarCasos({
        {"itens fiscais de qualquer situacao; sem eles a entrada (999); sem nenhum a lista sem valor",
         "GRAVAR_SIS_PRODUTO_VLAQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E'), (9003, 'E'), "
          "(9005, 'X')",
          "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES "
          "(501, 9001, 2, 10, 'E'), (502, 9001, NULL, 20, 'X'), (505, 9005, 1, 1, 'E')",
          "INSERT INTO fiscal_lfentrada_detalhe (RMR, CODPROD, qCom, vUnCom) VALUES (1, 9001, 9, 9), "
          "(1, 9002, 1, 7.5)"},
         {{linhasSql, "9001|501|2|10|-|E;9001|502|-|20|-|E;9002|999|1|7.5|-|E"},
          {"SELECT CODPROD, IDpRNF, qCom, vPROD, SIT_REG FROM sis_produto_vervalor", "9003|0|-|-|E"}}},
        {"media ponderada em todas as linhas; 0,5 + 0,5 arredonda a 0 e fica; 10/3 com 4 casas",
         "ATUALIZAR_VALOR_MEDIO_AQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E'), (9004, 'E')",
          "INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG) VALUES "
          "(9001, 1, 2, 10, NULL, 'E'), (9001, 2, 3, 20, NULL, 'X'), (9002, 3, 0.5, 4, 1, 'E'), "
          "(9002, 4, 0.5, 6, 1, 'E'), (9004, 5, 1, 10, NULL, 'E'), (9004, 6, 2, 0, NULL, 'E')"},
         {{linhasSql, "9001|1|2|10|16|E;9001|2|3|20|16|X;9002|3|0.5|4|1|E;9002|4|0.5|6|1|E;"
                      "9004|5|1|10|3.3333|E;9004|6|2|0|3.3333|E"}}},
        {"media exata: a metade da quarta casa vai ao digito par (0,00015 a 0,0002; 1,00005 a 1; 0,00025 a 0,0002)",
         "ATUALIZAR_VALOR_MEDIO_AQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9007, 'E'), (9008, 'E'), (9009, 'E')",
          "INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG) VALUES "
          "(9007, 1, 1, 0.00015, NULL, 'E'), (9008, 2, 1, 1.00005, NULL, 'E'), (9009, 3, 2, 0.0001, NULL, 'E'), "
          "(9009, 4, 2, 0.0004, NULL, 'E')"},
         {{linhasSql, "9007|1|1|0.00015|0.0002|E;9008|2|1|1.00005|1|E;9009|3|2|0.0001|0.0002|E;"
                      "9009|4|2|0.0004|0.0002|E"}}},
        {"preco incluido pela primeira linha ativa e regravado; linha existente guarda vAQCPRA; so linhas X sem preco",
         "GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR",
         {"INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG) VALUES "
          "(9001, 1, 2, 10, 16, 'E'), (9001, 2, 3, 20, 16, 'E'), (9002, 3, 1, 1, NULL, 'E'), "
          "(9004, 5, 1, 10, 3.3333, 'E'), (9006, 7, 1, 1, 1, 'X')",
          "INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, vAQCPRA, SIT_REG) VALUES (9004, 5, 'X')"},
         {{precosSql, "9001|16|16|0|E;9002|-|-|0|E;9004|3.3333|3.3333|5|X"}}},
    });
}

// The three as one entry: the question counts the first step's rows and
// says the other two follow; each step reads what the one before wrote.
TEST_P(RotinasPrecos, CadeiaNumaSoExecucao) {
    produtos();
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_VALORES_AQUISICAO_PRECOS")), Resultado::Feito);
    const QStringList textos = dlg->textos();
    ASSERT_EQ(textos.size(), 1);
    const auto *cadeia = devtools::repair::rotina(QStringLiteral("ATUALIZAR_VALORES_AQUISICAO_PRECOS"));
    EXPECT_EQ(textos.first(),
              devtools::repair::textoPergunta(QStringLiteral("ATUALIZAR_VALORES_AQUISICAO_PRECOS"), cadeia->descricao, 4));
    EXPECT_TRUE(cadeia->descricao.contains(QStringLiteral("GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR")));
    EXPECT_EQ(linhasAquisicao(), "9001|501|2|10|16|E;9001|502|3|20|16|E;9002|999|1|7.5|7.5|E;"
                                 "9004|503|1|10|3.3333|E;9004|504|2|0|3.3333|E");
    EXPECT_EQ(precos(), "9001|16|16|0|E;9002|7.5|7.5|0|E;9004|3.3333|3.3333|5|X");
    EXPECT_EQ(linhas("SELECT CODPROD FROM sis_produto_vervalor"), "9003");
}

// A product listed twice in the stock bookkeeping has its lines copied
// twice (one found in neither source is listed twice as without a line);
// a negative quantity sum is divided like any other.
TEST_P(RotinasPrecos, ProdutoListadoDuasVezesEQuantidadeNegativa) {
    rodarCasos({
        {"listado duas vezes", "GRAVAR_SIS_PRODUTO_VLAQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E'), (9001, 'E'), (9003, 'E'), (9003, 'E')",
          "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES (501, 9001, 2, 10, 'E')"},
         {{"SELECT COUNT(*) FROM SIS_PRODUTO_VLAQUISICAO WHERE CODPROD = 9001 AND IDpRNF = 501", "2"},
          {"SELECT COUNT(*) FROM sis_produto_vervalor WHERE CODPROD = 9003", "2"}}},
        {"soma negativa", "ATUALIZAR_VALOR_MEDIO_AQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E')",
          "INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, SIT_REG) VALUES "
          "(9001, 1, -3, 10, 'E'), (9001, 2, 1, 20, 'E')"},
         {{"SELECT DISTINCT VALOR FROM SIS_PRODUTO_VLAQUISICAO WHERE CODPROD = 9001", "5"}}},
    });
}

// A line without its average over a product that has a price row stops
// the prices, and nothing of the run stays; a line with a quantity and no
// unit value stops the average unless the quantity sum is 0.
TEST_P(RotinasPrecos, SemValorNoPrecoExistenteOuNaMediaParaAExecucao) {
    const struct {
        const char *rotina;
        QStringList antes;
        Resultado esperado;
    } casos[] = {
        {"GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR",
         {"INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG) VALUES "
          "(9001, 1, 1, 1, 2, 'E'), (9004, 2, 1, 1, NULL, 'E')",
          "INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, vAQCPRA, SIT_REG) VALUES (9004, 5, 'E')"},
         Resultado::Falhou},
        {"ATUALIZAR_VALOR_MEDIO_AQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E')",
          "INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, SIT_REG) VALUES (9001, 1, 2, NULL, 'E')"},
         Resultado::Falhou},
        {"ATUALIZAR_VALOR_MEDIO_AQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E')",
          "INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG) VALUES "
          "(9001, 1, 0.5, NULL, 7, 'E')"},
         Resultado::Feito},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        Transacao caso(db());
        for (const QString &q : c.antes) sql(q);
        dlg->limpar();
        EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), c.esperado);
        EXPECT_EQ(contar("SIS_PRODUTO_ESTOQUE_VALOR", "CODPROD = 9001"), 0);
        EXPECT_EQ(contar("SIS_PRODUTO_VLAQUISICAO", "VALOR IS NOT NULL AND VALOR <> 2 AND VALOR <> 7"), 0);
    }
}

// The quantity sum rounded after each line, a half to the even number:
// 1.5 gives 2, then 3.5 gives 4; the value sum exact (15 + 30); the average
// 45 / 4 = 11.25 written on both lines and, through the chain, into the
// product's two prices.
TEST_P(RotinasPrecos, SomaArredondadaLinhaALinhaAteOPreco) {
    sql("INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9011, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES (601, 9011, 1.5, 10, 'E'), "
        "(602, 9011, 1.5, 20, 'E')");
    ASSERT_EQ(rodar(QStringLiteral("ATUALIZAR_VALORES_AQUISICAO_PRECOS")), Resultado::Feito);
    EXPECT_EQ(linhas("SELECT IDpRNF, VALOR FROM SIS_PRODUTO_VLAQUISICAO WHERE CODPROD = 9011 ORDER BY IDpRNF"),
              "601|11.25;602|11.25");
    EXPECT_EQ(linhas("SELECT vUNIT, vUNIT_IR, vAQCPRA, SIT_REG FROM SIS_PRODUTO_ESTOQUE_VALOR WHERE CODPROD = 9011"),
              "11.25|11.25|0|E");
}

// The prices walk the active lines, not the products: a product with three
// active lines and a deleted one is inserted on its first line and updated
// on the two others.
TEST_P(RotinasPrecos, PrecoPorLinhaAtivaNaoPorProduto) {
    sql("INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, VALOR, SIT_REG) VALUES "
        "(9021, 1, 1, 1, 4, 'E'), (9021, 2, 1, 1, 4, 'E'), (9021, 3, 1, 1, 4, 'X'), (9021, 4, 1, 1, 4, 'E')");
    QStringList escritas;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
        if (texto.startsWith(QStringLiteral("INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR"))) escritas << QStringLiteral("INSERT");
        if (texto.startsWith(QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUE_VALOR"))) escritas << QStringLiteral("UPDATE");
    });
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR")), Resultado::Feito);
    capturarComandos({});
    EXPECT_EQ(escritas, QStringList({"INSERT", "UPDATE", "UPDATE"}));
    EXPECT_EQ(linhas("SELECT vUNIT, vUNIT_IR, vAQCPRA, SIT_REG FROM SIS_PRODUTO_ESTOQUE_VALOR WHERE CODPROD = 9021"),
              "4|4|0|E");
}

// A product with fiscal items is never looked up among the incoming-goods
// lines: only a product without items is.
TEST_P(RotinasPrecos, EntradasSoParaProdutoSemItens) {
    sql("INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9031, 'E'), (9032, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES (701, 9031, 1, 1, 'E')");
    QVariantList procurados;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &v) {
        if (texto.contains(QStringLiteral("fiscal_lfentrada_detalhe"), Qt::CaseInsensitive)) procurados << v.value(0);
    });
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_SIS_PRODUTO_VLAQUISICAO")), Resultado::Feito);
    capturarComandos({});
    ASSERT_EQ(procurados.size(), 1);
    EXPECT_EQ(procurados.first().toLongLong(), 9032);
}

// The average's text: an average below the fourth place is written 0, a
// negative one with its sign (-9.9999999999 / 3 gives -3.3333).
TEST_P(RotinasPrecos, MediaZeroENegativa) {
    rodarCasos({
        {"zero e negativa", "ATUALIZAR_VALOR_MEDIO_AQUISICAO",
         {"INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9041, 'E'), (9042, 'E')",
          "INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, SIT_REG) VALUES "
          "(9041, 1, 1, 0.0000100000, 'E'), (9042, 2, 3, -3.3333333333, 'E'), (9042, 3, 0, 0, 'E')"},
         {{"SELECT CODPROD, VALOR FROM SIS_PRODUTO_VLAQUISICAO ORDER BY IDpRNF", "9041|0;9042|-3.3333;9042|-3.3333"}}},
    });
}

// A bookkeeping row without its product stops the first two steps (their
// statements take the product's key as a number), and nothing stays.
TEST_P(RotinasPrecos, LinhaDaEscrituracaoSemProdutoParaAExecucao) {
    for (const char *r : {"GRAVAR_SIS_PRODUTO_VLAQUISICAO", "ATUALIZAR_VALOR_MEDIO_AQUISICAO"}) {
        SCOPED_TRACE(r);
        Transacao caso(db());
        sql("INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9061, 'E'), (NULL, 'E')");
        sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES (901, 9061, 1, 2, 'E')");
        sql("INSERT INTO SIS_PRODUTO_VLAQUISICAO (CODPROD, IDpRNF, qCom, vPROD, SIT_REG) VALUES (9061, 1, 1, 2, 'E')");
        dlg->limpar();
        EXPECT_EQ(rodar(QString::fromLatin1(r)), Resultado::Falhou);
        EXPECT_EQ(contar("SIS_PRODUTO_VLAQUISICAO"), 1);
        EXPECT_EQ(contar("SIS_PRODUTO_VLAQUISICAO", "VALOR IS NOT NULL"), 0);
        EXPECT_EQ(contar("sis_produto_vervalor"), 0);
    }
}

// A line copied with no quantity stops the average: the whole run, the
// lines of the first step included, is undone and the failure names the
// second step.
TEST_P(RotinasPrecos, FalhaNoSegundoPassoNadaGrava) {
    produtos();
    sql("UPDATE FISCAL_ARQLF_RELNOTA SET qCom = NULL WHERE IDpRnf = 504");
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_VALORES_AQUISICAO_PRECOS")), Resultado::Falhou);
    EXPECT_EQ(contar("SIS_PRODUTO_VLAQUISICAO"), 0);
    EXPECT_EQ(contar("sis_produto_vervalor"), 0);
    EXPECT_EQ(precos(), "9004|-|-|5|X");
    EXPECT_TRUE(dlg->textos().last().startsWith(QStringLiteral("A ROTINA ATUALIZAR_VALOR_MEDIO_AQUISICAO FALHOU")))
        << dlg->textos().last().toStdString();
}

// A failure in the third step undoes the chain whole: a product with a
// price row whose lines sum to a quantity of 0 keeps no average, and its
// price update stops the run; the lines of the first step go too.
TEST_P(RotinasPrecos, FalhaNoTerceiroPassoNadaGrava) {
    sql("INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9051, 'E')");
    sql("INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES (801, 9051, 0.5, 4, 'E')");
    sql("INSERT INTO SIS_PRODUTO_ESTOQUE_VALOR (CODPROD, vUNIT, vAQCPRA, SIT_REG) VALUES (9051, 7, 5, 'E')");
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_VALORES_AQUISICAO_PRECOS")), Resultado::Falhou);
    EXPECT_EQ(contar("SIS_PRODUTO_VLAQUISICAO"), 0);
    EXPECT_EQ(linhas("SELECT vUNIT FROM SIS_PRODUTO_ESTOQUE_VALOR WHERE CODPROD = 9051"), "7");
    EXPECT_TRUE(dlg->textos().last().startsWith(QStringLiteral("A ROTINA GRAVAR_SIS_PRODUTO_ESTOQUE_VALOR FALHOU")))
        << dlg->textos().last().toStdString();
}

// Status 880 for the products of the stock bookkeeping (its active rows)
// whose status is empty; a status already given (0 too), a product outside
// the bookkeeping and an inactive bookkeeping row are left as they are.
TEST_P(RotinasPrecos, StatusDosProdutosEscrituradosSemStatus) {
    rodarCasos({
        {"sps 880 so nos produtos escriturados sem status", "ATUALIZAR_SPS_PRODUTO",
         {"INSERT INTO SIS_PRODUTO (CODPROD, SPS, SIT_REG) VALUES (9001, NULL, 'E'), (9002, 137, 'E'), "
          "(9003, NULL, 'E'), (9004, NULL, 'E'), (9005, NULL, 'X'), (9006, 0, 'E')",
          "INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E'), (9004, 'X'), "
          "(9005, 'E'), (9001, 'E'), (9006, 'E')"},
         {{"SELECT CODPROD, SPS FROM SIS_PRODUTO WHERE CODPROD > 9000 ORDER BY CODPROD",
           "9001|880;9002|137;9003|-;9004|-;9005|880;9006|0"}}},
    });
}

// A product given a status after the products were read (another station,
// while the question was open) keeps it.
TEST_P(RotinasPrecos, StatusDadoDepoisDaLeituraFicaComoEsta) {
    sql("INSERT INTO SIS_PRODUTO (CODPROD, SPS, SIT_REG) VALUES (601, NULL, 'E'), (602, NULL, 'E')");
    sql("INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (601, 'E'), (602, 'E')");
    bool feito = false;
    definirGanchoComando([&](Conexao &c, const QString &texto) {
        if (feito || !texto.startsWith(QLatin1String("UPDATE SIS_PRODUTO SET SPS = 880"))) return;
        feito = true;
        c.executar(QStringLiteral("UPDATE SIS_PRODUTO SET SPS = 5 WHERE CODPROD = 601"));
    });
    EXPECT_EQ(rodar(QStringLiteral("ATUALIZAR_SPS_PRODUTO")), devtools::repair::Resultado::Feito);
    definirGanchoComando(nullptr);
    EXPECT_TRUE(feito);
    EXPECT_EQ(linhas("SELECT CODPROD, SPS FROM SIS_PRODUTO WHERE CODPROD > 600 ORDER BY CODPROD"), "601|5;602|880");
}

// The steps read their rows as the server returns them: no statement of
// the three asks for an order. The status step's reading, whose rows no
// statement of its own gives, keeps the order of the bookkeeping rows.
TEST_P(RotinasPrecos, LeiturasSemOrdemPedida) {
    const QStringList antes = {
        "INSERT INTO spedf_estqescr_1901 (CODPROD, SIT_REG) VALUES (9001, 'E'), (9002, 'E')",
        "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRnf, CODPROD, qCom, vUnCom, SIT_REG) VALUES (1, 9001, 2, 10, 'E')",
        "INSERT INTO fiscal_lfentrada_detalhe (RMR, CODPROD, qCom, vUnCom) VALUES (1, 9002, 3, 20)",
        "INSERT INTO SIS_PRODUTO (CODPROD, SPS, SIT_REG) VALUES (9001, NULL, 'E')"};
    conferirOrdens({
        {"GRAVAR_SIS_PRODUTO_VLAQUISICAO", antes, {}, 4},
        {"ATUALIZAR_VALORES_AQUISICAO_PRECOS", antes, {}, 8},
        {"ATUALIZAR_SPS_PRODUTO",
         antes,
         {"SELECT P.SPS, P.CODPROD FROM spedf_estqescr_1901 AS E INNER JOIN SIS_PRODUTO AS P ON P.CODPROD = "
          "E.CODPROD WHERE E.SIT_REG = 'E' ORDER BY E.ID"},
         1},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasPrecos);

}  // namespace korv::teste
