#include "registers/socio/ligar.h"

#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/socio/sis_frmcadastro_socio.h"
#include "ui/tela.h"

namespace korv {

void ligarSocio() {
    const PerfilCadastro &p = perfilSocio();
    registrarModal<SIS_FRMCADASTRO_SOCIO>(p.classeTela);
    // The template's columns and the partner's mobile, shares and post.
    registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [&p] {
        return tabelasDoModelo(p, QStringLiteral("CELULAR VARCHAR(9), PartSoc DECIMAL(9,4), vCAPSOCIAL DECIMAL(15,2), "
                                                 "OC_EP CHAR(1)"));
    });
    // A partner may be a company: its CNPJ is searched in the partners' table as well.
    if (const EntidadeTipo *e = entidade(7); e && !e->cnpj) {
        EntidadeTipo t = *e;
        t.cnpj = true;
        registrarEntidade(t);
    }
}

}  // namespace korv
