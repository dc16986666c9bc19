// The fiscal book rebuilt from the receiving module, over minimal fixtures.
#include "devtools/repair/casos_reparo.h"

namespace korv::teste {

class RotinasLivroFiscal : public RotinasReparo {};

// A confirmed entry already linked corrects its header in place; one not
// linked gets its header, link, received NF-e and access key.
TEST_P(RotinasLivroFiscal, CabecalhosDasEntradasConfirmadas) {
    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TE, TIPO_RS, MESANO, CRS, IDF_EM, tpNF, vTotPROD, vTotNF, vTotICMS, "
        "NR_DF, DT_DF, CHAVE, SIT_REG) VALUES (500, 3, 'CLIENTE', '042020', 7, NULL, NULL, 0, 100.5, NULL, 321, "
        "'2020-04-01', 'CH1', 'E')");
    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TE, TIPO_RS, MESANO, CNOP, tpNF, CRS, CMZ, IDF_EM, CF_EM, DT_EM, HR_EM, "
        "DT_LDF, DT_VDF, vTotPROD, vTotNF, SIT_REG) VALUES (501, NULL, 'CLIENTE', '042020', 5, 1, 8, 9, 0, 44, "
        "'2020-04-02', '08:09:10', '2020-04-03', NULL, 0, NULL, 'E')");
    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TIPO_RS, SIT_REG) VALUES (502, 'FORNECEDOR', 'X')");
    sql("INSERT INTO FISCAL_ARQLF (NR_FISCAL, vTotNF, DT_VDF, SIT_REG) VALUES (70, 55, '2019-01-01', 'E')");
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (501, 70, 'E')");

    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(dlg->textos().size(), 1);

    // The corrected header: no date of validity in the entry, so the list
    // ends in SIT_REG and the header keeps its own.
    EXPECT_EQ(linhas("SELECT TLDF, AAMM, OFE, CNOP, tpNf, CRS, CMZ, IDF_EM, IDSITDF, IDmDF, Serie, vTotProd, vTotNF, "
                     "IDtRS, CUS, DT_EM, HR_EM, DT_LDF, DT_VDF FROM FISCAL_ARQLF WHERE NR_FISCAL = 70"),
              "1|2004|0|5|1|8|9|0|1|55|1|0|55|1|44|2020-04-02|08:09:10|2020-04-03|2019-01-01");
    // The new header: entry of kind 3 (TLDF 0) of a client, zero and
    // missing totals null, the session's stamps.
    EXPECT_EQ(linhas("SELECT PRNF, IDtPRNF, TLDF, IDtRS, CRS, tpNf, IDF_EM, IDSITDF, NF_SF, vTotProd, vTotNF, vTotICMS, "
                     "PSE, CUS, DT_EM, SPS, SIT_REG FROM FISCAL_ARQLF WHERE NR_FISCAL <> 70"),
              QStringLiteral("99|1|0|1|7|1|1|1|N|-|100.5|-|9999|%1|2026-12-18|999|E").arg(cus));
    EXPECT_EQ(contar("FISCAL_ARQLF", "Versao = '3.10' AND HR_EM IS NOT NULL"), 1);
    // Its link, its received NF-e and that NF-e's key, each pointing at the
    // row written before it.
    EXPECT_EQ(linhas("SELECT E.RMR, N.PSE, N.NR_DF, N.DT_DF, K.CHAVE, K.cDV, K.cNF, K.DT_EM FROM FISCAL_ARQLF AS F "
                     "INNER JOIN FISCAL_ARQLF_ARQENTRADA AS E ON E.NR_FISCAL = F.NR_FISCAL "
                     "INNER JOIN FISCAL_ARQLF_NFe_TERCEIRO AS N ON N.NR_FISCAL = F.NR_FISCAL "
                     "INNER JOIN FISCAL_ARQLF_NFe_TERCEIRO_CHAVE AS K ON K.IDdDFe = N.IDdDFe "
                     "WHERE F.NR_FISCAL <> 70"),
              "500|999|321|2020-04-01|CH1|-|-|2026-12-18");
    EXPECT_EQ(contar("FISCAL_ARQLF_ARQENTRADA"), 2);

    // A second run finds the new header through its link and corrects it.
    dlg->limpar();
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("FISCAL_ARQLF"), 2);
    EXPECT_EQ(linhas("SELECT AAMM, OFE, Versao FROM FISCAL_ARQLF WHERE NR_FISCAL <> 70"), "2004|0|3.1");
}

