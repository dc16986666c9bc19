// The SPED bookkeeping built from the fiscal book: the stock movements of
// period 109 with their stock rows (record K200) and links, the SPED item
// code of the service products, and the SPED document rows of period 111.
#include "core/validar.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/rotinas_sped.h"
#include "devtools/repair/valores_reparo.h"
#include "platform/dialogs.h"

#include <QDate>

namespace korv::devtools::repair {

namespace {

// The bookkeeping periods the two routines book.
constexpr int PERIODO_ESTOQUE = 109;
constexpr int PERIODO_DOCUMENTOS = 111;

// The entry-type code typed for a run, and the movement type it gives:
// the first row that matches decides, any other code (none included) is 1.
struct TipoMovimento {
    const char *codigos[2];
    int tipo;
};
const TipoMovimento TIPOS_MOVIMENTO[] = {
    {{"7", "8"}, 1}, {{"5", nullptr}, 2}, {{"14", nullptr}, 3}, {{"10", nullptr}, 4}, {{"12", nullptr}, 7},
};

}  // namespace

int tipoMovimentoEstoque(const QString &codigo) {
    for (const TipoMovimento &t : TIPOS_MOVIMENTO)
        for (const char *c : t.codigos)
            if (c && codigo == QLatin1String(c)) return t.tipo;
    return 1;
}

namespace {

const QString ENTRADA_TLF = QStringLiteral("TLF");

// A column that the routine takes as present: its absence stops the run.
QVariant exigido(const Linha &l, const QString &coluna) {
    if (l.nulo(coluna)) throw ErroBanco(QStringLiteral("uso inválido de nulo: ") + coluna);
    return l.valor(coluna);
}

// A date of the row in the SPED form ddmmyyyy, or null.
QVariant dataSped(const Linha &l, const QString &coluna) {
    if (l.nulo(coluna)) return {};
    const QDate d = QDate::fromString(l.texto(coluna).left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) throw ErroBanco(QStringLiteral("data inválida: ") + coluna);
    return RETIRAR_MASCARA(d.toString(QStringLiteral("dd/MM/yyyy")));
}

// The movement of one document of the period and, for each of its live
// items, the stock row of the item's code (made on first use, its
// quantities raised afterwards) and the two links of the item.
void escriturarDocumento(Execucao &ex, const Linha &doc) {
    // The NF-e that the issuer kind names gives the number and date; the
    // number is taken as present, the date may be missing.
    const QString emissor = doc.texto(s("IDF_EM"));
    QVariant nrDf, dtDf;
    if (emissor == QLatin1String("0")) {
        nrDf = exigido(doc, s("NR_DF"));
        dtDf = textoOuNulo(doc, s("DT_DF"));
    } else if (emissor == QLatin1String("1")) {
        nrDf = exigido(doc, s("NR_NFE"));
        dtDf = textoOuNulo(doc, s("DT_NFE"));
    }
    // The date in the book is taken as present too.
    exigido(doc, s("DT_LDF"));
    const QString dataLivro = doc.texto(s("DT_LDF"));
    const QVariant tipo = tipoMovimentoEstoque(ex.entrada(ENTRADA_TLF).toString());
    ex.executar(s("INSERT INTO fiscal_arqsf_mvestq (IDtMvEstq, nAEF, NR_FISCAL, DT_LDF, NR_DF, DT_DF, PARTICIPANTE, "
                  "CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                {tipo, PERIODO_ESTOQUE, doc.valor(s("NR_FISCAL")), dataLivro, nrDf, dtDf, textoOuNulo(doc, s("NOME")), ex.cus(), ex.dataSistemaSql(), ex.hora()});
    const qint64 movimento = ex.ultimoIdDe(s("fiscal_arqsf_mvestq"));

    const QList<Linha> itens =
        ex.ler(s("SELECT A.IDpRnf, A.ITEM, A.CODPROD, A.cProd, A.xPROD, A.qCom, A.qTrib, A.uCOM, A.uTRIB, A.vUnCom, "
                 "A.vUnTrib, A.CFOP, A.orig, A.vFRETE, A.vDesc, A.vOutros, A.NCM, A.CEST, P.CODIGO "
                 "FROM FISCAL_ARQLF_RELNOTA AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                 "WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?"),
               {doc.valor(s("NR_FISCAL"))});
    for (const Linha &item : itens) {
        const QString codigo = item.texto(s("CODIGO"));
        const QVariant qtde = numeroOuNulo(item, s("qTrib"));
        // An item without a code never finds a stock row: it makes one each
        // time.
        const auto estoque = ex.primeira(s("SELECT idpEstq, QTD_ENTROU, QTD_ATUAL FROM fiscal_arqsf_estoque_escriturado "
                                           "WHERE SIT_REG = 'E' AND COD_ITEM = ?"),
                                         {codigo});
        qint64 chave = 0;
        if (!estoque) {
            ex.executar(s("INSERT INTO fiscal_arqsf_estoque_escriturado (REG, COD_ITEM, QTD, IND_EST, COD_PART, "
                          "CODPROD, QTD_ENTROU, QTD_SAIU, QTD_ATUAL, SIT_REG) "
                          "VALUES ('K200', ?, 0, 1, ?, ?, ?, 0, ?, 'E')"),
                        {nuloSeVazio(codigo), textoOuNulo(doc, s("cPART")), item.valor(s("CODPROD")), qtde, qtde});
            chave = ex.ultimoIdDe(s("fiscal_arqsf_estoque_escriturado"));
        } else {
            // The quantity entered and the current one raised by the item's,
            // where they stand (another station's raise meanwhile is kept);
            // an empty quantity entered stays empty.
            const double q = exigido(item, s("qTrib")).toDouble();
            chave = estoque->inteiro(s("idpEstq"));
            ex.executar(s("UPDATE fiscal_arqsf_estoque_escriturado SET QTD_ENTROU = QTD_ENTROU + ?, "
                          "QTD_ATUAL = COALESCE(QTD_ATUAL, 0) + ?, SIT_REG = 'E' WHERE SIT_REG = 'E' AND idpEstq = ?"),
                        {q, q, chave});
        }
        ex.executar(s("INSERT INTO fiscal_arqsf_estoque_escriturado_mvestq (IDpEstq, nMvEstq, QTD_ENTROU, QTD_SAIU, "
                      "SIT_REG) VALUES (?, ?, ?, 0, 'E')"),
                    {chave, movimento, qtde});
        ex.executar(s("INSERT INTO fiscal_arqsf_mvestq_arqpedido (nMvEstq, IDpRNF, CODPROD, QTDE, IDpEstq, QTD_ENTROU, "
                      "QTD_SAIU, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 0, 'E')"),
                    {movimento, item.valor(s("IDpRnf")), item.valor(s("CODPROD")), qtde, chave, qtde});
    }
}

// The SPED document row of one document of the period: its number, access
// key and date from the NF-e its issuer kind names (none for another kind).
void gravarDocumentoSped(Execucao &ex, const Linha &doc) {
    ++ex.contador;
    const QString emissor = doc.texto(s("IDF_EM"));
    QVariant numero, chaveNfe, data;
    if (emissor == QLatin1String("0")) {
        numero = doc.valor(s("NR_DF"));
        if (!doc.nulo(s("CHAVE"))) chaveNfe = doc.texto(s("CHAVE")) + doc.texto(s("cDV"));
        data = dataSped(doc, s("DT_DF"));
    } else if (emissor == QLatin1String("1")) {
        numero = doc.valor(s("NR_NFE"));
        chaveNfe = textoOuNulo(doc, s("CHAVE_NFE"));
        data = dataSped(doc, s("DT_NFE"));
    }
    ex.executar(s("INSERT INTO fiscal_arqsf (IDtTLF, NR_FISCAL, NUM_DOC, CHV_NFE, DT_DOC, DT_E_S, CUS, DT_EM, HR_EM, "
                  "SIT_REG) VALUES (?, ?, ?, ?, ?, NULL, ?, ?, ?, 'E')"),
                {doc.valor(s("IDtTLF")), doc.valor(s("NR_FISCAL")), numero, chaveNfe, data, ex.cus(),
                 ex.dataSistemaSql(), ex.hora()});
}

}  // namespace

void registrarRotinasSped() {
    // The entry type of a document is the header's own IDtTLF; a document
    // is booked when its entry type and its document kind both move stock.
    registrar({
        .nome = s("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ"),
        .descricao = s("ESCRITURA O ESTOQUE DO PERIODO nAEF 109: UM MOVIMENTO (fiscal_arqsf_mvestq) POR DOCUMENTO "
                       "ATIVO (FISCAL_ARQLF) CUJO TIPO DE LANCAMENTO E CUJO TIPO DE DOCUMENTO MOVEM ESTOQUE "
                       "(Estq_E 'S'), E POR ITEM A LINHA K200 DO SEU CODIGO (fiscal_arqsf_estoque_escriturado, "
                       "CRIADA OU SOMADA) COM AS SUAS DUAS LIGACOES"),
        .leitura = s("SELECT A.NR_FISCAL, A.nAEF, A.TLDF, A.OFE, A.IDF_EM, A.DT_LDF, A.cPART, NFP.NR_DF, NFP.DT_DF, "
                     "NFT.NR_DF AS NR_NFE, NFT.DT_DF AS DT_NFE, C.NOME, A1.TIPO_TLF, A1.Estq_E, A2.Estq_E "
                     "FROM FISCAL_ARQLF AS A "
                     "LEFT JOIN FISCAL_ARQLF_NFe_PROPRIO AS NFP ON NFP.NR_FISCAL = A.NR_FISCAL "
                     "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO AS NFT ON NFT.NR_FISCAL = A.NR_FISCAL "
                     "LEFT JOIN SIS_RS_PARTICIPANTE AS C ON C.cPart = A.cPART "
                     "LEFT JOIN fiscalztr_tlf_idtipo AS A1 ON A1.IDtTLF = A.IDtTLF "
                     "LEFT JOIN fiscalztr_tldf AS A2 ON A2.TLDF = A.TLDF "
                     "WHERE A.SIT_REG = 'E' AND A.nAEF = ? AND A1.Estq_E = 'S' AND A2.Estq_E = 'S'"),
        .valoresLeitura = [](Execucao &) { return QVariantList{PERIODO_ESTOQUE}; },
        .porLinha = escriturarDocumento,
        .entradas = {{ENTRADA_TLF,
                      s("CODIGO DO TIPO DE LANCAMENTO DO MOVIMENTO (7 OU 8: TIPO 1, 5: 2, 14: 3, 10: 4, 12: 7, "
                        "OUTRO: 1)"),
                      TipoEntrada::Texto, false}},
        .tratador = Tratador{s("T039138"), s("GRAVAR_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ"), {}},
    });

    // The client part number of each active service product as its SPED
    // item code; with several, the last one read stays.
    registrar({
        .nome = s("ATUALIZAR_COD_ITEM_SERVICO"),
        .descricao = s("GRAVA O PN_CLIENTE (SIS_PRODUTO_PNCLIENTE) COMO COD_ITEM DOS PRODUTOS DE SERVICO ATIVOS "
                       "(SIS_PRODUTO, TC 'S') QUE TEM CODIGO"),
        .leitura = s("SELECT A.TC, A.CODIGO, A.CODPROD, A1.PN_CLIENTE FROM SIS_PRODUTO AS A "
                     "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS A1 ON A1.CODPROD = A.CODPROD "
                     "WHERE A.SIT_REG = 'E' AND A.TC = 'S'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                if (l.vazio(s("CODIGO")) || l.vazio(s("PN_CLIENTE"))) return;
                ex.executar(s("UPDATE SIS_PRODUTO SET COD_ITEM = ? WHERE SIT_REG = 'E' AND CODPROD = ?"),
                            {l.texto(s("PN_CLIENTE")), l.valor(s("CODPROD"))});
            },
    });

    // One SPED document row for every document of period 111 not deleted.
    registrar({
        .nome = s("CARREGAR_GRIDFISCAL_ARQLF"),
        .descricao = s("GRAVA UMA LINHA DE DOCUMENTO SPED (fiscal_arqsf) PARA CADA DOCUMENTO FISCAL NAO EXCLUIDO "
                       "(FISCAL_ARQLF) DO PERIODO nAEF 111, COM O NUMERO, A CHAVE E A DATA DA SUA NF-e"),
        .leitura = s("SELECT A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.QTD_IPRNF, A.TLDF, A.OFE, A.CFOP, A.cPART, A.CE, "
                     "A.IDtRS, A.IDcRS, A.CRS, A.CMZ, A.tpNf, A.IDF_EM, A.IDmDF, A.IDSITDF, A.Serie, A.SubSerie, "
                     "A.NF_SF, A.DT_LDF, A.DT_VDF, A.CNOP, A.nAEF, A.Versao, A.id, A.cUF, A.indPag, A.dEmi, "
                     "A.dSaiEnt, A.hSaiEnt, A.idDest, A.cMunFG, A.tpImp, A.tpEmis, A.tpAmb, A.FinNFe, A.indFinal, "
                     "A.indPres, A.procEmi, A.dhCont, A.Xjust, A.PSE, A.CUS, A.DT_EM AS DT_PRNF, "
                     "A.HR_EM AS HR_PRNF, A.IDtTLF, A1.AAMM, NFP.NR_DF, NFP.DT_DF, NFT.NR_DF AS NR_NFE, "
                     "NFT.DT_DF AS DT_NFE, KCP.CHAVE, KCP.cDV, KCT.CHAVE AS CHAVE_NFE, E.NATUREZA_OPERACAO, "
                     "J.NOME_FINNFe, J1.SITUACAO AS SITDF, J2.IDENTIFICAO_EMISSOR, J3.LDF, J4.TIPO_TLF, J4.Estq_E, "
                     "Z.STATUS FROM FISCAL_ARQLF AS A "
                     "LEFT JOIN fiscal_arqsf_aef AS A1 ON A1.nAEF = A.nAEF "
                     "LEFT JOIN FISCAL_ARQLF_NFe_PROPRIO AS NFP ON NFP.NR_FISCAL = A.NR_FISCAL "
                     "LEFT JOIN fiscal_arqlf_nfe_proprio_chave AS KCP ON KCP.NR_DF = NFP.NR_DF "
                     "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO AS NFT ON NFT.NR_FISCAL = A.NR_FISCAL "
                     "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO_CHAVE AS KCT ON KCT.IDdDFe = NFT.IDdDFe "
                     "LEFT JOIN fiscalztr_natoperacao AS E ON E.CNOP = A.CNOP "
                     "LEFT JOIN fiscalztr_nfe_finalidade AS J ON J.FinNFe = A.FinNFe "
                     "LEFT JOIN fiscalztr_sitdf AS J1 ON J1.IDsitDF = A.IDSITDF "
                     "LEFT JOIN fiscalztr_idf_em AS J2 ON J2.IDF_EM = A.IDF_EM "
                     "LEFT JOIN fiscalztr_tldf AS J3 ON J3.TLDF = A.TLDF "
                     "LEFT JOIN fiscalztr_tlf_idtipo AS J4 ON J4.IDtTLF = A.IDtTLF "
                     "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
                     "WHERE A.SIT_REG <> 'X' AND A.nAEF = ?"),
        .valoresLeitura = [](Execucao &) { return QVariantList{PERIODO_DOCUMENTOS}; },
        .porLinha = gravarDocumentoSped,
        .aoFim =
            [](Execucao &ex) {
                if (ex.totalLinhas == 0)
                    MsgBox(s("Não ocorreu Seleção de Dados !"), Botoes::Ok, Icone::Exclamacao, s("ATENÇÃO"));
            },
        .contagem = Contagem::Foram,
        .tratador = Tratador{s("T336064"), s("CARREGAR_GRIDFISCAL_ARQLF"), {}},
    });
}

}  // namespace korv::devtools::repair
