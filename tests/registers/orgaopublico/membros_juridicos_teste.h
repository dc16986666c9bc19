#pragma once
// The five members of the legal-entity template (public body, church,
// notary office, foundation, NGO), wired in the order the panel wires them.
#include "registers/cartorio/ligar.h"
#include "registers/fundacao/ligar.h"
#include "registers/igreja_geral/ligar.h"
#include "registers/ong/ligar.h"
#include "registers/orgaopublico/ligar.h"

namespace korv::teste {

inline void ligarMembrosJuridicos() {
    ligarOrgaoPublico();
    ligarIgrejaGeral();
    ligarCartorio();
    ligarFundacao();
    ligarOng();
}

}  // namespace korv::teste
