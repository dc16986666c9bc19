#include "registers/condominio/ligar.h"

#include "core/esquema.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/condominio/condominio.h"
#include "ui/registro_telas.h"

namespace korv {

void ligarCondominio() {
    const PerfilCadastro &p = perfilCondominio();
    registrarModal<SIS_FRMCADASTRO_CONDOMINIO>(p.classeTela);
    registrarSemeador(QStringLiteral("CATALOGO_CONDOMINIO"), Base::Principal, [&p](Conexao &c) {
        servicos::semearCatalogoRegistro(c, p.cfs, p.classeTela, p.nomeTela, processosCondominio());
    });
}

}  // namespace korv
