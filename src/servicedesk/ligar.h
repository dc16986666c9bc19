#pragma once
// Wiring of the service desk area.

namespace korv {

void ligarServicedesk();

}  // namespace korv
