#pragma once
// A transaction that a deadlock made fail is run again whole: the server
// rolled this session's transaction back to let another station's go on,
// and the work is not lost for it. The data layer rolls back what is left,
// waits a little and runs the whole transaction again, a few times, before
// the failure goes on to the routine's handler (which tells the user that
// the record is in use at another station). A wait for another station's
// lock is not run again: the step already waited the station's whole wait
// for it (Conexao::esperaTravas), and what is still held after it reaches
// the user at once as a record in use (ErroRegistroEmUso). Every
// transaction that other stations' work can meet goes through here.
#include "core/banco.h"

#include <type_traits>

namespace korv {

// The data layer throws ErroConflitoTravas (core/banco.h) for a step that
// a deadlock made fail.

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
// `f` returns. When the transaction fails on a deadlock, it is rolled back
// and `f` runs again from its start, up to
// TENTATIVAS_TRANSACAO runs in all; `f` must therefore do the whole work of
// the transaction and keep no state of a previous run. Any other failure
// rolls back and goes on at once. Called inside a transaction already open
// on `c`, it is a part of that one (a savepoint) and a deadlock goes on to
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
