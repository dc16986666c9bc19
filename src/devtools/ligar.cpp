#include "devtools/ligar.h"

#include "devtools/programador_tela.h"
#include "ui/tela.h"

namespace korv {

// The developer console (it checks the user's level itself when it loads).
void ligarDevtools() {
    registrarTela(QStringLiteral("SIS_FRMAJUDA_PROGRAMADOR"), [] {
        SIS_FRMAJUDA_PROGRAMADOR &t = tela<SIS_FRMAJUDA_PROGRAMADOR>();
        if (!t.negado()) mostrarModal(&t);
    });
}

}  // namespace korv
