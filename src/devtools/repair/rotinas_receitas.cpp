#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

void registrarRotinasReceitas() {}

}  // namespace korv::devtools::repair
