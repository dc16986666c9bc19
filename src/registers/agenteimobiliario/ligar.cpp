#include "registers/agenteimobiliario/ligar.h"

#include "registers/agenteimobiliario/agenteimobiliario.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarAgenteImobiliario() { ligarMembroJuridico<perfilCorretor>(membroCorretor()); }

}  // namespace korv
