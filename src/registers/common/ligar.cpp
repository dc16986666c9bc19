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
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_IDFONE"), [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_IDFONE>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMCADASTRO_IDCOM"), [] { mostrarModal(&tela<SIS_SUBFRMCADASTRO_IDCOM>()); });
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_CONTATO"), [] { abrirContatosGeral(); });
    registrarTela(QStringLiteral("SIS_SUBFRMFILIAL"), [] { mostrarModal(&tela<SIS_SUBFRMFILIAL>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMCADCARGO"), [] { mostrarModal(&tela<SIS_SUBFRMCADCARGO>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMDEPTO"), [] { mostrarModal(&tela<SIS_SUBFRMDEPTO>()); });
    registrarTela(QStringLiteral("SIS_SUBFRMRAMAL"), [] { mostrarModal(&tela<SIS_SUBFRMRAMAL>()); });
}

}  // namespace korv
