// The fiscal book rebuilt from the receiving module: the items of the
// fiscal document of one receiving record, and the headers of the incoming
// documents from the confirmed incoming-goods records.
#include "core/globais.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

namespace korv::devtools::repair {

namespace {

// The receiving record whose fiscal document items are rebuilt.
constexpr int RMR_ITENS = 34657;

// How an item column takes its value from the incoming-goods detail row.
enum class Forma { Nulo, Texto, Numero, Zero, NrFiscal, OpCtrl, PIcms };
struct ColunaItem {
    const char *coluna;
    Forma forma;
    const char *origem;  // the detail's column (Texto, Numero, PIcms)
};

// The item row, column by column, in the order of the NF-e item layout.
const ColunaItem ITEM[] = {
    {"NR_FISCAL", Forma::NrFiscal, nullptr},
    {"ITEM", Forma::Texto, "ITEM"},
    {"OP_CTRL", Forma::OpCtrl, nullptr},
    {"infAdProd", Forma::Texto, "infAdProd"},
    {"CODPROD", Forma::Texto, "CODPROD"},
    {"PN_CLIENTE", Forma::Texto, "PN_CLIENTE"},
    {"cProd", Forma::Nulo, nullptr},
    {"xPROD", Forma::Texto, "xPROD"},
    {"cEan", Forma::Nulo, nullptr},
    {"cEanTrib", Forma::Nulo, nullptr},
    {"NCM", Forma::Texto, "NCM"},
    {"EXTIPI", Forma::Texto, "EXTIPI"},
    {"CEST", Forma::Nulo, nullptr},
    {"GENERO", Forma::Texto, "genero"},
    {"IdTITEN", Forma::Nulo, nullptr},
    {"CFOP", Forma::Texto, "CFOP_NFE"},
    {"uCOM", Forma::Texto, "uCOM"},
    {"qCom", Forma::Numero, "qCom"},
    {"vUnCom", Forma::Numero, "vUnCom"},
    {"vPROD", Forma::Numero, "vProd"},
    {"uTRIB", Forma::Texto, "uTRIB"},
    {"qTrib", Forma::Numero, "qCom"},
    {"vUnTrib", Forma::Numero, "vUncom"},
    {"vFRETE", Forma::Nulo, nullptr},
    {"vSeguro", Forma::Nulo, nullptr},
    {"vDesc", Forma::Nulo, nullptr},
    {"vOutros", Forma::Nulo, nullptr},
    {"indTot", Forma::Nulo, nullptr},
    {"xped", Forma::Nulo, nullptr},
    {"NitemPed", Forma::Nulo, nullptr},
    {"orig", Forma::Texto, "orig"},
    {"OP_ICMS", Forma::Nulo, nullptr},
    {"IDcstICMS", Forma::Nulo, nullptr},
    {"modBC_ICMS", Forma::Texto, "modBC_ICMS"},
    {"pRedBC_ICMS", Forma::Numero, "pRedBC_ICMS"},
    {"vBC_ICMS", Forma::Numero, "vBC_ICMS"},
    {"pICMS", Forma::PIcms, "pICMS"},
    {"vICMS", Forma::Numero, "vICMS"},
    {"pFCP", Forma::Nulo, nullptr},
    {"vFCP", Forma::Nulo, nullptr},
    {"OP_IST", Forma::Nulo, nullptr},
    {"pMVAST", Forma::Numero, "pMVAST"},
    {"modBC_IST", Forma::Texto, "modBC_IST"},
    {"pRedBC_IST", Forma::Numero, "pRedBC_IST"},
    {"vBC_IST", Forma::Numero, "vBC_IST"},
    {"pIST", Forma::Numero, "pIST"},
    {"vIST", Forma::Numero, "vIST"},
    {"UF_ST", Forma::Texto, "UF_ST"},
    {"vBC_FCPST", Forma::Nulo, nullptr},
    {"pFCPST", Forma::Nulo, nullptr},
    {"vFCPST", Forma::Nulo, nullptr},
    {"vISTRet", Forma::Numero, "vIcmsSTRet"},
    {"vBC_ISTRet", Forma::Numero, "vBCSTRet"},
    {"pFCPSTRet", Forma::Nulo, nullptr},
    {"vFCPSTRet", Forma::Nulo, nullptr},
    {"motDesonICMS", Forma::Nulo, nullptr},
    {"vDesonICMS", Forma::Nulo, nullptr},
    {"vICMSDif", Forma::Nulo, nullptr},
    {"pICMSDif", Forma::Nulo, nullptr},
    {"vICMSOp", Forma::Nulo, nullptr},
    {"pBCop", Forma::Nulo, nullptr},
    {"vBC_UFDest", Forma::Nulo, nullptr},
    {"pICMSUFDest", Forma::Nulo, nullptr},
    {"vICMSUFDest", Forma::Nulo, nullptr},
    {"vBC_FCPUFDest", Forma::Nulo, nullptr},
    {"pFCPUFDest", Forma::Nulo, nullptr},
    {"vFCPUFDest", Forma::Nulo, nullptr},
    {"pICMSinter", Forma::Nulo, nullptr},
    {"pICMSinterPart", Forma::Nulo, nullptr},
    {"vICMSUFRem", Forma::Nulo, nullptr},
    {"pCredSN", Forma::Zero, nullptr},
    {"vCredICMSSN", Forma::Zero, nullptr},
    {"OP_IPI", Forma::Nulo, nullptr},
    {"IDcstIPI", Forma::Nulo, nullptr},
    {"vIPI", Forma::Numero, "vIPI"},
    {"vBC_IPI", Forma::Numero, "vBC_IPI"},
    {"pIPI", Forma::Numero, "pIPI"},
    {"clEnq", Forma::Texto, "clEnq"},
    {"CNPJprod", Forma::Texto, "CNPJprod"},
    {"cSelo", Forma::Texto, "cSelo"},
    {"qSelo", Forma::Texto, "qSelo"},
    {"cEnq", Forma::Texto, "cEnq"},
    {"vUnid", Forma::Numero, "vUnid"},
    {"qUnid", Forma::Texto, "qUnid"},
    {"vIPIDev", Forma::Nulo, nullptr},
    {"OP_PIS", Forma::Nulo, nullptr},
    {"IDcstPis", Forma::Nulo, nullptr},
    {"vBC_PIS", Forma::Numero, "vBC_PIS"},
    {"vPIS", Forma::Numero, "vPIS"},
    {"pPIS", Forma::Numero, "pPIS"},
    {"qBCProd_PIS", Forma::Texto, "qBCProd_PIS"},
    {"VAliqProd_PIS", Forma::Numero, "VAliqProd_PIS"},
    {"CALC_PIS", Forma::Nulo, nullptr},
    {"vBC_PISST", Forma::Numero, "vBC_PisST"},
    {"vPISST", Forma::Numero, "vPisST"},
    {"pPISST", Forma::Numero, "pPisST"},
    {"qBCProd_PISST", Forma::Numero, "qBCProd_PisST"},
    {"VAliqProd_PISST", Forma::Numero, "VAliqProd_PisST"},
    {"OP_Cofins", Forma::Nulo, nullptr},
    {"IDcstCofins", Forma::Nulo, nullptr},
    {"vBC_Cofins", Forma::Numero, "vBC_Cofins"},
    {"vCofins", Forma::Numero, "vCofins"},
    {"pCofins", Forma::Numero, "pCofins"},
    {"qBCProd_Cofins", Forma::Numero, "qBCProd_Cofins"},
    {"VAliqProd_Cofins", Forma::Numero, "VAliqProd_Cofins"},
    {"CALC_Cofins", Forma::Nulo, nullptr},
    {"vBC_CofinsST", Forma::Numero, "vBC_CofinsST"},
    {"vCofinsST", Forma::Numero, "vCofinsST"},
    {"pCofinsST", Forma::Numero, "pCOFINSST"},
    {"qBCProd_CofinsST", Forma::Numero, "qBCProd_COFINSST"},
    {"VAliqProd_CofinsST", Forma::Numero, "VAliqProd_COFINSST"},
    {"SPS", Forma::Nulo, nullptr},
};

// The item statement, built once from the table above.
const QString &comandoItem() {
    static const QString sql = [] {
        QStringList cols, marcas;
        for (const ColunaItem &c : ITEM) {
            cols << QString::fromLatin1(c.coluna);
            marcas << s("?");
        }
        return s("INSERT INTO FISCAL_ARQLF_RELNOTA (") + cols.join(s(", ")) + s(", SIT_REG) VALUES (") +
               marcas.join(s(", ")) + s(", 'E')");
    }();
    return sql;
}

// The fiscal number of the receiving record: null when it has no link (no
// number carries over from an earlier run).
QVariant numeroFiscal(Execucao &ex) {
    const auto lf = ex.primeira(s("SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = ?"), {RMR_ITENS});
    return lf ? lf->valor(s("NR_FISCAL")) : QVariant();
}

// The console's process of a shipment of goods marks every item as one.
QVariant opCtrl(Execucao &ex) { return ex.lblPse() == QLatin1String("108") ? QVariant(s("REMESSA")) : QVariant(); }

}  // namespace

// The item and fiscal-book rows of the fiscal document of receiving record
// 34657, one of each per incoming-goods detail, then its pending items
// pointed at the new items by product. Its readings and look-ups ask for no
// order: they take the rows as the server returns them.
void registrarRotinaItensFiscais() {
    registrar({
        .nome = s("GRAVAR_FISCAL_ARQLF_RELNOTA"),
        .descricao = s("RECRIA OS ITENS (FISCAL_ARQLF_RELNOTA) E AS LINHAS DO LIVRO (fiscal_arqsf_relnota) DO "
                       "DOCUMENTO FISCAL DO RMR 34657 A PARTIR DO DETALHE DE ENTRADA (fiscal_lfentrada_detalhe) E "
                       "LIGA AS PENDENCIAS DO RMR 34657 (fiscal_lfrelretorno) AOS NOVOS ITENS"),
        .leitura = s("SELECT * FROM fiscal_lfentrada_detalhe WHERE RMR = ?"),
        .valoresLeitura = [](Execucao &) { return QVariantList{RMR_ITENS}; },
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant fiscal = numeroFiscal(ex);
                QVariantList v;
                for (const ColunaItem &c : ITEM) {
                    const QString origem = c.origem ? QString::fromLatin1(c.origem) : QString();
                    switch (c.forma) {
                    case Forma::Nulo: v << QVariant(); break;
                    case Forma::Texto: v << textoOuNulo(l, origem); break;
                    case Forma::Numero: v << numeroOuNulo(l, origem); break;
                    case Forma::Zero: v << 0; break;
                    case Forma::NrFiscal: v << fiscal; break;
                    case Forma::OpCtrl: v << opCtrl(ex); break;
                    case Forma::PIcms: v << (l.nulo(origem) ? QVariant(0) : numeroOuNulo(l, origem)); break;
                    }
                }
                ex.executar(comandoItem(), v);
                const qint64 item = ex.ultimoIdDe(s("FISCAL_ARQLF_RELNOTA"));
                // The book's CFOP is always a text: a detail without one gives
                // an empty text, not null.
                ex.executar(s("INSERT INTO fiscal_arqsf_relnota (IDpRnf, CFOP_E, vCONTABIL, vBC_CRED_ICMS, vCRED_ICMS, "
                              "vBC_CRED_IPI, vCRED_IPI, SIT_REG) VALUES (?, ?, NULL, ?, NULL, NULL, NULL, 'E')"),
                            {item, s("") + l.texto(s("cfop_e")), numeroOuNulo(l, s("vBC_ICMS"))});
            },
        .aoFim =
            [](Execucao &ex) {
                // A record without detail rows wrote no item to point at:
                // the check flag tells the caller so.
                if (ex.totalLinhas == 0) {
                    FLAG_CONSISTE = s("VER");
                    return;
                }
                const QVariant fiscal = numeroFiscal(ex);
                for (const Linha &p : ex.ler(s("SELECT * FROM fiscal_lfrelretorno WHERE RMR = ?"), {RMR_ITENS})) {
                    const auto item = ex.primeira(s("SELECT * FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = ? AND "
                                                    "CODPROD = ?"),
                                                  {fiscal, p.valor(s("CODPROD"))});
                    if (!item) continue;
                    ex.executar(s("UPDATE fiscal_lfrelretorno SET IDpRNF = ? WHERE CODPROD = ? AND RMR = ?"),
                                {item->valor(s("IDpRnf")), p.valor(s("CODPROD")), RMR_ITENS});
                }
            },
        .tratador = Tratador{s("T039110"), s("GRAVAR_FISCAL_ARQLF_RELNOTA"), QString()},
    });
}

