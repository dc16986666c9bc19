#pragma once
// Wiring of the warehouse register: its screen under its class name, its
// catalogue rows and its entity type for the duplicate-document check.

namespace korv {

void ligarArmazem();

}  // namespace korv
