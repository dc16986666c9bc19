/*
 * Hands membroOng's data to the shared wiring, with perfilOng as template argument.
 */
#include "registers/ong/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/ong/ong.h"

namespace korv {

void ligarOng() { ligarMembroJuridico<perfilOng>(membroOng()); }

}  // namespace korv
