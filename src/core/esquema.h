#pragma once
// One schema source for both engines. The files of db/schema (main
// physical database) and db/cep/schema (national postal-code database) are
// portable DDL: "%PK%" stands for an auto-increment integer key; text
// columns get the accent- and case-blind comparison of each engine. Seed
// files (db/seed, db/cep/seed) use "INSERT IGNORE" over unique keys, so a
// seed row is added only when missing. Areas whose seed data is computed
// register a seeder.
#include <QString>
#include <QStringList>
#include <functional>

namespace korv {

class Conexao;

// The DDL or seed statement in the connection's dialect.
QString traduzirDdl(const Conexao &c, const QString &ddl);
// Splits a file into statements (";" at a line's end; "--" comments dropped).
QStringList separarComandos(const QString &texto);

enum class Base { Principal, Cep };

enum class Motor;
// A text column that a newer schema declares wider than an older database
// holds it (a VARCHAR whose width grew) is widened, never narrowed: the
// statement that does it for the column's definition `def` (as written in
// the CREATE TABLE) over the type the database reports, or "" when nothing
// is to change. A column added later is added by the same pass.
QString alargarColuna(Motor motor, const QString &tabela, const QString &def, const QString &tipoAtual);

// Seeder run after the seed files, each time the databases are prepared;
// it must add only what is missing.
void registrarSemeador(const QString &nome, Base base, std::function<void(Conexao &)> f);
// Tables whose DDL is computed (portable DDL as in the schema files): made
// right after the schema files, with the columns an older table lacks added.
void registrarTabelas(const QString &nome, Base base, std::function<QStringList()> ddl);

// Names of the registered seeders, in the order they run, and of the
// tables declared by the program.
QStringList nomesSemeadores();
QStringList nomesTabelasCalculadas();

// Creates what is missing of the schema on a connection and adds the
// missing seed rows. Throws ErroBanco on failure.
void aplicarEsquema(Conexao &c, Base base);

// Opens every logical database and prepares each physical database once:
// the postal-code database gets its own schema, every other the main one.
// Throws ErroBanco when a database cannot be opened or prepared.
void prepararBancos();

}  // namespace korv
