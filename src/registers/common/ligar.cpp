/*
 * Enters the shared sub-register screens in the screen registry under their names: six by class,
 * the contact register by a function.
 */
#include "registers/common/ligar.h"
#include "registers/common/cargo_cadastro.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/departamento_ramal.h"
#include "registers/common/filial_seletor.h"
#include "registers/common/subcadastro_filho.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the phones, channels, contacts and branch selector.
void ligarSubcadastros() {
    registrarModal<SIS_SUBFRMCADASTRO_IDFONE>(QStringLiteral("SIS_SUBFRMCADASTRO_IDFONE"));
    registrarModal<SIS_SUBFRMCADASTRO_IDCOM>(QStringLiteral("SIS_SUBFRMCADASTRO_IDCOM"));
    // A request by this name runs abrirContatosGeral, the mode where the owner is chosen on the
    // screen, since no calling register is there to hand one over.
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_CONTATO"), [] { abrirContatosGeral(); });
    registrarModal<SIS_SUBFRMFILIAL>(QStringLiteral("SIS_SUBFRMFILIAL"));
    registrarModal<SIS_SUBFRMCADCARGO>(QStringLiteral("SIS_SUBFRMCADCARGO"));
    registrarModal<SIS_SUBFRMDEPTO>(QStringLiteral("SIS_SUBFRMDEPTO"));
    registrarModal<SIS_SUBFRMRAMAL>(QStringLiteral("SIS_SUBFRMRAMAL"));
}

}  // namespace korv
