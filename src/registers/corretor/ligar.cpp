/*
 * Wires this register through the shared member template, instantiated with its profile function.
 */
#include "registers/corretor/ligar.h"

#include "registers/corretor/corretor.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarCorretor() { ligarMembroJuridico<perfilCorretor>(membroCorretor()); }

}  // namespace korv
