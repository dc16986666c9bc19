#pragma once
// The movement type of the SPED stock bookkeeping from the entry-type code
// typed for its run.
#include <QString>

namespace korv::devtools::repair {

// "7" or "8" give 1, "5" 2, "14" 3, "10" 4, "12" 7; any other code 1.
int tipoMovimentoEstoque(const QString &codigo);

}  // namespace korv::devtools::repair
