// The full fiscal settings screen: the installation's CONFDRU_FISCAL row
// with its rates, regime, document settings and SPED fields.
#include "settings/fiscal_campos.h"
#include "settings/fiscal_telas.h"
#include "settings/parametros_sistema.h"
#include "ui/kit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace korv::modulos {

namespace {

// The display's read of the company's live row, the NFS-e's received folder too.
const char *const LEITURA_FISCAL = LEITURA_FISCAL_ANTES "A6.LOCAL_RECEBENFSe, " LEITURA_FISCAL_DEPOIS;

// ---- The full fiscal settings screen ---------------------------------------------------------

// A folder picker of the NF-e files in a column of its own.
#define SELETOR_NFE(quadro_, legenda_, unidades_, pastas_, rotulo_)                                                     \
    {.tipo = Elem::Coluna, .nome = quadro_ "_COLUNA", .pai = "FRADF_NFe"},                                           \
    {.tipo = Elem::Quadro, .nome = quadro_, .pai = quadro_ "_COLUNA", .legenda = legenda_},                            \
    {.tipo = Elem::Unidades, .nome = unidades_, .pai = quadro_},                                                       \
    {.tipo = Elem::Pastas, .nome = pastas_, .pai = quadro_},                                                           \
    {.tipo = Elem::Rotulo, .nome = rotulo_, .pai = quadro_},

// The code of the item last picked, in a small bordered label beside its list.
#define CODIGO_AO_LADO(nome_, pai_) {.tipo = Elem::Rotulo, .nome = nome_, .pai = pai_, .aoLado = true}

// The controls of the screen, with each parent named before its children. A null parent makes a
// top page: FRAGERAL, FRAESCRITA and FRADOCUMENTOFISCAL, the last holding the inner tabs of
// TABFISCAL. The names are the keys by which the bindings, lists, checks and visibility rules
// below find a control, as plain strings the compiler cannot check, so a renamed control must be
// renamed in each table. SELETOR_NFE, CAMPOS_PASTA and CAMPOS_SPED bring their own last comma and
// take none after them; CODIGO_AO_LADO needs one. The SPED fields sit on the CTe page, though
// their bindings stand among the general ones.
const Elemento ELEM_FISCAL[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "Configuração Fiscal"},
    // The registration, the regime and its taxation on the left; the rates
    // of the regime on the right; the fiscal release across under them.
    {.tipo = Elem::Coluna, .nome = "FRAGERAL_ESQUERDA", .pai = "FRAGERAL"},
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL_ESQUERDA", .legenda = "REGISTRO"},
    {.tipo = Elem::Rotulo, .nome = "Label1", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},
    {.tipo = Elem::Quadro, .nome = "FRARTRIBUTARIO", .pai = "FRAGERAL_ESQUERDA", .legenda = "REGIME TRIBUTARIO"},
    {.tipo = Elem::Combo, .nome = "CMBREGIME_TRIBUTARIO", .pai = "FRARTRIBUTARIO"},
    CODIGO_AO_LADO("LBLcRT", "FRARTRIBUTARIO"),
    {.tipo = Elem::Quadro, .nome = "FRATRIBUTACAO", .pai = "FRAGERAL_ESQUERDA", .legenda = "TRIBUTACAO",
     .oculto = true},
    {.tipo = Elem::Combo, .nome = "CMBTRIBUTACAO", .pai = "FRATRIBUTACAO"},
    CODIGO_AO_LADO("LBLcTF", "FRATRIBUTACAO"),
    {.tipo = Elem::Coluna, .nome = "FRAGERAL_DIREITA", .pai = "FRAGERAL"},
    {.tipo = Elem::Quadro, .nome = "FRAALIQUOTASFAT", .pai = "FRAGERAL_DIREITA", .legenda = "ALIQUOTAS POR FATURAMENTO"},
    {.tipo = Elem::Combo, .nome = "CMBREGIMEAPIMPOSTOS", .pai = "FRAALIQUOTASFAT",
     .legenda = "REGIME DE APURAÇÃO DOS IMPOSTOS", .acima = true},
    CODIGO_AO_LADO("LBLRA", "FRAALIQUOTASFAT"),
    {.tipo = Elem::Texto, .nome = "TXTALQPIS", .pai = "FRAALIQUOTASFAT", .legenda = "PIS %"},
    {.tipo = Elem::Texto, .nome = "TXTALQCONFINS", .pai = "FRAALIQUOTASFAT", .legenda = "COFINS %"},
    {.tipo = Elem::Texto, .nome = "TXTALQCSOCIAL", .pai = "FRAALIQUOTASFAT", .legenda = "CONTRIBUIÇÃO SOCIAL %"},
    {.tipo = Elem::Texto, .nome = "TXTALQIRVDA", .pai = "FRAALIQUOTASFAT", .legenda = "IMPOSTO DE RENDA S/ VENDA %"},
    {.tipo = Elem::Texto, .nome = "TXTALQIRSERV", .pai = "FRAALIQUOTASFAT", .legenda = "IMPOSTO DE RENDA S/ SERVIÇO %"},
    {.tipo = Elem::Quadro, .nome = "FRAALIQUOTASSIMPLES", .pai = "FRAGERAL_DIREITA", .legenda = "ALIQUOTAS"},
    {.tipo = Elem::Texto, .nome = "TXTALQSIMPLES", .pai = "FRAALIQUOTASSIMPLES", .legenda = "ALIQUOTA DO SIMPLES %"},
    {.tipo = Elem::Texto, .nome = "TXTALQCREDSM", .pai = "FRAALIQUOTASSIMPLES",
     .legenda = "ALIQUOTA DE CREDITO DO SIMPLES %"},
    {.tipo = Elem::Quadro, .nome = "FRACONTROLEFISCAL", .pai = "FRAGERAL", .legenda = "CONTROLE FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTREGISTRO", .pai = "FRACONTROLEFISCAL",
     .legenda = "LIBERAR PARA CONTROLE DE SAIDA -CM/EM/CLIENTE RETIRA -APOS O REGISTRO DA NOTA FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTCTRLARFISCAL", .pai = "FRACONTROLEFISCAL",
     .legenda = "LIBERAR A EMISSAO DE COLETA/ENTREGA/CLIENTE RETIRA SOMENTE COM LIBERAÇÃO DA ETIQUETA DE NF",
     .marcado = true},
    {.tipo = Elem::Quadro, .nome = "FRALEITURAETQNF", .pai = "FRACONTROLEFISCAL",
     .legenda = "LEITURA DA ETIQUETA DA NOTA FISCAL"},
    {.tipo = Elem::Opcao, .nome = "OPTDIGITA", .pai = "FRALEITURAETQNF",
     .legenda = "PERMITIR DIGITAR A ETIQUETA DE CODIGO DE BARRAS"},
    {.tipo = Elem::Opcao, .nome = "OPTLBSIM", .pai = "FRALEITURAETQNF",
     .legenda = "SOMENTE LEITURA DA ETIQUETA DE CODIGO DE BARRAS", .marcado = true},
    {.tipo = Elem::Aba, .nome = "FRAESCRITA", .pai = nullptr, .legenda = "Escrituração Fiscal"},
    {.tipo = Elem::Quadro, .nome = "FRATIPONF", .pai = "FRAESCRITA", .legenda = "TIPO DE NOTA FISCAL"},
    {.tipo = Elem::Combo, .nome = "CMBDOCUMENTOFISCAL", .pai = "FRATIPONF"},
    CODIGO_AO_LADO("LBLMOD", "FRATIPONF"),
    {.tipo = Elem::Texto, .nome = "TXTNLNFA1", .pai = "FRATIPONF", .legenda = "NR DE LINHAS DA NOTA FISCAL MODELO A1"},
    {.tipo = Elem::Aba, .nome = "FRADOCUMENTOFISCAL", .pai = nullptr, .legenda = "Documento Fiscal"},
    {.tipo = Elem::Abas, .nome = "TABFISCAL", .pai = "FRADOCUMENTOFISCAL"},
    {.tipo = Elem::Aba, .nome = "FRADF_NFe", .pai = "TABFISCAL", .legenda = "NFe"},
    {.tipo = Elem::Combo, .nome = "CMBPROCESSOENFe", .pai = "FRADF_NFe", .legenda = "PROCESSO DE EMISSÃO DA NFe"},
    CODIGO_AO_LADO("LBLTIPOPROCESSONFE", "FRADF_NFe"),
    {.tipo = Elem::Texto, .nome = "TXTVERSAO", .pai = "FRADF_NFe", .legenda = "VERSÃO DO PROCESSO DE EMISSÃO"},
    {.tipo = Elem::Combo, .nome = "CMBAMBIENTE", .pai = "FRADF_NFe", .legenda = "IDENTIFICAÇÃO AMBIENTE"},
    CODIGO_AO_LADO("LBLCODAMBIENTE", "FRADF_NFe"),
    {.tipo = Elem::Combo, .nome = "CMBFORMATOIMPR", .pai = "FRADF_NFe", .legenda = "FORMATO DE IMPRESSÃO DANFE"},
    CODIGO_AO_LADO("LBLCODFORIMPRESSAO", "FRADF_NFe"),
    {.tipo = Elem::Texto, .nome = "TXTSERIENFe", .pai = "FRADF_NFe", .legenda = "SERIE  NFe"},
    {.tipo = Elem::Texto, .nome = "TXTEMAILRECEPCAONFe", .pai = "FRADF_NFe", .legenda = "EMAIL DE RECEBIMENTO DA NFe"},
    // The three folders of the NF-e files side by side, each a drive list, a
    // folder list and the label of the chosen folder's full path.
    SELETOR_NFE("FRAARQUIVO", "ARQUIVO DA NFe P/EMITIR", "Drive1", "DIRARQUIVONFE", "LBLARQUIVONFE")
    SELETOR_NFE("Frame3", "ARQUIVO NFe RECEBIDAS", "Drive2", "DirRECEBIDAS", "LBLARQUIVONFERECEBIDAS")
    SELETOR_NFE("Frame4", "ARQUIVO NFe EMITIDAS", "Drive3", "DirEMITIDAS", "LBLARMAZENAMENTONFE")
    {.tipo = Elem::Aba, .nome = "FRADF_NFSe", .pai = "TABFISCAL", .legenda = "NFSe"},
    {.tipo = Elem::Quadro, .nome = "FRASERVICO", .pai = "FRADF_NFSe", .legenda = "SERVIÇOS"},
    {.tipo = Elem::Caixa, .nome = "CheckPRESTSERV", .pai = "FRASERVICO", .legenda = "PRESTADOR DE SERVIÇO"},
    {.tipo = Elem::Rotulo, .nome = "LBLMALQISS", .pai = "FRASERVICO", .legenda = "ALIQUOTA DO ISS"},
    {.tipo = Elem::Texto, .nome = "TXTALIQISS", .pai = "FRASERVICO"},
    {.tipo = Elem::Combo, .nome = "CMBCULTURA", .pai = "FRADF_NFSe", .legenda = "INCENTIVADOR CULTURA"},
    {.tipo = Elem::Combo, .nome = "CMBREGIMEESPECIALTRIB", .pai = "FRADF_NFSe",
     .legenda = "CODIGO DE IDENTIFICAÇÃO DO REGIME ESPECIAL DE TRIBUTAÇÃO"},
    CODIGO_AO_LADO("LBLRETNFSe", "FRADF_NFSe"),
    CAMPOS_PASTA("Frame7", "ARQUIVO ONDE SERA GERADO NFSe", "Drive5", "Dir1", "FRADF_NFSe")
    {.tipo = Elem::Aba, .nome = "FRADF_CFe", .pai = "TABFISCAL", .legenda = "CFe/SAT"},
    {.tipo = Elem::Aba, .nome = "FRADF_CTe", .pai = "TABFISCAL", .legenda = "CTe"},
    CAMPOS_SPED("FRADF_CTe")
    {.tipo = Elem::Aba, .nome = "FRADF_MDFe", .pai = "TABFISCAL", .legenda = "MDFe"},
    {.tipo = Elem::Aba, .nome = "FRADF_DFe", .pai = "TABFISCAL", .legenda = "DFe"},
};

