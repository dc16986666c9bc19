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

inline void ligarMembrosDaFamilia() {
    for (void (*ligar)() : {ligarCliente, ligarFornecedor, ligarEmpresa, ligarFuncionario, ligarForEstrangeiro,
                            ligarOrgaoPublico, ligarIgrejaGeral, ligarCartorio, ligarFundacao, ligarOng, ligarPsPublico,
                            ligarSindicato, ligarAgenteImobiliario, ligarSeguradora, ligarBanco, ligarAdministradora,
                            ligarTransportadora, ligarConvidado, ligarSocio, ligarRazaoAuto, ligarCondominio,
                            ligarContador, ligarArmazem, ligarPsServico, ligarRendaGanho, ligarForDiaDia})
        ligar();
}

}  // namespace korv::teste
