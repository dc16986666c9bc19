/*
 * Wires the notary office's profile and member data, naming no screen class.
 */
#include "registers/cartorio/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/cartorio/cartorio.h"

namespace korv {

void ligarCartorio() { ligarMembroJuridico<perfilCartorio>(membroCartorio()); }

}  // namespace korv