namespace {

// The kind of the other party of an incoming document.
bool ehCliente(const Linha &l) { return l.texto(s("TIPO_RS")) == QLatin1String("CLIENTE"); }
bool ehFornecedor(const Linha &l) { return l.texto(s("TIPO_RS")) == QLatin1String("FORNECEDOR"); }

// TLDF: 0 for the entries of kind 1 to 5; otherwise 1 for a client and 0
// for a supplier; null for another party.
QVariant tldf(const Linha &l) {
    if (!l.nulo(s("TE"))) {
        const qint64 te = l.valor(s("TE")).toLongLong();
        if (te >= 1 && te <= 5) return 0;
    }
    if (ehCliente(l)) return 1;
    if (ehFornecedor(l)) return 0;
    return QVariant();
}

QVariant idtrs(const Linha &l) {
    if (ehCliente(l)) return 1;
    if (ehFornecedor(l)) return 4;
    return QVariant();
}

// A total of a new header: null when missing or zero.
QVariant total(const Linha &l, const char *coluna) {
    const QString c = QString::fromLatin1(coluna);
    if (l.nulo(c) || l.valor(c).toDouble() == 0) return QVariant();
    return l.valor(c).toDouble();
}

// The header of a receiving record that is already in the fiscal book,
// corrected from the incoming-goods record.
void corrigirCabecalho(Execucao &ex, const Linha &l, qint64 nrFiscal) {
    Atribuicoes a;
    auto por = [&](const char *coluna, const QVariant &valor) { a.por(QString::fromLatin1(coluna), valor); };
    auto seTem = [&](const char *coluna, const char *origem) {
        if (!l.nulo(QString::fromLatin1(origem))) por(coluna, l.valor(QString::fromLatin1(origem)));
    };
    const QVariant t = tldf(l);
    if (!t.isNull()) por("TLDF", t);
    if (!l.nulo(s("MESANO"))) {
        const QString m = l.texto(s("MESANO"));
        por("AAMM", m.mid(4, 2) + m.mid(0, 2));
    }
    a.fixo(s("OFE = 0"));
    seTem("CNOP", "CNOP");
    seTem("tpNf", "tpNF");
    seTem("CRS", "CRS");
    seTem("CMZ", "CMZ");
    por("IDF_EM", l.nulo(s("IDF_EM")) ? QVariant(1) : l.valor(s("IDF_EM")));
    a.fixo(s("IDSITDF = 1")).fixo(s("IDmDF = 55")).fixo(s("Serie = '1'")).fixo(s("Versao = '3.1'"));
    if (!l.nulo(s("vTotPROD"))) por("vTotProd", l.valor(s("vTotPROD")).toDouble());
    if (!l.nulo(s("vTotNF"))) por("vTotNF", l.valor(s("vTotNF")).toDouble());
    const QVariant rs = idtrs(l);
    if (!rs.isNull()) por("IDtRS", rs);
    seTem("CUS", "CF_EM");
    if (!l.nulo(s("DT_EM"))) por("DT_EM", l.texto(s("DT_EM")));
    if (!l.nulo(s("HR_EM"))) por("HR_EM", l.texto(s("HR_EM")));
    if (!l.nulo(s("DT_LDF"))) por("DT_LDF", l.texto(s("DT_LDF")));
    if (!l.nulo(s("DT_VDF"))) por("DT_VDF", l.texto(s("DT_VDF")));
    else a.fixo(s("SIT_REG = 'E'"));
    a.executar(ex, s("FISCAL_ARQLF"), s("SIT_REG = 'E' AND NR_FISCAL = ?"), {nrFiscal});
}

// A receiving record not yet in the fiscal book: its header, its link, its
// received NF-e and that NF-e's access key.
void criarCabecalho(Execucao &ex, const Linha &l) {
    const QString hora = ex.hora();
    const QVariant cus = ex.cus();
    const QVariant data = nuloSeVazio(ex.dataSistemaSql());
    ex.executar(
        s("INSERT INTO FISCAL_ARQLF (PRNF, IDtPRNF, QTD_IPRNF, TLDF, cPART, CE, IDtRS, IDcRS, CRS, CMZ, tpNf, IDF_EM, "
          "IDmDF, IDSITDF, Serie, SubSerie, NF_SF, DT_LDF, DT_VDF, CNOP, Versao, id, cUF, indPag, dEmi, dSaiEnt, "
          "hSaiEnt, idDest, cMunFG, tpImp, tpEmis, tpAmb, FinNFe, indFinal, indPres, procEmi, dhCont, Xjust, "
          "verProc, refNfe, vTotProd, vTotNF, vTotFRETE, vTotSEGURO, vTotOUTROS, vTotDESC, vTotBCICMS, vTotICMS, "
          "vTotBCIST, vTotIST, vTotICMSDESON, vTotFCP, vTotFCPST, vTotFCPSTRet, vTotIPI, vTotIPIdev, vTotBCPis, "
          "vTotPis, vTotPisST, vTotBCCofins, vTotCofins, vTotCofinsST, vTotIIMPORT, vTotABTTRIB, vTotTRIB, PSE, CUS, "
          "DT_EM, HR_EM, SPS, SIT_REG) VALUES (99, 1, 0, ?, 0, ?, ?, 0, ?, ?, ?, ?, ?, 1, ?, ?, 'N', ?, ?, ?, '3.10', "
          "'NFe', 0, 0, NULL, NULL, NULL, 1, '', 1, 1, 1, 1, 0, 9, 3, NULL, NULL, '0', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, "
          "?, NULL, NULL, NULL, NULL, ?, NULL, NULL, ?, NULL, NULL, ?, NULL, NULL, NULL, NULL, 9999, ?, ?, ?, 999, "
          "'E')"),
        {tldf(l), nuloSeVazio(CONFIGURACAO_SISTEMA.CODIGO_E), idtrs(l), l.valor(s("CRS")), l.valor(s("CMZ")),
         l.nulo(s("tpNF")) ? QVariant(1) : l.valor(s("tpNF")), l.nulo(s("IDF_EM")) ? QVariant(1) : l.valor(s("IDF_EM")),
         l.valor(s("IDmDF")), textoOuNulo(l, s("SERIE")), textoOuNulo(l, s("SubSerie")), textoOuNulo(l, s("DT_LDF")),
         textoOuNulo(l, s("DT_VDF")), l.valor(s("CNOP")), total(l, "vTotPROD"), total(l, "vTotNF"),
         total(l, "vTotFRETE"), total(l, "VTOTSEGURO"), total(l, "vTotOUTROS"), total(l, "vTotDESC"),
         total(l, "vTotBCICMS"), total(l, "vTotICMS"), total(l, "vTotBCICMSST"), total(l, "vTotICMSST"),
         total(l, "vTotIPI"), total(l, "vTotPIS"), total(l, "vTotCOFINS"), cus, data, hora});
    const qint64 nrFiscal = ex.ultimoIdDe(s("FISCAL_ARQLF"));
    ex.guardar(s("LBLNR_FISCAL"), nrFiscal);
    ex.executar(s("INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR, SIT_REG) VALUES (?, ?, 'E')"),
                {nrFiscal, l.valor(s("RMR"))});
    ex.executar(s("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, PSE, NR_DF, DT_DF, SIT_REG) "
                  "VALUES (?, 999, ?, ?, 'E')"),
                {nrFiscal, l.valor(s("NR_DF")), textoOuNulo(l, s("DT_DF"))});
    const qint64 nfe = ex.ultimoIdDe(s("FISCAL_ARQLF_NFe_TERCEIRO"));
    ex.executar(s("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO_CHAVE (IDdDFe, CHAVE, cDV, cNF, CUS, DT_EM, HR_EM, SIT_REG) "
                  "VALUES (?, ?, NULL, NULL, ?, ?, ?, 'E')"),
                {nfe, l.valor(s("CHAVE")), cus, data, hora});
}

}  // namespace

