#include "registers/convidado/ligar.h"

#include "core/esquema.h"
#include "registers/convidado/sis_frmcadastro_convidado.h"
#include "ui/tela.h"

namespace korv {

void ligarConvidado() {
    const PerfilCadastro &p = perfilConvidado();
    registrarModal<SIS_FRMCADASTRO_CONVIDADO>(p.classeTela);
    // The template's columns and the guest's referrer.
    registrarTabelas(QStringLiteral("JURIDICA_") + p.classeTela, Base::Principal,
                     [&p] { return tabelasDoModelo(p, QStringLiteral("REFERENCIA_CONVIDADO VARCHAR(255)")); });
}

}  // namespace korv
