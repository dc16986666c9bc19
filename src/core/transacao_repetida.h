#pragma once
// A transaction that another session's locks made fail is run again whole.
// On the server a deadlock makes it roll this session's transaction back,
// and a lock wait that times out leaves the transaction unable to go on;
// on the embedded engine the write lock may not come within the busy
// time-out. The work then is not lost: the data layer rolls back what is
// left, waits a little and runs the whole transaction again, a few times,
// before the failure goes on to the routine's handler and so to the error
// report. Every transaction that other stations' work can meet goes
// through here.
#include "core/banco.h"

#include <type_traits>

namespace korv {

// The data layer throws ErroConflitoTravas (core/banco.h) for a step that
// another session's locks made fail.

// How many times a transaction is run at most.
inline constexpr int TENTATIVAS_TRANSACAO = 4;

namespace detalhe {
// The pause before run number `tentativa` + 1 (a little longer each time,
// never the same for two stations), and the count of the runs made again
// (tests read it through transacoesRepetidas).
void antesDeRepetir(int tentativa);
}  // namespace detalhe

// Transactions run again so far (tests).
quint64 transacoesRepetidas();

// Runs `f` inside one transaction on `c` and commits it, and returns what
// `f` returns. When the transaction fails on a conflict of locks, it is
// rolled back and `f` runs again from its start, up to
// TENTATIVAS_TRANSACAO runs in all; `f` must therefore do the whole work of
// the transaction and keep no state of a previous run. Any other failure
// rolls back and goes on at once. Called inside a transaction already open
// on `c`, it is a part of that one (a savepoint) and a conflict goes on to
// the outer transaction, which is the one that is run again.
template <class F>
auto emTransacao(Conexao &c, F &&f) -> std::invoke_result_t<F &> {
    using R = std::invoke_result_t<F &>;
    const bool externa = !c.emTransacao();
    for (int tentativa = 1;; ++tentativa) {
        try {
            Transacao t(c);
            if constexpr (std::is_void_v<R>) {
                f();
                t.confirmar();
                return;
            } else {
                R r = f();
                t.confirmar();
                return r;
            }
        } catch (const ErroConflitoTravas &) {
            if (!externa || tentativa >= TENTATIVAS_TRANSACAO || c.perdida()) throw;
            detalhe::antesDeRepetir(tentativa);
        }
    }
}

}  // namespace korv
