#include "registers/razaoauto/ligar.h"

#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/razaoauto/razaoauto.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarRazaoAuto() {
    const PerfilCadastro &p = perfilRazaoAuto();
    registrarModal<SIS_FRMCADASTRO_RAZAOAUTO>(p.classeTela);
    registrarSemeador(QStringLiteral("CATALOGO_RAZAOAUTO"), Base::Principal, [&p](Conexao &c) {
        servicos::semearCatalogoRegistro(c, p.cfs, p.classeTela, p.nomeTela, processosRazaoAuto());
    });
}

}  // namespace korv
