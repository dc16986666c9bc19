#include "settings/ligar.h"

#include "core/configuracoes.h"
#include "core/esquema.h"
#include "session/acesso_supervisor.h"
#include "settings/cadeia_instalacao.h"
#include "settings/computador_tela.h"
#include "settings/seguranca_tela.h"
#include "ui/registro_telas.h"

namespace korv {

// Screens and seeders of the computers and the security settings. Both
// screens change what the login enforces: supervisors only.
void ligarComputadorSeguranca() {
    registrarSemeador(QStringLiteral("CONFDRU_SEGURANCA"), Base::Principal, COMPLETAR_LINHAS_SEGURANCA);
    registrarTela(QStringLiteral("SIS_FRMCADASTRO_COMPUTADOR"), [] {
        if (exigirSupervisor()) mostrarModal(&tela<SIS_FRMCADASTRO_COMPUTADOR>());
    });
    registrarTela(QStringLiteral("SIS_FRMCONFSEGURANCA"), [] {
        if (!exigirSupervisor()) return;
        SIS_FRMCONFSEGURANCA &t = tela<SIS_FRMCONFSEGURANCA>();
        // As a page of the installation chain it offers ABORTAR and AVANÇAR.
        if (CadeiaInstalacao::ehPagina(QStringLiteral("SIS_FRMCONFSEGURANCA"))) t.INICIAR_INSTALACAO();
        mostrarModal(&t);
    });
}

}  // namespace korv
