/*
 * Opens a second connection beside the case's own and keeps locks on it until told to let go.
 * segurar() and segurarTrava() leave a transaction or a named lock standing on m_db, soltar() ends
 * either, and the destructor goes through soltar() before it closes. contar() reads through a
 * short-lived connection made by the same conectar().
 */
#include "support/outra_estacao.h"

#include "core/sqlite_funcoes.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace korv::teste {

namespace {
// Numbers the connection names: Qt replaces a connection when another is added under its name.
int g_estacoes = 0;
}  // namespace

OutraEstacao::OutraEstacao(Motor motor, const QString &pasta, const QString &nomeBanco)
    : m_motor(motor), m_pasta(pasta), m_banco(nomeBanco), m_nome(QStringLiteral("korv_outra_estacao_%1").arg(++g_estacoes)) {
    m_db = conectar(m_nome);
}

OutraEstacao::~OutraEstacao() {
    soltar();
    m_db.close();
    // The member is emptied first because Qt wants no QSqlDatabase copy left when a named
    // connection is removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

QSqlDatabase OutraEstacao::conectar(const QString &nome) const {
    QSqlDatabase d = QSqlDatabase::addDatabase(m_motor == Motor::MySQL ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE"),
                                               nome);
    if (m_motor == Motor::MySQL) {
        d.setUserName(QStringLiteral("root"));
        d.setDatabaseName(m_banco);
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketMysql());
    } else {
        d.setDatabaseName(QDir(m_pasta).filePath(QStringLiteral("principal.db")));
    }
    EXPECT_TRUE(d.open()) << d.lastError().text().toStdString();
    // The embedded database's columns compare with the program's own collation.
    if (m_motor == Motor::SQLite) registrarFuncoesSqlite(d);
    return d;
}

void OutraEstacao::segurar(const QString &sql, const QVariantList &valores) {
    QSqlQuery q(m_db);
    if (m_motor == Motor::SQLite) {
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE"))) << q.lastError().text().toStdString();
        return;
    }
    ASSERT_TRUE(m_db.transaction()) << m_db.lastError().text().toStdString();
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
}

void OutraEstacao::segurarTrava(const QString &nome) {
    QSqlQuery q(m_db);
    // SQLite does not nest BEGIN, so a hold that follows segurar() needs a soltar() in between.
    if (m_motor == Motor::SQLite) {
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE"))) << q.lastError().text().toStdString();
        return;
    }
    // With a wait of 0 the server answers at once when another session has the lock: the case
    // fails instead of hanging.
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)")));
    q.bindValue(0, nome);
    ASSERT_TRUE(q.exec() && q.next() && q.value(0).toInt() == 1) << nome.toStdString();
}

void OutraEstacao::soltar() {
    if (!m_db.isOpen()) return;
    QSqlQuery q(m_db);
    if (m_motor == Motor::SQLite) {
        // Fails when nothing is held; the result is ignored, so the destructor can follow an
        // explicit soltar().
        q.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    m_db.rollback();
    // A rollback does not release GET_LOCK locks.
    q.exec(QStringLiteral("SELECT RELEASE_ALL_LOCKS()"));
}

qint64 OutraEstacao::contar(const QString &tabela, const QString &onde, const QVariantList &valores) {
    // Stays -1 when the query fails, which no real count can be.
    qint64 n = -1;
    const QString nome = m_nome + QStringLiteral("_contagem");
    {
        QSqlDatabase d = conectar(nome);
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                  (onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde));
        for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
        if (q.exec() && q.next()) n = q.value(0).toLongLong();
        else ADD_FAILURE() << q.lastError().text().toStdString();
    }
    // The block above has already destroyed the query and the handle, as removeDatabase() needs.
    QSqlDatabase::removeDatabase(nome);
    return n;
}

}  // namespace korv::teste