// Binds a column to a list whose items are names in a lookup table: the row with the picked name
// in colNome gives the code in colCodigo, which the label beside the list shows. For cRT, a name
// from REGIME_TRIBUTARIO in FISCALZTR_CRT yields its cRT in LBLcRT. The handler's name is made by
// joining literals, "CMBNATPJ" "_Click" style, so combo_ must be a string literal and not a
// variable. The underscore after names such as rotulo_ and tabela_ keeps the macro from replacing
// the field names .rotulo and .tabela. A null col is for a code that is shown only.
#define CODIGO(col, combo_, rotulo_, tabela_, codigo, nome_, n_)                                                       \
    {.coluna = col, .tipo = Liga::Codigo, .controle = combo_, .valores = nullptr, .senao = nullptr, .portao = nullptr, \
     .fechado = nullptr, .rotulo = rotulo_, .tabela = tabela_, .colCodigo = codigo, .colNome = nome_,                  \
     .outro = nullptr, .clique = combo_ "_Click", .nClique = n_, .bancoBusca = "KORVANDE"}
// A rate: an empty box stores 0; its column holds eleven whole digits.
#define TAXA(col, caixa)                                                                                               \
    {.coluna = col, .tipo = Liga::Decimal, .controle = caixa, .valores = nullptr, .senao = "0", .maximo = 11}
