#include "app/areas.h"

namespace korv {

// Screens and seeders of the main panel and its small screens.
void ligarPainel() {}

}  // namespace korv
