#include "registers/socio/ligar.h"

#include "registers/common/ligar_membro.h"
#include "registers/socio/socio.h"

namespace korv {

void ligarSocio() {
    const PerfilCadastro &p = perfilSocio();
    registrarModal<SIS_FRMCADASTRO_SOCIO>(p.classeTela);
    // The template's columns and the partner's mobile, shares and post.
    registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal, [&p] {
        return tabelasDoMembro(p, false)
               << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CRS %PK%, CELULAR VARCHAR(10), PartSoc DECIMAL(9,4), "
                                 "vCAPSOCIAL DECIMAL(15,2), OC_EP CHAR(1))")
                      .arg(p.tabela)
               << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_CPF ON %1 (CPF)").arg(p.tabela);
    });
    // A partner may be a company: its CNPJ is searched in the partners' table as well.
    if (const EntidadeTipo *e = entidade(7); e && !e->cnpj) {
        EntidadeTipo t = *e;
        t.cnpj = true;
        registrarEntidade(t);
    }
}

}  // namespace korv
