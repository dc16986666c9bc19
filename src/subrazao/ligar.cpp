#include "subrazao/ligar.h"

#include "subrazao/cadastro_parceiro.h"
#include "subrazao/sis_frmcadastro_subrazao.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarSubrazao() {
    registrarModal<SIS_FRMCADASTRO_SUBRAZAO>(QStringLiteral("SIS_FRMCADASTRO_SUBRAZAO"));
    registrarModal<SIS_FRMCADASTRO_PARCEIRO>(QStringLiteral("SIS_FRMCADASTRO_PARCEIRO"));
    registrarModal<SIS_FRMCADASTRO_ORGAORESTRICAO>(QStringLiteral("SIS_FRMCADASTRO_ORGAORESTRICAO"));
}

}  // namespace korv
