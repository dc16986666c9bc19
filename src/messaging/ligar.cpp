#include "app/areas.h"

namespace korv {

// Screens of the internal messages, mail, agenda and desk tools.
void ligarMensagens() {}

}  // namespace korv
