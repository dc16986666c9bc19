#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

void registrarRotinasProdutos() {}

}  // namespace korv::devtools::repair
