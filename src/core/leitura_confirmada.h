#pragma once
// For as long as it lives, a session on the server reads and writes in
// READ COMMITTED: every plain read sees what other stations committed up to
// that statement and locks none of the rows it reads, also inside a longer
// transaction (under REPEATABLE READ a transaction's plain reads keep
// seeing the data as it stood at its first read). It is taken before the
// transaction starts: inside one it changes nothing. The session's own
// level comes back after. On the embedded engine nothing: a transaction
// there holds the write lock of the whole database from its start, and no
// other station writes meanwhile.
#include "core/banco.h"

namespace korv {

class LeituraConfirmada {
public:
    explicit LeituraConfirmada(Conexao &c);
    ~LeituraConfirmada();
    LeituraConfirmada(const LeituraConfirmada &) = delete;
    LeituraConfirmada &operator=(const LeituraConfirmada &) = delete;

private:
    Conexao &m_c;
    QString m_antes;
};

}  // namespace korv
