/*
 * Runs one shared wiring template for five legal-entity members in turn, pairing each profile with
 * the member record that holds its species and processes.
 */
#include "registers/juridica/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/juridica/membros.h"

namespace korv {

void ligarJuridica() {
    ligarMembroJuridico<perfilOrgaoPublico>(membroOrgaoPublico());
    ligarMembroJuridico<perfilIgreja>(membroIgreja());
    ligarMembroJuridico<perfilCartorio>(membroCartorio());
    ligarMembroJuridico<perfilFundacao>(membroFundacao());
    ligarMembroJuridico<perfilOng>(membroOng());
}

}  // namespace korv
