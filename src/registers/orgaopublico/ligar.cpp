/*
 * Connects the public body through the shared wiring template, which perfilOrgaoPublico
 * specialises.
 */
#include "registers/orgaopublico/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/orgaopublico/orgaopublico.h"

namespace korv {

void ligarOrgaoPublico() { ligarMembroJuridico<perfilOrgaoPublico>(membroOrgaoPublico()); }

}  // namespace korv
