#pragma once
// Wiring of the partner-shareholder register: its screen under its class
// name, and its table known to the duplicate-document check for the CNPJ too.

namespace korv {

void ligarSocio();

}  // namespace korv
