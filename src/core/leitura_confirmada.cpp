#include "core/leitura_confirmada.h"

namespace korv {

LeituraConfirmada::LeituraConfirmada(Conexao &c) : m_c(c) {
    if (c.motor() != Motor::MySQL || c.emTransacao()) return;
    m_antes = c.escalar(QStringLiteral("SELECT @@SESSION.tx_isolation")).toString();
    c.executar(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"));
}

LeituraConfirmada::~LeituraConfirmada() {
    if (m_antes.isEmpty()) return;
    try {
        m_c.executar(QStringLiteral("SET SESSION tx_isolation = ?"), {m_antes});
    } catch (...) {
        // A session lost meanwhile starts again at the server's own level.
    }
}

}  // namespace korv
