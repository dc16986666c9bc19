/*
 * Gives the tests over the whole register family two things: the screen class names to loop over
 * and one call that runs the wiring of all 26 members. The fixtures shown call the wiring first in
 * SetUp, ahead of EntidadeTeste::SetUp, and the cases then open screens by class name. A new
 * member needs its include, its name and its wiring entry here, and the case tables that assert 26
 * rows need a row for it too.
 */
#pragma once
// The wiring of every member of the register family, in the order the
// member tables run it (before the database is made).
#include "registers/administradora/ligar.h"
#include "registers/agenteimobiliario/ligar.h"
#include "registers/armazem/ligar.h"
#include "registers/banco/ligar.h"
#include "registers/cartorio/ligar.h"
#include "registers/cliente/ligar.h"
#include "registers/condominio/ligar.h"
#include "registers/contador/ligar.h"
#include "registers/convidado/ligar.h"
#include "registers/empresa/ligar.h"
#include "registers/fordiadia/ligar.h"
#include "registers/forestrangeiro/ligar.h"
#include "registers/fornecedor/ligar.h"
#include "registers/funcionario/ligar.h"
#include "registers/fundacao/ligar.h"
#include "registers/igreja_geral/ligar.h"
#include "registers/ong/ligar.h"
#include "registers/orgaopublico/ligar.h"
#include "registers/pspublico/ligar.h"
#include "registers/psservico/ligar.h"
#include "registers/razaoauto/ligar.h"
#include "registers/renda_ganho/ligar.h"
#include "registers/seguradora/ligar.h"
#include "registers/sindicato/ligar.h"
#include "registers/socio/ligar.h"
#include "registers/transportadora/ligar.h"

namespace korv::teste {

// The screen classes of the 26 members in the family's order (each member
// table holds one row for each, in this order).
inline constexpr const char *MEMBROS_DA_FAMILIA[] = {
    "SIS_FRMCADASTRO_CLIENTE",        "SIS_FRMCADASTRO_FORNECEDOR",        "SIS_FRMCADASTRO_EMPRESA",
    "SIS_FRMCADASTRO_FUNCIONARIO",    "SIS_FRMCADASTRO_FORESTRANGEIRO",    "SIS_FRMCADASTRO_ORGAOPUBLICO",
    "SIS_FRMCADASTRO_IGREJA_GERAL",   "SIS_FRMCADASTRO_FUNDACAO",          "SIS_FRMCADASTRO_CARTORIO",
    "SIS_FRMCADASTRO_ONG",            "SIS_FRMCADASTRO_PSPUBLICO",         "SIS_FRMCADASTRO_SINDICATO",
    "SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "SIS_FRMCADASTRO_SEGURADORA",     "SIS_FRMCADASTRO_BANCO",
    "SIS_FRMCADASTRO_ADMINISTRADORA", "SIS_FRMCADASTRO_TRANSPORTADORA",    "SIS_FRMCADASTRO_CONVIDADO",
    "SIS_FRMCADASTRO_SOCIO",          "SIS_FRMCADASTRO_RAZAOAUTO",         "SIS_FRMCADASTRO_CONDOMINIO",
    "SIS_FRMCADASTRO_CONTADOR",       "SIS_FRMCADASTRO_ARMAZEM",           "SIS_FRMCADASTRO_PSSERVICO",
    "SIS_FRMCADASTRO_RENDA_GANHO",    "SIS_FRMCADASTRO_FORDIADIA",
};

// Runs again for each test case, since SetUp calls it, so every wiring function has to bear being
// repeated within one process.
inline void ligarMembrosDaFamilia() {
    // The calls run strictly left to right. The sequence does not match MEMBROS_DA_FAMILIA index
    // by index: ligarCartorio is eighth and ligarFundacao ninth, while the names have FUNDACAO
    // eighth and CARTORIO ninth. The braced list deduces one element type, so each entry must be a
    // plain function with the same signature, taking nothing and returning void.
    for (void (*ligar)() : {ligarCliente, ligarFornecedor, ligarEmpresa, ligarFuncionario, ligarForEstrangeiro,
                            ligarOrgaoPublico, ligarIgrejaGeral, ligarCartorio, ligarFundacao, ligarOng, ligarPsPublico,
                            ligarSindicato, ligarAgenteImobiliario, ligarSeguradora, ligarBanco, ligarAdministradora,
                            ligarTransportadora, ligarConvidado, ligarSocio, ligarRazaoAuto, ligarCondominio,
                            ligarContador, ligarArmazem, ligarPsServico, ligarRendaGanho, ligarForDiaDia})
        ligar();
}

}  // namespace korv::teste
