/*
 * Hands the foundation's profile and member record to the wiring shared by legal-entity members.
 */
#include "registers/fundacao/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/fundacao/fundacao.h"

namespace korv {

void ligarFundacao() { ligarMembroJuridico<perfilFundacao>(membroFundacao()); }

}  // namespace korv
