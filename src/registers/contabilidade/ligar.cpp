/*
 * Wires SIS_FRMCADASTRO_CONTADOR with perfilContador and membroContador, through the same call as
 * ligarContador.
 */
#include "registers/contabilidade/ligar.h"

#include "registers/contabilidade/sis_frmcadastro_contador.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarContabilidade() { ligarMembroJuridico<perfilContador, SIS_FRMCADASTRO_CONTADOR>(membroContador()); }

}  // namespace korv
