/*
 * Connects the service provider, whose member data also carries a types list.
 */
#include "registers/pspublico/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/pspublico/pspublico.h"

namespace korv {

void ligarPsPublico() { ligarMembroJuridico<perfilPsPublico>(membroPsPublico()); }

}  // namespace korv