// Binds a column to a list with fixed items, given as text=code pairs parted by "|", so no lookup
// table is named. With "1-PRODUÇÃO=1|2-HOMOLOGAÇÃO=2", picking the second item gives code 2 for
// LBLCODAMBIENTE and for tpAmb. The text before "=" has to be the very text the list offers in
// LISTA_FISCAL, or the picked item has no pair. Unlike CODIGO, the handler's name is passed whole.
#define LISTA_CODIGO(col, combo_, itens_, rotulo_, clique_, n_)                                                        \
    {.coluna = col, .tipo = Liga::ComboValor, .controle = combo_, .valores = itens_, .senao = nullptr,                 \
     .portao = nullptr, .fechado = nullptr, .rotulo = rotulo_, .tabela = nullptr, .colCodigo = nullptr,                \
     .colNome = nullptr, .outro = nullptr, .clique = clique_, .nClique = n_}

// The same two texts, without their codes, that the tpAmb binding pairs with 1 and 2. The list
// shows these and the binding turns them into codes, so a new environment needs an entry in both
// places.
const char *const ITENS_AMBIENTE = "1-PRODUÇÃO|2-HOMOLOGAÇÃO";
// These four texts must agree letter by letter, accents and spelling included, with the pairs of
// the procEmi binding; a change on one side alone parts the item from its code. The pieces are
// joined with nothing between them, so the space that ends a piece, as in "PELO ", belongs to the
// text.
const char *const ITENS_PROCESSO =
    "0-EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE|1-ENISSAO DA NFE AVULSA PELO FISCO|2-EMISSÃO DE NFe AVULSA PELO "
    "CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO|3-EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM "
    "APLICATIVO FORNECIDO PELO FISCO";
