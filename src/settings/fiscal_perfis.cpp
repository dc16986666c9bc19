// The compact fiscal settings screens: one layout (registration, fiscal
// document kind, the SPED fields) on the installation's CONFDRU_FISCAL row,
// and one profile per module.
#include "settings/fiscal_telas.h"
#include "settings/parametros_sistema.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <iterator>

namespace korv::modulos {

extern const char *const LEITURA_FISCAL;

namespace {

#define N(a) int(std::size(a))

// A frame where a file would be made: the folder typed in its box stands
// for the drive and folder lists; nothing reads or stores it.
#define CAMPOS_PASTA(quadro_, legenda_, pasta_, pai_)                                                                  \
    {.tipo = Elem::Quadro, .nome = quadro_, .pai = pai_, .legenda = legenda_},                                         \
    {.tipo = Elem::Texto, .nome = pasta_, .pai = quadro_},

// The SPED fields of the company.
#define CAMPOS_SPED(pai_)                                                                                              \
    {.tipo = Elem::Combo, .nome = "CMBNATPJ", .pai = pai_, .legenda = "NATUREZA DA PESSOA JURIDICA"},                  \
    {.tipo = Elem::Rotulo, .nome = "LBLNATPJ", .pai = pai_},                                                           \
    {.tipo = Elem::Combo, .nome = "CMBATPROP", .pai = pai_, .legenda = "TIPO DE ATIVIDADE PREPODERANTE"},              \
    {.tipo = Elem::Rotulo, .nome = "LBLATPROP", .pai = pai_},                                                          \
    {.tipo = Elem::Combo, .nome = "CMBINCIDENCIATRIBPISCOFINS", .pai = pai_,                                           \
     .legenda = "INCIDENCIA TRIBUTARIA PIS/COFINS NO PERIODO"},                                                        \
    {.tipo = Elem::Rotulo, .nome = "LBLITPC", .pai = pai_},                                                            \
    {.tipo = Elem::Combo, .nome = "CMBMETODODSAPRCREDCOMUNS", .pai = pai_,                                             \
     .legenda = "MERTODOS DE APROPRIAÇÃO DE CREDITOS COMUNS"},                                                         \
    {.tipo = Elem::Rotulo, .nome = "Label14", .pai = pai_},                                                            \
    {.tipo = Elem::Combo, .nome = "CMBTIPOCONTRIBUICAOAPPER", .pai = pai_,                                             \
     .legenda = "TIPO DE CONTRIBUIÇÃO APURADA NO  PERIODO"},                                                           \
    {.tipo = Elem::Rotulo, .nome = "Label15", .pai = pai_},                                                            \
    {.tipo = Elem::Combo, .nome = "Combo2", .pai = pai_, .legenda = "CONVENIO ICMS 115/2003"},                         \
    {.tipo = Elem::Combo, .nome = "Combo3", .pai = pai_, .legenda = "APURACAO IPI"},                                   \
    {.tipo = Elem::Texto, .nome = "TXTSUFRAMA", .pai = pai_, .legenda = "SUFRAMA"},                                    \
    {.tipo = Elem::Combo, .nome = "CMBPERFIL", .pai = pai_, .legenda = "PERFIL"},                                      \
    {.tipo = Elem::Rotulo, .nome = "LBLPERFIL", .pai = pai_},                                                          \
    {.tipo = Elem::Combo, .nome = "CMBTIPODEATIVIDADE", .pai = pai_, .legenda = "TIPO DE ATIVIDADE"},                  \
    {.tipo = Elem::Rotulo, .nome = "LBLCODATIVIDADE", .pai = pai_},                                                    \
    CAMPOS_PASTA("Frame6", "ARQUIVO ONDE SERA GERADO SPED", "DIRARQUIVOSPED", pai_)                                    \
    {.tipo = Elem::Rotulo, .nome = "Label16", .pai = "Frame6"},

// The layout, with the caption of the document-kind tab.
#define ELEMENTOS_COMPACTOS(escrita)                                                                                   \
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "Configuração SPED"},                           \
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL", .legenda = "REGISTRO"},                           \
    {.tipo = Elem::Rotulo, .nome = "Label1", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},                     \
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},                                               \
    {.tipo = Elem::Aba, .nome = "FRADOCUMENTOFISCAL_NFe", .pai = nullptr, .legenda = escrita},                         \
    {.tipo = Elem::Quadro, .nome = "FRATIPONF", .pai = "FRADOCUMENTOFISCAL_NFe", .legenda = "TIPO DE NOTA FISCAL"},    \
    {.tipo = Elem::Combo, .nome = "CMBDOCUMENTOFISCAL", .pai = "FRATIPONF"},                                           \
    {.tipo = Elem::Rotulo, .nome = "LBLMOD", .pai = "FRATIPONF"},                                                      \
    {.tipo = Elem::Aba, .nome = "FRADETALHE", .pai = nullptr, .legenda = "SPED"},                                      \
    {.tipo = Elem::Abas, .nome = "TABDETALHE", .pai = "FRADETALHE"},                                                   \
    {.tipo = Elem::Aba, .nome = "FRASPED", .pai = "TABDETALHE", .legenda = "FISCAL"},                                  \
    CAMPOS_SPED("FRASPED")                                                                                             \
    {.tipo = Elem::Aba, .nome = "FRAPISCOFINS", .pai = "TABDETALHE", .legenda = "PIS/COFINS"},                         \
    {.tipo = Elem::Aba, .nome = "FRASPEDCONTABIL", .pai = "TABDETALHE", .legenda = "SPED CONTABIL"},                   \
    {.tipo = Elem::Aba, .nome = "FRAESOCIAL", .pai = "TABDETALHE", .legenda = "eSOCIAL"},

const Elemento ELEM_COMPACTO[] = {ELEMENTOS_COMPACTOS("Escrituração Fiscal")};
const Elemento ELEM_CHAOFABR[] = {ELEMENTOS_COMPACTOS("&Escrituração Fiscal")};

#undef ELEMENTOS_COMPACTOS

// The three codes the layout carries; a name not in its table gives 0.
// A legal nature not found keeps its code; the other names give 0. The names
// are looked up in the main database, the legal nature in the settings one.
const Ligacao LIGA_COMPACTO[] = {
    {.coluna = "ATPROP", .tipo = Liga::Codigo, .controle = "CMBATPROP", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLATPROP", .tabela = "FISCALZTR_ATPROP", .colCodigo = "ATPROP",
     .colNome = "NOME_ATPROP", .outro = nullptr, .clique = "CMBATPROP_Click", .nClique = 39,
     .bancoBusca = "KORVANDE"},
    {.coluna = "NATPJ", .tipo = Liga::Codigo, .controle = "CMBNATPJ", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLNATPJ", .tabela = "FISCALZTR_NATPJ", .colCodigo = "NATPJ",
     .colNome = "NOME_NATPJ", .outro = nullptr, .clique = "CMBNATPJ_Click", .nClique = 4, .itens = nullptr,
     .mantemCodigo = true},
    {.coluna = "MDF", .tipo = Liga::Codigo, .controle = "CMBDOCUMENTOFISCAL", .valores = nullptr, .senao = nullptr,
     .portao = nullptr, .fechado = nullptr, .rotulo = "LBLMOD", .tabela = "FISCALZTR_MODELODOCFISCAL",
     .colCodigo = "MDF", .colNome = "MODELO_FISCAL", .outro = nullptr, .clique = "CMBDOCUMENTOFISCAL_Click",
     .nClique = 19, .bancoBusca = "KORVANDE"},
    // The chosen bookkeeping profile and activity show their code; not stored.
    {.coluna = nullptr, .tipo = Liga::ComboValor, .controle = "CMBPERFIL",
     .valores = "PERFIL A=A|PERFIL B=B|PERFIL C=C", .senao = nullptr, .portao = nullptr, .fechado = nullptr,
     .rotulo = "LBLPERFIL", .tabela = nullptr, .colCodigo = nullptr, .colNome = nullptr, .outro = nullptr,
     .clique = "CMBPERFIL_Click", .nClique = 35},
    {.coluna = nullptr, .tipo = Liga::ComboValor, .controle = "CMBTIPODEATIVIDADE",
     .valores = "0 – Industrial ou equiparado a industrial=0|1 – Outros.=1", .senao = nullptr, .portao = nullptr,
     .fechado = nullptr, .rotulo = "LBLCODATIVIDADE", .tabela = nullptr, .colCodigo = nullptr, .colNome = nullptr,
     .outro = nullptr, .clique = "CMBTIPODEATIVIDADE_Click ", .nClique = 36},
};
// Only the profile and the activity lists are emptied when filled; the other
// fields keep their text through every change of mode, the two with a
// designed text starting from it.
#define LISTAS_COMPACTAS(...)                                                                                          \
    {.combo = "CMBDOCUMENTOFISCAL", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_MODELODOCFISCAL",         \
     .coluna = "MODELO_FISCAL", .mantemTexto = true},                                                                  \
    __VA_ARGS__                                                                                                        \
    {.combo = "Combo2", .itens = nullptr, .texto = "SIM/NAO", .mantemTexto = true},                                    \
    {.combo = "Combo3", .itens = nullptr, .texto = "MENSAL/DECENDIAL", .mantemTexto = true},                           \
    {.combo = "CMBPERFIL", .itens = "PERFIL A|PERFIL B|PERFIL C"},                                                     \
    {.combo = "CMBTIPODEATIVIDADE", .itens = "0 – Industrial ou equiparado a industrial|1 – Outros."},
// The legal nature and the predominant activity offer no names to choose
// from; the shop floor's copy lists both.
const Lista LISTA_COMPACTO[] = {LISTAS_COMPACTAS()};
const Lista LISTA_CHAOFABR[] = {LISTAS_COMPACTAS(
    {.combo = "CMBNATPJ", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_NATPJ", .coluna = "NOME_NATPJ",
     .mantemTexto = true},
    {.combo = "CMBATPROP", .itens = nullptr, .texto = nullptr, .tabela = "FISCALZTR_ATPROP",
     .coluna = "NOME_ATPROP", .mantemTexto = true},)};
#undef LISTAS_COMPACTAS
const Verificacao VERIF_COMPACTO[] = {
    {.controle = "CMBDOCUMENTOFISCAL", .mensagem = "FAVOR INFORMAR O TIPO DE EMISSAO DE  NOTA FISCAL !"},
};

// Every member keeps the full fiscal screen's error-location codes; in the
// installation chain AVANÇAR checks, saves and goes on at finance. The
// document kind can be chosen while the row is consulted, and the SPED tabs
// keep the page turned to through a change of mode. Routine
// numbers: load, identify, start, clear, lists, display, objects, buttons,
// checks, save, apply, alter, advance, exit, operation, cancel, operation
// kinds, loader. The shop floor's copy numbers its abort and advance
// handlers apart (16 and 24), and its reload after APLICAR leaves the
// services income-tax rate of the global record alone.
// The display of the module copies reads the row and shows none of its
// columns, so their code labels hold only what is chosen and a save leaves
// a column of an empty label as stored; the shop floor's copy shows the
// stored codes.
#define COMPACTO(classe_, titulo_, painel, alterar, cfs_, formulario_, elementos_)                                     \
    COMPACTO_CODIGOS(classe_, titulo_, painel, alterar, cfs_, formulario_, elementos_, "S-0103-00024", 26, nullptr,    \
                     LISTA_COMPACTO, "ATPROP|NATPJ|MDF", true, ATUALIZAR_CONFDRU_FISCAL)
#define COMPACTO_SEM(classe_, titulo_, painel, alterar, cfs_, formulario_, elementos_, sem_)                           \
    COMPACTO_CODIGOS(classe_, titulo_, painel, alterar, cfs_, formulario_, elementos_, "S-0103-00024", 26, sem_,       \
                     LISTA_COMPACTO, "ATPROP|NATPJ|MDF", true, ATUALIZAR_CONFDRU_FISCAL)
#define COMPACTO_CODIGOS(classe_, titulo_, painel, alterar, cfs_, formulario_, elementos_, abortar, avancar, sem_,     \
                         listas_, naoMostra_, vazioMantem_, carregar_)                                                 \
    {.pagina = {.classe = classe_, .titulo = titulo_, .tituloDados = painel,                                           \
                .primeiraLinha = "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA", .pseAlterar = alterar,               \
                .codigoSair = "S-0103-00025", .rotinaSair = "BtSair_Click", .codigoAbortar = abortar,                  \
                .bandaCompacta = true, .pseAlterarSistema = "1860", .tituloDestacado = true},                          \
     .cfs = cfs_, .formulario = formulario_, .prefixoErro = "S-0103-", .digitos = 5,                                   \
     .rotinas = {0, 1, 2, 3, 4, 31, 6, 5, 7, 20, 22, 17, avancar, 25, 40, 41, 0, 23},                                  \
     .gravar = "GRAVAR_CONFDRU_FISCAL",                                                                                \
     .tabela = "CONFDRU_FISCAL", .chave = "cRSS", .banco = "CONFDRU", .elementos = elementos_,                         \
     .nElementos = N(elementos_), .ligacoes = LIGA_COMPACTO, .nLigacoes = N(LIGA_COMPACTO), .listas = listas_,         \
     .nListas = N(listas_), .verificacoes = VERIF_COMPACTO, .nVerificacoes = N(VERIF_COMPACTO),                 \
     .visibilidades = nullptr, .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 5, .avancarGrava = true,       \
     .abandonoDesfaz = false, .telaPronta = "NÃO", .telaAtual = true, .aposAplicar = carregar_,                        \
     .nomeAposAplicar = "ATUALIZAR_CONFDRU", .quadroSempreLivre = "FRADOCUMENTOFISCAL_NFe",                            \
     .ocultosNaConsulta = "FRASPED", .abasMantemPagina = true, .noCanto = true,                                        \
     .origemDaChamadora = true, .vazioMantem = vazioMantem_, .naoMostra = naoMostra_, .semRotina = sem_,              \
     .soLinhaViva = true, .chaveLinha = "idFISCAL", .registroVazio = true}

const PerfilModulo PERFIS[] = {
    COMPACTO("SIS_FRMCONF_SPED", "SPED", "PAINEL DE CONTROLE-SPED", "18612", 126, "CONFIG_SPED", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_CSMIDOR_FRTCX", "SPED", "PAINEL DE CONTROLE-CSMIDOR-FRT CXA", "18614", 306,
             "CONFIG_CSMIDOR_FRTCX", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_SGI", "SPED", "PAINEL DE CONTROLE-SGI", "18616", 307, "CONFIG_SGI", ELEM_COMPACTO),
    // The back office runs nothing on a choice of the legal nature, the
    // bookkeeping profile, the activity or the credit method; the gateway
    // nothing on the predominant activity, the credit method, the
    // contribution kind or the document kind.
    COMPACTO_SEM("SIS_FRMCONF_CSMIDOR_RET", "SPED", "PAINEL DE CONTROLE-CSMIDOR-RETAGUARDA", "18618", 547,
                 "CONFIG_CSMIDOR_RET", ELEM_COMPACTO,
                 "CMBNATPJ|CMBPERFIL|CMBTIPODEATIVIDADE|CMBMETODODSAPRCREDCOMUNS"),
    COMPACTO_SEM("SIS_FRMCONF_GWEBSEFAZ", "WEB SEFAZ", "PAINEL DE CONTROLE-GWEB SEFAZ", "18620", 308,
                 "CONFIG_WEBSEFAZ", ELEM_COMPACTO,
                 "CMBATPROP|CMBMETODODSAPRCREDCOMUNS|CMBTIPOCONTRIBUICAOAPPER|CMBDOCUMENTOFISCAL"),
    COMPACTO("SIS_FRMCONF_CONTAB", "SPED", "PAINEL DE CONTROLE-CONTAB", "18622", 311, "CONFIG_CONTAB", ELEM_COMPACTO),
    COMPACTO("SIS_FRMCONF_FERRAMENTARIA", "FERRAMENTARIA", "PAINEL DE CONTROLE-FERRAMENTARIA", "18624", 262,
             "CONFIG_FERRAMENTARIA", ELEM_COMPACTO),
    COMPACTO_CODIGOS("SIS_FRMCONF_CHAOFABR", "SPED", "PAINEL DE CONTROLE-CHAO DE FABRICA", "18626", 309,
                     "CONFIG_CHAOFABR", ELEM_CHAOFABR, "S-0103-00016", 24, nullptr, LISTA_CHAOFABR, nullptr, false,
                     ATUALIZAR_CONFDRU_FISCAL_SEM_IRS),
};

#undef COMPACTO
#undef COMPACTO_SEM
#undef COMPACTO_CODIGOS

// ---- The full fiscal settings screen ---------------------------------------------------------

const Elemento ELEM_FISCAL[] = {
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "Configuração Fiscal"},
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL", .legenda = "REGISTRO"},
    {.tipo = Elem::Rotulo, .nome = "Label1", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},
    {.tipo = Elem::Quadro, .nome = "FRARTRIBUTARIO", .pai = "FRAGERAL", .legenda = "REGIME TRIBUTARIO"},
    {.tipo = Elem::Combo, .nome = "CMBREGIME_TRIBUTARIO", .pai = "FRARTRIBUTARIO"},
    {.tipo = Elem::Rotulo, .nome = "LBLcRT", .pai = "FRARTRIBUTARIO"},
    {.tipo = Elem::Quadro, .nome = "FRATRIBUTACAO", .pai = "FRAGERAL", .legenda = "TRIBUTACAO", .oculto = true},
    {.tipo = Elem::Combo, .nome = "CMBTRIBUTACAO", .pai = "FRATRIBUTACAO"},
    {.tipo = Elem::Rotulo, .nome = "LBLcTF", .pai = "FRATRIBUTACAO"},
    {.tipo = Elem::Quadro, .nome = "FRAALIQUOTASFAT", .pai = "FRAGERAL", .legenda = "ALIQUOTAS POR FATURAMENTO"},
    {.tipo = Elem::Combo, .nome = "CMBREGIMEAPIMPOSTOS", .pai = "FRAALIQUOTASFAT",
     .legenda = "REGIME DE APURAÇÃO DOS IMPOSTOS"},
    {.tipo = Elem::Rotulo, .nome = "LBLRA", .pai = "FRAALIQUOTASFAT"},
    {.tipo = Elem::Texto, .nome = "TXTALQPIS", .pai = "FRAALIQUOTASFAT", .legenda = "PIS %"},
    {.tipo = Elem::Texto, .nome = "TXTALQCONFINS", .pai = "FRAALIQUOTASFAT", .legenda = "COFINS %"},
    {.tipo = Elem::Texto, .nome = "TXTALQCSOCIAL", .pai = "FRAALIQUOTASFAT", .legenda = "CONTRIBUIÇÃO SOCIAL %"},
    {.tipo = Elem::Texto, .nome = "TXTALQIRVDA", .pai = "FRAALIQUOTASFAT", .legenda = "IMPOSTO DE RENDA S/ VENDA %"},
    {.tipo = Elem::Texto, .nome = "TXTALQIRSERV", .pai = "FRAALIQUOTASFAT", .legenda = "IMPOSTO DE RENDA S/ SERVIÇO %"},
    {.tipo = Elem::Quadro, .nome = "FRAALIQUOTASSIMPLES", .pai = "FRAGERAL", .legenda = "ALIQUOTAS"},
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
    {.tipo = Elem::Rotulo, .nome = "LBLMOD", .pai = "FRATIPONF"},
    {.tipo = Elem::Texto, .nome = "TXTNLNFA1", .pai = "FRATIPONF", .legenda = "NR DE LINHAS DA NOTA FISCAL MODELO A1"},
    {.tipo = Elem::Aba, .nome = "FRADOCUMENTOFISCAL", .pai = nullptr, .legenda = "Documento Fiscal"},
    {.tipo = Elem::Abas, .nome = "TABFISCAL", .pai = "FRADOCUMENTOFISCAL"},
    {.tipo = Elem::Aba, .nome = "FRADF_NFe", .pai = "TABFISCAL", .legenda = "NFe"},
    {.tipo = Elem::Combo, .nome = "CMBPROCESSOENFe", .pai = "FRADF_NFe", .legenda = "PROCESSO DE EMISSÃO DA NFe"},
    {.tipo = Elem::Rotulo, .nome = "LBLTIPOPROCESSONFE", .pai = "FRADF_NFe"},
    {.tipo = Elem::Texto, .nome = "TXTVERSAO", .pai = "FRADF_NFe", .legenda = "VERSÃO DO PROCESSO DE EMISSÃO"},
    {.tipo = Elem::Combo, .nome = "CMBAMBIENTE", .pai = "FRADF_NFe", .legenda = "IDENTIFICAÇÃO AMBIENTE"},
    {.tipo = Elem::Rotulo, .nome = "LBLCODAMBIENTE", .pai = "FRADF_NFe"},
    {.tipo = Elem::Combo, .nome = "CMBFORMATOIMPR", .pai = "FRADF_NFe", .legenda = "FORMATO DE IMPRESSÃO DANFE"},
    {.tipo = Elem::Rotulo, .nome = "LBLCODFORIMPRESSAO", .pai = "FRADF_NFe"},
    {.tipo = Elem::Texto, .nome = "TXTSERIENFe", .pai = "FRADF_NFe", .legenda = "SERIE  NFe"},
    {.tipo = Elem::Texto, .nome = "TXTEMAILRECEPCAONFe", .pai = "FRADF_NFe", .legenda = "EMAIL DE RECEBIMENTO DA NFe"},
    {.tipo = Elem::Quadro, .nome = "FRAARQUIVO", .pai = "FRADF_NFe", .legenda = "ARQUIVO DA NFe P/EMITIR"},
    {.tipo = Elem::Texto, .nome = "LBLARQUIVONFE", .pai = "FRAARQUIVO"},
    {.tipo = Elem::Quadro, .nome = "Frame3", .pai = "FRADF_NFe", .legenda = "ARQUIVO NFe RECEBIDAS"},
    {.tipo = Elem::Texto, .nome = "LBLARQUIVONFERECEBIDAS", .pai = "Frame3"},
    {.tipo = Elem::Quadro, .nome = "Frame4", .pai = "FRADF_NFe", .legenda = "ARQUIVO NFe EMITIDAS"},
    {.tipo = Elem::Texto, .nome = "LBLARMAZENAMENTONFE", .pai = "Frame4"},
    {.tipo = Elem::Aba, .nome = "FRADF_NFSe", .pai = "TABFISCAL", .legenda = "NFSe"},
    {.tipo = Elem::Quadro, .nome = "FRASERVICO", .pai = "FRADF_NFSe", .legenda = "SERVIÇOS"},
    {.tipo = Elem::Caixa, .nome = "CheckPRESTSERV", .pai = "FRASERVICO", .legenda = "PRESTADOR DE SERVIÇO"},
    {.tipo = Elem::Rotulo, .nome = "LBLMALQISS", .pai = "FRASERVICO", .legenda = "ALIQUOTA DO ISS"},
    {.tipo = Elem::Texto, .nome = "TXTALIQISS", .pai = "FRASERVICO"},
    {.tipo = Elem::Combo, .nome = "CMBCULTURA", .pai = "FRADF_NFSe", .legenda = "INCENTIVADOR CULTURA"},
    {.tipo = Elem::Combo, .nome = "CMBREGIMEESPECIALTRIB", .pai = "FRADF_NFSe",
     .legenda = "CODIGO DE IDENTIFICAÇÃO DO REGIME ESPECIAL DE TRIBUTAÇÃO"},
    {.tipo = Elem::Rotulo, .nome = "LBLRETNFSe", .pai = "FRADF_NFSe"},
    CAMPOS_PASTA("Frame7", "ARQUIVO ONDE SERA GERADO NFSe", "Dir1", "FRADF_NFSe")
    {.tipo = Elem::Aba, .nome = "FRADF_CFe", .pai = "TABFISCAL", .legenda = "CFe/SAT"},
    {.tipo = Elem::Aba, .nome = "FRADF_CTe", .pai = "TABFISCAL", .legenda = "CTe"},
    CAMPOS_SPED("FRADF_CTe")
    {.tipo = Elem::Aba, .nome = "FRADF_MDFe", .pai = "TABFISCAL", .legenda = "MDFe"},
    {.tipo = Elem::Aba, .nome = "FRADF_DFe", .pai = "TABFISCAL", .legenda = "DFe"},
};

#define CODIGO(col, combo_, rotulo_, tabela_, codigo, nome_, n_)                                                       \
    {.coluna = col, .tipo = Liga::Codigo, .controle = combo_, .valores = nullptr, .senao = nullptr, .portao = nullptr, \
     .fechado = nullptr, .rotulo = rotulo_, .tabela = tabela_, .colCodigo = codigo, .colNome = nome_,                  \
     .outro = nullptr, .clique = combo_ "_Click", .nClique = n_, .bancoBusca = "KORVANDE"}
// A rate: an empty box stores 0; its column holds eleven whole digits.
#define TAXA(col, caixa)                                                                                               \
    {.coluna = col, .tipo = Liga::Decimal, .controle = caixa, .valores = nullptr, .senao = "0", .maximo = 11}
#define LISTA_CODIGO(col, combo_, itens_, rotulo_, clique_, n_)                                                        \
    {.coluna = col, .tipo = Liga::ComboValor, .controle = combo_, .valores = itens_, .senao = nullptr,                 \
     .portao = nullptr, .fechado = nullptr, .rotulo = rotulo_, .tabela = nullptr, .colCodigo = nullptr,                \
     .colNome = nullptr, .outro = nullptr, .clique = clique_, .nClique = n_}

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
    {.combo = "Combo2", .itens = nullptr, .texto = "SIM/NAO"},
    {.combo = "Combo3", .itens = nullptr, .texto = "MENSAL/DECENDIAL"},
};

// Only the kind typed exactly "NFe" asks for the NF-e settings; any other,
// the listed "Nota Fiscal Eletrônica-Nfe" too, goes on to the rates.
#define NFE .seControle = "CMBDOCUMENTOFISCAL", .seTexto = "NFe"
// The form's lines and the NF-e settings the user gives are enabled and put
// first in the tab order; the focus stays where it is.
#define NFE_PRIMEIRO NFE, .primeiro = true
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
                                    // The document kind can be chosen while the row is consulted.
                                    .quadroSempreLivre = "FRAESCRITA",
                                    // The document tabs keep the page turned to.
                                    .abasMantemPagina = true,
                                    // An empty field keeps its column (an empty rate is 0).
                                    .vazioMantem = true,
                                    // The company's live row, among its closed ones.
                                    .soLinhaViva = true, .chaveLinha = "idFISCAL",
                                    // The row with its own tables and the regime's name.
                                    .leitura = LEITURA_FISCAL, .bancoLeitura = "KORVANDE_CONFDRU"};

#undef CAMPOS_SPED
#undef CAMPOS_PASTA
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
}

}  // namespace korv