// An entry with every column given: the new header holds each of its 71
// columns as the header rule gives it, and a second run corrects it with
// every item of the correction present.
TEST_P(RotinasLivroFiscal, CabecalhoNovoColunaAColunaECorrecaoCompleta) {
    const QString antes = CONFIGURACAO_SISTEMA.CODIGO_E;
    CONFIGURACAO_SISTEMA.CODIGO_E = QStringLiteral("3");
    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TE, TIPO_RS, MESANO, CNOP, tpNF, CRS, CMZ, IDF_EM, IDmDF, SERIE, SubSerie, "
        "CF_EM, DT_EM, HR_EM, DT_LDF, DT_VDF, vTotPROD, vTotNF, vTotFRETE, VTOTSEGURO, vTotOUTROS, vTotDESC, vTotBCICMS, "
        "vTotICMS, vTotBCICMSST, vTotICMSST, vTotIPI, vTotPIS, vTotCOFINS, NR_DF, DT_DF, CHAVE, SIT_REG) VALUES "
        "(700, 6, 'FORNECEDOR', '112021', 5102, 0, 33, 2, 3, 55, '2', 'A', 9, '2021-11-05', '10:11:12', '2021-11-06', "
        "'2021-11-07', 1.5, 2.25, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 888, '2021-11-04', 'K', 'E')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Feito);
    const char *cols = "PRNF,IDtPRNF,QTD_IPRNF,TLDF,cPART,CE,IDtRS,IDcRS,CRS,CMZ,tpNf,IDF_EM,IDmDF,IDSITDF,Serie,SubSerie,"
        "NF_SF,DT_LDF,DT_VDF,CNOP,Versao,id,cUF,indPag,dEmi,dSaiEnt,hSaiEnt,idDest,cMunFG,tpImp,tpEmis,tpAmb,FinNFe,"
        "indFinal,indPres,procEmi,dhCont,Xjust,verProc,refNfe,vTotProd,vTotNF,vTotFRETE,vTotSEGURO,vTotOUTROS,vTotDESC,"
        "vTotBCICMS,vTotICMS,vTotBCIST,vTotIST,vTotICMSDESON,vTotFCP,vTotFCPST,vTotFCPSTRet,vTotIPI,vTotIPIdev,vTotBCPis,"
        "vTotPis,vTotPisST,vTotBCCofins,vTotCofins,vTotCofinsST,vTotIIMPORT,vTotABTTRIB,vTotTRIB,PSE,CUS,DT_EM,SPS,SIT_REG";
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM FISCAL_ARQLF").arg(QString::fromLatin1(cols))),
              QStringLiteral("99|1|0|0|0|3|4|0|33|2|0|3|55|1|2|A|N|2021-11-06|2021-11-07|5102|3.1|NFe|0|0|-|-|-|1||1|1|1|1|0|9|3|-|-|0||"
                             "1.5|2.25|3|4|5|6|7|8|9|10|-|-|-|-|11|-|-|12|-|-|13|-|-|-|-|9999|%1|2026-12-18|999|E").arg(cus));
    EXPECT_EQ(linhas("SELECT N.PSE, N.NR_DF, N.DT_DF, N.SIT_REG, K.CHAVE, K.CUS, K.SIT_REG, E.RMR, E.SIT_REG FROM FISCAL_ARQLF_NFe_TERCEIRO AS N "
                     "INNER JOIN FISCAL_ARQLF_NFe_TERCEIRO_CHAVE AS K ON K.IDdDFe = N.IDdDFe INNER JOIN FISCAL_ARQLF_ARQENTRADA AS E ON E.NR_FISCAL = N.NR_FISCAL"),
              QStringLiteral("999|888|2021-11-04|E|K|%1|E|700|E").arg(cus));
    EXPECT_EQ(contar("FISCAL_ARQLF", "Versao = '3.10'"), 1);
    // Second run: the update path over the same header, every item present.
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT TLDF, AAMM, OFE, CNOP, tpNf, CRS, CMZ, IDF_EM, IDSITDF, IDmDF, Serie, Versao, vTotProd, vTotNF, IDtRS, CUS, DT_EM, HR_EM, DT_LDF, DT_VDF, SIT_REG FROM FISCAL_ARQLF"),
              "0|2111|0|5102|0|33|2|3|1|55|1|3.1|1.5|2.25|4|9|2021-11-05|10:11:12|2021-11-06|2021-11-07|E");
    CONFIGURACAO_SISTEMA.CODIGO_E = antes;
}

// A new header takes the firm's code; an entry without a receiving record
// cannot be looked up and ends the run with nothing stored (each run would
// add it a new header).
TEST_P(RotinasLivroFiscal, CodigoDaEmpresaEEntradaSemRecebimento) {
    const QString antes = CONFIGURACAO_SISTEMA.CODIGO_E;
    CONFIGURACAO_SISTEMA.CODIGO_E = QStringLiteral("3");
    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TIPO_RS, SIT_REG) VALUES (600, 'CLIENTE', 'E')");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT CE FROM FISCAL_ARQLF"), "3");

    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TIPO_RS, SIT_REG) VALUES (NULL, 'CLIENTE', 'E')");
    dlg->limpar();
    EXPECT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Falhou);
    EXPECT_EQ(contar("FISCAL_ARQLF"), 1);
    EXPECT_EQ(contar("FISCAL_ARQLF_ARQENTRADA"), 1);
    CONFIGURACAO_SISTEMA.CODIGO_E = antes;
}

