// The compact fiscal settings screens: one layout (registration, fiscal
// document kind, the SPED fields) on the installation's CONFDRU_FISCAL row,
// and one profile per module.
#include "settings/fiscal_telas.h"
#include "settings/parametros_sistema.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <iterator>

namespace korv::modulos {

namespace {

#define N(a) int(std::size(a))

// The SPED fields of the company.
#define CAMPOS_SPED(pai)                                                                                               \
    {Elem::Combo, "CMBNATPJ", pai, "NATUREZA DA PESSOA JURIDICA"}, {Elem::Rotulo, "LBLNATPJ", pai},                    \
        {Elem::Combo, "CMBATPROP", pai, "TIPO DE ATIVIDADE PREPODERANTE"}, {Elem::Rotulo, "LBLATPROP", pai},           \
        {Elem::Combo, "CMBINCIDENCIATRIBPISCOFINS", pai, "INCIDENCIA TRIBUTARIA PIS/COFINS NO PERIODO"},               \
        {Elem::Rotulo, "LBLITPC", pai},                                                                                \
        {Elem::Combo, "CMBMETODODSAPRCREDCOMUNS", pai, "MERTODOS DE APROPRIAÇÃO DE CREDITOS COMUNS"},                  \
        {Elem::Rotulo, "Label14", pai},                                                                                \
        {Elem::Combo, "CMBTIPOCONTRIBUICAOAPPER", pai, "TIPO DE CONTRIBUIÇÃO APURADA NO  PERIODO"},                    \
        {Elem::Rotulo, "Label15", pai}, {Elem::Combo, "Combo2", pai, "CONVENIO ICMS 115/2003"},                        \
        {Elem::Combo, "Combo3", pai, "APURACAO IPI"}, {Elem::Texto, "TXTSUFRAMA", pai, "SUFRAMA"},                     \
        {Elem::Combo, "CMBPERFIL", pai, "PERFIL"}, {Elem::Rotulo, "LBLPERFIL", pai},                                   \
        {Elem::Combo, "CMBTIPODEATIVIDADE", pai, "TIPO DE ATIVIDADE"}, {Elem::Rotulo, "LBLCODATIVIDADE", pai},

// The layout, with the caption of the document-kind tab.
#define ELEMENTOS_COMPACTOS(escrita)                                                                                   \
    {Elem::Aba, "FRAGERAL", nullptr, "Configuração SPED"},                                                            \
        {Elem::Quadro, "FRAREGISTRO", "FRAGERAL", "REGISTRO"},                                                         \
        {Elem::Rotulo, "Label1", "FRAREGISTRO", "REGISTRADO PARA:"}, {Elem::Rotulo, "LBLREGISTRO", "FRAREGISTRO"},     \
        {Elem::Aba, "FRADOCUMENTOFISCAL_NFe", nullptr, escrita},                                                       \
        {Elem::Quadro, "FRATIPONF", "FRADOCUMENTOFISCAL_NFe", "TIPO DE NOTA FISCAL"},                                  \
        {Elem::Combo, "CMBDOCUMENTOFISCAL", "FRATIPONF"}, {Elem::Rotulo, "LBLMOD", "FRATIPONF"},                       \
        {Elem::Aba, "FRADETALHE", nullptr, "SPED"}, {Elem::Abas, "TABDETALHE", "FRADETALHE"},                          \
        {Elem::Aba, "FRASPED", "TABDETALHE", "FISCAL"},                                                                \
        CAMPOS_SPED("FRASPED")                                                                                         \
        {Elem::Aba, "FRAPISCOFINS", "TABDETALHE", "PIS/COFINS"},         \
        {Elem::Aba, "FRASPEDCONTABIL", "TABDETALHE", "SPED CONTABIL"},                                                 \
        {Elem::Aba, "FRAESOCIAL", "TABDETALHE", "eSOCIAL"},

const Elemento ELEM_COMPACTO[] = {ELEMENTOS_COMPACTOS("Escrituração Fiscal")};
const Elemento ELEM_CHAOFABR[] = {ELEMENTOS_COMPACTOS("&Escrituração Fiscal")};

#undef ELEMENTOS_COMPACTOS

// The three codes the layout carries; a name not in its table gives 0.
// A legal nature not found keeps its code; the other names give 0.
const Ligacao LIGA_COMPACTO[] = {
    {"ATPROP", Liga::Codigo, "CMBATPROP", nullptr, nullptr, nullptr, nullptr, "LBLATPROP", "FISCALZTR_ATPROP", "ATPROP",
     "NOME_ATPROP", nullptr, "CMBATPROP_Click", 39},
    {"NATPJ", Liga::Codigo, "CMBNATPJ", nullptr, nullptr, nullptr, nullptr, "LBLNATPJ", "FISCALZTR_NATPJ", "NATPJ",
     "NOME_NATPJ", nullptr, "CMBNATPJ_Click", 4, nullptr, true},
    {"MDF", Liga::Codigo, "CMBDOCUMENTOFISCAL", nullptr, nullptr, nullptr, nullptr, "LBLMOD",
     "FISCALZTR_MODELODOCFISCAL", "MDF", "MODELO_FISCAL", nullptr, "CMBDOCUMENTOFISCAL_Click", 19},
    // The chosen bookkeeping profile and activity show their code; not stored.
    {nullptr, Liga::ComboValor, "CMBPERFIL", "PERFIL A=A|PERFIL B=B|PERFIL C=C", nullptr, nullptr, nullptr, "LBLPERFIL",
     nullptr, nullptr, nullptr, nullptr, "CMBPERFIL_Click", 35},
    {nullptr, Liga::ComboValor, "CMBTIPODEATIVIDADE",
     "0 – Industrial ou equiparado a industrial=0|1 – Outros.=1", nullptr, nullptr, nullptr, "LBLCODATIVIDADE",
     nullptr, nullptr, nullptr, nullptr, "CMBTIPODEATIVIDADE_Click ", 36},
};
const Lista LISTA_COMPACTO[] = {
    {"CMBDOCUMENTOFISCAL", nullptr, nullptr, "FISCALZTR_MODELODOCFISCAL", "MODELO_FISCAL"},
    {"CMBNATPJ", nullptr, nullptr, "FISCALZTR_NATPJ", "NOME_NATPJ"},
    {"CMBATPROP", nullptr, nullptr, "FISCALZTR_ATPROP", "NOME_ATPROP"},
    {"Combo2", nullptr, "SIM/NAO"},
    {"Combo3", nullptr, "MENSAL/DECENDIAL"},
    {"CMBPERFIL", "PERFIL A|PERFIL B|PERFIL C"},
    {"CMBTIPODEATIVIDADE", "0 – Industrial ou equiparado a industrial|1 – Outros."},
};
const Verificacao VERIF_COMPACTO[] = {
    {"CMBDOCUMENTOFISCAL", "FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"},
};

// Every member keeps the full fiscal screen's error-location codes; in the
// installation chain AVANÇAR checks, saves and goes on at finance. Routine
// numbers: load, identify, start, clear, lists, display, objects, buttons,
// checks, save, apply, alter, advance, exit, operation, cancel, operation
// kinds, loader.
#define COMPACTO(classe, titulo, painel, alterar, cfs, formulario, elementos)                                         \
    {{classe, titulo, painel, "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA", alterar, "S-0103-00025", "BtSair_Click", \
      "S-0103-00024"},                                                                                                 \
     cfs, formulario, "S-0103-", 5, {0, 1, 2, 3, 4, 31, 6, 5, 7, 20, 22, 17, 26, 25, 40, 41, 0, 23},                 \
     "GRAVAR_CONFDRU_FISCAL", "CONFDRU_FISCAL", "cRSS", "CONFDRU", elementos, N(elementos), LIGA_COMPACTO,            \
     N(LIGA_COMPACTO), LISTA_COMPACTO, N(LISTA_COMPACTO), VERIF_COMPACTO, N(VERIF_COMPACTO), nullptr, 0, nullptr, 5,   \
     true, false, "NÃO", true, ATUALIZAR_CONFDRU_FISCAL, "ATUALIZAR_CONFDRU"}

const PerfilModulo PERFIS[] = {
    COMPACTO("SIS_FRMCONF_SPED", "SPED", "PAINEL DE CONTROLE-SPED", "18612", 126, "CONFIG_SPED", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_CSMIDOR_FRTCX", "SPED", "PAINEL DE CONTROLE-CSMIDOR-FRT CXA", "18614", 306,
             "CONFIG_CSMIDOR_FRTCX", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_SGI", "SPED", "PAINEL DE CONTROLE-SGI", "18616", 307, "CONFIG_SGI", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_CSMIDOR_RET", "SPED", "PAINEL DE CONTROLE-CSMIDOR-RETAGUARDA", "18618", 547,
             "CONFIG_CSMIDOR_RET", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_GWEBSEFAZ", "WEB SEFAZ", "PAINEL DE CONTROLE-GWEB SEFAZ", "18620", 308, "CONFIG_WEBSEFAZ",
             ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_CONTAB", "SPED", "PAINEL DE CONTROLE-CONTAB", "18622", 311, "CONFIG_CONTAB", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_FERRAMENTARIA", "FERRAMENTARIA", "PAINEL DE CONTROLE-FERRAMENTARIA", "18624", 262,
             "CONFIG_FERRAMENTARIA", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_CHAOFABR", "SPED", "PAINEL DE CONTROLE-CHAO DE FABRICA", "18626", 309, "CONFIG_CHAOFABR",
             ELEM_CHAOFABR),
};

#undef COMPACTO

// ---- The full fiscal settings screen ---------------------------------------------------------

const Elemento ELEM_FISCAL[] = {
    {Elem::Aba, "FRAGERAL", nullptr, "Configuração Fiscal"},
    {Elem::Quadro, "FRAREGISTRO", "FRAGERAL", "REGISTRO"},
    {Elem::Rotulo, "Label1", "FRAREGISTRO", "REGISTRADO PARA:"},
    {Elem::Rotulo, "LBLREGISTRO", "FRAREGISTRO"},
    {Elem::Quadro, "FRARTRIBUTARIO", "FRAGERAL", "REGIME TRIBUTARIO"},
    {Elem::Combo, "CMBREGIME_TRIBUTARIO", "FRARTRIBUTARIO"},
    {Elem::Rotulo, "LBLcRT", "FRARTRIBUTARIO"},
    {Elem::Quadro, "FRATRIBUTACAO", "FRAGERAL", "TRIBUTACAO"},
    {Elem::Combo, "CMBTRIBUTACAO", "FRATRIBUTACAO"},
    {Elem::Rotulo, "LBLcTF", "FRATRIBUTACAO"},
    {Elem::Quadro, "FRAALIQUOTASFAT", "FRAGERAL", "ALIQUOTAS POR FATURAMENTO"},
    {Elem::Combo, "CMBREGIMEAPIMPOSTOS", "FRAALIQUOTASFAT", "REGIME DE APURAÇÃO DOS IMPOSTOS"},
    {Elem::Rotulo, "LBLRA", "FRAALIQUOTASFAT"},
    {Elem::Texto, "TXTALQPIS", "FRAALIQUOTASFAT", "PIS %"},
    {Elem::Texto, "TXTALQCONFINS", "FRAALIQUOTASFAT", "COFINS %"},
    {Elem::Texto, "TXTALQCSOCIAL", "FRAALIQUOTASFAT", "CONTRIBUIÇÃO SOCIAL %"},
    {Elem::Texto, "TXTALQIRVDA", "FRAALIQUOTASFAT", "IMPOSTO DE RENDA S/ VENDA %"},
    {Elem::Texto, "TXTALQIRSERV", "FRAALIQUOTASFAT", "IMPOSTO DE RENDA S/ SERVIÇO %"},
    {Elem::Quadro, "FRAALIQUOTASSIMPLES", "FRAGERAL", "ALIQUOTAS"},
    {Elem::Texto, "TXTALQSIMPLES", "FRAALIQUOTASSIMPLES", "ALIQUOTA DO SIMPLES %"},
    {Elem::Texto, "TXTALQCREDSM", "FRAALIQUOTASSIMPLES", "ALIQUOTA DE CREDITO DO SIMPLES %"},
    {Elem::Quadro, "FRACONTROLEFISCAL", "FRAGERAL", "CONTROLE FISCAL"},
    {Elem::Opcao, "OPTREGISTRO", "FRACONTROLEFISCAL",
     "LIBERAR PARA CONTROLE DE SAIDA -CM/EM/CLIENTE RETIRA -APOS O REGISTRO DA NOTA FISCAL"},
    {Elem::Opcao, "OPTCTRLARFISCAL", "FRACONTROLEFISCAL",
     "LIBERAR A EMISSAO DE COLETA/ENTREGA/CLIENTE RETIRA SOMENTE COM LIBERAÇÃO DA ETIQUETA DE NF", true},
    {Elem::Quadro, "FRALEITURAETQNF", "FRACONTROLEFISCAL", "LEITURA DA ETIQUETA DA NOTA FISCAL"},
    {Elem::Opcao, "OPTDIGITA", "FRALEITURAETQNF", "PERMITIR DIGITAR A ETIQUETA DE CODIGO DE BARRAS"},
    {Elem::Opcao, "OPTLBSIM", "FRALEITURAETQNF", "SOMENTE LEITURA DA ETIQUETA DE CODIGO DE BARRAS", true},
    {Elem::Aba, "FRAESCRITA", nullptr, "Escrituração Fiscal"},
    {Elem::Quadro, "FRATIPONF", "FRAESCRITA", "TIPO DE NOTA FISCAL"},
    {Elem::Combo, "CMBDOCUMENTOFISCAL", "FRATIPONF"},
    {Elem::Rotulo, "LBLMOD", "FRATIPONF"},
    {Elem::Texto, "TXTNLNFA1", "FRATIPONF", "NR DE LINHAS DA NOTA FISCAL MODELO A1"},
    {Elem::Aba, "FRADOCUMENTOFISCAL", nullptr, "Documento Fiscal"},
    {Elem::Abas, "TABFISCAL", "FRADOCUMENTOFISCAL"},
    {Elem::Aba, "FRADF_NFe", "TABFISCAL", "NFe"},
    {Elem::Combo, "CMBPROCESSOENFe", "FRADF_NFe", "PROCESSO DE EMISSÃO DA NFe"},
    {Elem::Rotulo, "LBLTIPOPROCESSONFE", "FRADF_NFe"},
    {Elem::Texto, "TXTVERSAO", "FRADF_NFe", "VERSÃO DO PROCESSO DE EMISSÃO"},
    {Elem::Combo, "CMBAMBIENTE", "FRADF_NFe", "IDENTIFICAÇÃO AMBIENTE"},
    {Elem::Rotulo, "LBLCODAMBIENTE", "FRADF_NFe"},
    {Elem::Combo, "CMBFORMATOIMPR", "FRADF_NFe", "FORMATO DE IMPRESSÃO DANFE"},
    {Elem::Rotulo, "LBLCODFORIMPRESSAO", "FRADF_NFe"},
    {Elem::Texto, "TXTSERIENFe", "FRADF_NFe", "SERIE  NFe"},
    {Elem::Texto, "TXTEMAILRECEPCAONFe", "FRADF_NFe", "EMAIL DE RECEBIMENTO DA NFe"},
    {Elem::Quadro, "FRAARQUIVO", "FRADF_NFe", "ARQUIVO DA NFe P/EMITIR"},
    {Elem::Texto, "LBLARQUIVONFE", "FRAARQUIVO"},
    {Elem::Quadro, "Frame3", "FRADF_NFe", "ARQUIVO NFe RECEBIDAS"},
    {Elem::Texto, "LBLARQUIVONFERECEBIDAS", "Frame3"},
    {Elem::Quadro, "Frame4", "FRADF_NFe", "ARQUIVO NFe EMITIDAS"},
    {Elem::Texto, "LBLARMAZENAMENTONFE", "Frame4"},
    {Elem::Aba, "FRADF_NFSe", "TABFISCAL", "NFSe"},
    {Elem::Quadro, "FRASERVICO", "FRADF_NFSe", "SERVIÇOS"},
    {Elem::Caixa, "CheckPRESTSERV", "FRASERVICO", "PRESTADOR DE SERVIÇO"},
    {Elem::Rotulo, "LBLMALQISS", "FRASERVICO", "ALIQUOTA DO ISS"},
    {Elem::Texto, "TXTALIQISS", "FRASERVICO"},
    {Elem::Combo, "CMBCULTURA", "FRADF_NFSe", "INCENTIVADOR CULTURA"},
    {Elem::Combo, "CMBREGIMEESPECIALTRIB", "FRADF_NFSe", "CODIGO DE IDENTIFICAÇÃO DO REGIME ESPECIAL DE TRIBUTAÇÃO"},
    {Elem::Rotulo, "LBLRETNFSe", "FRADF_NFSe"},
    {Elem::Aba, "FRADF_CFe", "TABFISCAL", "CFe/SAT"},
    {Elem::Aba, "FRADF_CTe", "TABFISCAL", "CTe"},
    CAMPOS_SPED("FRADF_CTe")
    {Elem::Aba, "FRADF_MDFe", "TABFISCAL", "MDFe"},
    {Elem::Aba, "FRADF_DFe", "TABFISCAL", "DFe"},
};

#define CODIGO(col, combo, rotulo, tabela, codigo, nome, n)                                                            \
    {col, Liga::Codigo, combo, nullptr, nullptr, nullptr, nullptr, rotulo, tabela, codigo, nome, nullptr, combo "_Click", n}
#define TAXA(col, caixa) {col, Liga::Decimal, caixa, nullptr, "0"}
#define LISTA_CODIGO(col, combo, itens, rotulo, clique, n)                                                             \
    {col, Liga::ComboValor, combo, itens, nullptr, nullptr, nullptr, rotulo, nullptr, nullptr, nullptr, nullptr, clique, n}

const char *const ITENS_AMBIENTE = "1-PRODUÇÃO|2-HOMOLOGAÇÃO";
const char *const ITENS_PROCESSO =
    "0-EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE|1-ENISSAO DA NFE AVULSA PELO FISCO|2-EMISSÃO DE NFe AVULSA PELO "
    "CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO|3-EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM "
    "APLICATIVO FORNECIDO PELO FISCO";
const char *const ITENS_FORMATO = "0-SEM GERAÇÃO DANFE|1-RETRATO|2-PAISSAGEM|3-DANFE SIMPLIFICADO|4-DANFE NFCe|5-DANFE "
                                  "NFCe C/MSG ELETRONICA";

// In the order the save writes the row.
const Ligacao LIGA_FISCAL[] = {
    CODIGO("cRT", "CMBREGIME_TRIBUTARIO", "LBLcRT", "FISCALZTR_CRT", "cRT", "REGIME_TRIBUTARIO", 8),
    CODIGO("cTF", "CMBTRIBUTACAO", "LBLcTF", "FISCALZTR_CRT_TRIBUTACAO", "CTF", "TRIBUTACAO_FISCAL", 37),
    CODIGO("ATPROP", "CMBATPROP", "LBLATPROP", "FISCALZTR_ATPROP", "ATPROP", "NOME_ATPROP", 39),
    // A legal nature not found keeps its code.
    {"NATPJ", Liga::Codigo, "CMBNATPJ", nullptr, nullptr, nullptr, nullptr, "LBLNATPJ", "FISCALZTR_NATPJ", "NATPJ",
     "NOME_NATPJ", nullptr, "CMBNATPJ_Click", 4, nullptr, true},
    CODIGO("RETNFSe", "CMBREGIMEESPECIALTRIB", "LBLRETNFSe", "FISCALZTR_NFSe_REGESPTRIBUTACAO", "RETNFSe",
           "NOME_RETNFSe", 7),
    {"NLNFA1", Liga::Inteiro, "TXTNLNFA1"},
    TAXA("pSN", "TXTALQSIMPLES"),
    TAXA("pISS", "TXTALIQISS"),
    TAXA("pPIS", "TXTALQPIS"),
    TAXA("pCOFINS", "TXTALQCONFINS"),
    TAXA("pCS", "TXTALQCSOCIAL"),
    TAXA("pIRV", "TXTALQIRVDA"),
    TAXA("pIRS", "TXTALQIRSERV"),
    CODIGO("MDF", "CMBDOCUMENTOFISCAL", "LBLMOD", "FISCALZTR_MODELODOCFISCAL", "MDF", "MODELO_FISCAL", 19),
    {"SERIE", Liga::Texto, "TXTSERIENFe"},
    LISTA_CODIGO("tpAmb", "CMBAMBIENTE", "1-PRODUÇÃO=1|2-HOMOLOGAÇÃO=2", "LBLCODAMBIENTE", "CMBAMBIENTE_Click", 38),
    LISTA_CODIGO("procEmi", "CMBPROCESSOENFe",
                 "0-EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE=0|1-ENISSAO DA NFE AVULSA PELO FISCO=1|2-EMISSÃO DE "
                 "NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO=2|3-EMISSAO DA NFE "
                 "AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO=3",
                 "LBLTIPOPROCESSONFE", "CMBPROCESSOENFe_Click", 5),
    {"verProc", Liga::Texto, "TXTVERSAO"},
    LISTA_CODIGO("tpImp", "CMBFORMATOIMPR",
                 "0-SEM GERAÇÃO DANFE=0|1-RETRATO=1|2-PAISSAGEM=2|3-DANFE SIMPLIFICADO=3|4-DANFE NFCe=4|5-DANFE "
                 "NFCe C/MSG ELETRONICA=5",
                 "LBLCODFORIMPRESSAO", "CMBFORMATOIMPR_Click", 2),
    {"LOCAL_NFE", Liga::Pasta, "LBLARQUIVONFE"},
    {"LOCAL_ARMZNFe", Liga::Pasta, "LBLARMAZENAMENTONFE"},
    {"LOCAL_RECEBENFe", Liga::Pasta, "LBLARQUIVONFERECEBIDAS"},
    {"EMAIL_NFe", Liga::Texto, "TXTEMAILRECEPCAONFe"},
    {"ICULTURA", Liga::Combo, "CMBCULTURA"},
    // "S" label read by the bar-code reader only, "L" label typed too, "N"
    // released once the invoice is registered.
    {"CLNF", Liga::Opcoes, "OPTLBSIM=S|OPTDIGITA=L", "OPTREGISTRO", "L", "OPTCTRLARFISCAL", "N"},
    // Codes shown and not stored.
    CODIGO(nullptr, "CMBREGIMEAPIMPOSTOS", "LBLRA", "FISCALZTR_REGAPURAIMPOSTO", "RAI", "RA_IMPOSTOS", 6),
    LISTA_CODIGO(nullptr, "CMBPERFIL", "PERFIL A=A|PERFIL B=B|PERFIL C=C", "LBLPERFIL", "CMBPERFIL_Click", 35),
    LISTA_CODIGO(nullptr, "CMBTIPODEATIVIDADE", "0 – Industrial ou equiparado a industrial=0|1 – Outros.=1",
                 "LBLCODATIVIDADE", "CMBTIPODEATIVIDADE_Click ", 36),
};

#undef CODIGO
#undef TAXA
#undef LISTA_CODIGO

const Lista LISTA_FISCAL[] = {
    {"CMBREGIME_TRIBUTARIO", nullptr, nullptr, "FISCALZTR_CRT", "REGIME_TRIBUTARIO"},
    {"CMBTRIBUTACAO", nullptr, nullptr, "FISCALZTR_CRT_TRIBUTACAO", "TRIBUTACAO_FISCAL", "KORVANDE", "CRT", "LBLcRT"},
    {"CMBDOCUMENTOFISCAL", nullptr, "Nota Fiscal Eletrônica-Nfe", "FISCALZTR_MODELODOCFISCAL", "MODELO_FISCAL",
     "KORVANDE", nullptr, nullptr, true},
    {"CMBFORMATOIMPR", ITENS_FORMATO},
    {"CMBAMBIENTE", ITENS_AMBIENTE},
    {"CMBPROCESSOENFe", ITENS_PROCESSO},
    {"CMBREGIMEAPIMPOSTOS", nullptr, nullptr, "FISCALZTR_REGAPURAIMPOSTO", "RA_IMPOSTOS"},
    {"CMBNATPJ", nullptr, nullptr, "FISCALZTR_NATPJ", "NOME_NATPJ"},
    {"CMBATPROP", nullptr, nullptr, "FISCALZTR_ATPROP", "NOME_ATPROP"},
    {"CMBREGIMEESPECIALTRIB", nullptr, nullptr, "FISCALZTR_NFSe_REGESPTRIBUTACAO", "NOME_RETNFSe"},
    {"CMBCULTURA", "SIM|NÃO"},
    {"CMBPERFIL", "PERFIL A|PERFIL B|PERFIL C"},
    {"CMBTIPODEATIVIDADE", "0 – Industrial ou equiparado a industrial|1 – Outros."},
    {"Combo2", nullptr, "SIM/NAO"},
    {"Combo3", nullptr, "MENSAL/DECENDIAL"},
};

#define NFE "CMBDOCUMENTOFISCAL", "Nota Fiscal Eletrônica-Nfe"
const Verificacao VERIF_FISCAL[] = {
    {"CMBDOCUMENTOFISCAL", "FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"},
    {"TXTNLNFA1", "FAVOR INFORMAR O  NR DE LINHAS DA NOTA FISCAL !", "CMBDOCUMENTOFISCAL", "MODELO A1"},
    {"LBLTIPOPROCESSONFE", "FAVOR INFORMAR O PROCESSO DE EMISSÃO DA NFe !", NFE},
    {"TXTVERSAO", "FAVOR INFORMAR A VERSÃO PROCESSO DE EMISSÃO DA NFe !", NFE},
    {"LBLCODAMBIENTE", "FAVOR INFORMAR O AMBIENTE DE EMISSÃO DA NFe !", NFE},
    {"LBLCODFORIMPRESSAO", "FAVOR INFORMAR O FORMATO DE IMPRESSAO DA NFe !", NFE},
    {"LBLARQUIVONFE", "FAVOR INFORMAR O LOCAL ONDE SERA ARMAZENADO O ARQUIVO TXT OU XML  DA NFe !", NFE},
    {"LBLARMAZENAMENTONFE", "FAVOR INFORMAR O LOCAL ONDE SERA ARQUIVO A NFe TRANSMITIDAS !", NFE},
    {"TXTEMAILRECEPCAONFe", "FAVOR INFORMAR O EMAIL DE RECEBIMENTO DA NFe !", NFE},
    {"LBLARQUIVONFERECEBIDAS", "FAVOR INFORMAR O LOCAL ONDE SERÃO ARQUIVADAS OS ARQUIVOS DE  NFe RECEBIDOS !", NFE},
    {"TXTALQPIS", "FAVOR INFORMAR A ALIQUOTA DO PIS !", "LBLcRT", "3"},
    {"TXTALQCSOCIAL", "FAVOR INFORMAR A ALIQUOTA DA CONTRIBUIÇÃO SOCIAL !", "LBLcRT", "3"},
    {"TXTALQCONFINS", "FAVOR INFORMAR A ALIQUOTA DO CONFIMS !", "LBLcRT", "3"},
    {"TXTALQIRSERV", "FAVOR INFORMAR A ALIQUOTA DO IMPOSTO SOBRE O SERVIÇO !", "LBLcRT", "3"},
    {"TXTALQIRVDA", "FAVOR INFORMAR A ALIQUOTA DO IMPOSTO SOBRE A VENDA !", "LBLcRT", "3"},
    {"TXTALQSIMPLES", "FAVOR INFORMAR A ALIQUOTA DO SIMPLES !", "LBLcRT", "!3"},
    {"TXTALIQISS", "FAVOR INFORMAR A ALIQUOTA DO ISS !", "CheckPRESTSERV", "1"},
};
#undef NFE

// The rates of the regime; the ISS rate of a service provider; the label
// reading of the fiscal release.
const Visibilidade VIS_FISCAL[] = {
    {"LBLcRT", "3", "FRAALIQUOTASFAT"},
    {"LBLcRT", "!3", "FRAALIQUOTASSIMPLES"},
    {"CheckPRESTSERV", nullptr, "TXTALIQISS|LBLMALQISS"},
    {"OPTCTRLARFISCAL", nullptr, "FRALEITURAETQNF"},
};

const PerfilModulo PERFIL_FISCAL = {
    {"SIS_FRMCONFIGURACAO_FISCAL", "FRMCONFFISCAL", "PAINEL DE CONTROLE-FISCAL",
     "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA", "1860", "S-0103-00025", "BtSair_Click", "S-0103-00024"},
    103, "CONFIG_FISCAL", "S-0103-", 5, {0, 1, 2, 3, 4, 31, 6, 5, 7, 20, 22, 17, 26, 25, 40, 41, 0, 23},
    "GRAVAR_CONFDRU_FISCAL", "CONFDRU_FISCAL", "cRSS", "CONFDRU", ELEM_FISCAL, N(ELEM_FISCAL), LIGA_FISCAL,
    N(LIGA_FISCAL), LISTA_FISCAL, N(LISTA_FISCAL), VERIF_FISCAL, N(VERIF_FISCAL), VIS_FISCAL, N(VIS_FISCAL), nullptr, 5,
    true, false, "NÃO", false, ATUALIZAR_CONFDRU_FISCAL, "ATUALIZAR_CONFDRU"};

#undef CAMPOS_SPED
#undef N

const PerfilModulo &perfilFiscal(int i) { return PERFIS[i]; }

}  // namespace

const PerfilModulo &perfilFiscalCompleto() { return PERFIL_FISCAL; }

const PerfilModulo *perfisFiscais(int *n) {
    *n = int(std::size(PERFIS));
    return PERFIS;
}

}  // namespace korv::modulos

