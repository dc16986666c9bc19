#pragma once
// The fields the compact fiscal layout and the full fiscal screen share: the
// frames where a file would be made and the SPED fields of the company.
#include "settings/modulo_configuracao.h"

#include <iterator>

#define N(a) int(std::size(a))

// A frame where a file would be made: a drive list and a folder list under
// it, which nothing moves, reads or stores.
#define CAMPOS_PASTA(quadro_, legenda_, unidades_, pasta_, pai_)                                                       \
    {.tipo = Elem::Quadro, .nome = quadro_, .pai = pai_, .legenda = legenda_},                                         \
    {.tipo = Elem::Unidades, .nome = unidades_, .pai = quadro_},                                                       \
    {.tipo = Elem::Pastas, .nome = pasta_, .pai = quadro_},

// The SPED fields of the company, in two columns read top to bottom: each
// field under its heading, a list's code label beside it; the folder frame
// of the SPED file under the right column. A member may caption the
// agreement and IPI lists to their left (`convenioAcima_` false).
#define LISTA_SPED(nome_, pai_, legenda_, lbl_)                                                                        \
    {.tipo = Elem::Combo, .nome = nome_, .pai = pai_, .legenda = legenda_, .acima = true, .lbl = lbl_}
#define CODIGO_SPED(nome_, pai_) {.tipo = Elem::Rotulo, .nome = nome_, .pai = pai_, .aoLado = true}
#define CAMPOS_SPED_(pai_, convenioAcima_)                                                                             \
    {.tipo = Elem::Coluna, .nome = pai_ "_ESQUERDA", .pai = pai_},                                                     \
    LISTA_SPED("CMBNATPJ", pai_ "_ESQUERDA", "NATUREZA DA PESSOA JURIDICA", 6),                                        \
    CODIGO_SPED("LBLNATPJ", pai_ "_ESQUERDA"),                                                                         \
    LISTA_SPED("CMBATPROP", pai_ "_ESQUERDA", "TIPO DE ATIVIDADE PREPODERANTE", 2),                                    \
    CODIGO_SPED("LBLATPROP", pai_ "_ESQUERDA"),                                                                        \
    LISTA_SPED("CMBINCIDENCIATRIBPISCOFINS", pai_ "_ESQUERDA", "INCIDENCIA TRIBUTARIA PIS/COFINS NO PERIODO", 3),      \
    CODIGO_SPED("LBLITPC", pai_ "_ESQUERDA"),                                                                          \
    LISTA_SPED("CMBMETODODSAPRCREDCOMUNS", pai_ "_ESQUERDA", "MERTODOS DE APROPRIAÇÃO DE CREDITOS COMUNS", 4),         \
    CODIGO_SPED("Label14", pai_ "_ESQUERDA"),                                                                          \
    LISTA_SPED("CMBTIPOCONTRIBUICAOAPPER", pai_ "_ESQUERDA", "TIPO DE CONTRIBUIÇÃO APURADA NO  PERIODO", 5),           \
    CODIGO_SPED("Label15", pai_ "_ESQUERDA"),                                                                          \
    {.tipo = Elem::Combo, .nome = "Combo2", .pai = pai_ "_ESQUERDA", .legenda = "CONVENIO ICMS 115/2003",              \
     .acima = convenioAcima_, .lbl = 9},                                                                               \
    {.tipo = Elem::Combo, .nome = "Combo3", .pai = pai_ "_ESQUERDA", .legenda = "APURACAO IPI",                        \
     .acima = convenioAcima_, .lbl = 10},                                                                              \
    {.tipo = Elem::Coluna, .nome = pai_ "_DIREITA", .pai = pai_},                                                      \
    {.tipo = Elem::Texto, .nome = "TXTSUFRAMA", .pai = pai_ "_DIREITA", .legenda = "SUFRAMA", .acima = true,           \
     .lbl = 7},                                                                                                        \
    LISTA_SPED("CMBPERFIL", pai_ "_DIREITA", "PERFIL", 8),                                                             \
    CODIGO_SPED("LBLPERFIL", pai_ "_DIREITA"),                                                                         \
    LISTA_SPED("CMBTIPODEATIVIDADE", pai_ "_DIREITA", "TIPO DE ATIVIDADE", 12),                                        \
    CODIGO_SPED("LBLCODATIVIDADE", pai_ "_DIREITA"),                                                                   \
    CAMPOS_PASTA("Frame6", "ARQUIVO ONDE SERA GERADO SPED", "Drive4", "DIRARQUIVOSPED", pai_ "_DIREITA")               \
    {.tipo = Elem::Rotulo, .nome = "Label16", .pai = "Frame6"},
