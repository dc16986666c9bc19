#pragma once
// What the data layer's own files (core/banco*.cpp) share; not for the rest
// of the program.
#include "core/banco.h"

#include <QSqlError>
#include <QString>
#include <functional>

namespace korv::banco_interno {

// The tests' hook on a statement or a transaction step (definirGanchoComando).
void avisarGancho(Conexao &c, const QString &sql);
// Whether a driver error means that the session is gone.
bool sessaoEncerrada(const QSqlError &e);
// The failure of a step: a conflict of locks, a server that did not answer,
// or a plain database error.
[[noreturn]] void falhar(Motor motor, const QSqlError &e, const QString &texto);
extern const QString MSG_PERDIDA;
extern const QString MSG_FORA;
// Why a node of a Galera cluster was not taken: it does not serve data.
extern const QString MSG_NO_FORA;

// The embedded engine that tests make a server that does not answer.
bool servidorForaSimulado();
// A step on the embedded engine while it does not answer: `encerrar` ends
// the session as that server would, and the step fails.
void seForaSimulado(Conexao &c, const std::function<void()> &encerrar);
void reiniciarSimulacao();

// Whether a statement writes.
bool ehEscrita(const QString &sql);

// Whether a settings file names the embedded engine.
bool ehSqlite(const ValoresConexao &v);
// What tells two settings files naming one physical database apart from two
// naming different ones.
QString identidadeDe(const ValoresConexao &v);
// The statement that sets a session's wait for another station's lock.
QString comandoDeEspera(Motor motor, int segundos);
// Opens the session of a connection whose settings are set; on a failure
// notes whether the server did not answer.
bool abrirSessao(Motor motor, QSqlDatabase &db, int espera, bool &semResposta, bool &cluster, QString &motivo);

}  // namespace korv::banco_interno