namespace korv {

using modulos::perfilFiscal;

SIS_FRMCONF_SPED::SIS_FRMCONF_SPED() : ModuloConfiguracao(perfilFiscal(0)) {}
SIS_FRMCONF_CSMIDOR_FRTCX::SIS_FRMCONF_CSMIDOR_FRTCX() : ModuloConfiguracao(perfilFiscal(1)) {}
SIS_FRMCONF_SGI::SIS_FRMCONF_SGI() : ModuloConfiguracao(perfilFiscal(2)) {}
SIS_FRMCONF_CSMIDOR_RET::SIS_FRMCONF_CSMIDOR_RET() : ModuloConfiguracao(perfilFiscal(3)) {}
SIS_FRMCONF_GWEBSEFAZ::SIS_FRMCONF_GWEBSEFAZ() : ModuloConfiguracao(perfilFiscal(4)) {}
SIS_FRMCONF_CONTAB::SIS_FRMCONF_CONTAB() : ModuloConfiguracao(perfilFiscal(5)) {}
SIS_FRMCONF_FERRAMENTARIA::SIS_FRMCONF_FERRAMENTARIA() : ModuloConfiguracao(perfilFiscal(6)) {}
SIS_FRMCONF_CHAOFABR::SIS_FRMCONF_CHAOFABR() : ModuloConfiguracao(perfilFiscal(7)) {}

SIS_FRMCONFIGURACAO_FISCAL::SIS_FRMCONFIGURACAO_FISCAL() : ModuloConfiguracao(modulos::perfilFiscalCompleto()) {
    // The NF-e series: at most three digits.
    auto *serie = c<QLineEdit>("TXTSERIENFe");
    serie->setMaxLength(3);
    serie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), serie));
    // An e-mail address is kept in lower case.
    manterMinusculas(c<QLineEdit>("TXTEMAILRECEPCAONFe"));
}

}  // namespace korv
