#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

namespace korv::devtools::repair {

void registrarRotinasEstoque() {}

}  // namespace korv::devtools::repair