// Six items, 0 to 5, repeated with their codes in the tpImp binding. The space before the closing
// quote is what keeps "5-DANFE NFCe" two words after the literals are joined.
const char *const ITENS_FORMATO = "0-SEM GERAÇÃO DANFE|1-RETRATO|2-PAISSAGEM|3-DANFE SIMPLIFICADO|4-DANFE NFCe|5-DANFE "
                                  "NFCe C/MSG ELETRONICA";

// In the order the save writes the row.
const Ligacao LIGA_FISCAL[] = {
    CODIGO("cRT", "CMBREGIME_TRIBUTARIO", "LBLcRT", "FISCALZTR_CRT", "cRT", "REGIME_TRIBUTARIO", 8),
    CODIGO("cTF", "CMBTRIBUTACAO", "LBLcTF", "FISCALZTR_CRT_TRIBUTACAO", "CTF", "TRIBUTACAO_FISCAL", 37),
    CODIGO("ATPROP", "CMBATPROP", "LBLATPROP", "FISCALZTR_ATPROP", "ATPROP", "NOME_ATPROP", 39),
    // A legal nature not found keeps its code.
    {.coluna = "NATPJ", .tipo = Liga::Codigo, .controle = "CMBNATPJ", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLNATPJ", .tabela = "FISCALZTR_NATPJ", .colCodigo = "NATPJ",
     .colNome = "NOME_NATPJ", .outro = nullptr, .clique = "CMBNATPJ_Click", .nClique = 4, .itens = nullptr,
     .mantemCodigo = true},
    CODIGO("RETNFSe", "CMBREGIMEESPECIALTRIB", "LBLRETNFSe", "FISCALZTR_NFSe_REGESPTRIBUTACAO", "RETNFSe",
           "NOME_RETNFSe", 7),
    {.coluna = "NLNFA1", .tipo = Liga::Inteiro, .controle = "TXTNLNFA1"},
    TAXA("pSN", "TXTALQSIMPLES"),
    TAXA("pISS", "TXTALIQISS"),
    TAXA("pPIS", "TXTALQPIS"),
    TAXA("pCOFINS", "TXTALQCONFINS"),
    TAXA("pCS", "TXTALQCSOCIAL"),
    TAXA("pIRV", "TXTALQIRVDA"),
    TAXA("pIRS", "TXTALQIRSERV"),
    CODIGO("MDF", "CMBDOCUMENTOFISCAL", "LBLMOD", "FISCALZTR_MODELODOCFISCAL", "MDF", "MODELO_FISCAL", 19),
    {.coluna = "SERIE", .tipo = Liga::Texto, .controle = "TXTSERIENFe"},
    LISTA_CODIGO("tpAmb", "CMBAMBIENTE", "1-PRODUÇÃO=1|2-HOMOLOGAÇÃO=2", "LBLCODAMBIENTE", "CMBAMBIENTE_Click", 38),
    LISTA_CODIGO("procEmi", "CMBPROCESSOENFe",
                 "0-EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE=0|1-ENISSAO DA NFE AVULSA PELO FISCO=1|2-EMISSÃO DE "
                 "NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO=2|3-EMISSAO DA NFE "
                 "AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO=3",
                 "LBLTIPOPROCESSONFE", "CMBPROCESSOENFe_Click", 5),
    {.coluna = "verProc", .tipo = Liga::Texto, .controle = "TXTVERSAO", .maximo = 20},
    LISTA_CODIGO("tpImp", "CMBFORMATOIMPR",
                 "0-SEM GERAÇÃO DANFE=0|1-RETRATO=1|2-PAISSAGEM=2|3-DANFE SIMPLIFICADO=3|4-DANFE NFCe=4|5-DANFE "
                 "NFCe C/MSG ELETRONICA=5",
                 "LBLCODFORIMPRESSAO", "CMBFORMATOIMPR_Click", 2),
    {.coluna = "LOCAL_NFE", .tipo = Liga::Pasta, .controle = "LBLARQUIVONFE", .maximo = 255},
    {.coluna = "LOCAL_ARMZNFe", .tipo = Liga::Pasta, .controle = "LBLARMAZENAMENTONFE", .maximo = 255},
    {.coluna = "LOCAL_RECEBENFe", .tipo = Liga::Pasta, .controle = "LBLARQUIVONFERECEBIDAS", .maximo = 255},
    {.coluna = "EMAIL_NFe", .tipo = Liga::Texto, .controle = "TXTEMAILRECEPCAONFe", .maximo = 150},
    {.coluna = "ICULTURA", .tipo = Liga::Combo, .controle = "CMBCULTURA", .maximo = 3},
    // "S" label read by the bar-code reader only, "L" label typed too, "N"
    // released once the invoice is registered.
    {.coluna = "CLNF", .tipo = Liga::Opcoes, .controle = "OPTLBSIM=S|OPTDIGITA=L", .valores = "OPTREGISTRO",
     .senao = "L", .portao = "OPTCTRLARFISCAL", .fechado = "N"},
    // Codes shown and not stored.
    CODIGO(nullptr, "CMBREGIMEAPIMPOSTOS", "LBLRA", "FISCALZTR_REGAPURAIMPOSTO", "RAI", "RA_IMPOSTOS", 6),
    LISTA_CODIGO(nullptr, "CMBPERFIL", "PERFIL A=A|PERFIL B=B|PERFIL C=C", "LBLPERFIL", "CMBPERFIL_Click", 35),
    LISTA_CODIGO(nullptr, "CMBTIPODEATIVIDADE", "0 – Industrial ou equiparado a industrial=0|1 – Outros.=1",
                 "LBLCODATIVIDADE", "CMBTIPODEATIVIDADE_Click ", 36),
};