#define CAMPOS_SPED(pai_) CAMPOS_SPED_(pai_, true)

// The display's read of the company's live row: the row, its one-to-one
// tables (coupon, transport document, bookkeeping and its model,
// utility-bill credits, NF-e, NFS-e) and the regime's name, on the settings
// database. A missing table row reads as nulls. The full screen reads the
// NFS-e's received folder between the two halves; its compact copies do not.
#define LEITURA_FISCAL_ANTES                                                                                           \
    "Select A.idFISCAL, A.cRSS, A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, A.UF_Orig, A.NFCBR, A.ICEF, A.ICEF_VDA, "   \
    "A.ICEF_SERV, A.CLNF, A.PSCM, A.OFE_Petroleo, A.OFE_Veiculo, A.OFE_Armas, A.OFE_Farmacia, "                        \
    "A1.IDmDF AS IDmDF_CFe, A1.cModSat, A1.cModImp, A1.LOCAL_CFe, A1.SERIE_SAT, A1.CODATIVSAT, A1.CNPJ_SH, "           \
    "A1.signAC, "                                                                                                      \
    "A2.LOCAL_CTe, A2.IDmDF AS IDmDF_CTe, A2.procEmi AS procEmi_CTe, A2.verProc AS verProc_CTe, A2.LOCAL_ARMZ_CTe, "   \
    "A2.LOCAL_REC_CTe, A2.EMAIL_CTe, "                                                                                 \
    "A3.IND_APUR, A3.Cont_IPI, A3.ESTQ_EMBALAGEM, A3.ESQT_REPARO, "                                                    \
    "A31.mDF, "                                                                                                        \
    "A4.LCDF_AGUA, A4.pCredICMS_AGUA, A4.LCDF_LUZ, A4.pCredICMS_LUZ, A4.LCDF_GAS, A4.pCredICMS_GAS, A4.LCDF_COM, "     \
    "A4.pCredICMS_COM, A4.LCDF_TEL, A4.pCredICMS_TEL, "                                                                \
    "A5.IDmDF AS IDmDF_NFe, A5.cUF, A5.serie, A5.tpAmb, A5.procEmi AS procEmi_NFe, A5.verProc AS verProc_NFe, "        \
    "A5.tpImp, A5.CNPJ_EMIT, A5.F_DFENFe, A5.LOCAL_NFe, A5.LOCAL_ARMZNFe, A5.LOCAL_RECEBENFe, A5.EMAIL_NFe, "          \
    "A6.IDmDF AS IDmDF_NFSe, A6.RETNFSe, A6.RNF_TP, A6.CLNF, A6.CLIST_SERV, A6.ICULTURA, A6.ENF, A6.LOCAL_NFSe, "      \
    "A6.SERIE_NFSe, A6.TPAMBIENTE_NFSe, A6.procEmi AS procEmi_NFSe, A6.verProc AS verProc_NFSe, A6.LOCAL_ARMZNFSe, "
#define LEITURA_FISCAL_DEPOIS                                                                                          \
    "A6.EMAIL_NFSe, "                                                                                                  \
    "B.REGIME_TRIBUTARIO"                                                                                              \
    " from CONFDRU_FISCAL A"                                                                                           \
    " left join confdru_fiscal_cfe A1 on A1.idFISCAL = A.idFISCAL"                                                     \
    " left join confdru_fiscal_cte A2 on A2.idFISCAL = A.idFISCAL"                                                     \
    " left join confdru_fiscal_escrita_fiscal A3 on A3.idFISCAL = A.idFISCAL"                                          \
    " left join confdru_fiscal_escrita_fiscal_modelo A31 on A31.idFISCAL = A3.idFISCAL"                                \
    " left join confdru_fiscal_lcdf A4 on A4.idFISCAL = A.idFISCAL"                                                    \
    " left join confdru_fiscal_nfe A5 on A5.idFISCAL = A.idFISCAL"                                                     \
    " left join confdru_fiscal_nfse A6 on A6.idFISCAL = A.idFISCAL"                                                    \
    " left join FISCALZTR_CRT B on B.cRT = A.cRT"                                                                      \
    " where A.cRSS = ? AND A.SIT_REG='E'"
