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

