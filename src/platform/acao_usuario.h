#pragma once
// The user's action under way: the routine that the event loop runs for a
// click, a key or a timer, with the routines it calls, each under its
// failure handler. A failure that is not a fault of the program (a database
// server that did not answer) is told to the user once, by the handler of
// the action, and the station goes on: a handler that another one encloses
// in the same action lets it rise to that one. A nested event loop (a modal
// box or screen) runs actions of its own; the action that opened it goes on
// when it ends.
#include <QtGlobal>

namespace korv {

// Handlers whose routine is running in the current action (0: none).
int tratadoresEmCurso();
// The current action's number, or that of the last one once it is over
// (every action has a number of its own; 0 before the first).
quint64 acaoAtual();

// Counts one handler for as long as its routine runs; the first of an
// action starts a new one.
class TratadorEmCurso {
public:
    TratadorEmCurso();
    ~TratadorEmCurso();
    TratadorEmCurso(const TratadorEmCurso &) = delete;
    TratadorEmCurso &operator=(const TratadorEmCurso &) = delete;
};

// For as long as it lives, a nested event loop: the actions it runs are
// actions of their own, with no handler of the action that opened it
// around them, and the busy cursor of that action's waits is put away
// (platform/cursor_espera.h).
class LacoAninhado {
public:
    LacoAninhado();
    ~LacoAninhado();
    LacoAninhado(const LacoAninhado &) = delete;
    LacoAninhado &operator=(const LacoAninhado &) = delete;

private:
    int m_tratadores;
    quint64 m_acao;
};

}  // namespace korv
