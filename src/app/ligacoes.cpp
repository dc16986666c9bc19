#include "app/inicio.h"

namespace korv {

void ligarAreas() {
    // Each area registers its screens and seeders here, one line per area.
}

}  // namespace korv
