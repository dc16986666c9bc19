// The items of one imported NF-e copied into the fiscal book's items, with
// export and import rows for the items flagged as imported.
#include "core/banco.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"
#include "devtools/repair/valores_reparo.h"

#include <QLocale>
#include <cmath>

namespace korv::devtools::repair {

namespace {

// A column of an item row, the field of xml_relnota it comes from and how
// it is written: 't' as text, 'd' as a number, 'z' as a number with 0 for
// null, 'S' the fixed flag 'S', 'X' a value the routine works out.
struct Campo {
    // Goes into the INSERT text as it stands, so it must be the exact name of a column of the
    // target table.
    const char *coluna;
    // Null for the rules 'S' and 'X', which never read it; 't', 'd' and 'z' need a name here. It
    // can differ from the column: vUnTrib is read from vUnTRIB and pCofinsST from pCOFINSST.
    const char *fonte;
    // A letter other than 't', 'd', 'z' or 'S' is handled as 'X', so a mistyped rule raises no
    // error and ends in calculado.
    char regra;
};

// This one table gives both the column list and the values, so an entry can be moved without the
// two falling out of step. An entry with rule 'X' also needs its own test in calculado, or it is
// written as 'E'.
const Campo ITEM[] = {
    {"NR_FISCAL", nullptr, 'X'},
    {"ITEM", "ITEM", 't'},
    {"OP_CTRL", nullptr, 'X'},
    {"infAdProd", "infAdProd", 't'},
    {"CODPROD", "CODPROD", 't'},
    {"PN_CLIENTE", "PN_CLIENTE", 't'},
    {"cProd", "cProd", 't'},
    {"cEan", "cEan", 't'},
    {"cEanTrib", "cEanTrib", 't'},
    {"NCM", "NCM", 't'},
    {"EXTIPI", "EXTIPI", 't'},
    {"CEST", "CEST", 't'},
    {"GENERO", "genero", 't'},
    {"IdTITEN", "IdTITEN", 't'},
    {"CFOP", "CFOP", 't'},
    {"uCOM", "uCOM", 't'},
    {"qCom", "qCom", 'd'},
    {"vUnCom", "vUnCom", 'd'},
    {"vPROD", "vProd", 'd'},
    {"uTRIB", "uTRIB", 't'},
    {"qTrib", "qTrib", 'd'},
    {"vUnTrib", "vUnTRIB", 'd'},
    {"vFRETE", "vFRETE", 'd'},
    {"vSeguro", "vSeguro", 'd'},
    {"vDesc", "vDesc", 'd'},
    {"vOutros", "vOutros", 'd'},
    {"indTot", "indTot", 't'},
    {"xped", "XPED", 't'},
    {"NitemPed", "NitemPed", 't'},
    {"orig", "orig", 't'},
    {"OP_ICMS", nullptr, 'S'},
    {"IDcstICMS", "IDcstICMS", 't'},
    {"modBC_ICMS", "modBC_ICMS", 't'},
    {"pRedBC_ICMS", "pRedBC_ICMS", 'd'},
    {"vBC_ICMS", "vBC_ICMS", 'd'},
    {"pICMS", "pICMS", 'z'},
    {"vICMS", "vICMS", 'd'},
    {"pFCP", "pFCP", 'd'},
    {"vFCP", "vFCP", 'd'},
    {"OP_IST", "OP_IST", 't'},
    {"pMVAST", "pMVAST", 'd'},
    {"modBC_IST", "modBC_IST", 't'},
    {"pRedBC_IST", "pRedBC_IST", 'd'},
    {"vBC_IST", "vBC_IST", 'd'},
    {"pIST", "pIST", 'd'},
    {"vIST", "vIST", 'd'},
    {"UF_ST", "UF_ST", 't'},
    {"vBC_FCPST", "vBC_FCPST", 't'},
    {"pFCPST", "pFCPST", 't'},
    {"vFCPST", "vFCPST", 't'},
    {"vISTRet", "vISTRet", 'd'},
    {"vBC_ISTRet", "vBC_ISTRet", 'd'},
    {"pFCPSTRet", "pFCPSTRet", 'd'},
    {"vFCPSTRet", "vFCPSTRet", 'd'},
    {"motDesonICMS", "motDesonICMS", 'd'},
    {"vDesonICMS", "vDesonICMS", 'd'},
    {"vICMSDif", "vICMSDif", 'd'},
    {"pICMSDif", "pICMSDif", 'd'},
    {"vICMSOp", "vICMSOp", 'd'},
    {"pBCop", "pBCop", 'd'},
    {"vBC_UFDest", "vBC_UFDest", 'd'},
    {"pICMSUFDest", "pICMSUFDest", 'd'},
    {"vICMSUFDest", "vICMSUFDest", 'd'},
    {"vBC_FCPUFDest", "vBC_FCPUFDest", 'd'},
    {"pFCPUFDest", "pFCPUFDest", 'd'},
    {"vFCPUFDest", "vFCPUFDest", 'd'},
    {"pICMSinter", "pICMSinter", 'd'},
    {"pICMSinterPart", "pICMSinterPart", 'd'},
    {"vICMSUFRem", "vICMSUFRem", 'd'},
    {"pCredSN", nullptr, 'X'},
    {"vCredICMSSN", nullptr, 'X'},
    {"OP_IPI", nullptr, 'S'},
    {"IDcstIPI", "IDcstIPI", 't'},
    {"vIPI", "vIPI", 'd'},
    {"vBC_IPI", "vBC_IPI", 'd'},
    {"pIPI", "pIPI", 'd'},
    {"clEnq", "clEnq", 't'},
    {"CNPJprod", "CNPJprod", 't'},
    {"cSelo", "cSelo", 't'},
    {"qSelo", "qSelo", 't'},
    {"cEnq", "cEnq", 't'},
    {"vUnid", "vUnid", 'd'},
    {"qUnid", "qUnid", 't'},
    {"vIPIDev", "vIPIDev", 't'},
    {"OP_PIS", nullptr, 'S'},
    {"IDcstPis", "IDcstPis", 't'},
    {"vBC_PIS", "vBC_PIS", 'd'},
    {"vPIS", "vPIS", 'd'},
    {"pPIS", "pPIS", 'd'},
    {"qBCProd_PIS", "qBCProd_PIS", 't'},
    {"VAliqProd_PIS", "VAliqProd_PIS", 'd'},
    {"CALC_PIS", "CALC_PIS", 't'},
    {"vBC_PISST", "vBC_PisST", 'd'},
    {"vPISST", "vPisST", 'd'},
    {"pPISST", "pPisST", 'd'},
    {"qBCProd_PISST", "qBCProd_PisST", 'd'},
    {"VAliqProd_PISST", "VAliqProd_PisST", 'd'},
    {"OP_Cofins", nullptr, 'S'},
    {"IDcstCofins", "IDcstCofins", 't'},
    {"vBC_Cofins", "vBC_Cofins", 'd'},
    {"vCofins", "vCofins", 'd'},
    {"pCofins", "pCofins", 'd'},
    {"qBCProd_Cofins", "qBCProd_Cofins", 'd'},
    {"VAliqProd_Cofins", "VAliqProd_Cofins", 'd'},
    {"CALC_Cofins", "CALC_Cofins", 't'},
    {"vBC_CofinsST", "vBC_CofinsST", 'd'},
    {"vCofinsST", "vCofinsST", 'd'},
    {"pCofinsST", "pCOFINSST", 'd'},
    {"qBCProd_CofinsST", "qBCProd_COFINSST", 'd'},
    {"VAliqProd_CofinsST", "VAliqProd_COFINSST", 'd'},
    {"vNF", nullptr, 'X'},
    {"SPS", nullptr, 'X'},
    {"SIT_REG", nullptr, 'X'},
};

// Its two 'X' columns go through the same calculado as those of the item row, so the rows written
// for one item bear the same NR_FISCAL.
const Campo EXPORTACAO[] = {
    {"NR_FISCAL", nullptr, 'X'},       {"nDraw", "nDraw", 't'},         {"nREXP", "nREXP", 't'},
    {"chNFe_EXP", "chNFe_EXP", 't'},   {"qEXP", "qEXP", 'd'},           {"nFCI", "nFCI", 't'},
    {"vBC_IImport", "vBC_IIMPORT", 'd'}, {"vDespAdu", "vDespAdu", 'd'}, {"vIImport", "vIIMPORT", 'd'},
    {"vIOF", "vIOF", 'd'},             {"SIT_REG", nullptr, 'X'},
};

// The manufacturer code is read from cFabr, for its test and its copy.
const Campo IMPORTACAO[] = {
    {"NR_FISCAL", nullptr, 'X'},     {"nDi", "nDi", 't'},
    {"dDi", "dDi", 't'},             {"xLocDesemb", "xLocDesemb", 't'},
    {"UFDesemb", "UFDesemb", 't'},   {"dDesemb", "dDesemb", 't'},
    {"tpViaTransp", "tpViaTransp", 't'}, {"vAFRMM", "vAFRMM", 'd'},
    {"TpIntermedio", "tpIntermedio", 't'}, {"CNPJ_iae", "CNPJ_iae", 't'},
    {"cExportador", "cExportador", 't'}, {"nAdicao", "nAdicao", 't'},
    {"nSeqAdic", "nSeqAdic", 't'},   {"cFabr", "cFabr", 't'},
    {"vDescDI", "vDescDI", 'd'},     {"nDraw", "nDraw", 't'},
    {"nFCI", "nFCI", 't'},           {"vBC_IIMPORT", "vBC_IIMPORT", 'd'},
    {"vDespAdu", "vDespAdu", 'd'},   {"vIIMPORT", "vIIMPORT", 'd'},
    {"vIOF", "vIOF", 'd'},           {"SIT_REG", nullptr, 'X'},
};

// The stock types whose items carry the Simples credit.
const char *const ESTOQUE_VENDA = "01-ESTOQUE VENDA - PRODUTO P/COMERCIALIZAÇÃO";
// Compared whole with the TIPO_ESTOQUE entry, number and accents included: a change of one
// character here turns the credit of these items to 0.
const char *const ESTOQUE_MATERIA_PRIMA = "05-ESTOQUE MATERIA PRIMA - PROCESSO PRODUTIVO";

// Rounds on the binary value, halves away from zero: 12.34567 becomes 123456.7, then 123457, then
// 12.3457.
double quatroCasas(double v) { return std::round(v * 10000.0) / 10000.0; }

// A null part counts as 0, so an item without freight or insurance still gets a total.
double somar(const Linha &l, const char *coluna) {
    return l.nulo(s(coluna)) ? 0.0 : l.valor(s(coluna)).toDouble();
}

// The operation word from the console's process code.
QVariant operacao(Execucao &ex) {
    // The code is compared as text. With 110, 109 or 107 the entry 5.102 gives REM.IND, and
    // anything else, a blank entry included, gives REM.REP.
    const QString pse = ex.lblPse();
    if (pse == s("110") || pse == s("109") || pse == s("107"))
        return ex.entrada(s("OPERACAO")).toString() == s("5.102") ? s("REM.IND") : s("REM.REP");
    // This process takes its word whatever the OPERACAO entry holds; processes not named here
    // leave OP_CTRL null.
    if (pse == s("111")) return s("AQUISICAO");
    return QVariant();
}

// The Simples credit rate and value: 0 for regime 3 and for stock types
// other than the two that carry it, and without a rate.
std::pair<QVariant, QVariant> creditoSimples(Execucao &ex, const Linha &l) {
    // A blank regime is not taken as regime 3: the item goes on to the tests of stock type and
    // rate.
    const QVariant regime = ex.entrada(s("REGIME"));
    const QString tipo = ex.entrada(s("TIPO_ESTOQUE")).toString();
    const QVariant taxa = ex.entrada(s("TAXA_CREDITO"));
    if ((!regime.isNull() && regime.toLongLong() == 3) ||
        (tipo != s(ESTOQUE_VENDA) && tipo != s(ESTOQUE_MATERIA_PRIMA)) || taxa.isNull())
        return {0, 0};
    // Tested after the cases that give 0, so a missing amount is an error only for an item that
    // does carry the credit. Without the test it would have no amount to multiply.
    if (l.nulo(s("vProd"))) throw ErroBanco(s("uso inválido de nulo: vProd"));
    // The value on the exact product of the amount and the rate as typed,
    // rounded to four places (a half away from zero).
    const Exato valor = exato(l, "vProd");
    // The shortest text that reads back as the same double gives the rate as a person writes it:
    // 1.25 stays "1.25", without the binary tail that would spoil an exact product.
    const Exato aliquota =
        exatoDoTexto(QString::number(taxa.toDouble(), 'g', QLocale::FloatingPointShortest), "TAXA_CREDITO");
    // Whole numbers are multiplied and their decimal places added. An amount of 1234.56 held as
    // 123456 with 2 places, at a rate of 1.25 held as 125 with 2 places, gives 15432000 with 4
    // places, that is 1543.2.
    const Exato produto{vezes(valor.m, aliquota.m, "vCredICMSSN"), valor.casas + aliquota.casas};
    // The rate is a percentage, hence the division by 100: the 1543.2 above becomes a credit of
    // 15.432. Rounding happens here alone, once, after the exact product.
    return {taxa.toDouble(), textoQuatroCasas(dividirArredondado(produto, 100, 4, "vCredICMSSN", false))};
}

// Chooses by the exact column name, upper and lower case included. A new 'X' column needs its test
// before the last return.
QVariant calculado(Execucao &ex, const Linha &l, const QString &coluna) {
    if (coluna == s("NR_FISCAL")) return ex.entrada(s("LBLNR_FISCAL"));
    if (coluna == s("OP_CTRL")) return operacao(ex);
    // The credit is worked out once for each of its two columns, from the same row and entries, so
    // rate and value are both 0 or both filled.
    if (coluna == s("pCredSN")) return creditoSimples(ex, l).first;
    if (coluna == s("vCredICMSSN")) return creditoSimples(ex, l).second;
    // The ST tax and the IPI are added, while vICMS is left out. Products 100, freight 10, IPI 5
    // and discount 3 give 112. Rounding the finished sum removes the small binary remainders of
    // the additions.
    if (coluna == s("vNF"))
        return quatroCasas(somar(l, "vProd") + somar(l, "vFRETE") + somar(l, "vSeguro") + somar(l, "vOutros") +
                           somar(l, "vIPI") + somar(l, "vIST") - somar(l, "vDesc"));
    if (coluna == s("SPS")) return ex.entrada(s("SPS"));
    // The fall-through for every name not tested above, not just for SIT_REG.
    return s("E");  // SIT_REG
}

// A decimal-rule value: the number in its general written form, a point
// before its decimals and no trailing zeros ("9", "12.5"), or null.
QVariant decimal(const Linha &l, const char *fonte) {
    const QVariant n = numeroOuNulo(l, s(fonte));
    // The null is passed on before any text is made, so the column receives NULL and not a written
    // number.
    return n.isNull() ? QVariant() : QVariant(textoValor(n));
}

QVariant valorDe(Execucao &ex, const Linha &l, const Campo &c) {
    const QString coluna = s(c.coluna);
    switch (c.regra) {
    case 't': return textoOuNulo(l, s(c.fonte));
    case 'd': return decimal(l, c.fonte);
    // Differs from 'd' only on null: an item without pICMS is written with rate 0, while its other
    // empty numbers stay null.
    case 'z': return l.nulo(s(c.fonte)) ? QVariant(0) : decimal(l, c.fonte);
    // Set whether or not the item has values for that tax. OP_IST does not use this rule: it is
    // copied from the source.
    case 'S': return s("S");
    default: return calculado(ex, l, coluna);
    }
}

// Taking the table as an array reference lets the compiler supply its length, so a table can grow
// without a count to keep up to date.
template <std::size_t N>
void inserir(Execucao &ex, const Linha &l, const char *tabela, const Campo (&campos)[N]) {
    QStringList colunas, marcas;
    QVariantList valores;
    for (const Campo &c : campos) {
        colunas << s(c.coluna);
        marcas << s("?");
        // Name, marker and value are added in the same pass, which keeps the nth value on the nth
        // marker. An error raised while a value is worked out leaves before the INSERT is sent.
        valores << valorDe(ex, l, c);
    }
    // Table and column names are joined into the text because a marker can stand only for a value;
    // they come from the constants above, and the row's data is bound.
    ex.executar(s("INSERT INTO ") + s(tabela) + s(" (") + colunas.join(s(", ")) + s(") VALUES (") +
                    marcas.join(s(", ")) + s(")"),
                valores);
}

// Runs once per row of the reading. The item row comes first and is written for every item,
// imported or not.
void copiarItem(Execucao &ex, const Linha &l) {
    inserir(ex, l, "FISCAL_ARQLF_RELNOTA", ITEM);
    // Only a capital 'S' goes on to the two extra rows; any other content ends the item here.
    if (l.texto(s("OP_IMPORT")) != s("S")) return;
    inserir(ex, l, "FISCAL_ARQLF_RELNOTA_EXP", EXPORTACAO);
    inserir(ex, l, "FISCAL_ARQLF_RELNOTA_IMPORT", IMPORTACAO);
}

}  // namespace

// The entries are given once per run, so all items of the NF-e share the same document number,
// operation, regime, stock type and credit rate. The names declared here must match those the
// helpers above pass to entrada. Leaving the stock type or the rate blank gives a credit of 0.
void registrarRotinaItensNfe() {
    // Listed apart from the rebuild of the items of receiving record 34657,
    // which bears the same routine name and location code: the error report
    // names both GRAVAR_FISCAL_ARQLF_RELNOTA.
    registrar({
        .nome = s("GRAVAR_FISCAL_ARQLF_RELNOTA_XML"),
        .descricao = s("COPIA OS ITENS DA NF-e IMPORTADA INFORMADA (xml_relnota, VNRXML) PARA OS ITENS DO LIVRO "
                       "FISCAL (FISCAL_ARQLF_RELNOTA) DO DOCUMENTO INFORMADO, E PARA CADA ITEM DE IMPORTACAO "
                       "(OP_IMPORT 'S') UMA LINHA EM FISCAL_ARQLF_RELNOTA_EXP E UMA EM FISCAL_ARQLF_RELNOTA_IMPORT"),
        .leitura = s("SELECT * FROM xml_relnota WHERE VNRXML = ?"),
        .valoresLeitura = [](Execucao &ex) { return QVariantList{ex.entrada(s("VNRXML"))}; },
        .porLinha = copiarItem,
        .entradas = {{s("VNRXML"), s("NÚMERO DO XML IMPORTADO (VNRXML)"), TipoEntrada::Inteiro, true},
                     {s("LBLNR_FISCAL"), s("NÚMERO DO DOCUMENTO FISCAL (NR_FISCAL; VAZIO: NENHUM)"),
                      TipoEntrada::Inteiro, false},
                     {s("OPERACAO"), s("CÓDIGO DE OPERAÇÃO DA REGRA DE REMESSA (EX. 5.102)"), TipoEntrada::Texto,
                      false},
                     {s("REGIME"), s("CÓDIGO DO REGIME TRIBUTÁRIO"), TipoEntrada::Inteiro, false},
                     {s("TIPO_ESTOQUE"), s("TIPO DE ESTOQUE DO PRODUTO"), TipoEntrada::Texto, false},
                     {s("TAXA_CREDITO"), s("ALÍQUOTA DE CRÉDITO DO SIMPLES (%)"), TipoEntrada::Decimal, false},
                     {s("SPS"), s("STATUS (SPS; VAZIO: NENHUM)"), TipoEntrada::Inteiro, false}},
        .tratador = Tratador{s("T039110"), s("GRAVAR_FISCAL_ARQLF_RELNOTA"), QString()},
    });
}

}  // namespace korv::devtools::repair
