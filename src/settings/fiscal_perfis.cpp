// The compact fiscal settings screens: one layout (registration, fiscal
// document kind, the SPED fields) on the installation's CONFDRU_FISCAL row,
// and one profile per module.
#include "settings/fiscal_campos.h"
#include "settings/fiscal_telas.h"
#include "settings/parametros_sistema.h"

namespace korv::modulos {

namespace {

// The layout, with the caption of the document-kind tab and whether the
// agreement and IPI lists have their captions over them.
#define ELEMENTOS_COMPACTOS(escrita, convenioAcima)                                                                    \
    {.tipo = Elem::Aba, .nome = "FRAGERAL", .pai = nullptr, .legenda = "Configuração SPED"},                           \
    {.tipo = Elem::Quadro, .nome = "FRAREGISTRO", .pai = "FRAGERAL", .legenda = "REGISTRO"},                           \
    {.tipo = Elem::Rotulo, .nome = "Label1", .pai = "FRAREGISTRO", .legenda = "REGISTRADO PARA:"},                     \
    {.tipo = Elem::Rotulo, .nome = "LBLREGISTRO", .pai = "FRAREGISTRO"},                                               \
    {.tipo = Elem::Aba, .nome = "FRADOCUMENTOFISCAL_NFe", .pai = nullptr, .legenda = escrita},                         \
    {.tipo = Elem::Quadro, .nome = "FRATIPONF", .pai = "FRADOCUMENTOFISCAL_NFe", .legenda = "TIPO DE NOTA FISCAL"},    \
    {.tipo = Elem::Combo, .nome = "CMBDOCUMENTOFISCAL", .pai = "FRATIPONF"},                                           \
    {.tipo = Elem::Rotulo, .nome = "LBLMOD", .pai = "FRATIPONF", .aoLado = true},                                      \
    {.tipo = Elem::Aba, .nome = "FRADETALHE", .pai = nullptr, .legenda = "SPED"},                                      \
    {.tipo = Elem::Abas, .nome = "TABDETALHE", .pai = "FRADETALHE"},                                                   \
    {.tipo = Elem::Aba, .nome = "FRASPED", .pai = "TABDETALHE", .legenda = "FISCAL"},                                  \
    CAMPOS_SPED_("FRASPED", convenioAcima)                                                                             \
    {.tipo = Elem::Aba, .nome = "FRAPISCOFINS", .pai = "TABDETALHE", .legenda = "PIS/COFINS"},                         \
    {.tipo = Elem::Aba, .nome = "FRASPEDCONTABIL", .pai = "TABDETALHE", .legenda = "SPED CONTABIL"},                   \
    {.tipo = Elem::Aba, .nome = "FRAESOCIAL", .pai = "TABDETALHE", .legenda = "eSOCIAL"},

const Elemento ELEM_COMPACTO[] = {ELEMENTOS_COMPACTOS("Escrituração Fiscal", true)};
const Elemento ELEM_CHAOFABR[] = {ELEMENTOS_COMPACTOS("&Escrituração Fiscal", false)};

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

// The display's read of the row: the full screen's, without the NFS-e's
// received folder. It shows none of its columns.
const char *const LEITURA_COMPACTA = LEITURA_FISCAL_ANTES LEITURA_FISCAL_DEPOIS;

// The start panel's title and seven lines are these elements of the label array LBL.
const int ELEMENTOS_DADOS_COMPACTO[8] = {43, 18, 17, 16, 39, 41, 42, 14};

// Every member keeps the full fiscal screen's error-location codes; in the
// installation chain AVANÇAR checks, saves and goes on at finance. The
// document kind can be chosen while the row is consulted, and the SPED tabs
// keep the page turned to through a change of mode. Routine
// numbers: load, identify, start, clear, lists, display, objects, buttons,
// checks, save, apply, alter, advance, exit, operation, cancel, operation
// kinds, loader. The shop floor's copy numbers its abort and advance
// handlers apart (16 and 24), and its reload after APLICAR leaves the
// services income-tax rate of the global record alone.
// The display of every copy runs the same read of the row. The module copies
// show none of its columns, so their code labels hold only what is chosen
// and a save leaves a column of an empty label as stored; the shop floor's
// copy shows the stored codes.
#define COMPACTO(classe_, titulo_, painel, cfs_, formulario_, elementos_, proprio_)                                    \
    COMPACTO_CODIGOS(classe_, titulo_, painel, cfs_, formulario_, elementos_, proprio_, "S-0103-00024", 26, nullptr,   \
                     LISTA_COMPACTO, "ATPROP|NATPJ|MDF", true, ATUALIZAR_CONFDRU_FISCAL, LEITURA_COMPACTA)
#define COMPACTO_SEM(classe_, titulo_, painel, cfs_, formulario_, elementos_, proprio_, sem_)                          \
    COMPACTO_CODIGOS(classe_, titulo_, painel, cfs_, formulario_, elementos_, proprio_, "S-0103-00024", 26, sem_,      \
                     LISTA_COMPACTO, "ATPROP|NATPJ|MDF", true, ATUALIZAR_CONFDRU_FISCAL, LEITURA_COMPACTA)
#define COMPACTO_CODIGOS(classe_, titulo_, painel, cfs_, formulario_, elementos_, proprio_, abortar, avancar, sem_,    \
                         listas_, naoMostra_, vazioMantem_, carregar_, leitura_)                                       \
    {.pagina = {.classe = classe_, .titulo = titulo_, .tituloDados = painel,                                           \
                .primeiraLinha = "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA", .pseAlterar = "1860",                \
                .codigoSair = "S-0103-00025", .rotinaSair = "BtSair_Click", .codigoAbortar = abortar,                  \
                .bandaCompacta = true, .tituloDestacado = true, .opcaoEmTodoModo = true,                               \
                .elementosDados = ELEMENTOS_DADOS_COMPACTO, .larguraDaJanelaFixa = true,                               \
                .pseAlterarProprio = proprio_},                                                                        \
     .cfs = cfs_, .formulario = formulario_, .prefixoErro = "S-0103-", .digitos = 5,                                   \
     .rotinas = {0, 1, 2, 3, 4, 31, 6, 5, 7, 20, 22, 17, avancar, 25, 40, 41, 0, 23},                                  \
     .gravar = "GRAVAR_CONFDRU_FISCAL",                                                                                \
     .tabela = "CONFDRU_FISCAL", .chave = "cRSS", .banco = "CONFDRU", .elementos = elementos_,                         \
     .nElementos = N(elementos_), .ligacoes = LIGA_COMPACTO, .nLigacoes = N(LIGA_COMPACTO), .listas = listas_,         \
     .nListas = N(listas_), .verificacoes = VERIF_COMPACTO, .nVerificacoes = N(VERIF_COMPACTO),                        \
     .visibilidades = nullptr, .nVisibilidades = 0, .linhas = nullptr, .passoSeguinte = 5, .avancarGrava = true,       \
     .abandonoDesfaz = false, .telaPronta = "NÃO", .telaAtual = true, .aposAplicar = carregar_,                        \
     .nomeAposAplicar = "ATUALIZAR_CONFDRU", .quadroSempreLivre = "FRADOCUMENTOFISCAL_NFe",                            \
     .ocultosNaConsulta = "FRASPED", .abasMantemPagina = true, .noCanto = true,                                        \
     .origemDaChamadora = true, .vazioMantem = vazioMantem_, .naoMostra = naoMostra_, .semRotina = sem_,               \
     .soLinhaViva = true, .chaveLinha = "idFISCAL", .registroVazio = true, .leitura = leitura_,                        \
     .bancoLeitura = leitura_ ? "KORVANDE_CONFDRU" : nullptr, .textoConfereCodigo = true}

const PerfilModulo PERFIS[] = {
    COMPACTO("SIS_FRMCONF_SPED", "SPED", "PAINEL DE CONTROLE-SPED", 126, "CONFIG_SPED", ELEM_COMPACTO, "18612"),
    COMPACTO("SIS_FRMCONF_CSMIDOR_FRTCX", "SPED", "PAINEL DE CONTROLE-CSMIDOR-FRT CXA", 306,
             "CONFIG_CSMIDOR_FRTCX", ELEM_COMPACTO, "18614"),
    COMPACTO("SIS_FRMCONF_SGI", "SPED", "PAINEL DE CONTROLE-SGI", 307, "CONFIG_SGI", ELEM_COMPACTO, "18616"),
    // The back office runs nothing on a choice of the legal nature, the
    // bookkeeping profile, the activity or the credit method; the gateway
    // nothing on the predominant activity, the credit method, the
    // contribution kind or the document kind.
    COMPACTO_SEM("SIS_FRMCONF_CSMIDOR_RET", "SPED", "PAINEL DE CONTROLE-CSMIDOR-RETAGUARDA", 547,
                 "CONFIG_CSMIDOR_RET", ELEM_COMPACTO, "18618",
                 "CMBNATPJ|CMBPERFIL|CMBTIPODEATIVIDADE|CMBMETODODSAPRCREDCOMUNS"),
    COMPACTO_SEM("SIS_FRMCONF_GWEBSEFAZ", "WEB SEFAZ", "PAINEL DE CONTROLE-GWEB SEFAZ", 308,
                 "CONFIG_WEBSEFAZ", ELEM_COMPACTO, "18620",
                 "CMBATPROP|CMBMETODODSAPRCREDCOMUNS|CMBTIPOCONTRIBUICAOAPPER|CMBDOCUMENTOFISCAL"),
    COMPACTO("SIS_FRMCONF_CONTAB", "SPED", "PAINEL DE CONTROLE-CONTAB", 311, "CONFIG_CONTAB", ELEM_COMPACTO, "18622"),
    COMPACTO("SIS_FRMCONF_FERRAMENTARIA", "FERRAMENTARIA", "PAINEL DE CONTROLE-FERRAMENTARIA", 262,
             "CONFIG_FERRAMENTARIA", ELEM_COMPACTO, "18624"),
    COMPACTO_CODIGOS("SIS_FRMCONF_CHAOFABR", "SPED", "PAINEL DE CONTROLE-CHAO DE FABRICA", 309,
                     "CONFIG_CHAOFABR", ELEM_CHAOFABR, "18626", "S-0103-00016", 24, nullptr, LISTA_CHAOFABR, nullptr, false,
                     ATUALIZAR_CONFDRU_FISCAL_SEM_IRS, LEITURA_COMPACTA),
};

#undef COMPACTO
#undef COMPACTO_SEM
#undef COMPACTO_CODIGOS

#undef CAMPOS_SPED
#undef CAMPOS_SPED_
#undef LISTA_SPED
#undef CODIGO_SPED
#undef CAMPOS_PASTA
#undef N

const PerfilModulo &perfilFiscal(int i) { return PERFIS[i]; }

}  // namespace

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

}  // namespace korv
