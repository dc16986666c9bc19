#include "registers/convidado/ligar.h"

#include "registers/convidado/sis_frmcadastro_convidado.h"
#include "ui/tela.h"

namespace korv {

void ligarConvidado() { registrarModal<SIS_FRMCADASTRO_CONVIDADO>(perfilConvidado().classeTela); }

}  // namespace korv
