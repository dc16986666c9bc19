#pragma once
// Fixtures for tests: a private settings folder, the databases of one
// engine with the whole schema, scripted dialogs and an end of program that
// throws ProgramaEncerrado instead of leaving.
//
// SQLite: a new database file for each test.
// MariaDB: runs only when KORVANDE_TEST_MYSQL_SOCKET names the socket of a
// test server (user root, no password); one database per test program,
// each test inside a transaction that is rolled back at its end.
#include "core/banco.h"
#include "platform/scripted_dialogs.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <ostream>

// Texts with accents are compared as u"..."_s: comparing a QString with a
// plain UTF-8 literal is unreliable in this Qt for longer texts.
using namespace Qt::StringLiterals;

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace korv {
inline void PrintTo(Motor m, std::ostream *os) { *os << (m == Motor::SQLite ? "SQLite" : "MariaDB"); }
}  // namespace korv

namespace korv::teste {

// Scripted dialogs and the end hook; no database.
class TelaTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<DialogsRoteirizados> dlg;
};

class BancoTeste : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override;
    void TearDown() override;
    Motor motor() const { return GetParam(); }
    // The connection of the main database.
    Conexao &db();
    // Runs a statement on the main database (setting up fixtures).
    QSqlQuery sql(const QString &s, const QVariantList &v = {});
    QVariant valor(const QString &s, const QVariantList &v = {});
    qint64 contar(const QString &tabela, const QString &onde = QString(), const QVariantList &v = {});
    // A case whose saves meet another station (support/outra_estacao.h)
    // commits: it runs out of any case transaction and, on MariaDB, on
    // databases of its own, made for it and dropped at its end (nomeBanco).
    virtual bool bancoProprio() const { return false; }
    // The station's wait for another station's lock in its settings files,
    // in seconds (0: the program's own).
    virtual int esperaTravas() const { return 0; }

    std::unique_ptr<DialogsRoteirizados> dlg;
    QTemporaryDir pasta;
    QString nomeBanco;  // the case's MariaDB database
};

// Drops the main and catalogue connections of an SQLite test for good: the
// open one is closed and their settings files go, so the next statement
// of a screen fails as on a connection the server dropped.
void derrubarConexoes(const QString &pasta);

// Leaves the case's transaction on both logical databases (undone) and
// starts the program's connections anew, for a case that works out of the
// shared database or commits.
void sairDaTransacaoDoCaso();

// Writes the nine settings files of an engine into `pasta`; on MariaDB they
// name the test server's socket, or `socket` when given; `esperaTravas`, a
// wait for another station's lock of their own (seconds; 0: the program's).
void escreverConfiguracao(const QString &pasta, Motor motor, const QString &nomeBanco, const QString &socket = {},
                          int esperaTravas = 0);
// The test server's socket.
QString socketMysql();
std::string nomeMotor(const ::testing::TestParamInfo<Motor> &info);
bool mysqlDisponivel();
// A case that commits runs on databases of its own: `nome` and `nome`_cep
// get copies of the run's ready MariaDB databases (schema, seed rows and
// triggers, stamped for this program; no case's data); the second call
// drops them. Name them with nomeBancoProprio: a name is never used twice,
// so a drop the server refuses cannot fail a later case.
void criarBancoMysqlProprio(const QString &nome);
void apagarBancoMysqlProprio(const QString &nome);
QString nomeBancoProprio(const QString &prefixo);

// The suite's DDL on the test server, whatever the test program. Alone (the
// default): no other DDL of the suite runs meanwhile; held by a case that
// changes a table's structure, and while the ready databases are made or a
// database is dropped. Shared: a copy of the ready databases' tables into
// a new database of its own (plain CREATE TABLE … LIKE and CREATE TRIGGER,
// no catalogue read, no ALTER), of which a few run at once; one at a time
// they would hold the run for minutes.
class TravaDdlServidor {
public:
    enum class Vez { Sozinha, Compartilhada };
    explicit TravaDdlServidor(Vez vez = Vez::Sozinha);
    ~TravaDdlServidor();
    TravaDdlServidor(const TravaDdlServidor &) = delete;
    TravaDdlServidor &operator=(const TravaDdlServidor &) = delete;

private:
    std::vector<std::unique_ptr<QLockFile>> m_vagas;
};

}  // namespace korv::teste

#define KORV_NOS_DOIS_MOTORES(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(korv::Motor::SQLite, korv::Motor::MySQL), \
                             korv::teste::nomeMotor)