// The fiscal book headers of the incoming documents from the confirmed
// incoming-goods records: a record already linked corrects its header; one
// not linked gets its header, link, received NF-e and access key.
void registrarRotinaCabecalhosEntrada() {
    registrar({
        .nome = s("GRAVAR_FISCAL_ARQLF_LFENTRADA"),
        .descricao = s("PARA CADA ENTRADA CONFIRMADA ATIVA (fiscal_lfentrada_ok): CORRIGE O CABECALHO DO LIVRO "
                       "FISCAL LIGADO AO SEU RMR (FISCAL_ARQLF) OU CRIA O CABECALHO (PRNF 99, PSE 9999, SPS 999), O "
                       "VINCULO (FISCAL_ARQLF_ARQENTRADA), A NF-e RECEBIDA (FISCAL_ARQLF_NFe_TERCEIRO, PSE 999) E "
                       "A SUA CHAVE (FISCAL_ARQLF_NFe_TERCEIRO_CHAVE)"),
        .leitura = s("SELECT * FROM fiscal_lfentrada_ok WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // The link is found by the receiving record: an entry without
                // one stops the run (each run would add it a header again).
                if (l.nulo(s("RMR"))) throw ErroBanco(s("entrada sem RMR: o vínculo não pode ser procurado"));
                const auto link = ex.primeira(s("SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = ?"),
                                              {l.valor(s("RMR"))});
                const qint64 nr = (link && !link->nulo(s("NR_FISCAL"))) ? link->inteiro(s("NR_FISCAL")) : 0;
                if (nr != 0) corrigirCabecalho(ex, l, nr);
                else criarCabecalho(ex, l);
            },
    });
}

}  // namespace korv::devtools::repair