// The items of receiving record 34657's fiscal document rebuilt from its
// incoming-goods detail, one book row each, and its pending items pointed
// at the first item of their product; other records are not touched.
TEST_P(RotinasLivroFiscal, ItensDoDocumentoDoRecebimento34657) {
    const QStringList antes = {
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (34657, 880, 'E'), (1, 881, 'E')",
        "INSERT INTO fiscal_lfentrada_detalhe (ID, RMR, ITEM, CODPROD, xPROD, genero, CFOP_NFE, uCOM, qCom, vUnCom, "
        "vProd, uTRIB, pICMS, vBC_ICMS, cfop_e, qSelo, vIPI) VALUES "
        "(1, 34657, 1, 100, 'PECA A', '84', '5102', 'UN', 2, 10.5, 21, 'PC', NULL, NULL, NULL, '3', 1.25), "
        "(2, 34657, 2, 100, 'PECA B', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 18, 21, '1102', NULL, NULL), "
        "(3, 1, 1, 300, 'OUTRA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        "INSERT INTO fiscal_lfrelretorno (RMR, CODPROD, IDpRNF, SIT_REG) VALUES (34657, 100, NULL, 'E'), "
        "(34657, 100, NULL, 'E'), (34657, 200, 5, 'E'), (1, 100, NULL, 'E')"};
    rodarCasos({
        {"dois itens do detalhe, livro e pendencias", "GRAVAR_FISCAL_ARQLF_RELNOTA", antes,
         {{"SELECT NR_FISCAL, ITEM, OP_CTRL, CODPROD, xPROD, GENERO, CFOP, uCOM, qCom, vUnCom, vPROD, uTRIB, qTrib, "
           "vUnTrib, pICMS, vBC_ICMS, pCredSN, vCredICMSSN, qSelo, vIPI, cProd, SPS, SIT_REG "
           "FROM FISCAL_ARQLF_RELNOTA ORDER BY ITEM",
           "880|1|-|100|PECA A|84|5102|UN|2|10.5|21|PC|2|10.5|0|-|0|0|3|1.25|-|-|E;"
           "880|2|-|100|PECA B|-|-|-|-|-|-|-|-|-|18|21|0|0|-|-|-|-|E"},
          {"SELECT R.ITEM, B.CFOP_E, B.vCONTABIL, B.vBC_CRED_ICMS, B.vCRED_ICMS, B.vBC_CRED_IPI, B.vCRED_IPI, "
           "B.SIT_REG FROM fiscal_arqsf_relnota AS B INNER JOIN FISCAL_ARQLF_RELNOTA AS R ON R.IDpRnf = B.IDpRnf "
           "ORDER BY R.ITEM",
           "1||-|-|-|-|-|E;2|1102|-|21|-|-|-|E"},
          {"SELECT P.RMR, P.CODPROD, R.ITEM FROM fiscal_lfrelretorno AS P "
           "LEFT JOIN FISCAL_ARQLF_RELNOTA AS R ON R.IDpRnf = P.IDpRNF ORDER BY P.RMR, P.CODPROD",
           "1|100|-;34657|100|1;34657|100|1;34657|200|-"},
          {"SELECT IDpRNF FROM fiscal_lfrelretorno WHERE CODPROD = 200", "5"}}},
        {"sem detalhe nada e escrito", "GRAVAR_FISCAL_ARQLF_RELNOTA",
         {"INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (34657, 880, 'E')",
          "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, CODPROD, SIT_REG) VALUES (880, 100, 'E')",
          "INSERT INTO fiscal_lfrelretorno (RMR, CODPROD, IDpRNF, SIT_REG) VALUES (34657, 100, NULL, 'E')"},
         {{"SELECT COUNT(*) FROM FISCAL_ARQLF_RELNOTA", "1"},
          {"SELECT COUNT(*) FROM fiscal_arqsf_relnota", "0"},
          {"SELECT IDpRNF FROM fiscal_lfrelretorno", "-"}}},
        {"sem vinculo fiscal os itens ficam sem NR_FISCAL", "GRAVAR_FISCAL_ARQLF_RELNOTA",
         {"INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100)"},
         {{"SELECT NR_FISCAL, ITEM, CODPROD FROM FISCAL_ARQLF_RELNOTA", "-|1|100"}}},
    });
}

