/*
 * Registers the role tables' DDL list and three modal screens under their class names. The list is
 * handed over as a function, so nothing here builds the statements.
 */
#include "subrazao/ligar.h"

#include "core/esquema.h"
#include "subrazao/cadastro_parceiro.h"
#include "subrazao/papeis.h"
#include "subrazao/sis_frmcadastro_subrazao.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarSubrazao() {
    registrarTabelas(QStringLiteral("SUBRAZAO_PAPEIS"), Base::Principal, subrazao::tabelasDosPapeis);
    registrarModal<SIS_FRMCADASTRO_SUBRAZAO>(QStringLiteral("SIS_FRMCADASTRO_SUBRAZAO"));
    registrarModal<SIS_FRMCADASTRO_PARCEIRO>(QStringLiteral("SIS_FRMCADASTRO_PARCEIRO"));
    registrarModal<SIS_FRMCADASTRO_ORGAORESTRICAO>(QStringLiteral("SIS_FRMCADASTRO_ORGAORESTRICAO"));
}

}  // namespace korv
