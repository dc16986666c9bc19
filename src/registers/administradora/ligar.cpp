#include "registers/administradora/ligar.h"

#include "registers/administradora/administradora.h"
#include "registers/common/ligar_membro.h"

namespace korv {

void ligarAdministradora() {
    MembroJuridico m{perfilAdministradora,
                     {},
                     {{30, QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA")},
                      {43, QStringLiteral("CRS12-CONSULTAR ADMINISTRADORA")},
                      {56, QStringLiteral("ERS12-MANUTENÇÃO ADMINISTRADORA")}},
                     QStringLiteral("ESTA ADMINISTRADORA")};
    // The administrator's row: the template's columns with its type code.
    m.colunas = QStringLiteral("cRSADM INT");
    ligarMembroJuridico<perfilAdministradora>(m);
}

}  // namespace korv
