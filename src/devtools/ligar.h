#pragma once
// Wiring of the developer tools area.

namespace korv {

void ligarDevtools();

}  // namespace korv