// The fiscal number found by one run is not carried to the next: a run
// after the record's link is gone writes its items without one.
TEST_P(RotinasLivroFiscal, NumeroFiscalNaoPassaDeUmaExecucaoAOutra) {
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (34657, 880, 'E')");
    sql("INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100)");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA")), devtools::repair::Resultado::Feito);
    sql("DELETE FROM FISCAL_ARQLF_ARQENTRADA");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT NR_FISCAL FROM FISCAL_ARQLF_RELNOTA ORDER BY IDpRnf"), "880;-");
}

// A receiving record without detail rows marks the check flag; one with
// rows links its pending items even when an earlier check left the flag
// marked.
TEST_P(RotinasLivroFiscal, RecebimentoSemDetalheMarcaAChecagem) {
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (34657, 880, 'E')");
    sql("INSERT INTO fiscal_lfrelretorno (RMR, CODPROD, IDpRNF, SIT_REG) VALUES (34657, 100, NULL, 'E')");
    FLAG_CONSISTE.clear();
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA"), 0);

    sql("INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100)");
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT R.ITEM FROM fiscal_lfrelretorno AS P "
                     "LEFT JOIN FISCAL_ARQLF_RELNOTA AS R ON R.IDpRnf = P.IDpRNF"),
              "1");
    FLAG_CONSISTE.clear();
}

// Run from the console under the shipment process (108), every item is
// marked as a shipment; under any other process the mark stays empty.
TEST_P(RotinasLivroFiscal, ProcessoDeRemessaMarcaOsItens) {
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (34657, 880, 'E')");
    sql("INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100)");
    dlg->responder(Resposta::Sim);
    ASSERT_EQ(devtools::repair::executarRotina(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA"), {QStringLiteral("108"), {}}),
              devtools::repair::Resultado::Feito);
    ASSERT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(linhas("SELECT OP_CTRL FROM FISCAL_ARQLF_RELNOTA ORDER BY IDpRnf"), "REMESSA;-");
}

// With no firm's code a new header's code stays null: the column is a
// number, which the server refuses an empty text for (the run would fail on
// every new header) and the embedded engine would keep as a text.
TEST_P(RotinasLivroFiscal, SemCodigoDaEmpresaOCabecalhoNovoFicaComCodigoNulo) {
    const QString antes = CONFIGURACAO_SISTEMA.CODIGO_E;
    CONFIGURACAO_SISTEMA.CODIGO_E.clear();
    sql("INSERT INTO fiscal_lfentrada_ok (RMR, TIPO_RS, SIT_REG) VALUES (600, 'CLIENTE', 'E')");
    EXPECT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_LFENTRADA")), devtools::repair::Resultado::Feito);
    EXPECT_EQ(contar("FISCAL_ARQLF", "CE IS NULL"), 1);
    CONFIGURACAO_SISTEMA.CODIGO_E = antes;
}

// The item rebuild's readings and look-ups ask the server for no order:
// the detail rows are walked, and the fiscal number and each pending
// product's item taken, in the order the server returns them.
TEST_P(RotinasLivroFiscal, ItensDoRecebimentoSemOrdemPedida) {
    sql("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (34657, 880, 'E')");
    sql("INSERT INTO fiscal_lfentrada_detalhe (RMR, ITEM, CODPROD) VALUES (34657, 1, 100)");
    sql("INSERT INTO fiscal_lfrelretorno (RMR, CODPROD, IDpRNF, SIT_REG) VALUES (34657, 100, NULL, 'E')");
    FLAG_CONSISTE.clear();
    QStringList ordenados;
    int consultas = 0;
    capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
        if (texto.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive)) ++consultas;
        if (texto.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) ordenados << texto;
    });
    EXPECT_EQ(rodar(QStringLiteral("GRAVAR_FISCAL_ARQLF_RELNOTA")), devtools::repair::Resultado::Feito);
    capturarComandos({});
    EXPECT_GE(consultas, 4);
    EXPECT_TRUE(ordenados.isEmpty()) << ordenados.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhas("SELECT R.NR_FISCAL FROM fiscal_lfrelretorno AS P "
                     "INNER JOIN FISCAL_ARQLF_RELNOTA AS R ON R.IDpRnf = P.IDpRNF"),
              "880");
}

// The rebuild of the headers asks the server for no order: the entries are
// walked, and each one's link taken, as the server returns them.
TEST_P(RotinasLivroFiscal, CabecalhosSemOrdemPedida) {
    conferirOrdens({
        {"GRAVAR_FISCAL_ARQLF_LFENTRADA",
         {"INSERT INTO fiscal_lfentrada_ok (RMR, TIPO_RS, SIT_REG) VALUES (600, 'CLIENTE', 'E')",
          "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (600, 70, 'E')",
          "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG) VALUES (70, 'E')"},
         {},
         2},
    });
}

KORV_NOS_DOIS_MOTORES(RotinasLivroFiscal);

}  // namespace korv::teste

