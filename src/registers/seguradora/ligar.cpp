/*
 * Joins the insurer's profile function and its member data in the shared wiring template.
 */
#include "registers/seguradora/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/seguradora/seguradora.h"

namespace korv {

void ligarSeguradora() { ligarMembroJuridico<perfilSeguradora>(membroSeguradora()); }

}  // namespace korv
