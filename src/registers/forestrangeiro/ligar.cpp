#include "registers/forestrangeiro/ligar.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/forestrangeiro/forestrangeiro.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// The foreign supplier register's rows of the process catalogue: form 553,
// its procedure and the operations the screen switches on (971 include,
// 972 consult, 973 maintenance).
void semearCatalogoFornecedorEstrangeiro(Conexao &c) {
    servicos::semearCatalogoRegistro(c, 553, "SIS_FRMCADASTRO_FORESTRANGEIRO", "CADASTRO FORESTRANGEIRO",
                                     {{971, "IRS28-CADASTRAR FORESTRANGEIRO"},
                                      {972, "CRS28-CONSULTAR FORESTRANGEIRO"},
                                      {973, "ERS28-MANUTENÇÃO FORESTRANGEIRO"}});
}

}  // namespace

void ligarForEstrangeiro() {
    // Entity type 28: a supplier from abroad, with no document to check for duplicates.
    EntidadeTipo e;
    e.idtRS = 28;
    e.tipo = QStringLiteral("FORESTRANGEIRO");
    e.tabela = QStringLiteral("SIS_RS_FORESTRANGEIRO");
    e.filiais = true;  // a branch hangs on its head office
    registrarEntidade(e);
    registrarModal<SIS_FRMCADASTRO_FORESTRANGEIRO>(QStringLiteral("SIS_FRMCADASTRO_FORESTRANGEIRO"));
    registrarSemeador(QStringLiteral("CATALOGO_FORESTRANGEIRO"), Base::Principal, semearCatalogoFornecedorEstrangeiro);
}

}  // namespace korv
