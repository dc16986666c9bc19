#include "app/areas.h"

namespace korv {

// Screens and seeders of the postal codes and geography.
void ligarEnderecos() {}

}  // namespace korv
