#include "app/areas.h"

namespace korv {

// Screens and seeders of the client register.
void ligarCliente() {}

}  // namespace korv
