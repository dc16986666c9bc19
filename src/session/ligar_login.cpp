#include "app/areas.h"

namespace korv {

// Screens and seeders of the login, users and passwords.
void ligarLogin() {}

}  // namespace korv