#undef CODIGO
#undef TAXA
#undef LISTA_CODIGO

// Where each list gets its items: a fixed text parted by "|", or a name column of a lookup table.
// That column is the same one the list's CODIGO binding searches, so a name on offer can be turned
// back into its code. The taxations depend on another control: they are filtered by CRT with the
// code in LBLcRT, so with regime 3 only rows whose CRT is 3 belong in the list, and the regime has
// to be picked before them. The document kind starts from a given text instead of an empty box.
const Lista LISTA_FISCAL[] = {
    {.combo = "CMBREGIME_TRIBUTARIO", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_CRT",
     .coluna = "REGIME_TRIBUTARIO"},
    {.combo = "CMBTRIBUTACAO", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_CRT_TRIBUTACAO",
     .coluna = "TRIBUTACAO_FISCAL", .banco = "KORVANDE", .filtro = "CRT", .chave = "LBLcRT"},
    {.combo = "CMBDOCUMENTOFISCAL", .itens = nullptr, .texto = "Nota Fiscal Eletrônica-Nfe",
     .tabela = "FISCALZTR_MODELODOCFISCAL", .coluna = "MODELO_FISCAL", .banco = "KORVANDE", .filtro = nullptr,
     .chave = nullptr, .escolher = true},
    {.combo = "CMBFORMATOIMPR", .itens = ITENS_FORMATO},
    {.combo = "CMBAMBIENTE", .itens = ITENS_AMBIENTE},
    {.combo = "CMBPROCESSOENFe", .itens = ITENS_PROCESSO},
    {.combo = "CMBREGIMEAPIMPOSTOS", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_REGAPURAIMPOSTO",
     .coluna = "RA_IMPOSTOS"},
    {.combo = "CMBNATPJ", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_NATPJ", .coluna = "NOME_NATPJ"},
    {.combo = "CMBATPROP", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_ATPROP", .coluna = "NOME_ATPROP"},
    {.combo = "CMBREGIMEESPECIALTRIB", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_NFSe_REGESPTRIBUTACAO",
     .coluna = "NOME_RETNFSe"},
    {.combo = "CMBCULTURA", .itens = "SIM|NÃO"},
    {.combo = "CMBPERFIL", .itens = "PERFIL A|PERFIL B|PERFIL C"},
    {.combo = "CMBTIPODEATIVIDADE", .itens = "0 – Industrial ou equiparado a industrial|1 – Outros."},
    // No items: the designed text at first, then whatever was typed there.
    {.combo = "Combo2", .itens = nullptr, .texto = "SIM/NAO", .mantemTexto = true},
    {.combo = "Combo3", .itens = nullptr, .texto = "MENSAL/DECENDIAL", .mantemTexto = true},
};

// Only the kind typed exactly "NFe" asks for the NF-e settings; any other,
// the listed "Nota Fiscal Eletrônica-Nfe" too, goes on to the rates.
#define NFE .seControle = "CMBDOCUMENTOFISCAL", .seTexto = "NFe"
// The form's lines and the NF-e settings the user gives are enabled and put
// first in the tab order; the focus stays where it is.
#define NFE_PRIMEIRO NFE, .primeiro = true
// What must be filled in, and when. The document kind is asked for without a condition; the other
// entries count only if seControle shows seTexto, and a leading "!" turns the condition round.
// With kind "MODELO A1" and regime 3, the lines of the invoice and the five billing rates are
// required, and the NF-e settings and the Simples rate are not; with regime 1 the Simples rate
// replaces those five. The ISS rate follows the service provider box, "1" standing for ticked.
// Several entries test the code label or the folder label, not the list beside it, since the label
// holds the value to be stored.
const Verificacao VERIF_FISCAL[] = {
    {.controle = "CMBDOCUMENTOFISCAL", .mensagem = "FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"},
    {.controle = "TXTNLNFA1", .mensagem = "FAVOR INFORMAR O  NR DE LINHAS DA NOTA FISCAL !",
     .seControle = "CMBDOCUMENTOFISCAL", .seTexto = "MODELO A1", .primeiro = true},
    {.controle = "LBLTIPOPROCESSONFE", .mensagem = "FAVOR INFORMAR O PROCESSO DE EMISSÃO DA NFe !", NFE_PRIMEIRO},
    {.controle = "TXTVERSAO", .mensagem = "FAVOR INFORMAR A VERSÃO PROCESSO DE EMISSÃO DA NFe !", NFE_PRIMEIRO},
    {.controle = "LBLCODAMBIENTE", .mensagem = "FAVOR INFORMAR O AMBIENTE DE EMISSÃO DA NFe !", NFE_PRIMEIRO},
    {.controle = "LBLCODFORIMPRESSAO", .mensagem = "FAVOR INFORMAR O FORMATO DE IMPRESSAO DA NFe !", NFE_PRIMEIRO},
    {.controle = "LBLARQUIVONFE",
     .mensagem = "FAVOR INFORMAR O LOCAL ONDE SERA ARMAZENADO O ARQUIVO TXT OU XML  DA NFe !", NFE},
    {.controle = "LBLARMAZENAMENTONFE", .mensagem = "FAVOR INFORMAR O LOCAL ONDE SERA ARQUIVO A NFe TRANSMITIDAS !",
     NFE},
    {.controle = "TXTEMAILRECEPCAONFe", .mensagem = "FAVOR INFORMAR O EMAIL DE RECEBIMENTO DA NFe !", NFE_PRIMEIRO},
    {.controle = "LBLARQUIVONFERECEBIDAS",
     .mensagem = "FAVOR INFORMAR O LOCAL ONDE SERÃO ARQUIVADAS OS ARQUIVOS DE  NFe RECEBIDOS !", NFE},
    {.controle = "TXTALQPIS", .mensagem = "FAVOR INFORMAR A ALIQUOTA DO PIS !", .seControle = "LBLcRT", .seTexto = "3"},
    {.controle = "TXTALQCSOCIAL", .mensagem = "FAVOR INFORMAR A ALIQUOTA DA CONTRIBUIÇÃO SOCIAL !",
     .seControle = "LBLcRT", .seTexto = "3"},
    {.controle = "TXTALQCONFINS", .mensagem = "FAVOR INFORMAR A ALIQUOTA DO CONFIMS !", .seControle = "LBLcRT",
     .seTexto = "3"},
    {.controle = "TXTALQIRSERV", .mensagem = "FAVOR INFORMAR A ALIQUOTA DO IMPOSTO SOBRE O SERVIÇO !",
     .seControle = "LBLcRT", .seTexto = "3"},
    {.controle = "TXTALQIRVDA", .mensagem = "FAVOR INFORMAR A ALIQUOTA DO IMPOSTO SOBRE A VENDA !",
     .seControle = "LBLcRT", .seTexto = "3"},
    {.controle = "TXTALQSIMPLES", .mensagem = "FAVOR INFORMAR A ALIQUOTA DO SIMPLES !", .seControle = "LBLcRT",
     .seTexto = "!3"},
    {.controle = "TXTALIQISS", .mensagem = "FAVOR INFORMAR A ALIQUOTA DO ISS !", .seControle = "CheckPRESTSERV",
     .seTexto = "1"},
};
#undef NFE_PRIMEIRO
#undef NFE

// The rates of the regime (with no regime, the Simples rates, as the
// validation asks for them); the taxations once a regime is picked; the ISS
// rate of a service provider, which takes the focus when the box is ticked;
// the label reading of the fiscal release.
const Visibilidade VIS_FISCAL[] = {
    {.controle = "LBLcRT", .valor = "3", .alvos = "FRAALIQUOTASFAT", .vazioConta = true},
    {.controle = "LBLcRT", .valor = "!3", .alvos = "FRAALIQUOTASSIMPLES", .vazioConta = true},
    {.controle = "CMBREGIME_TRIBUTARIO", .valor = nullptr, .alvos = "FRATRIBUTACAO", .naEscolha = true},
    {.controle = "CheckPRESTSERV", .valor = nullptr, .alvos = "TXTALIQISS|LBLMALQISS", .foco = "TXTALIQISS"},
    {.controle = "OPTCTRLARFISCAL", .valor = nullptr, .alvos = "FRALEITURAETQNF"},
};

// The NF-e series takes digits, Enter and Backspace only.
const RegraTeclas TECLAS_FISCAL[] = {{"TXTSERIENFe", Teclas::Digitos, 34}};

// The drive handlers record the routine numbers 13 to 15, the folder
// lists' 10 to 12.
const SeletorPasta SELETORES_FISCAL[] = {
    {"Drive1", "DIRARQUIVONFE", "LBLARQUIVONFE", 13, 10},
    {"Drive2", "DirRECEBIDAS", "LBLARQUIVONFERECEBIDAS", 14, 12},
    {"Drive3", "DirEMITIDAS", "LBLARMAZENAMENTONFE", 15, 11},
};

// Joins the tables above into the one description that the generic module works from. N takes each
// count from the array itself, so a row added to a table is counted at once; it does not compile
// for a plain pointer. The numbers in rotinas go by position: removing one shifts those after it.
// Codes are prefixoErro and a number in five digits, as "S-0103-" with 25 gives S-0103-00025, the
// exit code in pagina. The key cRSS is also the parameter of the read, and idFISCAL must stay
// among its selected columns to tell the live row from the others.
const PerfilModulo PERFIL_FISCAL = {.pagina = {.classe = "SIS_FRMCONFIGURACAO_FISCAL", .titulo = "FRMCONFFISCAL",
                                               .tituloDados = "PAINEL DE CONTROLE-FISCAL",
                                               .primeiraLinha = "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA",
                                               .pseAlterar = "1860", .codigoSair = "S-0103-00025",
                                               .rotinaSair = "BtSair_Click", .codigoAbortar = "S-0103-00024"},
                                    .cfs = 103, .formulario = "CONFIG_FISCAL", .prefixoErro = "S-0103-", .digitos = 5,
                                    .rotinas = {0, 1, 2, 3, 4, 31, 6, 5, 7, 20, 22, 17, 26, 25, 40, 41, 0, 23},
                                    .gravar = "GRAVAR_CONFDRU_FISCAL", .tabela = "CONFDRU_FISCAL", .chave = "cRSS",
                                    .banco = "CONFDRU", .elementos = ELEM_FISCAL, .nElementos = N(ELEM_FISCAL),
                                    .ligacoes = LIGA_FISCAL, .nLigacoes = N(LIGA_FISCAL), .listas = LISTA_FISCAL,
                                    .nListas = N(LISTA_FISCAL), .verificacoes = VERIF_FISCAL,
                                    .nVerificacoes = N(VERIF_FISCAL), .visibilidades = VIS_FISCAL,
                                    .nVisibilidades = N(VIS_FISCAL), .linhas = nullptr, .passoSeguinte = 5,
                                    .avancarGrava = true, .abandonoDesfaz = false, .telaPronta = "NÃO",
                                    .telaAtual = false, .aposAplicar = ATUALIZAR_CONFDRU_FISCAL,
                                    .nomeAposAplicar = "ATUALIZAR_CONFDRU",
                                    .teclas = TECLAS_FISCAL, .nTeclas = N(TECLAS_FISCAL),
                                    // The document kind can be chosen while the row is consulted.
                                    .quadroSempreLivre = "FRAESCRITA",
                                    // The document tabs keep the page turned to.
                                    .abasMantemPagina = true,
                                    // An empty field keeps its column (an empty rate is 0).
                                    .vazioMantem = true,
                                    // The company's live row, among its closed ones.
                                    .soLinhaViva = true, .chaveLinha = "idFISCAL",
                                    // No routine of the screen writes the registration label.
                                    .registroVazio = true,
                                    // The row with its own tables and the regime's name.
                                    .leitura = LEITURA_FISCAL, .bancoLeitura = "KORVANDE_CONFDRU",
                                    .seletores = SELETORES_FISCAL, .nSeletores = N(SELETORES_FISCAL),
                                    // A list shows the item whose code is stored.
                                    .textoConfereCodigo = true};

#undef CODIGO_AO_LADO
#undef SELETOR_NFE
#undef CAMPOS_SPED
#undef CAMPOS_SPED_
#undef LISTA_SPED
#undef CODIGO_SPED
#undef CAMPOS_PASTA
#undef N

}  // namespace

// Gives the profile a way out of the unnamed namespace, where the tables cannot be reached by name
// from elsewhere. The object is static, so the reference stays valid for as long as the program
// runs and may be kept.
const PerfilModulo &perfilFiscalCompleto() { return PERFIL_FISCAL; }

}  // namespace korv::modulos

