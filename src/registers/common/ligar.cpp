#include "app/areas.h"

namespace korv {

// Screens and seeders of the phones, channels, contacts and branch selector.
void ligarSubcadastros() {}

}  // namespace korv
