#pragma once
// What the process query reads apart from its grid.
#include "catalogue/contagem_status.h"

namespace korv::catalogo {

// The active processes of the documentation database counted by
// implementation status.
ContagemStatus contarProcessosAtivos();

}  // namespace korv::catalogo
