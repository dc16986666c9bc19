/*
 * Numbers user actions and counts their nested handlers in plain globals without locking, so
 * callers must share one thread.
 */
#include "platform/acao_usuario.h"

#include "platform/cursor_espera.h"

namespace korv {

namespace {
int g_tratadores = 0;
quint64 g_acao = 0;
quint64 g_ultimaAcao = 0;
}  // namespace

int tratadoresEmCurso() { return g_tratadores; }

quint64 acaoAtual() { return g_acao; }

TratadorEmCurso::TratadorEmCurso() {
    // LacoAninhado may set g_acao back, so new numbers come from g_ultimaAcao and never repeat.
    if (g_tratadores == 0) g_acao = ++g_ultimaAcao;
    ++g_tratadores;
}

TratadorEmCurso::~TratadorEmCurso() { --g_tratadores; }

LacoAninhado::LacoAninhado() : m_tratadores(g_tratadores), m_acao(g_acao) {
    g_tratadores = 0;
    CursorOcupado::suspender();
}

LacoAninhado::~LacoAninhado() {
    CursorOcupado::retomar();
    g_tratadores = m_tratadores;
    g_acao = m_acao;
}

}  // namespace korv
