#pragma once
// A deadlock made at a chosen statement: the first statement, on any
// connection, whose text begins with one of `inicios` (letter case ignored)
// fails as the server fails a step whose transaction it undid to let
// another session's go on; later statements run. The case's databases
// must be its own (BancoTeste::bancoProprio): inside the case's own
// transaction a save is a part of it, and a deadlock goes on to it.
#include "core/banco.h"

#include <QString>
#include <QStringList>

namespace korv::teste {

class ImpasseUmaVez {
public:
    explicit ImpasseUmaVez(QStringList inicios) : m_inicios(std::move(inicios)) {
        definirGanchoComando([this](Conexao &, const QString &sql) {
            if (m_feitos > 0) return;
            for (const QString &i : m_inicios)
                if (sql.startsWith(i, Qt::CaseInsensitive)) {
                    ++m_feitos;
                    m_comando = sql;
                    throw ErroConflitoTravas(
                        QStringLiteral("Deadlock found when trying to get lock; try restarting transaction"));
                }
        });
    }
    ~ImpasseUmaVez() { definirGanchoComando({}); }
    ImpasseUmaVez(const ImpasseUmaVez &) = delete;
    ImpasseUmaVez &operator=(const ImpasseUmaVez &) = delete;

    // Deadlocks made (0 or 1) and the statement that met it.
    int feitos() const { return m_feitos; }
    QString comando() const { return m_comando; }

private:
    QStringList m_inicios;
    int m_feitos = 0;
    QString m_comando;
};

}  // namespace korv::teste
