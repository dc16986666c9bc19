/*
 * Joins the trade union's profile function and member data in the shared wiring template.
 */
#include "registers/sindicato/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/sindicato/sindicato.h"

namespace korv {

void ligarSindicato() { ligarMembroJuridico<perfilSindicato>(membroSindicato()); }

}  // namespace korv
