#include "registers/socio/ligar.h"

#include "core/entidades.h"
#include "registers/socio/sis_frmcadastro_socio.h"
#include "ui/tela.h"

namespace korv {

void ligarSocio() {
    registrarModal<SIS_FRMCADASTRO_SOCIO>(perfilSocio().classeTela);
    // A partner may be a company: its CNPJ is searched in the partners' table as well.
    if (const EntidadeTipo *e = entidade(7); e && !e->cnpj) {
        EntidadeTipo t = *e;
        t.cnpj = true;
        registrarEntidade(t);
    }
}

}  // namespace korv
