#include "settings/ligar.h"

#include "session/acesso_supervisor.h"
#include "settings/configuracao_geral.h"
#include "settings/configuracao_paginas.h"
#include "settings/instalacao_assistente.h"
#include "settings/supervisor_painel.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

template <class T>
void registrarModal(const char *nome) {
    registrarTela(QString::fromLatin1(nome), [] { mostrarModal(&tela<T>()); });
}

// Screens that change security settings or purge records open for the
// supervisor only.
template <class T>
void registrarSupervisor(const char *nome) {
    registrarTela(QString::fromLatin1(nome), [] {
        if (!exigirSupervisor()) return;
        mostrarModal(&tela<T>());
    });
}

}  // namespace

// The installation wizard, the general settings and their pages, and the
// supervisor panel.
void ligarInstalacao() {
    registrarTela(QStringLiteral("SIS_FRMCONFIGURACAO"), [] { executarInstalacao(); });
    registrarSupervisor<SIS_FRMCONFGERAL>("SIS_FRMCONFGERAL");
    registrarSupervisor<SIS_FRMSUPERVISOR>("SIS_FRMSUPERVISOR");
    // The statistics and database settings pages: module settings, for
    // the supervisor only as the other module settings screens.
    registrarSupervisor<SIS_FRMCONFESTATISTICA>("SIS_FRMCONFESTATISTICA");
    registrarSupervisor<SIS_FRMCONFBANCODADOS>("SIS_FRMCONFBANCODADOS");
    registrarModal<SIS_FRMESTATISTICA_CADASTRO>("SIS_FRMESTATISTICA_CADASTRO");
}

}  // namespace korv
