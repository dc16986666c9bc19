/*
 * Passes the church's profile and member record to the wiring shared by legal-entity members.
 */
#include "registers/igreja_geral/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/igreja_geral/igreja_geral.h"

namespace korv {

void ligarIgrejaGeral() { ligarMembroJuridico<perfilIgreja>(membroIgreja()); }

}  // namespace korv
