#pragma once

namespace korv::devtools::repair {

// Adds every routine of the library to the registry (the registry calls it
// once, on its first use).
void carregarRotinas();

}  // namespace korv::devtools::repair
