#pragma once
// Wiring of the shared register screens: phones, channels, contacts, branch
// selector, job titles and departments.

namespace korv {

void ligarSubcadastros();

}  // namespace korv
