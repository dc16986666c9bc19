#include "registers/contabilidade/ligar.h"

#include "registers/contabilidade/sis_frmcadastro_contador.h"
#include "registers/juridica/ligar_membro.h"

namespace korv {

// Form 91 and its operations (29 include, 42 consult, 55 maintenance); its
// table comes from the schema files.
void ligarContabilidade() {
    MembroJuridico m{perfilContador,
                     {},
                     {{29, QStringLiteral("IRS11-CADASTRAR CONTABILIDADE")},
                      {42, QStringLiteral("CRS11-CONSULTAR CONTABILIDADE")},
                      {55, QStringLiteral("ERS11-MANUTENÇÃO CONTABILIDADE")}},
                     QStringLiteral("ESTA CONTABILIDADE")};
    m.tabelasNoEsquema = true;
    ligarMembroJuridico<perfilContador, SIS_FRMCADASTRO_CONTADOR>(m);
}

}  // namespace korv
