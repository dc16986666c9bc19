/*
 * Passes the profile, screen class and membroContador's operations to the shared legal-entity
 * wiring.
 */
#include "registers/contador/ligar.h"

#include "registers/contador/contador.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarContador() { ligarMembroJuridico<perfilContador, SIS_FRMCADASTRO_CONTADOR>(membroContador()); }

}  // namespace korv
