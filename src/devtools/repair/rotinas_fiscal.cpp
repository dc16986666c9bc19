#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

void registrarRotinasFiscal() {}

}  // namespace korv::devtools::repair
