#include "address/semeador_ibge.h"
#include "app/areas.h"
#include "core/esquema.h"

namespace korv {

// Screens and seeders of the postal codes and geography.
void ligarEnderecos() {
    registrarSemeador(QStringLiteral("GEOGRAFIA_IBGE"), Base::Principal, semearGeografia);
}

}  // namespace korv
