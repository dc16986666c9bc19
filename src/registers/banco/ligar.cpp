/*
 * Wires the bank's profile, screen class and member data in one template call.
 */
#include "registers/banco/ligar.h"

#include "registers/banco/banco.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarBanco() { ligarMembroJuridico<perfilBanco, SIS_FRMCADASTRO_BANCO>(membroBanco()); }

}  // namespace korv
