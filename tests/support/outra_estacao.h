#pragma once
// Another station's connection to a case's database, for the cases where a
// save meets what another station holds: a row it keeps locked in an open
// transaction (SELECT ... FOR UPDATE on the server), a named lock of the
// server (GET_LOCK), or, on the embedded engine, the database's write lock
// (BEGIN IMMEDIATE), which holds every row. Its counts see only what was
// committed. The case's databases must be its own (BancoTeste::bancoProprio):
// another session cannot lock the rows of a case's open transaction.
#include "core/banco.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace korv::teste {

class OutraEstacao {
public:
    // `pasta`: the case's settings folder (the embedded engine's files);
    // `nomeBanco`: the case's MariaDB database.
    OutraEstacao(Motor motor, const QString &pasta, const QString &nomeBanco);
    ~OutraEstacao();
    OutraEstacao(const OutraEstacao &) = delete;
    OutraEstacao &operator=(const OutraEstacao &) = delete;

    // In a transaction kept open until soltar(): the server's locks of what
    // `sql` (a SELECT ... FOR UPDATE) reads; on the embedded engine the
    // database's write lock, whatever `sql`.
    void segurar(const QString &sql, const QVariantList &valores = {});
    // The server's named lock `nome`; on the embedded engine the database's
    // write lock.
    void segurarTrava(const QString &nome);
    // Lets go of everything it holds.
    void soltar();
    // Counted on a connection of its own.
    qint64 contar(const QString &tabela, const QString &onde = QString(), const QVariantList &valores = {});

private:
    QSqlDatabase conectar(const QString &nome) const;
    Motor m_motor;
    QString m_pasta, m_banco, m_nome;
    QSqlDatabase m_db;
};

}  // namespace korv::teste
