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
    // A partner that is a company is looked up by no document: the lookup
    // compares a person's CPF alone, and a company keeps none.
}

}  // namespace korv
