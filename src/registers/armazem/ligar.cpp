#include "registers/armazem/ligar.h"

#include "registers/armazem/armazem.h"
#include "registers/common/ligar_membro.h"

namespace korv {

// Form 478 and its operations (896 include, 898 consult, 897 maintenance);
// its table comes from the schema files. The duplicate-document check
// searches the warehouses by CNPJ and by CPF.
void ligarArmazem() {
    MembroJuridico m{perfilArmazem,
                     {},
                     {{896, QStringLiteral("IRS02-CADASTRAR ARMAZEM")},
                      {898, QStringLiteral("CRS02-CONSULTAR ARMAZEM")},
                      {897, QStringLiteral("ERS02-MANUTENÇÃO ARMAZEM")}},
                     QStringLiteral("ESTE ARMAZEM")};
    m.tabelasNoEsquema = true;
    m.cpf = true;
    ligarMembroJuridico<perfilArmazem, SIS_FRMCADASTRO_ARMAZEM>(m);
}

}  // namespace korv
