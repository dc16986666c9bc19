#include "registers/pspublico/ligar.h"

#include "registers/juridica/ligar_membro.h"
#include "registers/pspublico/pspublico.h"

namespace korv {

void ligarPsPublico() { ligarMembroJuridico<perfilPsPublico>(membroPsPublico()); }

}  // namespace korv