namespace korv {

// The base class builds the controls from the profile before this body runs, which is why they can
// be fetched by name here. Only what the tables do not express is left to do: the limits of the
// series box and the shared place of the two rate frames. The names used must be those of
// ELEM_FISCAL.
SIS_FRMCONFIGURACAO_FISCAL::SIS_FRMCONFIGURACAO_FISCAL() : ModuloConfiguracao(modulos::perfilFiscalCompleto()) {
    // The NF-e series: at most three digits.
    auto *serie = c<QLineEdit>("TXTSERIENFe");
    // The length limit also cuts text set by code, which a validator does not hold back: a stored
    // "12345" would appear as "123". It therefore stays useful next to the pattern below.
    serie->setMaxLength(3);
    // The pattern has to match the whole text, and its lower bound of 0 lets the box be emptied:
    // "", "7" and "123" pass, "12a" does not. It also covers pasted text. setValidator does not
    // take ownership, so serie is given as the parent and deletes the validator with itself. A
    // longer series needs both this bound and the length above changed.
    serie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), serie));
    // The billing rates and the Simples rates share one place and one size:
    // the regime shows the one or the other there.
    QWidget *faturamento = controles.value(QStringLiteral("FRAALIQUOTASFAT"));
    // Both frames already exist as children of FRAGERAL_DIREITA; they are moved below, not made
    // again, so the visibility rules go on reaching them by the same names.
    QWidget *simples = controles.value(QStringLiteral("FRAALIQUOTASSIMPLES"));
    // The column has to be laid out by a QBoxLayout: the cast gives null for another kind, and
    // only a box layout has the insertWidget used at the end.
    auto *coluna = qobject_cast<QBoxLayout *>(controles.value(QStringLiteral("FRAGERAL_DIREITA"))->layout());
    // Has no parent yet; it gets one when it is inserted into the column below, and from then on
    // the column's widget owns it.
    auto *lugar = new QWidget;
    // Given lugar in its constructor, the grid becomes that widget's layout, so the frames added
    // to it become children of lugar.
    auto *grade = new QGridLayout(lugar);
    // Without this the style's default margins would set the rate frames in from the edges of the
    // column's other contents.
    grade->setContentsMargins(0, 0, 0, 0);
    // The order of the two does not matter for the place, as they share one cell and VIS_FISCAL
    // shows one for regime 3 and the other for any other code.
    for (QWidget *w : {faturamento, simples}) {
        // Takes the frame out of the column's layout only; the widget lives on with its contents.
        // It comes before addWidget because a widget may be managed by one layout at a time.
        coluna->removeWidget(w);
        // A grid normally leaves hidden widgets out of its size. The billing frame has a list and
        // five rates, the Simples frame two rates, so the cell would jump in height at each change
        // of regime if the hidden frame did not hold its room.
        kit::manterLugar(w);
        // The same cell for both: it takes the size of the larger frame, and the visible one is
        // drawn over the room of the hidden one.
        grade->addWidget(w, 0, 0);
    }
    // Index 0 puts the shared place at the head of the column, where the billing frame stood as
    // its first child; appending would set it after whatever the layout still holds. This call
    // also hands lugar, with the two frames in it, to the column's widget.
    coluna->insertWidget(0, lugar);
}

}  // namespace korv
